/*
 * Turns ABC text into a stereo recording by running two outside programs on files in scratch
 * folders. First abc2midi makes a MIDI file, then FluidSynth renders it to raw floats. Between the
 * two steps the MIDI travels as the bytes of a string, which lets `perform` measure the tune
 * before it adds silence for the ring-out.
 */
#include "bake/Score.h"

#include <regex>

#include "bake/Midi.h"
#include "bake/Process.h"

namespace bake {
namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int beatsToRingOut = 16;

std::string toMidi(const Place& place, const std::string& abc) {
    const ScratchFolder scratch;
    writeFile(scratch / "tune.abc", abc);
    // It reports a bar of the wrong length, among much else, but always claims success.
    const std::string report = runProgram(place.file, {"abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid"});
    // A warning is as fatal as an error. The dot stops at the end of a line, so the message
    // carries just the first complaint, not the whole report.
    if (std::smatch complaint; std::regex_search(report, complaint, std::regex("(Warning|Error).*"))) {
        throw Error(place, complaint.str());
    }
    return readFile(scratch / "tune.mid");
}

Recording synthesize(const Place& place, const std::string& midi, double room) {
    // FluidSynth would quietly fall back on another font.
    if (!std::filesystem::exists(soundFont)) throw Error(place, std::string(soundFont) + " is missing");
    const ScratchFolder scratch;
    writeFile(scratch / "tune.mid", midi);
    // Raw output has no header, so the float format and the sample rate set here must agree with
    // what `Recording::read` takes for granted.
    std::vector<std::string> command{"fluidsynth", "-niq", "-T", "raw", "-O", "float", "-F", scratch / "tune.f32"};
    for (const std::string& setting : std::initializer_list<std::string>{
             "synth.sample-rate=" + std::to_string(sampleRate),
             "synth.dynamic-sample-loading=1",
             "synth.chorus.active=0",
             "synth.reverb.active=" + std::to_string(room > 0),
             "synth.reverb.room-size=" + std::to_string(room),
             "synth.reverb.damp=0.35",
             "synth.reverb.width=1",
             "synth.reverb.level=0.8",
         }) {
        command.insert(command.end(), {"-o", setting});
    }
    command.insert(command.end(), {soundFont, scratch / "tune.mid"});
    runProgram(place.file, command);
    return Recording::read(scratch / "tune.f32", 2);
}

} // namespace

Performance perform(const Place& place, const std::string& abc, double room) {
    const std::string midi = toMidi(place, abc);
    const double seconds = midiSeconds(place, midi);
    // `seconds` was measured on the MIDI without the added silence, so the ring-out lengthens the
    // recording but not the time to the last bar line.
    return {synthesize(place, withSilenceAfter(midi, beatsToRingOut), room), seconds};
}

} // namespace bake
