/*
 * Plays the game at random in bouts and writes each one down as a script, so that a fault comes
 * with the commands and keys that led to it. playBout takes one of the least played starts, sets
 * up a fresh harness and lets the monkey act, while a hook after each frame records the keys,
 * notes coverage and lets the referee look. Rooms entered on the way become new starts for later
 * bouts. An exception ends the bout and becomes a Mishap.
 */
#include "monkey/Expedition.h"

#include <sstream>
#include <utility>

#include "battle/Fight.h"
#include "drive/Walker.h"
#include "monkey/Monkey.h"
#include "monkey/Referee.h"
#include "monkey/Tape.h"
#include "runtime/Fault.h"
#include "runtime/Numbers.h"
#include "state/Variables.h"

namespace corvie {
namespace {

/// Two starts that agree in all of this are one.
std::string likeness(const Start& start) {
    // Health is left out, so starts that differ only in it share one entry. A battle adds the
    // enemy, which keeps it apart from a walk in the same place.
    const GlobalState& it = start.state;
    std::ostringstream text;
    text << start.room << it.fx << ',' << it.fy << routeName(it.route) << storyEventText(it.event) << ','
         << it.borvalKey << it.basementKey << it.karnoxLever;
    if (start.inBattle) text << ',' << it.enemyIndex;
    return text.str();
}

void begin(Harness& game, const Start& start, Tape& tape, Chance& chance) {
    const int seed = chance.whole(1, 1'000'000);
    game.world.chance().seed(seed);
    game.host.currentMonth = chance.pick({6, 10, 12});
    game.newGame();
    // Must follow newGame, which would otherwise overwrite the start; the changes below must in
    // turn precede the tape's "set" commands, which write down every variable as it then stands.
    global = start.state;
    global.hasSave = false;
    // One draw serves both, so the two always agree.
    global.flavor = global.clothes = chance.oneIn(2);
    global.hp = chance.oneIn(6) ? 1 : global.hpMax;
    if (chance.oneIn(40)) game.paintEveryFrame();

    tape.command("seed " + std::to_string(seed) + "\nmonth " + std::to_string(game.host.currentMonth) + "\nnewgame");
    for (const Variable& variable : variables()) tape.command("set " + variable.name + ' ' + variable.text());
    tape.command("room " + start.room + ' ' + formatNumber(global.fx) + ' ' + formatNumber(global.fy));
    game.enterRoom(start.room, {global.fx, global.fy});
}

void beginBattle(Harness& game, Tape& tape) {
    game.wait(10);
    const Point at = game.player().position();
    // The ten frames are already on the tape by now, so a replay creates the battle at the same
    // moment.
    tape.command("create objToFight " + formatNumber(at.x) + ' ' + formatNumber(at.y));
    game.world.make("objToFight", at);
}

/// No monkey dodges well enough to see the end of a boss without help.
void keepAlive(World& world, Tape& tape) {
    // Acts from half health down but leaves the dead alone: with hpMax 20, 11 stays, 10 is
    // refilled and 0 stays. The refill goes on the tape because a replay has no one to do it.
    if (!world.exists<objFight>() || global.hp <= 0 || global.hp > global.hpMax / 2) return;
    global.hp = global.hpMax;
    tape.command("set hp " + std::to_string(global.hp));
}

/// Some rooms shut her in until she has walked into a scene.
void demandAWayOut(Harness& game, Monkey& monkey, Referee& referee) {
    const auto deadline = game.world.frameNumber() + Referee::patience;
    // Control is demanded again before each look at whether she is shut in, since exploring may
    // have started a scene.
    for (referee.demandControl(); referee.shutIn(); referee.demandControl()) {
        if (game.world.frameNumber() > deadline) throw Fault("she is shut in");
        monkey.explore();
        monkey.act();
    }
}

std::string whereabouts(World& world) {
    const auto* player = world.first<objMainChar>();
    return world.room().name + (player ? " at " + describe(player->position()) : "") + ", event " +
           storyEventText(global.event) + ", " + std::string(routeName(global.route));
}

} // namespace

Expedition::Expedition(std::uint64_t seed, const std::vector<Start>& starts) {
    chance_.seed(seed);
    for (const Start& start : starts) offer(start);
}

/// The newcomer replaces its like, so that pockets, gold and levels go on changing.
void Expedition::offer(const Start& start) {
    // Only the start is replaced; the count of bouts stays, so coming by the same place again does
    // not move it to the front.
    candidates_[likeness(start)].start = start;
}

Start Expedition::nextStart() {
    std::vector<Candidate*> fewest;
    for (auto& [key, candidate] : candidates_) {
        // Keeps all that share the lowest count: with bouts of 2, 1 and 1, the first is dropped at
        // the second, and the draw is between the last two. The pointers hold because nothing is
        // added to the map meanwhile.
        if (!fewest.empty() && candidate.bouts < fewest.front()->bouts) fewest.clear();
        if (fewest.empty() || candidate.bouts == fewest.front()->bouts) fewest.push_back(&candidate);
    }
    Candidate& chosen = *chance_.pickFrom(fewest, "starts");
    ++chosen.bouts;
    return chosen.start;
}

std::optional<Mishap> Expedition::playBout(int frames) {
    const Start start = nextStart();
    Harness game;
    World& world = game.world;
    Tape tape;
    Referee referee(game);
    Monkey monkey(game, chance_.whole(1, 1'000'000'000));
    bool charmed = !chance_.oneIn(3);
    const Room* room = nullptr;
    game.afterFrame = [&] {
        // Recorded first, so that the frame is on the tape even if the referee throws, and a
        // refill by keepAlive comes after it.
        tape.frame(world.keys());
        note(world);
        referee.watch();
        if (charmed) keepAlive(world, tape);
        // exchange yields the room of the frame before. In the first frame that is null, which
        // would pass for an arrival, hence the test of the frame number.
        const bool arrived = std::exchange(room, &world.room()) != &world.room() && world.frameNumber() > 1;
        if (arrived && world.exists<objMainChar>() && !monkey.warped()) offer({world.room().name, global});
    };
    try {
        begin(game, start, tape, chance_);
        if (start.inBattle) beginBattle(game, tape);
        // A battle that is under way gets more time.
        while (world.frameNumber() < (world.exists<objFight>() ? 6 * frames : frames)) monkey.act();
        // From here on she gets no more refills, so a fight on the way out can be lost.
        charmed = false;
        demandAWayOut(game, monkey, referee);
        return std::nullopt;
    } catch (const std::exception& fault) {
        tape.frame(world.keys()); // the one that threw may not have been written down
        // The frame number counts over all bouts of this expedition, not from the start of this
        // one.
        return Mishap{std::string(fault.what()) + " (" + whereabouts(world) + (monkey.warped() ? ", warped" : "") +
                          ") in frame " + std::to_string(framesPlayed_),
                      tape.script()};
    }
}

void Expedition::note(World& world) {
    ++framesPlayed_;
    rooms_[global.route].insert(world.room().name);
    events_.insert(global.event);
    // The enemy index is noted only during a fight, as it says nothing about an enemy met
    // otherwise.
    if (world.exists<objFight>()) enemies_.insert(global.enemyIndex);
}

std::string Expedition::coverage() const {
    std::ostringstream text;
    text << candidates_.size() << " starts; rooms:";
    for (const auto& [route, rooms] : rooms_) text << ' ' << routeName(route) << ' ' << rooms.size();
    text << "; events:";
    for (const StoryEvent event : events_) text << ' ' << storyEventText(event);
    text << "; enemies:";
    for (const int enemy : enemies_) text << ' ' << enemy;
    return text.str();
}

} // namespace corvie
