#include "world/ruins/CorvieCarried.h"

#include "runtime/ObjectTypes.h"
#include "world/common/Figures.h"
#include "world/ruins/Borval.h"

namespace corvie {

void objCorvieCarried::create() {
    FlungDouble::create();
    setTimer(thrown, 45);
}

void objCorvieCarried::step() {
    const auto* king = world().first<objBorval>();
    // Keeps her gliding to a point 70 above him, and lets go once she is flung so that the throw
    // is not pulled back.
    if (king && !flung()) glideToward(king->position() - Point{0, 70}, 0.25);
    FlungDouble::step();
}

void objCorvieCarried::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case thrown:
            if (auto* king = world().first<objBorval>()) {
                audio().play("sndThrow");
                fling({7, -7}, king->y + 5);
                king->defaultt = true;
            }
            break;
        case getUp:
            putHeroineBack(Facing::left);
            global.event = StoryEvent::thrownOverSpikes;
            setTimer(kingApologises, 30);
            break;
        case kingApologises:
            openDirector();
            destroy();
            break;
    }
}

void registerCorvieCarried(ObjectTypes& types) {
    types.add<objCorvieCarried>("objCorvieCarried", still("sprCorvieCarried"));
}

} // namespace corvie
