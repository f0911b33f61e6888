/*
 * Takes the world through a frame: the instances' handlers run in fixed phases, then the view is
 * settled, the room is drawn from back to front and the sound moves on. A wish for another room
 * waits in nextRoom_ and is carried out between handler calls or after drawing, not in the middle
 * of a step or a timer. Instances that die stay listed until the sweep near the end of the frame,
 * which is why loops ask whether each is alive.
 */
#include "runtime/World.h"

#include <algorithm>
#include <utility>

#include "runtime/Fault.h"

namespace corvie {
namespace {

// What the placement leaves open keeps the value from the object type. The area is the exception:
// it is assigned even when unset.
void applyPlacement(Instance& instance, const Placement& placement) {
    instance.area = placement.area;
    if (placement.sprite) instance.setSprite(*placement.sprite);
    instance.frame = placement.frame.value_or(instance.frame);
    instance.frameSpeed = placement.frameSpeed.value_or(instance.frameSpeed);
    instance.xscale = placement.xscale.value_or(instance.xscale);
    instance.yscale = placement.yscale.value_or(instance.yscale);
    instance.angle = placement.angle.value_or(instance.angle);
    instance.alpha = placement.alpha.value_or(instance.alpha);
    instance.depth = placement.depth.value_or(instance.depth);
    instance.solid = placement.solid.value_or(instance.solid);
}

} // namespace

World::World(Assets& assets, Host& host, Mixer* mixer)
    : assets_(assets), host_(host), audio_(assets, mixer), painter_(assets) {}

// Picks the first room only if none has been entered or asked for. Later calls, one a frame, just
// carry out a waiting change.
void World::start() {
    if (room_ == &nowhere_ && !nextRoom_) goToRoomNumber(0);
    changeRoom();
}

void World::runFrame(Canvas* canvas) {
    start();
    // Timers compare their due frame with this number, so it moves on before they run.
    ++frameNumber_;
    keys_.beginFrame();
    runLogic();
    // After the logic, so that the picture shows where the target has ended up.
    updateView();
    draw(canvas);
    // Serves a wish made while drawing, and comes before the sweep so that the old room's
    // instances can go in the same frame.
    changeRoom();
    instances_.sweep();
    // The sound is advanced in seconds: 0.02 at a rate of 50.
    audio_.advance(1.0 / frameRate_);
}

/// Runs the handler for each instance that existed as the phase began. False if one of them changed the room.
template <class Handler>
bool World::runPhase(Handler handler) {
    const std::size_t count = instances_.all().size();
    // Goes by index because a handler may add instances, and growth of the list could invalidate
    // an iterator.
    for (std::size_t i = 0; i < count; ++i) {
        Instance& instance = *instances_.all()[i];
        if (!instance.alive_) continue;
        handler(instance);
        // Stops at once after a change, as the remaining indices would mix the old room's
        // instances with the new one's.
        if (nextRoom_ && changeRoom()) return false;
    }
    return true;
}

// A timer holds the number of the frame in which it is due, or 0 when unset. Several due together
// fire from the lowest number up, until one of them kills the instance.
void World::runTimers(Instance& instance) const {
    if (!instance.timersSet_) return;
    for (int timer = 0; timer < Instance::timerCount && instance.alive_; ++timer) {
        if (instance.due_[timer] == 0 || instance.due_[timer] > frameNumber_) continue;
        // Cleared before the handler, so that the handler can set the same timer again.
        instance.due_[timer] = 0;
        instance.onTimer(timer);
    }
}

// Each phase finishes for all instances before the next begins, so collisions are tested after
// everybody has moved. The chain of && skips the remaining phases once one reports a change of
// room.
void World::runLogic() {
    const auto endAnimation = [](Instance& instance) {
        if (instance.animationEnded_) instance.onAnimationEnd();
    };
    // A new room sits out the rest of the frame, so that it never sees the key press that led to it.
    static_cast<void>(runPhase([](Instance& instance) { instance.animate(); }) &&
                      runPhase([this](Instance& instance) { runTimers(instance); }) &&
                      runPhase([](Instance& instance) { instance.onKeys(); }) &&
                      runPhase([](Instance& instance) { instance.step(); }) &&
                      runPhase([](Instance& instance) { instance.applyMotion(); }) &&
                      runPhase([](Instance& instance) { instance.collide(); }) && runPhase(endAnimation));
}

void World::draw(Canvas* canvas) {
    // One of the two pointers is set, the other null; that tells tile layers and instances apart.
    struct Entry {
        double depth;
        const TileLayer* layer;
        Instance* instance;
    };
    std::vector<Entry> entries;
    entries.reserve(room_->layers.size() + instances_.all().size());
    // Greater depths are drawn first, so infinity puts a layer without a depth behind the
    // instances.
    for (const TileLayer& layer : room_->layers) entries.push_back({layer.depth.value_or(HUGE_VAL), &layer, nullptr});
    for (const auto& instance : instances_.all()) {
        if (instance->alive_ && instance->visible) entries.push_back({instance->depth, nullptr, instance.get()});
    }
    // Depths 5, 0 and 10 are drawn as 10, 5, 0. Being stable, the sort keeps the order of entry
    // among equals, so a layer lies behind an instance of the same depth.
    std::ranges::stable_sort(entries, std::greater<>(), &Entry::depth);

    painter_.beginFrame(canvas, room_->colour, view_);
    for (const Background& background : backgrounds_) painter_.background(background);
    for (const Entry& entry : entries) {
        // Set anew for each entry, in case the draw handler before it switched to other
        // coordinates.
        painter_.useRoomCoordinates();
        if (entry.layer) {
            painter_.tiles(*entry.layer);
        } else if (entry.instance->alive_) {
            // Alive is asked again just above, since an earlier draw handler may have ended this
            // instance after it was collected.
            painter_.drawing(&entry.instance->typeName());
            entry.instance->draw(painter_);
        }
    }
    painter_.endFrame();
}

Instance& World::make(std::string_view typeName, Point at) {
    const ObjectType& type = types_.named(typeName);
    return adopt(type.construct(), type, at);
}

Instance& World::make(const Placement& placement) {
    const ObjectType& type = types_.named(placement.type);
    return adopt(type.construct(), type, placement.position, &placement);
}

// Settings go from general to particular: the type's defaults, then the placement's, then the
// create handler, which sees both and has the last word. The list takes ownership first, so a
// throw further down does not leak the instance.
Instance& World::adopt(Instance* made, const ObjectType& type, Point at, const Placement* placement) {
    instances_.add(std::shared_ptr<Instance>(made), type);
    Instance& instance = *made;
    instance.world_ = this;
    instance.type_ = &type;
    instance.moveTo(at);
    // Both positions start out equal, so a new instance has no movement behind it.
    instance.previous = at;
    instance.setSprite(type.data.sprite);
    instance.setScale(type.data.scale);
    instance.frameSpeed = type.data.frameSpeed;
    instance.depth = type.data.depth;
    instance.solid = type.data.solid;
    instance.persistent = type.data.persistent;
    instance.visible = type.data.visible;
    if (placement) applyPlacement(instance, *placement);
    instance.create();
    return instance;
}

Instance* World::firstOf(ClassTest test) {
    for (Instance* instance : instances_.ofClass(test)) {
        if (instance->alive_) return instance;
    }
    return nullptr;
}

Instance* World::nearestOf(ClassTest test, Point to) {
    Instance* best = nullptr;
    for (Instance* instance : instances_.ofClass(test)) {
        if (!instance->alive_) continue;
        // Strictly nearer, so the earlier of two equally near instances is kept.
        if (!best || distance(instance->position(), to) < distance(best->position(), to)) best = instance;
    }
    return best;
}

std::vector<Instance*> World::all(std::string_view typeName) {
    // Types are compared by address, so this finds exactly the named type. An unknown name gives
    // null, which no adopted instance has, and so an empty list.
    const ObjectType* type = types_.find(typeName);
    std::vector<Instance*> found;
    for (const auto& instance : instances_.all()) {
        if (instance->type_ == type && instance->alive_) found.push_back(instance.get());
    }
    return found;
}

Instance* World::first(std::string_view typeName) {
    const std::vector<Instance*> found = all(typeName);
    return found.empty() ? nullptr : found.front();
}

bool World::goAlongRoomOrder(int rooms) {
    const int from = roomNumber();
    const int to = from + rooms;
    // Refuses without changing anything: with 5 rooms, one step on from number 4 would be 5, which
    // is past the end.
    if (rooms == 0 || from < 0 || to < 0 || to >= std::ssize(assets_.roomOrder())) return false;
    goToRoomNumber(to);
    return true;
}

void World::goToRoomNumber(int number) {
    const auto& order = assets_.roomOrder();
    if (number < 0 || number >= std::ssize(order)) throw Fault("there is no room number " + std::to_string(number));
    goToRoom(order[number]);
}

void World::restartGame() {
    // Read by leaveRoom, which then also ends persistent instances and resets the sound and the
    // frame rate.
    restarting_ = true;
    goToRoomNumber(0);
}

bool World::changeRoom() {
    if (!nextRoom_) return false;
    while (nextRoom_) { // a create handler may send the game straight on
        leaveRoom();
        // The wish is cleared before the room is entered, so one made by a create handler is new
        // and takes the loop round again.
        enterRoom(*std::exchange(nextRoom_, nullptr));
    }
    return true;
}

void World::leaveRoom() {
    // A pass of its own, so that no instance is deactivated by this room change before the others
    // have heard that the room ends.
    for (Instance* instance : all<Instance>()) {
        if (instance->alive_) instance->onRoomEnd();
    }
    for (Instance* instance : all<Instance>()) {
        if (restarting_ || !instance->persistent) instance->deactivate();
    }
    if (std::exchange(restarting_, false)) {
        audio_.reset();
        frameRate_ = normalFrameRate;
    }
}

void World::enterRoom(const Room& room) {
    // Checks all types before anything is made, so a room with an unknown object does not get half
    // its instances.
    for (const Placement& placement : room.placements) {
        if (!types_.find(placement.type)) throw Fault(room.name + " holds the unknown object " + placement.type);
    }
    room_ = &room;
    backgrounds_ = room.backgrounds;
    view_ = {};
    // Types marked madeFirst are made in the first pass and the others in the second, each in the
    // order of the room, so later create handlers can find the early ones.
    for (const bool early : {true, false}) {
        for (const Placement& placement : room.placements) {
            if (types_.named(placement.type).data.madeFirst == early) make(placement);
        }
    }
    for (const std::string& typeName : inEveryRoom_) make(typeName, {});
}

void World::follow(Instance& target) {
    // The view is moved at once, so whoever calls this can use its new origin straight away.
    view_.target = target;
    updateView();
}

void World::updateView() {
    const Instance* target = view_.target.get();
    if (!target || room_->fixedView) return;
    const auto centred = [](double at, double roomSize, double screenSize) {
        // On a 640 wide screen in a room of 1000, a target at 500 gives 180, and one at 900 would
        // give 580 but stops at 360. In a room smaller than the screen the upper limit is 0, so
        // the origin stays there.
        return std::round(std::clamp(at - screenSize / 2, 0.0, std::max(roomSize - screenSize, 0.0)));
    };
    const Point origin{centred(target->x, room_->width, screenWidth), centred(target->y, room_->height, screenHeight)};
    // The second view keeps its distance, so that a shake does not lag behind a walk.
    view_.secondOrigin = view_.secondOrigin + (origin - view_.origin);
    // Written last, because the shift above needs the old origin: a move from 100 to 108 takes the
    // second view 8 further too.
    view_.origin = origin;
}

} // namespace corvie
