/*
 * Music is steered at two moments. On creation the object applies the cue of its room once; on
 * each step it sets the pitches and, in the underground rooms, keeps the right theme going. Both
 * ways lead through play, which leaves a track alone if it is already on, so a theme runs unbroken
 * from room to room.
 */
#include "frontend/MusicControl.h"

#include <algorithm>
#include <array>

#include "runtime/ObjectTypes.h"
#include "runtime/World.h"
#include "state/GlobalState.h"

namespace corvie {
namespace {

constexpr std::string_view ruins = "musForgottenPalace";
constexpr std::string_view house = "musElderHome";
constexpr std::string_view town = "musWelcomeOut";
constexpr std::string_view diner = "musTheSmoker";
constexpr std::string_view underground = "musExcessOfToxicity";
constexpr std::string_view emptiedUnderground = "musExcessOfToxicity_Geno";

/// A change of music. If the track to start is playing already, nothing is stopped either.
struct Cue {
    // If this is empty, nothing starts and the tracks in stop are only silenced. Unused places in
    // stop are empty too and are passed over.
    std::string_view start;
    std::array<std::string_view, 3> stop;
};

struct RoomCue {
    std::string_view room;
    Cue cue;
};

// A room that is not listed leaves the music as it was.
constexpr RoomCue roomCues[] = {
    {"rmRRHEntrance", {.start = ruins}},
    {"rmRRHSavePoint2", {.start = ruins}},
    {"rmRRHTown2", {.start = ruins}},
    {"rmRRHZibmet", {.stop = {ruins}}},
    {"rmRRHAlleyway", {.stop = {ruins}}},
    {"rmRRHBorvalHome", {.start = ruins, .stop = {house}}},
    {"rmRRHAHMainRoom", {.start = house, .stop = {ruins}}},
    {"rmRRHBMEntrance", {.stop = {house}}},
    {"rmDTBegin", {.start = town, .stop = {underground, emptiedUnderground, diner}}},
    {"rmDTSpindras", {.start = diner, .stop = {town}}},
    {"rmDTQelmor", {.stop = {town}}},
    {"rmDTZoltBattle", {.stop = {town}}},
    {"rmDTUpper", {.start = town}},
};

constexpr std::array<std::string_view, 4> undergroundRooms{"rmDUndergroundEntrance", "rmDHallway", "rmDSavePoint",
                                                           "rmDUEnd"};

void play(Audio& audio, const Cue& cue) {
    if (!cue.start.empty()) {
        if (audio.playing(cue.start)) return;
        audio.loop(cue.start);
    }
    for (const std::string_view track : cue.stop) {
        if (!track.empty()) audio.stop(track);
    }
}

} // namespace

void objMusicControl::create() {
    // pitchThemes changes this track for the standard kind only, so the backup's 0.7 stays as set
    // here.
    if (kind_ == Kind::backup) {
        audio().setPitch(emptiedUnderground, 0.7);
    } else if (global.genocide()) {
        audio().setPitch(emptiedUnderground, 0.9);
    }
    for (const auto& [room, cue] : roomCues) {
        if (world().inRoom(room)) play(audio(), cue);
    }
    // The hallway is silent until the brothers have met there.
    if (world().inRoom("rmDHallway") && global.event < StoryEvent::brothersMet) destroy();
}

void objMusicControl::step() {
    pitchThemes();
    if (std::ranges::count(undergroundRooms, world().room().name) > 0) keepUndergroundTheme();
}

void objMusicControl::pitchThemes() {
    const bool genocide = global.genocide();
    audio().setPitch(ruins, genocide ? 0.6 : 1);
    audio().setPitch(underground, genocide ? 0.6 : 1);
    audio().setPitch(town, genocide ? 0.5 : 1);
    if (genocide && kind_ == Kind::standard) {
        const int left = global.area2monsters;
        // Eight or more monsters left give 0.9, one to seven 0.8, and none 0.6. The count is read
        // on each step, so the pitch follows it at once.
        audio().setPitch(emptiedUnderground, left >= 8 ? 0.9 : left > 0 ? 0.8 : 0.6);
    }
}

void objMusicControl::keepUndergroundTheme() {
    // The first place in stop names the other theme, so a change of global.genocide() swaps the
    // two on the next step. The second place is still free for the town's theme.
    Cue cue = global.genocide() ? Cue{emptiedUnderground, {underground}} : Cue{underground, {emptiedUnderground}};
    if (kind_ == Kind::standard || world().inRoom("rmDUEnd")) cue.stop[1] = town;
    play(audio(), cue);
}

void registerMusicControl(ObjectTypes& types) {
    types.add<objMusicControl>("objMusicControl", {.visible = false});
    types.add<objMusicControl>("objMusicControl_Backup", {.visible = false}, objMusicControl::Kind::backup);
}

} // namespace corvie
