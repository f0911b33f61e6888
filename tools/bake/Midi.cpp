/*
 * Measures and extends MIDI files by reading just their timing. `readTiming` takes the header and
 * hands each track, cut to its own length, to `readTrack`, which gathers tempo changes and the
 * ends of voices in one shared `Timing`. `midiSeconds` turns these into seconds, and
 * `withSilenceAfter` uses the same end to place a later one.
 */
#include "bake/Midi.h"

#include <map>
#include <string_view>
#include <vector>

namespace bake {
namespace {

constexpr std::size_t trackCountAt = 10;

// Consumes a view from the front and owns no bytes, so the string behind it must outlive it. Past
// the end `take` gives fewer bytes or none and `number` then gives 0, so `varying` ends on cut-off
// input as well.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}

    bool atEnd() const { return bytes.empty(); }

    std::string_view take(std::size_t count) {
        const std::string_view taken = bytes.substr(0, count);
        bytes.remove_prefix(taken.size());
        return taken;
    }

    long number(std::size_t size) {
        long value = 0;
        for (const char byte : take(size)) value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    }

    /// Seven bits a byte; the eighth says that more follow.
    long varying() {
        for (long value = 0;;) {
            const long byte = number(1);
            // The bytes 0x81 0x48 give 1 * 128 + 72 = 200.
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80) return value;
        }
    }

private:
    std::string_view bytes;
};

struct Timing {
    long ticksPerBeat = 0;
    std::map<long, long> microsecondsPerBeatFrom;
    /// The last tick of each track that has notes.
    std::vector<long> voiceEnds;
};

/// abc2midi writes every event's status byte, and no system-exclusive events.
void readTrack(Reader track, Timing& timing) {
    constexpr long noteOn = 0x90, programChange = 0xc0, channelPressure = 0xd0, meta = 0xff, setTempo = 0x51;
    long tick = 0;
    bool hasNotes = false;
    while (!track.atEnd()) {
        // Events store the time since the one before. The sum is the tick from the start of the
        // track, which makes tempo changes from different tracks comparable.
        tick += track.varying();
        const long status = track.number(1);
        if (status == meta) {
            const long type = track.number(1);
            // Taking the whole payload first moves the track past events of any type, whether or
            // not their data is read.
            Reader data(track.take(track.varying()));
            if (type == setTempo) timing.microsecondsPerBeatFrom[tick] = data.number(3);
        } else {
            const long kind = status & 0xf0;
            hasNotes |= kind == noteOn;
            // These two kinds carry one data byte, the other channel messages two. A wrong count
            // would make the next data byte pass for a time.
            track.take(kind == programChange || kind == channelPressure ? 1 : 2);
        }
    }
    // abc2midi lets a track run a few ticks past its last bar line.
    const long sixteenth = timing.ticksPerBeat / 4;
    // Rounds to the nearest sixteenth. At 480 ticks per beat a sixteenth is 120, so tick 1925
    // becomes (1925 + 60) / 120 * 120 = 1920.
    if (hasNotes) timing.voiceEnds.push_back((tick + sixteenth / 2) / sixteenth * sixteenth);
}

Timing readTiming(const std::string& midi) {
    Reader file(midi);
    file.take(trackCountAt + 2);
    // Must be known before the tracks are read, because `readTrack` rounds with it.
    Timing timing{.ticksPerBeat = file.number(2)};
    while (!file.atEnd()) {
        file.take(4);
        readTrack(Reader(file.take(file.number(4))), timing);
    }
    return timing;
}

} // namespace

double midiSeconds(const Place& place, const std::string& midi) {
    const Timing timing = readTiming(midi);
    if (timing.voiceEnds.empty()) throw Error(place, "has no notes");
    long end = timing.voiceEnds.front();
    for (std::size_t voice = 1; voice < timing.voiceEnds.size(); ++voice) {
        if (timing.voiceEnds[voice] != end) {
            throw Error(place, "voice " + std::to_string(voice + 1) + " does not end with the first");
        }
    }
    double microseconds = 0;
    const auto& tempos = timing.microsecondsPerBeatFrom;
    // Goes backwards, with `end` moving to the start of the tempo just counted. At 480 ticks per
    // beat, with 500000 from tick 0, 250000 from tick 960 and the end at 1920, the sum is 960 *
    // 250000 + 960 * 500000, which makes 1.5 seconds.
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); end = tempo->first, ++tempo) {
        microseconds += static_cast<double>((end - tempo->first) * tempo->second);
    }
    return microseconds / static_cast<double>(timing.ticksPerBeat) / 1e6;
}

// The file must have a track with notes, since the first voice's end is where the silence starts.
std::string withSilenceAfter(const std::string& midi, int beats) {
    const Timing timing = readTiming(midi);
    const long end = timing.voiceEnds.front() + beats * timing.ticksPerBeat;

    // One more track, whose only event is its end.
    std::string longer = midi;
    ++longer[trackCountAt + 1];
    // The length is passed because the text contains zero bytes. The 7 counts what follows: four
    // bytes of time and three of the end event.
    longer.append("MTrk\0\0\0\7", 8);
    // Writes the time in four bytes even when fewer would do, which keeps the track length fixed.
    // Tick 3840 becomes 80 80 9e 00.
    for (const int shift : {21, 14, 7}) longer += static_cast<char>(end >> shift | 0x80);
    longer += static_cast<char>(end & 0x7f);
    return longer.append("\xff\x2f\0", 3);
}

} // namespace bake
