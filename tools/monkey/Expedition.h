#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "monkey/Starts.h"
#include "runtime/Chance.h"

namespace corvie {

class World;

/// What a bout ran into.
struct Mishap {
    std::string account; ///< what, where, and in which frame
    std::string script;  ///< plays the bout again in the driver, up to that frame
};

/// Lets the monkey loose in bout after bout, each in a fresh game. Every doorway that it comes through at a new point
/// of the story becomes a start for later bouts, and the least tried start goes first; so a long run works its way
/// into every room, by every entrance, in states that a player can really be in.
class Expedition {
public:
    Expedition(std::uint64_t seed, const std::vector<Start>& starts);

    /// Plays for about that many frames, and then until she has control.
    std::optional<Mishap> playBout(int frames);

    std::int64_t framesPlayed() const { return framesPlayed_; }
    /// The rooms seen on each route, the story events reached and the enemies met.
    std::string coverage() const;

private:
    struct Candidate {
        Start start;
        int bouts = 0;
    };

    void offer(const Start& start);
    Start nextStart();
    void note(World& world);

    Chance chance_;
    std::map<std::string, Candidate> candidates_;
    std::int64_t framesPlayed_ = 0;
    std::map<Route, std::set<std::string>> rooms_;
    std::set<StoryEvent> events_;
    std::set<int> enemies_;
};

} // namespace corvie
