#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/BattleObject.h"
#include "battle/Enemy.h"
#include "battle/Magic.h"
#include "ui/Typewriter.h"

namespace corvie {

class objBattleGround;

enum class BattleState {
    none,   ///< the row of buttons
    fight1, ///< whom to attack
    fight2, ///< the timing line, the slash and the damage
    act1,   ///< whom to act on
    act2,   ///< the grid of acts
    act3,   ///< narration of an act, an item or a spell
    spell1,
    spell2,
    item,
    mercy,
    talkBack,  ///< the enemy speaks
    fightBack, ///< the enemy attacks
    won,
    flee,
};

/// The buttons, from left to right. MAGIC is there only while `global.MAGIC` is on.
enum class Command { fight, act, magic, item, mercy };

/// The battle controller: builds the enemy of `global.enemyIndex` over the current room, and runs menus and turns.
/// Fight.cpp has the turns and the endings, FightMenus.cpp the keys of the menus, FightScreen.cpp the drawing.
class objFight final : public BattleObject {
public:
    static constexpr double fleeStart = 30;
    static constexpr double fleeSpeed = 1.5;

    BattleState gact = BattleState::none;
    Command gpos = Command::fight; ///< during the enemy's turn, the move that the player made
    int apos = 0;                  ///< the act under the cursor; 0 is Check
    int itpos = 0;
    int mpos = 0; ///< Spare, Flee
    int spos = 0;

    int monsterHp = 1;
    double monsterHpKr = 1; ///< what the enemy's bar shows, as it drains toward `monsterHp`
    int atkM = 0;
    bool spareable = false;
    int turn = 0; ///< for a script to count its turns in
    int num = 0;  ///< the lines that the player has read in this turn

    Magic magic;
    int kr = 0;                  ///< between the player's HP and its maximum
    double fleeAnim = fleeStart; ///< the fleeing soul's x on the screen

    Enemy& enemy() const { return *enemy_; }
    const EnemyRow& row() const { return row_; }
    objBattleGround& box() const;
    const Typewriter& textM() const { return textM_; }
    /// Whether a menu would take a key now.
    bool canDo() const { return timerLeft(unlatch) == 0 && timerLeft(rest) == 0; }
    /// White, or the enemy's tint while the flavour setting is on.
    Colour enemyColour() const;
    bool enemyIsWeak() const { return monsterHp < 8; }
    /// How often that act has counted: 1 is the act beside Check, 2 the one under it.
    int uses(int act) const;
    /// What the enemy has to say to the player's act or item.
    const std::string& speech() const { return speech_; }

    // For an enemy's script and its attacks.

    /// Types the line in the bubble. When the player has read it, the script runs again with the next `num`.
    void speak(std::string_view line);
    /// Lets the soul move. The turn ends after that many frames; with 0, only by `endTurn`.
    void beginAttack(int frames = 0);
    /// Ends the enemy's turn that many frames from now, whatever was planned.
    void endTurn(int frames = 1) { setTimer(turnEnd, frames); }
    /// Runs the script from that line: how an attack hands back to it in the middle of a turn.
    void continueScript(int line);
    /// Types the text in the box. When the player has read it, the enemy's turn follows.
    void narrate(std::string_view text);
    /// Stops the fleeing soul where it is and clears the box. Whoever does so moves `fleeAnim`, and ends with
    /// `narrate`.
    void haltFlight();
    /// Five ticks of 1 HP, 20 frames apart, that never take the last one.
    void poison();
    bool poisoned() const { return poisonTicks_ > 0; }
    void stopMusic();

    // Endings.

    /// The battle is won and the enemy lives: pays its gold.
    void win();
    /// Types the closing text. When the player has read it, the battle ends.
    void showResult(std::string_view text);
    /// The same in small letters and without a sound.
    void whisperResult(std::string_view text);
    /// Removes every BattleObject, this one too, and stops the music. Nothing else of the usual ending happens: the
    /// player stays frozen, and the area's music paused. `BattleObject::fight` must not be called afterwards.
    void tearDown();

    // For the player's attack.

    /// Lowers the enemy's HP, to 0 at most.
    void wound(std::int64_t damage);
    /// The damage has been shown: the enemy dies or answers.
    void finishAttack();

private:
    enum Timer { unlatch = 1, turnEnd = 2, spellMote = 7, poisonTick = 8, karmaDrain = 10, rest = 11 };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    void chooseEnemy();
    void type();
    void readOn();
    void runAway();
    void tickPoison();
    void curePoison();
    void beginEnemyTurn();
    void finishEnemyTurn();
    void kill();
    void endBattle();

    int actCount() const { return static_cast<int>(row_.acts.size()) + 1; }
    int stageNumber(int act) const;
    const ActStage& stage(int act) const { return row_.acts[act - 1][stageNumber(act)]; }
    std::string actLabel(int act) const;
    void applyActStages();

    void runMenu();
    void enterMenu(BattleState menu);
    void backTo(BattleState menu);
    void chooseCommand();
    void chooseAct();
    void chooseSpell();
    void chooseItem();
    void chooseMercy();
    void spare();
    void flee();

    void drawButtons(Painter& painter) const;
    void drawWords(Painter& painter) const;
    void drawMenu(Painter& painter) const;
    void drawCursor(Painter& painter, Point at) const;
    void drawActs(Painter& painter) const;
    void drawItems(Painter& painter) const;

    std::unique_ptr<Enemy> enemy_;
    EnemyRow row_;
    Typewriter textM_;
    std::string speech_;
    std::string attackMark_;
    int expP_ = 0;
    int gldP_ = 0;
    int poisonTicks_ = 0;
    double soulIm_ = 0; ///< the cursor keeps the colour that the soul last had
    bool running_ = false;
    bool whispering_ = false;
};

class ObjectTypes;

void registerFight(ObjectTypes& types);

} // namespace corvie
