#pragma once

#include <iosfwd>

namespace corvie {

class Harness;

/// Runs one command a line (see ARCHITECTURE.md) and returns the exit status: 0, or 2 after reporting a line that it
/// does not understand.
int runScript(Harness& game, std::istream& script, std::ostream& out, std::ostream& errors);

} // namespace corvie
