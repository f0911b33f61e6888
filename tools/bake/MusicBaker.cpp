#include <regex>

#include "bake/Bakers.h"
#include "bake/Score.h"

namespace bake {
namespace {

constexpr double trackLoudness = -20;
constexpr double usualRoom = 0.6;
constexpr int musicQuality = 3;

/// What rings on after the last bar is heard over the first, as it would be if the players went round again.
void foldIntoLoop(Recording& recording, double seconds) {
    std::vector<float>& samples = recording.samples;
    const std::size_t length = recording.samplesIn(seconds);
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

double roomOf(const std::string& abc) {
    std::smatch line;
    return std::regex_search(abc, line, std::regex(R"(\n% bake: room ([0-9.]+))")) ? std::stod(line[1]) : usualRoom;
}

} // namespace

void bakeMusic(Job& job) {
    const std::string abc = job.read(job.source());
    auto [track, seconds] = perform({job.source()}, abc, roomOf(abc));
    if (abc.find("\n% bake: once") != std::string::npos) {
        track.trim();
    } else {
        foldIntoLoop(track, seconds);
    }
    track.amplifyWithinHeadroom(trackLoudness - track.loudness());
    track.encode(job.output(job.name() + ".ogg"), musicQuality);
}

} // namespace bake
