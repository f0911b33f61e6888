#pragma once

#include <functional>
#include <string>

#include "drive/Reading.h"
#include "drive/Walker.h"
#include "runtime/Fault.h"

namespace corvie {

/// She has died, where the errand did not mean her to.
class GameOver : public Fault {
public:
    using Fault::Fault;
};

/// Somebody playing by keys alone. Whatever interrupts an errand is seen through, and the errand taken up again.
/// Throws a Fault where a player would be stuck. Each stretch of the story is a function of one of these.
class Playthrough {
public:
    /// Plays a battle from its way in until it is over.
    using Tactics = std::function<void(Harness&)>;

    Playthrough(Harness& harness, Tactics tactics) : game(harness), fight(std::move(tactics)) {}

    Harness& game;
    Tactics fight;
    /// Every page read so far, each followed by a line break.
    std::string transcript;

    /// Through each of these rooms in turn.
    void goThrough(std::initializer_list<std::string_view> rooms);
    void walkTo(Point place);
    /// Presses Z at it and sees through what follows. Questions get these answers in turn, and then the left one.
    void use(std::string_view typeName, std::vector<Answer> answers = {}, std::optional<Point> near = std::nullopt);
    /// Saves at the room's save point, and then either returns to play or quits to the title.
    enum class AfterSaving { playOn, quit };
    void save(AfterSaving then = AfterSaving::playOn);
    /// Reads, answers, fights and waits until the heroine is free.
    void sitThrough(std::vector<Answer> answers = {});

    bool hasRead(std::string_view words) const { return transcript.find(words) != std::string::npos; }

private:
    void persist(const std::function<Walk(Walker&)>& errand);
};

} // namespace corvie
