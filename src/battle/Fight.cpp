/*
 * Runs a battle from the choice of the enemy to the payout. Each step lets the enemy act, drains
 * the shown bars, types the current text and then hands the keys to the handler that suits `gact`.
 * A turn goes from the menus through narration or the player's attack to beginEnemyTurn, on
 * through the script's lines and its attack, and finishEnemyTurn brings the buttons back. Text
 * paces this: readOn moves on only when it is complete and accept is pressed. A kill or a win
 * shows a result that leads to endBattle, which a flight reaches without one.
 */
#include "battle/Fight.h"

#include <algorithm>

#include "battle/ActsCount.h"
#include "battle/Bands.h"
#include "battle/BattleBox.h"
#include "battle/BattleObject.h"
#include "battle/Bullet.h"
#include "battle/DeathDust.h"
#include "battle/Effects.h"
#include "battle/EnemyBody.h"
#include "battle/Soul.h"
#include "runtime/ObjectTypes.h"
#include "state/Encounters.h"
#include "state/GlobalState.h"
#include "state/MainChar.h"
#include "ui/Keys.h"

namespace corvie {
namespace {

constexpr Voice narrator{.sound = "sndBattleVoice", .silentLetters = " ,.#*\n", .cutsOff = false};
constexpr int poisonInterval = 20;
constexpr int karmaInterval = 10;

/// How fast the enemy's bar drains, by how far it is behind.
constexpr Band drainSteps[] = {{50, 4},  {45, 3.5}, {30, 2},   {25, 1.5}, {10, 1},
                               {5, 0.5}, {2, 0.25}, {1, 0.15}, {0, 0.05}};

// Area 0 in a row fits every area. Once the area is emptied, only rows marked storyFigure still
// come.
bool canCome(const EnemyRow& row) {
    return (row.area == 0 || row.area == global.area) && (row.storyFigure || !areaIsEmptied());
}

// In area 1 the first counter decides alone; elsewhere the second must be used up too, and
// houndelAlive be false.
bool everyoneIsDead() {
    return global.area1monsters <= 0 && (global.area == 1 || (global.area2monsters <= 0 && !global.houndelAlive));
}

std::string rewardText(int exp, int gold) {
    return "* YOU WON!\n* You got " + std::to_string(exp) + " EXP and " + std::to_string(gold) + " GOLD!";
}

} // namespace

void objFight::create() {
    // Has to come first, since the lines below read the row that it fills.
    chooseEnemy();
    monsterHpKr = monsterHp = row_.hp;
    atkM = row_.attack;
    expP_ = chance().pickFrom(row_.exp, "EXP rewards");
    gldP_ = chance().pickFrom(row_.gold, "GOLD rewards");
    kr = global.hp;
    textM_.start(row_.intro);
    // A row that keeps its speech draws one line here for the whole battle, which an act's stage
    // may still replace; other rows draw a new one in beginEnemyTurn.
    if (row_.keepsSpeech) speech_ = chance().pickFrom(row_.speech, "speech lines");
    world().make<objBattleBack>(view());
    world().make<objBattleGround>(boxCentre());
    if (!row_.music.empty()) audio().loop(row_.music);
    if (row_.karma) setTimer(karmaDrain, karmaInterval);
    setTimer(spellMote, 15);
    // Neither the empty battle nor the one that is fought for karma has any act to count.
    if (global.enemyIndex != enemy::nobody && !row_.karma) world().make<objActsCount>(onScreen({10, 10}));
    // Comes last, so that the box and the intro text are already there when the enemy's own code
    // runs.
    enemy_->enter();
}

void objFight::chooseEnemy() {
    const auto& enemies = world().provided<EnemyTable>().enemies;
    const auto found = enemies.find(global.enemyIndex);
    if (found != enemies.end()) enemy_ = found->second();
    // An index that the table lacks and an enemy that may not come here end the same way, as
    // enemy::nobody, so the table must always hold that entry.
    if (!enemy_ || !canCome(enemy_->row())) {
        global.enemyIndex = enemy::nobody;
        enemy_ = enemies.at(enemy::nobody)();
    }
    row_ = enemy_->row();
    enemy_->fight_ = this;
}

objBattleGround& objFight::box() const {
    return *world().first<objBattleGround>();
}

Colour objFight::enemyColour() const {
    return global.flavor ? row_.tint : colours::white;
}

void objFight::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case turnEnd: return finishEnemyTurn();
        case poisonTick: return tickPoison();
        case spellMote:
            world().make<objSpellEffect>(onScreen({10.0 * chance().whole(29, 35), 10.0 * chance().whole(16, 22)}));
            return setTimer(spellMote, 5 * chance().whole(1, 6));
        // Falls by 1 every 10 frames, but not below the HP: with 20 HP and kr at 23 they meet
        // after three ticks.
        case karmaDrain: kr = std::max(kr - 1, global.hp); return setTimer(karmaDrain, karmaInterval);
        case unlatch:
        case rest: return; // the latches only have to run out
    }
}

void objFight::step() {
    freezePlayer(world());
    enemy_->step();
    // The enemy's step may have torn the battle down, and this object with it; the rest of the
    // step must not run then.
    if (!alive()) return;
    if (poisoned() && global.hp <= 1) curePoison();
    // The wider the gap, the faster the drain: with the bar at 60 and the HP at 20 the gap of 40
    // falls in the band from 30, so the bar loses 2 in this step. The outer max stops it from
    // passing the real HP.
    monsterHpKr = std::max<double>(monsterHpKr - valueAt(drainSteps, monsterHpKr - monsterHp), monsterHp);
    // Goes before the keys, so that readOn judges the text as this step has left it.
    type();
    switch (gact) {
        case BattleState::act3:
        case BattleState::talkBack:
        case BattleState::won: readOn(); break;
        case BattleState::flee: runAway(); break;
        default: runMenu(); break;
    }
    applyActStages();
    // Healing lifts kr at once: if the HP goes from 12 to 18 while kr is 15, kr becomes 18.
    kr = std::max(std::min(kr, global.hpMax), global.hp);
}

void objFight::type() {
    switch (gact) {
        case BattleState::none:
            if (timerLeft(rest) == 0) textM_.step(world(), narrator);
            break;
        case BattleState::act3:
        case BattleState::flee:
        case BattleState::won: textM_.step(world(), whispering_ ? Voice{} : narrator); break;
        case BattleState::talkBack: textM_.step(world(), row_.voice); break;
        default: break;
    }
}

void objFight::readOn() {
    if (!textM_.complete()) {
        // Cancel fills in the rest of a text, but a result has to type itself out.
        if (gact != BattleState::won && cancelPressed(keys())) textM_.finish();
        return;
    }
    if (!canDo() || !acceptPressed(keys())) return;
    if (gact == BattleState::won) return endBattle();
    if (gact == BattleState::talkBack) return continueScript(num + 1);
    beginEnemyTurn();
}

// The acts.

int objFight::uses(int act) const {
    const auto* acts = world().first<objActsCount>();
    return acts ? acts->count.at(act) : 0;
}

// A count beyond the last stage stays on the last: with three stages, a stageOf of 5 gives 2. The
// act must be 1 or more, as Check has no stages, and needs at least one stage.
int objFight::stageNumber(int act) const {
    return std::min(enemy_->stageOf(act), static_cast<int>(row_.acts[act - 1].size()) - 1);
}

std::string objFight::actLabel(int act) const {
    if (act == 0) return "* Check";
    const Act& stages = row_.acts[act - 1];
    // A stage without a label borrows the nearest earlier one; the search ends at stage 0 even if
    // that has none.
    int labelled = stageNumber(act);
    while (labelled > 0 && stages[labelled].label.empty()) --labelled;
    return stages[labelled].label;
}

// Runs after the keys in each step and goes through all acts in order, so where two give a mark or
// an attack, the higher act wins. A stage without them leaves the present value, and spareable is
// set here but not cleared.
void objFight::applyActStages() {
    for (int act = 1; act < actCount(); ++act) {
        const ActStage& reached = stage(act);
        if (reached.spareable) spareable = true;
        if (!reached.attackMark.empty()) attackMark_ = reached.attackMark;
        atkM = reached.attack.value_or(atkM);
    }
}

// The enemy's turn.

void objFight::narrate(std::string_view text) {
    gact = BattleState::act3;
    textM_.start(text);
}

void objFight::beginEnemyTurn() {
    // The enemy answers the stage whose text was just read, so it picks its words before the act is counted.
    if (!row_.speech.empty() && !row_.keepsSpeech) speech_ = chance().pickFrom(row_.speech, "speech lines");
    for (int act = 1; act < actCount(); ++act) {
        if (!stage(act).speech.empty()) speech_ = stage(act).speech;
    }
    auto* acts = world().first<objActsCount>();
    // Check is never counted, and the enemy can refuse to count any other act. gpos still names
    // the command that led to this turn.
    if (acts && gpos == Command::act && apos > 0 && enemy_->counts(apos)) ++acts->count.at(apos);
    box().narrow();
    world().make<objSoul>(boxCentre());
    // The narrowed box and the soul are in place before the script starts, since its first line
    // may already attack.
    continueScript(0);
}

void objFight::continueScript(int line) {
    num = line;
    enemy_->script();
}

void objFight::speak(std::string_view line) {
    gact = BattleState::talkBack;
    textM_.start(line);
}

void objFight::beginAttack(int frames) {
    gact = BattleState::fightBack;
    if (frames > 0) endTurn(frames);
}

void objFight::finishEnemyTurn() {
    // Read before the soul is removed, because drawCursor needs its frame afterwards.
    if (const auto* soul = world().first<objSoul>()) soulIm_ = soul->frame;
    world().deactivateAll<objSoul>();
    world().deactivateAll<objSoulMask>();
    for (AttackObject* object : world().all<AttackObject>()) {
        if (!object->outlastsTurn) object->deactivate();
    }
    if (row_.yieldsWhenWeak && enemyIsWeak()) spareable = true;
    magic.endTurn();
    box().widen();
    gact = BattleState::none;
    // For 18 frames type() holds the flavour text back and canDo() refuses a choice.
    setTimer(rest, 18);
    // Runs before flavour() is asked, so that what it changes can show in the text.
    enemy_->onTurnEnd();
    textM_.start(enemy_->flavour());
}

// A second dose does not add to the first: the count goes back to 5 and the wait starts over.
void objFight::poison() {
    poisonTicks_ = 5;
    setTimer(poisonTick, poisonInterval);
}

void objFight::tickPoison() {
    // A tick that defence or the last HP holds off still uses up one of the five.
    if (global.hp > 1 && !magic.active(Spell::defence)) {
        --global.hp;
        audio().play("sndSoulHurt");
    }
    // Armed before the count is checked, because curePoison clears it. The other way round, the
    // timer would run on after the fifth tick.
    setTimer(poisonTick, poisonInterval);
    if (--poisonTicks_ == 0) curePoison();
}

void objFight::curePoison() {
    poisonTicks_ = 0;
    setTimer(poisonTick, 0);
    if (auto* soul = world().first<objSoul>()) soul->convertSpeed(objSoul::poisonedSpeed, objSoul::orangeSpeed);
}

// The player's attack.

void objFight::wound(std::int64_t damage) {
    // The subtraction is done in 64 bits, so a damage of 3,000,000,000 reaches the clamp and gives
    // 0 instead of overflowing an int.
    monsterHp = static_cast<int>(std::max<std::int64_t>(monsterHp - damage, 0));
}

void objFight::finishAttack() {
    // An enemy that dodges goes on to its turn even at 0 HP.
    if (monsterHp == 0 && !row_.dodges) return kill();
    for (EnemyBody* body : world().all<EnemyBody>()) body->showHurt(false);
    beginEnemyTurn();
}

// The endings.

void objFight::stopMusic() {
    if (!row_.music.empty()) audio().stop(row_.music);
}

void objFight::kill() {
    stopMusic();
    global.expp += expP_;
    global.g += gldP_;
    std::string text = rewardText(expP_, gldP_);
    // Compared after the reward is paid, so this kill counts; it raises the level by one at most.
    if (global.expp >= global.expn) {
        ++global.lv;
        audio().play("sndLevelUp");
        text += "\n* Your LOVE increased.";
    }
    showResult(text);
    const auto* body = world().first<EnemyBody>();
    if (row_.death.empty() || !body) return;
    audio().play("sndDust");
    // The position is taken while the body still exists, so the bodies are removed afterwards.
    world().make(row_.death, body->position());
    world().deactivateAll<EnemyBody>();
}

void objFight::win() {
    stopMusic();
    box().snapOpen();
    world().deactivateAll<objSoul>();
    world().deactivateAll<objSoulMask>();
    global.g += gldP_;
    showResult(rewardText(0, gldP_));
}

void objFight::showResult(std::string_view text) {
    gact = BattleState::won;
    textM_.start(text);
}

void objFight::whisperResult(std::string_view text) {
    whispering_ = true;
    showResult(text);
}

void objFight::runAway() {
    if (!running_) return;
    fleeAnim -= fleeSpeed;
    // From 30 at 1.5 a step, the soul needs about 40 steps to leave the screen.
    if (below(fleeAnim, -30)) endBattle();
}

void objFight::haltFlight() {
    running_ = false;
    textM_.start("");
}

void objFight::tearDown() {
    stopMusic();
    world().deactivateAll<BattleObject>();
}

void objFight::endBattle() {
    // This deactivates the controller too, yet the lines below still use its members.
    tearDown();
    world().deactivateAll<objPixelDeath>();
    if (auto* player = world().first<objMainChar>()) player->canMove = true;
    if (everyoneIsDead()) global.route = Route::genocide;
    world().make("objRoomIntro", viewCentre());
    enemy_->outcome();
    resumeAreaMusic(audio());
    // Waits until outcome() has run, so that code still finds the index of the enemy just fought.
    if (global.route == Route::genocide) global.enemyIndex = enemy::nobody;
}

void registerFight(ObjectTypes& types) {
    using namespace battleDepth;

    types.add<objFight>("objFight", {.depth = screen});
}

} // namespace corvie
