#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "runtime/Mixer.h"

namespace corvie {

/// Sounds are decoded once and kept; music is streamed.
class OpenAlMixer final : public Mixer {
public:
    static constexpr int loopbackRate = 44100;

    /// Null if the machine has no sound device.
    static std::unique_ptr<OpenAlMixer> open();
    /// A mixer that plays into `render` in place of a device.
    static std::unique_ptr<OpenAlMixer> openLoopback();

    OpenAlMixer(const OpenAlMixer&) = delete;
    OpenAlMixer& operator=(const OpenAlMixer&) = delete;
    ~OpenAlMixer() override;

    void start(Voice voice, const Recording& recording, bool looped, double gain, double pitch) override;
    void stop(Voice voice) override;
    void setPaused(Voice voice, bool paused) override;
    void adjust(Voice voice, double gain, double pitch) override;
    void seek(Voice voice, double seconds) override;
    void update() override;

    /// For the loopback mixer: the next stretch of its output, left and right in turn.
    void render(std::span<std::int16_t> samples);

private:
    class Source;

    OpenAlMixer(ALCdevice* device, ALCcontext* context);
    static std::unique_ptr<OpenAlMixer> over(ALCdevice* device, const int* attributes);
    Source* find(Voice voice);
    unsigned bufferFor(const Recording& recording);

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<const Recording*, unsigned> buffers_;
    std::map<Voice, std::unique_ptr<Source>> sources_;
};

} // namespace corvie
