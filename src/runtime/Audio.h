#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/Mixer.h"

namespace corvie {

class Assets;

/// Sounds and music, by name. Every order reaches every playing of that asset. Time is counted in frames, so the
/// answers are the same with or without a sound device.
class Audio {
public:
    /// The mixer may be null.
    Audio(Assets& assets, Mixer* mixer) : assets_(assets), mixer_(mixer) {}

    void play(std::string_view name) { start(name, false); }
    void loop(std::string_view name) { start(name, true); }
    /// The same, unless it is playing already (a paused one counts), so that a second start does not cut it off.
    void playUnlessPlaying(std::string_view name) {
        if (!playing(name)) play(name);
    }
    void loopUnlessPlaying(std::string_view name) {
        if (!playing(name)) loop(name);
    }
    /// Stops it and plays it again, as a voice does for each letter.
    void replay(std::string_view name);
    void stop(std::string_view name);
    void stopAll();
    void pause(std::string_view name) { setPaused(name, true); }
    void resume(std::string_view name) { setPaused(name, false); }
    void seek(std::string_view name, double seconds);

    /// A paused track counts as playing.
    bool playing(std::string_view name) const;
    bool paused(std::string_view name) const;
    /// Oldest first.
    std::vector<std::string> allPlaying() const;

    /// Gain and pitch belong to the asset: they hold for what plays now and for what is started later.
    void setGain(std::string_view name, double gain);
    void setPitch(std::string_view name, double pitch);
    double pitch(std::string_view name) const;
    /// The gain that reaches the device: the asset's own times the volume of its kind.
    double loudness(std::string_view name) const;
    void setVolumes(double music, double sounds);

    /// From now on the name of every sound and track started is added to `log`, until this is given null: a sound
    /// short enough to end within its frame leaves no other trace. Nothing is kept while there is no log.
    void logStarts(std::vector<std::string>* log) { startLog_ = log; }

    void advance(double seconds);
    /// Silence, and every gain and pitch as at the start.
    void reset();

private:
    struct Tuning {
        double gain = 1;
        double pitch = 1;
    };
    struct Playing {
        Mixer::Voice voice;
        const Recording* recording;
        bool looped;
        bool paused = false;
        double position = 0;
    };

    void start(std::string_view name, bool looped);
    void setPaused(std::string_view name, bool paused);
    void retune();
    Tuning heard(const Recording& recording) const;

    Assets& assets_;
    Mixer* mixer_;
    std::vector<Playing> playing_;
    std::unordered_map<const Recording*, Tuning> tunings_;
    double musicVolume_ = 1;
    double soundVolume_ = 1;
    Mixer::Voice nextVoice_ = 0;
    std::vector<std::string>* startLog_ = nullptr;
};

} // namespace corvie
