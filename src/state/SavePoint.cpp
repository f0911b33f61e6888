/*
 * Tells the game which save point the player has come to. When the object is created, it looks its
 * room up in a table and copies the number and place name into `global`, where the save box shows
 * the place and the save file stores it.
 */
#include "state/SavePoint.h"

#include "runtime/ObjectTypes.h"
#include "runtime/World.h"
#include "state/GlobalState.h"

namespace corvie {
namespace {

/// Number 0 belongs to the dead tree, which sets it itself.
constexpr struct {
    std::string_view room;
    int number;
    std::string_view place;
    bool inKarnox = false;
} savePoints[] = {
    {"rmRRHSavePoint2", 1, "RRH - Dark rooms"},
    {"rmRRHTown2", 2, "RRH - Town"},
    {"rmRRHBorvalHome", 3, "RRH - House"},
    {"rmRRHBMBorval", 4, "RRH - Basement"},
    {"rmDSavePoint", 5, "Karnox - Inconvenience", true},
    {"rmDUndergroundEntrance", 6, "Karnox - Toxinfall", true},
    {"rmDTBegin", 7, "Karnox Town", true},
};

} // namespace

void objSavePoint::create() {
    for (const auto& point : savePoints) {
        // A room without a row changes nothing, so the earlier values stand.
        if (!world().inRoom(point.room)) continue;
        global.savepoint = point.number;
        global.place = point.place;
        // Only the Karnox rows touch the area: rmDSavePoint sets savepoint 5 and area 2, while the
        // RRH rows leave the area as it was.
        if (point.inKarnox) global.area = 2;
    }
}

void registerSavePoint(ObjectTypes& types) {
    types.add<objSavePoint>("objSavePoint", {.sprite = "sprSavePoint", .scale = 2, .frameSpeed = 0.15, .solid = true});
}

} // namespace corvie
