#include <fstream>
#include <iostream>

#include "drive/Harness.h"
#include "drive/Script.h"

int main(int argc, char** argv) try {
    std::ifstream file;
    if (argc > 1) file.open(argv[1]);
    if (argc > 2 || (argc > 1 && !file)) {
        std::cerr << "usage: corvie-drive [SCRIPT]\n";
        return 2;
    }
    corvie::Harness game;
    return corvie::runScript(game, argc > 1 ? file : std::cin, std::cout, std::cerr);
} catch (const std::exception& fault) {
    std::cerr << "corvie-drive: " << fault.what() << '\n';
    return 1;
}
