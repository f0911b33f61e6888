// Smoking at the edge of town, and then down the road to supper.

#include "dialogue/Director.h"
#include "world/karnox/Gorlath.h"

namespace corvie {

void objGorlath::waitInTown(const objMainChar& heroine) {
    if (global.event == StoryEvent::gorlathSmoking && heroine.x > x - 80 && !world().exists<objGLOBALDIALOGUE>()) {
        global.event = StoryEvent::townGreeting;
        freezeAndTalk();
    } else if (global.event == StoryEvent::supperOffered && vspeed != 0 && y > heroine.y - 26) {
        stand(Facing::left);
        openDirector();
    }
}

} // namespace corvie
