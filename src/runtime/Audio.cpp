/*
 * Keeps its own list of what is playing and passes changes on to the mixer if there is one. That
 * list, not the device, answers whether something is playing, and advance moves it on by the time
 * it is given. Each entry points at a Recording held by Assets, and tunings_ is keyed by the same
 * address. Gain and pitch for the mixer come from heard, both at the start and when retune adjusts
 * the voices already in the list.
 */
#include "runtime/Audio.h"

#include <algorithm>
#include <utility>

#include "runtime/Assets.h"

namespace corvie {

void Audio::start(std::string_view name, bool looped) {
    const Recording& recording = assets_.recording(name);
    // Each start gets a voice number of its own, so the same recording can play several times at
    // once.
    playing_.push_back({nextVoice_++, &recording, looped});
    if (startLog_) startLog_->push_back(recording.name);
    const Tuning tuning = heard(recording);
    if (mixer_) mixer_->start(playing_.back().voice, recording, looped, tuning.gain, tuning.pitch);
}

void Audio::replay(std::string_view name) {
    stop(name);
    play(name);
}

void Audio::stop(std::string_view name) {
    std::erase_if(playing_, [&](const Playing& one) {
        if (one.recording->name != name) return false;
        if (mixer_) mixer_->stop(one.voice);
        return true;
    });
}

void Audio::stopAll() {
    // The list is emptied before the first voice is stopped; the loop walks the old contents.
    for (const Playing& one : std::exchange(playing_, {})) {
        if (mixer_) mixer_->stop(one.voice);
    }
}

void Audio::setPaused(std::string_view name, bool paused) {
    for (Playing& one : playing_) {
        if (one.recording->name != name || one.paused == paused) continue;
        one.paused = paused;
        if (mixer_) mixer_->setPaused(one.voice, paused);
    }
}

void Audio::seek(std::string_view name, double seconds) {
    for (Playing& one : playing_) {
        if (one.recording->name != name) continue;
        // A negative time becomes 0, and a time past the end is held short of it by tolerance.
        one.position = std::clamp(seconds, 0.0, one.recording->seconds - tolerance);
        if (mixer_) mixer_->seek(one.voice, one.position);
    }
}

bool Audio::playing(std::string_view name) const {
    return std::ranges::any_of(playing_, [&](const Playing& one) { return one.recording->name == name; });
}

bool Audio::paused(std::string_view name) const {
    return std::ranges::any_of(playing_, [&](const Playing& one) { return one.paused && one.recording->name == name; });
}

std::vector<std::string> Audio::allPlaying() const {
    std::vector<std::string> names;
    names.reserve(playing_.size());
    for (const Playing& one : playing_) names.push_back(one.recording->name);
    return names;
}

void Audio::setGain(std::string_view name, double gain) {
    // exchange stores the new gain and returns the old one, so setting the same value again leaves
    // the mixer alone. An asset not tuned before counts as 1.
    if (std::exchange(tunings_[&assets_.recording(name)].gain, gain) != gain) retune();
}

void Audio::setPitch(std::string_view name, double pitch) {
    if (std::exchange(tunings_[&assets_.recording(name)].pitch, pitch) != pitch) retune();
}

double Audio::pitch(std::string_view name) const {
    return heard(assets_.recording(name)).pitch;
}

double Audio::loudness(std::string_view name) const {
    return heard(assets_.recording(name)).gain;
}

void Audio::setVolumes(double music, double sounds) {
    if (music == musicVolume_ && sounds == soundVolume_) return;
    musicVolume_ = music;
    soundVolume_ = sounds;
    retune();
}

void Audio::advance(double seconds) {
    for (Playing& one : playing_) {
        // Pitch also sets the speed: at pitch 2 a sound of one second leaves the list after half a
        // second.
        if (!one.paused) one.position += seconds * heard(*one.recording).pitch;
    }
    // The device is left to finish these by itself, so that no tail is cut off.
    std::erase_if(playing_, [](const Playing& one) { return !one.looped && one.position >= one.recording->seconds; });
    if (mixer_) mixer_->update();
}

// The volumes set by setVolumes stay as they are.
void Audio::reset() {
    stopAll();
    tunings_.clear();
}

void Audio::retune() {
    if (!mixer_) return;
    for (const Playing& one : playing_) {
        const Tuning tuning = heard(*one.recording);
        mixer_->adjust(one.voice, tuning.gain, tuning.pitch);
    }
}

Audio::Tuning Audio::heard(const Recording& recording) const {
    const auto found = tunings_.find(&recording);
    Tuning tuning = found == tunings_.end() ? Tuning{} : found->second;
    // With a gain of 0.5 and a music volume of 0.8, a track is heard at 0.4. The copy is scaled,
    // so the asset's own gain in tunings_ stays 0.5.
    tuning.gain *= recording.music ? musicVolume_ : soundVolume_;
    return tuning;
}

} // namespace corvie
