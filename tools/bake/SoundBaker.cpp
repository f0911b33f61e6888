/*
 * Bakes a text of sound recipes into one Ogg file per `sound` heading. The lines below a heading
 * act in order on a single mono mix: `sox` and `notes` lines add layers to it, and a `then` line
 * replaces it with itself run through effects. A sound is finished when the next heading or the
 * end of the source is reached, and only then is it trimmed, levelled and encoded.
 */
#include <charconv>
#include <optional>

#include "bake/Bakers.h"
#include "bake/Process.h"
#include "bake/Score.h"

namespace bake {
namespace {

constexpr int soundQuality = 6;
/// SoX clips between effects, so a mix goes into them well below full scale.
constexpr double peakBeforeEffects = 0.25;

// The whole word must be a number, so `0.5x` fails instead of passing as 0.5.
double fraction(const Line& line, std::size_t index) {
    if (index >= line.words.size()) line.fail("a number is missing");
    const std::string& word = line.words[index];
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) line.fail("`" + word + "` is not a number");
    return value;
}

/// Runs the line, from its word `first` on, as SoX effects on a file or on nothing ("-n").
Recording sox(const std::string& input, const Line& line, int first) {
    const ScratchFolder scratch;
    // SoX applies format options to the file named after them. The first rate and channel count
    // describe the input, which has no header to tell them, and `-R` keeps random effects the same
    // from run to run.
    std::vector<std::string> command{"sox", "-R", "-V1", "-r", std::to_string(sampleRate), "-c", "1", input};
    command.insert(command.end(), {"-c", "1", scratch / "out.f32"});
    command.insert(command.end(), line.words.begin() + first, line.words.end());
    runProgram(line.place.file, command);
    return Recording::read(scratch / "out.f32", 1);
}

/// Plays `notes START GAIN INSTRUMENT ABC...`, whose unit is a tenth of a second.
Recording notes(const Line& line) {
    // At 150 quarter notes a minute a quarter lasts 0.4 s, so the sixteenth that is the unit lasts
    // 0.1 s.
    std::string abc = "X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI program " + std::to_string(line.number(3)) + "\n!f!";
    for (std::size_t i = 4; i < line.words.size(); ++i) abc += line.words[i] + " ";
    const std::vector<float> stereo = perform(line.place, abc + "\n", 0).recording.samples;
    Recording mono;
    // Left and right are added without halving, since `addLayer` scales the result by its peak
    // anyway.
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) mono.samples.push_back(stereo[i] + stereo[i + 1]);
    mono.trim();
    return mono;
}

struct Sound {
    Line heading;
    Recording mix;

    void addLayer(const Line& line) {
        const double start = fraction(line, 1);
        const double gain = fraction(line, 2);
        if (start < 0) line.fail("a layer cannot start before its sound");
        Recording layer = line.words[0] == "sox" ? sox("-n", line, 3) : notes(line);
        // This must come before the division by the peak below.
        if (layer.peak() == 0) line.fail("this layer is silent");
        // The gain sets the layer's peak, whatever level it was made at: a peak of 0.2 with a gain
        // of 0 dB is multiplied by 5 and becomes 1.
        layer.amplify(fromDecibels(gain) / layer.peak());
        mix.mixIn(layer, start);
    }

    // Affects only the layers mixed in so far; those on later lines are added without these
    // effects. The mix is rescaled on the way in, so later gains are not relative to the earlier
    // ones.
    void applyEffects(const Line& line) {
        const ScratchFolder scratch;
        mix.amplify(peakBeforeEffects / mix.peak());
        mix.write(scratch / "mix.f32");
        mix = sox(scratch / "mix.f32", line, 1);
    }

    void save(const Job& job) {
        if (mix.peak() == 0) heading.fail("this sound is silent");
        mix.trim();
        // LEVEL is the punch to reach: at -20 dB, with a LEVEL of -12, the mix is raised by 8 dB
        // if the headroom allows. Trimming comes first, so the level is measured on what will be
        // encoded.
        mix.amplifyWithinHeadroom(fraction(heading, 2) - mix.punch());
        mix.encode(job.output(heading.words[1] + ".ogg"), soundQuality);
    }
};

} // namespace

void bakeSounds(Job& job) {
    std::optional<Sound> sound;
    for (const Line& line : splitLines(job.source(), job.read(job.source()))) {
        const std::string& verb = line.words[0];
        if (verb == "sound") {
            line.expect("sound NAME LEVEL");
            if (sound) sound->save(job);
            // The heading is kept whole because its LEVEL is not read until `save`, which can then
            // still blame the right line.
            sound = Sound{.heading = line};
        } else if (sound && (verb == "sox" || verb == "notes")) {
            sound->addLayer(line);
        } else if (sound && verb == "then") {
            sound->applyEffects(line);
        } else {
            line.fail("`" + verb + "` means nothing here");
        }
    }
    // No heading follows the last sound, so it is saved here.
    if (sound) sound->save(job);
}

} // namespace bake
