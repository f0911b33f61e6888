/*
 * Wraps libvorbisfile: one handle is opened on construction, queried and decoded, and closed with
 * the object. read and seek share its position, so a read goes on where the last read or seek left
 * off.
 */
#include "runtime/OggFile.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

#include "runtime/Fault.h"

namespace corvie {

OggFile::OggFile(std::string path) : path_(std::move(path)), file_(std::make_unique<OggVorbis_File>()) {
    // After a throw here the destructor does not run, and a failed open needs no ov_clear.
    if (ov_fopen(path_.c_str(), file_.get()) != 0) throw Fault("cannot read " + path_);
}

OggFile::~OggFile() {
    ov_clear(file_.get());
}

int OggFile::channels() const {
    return ov_info(file_.get(), -1)->channels;
}

int OggFile::sampleRate() const {
    return static_cast<int>(ov_info(file_.get(), -1)->rate);
}

std::size_t OggFile::sampleCount() const {
    // ov_pcm_total counts one channel: 1000 in stereo are 2000 samples.
    return static_cast<std::size_t>(ov_pcm_total(file_.get(), -1)) * channels();
}

double OggFile::seconds() const {
    return ov_time_total(file_.get(), -1);
}

std::size_t OggFile::read(std::span<std::int16_t> samples) {
    constexpr int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    std::size_t done = 0;
    // One ov_read may return less than was asked, so this goes on until the buffer is full or 0
    // marks the end.
    while (done < samples.size()) {
        const auto rest = samples.subspan(done);
        const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(rest.data()),
                                   static_cast<int>(rest.size_bytes()), bigEndian, sizeof(std::int16_t), 1, nullptr);
        if (bytes < 0) throw Fault(path_ + " is damaged");
        if (bytes == 0) break;
        done += bytes / sizeof(std::int16_t);
    }
    return done;
}

void OggFile::seek(double seconds) {
    if (ov_time_seek(file_.get(), seconds) != 0) throw Fault(path_ + " is damaged");
}

} // namespace corvie
