#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/Colour.h"
#include "runtime/Shape.h"

namespace corvie {

class Audio;
class Chance;
class Instance;
class Keyboard;
class Painter;
class World;
struct ObjectType;

/// Tells whether an instance is of some class. Its address stands for that class.
using ClassTest = bool (*)(const Instance&);

template <class T>
bool isA(const Instance& instance) {
    if constexpr (std::is_same_v<T, Instance>) {
        return true;
    } else {
        return dynamic_cast<const T*>(&instance) != nullptr;
    }
}

/// The timer that `onTimer` is handed, by the object's own name for it. An `onTimer` switches over it with a case for
/// each name and no `default:`, so that the build names a timer that has been left out, and a timer added later cannot
/// fall into another's work: `switch (named<Timer>(timer)) { case blink: ...; case fade: ...; }`.
template <class Timer>
constexpr Timer named(int timer) {
    static_assert(std::is_enum_v<Timer>);
    return static_cast<Timer>(timer);
}

/// One thing in a room. An object type derives from this and overrides the handlers that it needs.
/// Include "runtime/World.h" to have everything that a handler can reach.
class Instance : public std::enable_shared_from_this<Instance> {
public:
    static constexpr int timerCount = 12;

    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    double x = 0;
    double y = 0;
    double hspeed = 0; ///< pixels a frame
    double vspeed = 0;
    double gravity = 0; ///< added to the speed before each move
    double gravityDirection = 270;

    double frame = 0;      ///< the animation's position
    double frameSpeed = 1; ///< added to it at the start of each frame
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    double alpha = 1;
    Colour blend = colours::white;
    double depth = 0;    ///< a smaller depth is drawn later, in front
    bool visible = true; ///< whether the draw handler runs

    bool solid = false;
    bool persistent = false; ///< lives on into the next room
    /// A collision mask in pixels from the position, in place of the sprite's. A rectangle in a room sets it.
    std::optional<Box> area;

    /// The name under which its type is registered.
    const std::string& typeName() const;
    /// False once it is destroyed or deactivated. It still finishes the handler that is running.
    bool alive() const { return alive_; }
    /// Runs the destroy handler and removes the instance.
    void destroy();
    /// Removes it without the destroy handler.
    void deactivate();

    /// The timer fires that many frames from now; 0 or less cancels it.
    void setTimer(int timer, int frames);
    /// Frames until it fires; 0 if it is not set.
    int timerLeft(int timer) const;

    /// Null if it has none.
    const Sprite* sprite() const { return sprite_; }
    /// The animation's position is kept. An empty name takes the sprite away.
    void setSprite(std::string_view name);
    bool shows(std::string_view spriteName) const { return sprite_ && sprite_->name == spriteName; }
    /// Collides by this sprite's mask, whichever sprite it shows.
    void setMask(std::string_view spriteName);
    void setScale(double scale) { xscale = yscale = scale; }
    /// Stops the animation on that frame.
    void holdFrame(double shown);

    Point position() const { return {x, y}; }
    void moveTo(Point place);
    double speed() const { return distance({}, {hspeed, vspeed}); }
    double direction() const { return directionTo({}, {hspeed, vspeed}); }
    void setMotion(double direction, double speed);
    void moveToward(Point target, double speed) { setMotion(directionTo(position(), target), speed); }
    void stop() { hspeed = vspeed = 0; }

    Shape shape() const { return shapeAt(position()); }
    Shape shapeAt(Point place) const;
    bool touches(const Instance& other) const { return shape().overlaps(other.shape()); }
    /// The oldest other instance of that class which this one overlaps, or null.
    template <class T>
    T* touching() const {
        return touchingAt<T>(position());
    }
    template <class T>
    T* touchingAt(Point place) const {
        return static_cast<T*>(firstTouching(&isA<T>, place));
    }
    /// Whether it would overlap nothing solid if it stood there.
    bool placeFree(Point place) const;
    /// For a collision handler: undoes this frame's move if it ended in a solid, and then goes as far as it can on
    /// each axis, so that the instance slides along walls and comes to rest against them.
    void stopAtSolids();
    bool outsideRoom() const;

    World& world() const { return *world_; }
    Audio& audio() const;
    const Keyboard& keys() const;
    Chance& chance() const;
    /// The top left corner of the view, in the room.
    Point view() const;
    Point viewCentre() const;

protected:
    // The handlers, in the order in which a frame runs them.
    virtual void create() {}
    /// Through `named`, as the object's own `Timer`.
    virtual void onTimer(int /*timer*/) {}
    /// For keys that have to act before any step handler.
    virtual void onKeys() {}
    virtual void step() {}
    /// Runs after every instance has moved: the place to ask what this one is `touching`.
    virtual void collide() {}
    virtual void onAnimationEnd() {}
    /// By default, its sprite as its fields say.
    virtual void draw(Painter& painter);
    virtual void onDestroy() {}
    /// The room is being left; persistent instances hear of it too.
    virtual void onRoomEnd() {}

    /// Where it stood before this frame's move.
    Point previous;

private:
    friend class World;

    Instance* firstTouching(ClassTest test, Point place) const;
    void animate();
    void applyMotion();

    World* world_ = nullptr;
    const ObjectType* type_ = nullptr;
    const Sprite* sprite_ = nullptr;
    const Sprite* mask_ = nullptr;
    std::array<std::int64_t, timerCount> due_{}; ///< the frame in which each timer fires
    bool timersSet_ = false;                     ///< most instances never set one
    bool alive_ = true;
    bool animationEnded_ = false;
};

/// A reference that may be kept across frames: it turns null when its instance is removed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& instance) : instance_(instance.weak_from_this()) {} // NOLINT(google-explicit-constructor)

    T* get() const {
        const auto instance = instance_.lock();
        return instance && instance->alive() ? static_cast<T*>(instance.get()) : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }

private:
    std::weak_ptr<Instance> instance_;
};

} // namespace corvie
