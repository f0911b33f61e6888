// Draws a whole room as the game would, with what cannot be seen in play drawn over it, and tells its faults.

#include <iostream>

#include "map/Map.h"

int main(int argc, char** argv) try {
    return corvie::runMap({argv + 1, argv + argc}, std::cout, std::cerr);
} catch (const std::exception& fault) {
    std::cerr << "corvie-map: " << fault.what() << '\n';
    return 1;
}
