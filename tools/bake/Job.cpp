/*
 * Gives the bakers their file access, their paths and their parsing of text sources. A `Job`
 * places a source relative to `studio/` and derives the result paths from that, while `Job::read`
 * collects the dependencies. Text goes through `splitLines` into `Line` objects that remember
 * their place, so that a failed check can name file and line.
 */
#include "bake/Job.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace bake {

namespace fs = std::filesystem;

Error::Error(const Place& place, const std::string& what)
    : std::runtime_error(place.file.string() + (place.line > 0 ? ":" + std::to_string(place.line) : "") + ": " + what) {
}

std::string readFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error({file}, "cannot be read");
    std::ostringstream bytes;
    // An empty file sets the fail bit of `bytes`, but the text is still rightly empty.
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const Path& file, std::string_view bytes) {
    if (fs::exists(file) && readFile(file) == bytes) return;
    // A bare file name has no parent path, so it is made absolute first.
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    // The flush brings out a failed write before the check below; the destructor would hide it.
    out << bytes << std::flush;
    if (!out) throw Error({file}, "cannot be written");
}

// The members depend on their order of declaration: `within_` needs `source_`, and `root_` through
// `studio()`. With root `/r`, the source `/r/studio/sprites/a.grid` gives `sprites/a.grid`, and
// its results go to `/r/assets/sprites`.
Job::Job(const Path& root, const Path& source, const Path& assets)
    : root_(fs::weakly_canonical(root)),
      assets_(assets.empty() ? root_ / "assets" : fs::absolute(assets)),
      source_(fs::weakly_canonical(fs::absolute(source))),
      within_(source_.lexically_relative(studio())) {
    if (within_.empty() || *within_.begin() == "..") throw Error({source}, "is not in " + studio().string());
}

std::string Job::read(const Path& file) {
    // Noted before reading, so a file that cannot be read still counts as an input.
    inputs_.insert(file);
    return readFile(file);
}

void Line::expect(const std::string& usage) const {
    if (words.size() != splitWords(usage).size()) fail("expected `" + usage + "`");
}

int Line::number(std::size_t index) const {
    if (index >= words.size()) fail("a number is missing");
    const std::string& word = words[index];
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Checking `end` refuses `12px`, where parsing stops early. A number too large for an int sets
    // `error`.
    if (error != std::errc() || end != word.data() + word.size()) fail("`" + word + "` is not a whole number");
    return value;
}

int Line::positive(std::size_t index) const {
    const int value = number(index);
    if (value <= 0) fail("`" + words[index] + "` must be above 0");
    return value;
}

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

std::vector<Line> splitLines(const Path& file, const std::string& text) {
    std::vector<Line> lines;
    std::istringstream in(text);
    int number = 0;
    for (std::string row; std::getline(in, row);) {
        // Counts skipped lines too, so that places match the line numbers in an editor.
        ++number;
        auto words = splitWords(row);
        words.erase(std::ranges::find_if(words, [](const std::string& word) { return word[0] == '#'; }), words.end());
        if (!words.empty()) lines.push_back({{file, number}, std::move(words)});
    }
    return lines;
}

} // namespace bake
