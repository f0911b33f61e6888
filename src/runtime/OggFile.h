#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace corvie {

/// Decodes an Ogg Vorbis file. Throws a Fault that names the file if it is missing or damaged.
class OggFile {
public:
    explicit OggFile(std::string path);
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;
    ~OggFile();

    int channels() const;
    int sampleRate() const;
    /// Of all channels together.
    std::size_t sampleCount() const;
    double seconds() const;

    /// Fills the buffer with interleaved samples and returns how many there were; fewer only at the end.
    std::size_t read(std::span<std::int16_t> samples);
    void seek(double seconds);

private:
    std::string path_;
    std::unique_ptr<OggVorbis_File> file_;
};

} // namespace corvie
