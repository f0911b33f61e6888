/*
 * Draws a whole room into a PNG file by pasting together pictures of one screen each, and prints
 * the faults that the room check finds. runMap sorts the words and mapRoom runs the check and the
 * drawing in separate harnesses. drawWholeRoom resets the shared global state, applies the
 * settings, lets the room come to rest and only then adds the overlay, which needs the heroine in
 * her place to work out where she can go.
 */
#include "map/Map.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "drive/RoomCheck.h"
#include "drive/Walker.h"
#include "platform/PixelCanvas.h"
#include "runtime/Fault.h"
#include "state/Encounters.h"
#include "state/Fades.h"
#include "state/Floor.h"
#include "state/FloorPieces.h"
#include "state/Hazard.h"
#include "state/InteractTrigger.h"
#include "state/Variables.h"

namespace corvie {
namespace {

constexpr const char* usage = R"(usage: corvie-map [--plain] ROOM OUT.png [VARIABLE=VALUE...]
  red: solid    cyan: exits    yellow: interactables    orange: hazards    blue: belts, ice, water and pads
  grey: encounter zones    green: spawn points    white dots: where her feet can get to
  --plain leaves all that out. The room is drawn once she may walk in it; the settings are made before she enters.
  It prints the room's faults, and exits with 1 if there are any.
)";

/// She gets up in the first room after 674 frames.
constexpr int longestOpening = 900;
/// The warning takes this long to come up to full brightness.
constexpr int screenFadeIn = 90;

// The first match wins, so the order is part of the meaning: a solid interactable is yellow, not
// red, and a solid exit is red, not cyan. What matches nothing gets no box.
std::optional<Colour> colourOf(const Instance& it) {
    if (isA<InteractTrigger>(it)) return colours::yellow;
    if (it.solid) return colours::red;
    if (isA<ExitMarker>(it) || isA<objWhiteTransfer>(it)) return colours::cyan;
    if (isA<Hazard>(it)) return colours::orange;
    if (isA<Belt>(it) || isA<Ice>(it) || isA<ShallowWater>(it) || isA<SteamPad>(it)) return colours::blue;
    if (isA<objGrindThing>(it)) return colours::grey;
    return std::nullopt;
}

// Being an instance, it is painted by the room's own drawing. The search for reachable places is
// done once on creation, while draw runs again for each view.
class Overlay final : public Instance {
    void create() override {
        const auto* player = world().first<objMainChar>();
        if (!player) return;
        // Her shape at the origin gives a box relative to her position, which can then be moved to
        // any step or spawn point.
        feet_ = player->shapeAt({}).bounds();
        // The goal is never met, so the search goes on until it has no more steps to offer, and
        // the goal serves to collect them. Only steps with a rightward arrow leave a dot, which
        // keeps one place from being listed for every direction.
        Floor(*player).findWay(player->position(), [this](const Floor::Step& step) {
            if (step.arrows.x > 0) reached_.push_back(step.to + feet_.centre());
            return false;
        });
    }

    void draw(Painter& painter) override {
        for (const Point place : reached_)
            painter.rectangle({place.x, place.y, place.x + 1, place.y + 1}, colours::white, 0.5);
        for (const Instance* it : world().all<Instance>()) {
            if (const auto colour = colourOf(*it)) drawBox(painter, it->shape().bounds(), *colour);
            if (const auto* pad = dynamic_cast<const SteamPad*>(it)) {
                // Runs from the pad to where its launch would carry her.
                painter.line(pad->position(), pad->position() + pad->launch().flight, colours::cyan);
            }
        }
        for (const Point spawn : spawnPoints(world().room())) {
            drawBox(painter, feet_.moved(spawn), colours::green);
            painter.circleOutline(objMainChar::exitReach(spawn), colours::green);
        }
    }

    static void drawBox(Painter& painter, const Box& box, Colour colour) {
        if (box.empty()) return;
        painter.rectangle(box, colour, 0.2);
        painter.rectangleOutline(box, colour);
    }

    Box feet_;
    std::vector<Point> reached_;
};

void setVariable(const std::string& setting) {
    // Splits at the first equals sign: "hp=5" sets hp to 5, and any later sign belongs to the
    // value. Without one no variable is looked up, and the setting is refused like an unknown name
    // or a value that assign rejects.
    const auto equals = setting.find('=');
    const Variable* variable = equals == std::string::npos ? nullptr : findVariable(setting.substr(0, equals));
    if (!variable || !variable->assign(setting.substr(equals + 1))) throw Fault("cannot set " + setting);
}

/// Until the wake-up's glare, a fade-in or her arrival is over.
void bringToRest(Harness& game, const Room& room) {
    const std::vector<Point> spawns = spawnPoints(room);
    game.enterRoom(room, spawns.empty() ? Point{} : spawns.front());
    game.wait(1); // most things take their depth in their first step
    if (spawns.empty()) {
        game.wait(screenFadeIn);
    } else {
        // Running out of time is not a fault here; the room is then drawn as it stands.
        static_cast<void>(game.waitUntil(
            [&] {
                auto* player = game.world.first<objMainChar>();
                return player && !aboutToBeFreed(*player);
            },
            longestOpening));
    }
    // An opening may lead on to another room, and the picture would then show the wrong one.
    if (game.world.room().name != room.name) {
        throw Fault(room.name + " gives way to " + game.world.room().name + " before it comes to rest");
    }
}

/// One view after another, so that everything is drawn just as it is in play.
WholeRoom pictureOfWholeRoom(Harness& game) {
    const int width = static_cast<int>(game.world.room().width);
    const int height = static_cast<int>(game.world.room().height);
    // Sized to the room, not to whole screens, so the copying below has to clip the views at the
    // right and bottom edges. A room one and a half screens wide takes two views, and the second
    // gives only half of each row.
    WholeRoom whole{.pixels = std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height), .width = width};
    for (int top = 0; top < height; top += screenHeight) {
        for (int left = 0; left < width; left += screenWidth) {
            game.world.view() = {.origin = {1.0 * left, 1.0 * top}};
            const auto view = game.picture().pixels();
            for (int y = 0; y < std::min(screenHeight, height - top); ++y) {
                std::copy_n(&view[y * screenWidth], std::min(screenWidth, width - left),
                            &whole.pixels[(top + y) * width + left]);
            }
        }
    }
    return whole;
}

} // namespace

WholeRoom drawWholeRoom(Harness& game, const Room& room, bool plain, const std::vector<std::string>& settings) {
    // Minus infinity puts the overlay in front of everything else in the room.
    game.world.types().add<Overlay>("overlay", {.depth = -HUGE_VAL});
    // global outlives a harness, so it is reset here before the settings; they in turn must be
    // made before the room is entered, as its instances may read them on creation.
    global = {};
    for (const std::string& setting : settings) setVariable(setting);
    bringToRest(game, room);
    if (!plain) game.world.make<Overlay>({});
    return pictureOfWholeRoom(game);
}

int mapRoom(const RoomFinder& find, const std::string& path, bool plain, const std::vector<std::string>& settings,
            std::ostream& out) {
    // This harness is gone before the next one is made; only the texts of the faults are kept.
    // They are printed after the picture is saved, so a failed save throws before any of them
    // appears.
    const std::vector<std::string> faults = [&] {
        Harness game;
        return checkRoom(game, find(game));
    }();
    {
        Harness game;
        WholeRoom picture = drawWholeRoom(game, find(game), plain, settings);
        if (!savePng(picture.pixels, picture.width, path)) throw Fault("cannot write " + path);
    }
    for (const std::string& fault : faults) out << fault << '\n';
    return faults.empty() ? 0 : 1;
}

int runMap(std::vector<std::string> words, std::ostream& out, std::ostream& errors) {
    // Takes the option out wherever it stands, so that the room, the file and the settings can be
    // counted from the front: "--plain ROOM OUT.png hp=5" leaves three words, the last of them a
    // setting.
    const bool plain = std::erase(words, "--plain") > 0;
    if (words.size() < 2) {
        errors << usage;
        return 2;
    }
    const std::vector<std::string> settings(words.begin() + 2, words.end());
    return mapRoom([&](Harness& game) -> const Room& { return game.assets.room(words[0]); }, words[1], plain, settings,
                   out);
}

} // namespace corvie
