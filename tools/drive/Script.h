#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace corvie {

class Harness;

/// Runs one command a line (see ARCHITECTURE.md) and returns the exit status: 0, or 2 after reporting a line that it
/// does not understand.
int runScript(Harness& game, std::istream& script, std::ostream& out, std::ostream& errors);

/// What `corvie-drive --help` prints: the usage, each command with what it does, and the names of the keys.
void describeDriver(std::ostream& out);

/// `corvie-drive [SCRIPT]`, or `--help`. Without a script it reads the input, and says so on the errors if the input is
/// a terminal, where it would otherwise seem to hang. 2 with the usage for words that are not such a call.
int runDriver(const std::vector<std::string>& words, std::istream& input, bool inputIsTerminal, std::ostream& out,
              std::ostream& errors);

} // namespace corvie
