#pragma once

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

/// A line of a source, to blame when something is wrong with it.
struct Place {
    Path file;
    int line = 0; ///< 0 for the file as a whole.
};

/// What the author of a source is told: "FILE:LINE: what is wrong".
class Error : public std::runtime_error {
public:
    Error(const Place& place, const std::string& what);
};

std::string readFile(const Path& file);

/// Makes the file's folder if need be, and leaves a file alone that already holds these bytes.
void writeFile(const Path& file, std::string_view bytes);

/// The baking of one source: where it is, where its results go, and what it turned out to depend on.
class Job {
public:
    /// `root` holds `studio/` and `assets/`. The results go to `assets`, if it is given, in place of `root/assets`.
    Job(const Path& root, const Path& source, const Path& assets = {});

    const Path& source() const { return source_; }
    std::string name() const { return source_.stem().string(); }
    Path studio() const { return root_ / "studio"; }
    /// The studio's folder that the source is under: "sprites", "fonts", ...
    std::string department() const { return within_.begin()->string(); }
    /// The path of a result, in the folder of `assets/` that mirrors the source's.
    Path output(const std::string& fileName) const { return assets_ / within_.parent_path() / fileName; }

    /// Reads a file and notes that the results depend on it.
    std::string read(const Path& file);
    const std::set<Path>& inputs() const { return inputs_; }

private:
    Path root_;
    Path assets_;
    Path source_;
    Path within_;
    std::set<Path> inputs_;
};

/// One line of a text source, split at blanks.
struct Line {
    Place place;
    std::vector<std::string> words;

    [[noreturn]] void fail(const std::string& what) const { throw Error(place, what); }
    /// Fails unless the line has as many words as `usage`, which is shown to the author.
    void expect(const std::string& usage) const;
    int number(std::size_t index) const;
    int positive(std::size_t index) const;
};

std::vector<std::string> splitWords(const std::string& text);

/// The lines that say something: empty lines and comments (from a word that begins with `#`) are left out.
std::vector<Line> splitLines(const Path& file, const std::string& text);

} // namespace bake
