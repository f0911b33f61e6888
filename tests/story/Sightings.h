#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "drive/Harness.h"
#include "runtime/FrameRecord.h"

namespace corvie::story {

/// What a player saw and heard at some pages: for each of these words, the frame in which its page first stood whole,
/// and every sound that played while that page was up. Watches every frame while it lives.
class Sightings {
public:
    Sightings(Harness& game, std::vector<std::string> words);
    Sightings(const Sightings&) = delete;
    Sightings& operator=(const Sightings&) = delete;
    ~Sightings();

    /// The frame in which the words first stood whole; null if they never did.
    const FrameRecord* at(const std::string& words) const;
    /// Whether the sound played while the page of those words was up, from its first frame to its last.
    bool heard(const std::string& words, const std::string& sound) const;
    /// The frame of the first drawing of that sprite at those words; -1 if there was none.
    int frameOf(const std::string& words, const std::string& sprite) const;

private:
    void watch();

    Harness& game_;
    std::vector<std::string> words_;
    std::map<std::string, FrameRecord> seen_;
    std::map<std::string, std::set<std::string>> heard_;
};

} // namespace corvie::story
