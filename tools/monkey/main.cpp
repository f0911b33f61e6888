/*
 * Plays bouts until the frames asked for are used up and saves a script for each mishap. The exit
 * code is 0 for no mishaps, 1 for some, and 2 for a wrong argument count or an exception.
 */
#include <fstream>
#include <iostream>

#include "monkey/Expedition.h"

namespace {

constexpr int framesPerBout = 2000;

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::cerr << "usage: corvie-monkey SEED FRAMES\n";
        return 2;
    }
    const std::string seed = argv[1];
    corvie::Expedition expedition(std::stoull(seed), corvie::knownStarts());
    int mishaps = 0;
    // Checked only between bouts: with 3000 frames asked for, a bout that begins at 2100 is still
    // played out.
    for (const auto frames = std::stoll(argv[2]); expedition.framesPlayed() < frames;) {
        // A sanitizer ends the program without warning, so this line has to be there beforehand.
        std::cerr << "seed " << seed << ", frame " << expedition.framesPlayed() << '\r';
        const auto mishap = expedition.playBout(framesPerBout);
        if (!mishap) continue;
        // The numbers begin at 1 in each run, so running a seed again overwrites its earlier
        // files.
        const std::string file = "mishap-" + seed + '-' + std::to_string(++mishaps) + ".txt";
        std::ofstream(file) << mishap->script;
        std::cout << "seed " << seed << ": " << mishap->account << "; replay with " << file << std::endl;
    }
    std::cout << expedition.framesPlayed() << " frames, " << mishaps << " mishaps; " << expedition.coverage() << '\n';
    return mishaps == 0 ? 0 : 1;
} catch (const std::exception& fault) {
    std::cerr << "corvie-monkey: " << fault.what() << '\n';
    return 2;
}
