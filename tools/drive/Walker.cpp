/*
 * Walks the heroine by planning a way over the floor and pressing the arrow keys for it one step
 * at a time. walkTo, leaveFor and face differ mainly in the goal they hand to walkUntil, which
 * plans from where she stands, lets follow take the steps, and plans anew when she ends up off the
 * way. follow waits for hazards before a step and for slides, jumps and pads after it, so that her
 * place can be compared with the plan.
 */
#include "drive/Walker.h"

#include <algorithm>
#include <ostream>

#include "state/Encounters.h"
#include "state/ExitTable.h"
#include "state/Fades.h"
#include "state/FloorPieces.h"
#include "state/HandOvers.h"
#include "state/Hazard.h"

namespace corvie {
namespace {

/// She plans again whenever she is not where she meant to be: a figure has moved, or a flight fell short by a hair.
constexpr int mostPlans = 200;
// When this runs out the step is taken all the same, so a hazard that stays armed cannot hold her
// up for ever.
constexpr int patienceWithHazards = 150;
constexpr int longestFade = 150;

// While this holds, her place can change without the arrow keys, so neither a plan nor a
// comparison with one would mean anything. Of the pads, only the one nearest her is looked at.
bool carried(objMainChar& player) {
    const auto* pad = player.world().nearest<SteamPad>(player.position());
    return player.slip || player.jumpstate != Jump::onFoot || (pad && player.shape().overlaps(pad->pull()));
}

// Tests her shape as it would be at the place, not where she stands, and only against hazards that
// are armed.
bool harmful(objMainChar& player, Point place) {
    return std::ranges::any_of(player.world().all<Hazard>(), [&](const Hazard* hazard) {
        return hazard->armed(player) && hazard->shape().overlaps(player.shapeAt(place));
    });
}

/// Her probe follows her in its own step, and a thing sees it in the thing's step. One that is older than the probe, as
/// everything in the first room is once she has got up there, looks before the probe has caught up with her last step.
bool looksBeforeTheProbe(World& world, std::string_view typeName) {
    // Relies on the world listing its instances in the order of their steps: whichever of the two
    // comes first decides. If neither is there, the answer is false and no frame is waited.
    for (const Instance* it : world.all<Instance>()) {
        if (isA<objMainCharMask>(*it)) return false;
        if (it->typeName() == typeName) return true;
    }
    return false;
}

} // namespace

bool aboutToBeFreed(objMainChar& player) {
    return player.timerLeft(objMainChar::arrive) > 0 || player.timerLeft(objMainChar::handBack) > 0 ||
           player.world().exists<objRoomIntro>();
}

std::ostream& operator<<(std::ostream& out, const Walk& walk) {
    return out << walk.account;
}

bool endsFacing(const Floor::Step& step, const Shape& thing) {
    const Point arrows = step.arrows;
    // The two comparisons are equal both for no arrow and for a diagonal: (1, 1) gives false ==
    // false and is refused, while (1, 0) gives false == true and goes on. Only a single arrow
    // settles which way she faces.
    if (step.exit || step.pad || (arrows.x == 0) == (arrows.y == 0)) return false;
    const Facing facing = arrows.x > 0   ? Facing::right
                          : arrows.x < 0 ? Facing::left
                          : arrows.y > 0 ? Facing::down
                                         : Facing::up;
    return thing.overlaps(objMainCharMask::reach(facing).moved(step.to));
}

std::string_view roomBehind(const objMainChar& player, const Floor::Step& step) {
    World& world = player.world();
    if (!step.exit) return {};
    // A white transfer names no target; it leads to the next room in the room order.
    if (isA<objWhiteTransfer>(*step.exit)) return world.assets().roomOrder().at(world.roomNumber() + 1);
    const Exit* exit = findExit(world, player.shapeAt(step.to));
    return exit ? exit->target : std::string_view();
}

std::string describe(Point place) {
    return '(' + std::to_string(std::lround(place.x)) + ", " + std::to_string(std::lround(place.y)) + ')';
}

Walk Walker::walkTo(Point place) {
    // An exit never counts as the place, even if it lies close enough, since stepping on it would
    // take her out of the room.
    const auto there = [&](const Floor::Step& step) {
        return !step.exit &&
               std::max(std::abs(step.to.x - place.x), std::abs(step.to.y - place.y)) < objMainChar::walkSpeed;
    };
    return walkUntil(there, describe(place));
}

Walk Walker::leaveFor(std::string_view room) {
    const auto leaves = [&](const Floor::Step& step) { return step.exit && roomBehind(game_.player(), step) == room; };
    // Noted before the walk, so that a change of room during the last step is noticed too.
    const Room* from = &game_.world.room();
    if (Walk walk = walkUntil(leaves, std::string(room)); !walk) return walk;
    if (!game_.waitUntil([&] { return &game_.world.room() != from; }, longestFade)) return interrupted();
    return ended(Walk::End::arrived, "she arrives");
}

Walk Walker::face(std::string_view typeName, std::optional<Point> near) {
    std::vector<Instance*> found = game_.world.all(typeName);
    if (near && !found.empty()) {
        const auto away = [&](const Instance* it) { return distance(it->shape().bounds().centre(), *near); };
        found = {std::ranges::min(found, {}, away)};
    }
    // The walk runs the game, and a thing may be gone before she reaches it. A handle then tests
    // false and the thing no longer counts as a goal; its shape is read at each test, so a new
    // plan goes by where it is now.
    std::vector<Handle<Instance>> things;
    things.reserve(found.size());
    for (Instance* thing : found) things.emplace_back(*thing);
    const auto faces = [&](const Floor::Step& step) {
        return std::ranges::any_of(things,
                                   [&](const auto& thing) { return thing && endsFacing(step, thing->shape()); });
    };
    return walkUntil(faces, std::string(typeName));
}

Walk Walker::use(std::string_view typeName, std::optional<Point> near) {
    Walk walk = face(typeName, near);
    if (!walk) return walk;
    // The wait must come between facing and pressing; the result tells only that she got there,
    // not that the press had an effect.
    if (looksBeforeTheProbe(game_.world, typeName)) game_.wait(1);
    game_.press(Key::Z);
    return walk;
}

Walk Walker::walkUntil(const Floor::Goal& goal, const std::string& aim) {
    // A missing heroine ends the wait as well; the loop below then reports the interruption.
    static_cast<void>(game_.waitUntil([&] {
        auto* player = game_.world.first<objMainChar>();
        return !player || !(aboutToBeFreed(*player) || carried(*player));
    }));
    for (int plans = 0; plans < mostPlans; ++plans) {
        if (!free()) return interrupted();
        const auto way = Floor(game_.player()).findWay(game_.player().position(), goal);
        if (!way) break;
        if (follow(*way)) return ended(Walk::End::arrived, "she arrives");
    }
    // Reached when no way is found and also when all the plans are used up, for instance if she is
    // pushed off the way again and again.
    return ended(Walk::End::noWay, "there is no way to " + aim);
}

/// False as soon as she is off the way or not free.
bool Walker::follow(const std::vector<Floor::Step>& way) {
    return std::ranges::all_of(way, [&](const Floor::Step& step) {
        waitOutHazard(step.to);
        // Checked after the wait, because a scene or battle may have begun during it and the
        // arrows would then go to something else.
        if (!free()) return false;
        take(step.arrows);
        settle();
        const auto* player = game_.world.first<objMainChar>();
        if (!player || !same(distance(player->position(), step.to), 0)) return false;
        // She must still have control after a step; only one onto a white transfer may take it
        // from her and count as done.
        return player->canMove || (step.exit && isA<objWhiteTransfer>(*step.exit));
    });
}

/// Geysers die down and rocks stop falling; spikes do not, and then she walks over them.
void Walker::waitOutHazard(Point next) {
    const auto mayGo = [&] {
        // Losing control ends the wait at once, and follow then gives up the way. Nor does she
        // wait while touching a hazard or a belt already.
        if (!free()) return true;
        objMainChar& player = game_.player();
        return !harmful(player, next) || player.touching<Hazard>() || player.touching<Belt>();
    };
    static_cast<void>(game_.waitUntil(mayGo, patienceWithHazards));
}

void Walker::take(Point arrows) {
    if (arrows.x != 0) game_.hold(arrows.x < 0 ? Key::Left : Key::Right);
    if (arrows.y != 0) game_.hold(arrows.y < 0 ? Key::Up : Key::Down);
    game_.wait(1);
    // Releases all four, held or not, so that the next step starts with no arrow down.
    for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) game_.release(key);
}

void Walker::settle() {
    static_cast<void>(game_.waitUntil([&] {
        auto* player = game_.world.first<objMainChar>();
        return !player || !carried(*player);
    }));
}

bool Walker::free() {
    const auto* player = game_.world.first<objMainChar>();
    return player && player->canMove;
}

Walk Walker::ended(Walk::End end, const std::string& what) {
    const auto* player = game_.world.first<objMainChar>();
    return {end, what + " in " + game_.world.room().name + (player ? " at " + describe(player->position()) : "")};
}

// The order matters: a game over is reported as such even if a battle is still there. A scene is
// what remains when neither is found, so it also stands for a room change that did not come in
// time.
Walk Walker::interrupted() {
    World& world = game_.world;
    const auto& handOvers = world.provided<HandOvers>();
    if (world.exists(handOvers.gameOver)) return ended(Walk::End::gameOver, "the game is over");
    if (world.exists<objToFight>() || world.exists(handOvers.battle)) {
        return ended(Walk::End::battle, "a battle takes control");
    }
    return ended(Walk::End::scene, "a scene takes control");
}

} // namespace corvie
