/*
 * Walks the player through a room from each spawn point and gathers what is wrong with it as lines
 * of text. The room is entered with the story at its last event and again at its first, and a
 * search over the places she can step to fills shared tallies of exits and interactables. The
 * second search is left out if the same things stand in the room both times. Scenes are then tried
 * at the places found, by moving things away and asking the dialogue director again. What was not
 * reached or heard is judged last, since either visit may supply it.
 */
#include "drive/RoomCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "dialogue/Director.h"
#include "drive/BlockName.h"
#include "drive/Walker.h"
#include "state/ExitTable.h"
#include "state/Fades.h"
#include "state/FloorPieces.h"
#include "state/InteractTrigger.h"

namespace corvie {
namespace {

// These are made passable on entering, so that the search can go beyond them.
constexpr std::string_view storyWalls[] = {"objSpikeWall", "objForcefield"};
/// What starts a fade-out when it is used.
constexpr std::string_view doors[] = {"objOctoberDoor", "objAlleyDoor", "objBasementDoor", "objBorvalRoom",
                                      "objBoatIntro"};
/// What is used without a word: pulled, boarded, fought or blown up. The dummy, once spared, stands silent.
constexpr std::string_view mute[] = {"objLever", "objBoatIntro", "objDummyOW", "objSexyCactus", "objSexyCactus_old"};

/// The rooms that a white transfer leaves, and those that a white fade enters.
constexpr std::string_view lastRoomsOfAreas[] = {"rmRRHLast", "rmDTQelmor"};
// Where she stands on entering these rooms; the points are added to those from the exit table.
constexpr std::pair<std::string_view, Point> firstRoomsOfAreas[] = {{"rmRRHBegin", {300, 181}},
                                                                    {"rmDIntro", {120, 240}}};

bool among(const auto& list, std::string_view name) {
    return std::ranges::find(list, name) != std::end(list);
}

// Type and position together also serve as the key by which a thing is matched between the two
// visits, where its instance is a new one.
std::string nameOf(const Instance& instance) {
    return instance.typeName() + " at " + describe(instance.position());
}

/// The places that lie farthest out in each of eight directions.
std::vector<Point> outermost(const std::vector<Point>& places) {
    // Each direction keeps the place with the greatest dot product along it, and a place that wins
    // twice is listed once, so at most eight come back and a single place gives just itself. The
    // list must not be empty, as there would be no greatest.
    std::vector<Point> found;
    for (int direction = 0; direction < 360; direction += 45) {
        const Point way = polar(1, direction);
        const Point farthest = std::ranges::max(places, {}, [&](Point p) { return p.x * way.x + p.y * way.y; });
        if (std::ranges::find(found, farthest) == found.end()) found.push_back(farthest);
    }
    return found;
}

/// Asks the director whose scenes would answer at a place, by taking things away and seeing what changes.
class SceneProbe {
public:
    // The probe makes a director of its own in the world, to be asked directly without running a
    // frame.
    explicit SceneProbe(World& world) : world_(world), director_(world.make<objGLOBALDIALOGUE>({})) {}

    // Must come before `answers`, `live` and `typesNear`, which all refer to the place and the
    // blocks noted here. The mask is moved along with the player, since no frame runs in between
    // to bring it after her.
    void standAt(Point place) {
        world_.first<objMainChar>()->moveTo(place);
        world_.first<objMainCharMask>()->moveTo(place);
        place_ = place;
        live_ = director_.liveBlocks();
    }

    // Pushes every instance of the type a million pixels aside, asks for the live blocks again and
    // compares them with those noted by `standAt`. If the list differs, some block depended on
    // that type. The things are moved back before returning, so that the next question meets the
    // same room.
    bool answers(std::string_view typeName) {
        constexpr double farAway = 1e6;
        const std::vector<Instance*> things = world_.all(typeName);
        for (Instance* thing : things) thing->x += farAway;
        const bool changed = director_.liveBlocks() != live_;
        for (Instance* thing : things) thing->x -= farAway;
        return changed;
    }

    /// The blocks whose keys hold where she last stood.
    const std::vector<const Block*>& live() const { return live_; }

    /// The types of interactables near enough for any scene's radius to hold.
    std::set<std::string> typesNear() const {
        constexpr double widestRadius = 130;
        std::set<std::string> types;
        for (const Instance* thing : world_.all<InteractTrigger>()) {
            if (thing->shape().overlaps(Circle{place_, widestRadius})) types.insert(thing->typeName());
        }
        return types;
    }

private:
    World& world_;
    objGLOBALDIALOGUE& director_;
    Point place_;
    std::vector<const Block*> live_;
};

// Holds the tallies of one check. `targets_` runs parallel to `spawns_`, with one set for each
// spawn point, and is sized from it, so `spawns_` has to be declared first.
class RoomCheck {
public:
    RoomCheck(Harness& game, const Room& room)
        : game_(game), world_(game.world), room_(room), spawns_(spawnPoints(room)), targets_(spawns_.size()) {}

    // The late visit comes first because the layout is judged in it. `enter` then has to run again
    // for the early visit, and what it returns decides whether a second search could find anything
    // new. A room without spawn points gives no faults at all.
    std::vector<std::string> run() {
        if (spawns_.empty()) return {};
        const auto late = enter(lastStoryEvent);
        for (const std::string fixture : {"objMenu", "objMusicControl"}) {
            if (world_.all(fixture).size() != 1) fault("there is not exactly one " + fixture);
        }
        checkSpawnPoints();
        explore(true);
        if (enter(firstStoryEvent) != late) explore(false);
        checkEverythingWasReached();
        return faults_;
    }

private:
    struct Thing {
        const Instance* instance;
        Shape shape;
        // A cheap test to skip most places before the exact one for facing.
        Box within; ///< she cannot touch it from outside this
        std::vector<Point> facedFrom;
    };

    /// Only the first fault of a kind is told.
    void fault(const std::string& kind, const std::string& details = "") {
        if (told_.insert(kind).second) faults_.push_back(room_.name + ": " + kind + details);
    }

    /// Figures and things come and go with the story, so a room is tried as it is at the end and at the start.
    /// Returns what there is to bump into or to use.
    std::set<std::string> enter(StoryEvent event) {
        global = {};
        global.event = event;
        global.karnoxLever = event == lastStoryEvent;
        global.lankrigState = event == lastStoryEvent ? 1 : 0;
        game_.enterRoom(room_, spawns_.front());
        if (!world_.exists<objMainChar>()) {
            // A missing player is a fault only in the late visit; either way one is made, so that
            // the search has somebody to move.
            if (event == lastStoryEvent) fault("there is no player");
            world_.make<objMainChar>({});
        }
        std::set<std::string> present;
        for (Instance* instance : world_.all<Instance>()) {
            // Done before the names are gathered, so a wall of the story does not by itself make
            // the two visits differ.
            if (among(storyWalls, instance->typeName())) instance->solid = false;
            if (instance->solid || isA<InteractTrigger>(*instance)) present.insert(nameOf(*instance));
        }
        return present;
    }

    void checkSpawnPoints() {
        const Floor floor(game_.player());
        for (const Point spawn : spawns_) {
            const std::string name = "the spawn point " + describe(spawn);
            // A spawn point has to be free for her shape and inside the room, and the next test
            // wants no exit there, or she would leave again on arrival.
            if (!floor.free(spawn) || floor.outside(spawn)) fault(name + " is not free floor");
            if (const Instance* exit = floor.exitAt(spawn)) fault(name + " is not clear of " + nameOf(*exit));
        }
    }

    /// The layout itself is judged only once, when nobody of the story stands in the way.
    void explore(bool judgeLayout) {
        const Floor floor(game_.player());
        std::vector<Thing> things;
        for (const Instance* it : world_.all<InteractTrigger>()) {
            things.push_back({it, it->shape(), it->shape().bounds().grown(40)});
            // Keeps an entry that is there already, so a thing reached in the first visit stays
            // reached in the second.
            reached_.try_emplace(nameOf(*it), false);
        }
        for (std::size_t spawn = 0; spawn < spawns_.size(); ++spawn) {
            // The callback is asked whether a step is the goal. It answers false each time, so the
            // search does not stop at a goal but goes through all that can be reached from this
            // spawn point.
            floor.findWay(spawns_[spawn], [&](const Floor::Step& step) {
                if (judgeLayout) judgeStep(floor, step, targets_[spawn]);
                for (Thing& thing : things) {
                    if (thing.within.contains(step.to) && endsFacing(step, thing.shape)) {
                        noteFacing(thing, step.to, targets_[spawn]);
                    }
                }
                return false;
            });
        }
        // Only now, when the walks from all spawn points have added their places to `facedFrom`.
        checkScenes(things);
    }

    // Judges one step of the search. A pad is tried only at its first use, since its landing does
    // not need a second search. A step that touches no exit must end inside the room; one that
    // does has its target noted for this spawn point.
    void judgeStep(const Floor& floor, const Floor::Step& step, std::set<std::string_view>& targets) {
        if (step.pad && padsTried_.insert(step.pad).second) judgeLanding(floor, step);
        if (!step.exit) {
            if (floor.outside(step.to)) fault("she can walk out of the room", " at " + describe(step.to));
            return;
        }
        const std::string_view target = roomBehind(game_.player(), step);
        const std::string name = nameOf(*step.exit);
        const std::string where = " when she stands at " + describe(step.to);
        if (target.empty()) return fault(name + " leads nowhere", where);
        // The first target met for a marker stays as the usual one. If a marker first leads to
        // room A and, from a place further along, to room B, the stored A differs from B and the
        // fault names both.
        const std::string_view usual = markerTargets_.try_emplace(step.exit, target).first->second;
        if (usual != target) fault(name + " leads to " + std::string(usual), ", but to " + std::string(target) + where);
        targets.insert(target);
    }

    void judgeLanding(const Floor& floor, const Floor::Step& step) {
        const std::string landing = nameOf(*step.pad) + " lands her at " + describe(step.to);
        if (!floor.free(step.to)) return fault(landing + ", in a wall");
        const auto leaves = [](const Floor::Step& next) { return next.exit != nullptr; };
        // A second search starts at the landing and stops at the first exit. It is not needed if
        // the landing itself touches an exit.
        if (!step.exit && !floor.findWay(step.to, leaves)) fault(landing + ", from where there is no way out");
    }

    // Doors are used rather than walked into, so the search does not meet their exits as steps.
    // The exit is looked up with her shape at the place from where she faces the door, and its
    // target counts as reached.
    void noteFacing(Thing& thing, Point place, std::set<std::string_view>& targets) {
        thing.facedFrom.push_back(place);
        if (!among(doors, thing.instance->typeName())) return;
        if (const Exit* exit = findExit(world_, game_.player().shapeAt(place))) {
            targets.insert(exit->target);
        } else {
            fault(nameOf(*thing.instance) + " leads nowhere", " when she stands at " + describe(place));
        }
    }

    void checkScenes(const std::vector<Thing>& things) {
        SceneProbe probe(world_);
        for (const Thing& thing : things) {
            if (thing.facedFrom.empty()) continue;
            const std::string name = nameOf(*thing.instance);
            const std::string& type = thing.instance->typeName();
            reached_[name] = true;
            // The centre of the thing is the place where its own scene should answer if it has one
            // at this point of the story, so silence here is not blamed on distance.
            probe.standAt(thing.shape.bounds().centre());
            if (!probe.answers(type)) { // perhaps only just now: a figure may speak later in the story
                // Adds a false only if there is no entry yet, so silence in the early visit does
                // not undo words heard in the late one.
                if (!among(mute, type)) heard_.try_emplace(name, false);
                continue;
            }
            heard_[name] = true;
            // Places at the outer edge are the hardest for a scene's radius to reach, so these few
            // stand for all the others.
            for (const Point place : outermost(thing.facedFrom)) {
                const std::string where = " when she faces it from " + describe(place);
                probe.standAt(place);
                if (!probe.answers(type)) fault("the scene of " + name + " does not reach her", where);
                if (probe.live().size() > 1) { // only the later one's words would show
                    fault("two scenes answer at " + name + ": " + blockName(*probe.live()[0]) + " and " +
                              blockName(*probe.live()[1]),
                          where);
                }
                // Each other type nearby is moved away in turn; if that changes the live blocks,
                // its scene answers here too.
                for (const std::string& other : probe.typesNear()) {
                    if (other != type && probe.answers(other)) fault(name + " also opens the scene of " + other, where);
                }
            }
        }
    }

    void checkEverythingWasReached() {
        std::set<std::string_view> wanted;
        // Of the exits in the table, only those with a circle are demanded. For the last room of
        // an area, the next room in the room order is wanted as well.
        for (const Exit& exit : exitTable()) {
            if (exit.room == room_.name && exit.circle) wanted.insert(exit.target);
        }
        if (among(lastRoomsOfAreas, room_.name)) wanted.insert(game_.assets.roomOrder().at(world_.roomNumber() + 1));
        for (std::size_t spawn = 0; spawn < spawns_.size(); ++spawn) {
            for (const std::string_view target : wanted) {
                if (targets_[spawn].contains(target)) continue;
                fault("from " + describe(spawns_[spawn]) + " there is no way to " + std::string(target));
            }
        }
        for (const auto& [name, reached] : reached_) {
            if (!reached) fault("she cannot get to " + name);
        }
        for (const auto& [name, heard] : heard_) {
            if (!heard) fault(name + " says nothing");
        }
    }

    Harness& game_;
    World& world_;
    const Room& room_;
    std::vector<Point> spawns_;
    std::vector<std::set<std::string_view>> targets_; ///< for each spawn point, the rooms that she can go on to
    // Like `padsTried_`, this holds addresses of instances from the one visit in which the layout
    // is judged; they would mean nothing after entering the room again.
    std::map<const Instance*, std::string_view> markerTargets_;
    std::set<const SteamPad*> padsTried_;
    std::map<std::string, bool> reached_; ///< the interactables
    std::map<std::string, bool> heard_;   ///< those that she reached and that ought to answer
    std::set<std::string> told_;
    std::vector<std::string> faults_;
};

} // namespace

// Gathers the spawn points of the exits that lead here, each once, then the fixed first places,
// and only for a room that no exit leads to, the place where the player is laid out.
std::vector<Point> spawnPoints(const Room& room) {
    std::vector<Point> spawns;
    bool inTable = false;
    for (const Exit& exit : exitTable()) {
        if (exit.target != room.name) continue;
        inTable = true;
        // A negative x marks an arrival by boat, which gives no place on foot. It still counts as
        // being in the table, so a room entered only by boat does not fall back on the placed
        // player.
        const bool byBoat = exit.spawn.x < 0;
        if (!byBoat && std::ranges::find(spawns, exit.spawn) == spawns.end()) spawns.push_back(exit.spawn);
    }
    for (const auto& [name, spawn] : firstRoomsOfAreas) {
        if (name == room.name) spawns.push_back(spawn);
    }
    const auto player = std::ranges::find(room.placements, "objMainChar", &Placement::type);
    if (!inTable && player != room.placements.end()) spawns.push_back(player->position);
    return spawns;
}

std::vector<std::string> checkRoom(Harness& game, const Room& room) {
    return RoomCheck(game, room).run();
}

} // namespace corvie
