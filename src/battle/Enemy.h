#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/World.h"
#include "state/Encounters.h"
#include "state/EnemyIndex.h"
#include "ui/Typewriter.h"

namespace corvie {

class objFight;

using Lines = std::vector<std::string>;

/// How an act reads after so many uses. Its text is shown on the next use; the rest holds from the moment that the
/// stage is reached.
struct ActStage {
    std::string label; ///< "* Tease"; empty keeps the label of the stage before
    std::string text;
    std::string speech;        ///< if any, the enemy answers every act and item with this while the stage holds
    std::string attackMark;    ///< if any, Check shows it after the attack from then on
    std::optional<int> attack; ///< the enemy's new attack
    bool spareable = false;
};

/// An act's stages, one for each use; the last one stays.
using Act = std::vector<ActStage>;

enum class Bubble {
    small, ///< 4 rows of 13 letters
    large, ///< 6 rows of 23 letters
    none,
};

/// All that an enemy is in numbers and words. Narration has up to 3 rows of 39 letters; a test holds every text here
/// against its box or bubble. Of several rewards or lines, one is picked by chance.
struct EnemyRow {
    std::string name; ///< "* Pondrel"
    int hp = 1;
    int attack = 0;
    int defence = 0;
    std::vector<int> exp{0};
    std::vector<int> gold{0};

    /// 1 or 2: it is met in that area only, and elsewhere nobody comes. 0: anywhere.
    int area = 0;
    /// It is met at random in its area.
    bool roams = false;
    /// A figure of the story, who fights even when every monster of the area is dead.
    bool storyFigure = false;
    bool fleeable = false;
    /// Whether it can be spared once a turn ends with it below 8 HP.
    bool yieldsWhenWeak = true;
    /// Every attack on it misses, and nothing kills it.
    bool dodges = false;
    /// The console shows its `turn`.
    bool boss = false;
    /// The HP bar shows the draining KR value.
    bool karma = false;
    int tpPerHit = 0;

    std::string music = "musEnemyApproaching"; ///< may be empty
    bool onStage = true;                       ///< false: fought on plain black
    Colour tint;                               ///< of its body, bubble and dust while the flavour setting is on
    std::string body;                          ///< the type of its EnemyBody, made at (320, bodyY)
    double bodyY = 190;
    std::string death; ///< the type of its DeathDust; without one, its body stays until the battle ends
    Bubble bubble = Bubble::small;
    std::string font = "fntBattle";
    Voice voice{.sound = "sndMonsterVoice", .silentLetters = " ,.#*\n", .cutsOff = false};

    // Narration.
    std::string intro;
    std::string check;          ///< what Check says of it, under a line of its name, attack and defence
    std::string checkedDefence; ///< if any, what Check shows in place of the defence
    std::vector<Act> acts;      ///< those after Check, so the first is act number 1
    Lines regular;              ///< the menu's line after each turn
    Lines scared;               ///< the same below 8 HP; without any, the regular ones go on
    Lines scriptNarration;      ///< whatever else its script puts into the box; listed for the test alone

    // Speech.
    Lines speech;       ///< after an act, an item or a spell
    Lines hurt;         ///< after FIGHT
    Lines scriptSpeech; ///< whatever else its script puts into the bubble; listed for the test alone
    /// It picks one of its speech lines when the battle starts, and says only that.
    bool keepsSpeech = false;
};

/// One kind of enemy: its row, and what it does at each point of a battle. The controller makes one for the battle.
/// An ordinary monster overrides `row` and `attack`; a boss scripts its turns by overriding `script`.
class Enemy {
public:
    Enemy() = default;
    Enemy(const Enemy&) = delete;
    Enemy& operator=(const Enemy&) = delete;
    virtual ~Enemy() = default;

    /// Asked once, before the battle starts. It may depend on `global` (the route), but has no `fight()` yet.
    virtual EnemyRow row() const = 0;

    /// The battle starts. By default: makes the row's body.
    virtual void enter();
    /// Every frame, before the controller reads the keys.
    virtual void step() {}

    /// Whether using the act now raises its count. By default: if it has more than one stage.
    virtual bool counts(int act) const;
    /// The stage that the act is at; past its last, the last holds. By default: its count, `fight().uses(act)`.
    virtual int stageOf(int act) const;

    /// The player's slash begins, hit or miss.
    virtual void onSlash() {}
    /// The player runs for it. By default the music stops; `objFight::haltFlight` foils the attempt.
    virtual void onFlee();

    /// The enemy's part of a turn. Runs with `fight().num` 0 when the player's move is over, the box narrows and a
    /// new soul stands in it; and again, with `num` one higher, each time the player has read a line. It has to call
    /// `fight().speak`, `beginAttack` or `win`, or end the battle.
    /// By default: one line (hurt after FIGHT, otherwise speech), and then `attack`.
    virtual void script();
    /// Makes the turn's attack objects, and returns how many frames the turn lasts. By default: nothing, for 45.
    virtual int attack() { return 45; }
    /// The turn is over and its attack objects are gone.
    virtual void onTurnEnd() {}
    /// The menu's next line. By default: a regular or a scared one.
    virtual std::string flavour();

    /// The battle is over and removed: what that does to the room and the story. `fight().monsterHp` is 0 if the
    /// enemy was killed. Not run after `objFight::tearDown` or a game over.
    virtual void outcome() {}

protected:
    objFight& fight() const { return *fight_; }
    World& world() const;
    Audio& audio() const { return world().audio(); }
    Chance& chance() const { return world().chance(); }
    /// A place on the screen, in the room's coordinates.
    Point onScreen(Point place) const;
    Point boxCentre() const;

private:
    friend class objFight;

    objFight* fight_ = nullptr;
};

/// Which enemy each value of `global.enemyIndex` stands for. game/ provides it to the world.
struct EnemyTable {
    using Maker = std::function<std::unique_ptr<Enemy>()>;

    /// Throws a Fault that names both enemies if the number is already given to one.
    template <class T>
    void add(enemy::Index index) {
        insert(index, [] { return std::make_unique<T>(); });
    }

    std::map<int, Maker> enemies;

    /// Those whose rows roam, by area.
    Roamers roamers() const;

private:
    void insert(enemy::Index index, Maker make);
};

/// What Check says: the name in capitals, the attack that it has now with its mark and the defence, and below them
/// the row's words.
std::string checkText(const EnemyRow& row, int attack, std::string_view attackMark = {});

/// Whether every monster of the current area is dead.
bool areaIsEmptied();

} // namespace corvie
