/*
 * Plays the game's voices through OpenAL, on a device or into memory. A sound effect shares one
 * decoded buffer with other voices of its recording, while music owns a small queue of buffers
 * that it refills from the file. update has to be called regularly: it feeds the streams, then
 * drops the voices that have finished, after which calls for them do nothing. Sources and buffers
 * belong to the context made current at construction, so they must go before it does.
 */
#include "platform/OpenAlMixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>

#include "runtime/Assets.h"
#include "runtime/OggFile.h"

namespace corvie {
namespace {

/// Fewer than the 256 sources that OpenAL Soft gives, so that making one never fails.
constexpr std::size_t maxVoices = 200;

void upload(ALuint buffer, const OggFile& file, std::span<const std::int16_t> samples) {
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), file.sampleRate());
}

/// Keeps the sound libraries from writing to stderr while it lasts. Looking for a device that is not there, they
/// would write many lines of their own; the game says so in one.
class QuietStderr {
public:
    // Either call may fail; stderr is then left as it was. The descriptor belongs to the whole
    // process, so other output to it is lost too while this lives.
    QuietStderr() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }

    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

    ~QuietStderr() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

} // namespace

/// One voice: a whole buffer, or a queue of short ones that is refilled from the file.
class OpenAlMixer::Source {
public:
    Source(ALuint buffer, bool looped) {
        alGenSources(1, &id_);
        alSourcei(id_, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(id_, AL_LOOPING, looped ? AL_TRUE : AL_FALSE);
    }

    // All eight buffers begin as spare, and no samples are read until the first feed. queue_ keeps
    // every name, wherever the buffer is, for seek and the destructor.
    Source(const std::string& path, bool looped) : stream_(std::in_place, path), looped_(looped) {
        alGenSources(1, &id_);
        spare_.resize(queueLength);
        alGenBuffers(queueLength, spare_.data());
        queue_ = spare_;
    }

    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    ~Source() {
        // The source goes first, since OpenAL refuses to delete a buffer that a source still uses.
        // For a voice with a whole buffer queue_ is empty, so the shared buffer survives.
        alDeleteSources(1, &id_);
        alDeleteBuffers(static_cast<ALsizei>(queue_.size()), queue_.data());
    }

    void adjust(double gain, double pitch) const {
        alSourcef(id_, AL_GAIN, static_cast<float>(std::max(gain, 0.0)));
        alSourcef(id_, AL_PITCH, static_cast<float>(std::max(pitch, 0.01)));
    }

    void setPaused(bool paused) {
        paused_ = paused;
        if (paused) {
            alSourcePause(id_);
        } else if (!finished()) {
            // Fed before it is played: a source with nothing queued would stop at once.
            if (stream_) feed();
            // Playing a source that already plays would start it over from the beginning.
            if (state() != AL_PLAYING) alSourcePlay(id_);
        }
    }

    void seek(double seconds) {
        if (!stream_) {
            alSourcef(id_, AL_SEC_OFFSET, static_cast<float>(seconds));
            return;
        }
        // OpenAL lets go of a queue only when the source is neither playing nor paused, hence the
        // rewind. With the queue detached all buffers are spare again. If the voice is paused,
        // update does nothing and the new place is fed on resuming.
        alSourceRewind(id_);
        alSourcei(id_, AL_BUFFER, 0);
        spare_ = queue_;
        stream_->seek(seconds);
        drained_ = false;
        update();
    }

    /// Feeds a stream, and starts it again if a stall let it run dry.
    void update() {
        if (stream_ && !paused_) setPaused(false);
    }

    // A source also stops when its queue runs dry, so a stream is over only once the file has
    // nothing more to give.
    bool finished() const { return state() == AL_STOPPED && (!stream_ || drained_); }

private:
    // Three quarters of a second in hand, decoded a little each frame.
    static constexpr int queueLength = 8;
    // Counted over both channels: in stereo at 44100 Hz a chunk is 4096 pairs, about 93 ms, and
    // eight make 743 ms.
    static constexpr std::size_t chunkSamples = 8192;
    static constexpr int chunksPerFeed = 2;

    ALint state() const {
        ALint state = 0;
        alGetSourcei(id_, AL_SOURCE_STATE, &state);
        return state;
    }

    void feed() {
        ALint played = 0;
        alGetSourcei(id_, AL_BUFFERS_PROCESSED, &played);
        while (played-- > 0) alSourceUnqueueBuffers(id_, 1, &spare_.emplace_back());
        for (int fed = 0; fed < chunksPerFeed && !spare_.empty() && !drained_; ++fed) queueChunk();
    }

    void queueChunk() {
        std::array<std::int16_t, chunkSamples> samples{};
        std::size_t count = stream_->read(samples);
        // The loop is closed inside the chunk, so that no gap is heard: with 3000 samples left,
        // the other 5192 come from the start of the file.
        if (count < samples.size() && looped_) {
            stream_->seek(0);
            count += stream_->read(std::span(samples).subspan(count));
        }
        // A short last chunk is still queued; the next read gives 0 and ends the stream. A looped
        // one ends here only if the file yields nothing at all.
        drained_ = count == 0;
        if (drained_) return;
        upload(spare_.back(), *stream_, std::span(samples).first(count));
        alSourceQueueBuffers(id_, 1, &spare_.back());
        spare_.pop_back();
    }

    ALuint id_ = 0;
    std::optional<OggFile> stream_;
    std::vector<ALuint> queue_;
    std::vector<ALuint> spare_; ///< those of the queue's buffers that wait to be filled
    bool looped_ = false;
    bool paused_ = false;
    bool drained_ = false;
};

std::unique_ptr<OpenAlMixer> OpenAlMixer::open() {
    constexpr int attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    const QuietStderr quiet;
    return over(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<OpenAlMixer> OpenAlMixer::openLoopback() {
    constexpr int attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_SHORT_SOFT,
                                  ALC_FREQUENCY,
                                  loopbackRate,
                                  0};
    return over(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::unique_ptr<OpenAlMixer> OpenAlMixer::over(ALCdevice* device, const int* attributes) {
    // Takes over the device: it is closed here if no context can be made, otherwise by the mixer's
    // destructor.
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context) return std::unique_ptr<OpenAlMixer>(new OpenAlMixer(device, context));
    alcCloseDevice(device);
    return nullptr;
}

OpenAlMixer::OpenAlMixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context_);
}

OpenAlMixer::~OpenAlMixer() {
    // Sources go before the buffers they use, and both while the context is current. The context
    // is then released, since a current one cannot be destroyed.
    sources_.clear();
    for (const auto& [recording, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

unsigned OpenAlMixer::bufferFor(const Recording& recording) {
    // Keyed by address, so a Recording must stay where it is for as long as the mixer lives.
    if (const auto found = buffers_.find(&recording); found != buffers_.end()) return found->second;
    OggFile file(recording.path);
    std::vector<std::int16_t> samples(file.sampleCount());
    samples.resize(file.read(samples));
    ALuint& buffer = buffers_[&recording];
    alGenBuffers(1, &buffer);
    upload(buffer, file, samples);
    return buffer;
}

void OpenAlMixer::start(Voice voice, const Recording& recording, bool looped, double gain, double pitch) {
    if (sources_.size() >= maxVoices && !recording.music) return;
    auto source = recording.music ? std::make_unique<Source>(recording.path, looped)
                                  : std::make_unique<Source>(bufferFor(recording), looped);
    source->adjust(gain, pitch);
    source->setPaused(false);
    sources_[voice] = std::move(source);
}

OpenAlMixer::Source* OpenAlMixer::find(Voice voice) {
    const auto found = sources_.find(voice);
    return found == sources_.end() ? nullptr : found->second.get();
}

void OpenAlMixer::stop(Voice voice) {
    sources_.erase(voice);
}

void OpenAlMixer::setPaused(Voice voice, bool paused) {
    if (Source* source = find(voice)) source->setPaused(paused);
}

void OpenAlMixer::adjust(Voice voice, double gain, double pitch) {
    if (const Source* source = find(voice)) source->adjust(gain, pitch);
}

void OpenAlMixer::seek(Voice voice, double seconds) {
    if (Source* source = find(voice)) source->seek(seconds);
}

void OpenAlMixer::update() {
    for (const auto& [voice, source] : sources_) source->update();
    std::erase_if(sources_, [](const auto& entry) { return entry.second->finished(); });
}

void OpenAlMixer::render(std::span<std::int16_t> samples) {
    // OpenAL counts pairs of left and right: 1470 values are 735 of them.
    alcRenderSamplesSOFT(device_, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

} // namespace corvie
