#include "world/common/Spikes.h"

#include <algorithm>
#include <utility>

#include "runtime/ObjectTypes.h"
#include "state/MainChar.h"
#include "world/common/Figures.h"

namespace corvie {
namespace {

constexpr std::string_view roomsWithOpenGates[] = {"rmRRHLankrig", "rmRRHZibTalk", "rmRRHBMMaze", "rmDUZoltPuzzle"};

} // namespace

void objSpikes::create() {
    activated = !(world().inRoom("rmDGeyserPuzzle") && global.event > StoryEvent::mazeCrossed);
    // Sorted as she would be with her feet at the plate's far edge (her y is 30 above her soles, the far edge 20
    // above its y), so that the plate never covers her while she stands on it.
    depth = -y + 50;
    step();
}

void objSpikes::step() {
    if (const auto* player = world().first<objMainChar>()) dangerLook_ = player->alp;
    frame = activated ? 1 : 0;
}

/// Raised or lowered, the tile wears the danger look as strongly as she does.
void objSpikes::draw(Painter& painter) {
    constexpr int dangerFrame = 2;
    painter.self(*this);
    if (dangerLook_ > 0) painter.sprite(*sprite(), dangerFrame, position(), {.scale = 2, .alpha = dangerLook_});
}

void objSpikeWall::create() {
    blocked = std::ranges::find(roomsWithOpenGates, world().room().name) == std::end(roomsWithOpenGates);
    depth = y + 20;
    step();
}

void objSpikeWall::step() {
    solid = blocked;
    frame = blocked ? 1 : 0;
}

void setSpikeWalls(World& world, bool blocked) {
    bool moved = false;
    for (objSpikeWall* wall : world.all<objSpikeWall>()) moved |= std::exchange(wall->blocked, blocked) != blocked;
    if (moved) world.audio().play("sndClick");
}

void registerSpikes(ObjectTypes& types) {
    types.add<objSpikes>("objSpikes", still("sprSpikes"));
    types.add<objSpikeWall>("objSpikeWall", still("sprSpikeWall"));
}

} // namespace corvie
