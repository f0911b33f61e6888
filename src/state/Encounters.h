#pragma once

#include <map>
#include <vector>

#include "runtime/Instance.h"

namespace corvie {

/// Whichever area's theme is playing waits while a battle is on.
void pauseAreaMusic(Audio& audio);
void resumeAreaMusic(Audio& audio);

/// A random battle starts once `grindTimer` is past this.
constexpr double framesBetweenEncounters = 300;

/// The monsters that are met at random in each area, in the order of their indexes. game/ provides it.
struct Roamers {
    std::map<int, std::vector<int>> ofArea;
};

/// Sets `enemyIndex` to one of the current area's roaming monsters, all equally likely.
void drawRandomEnemy(World& world);

/// An encounter zone: walking in it raises `grindTimer`.
class objGrindThing final : public Instance {
    void step() override;
};

/// Touching it starts whichever battle `enemyIndex` names.
class objPondrelFightTrigger final : public Instance {
    void collide() override;
};

/// The way into every battle; make it at the heroine. Her soul blinks on a black screen and glides to the first button.
/// The battle that starts is the one `enemyIndex` names by then.
class objToFight final : public Instance {
    enum Timer { showSoul = 0, hideSoul = 1, glide = 2 };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    void startBattle();

    bool blackedOut_ = false;
    bool movingTo_ = false;
};

/// An unfinished way in, to a battle that does not exist: a rather too real heart glides off, and there it stays.
class objToFightQuaxlen final : public Instance {
    enum Timer { showSoul = 0, glide = 2 };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    bool movingTo_ = false;
};

class ObjectTypes;

void registerEncounters(ObjectTypes& types);

} // namespace corvie
