/*
 * Looks up how a speaker looks and sounds. speakerRow() uses the enumerator's value as an index
 * into a constant table, and the row's voice() then turns a Tone into the Voice for the
 * typewriter. Nothing here changes at run time, so returned references stay valid.
 */
#include "dialogue/SpeakerTable.h"

namespace corvie {
namespace {

constexpr bool moves = true;
constexpr bool still = false;

// In the order of `Speaker`.
constexpr SpeakerRow speakerTable[] = {
    {.blip = "sndMonsterVoice", .colour = colours::white, .secondBlip = "sndBattleVoice"},
    {"sndMaubryVoice", "sprMaubryFace", Colour{192, 192, 255}, moves},
    {.blip = "sndZoltVoice",
     .portrait = "sprZoltFace",
     .colour = Colour{0, 192, 192},
     .mouthMoves = still,
     .font = "fntZolt"},
    {.blip = "sndGorlathVoice", .portrait = "sprGorlathFace", .colour = Colour{255, 154, 53}, .font = "fntGorlath"},
    {"sndHesquaVoice", "sprHesquaFace", Colour{0, 213, 106}, moves},
    {"sndJovrinVoice", "sprJovrinFace", Colour{255, 255, 64}, still},
    {"sndBorvalVoice", "sprBorvalFace", Colour{255, 64, 64}, moves},
    {"sndBrivelNormalVoice", "sprBrivelFace", Colour{166, 166, 83}, still, "sndBrivelEvilVoice"},
    {"sndCaddowVoice", "sprCaddowFace", Colour{50, 210, 95}, moves},
    {.blip = "sndZibVoice",
     .portrait = "sprZibbieFace",
     .colour = colours::cyan,
     .mouthMoves = still,
     .secondBlip = "sndZibVoice1",
     .takes = 6},
    {.blip = "sndRXBVoice",
     .portrait = "sprRXBFace",
     .colour = Colour{255, 64, 255},
     .mouthMoves = still,
     .takes = 9,
     .gabbles = true},
    {.blip = "sndQelmorVoice", .takes = 7, .font = "fntWingdings"},
    {.blip = "sndLankrigVoice", .colour = Colour{125, 65, 125}},
};
// Lankrig is 12, so 13 rows are required. This holds only while lankrig stays the last enumerator,
// and it can't notice two rows in the wrong order.
static_assert(std::size(speakerTable) == static_cast<std::size_t>(Speaker::lankrig) + 1);

} // namespace

Voice SpeakerRow::voice(Tone tone) const {
    constexpr std::string_view silentLetters = " ,.#*!?-";
    // Testing for an empty secondBlip first makes Tone::silent work only for speakers with a
    // second blip: Zolt keeps his usual voice, while Zib gets an empty Voice.
    if (tone == Tone::usual || secondBlip.empty()) return {blip, takes, silentLetters};
    return tone == Tone::second ? Voice{secondBlip, 0, silentLetters} : Voice{};
}

const SpeakerRow& speakerRow(Speaker speaker) {
    return speakerTable[static_cast<int>(speaker)];
}

} // namespace corvie
