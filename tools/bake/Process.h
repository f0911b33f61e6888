#pragma once

#include <string>
#include <vector>

#include "bake/Job.h"

namespace bake {

/// Runs a program from the PATH, with no shell in between, and blames `source` if it fails.
/// Returns what it printed.
std::string runProgram(const Path& source, std::vector<std::string> arguments);

/// A private folder for intermediate files, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const Path& path() const { return path_; }
    Path operator/(const std::string& name) const { return path_ / name; }

private:
    Path path_;
};

} // namespace bake
