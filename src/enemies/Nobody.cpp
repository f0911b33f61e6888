// The empty battle, which is over as it starts.

#include "battle/Fight.h"
#include "enemies/Roster.h"

namespace corvie {
namespace {

class Nobody final : public Enemy {
    EnemyRow row() const override { return {.name = "* ", .music = "", .intro = "* But nobody came."}; }

    void enter() override {
        if (areaIsEmptied()) return fight().whisperResult(fight().row().intro);
        fight().showResult(fight().row().intro);
    }
};

} // namespace

void addNobody(ObjectTypes& /*types*/, EnemyTable& table) {
    table.add<Nobody>(enemy::nobody);
}

} // namespace corvie
