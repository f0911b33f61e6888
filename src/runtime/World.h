#pragma once

#include <typeinfo>

#include "runtime/Assets.h"
#include "runtime/Audio.h"
#include "runtime/Chance.h"
#include "runtime/Host.h"
#include "runtime/InstanceList.h"
#include "runtime/Keyboard.h"
#include "runtime/ObjectTypes.h"
#include "runtime/Painter.h"
#include "runtime/View.h"

namespace corvie {

/// The running game: the current room with its instances, and the frame that drives them.
/// A query by class finds instances of derived classes too, oldest first, and never a removed one.
class World {
public:
    static constexpr int normalFrameRate = 30;

    /// The mixer may be null.
    World(Assets& assets, Host& host, Mixer* mixer);

    /// Enters the first room, unless the game is in one or another is asked for. The first frame does this by itself.
    void start();
    /// Timers, keys, steps, motion, collisions, ends of animations, drawing. The canvas may be null.
    void runFrame(Canvas* canvas);
    /// Runs the draw handlers alone.
    void draw(Canvas* canvas);
    std::int64_t frameNumber() const { return frameNumber_; }

    // Making instances. The create handler has run by the time these return.

    template <class T, class... Arguments>
    T& make(Point at, Arguments&&... arguments) {
        const ObjectType& type = types_.ofClass(&isA<T>, typeid(T).name());
        return static_cast<T&>(adopt(new T(std::forward<Arguments>(arguments)...), type, at));
    }
    Instance& make(std::string_view typeName, Point at);
    Instance& make(const Placement& placement);

    // Finding them.

    /// Null if there is none.
    template <class T>
    T* first() {
        return static_cast<T*>(firstOf(&isA<T>));
    }
    template <class T>
    bool exists() {
        return first<T>() != nullptr;
    }
    /// A copy, so instances may be made and removed while going through it.
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> found;
        for (Instance* instance : instances_.ofClass(&isA<T>)) {
            if (instance->alive()) found.push_back(static_cast<T*>(instance));
        }
        return found;
    }
    /// By position; null if there is none.
    template <class T>
    T* nearest(Point to) {
        return static_cast<T*>(nearestOf(&isA<T>, to));
    }
    /// The oldest whose mask overlaps the Circle, Box or Shape; null if there is none.
    template <class T, class Region>
    T* overlapping(const Region& region) {
        for (Instance* instance : instances_.ofClass(&isA<T>)) {
            if (instance->alive() && instance->shape().overlaps(region)) return static_cast<T*>(instance);
        }
        return nullptr;
    }
    template <class T>
    void deactivateAll() {
        for (T* instance : all<T>()) instance->deactivate();
    }
    template <class T>
    void destroyAll() {
        for (T* instance : all<T>()) instance->destroy();
    }

    // The same by a type's name: for types that share a class, or whose class lies in a higher folder.
    std::vector<Instance*> all(std::string_view typeName);
    Instance* first(std::string_view typeName);
    bool exists(std::string_view typeName) { return first(typeName) != nullptr; }

    // Rooms. A change happens once the running handler is over, and the last request wins.

    const Room& room() const { return *room_; }
    bool inRoom(std::string_view name) const { return room_->name == name; }
    /// Its place in the room order; -1 for a room that has none.
    int roomNumber() const { return assets_.roomNumber(room_->name).value_or(-1); }
    void goToRoom(std::string_view name) { goToRoom(assets_.room(name)); }
    /// The room has to outlive the visit.
    void goToRoom(const Room& room) { nextRoom_ = &room; }
    void goToRoomNumber(int number);
    void goToNextRoom() { goToRoomNumber(roomNumber() + 1); }
    void goToPreviousRoom() { goToRoomNumber(roomNumber() - 1); }
    /// Goes that many rooms on along the order, or back if it is negative, and says whether it went: not beyond either
    /// end, not by 0, and not from a room that has no place in the order.
    bool goAlongRoomOrder(int rooms);
    void restartRoom() { goToRoom(*room_); }
    /// Every room entered from now on makes one of these too, after its own objects.
    void placeInEveryRoom(std::string typeName) { inEveryRoom_.push_back(std::move(typeName)); }
    /// Carries out a requested change now. The frame does this by itself; it is for callers outside any handler.
    bool changeRoom();

    View& view() { return view_; }
    /// Makes the view follow the instance, and brings it there at once.
    void follow(Instance& target);
    /// The room's background layers as they are drawn; moving one gives parallax.
    std::vector<Background>& backgrounds() { return backgrounds_; }

    // The process.

    /// Ends every instance and all sound, and enters the first room.
    void restartGame();
    void endGame() { ended_ = true; }
    bool ended() const { return ended_; }
    void setFrameRate(int framesPerSecond) { frameRate_ = framesPerSecond; }
    int frameRate() const { return frameRate_; }

    Assets& assets() { return assets_; }
    Host& host() { return host_; }
    Audio& audio() { return audio_; }
    Keyboard& keys() { return keys_; }
    Chance& chance() { return chance_; }
    ObjectTypes& types() { return types_; }
    Painter& painter() { return painter_; }
    const Painter& painter() const { return painter_; }

    /// Tables that game/ hands down to the folders below it, one of each type.
    template <class Table>
    void provide(Table table) {
        tables_[&tableKey<Table>] = std::make_shared<const Table>(std::move(table));
    }
    template <class Table>
    const Table& provided() const {
        return *static_cast<const Table*>(tables_.at(&tableKey<Table>).get());
    }

private:
    friend class Instance;

    template <class Table>
    static constexpr char tableKey = 0;

    Instance& adopt(Instance* made, const ObjectType& type, Point at, const Placement* placement = nullptr);
    Instance* firstOf(ClassTest test);
    Instance* nearestOf(ClassTest test, Point to);

    template <class Handler>
    bool runPhase(Handler handler);
    void runTimers(Instance& instance) const;
    void runLogic();
    void leaveRoom();
    void enterRoom(const Room& room);
    void updateView();

    Assets& assets_;
    Host& host_;
    Audio audio_;
    Keyboard keys_;
    Chance chance_;
    ObjectTypes types_;
    Painter painter_;
    std::unordered_map<const void*, std::shared_ptr<const void>> tables_;
    InstanceList instances_;

    const Room nowhere_;
    const Room* room_ = &nowhere_;
    const Room* nextRoom_ = nullptr;
    std::vector<Background> backgrounds_;
    std::vector<std::string> inEveryRoom_;
    View view_;

    std::int64_t frameNumber_ = 0;
    int frameRate_ = normalFrameRate;
    bool restarting_ = false;
    bool ended_ = false;
};

} // namespace corvie
