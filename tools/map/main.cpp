// Draws a whole room as the game would, with what cannot be seen in play drawn over it, and tells its faults.

#include <iostream>

#include "drive/RoomCheck.h"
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
)";

std::optional<Colour> colourOf(const Instance& it) {
    if (isA<InteractTrigger>(it)) return colours::yellow;
    if (it.solid) return colours::red;
    if (isA<ExitMarker>(it) || isA<objWhiteTransfer>(it)) return colours::cyan;
    if (isA<Hazard>(it)) return colours::orange;
    if (isA<Belt>(it) || isA<Ice>(it) || isA<ShallowWater>(it) || isA<SteamPad>(it)) return colours::blue;
    if (isA<objGrindThing>(it)) return colours::grey;
    return std::nullopt;
}

class Overlay final : public Instance {
    void create() override {
        const auto* player = world().first<objMainChar>();
        if (!player) return;
        feet_ = player->shapeAt({}).bounds();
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

/// One view after another, so that everything is drawn just as it is in play.
void saveWholeRoom(Harness& game, const std::string& path) {
    const int width = static_cast<int>(game.world.room().width);
    const int height = static_cast<int>(game.world.room().height);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int top = 0; top < height; top += screenHeight) {
        for (int left = 0; left < width; left += screenWidth) {
            game.world.view() = {.origin = {1.0 * left, 1.0 * top}};
            const auto view = game.picture().pixels();
            for (int y = 0; y < std::min(screenHeight, height - top); ++y) {
                std::copy_n(&view[y * screenWidth], std::min(screenWidth, width - left),
                            &pixels[(top + y) * width + left]);
            }
        }
    }
    if (!savePng(pixels, width, path)) throw Fault("cannot write " + path);
}

void setVariable(const std::string& setting) {
    const auto equals = setting.find('=');
    const Variable* variable = equals == std::string::npos ? nullptr : findVariable(setting.substr(0, equals));
    if (!variable || !variable->assign(setting.substr(equals + 1))) throw Fault("cannot set " + setting);
}

int run(std::vector<std::string> words) {
    const bool plain = std::erase(words, "--plain") > 0;
    if (words.size() < 2) {
        std::cerr << usage;
        return 2;
    }
    Harness game;
    game.world.types().add<Overlay>("overlay", {.depth = -HUGE_VAL});
    const Room& room = game.assets.room(words[0]);
    const std::vector<Point> spawns = spawnPoints(room);
    for (std::size_t i = 2; i < words.size(); ++i) setVariable(words[i]);
    game.enterRoom(room, spawns.empty() ? Point{} : spawns.front());
    game.wait(1); // most things take their depth in their first step
    if (!plain) game.world.make<Overlay>({});
    saveWholeRoom(game, words[1]);
    for (const std::string& fault : checkRoom(game, room)) std::cout << fault << '\n';
    return 0;
}

} // namespace
} // namespace corvie

int main(int argc, char** argv) try {
    return corvie::run({argv + 1, argv + argc});
} catch (const std::exception& fault) {
    std::cerr << "corvie-map: " << fault.what() << '\n';
    return 1;
}
