// Holds the code to what no compiler checks: the direction of its includes, and the names that it writes as strings.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "drive/Harness.h"
#include "platform/Sdl.h"
#include "support/Files.h"

namespace corvie {
namespace {

namespace fs = std::filesystem;

/// Every source file of the game, by its path from src/.
std::vector<std::pair<fs::path, std::string>> sources() {
    // canonical needs the folder to exist and gives an absolute path without links, so parent_path
    // is the true parent of the assets and src is looked for beside them.
    const fs::path root = fs::canonical(findAssetsFolder()).parent_path() / "src";
    std::vector<std::pair<fs::path, std::string>> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".cpp" && file.extension() != ".h") continue;
        // The path is kept relative to src so that its first component is the folder that the
        // include test ranks.
        found.emplace_back(file.lexically_relative(root), contentsOf(file));
    }
    return found;
}

/// What stands between each `opening` and the next of the `closing` letters.
std::vector<std::string> between(const std::string& text, const std::string& opening, const char* closing) {
    std::vector<std::string> found;
    // The search resumes right behind the opening, not behind the closing letter. If no closing
    // letter follows, the count is so large that substr runs to the end of the text.
    for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        at += opening.size();
        found.push_back(text.substr(at, text.find_first_of(closing, at) - at));
    }
    return found;
}

TEST(Sources, IncludesPointOnlyDownward) {
    // The order is the rule: a folder may include itself and those before it. So battle, at 5, may
    // include menus, at 4, but not world, at 6.
    const std::vector<std::string> folders = {"runtime", "ui",      "state",  "dialogue", "menus", "battle",
                                              "world",   "enemies", "scenes", "frontend", "game",  "platform"};
    // A name that isn't listed ranks 12, past them all. No listed folder may include it, while a
    // file lying directly in src, whose first component is its own name, may include anything.
    const auto rank = [&](const std::string& folder) { return std::ranges::find(folders, folder) - folders.begin(); };
    for (const auto& [file, text] : sources()) {
        const std::string folder = *file.begin();
        for (const std::string& included : between(text, "#include \"", "/")) {
            // The platform stands last, so no other listed folder may include it, and its own
            // includes are held to itself and the runtime instead of to the ranks.
            const bool allowed =
                folder == "platform" ? included == folder || included == "runtime" : rank(included) <= rank(folder);
            EXPECT_TRUE(allowed) << file << " includes " << included;
        }
        if (folder == "platform") continue;
        for (const std::string& library : between(text, "#include <", ">")) {
            EXPECT_FALSE(library.starts_with("SDL") || library.starts_with("AL/")) << file << " includes " << library;
        }
    }
}

TEST(Sources, EveryAssetAndObjectThatTheyNameExists) {
    Harness game;
    // The test rests on these calls throwing for a name that they can't find; their results are
    // dropped.
    const std::pair<std::string, std::function<void(const std::string&)>> kinds[] = {
        {"spr", [&](const std::string& name) { game.assets.sprite(name); }},
        {"fnt", [&](const std::string& name) { game.assets.font(name); }},
        {"snd", [&](const std::string& name) { game.assets.recording(name); }},
        {"mus", [&](const std::string& name) { game.assets.recording(name); }},
        {"rm", [&](const std::string& name) { game.assets.room(name); }},
        {"obj", [&](const std::string& name) { game.world.types().named(name); }},
    };
    // Voices with several takes and figures with four facings are named by their stems.
    const std::map<std::string, std::string> endings = {
        {"sndZibVoice", "6"},  {"sndRXBVoice", "9"},   {"sndQelmorVoice", "7"}, {"sprBorval", "Down"},
        {"sprCaddow", "Down"}, {"sprGorlath", "Down"}, {"sprZolt", "Down"}};
    for (const auto& [file, text] : sources()) {
        for (const auto& [prefix, load] : kinds) {
            for (const std::string& rest : between(text, '"' + prefix, "\"")) {
                const std::string name = prefix + rest;
                // Asset names go on with a capital after the prefix. This passes over ordinary
                // words such as "object", where "ect" follows "obj", and a bare prefix.
                if (rest.empty() || std::isupper(rest[0]) == 0 || name == "musShow" || name == "sndShow") continue;
                // A stem is loaded through one of its members: "sprZolt" is tried as
                // "sprZoltDown".
                EXPECT_NO_THROW(load(endings.contains(name) ? name + endings.at(name) : name)) << file;
            }
        }
    }
}

} // namespace
} // namespace corvie
