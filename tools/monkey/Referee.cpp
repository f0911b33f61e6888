/*
 * Checks that the game leaves the heroine in a state from which a player can go on, and throws a
 * Fault that says what is wrong. watch() only looks, and keeps a count of bad frames from call to
 * call. demandControl() presses keys itself until control comes back, and shutIn() searches the
 * floor and merely answers.
 */
#include "monkey/Referee.h"

#include <algorithm>

#include "battle/Fight.h"
#include "dialogue/Director.h"
#include "drive/Walker.h"
#include "runtime/Fault.h"
#include "state/InteractTrigger.h"

namespace corvie {
namespace {

/// A scene may free her a little before it puts her right, or between two of its boxes.
constexpr int aMoment = 20;

} // namespace

objMainChar* freeHeroine(World& world) {
    auto* player = world.first<objMainChar>();
    return player && player->canMove ? player : nullptr;
}

void Referee::watch() {
    if (game_.world.all<Director>().size() > 1) throw Fault("two dialogue boxes are open");
    if (game_.world.all<objFight>().size() > 1) throw Fault("two battles are on");
    if (!freeHeroine(game_.world)) return;
    const char* wrong = misplacement();
    // One good frame clears the count, while a frame in which she is not free leaves it as it was.
    // Twenty bad frames pass, and the twenty-first throws.
    framesMisplaced_ = wrong ? framesMisplaced_ + 1 : 0;
    if (framesMisplaced_ > aMoment) throw Fault(std::string("she is left ") + wrong);
}

const char* Referee::misplacement() const {
    const objMainChar& player = game_.player();
    if (player.outsideRoom()) return "outside the room";
    if (!player.placeFree(player.position())) return "inside a wall";
    if (player.jumpstate != Jump::onFoot) return "free in the air";
    if (!player.visible || player.alpha == 0) return "unseen";
    if (game_.world.exists<objFight>()) return "walking about in a battle";
    return nullptr;
}

bool Referee::inControl() const {
    // A battle settles the question by itself: a heroine who may move does not count while one is
    // on.
    if (const auto* fight = game_.world.first<objFight>()) return fight->gact == BattleState::none;
    return freeHeroine(game_.world) || game_.world.exists("objTip");
}

void Referee::demandControl() {
    game_.world.keys().letGoOfAll();
    Chance chance;
    const auto deadline = game_.world.frameNumber() + patience;
    // The calm frames have to come in a row, since a single lapse starts the count over. A world
    // that has ended also stops the loop, without a Fault.
    for (int calm = 0; calm < aMoment && !game_.world.ended();) {
        if (game_.world.frameNumber() > deadline) throw Fault("she is frozen, and nothing frees her");
        if (inControl()) {
            ++calm;
            game_.wait(1);
        } else {
            calm = 0;
            game_.press(chance.pick({Key::Z, Key::Z, Key::Z, Key::X, Key::X, Key::X, Key::Down, Key::Right}));
        }
    }
}

bool Referee::shutIn() const {
    const objMainChar* player = freeHeroine(game_.world);
    if (!player) return false;
    std::vector<Shape> things;
    for (const auto* thing : game_.world.all<InteractTrigger>()) things.push_back(thing->shape());
    // The search ends at the first step that leads to another room or faces a thing, so only a
    // search that finds neither means that she is shut in.
    return !Floor(*player).findWay(player->position(), [&](const Floor::Step& step) {
        return !roomBehind(*player, step).empty() ||
               std::ranges::any_of(things, [&](const Shape& thing) { return endsFacing(step, thing); });
    });
}

} // namespace corvie
