#pragma once

#include <optional>
#include <string_view>

#include "ui/Typewriter.h"

namespace corvie {

enum class Speaker {
    narrator,
    maubry,
    zolt,
    gorlath,
    hesqua,
    jovrin,
    borval,
    brivel,
    caddow,
    zib,
    rxb,
    qelmor,
    lankrig
};

/// Only the narrator, Brivel and Zib have a second voice or can fall silent; the others always sound the same.
enum class Tone { usual, second, silent };

/// How a speaker looks and sounds in the dialogue box.
struct SpeakerRow {
    std::string_view blip;
    std::string_view portrait = {}; ///< empty for those who have none
    std::optional<Colour> colour;   ///< of the whole box, with "Flavory VFX" on; none leaves it as it was
    bool mouthMoves = true;         ///< the frame after each expression is the same face with its mouth open
    std::string_view secondBlip = {};
    int takes = 0; ///< see Voice
    std::string_view font = "fntFixedsys";
    bool gabbles = false; ///< two or three letters a frame

    Voice voice(Tone tone) const;
};

const SpeakerRow& speakerRow(Speaker speaker);

} // namespace corvie
