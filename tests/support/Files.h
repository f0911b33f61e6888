/*
 * Reads and writes whole files in binary mode, so line ends stay as they are.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace corvie {

/// Empty if the file is missing.
inline std::string contentsOf(const std::string& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

inline void writeFile(const std::string& path, const std::string& contents) {
    // Replaces whatever the file held before.
    std::ofstream(path, std::ios::binary) << contents;
}

} // namespace corvie
