/*
 * Records pages as they pass by hooking into the harness after each frame, and answers questions
 * about them later from two maps keyed by the words.
 */
#include "story/Sightings.h"

#include "dialogue/Director.h"

namespace corvie::story {

Sightings::Sightings(Harness& game, std::vector<std::string> words) : game_(game), words_(std::move(words)) {
    // The hook holds this object's address, so the destructor has to clear it.
    game_.afterFrame = [this] { watch(); };
}

Sightings::~Sightings() {
    game_.afterFrame = nullptr;
}

void Sightings::watch() {
    const auto* director = game_.world.first<Director>();
    for (const std::string& words : words_) {
        // The director's text has the words before they stand whole on the screen, so sounds are
        // gathered from then on, while the frame waits for shows.
        if (!director || director->text().find(words) == std::string::npos) continue;
        for (const std::string& sound : game_.world.audio().allPlaying()) heard_[words].insert(sound);
        if (!seen_.contains(words) && game_.shows(words)) seen_[words] = game_.frame();
    }
}

const FrameRecord* Sightings::at(const std::string& words) const {
    const auto found = seen_.find(words);
    // Entries are never erased, so the pointer holds as long as this object lives.
    return found == seen_.end() ? nullptr : &found->second;
}

bool Sightings::heard(const std::string& words, const std::string& sound) const {
    const auto found = heard_.find(words);
    return found != heard_.end() && found->second.contains(sound);
}

int Sightings::frameOf(const std::string& words, const std::string& sprite) const {
    const FrameRecord* frame = at(words);
    const DrawnSprite* drawn = frame ? frame->sprite(sprite) : nullptr;
    return drawn ? drawn->frame : -1;
}

} // namespace corvie::story
