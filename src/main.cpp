/*
 * Opens the assets, window and sound, sets the game up and runs it; an exception ends it with
 * status 1.
 */
#include <iostream>
#include <random>

#include "game/Game.h"
#include "platform/OpenAlMixer.h"
#include "platform/Window.h"
#include "runtime/World.h"

int main() try {
    using namespace corvie;

    Assets assets(findAssetsFolder(), readOpacity);
    Window window("Corvie", assets.sprite("sprIcon").picture);
    // The mixer is declared before the world, which gets a bare pointer to it, and so outlives it.
    const auto mixer = OpenAlMixer::open();
    if (!mixer) std::cerr << "corvie: there is no sound device, so the game runs silent\n";
    World world(assets, window, mixer.get());
    world.chance().seed(std::random_device()());
    setUpGame(world);
#if CORVIE_CONSOLE
    world.placeInEveryRoom("objRoomControl");
#endif
    window.run(world);
    return 0;
} catch (const std::exception& fault) {
    std::cerr << "corvie: " << fault.what() << '\n';
    return 1;
}
