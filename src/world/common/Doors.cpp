/*
 * Doors ask their condition afresh at each try. If it fails, the director opens; if it holds, the
 * room outro starts, the door shows its open frame with a sound, and the heroine is frozen. Three
 * doors share one class and differ in the function and object data they are registered with.
 */
#include "world/common/Doors.h"

#include "menus/Inventory.h"
#include "state/Fades.h"
#include "state/InteractTrigger.h"
#include "state/MainChar.h"
#include "world/common/Figures.h"

namespace corvie {
namespace {

class Door : public InteractTrigger {
public:
    using Condition = bool (*)(World&);

    explicit Door(Condition opens) : InteractTrigger(Sorting::onWall), opens_(opens) {}

protected:
    void interact() override {
        if (!opens_(world())) return openDirector();
        world().make<objRoomOutro>(viewCentre());
        frame = 1;
        audio().play("sndDoorOpen");
        freezePlayer(world());
    }

private:
    Condition opens_;
};

/// Until the king has been dealt with, trying it takes the story back to his warning in the basement.
class objBasementDoor final : public Door {
public:
    objBasementDoor() : Door([](World& /*world*/) { return global.basementKey; }) {}

private:
    void interact() override {
        // The base goes first, so the door's answer is settled before the story step changes. The
        // step is then set whether or not the door opened.
        Door::interact();
        if (global.event < StoryEvent::kingGone) global.event = StoryEvent::houseOpen;
    }
};

bool isOctober(World& world) {
    return world.host().inOctober();
}

bool carriesAlleyKey(World& /*world*/) {
    return carries("Alley Key");
}

bool foundBorvalKey(World& /*world*/) {
    return global.borvalKey;
}

} // namespace

void registerDoors(ObjectTypes& types) {
    types.add<Door>("objOctoberDoor", obstacle("sprOctoberDoor"), &isOctober);
    types.add<Door>("objAlleyDoor", still("sprAlleyDoor"), &carriesAlleyKey);
    types.add<Door>("objBorvalRoom", still("sprBorvalRoom"), &foundBorvalKey);
    types.add<objBasementDoor>("objBasementDoor", still("sprBasementDoor"));
}

} // namespace corvie
