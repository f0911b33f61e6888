/*
 * Hands the command line to runDriver; an exception becomes a message and exit status 1.
 */
#include <unistd.h>

#include <iostream>

#include "drive/Script.h"

int main(int argc, char** argv) try {
    return corvie::runDriver({argv + 1, argv + argc}, std::cin, isatty(STDIN_FILENO) != 0, std::cout, std::cerr);
} catch (const std::exception& fault) {
    std::cerr << "corvie-drive: " << fault.what() << '\n';
    return 1;
}
