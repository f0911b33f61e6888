/*
 * The command line of the baking tool. `run` picks one of four jobs by the first argument: baking
 * sources, baking them into another folder, drawing a contact sheet, or baking one source for the
 * build with a stamp and a dependency file. It returns 0 on success, 1 if a source failed and 2
 * after showing the usage, while exceptions that get past it are printed by `main` and also give
 * 1.
 */
#include <iostream>

#include "bake/Bakers.h"
#include "bake/Sheet.h"

namespace {

using bake::Path;

constexpr const char* usage =
    "usage: corvie-bake FILE...                bakes these sources\n"
    "       corvie-bake --into FOLDER FILE...  bakes them into FOLDER in place of assets/\n"
    "       corvie-bake sheet OUT.png NAME...  shows baked sprites and tilesets, enlarged\n"
    "       corvie-bake stamp STAMP FILE       bakes one source for the `bake` target\n";

std::string escaped(const Path& path) {
    std::string text;
    for (const char letter : path.string()) {
        if (letter == ' ') text += '\\';
        text += letter;
    }
    return text;
}

/// Bakes a source, then tells the build what it read (in STAMP.d) and when (STAMP's own time).
void bakeAndStamp(const Path& stamp, const Path& source) {
    bake::Job job(CORVIE_ROOT, source);
    // If this throws, neither file below is touched. The stamp keeps its old time or stays absent,
    // and the build will try again.
    bake::bakeSource(job);
    std::string rule = escaped(stamp) + ": " + escaped(source);
    // The inputs are complete only after baking, because the job learns them as it goes.
    for (const Path& input : job.inputs()) rule += " " + escaped(input);
    bake::writeFile(stamp.string() + ".d", rule + "\n");
    // Removing the old stamp makes the next line create a new file, with the present time, even
    // though its content never changes. It is no error if there was none.
    std::filesystem::remove(stamp);
    bake::writeFile(stamp, "");
}

/// One bad source does not hold up the others.
bool bakeAll(const std::vector<std::string>& sources, const Path& assets = {}) {
    bool allBaked = true;
    for (const std::string& source : sources) {
        try {
            bake::Job job(CORVIE_ROOT, source, assets);
            bake::bakeSource(job);
        } catch (const bake::Error& error) {
            std::cerr << error.what() << '\n';
            allBaked = false;
        }
    }
    return allBaked;
}

int run(const std::vector<std::string>& arguments) {
    // No arguments at all are treated like an option, which leads to the usage below.
    const std::string command = arguments.empty() ? "--help" : arguments[0];
    if (command == "sheet" && arguments.size() >= 3) {
        bake::makeSheet(Path(CORVIE_ROOT) / "assets", {arguments.begin() + 2, arguments.end()}).save(arguments[1]);
    } else if (command == "stamp" && arguments.size() == 3) {
        bakeAndStamp(arguments[1], arguments[2]);
    } else if (command == "--into" && arguments.size() >= 3) {
        return bakeAll({arguments.begin() + 2, arguments.end()}, arguments[1]) ? 0 : 1;
    } else if (command == "sheet" || command == "stamp" || command.starts_with('-')) {
        std::cerr << usage;
        return 2;
    } else if (!bakeAll(arguments)) {
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
