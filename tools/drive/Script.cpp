/*
 * Turns lines of text into actions on a harness, and prints what they ask for. Each line becomes a
 * short-lived object that looks its first word up in a table and calls the entry's function, which
 * reads its own arguments from the rest of the line. A word that cannot be read throws, and the
 * loop over the script turns that into an error with the line's number and ends the run. The same
 * table supplies the help text, so a new command needs only one entry.
 */
#include "drive/Script.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "drive/Harness.h"
#include "drive/Reading.h"
#include "drive/Walker.h"
#include "runtime/Numbers.h"
#include "state/Variables.h"

namespace corvie {
namespace {

constexpr std::string_view usage = "usage: corvie-drive [SCRIPT]\n";

// Thrown by the readers below and caught in `runScript`. It carries nothing, because the catcher
// still has the line's text and number.
struct NotUnderstood {};

void require(bool condition) {
    if (!condition) throw NotUnderstood{};
}

/// One line of a script, with the readers of its words and what each command does.
class Line {
public:
    // The words are a stream that every reader takes from, so the order in which a command calls
    // its readers is the order of the words on the line.
    Line(Harness& game, const std::string& text, std::ostream& out) : game_(game), words_(text), out_(out) {}

    void run() {
        std::string name;
        // An empty line and a comment both end here without an error.
        if (!(words_ >> name) || name.starts_with('#')) return;
        const auto command = std::ranges::find(commands(), name, &Command::name);
        require(command != commands().end());
        command->run(*this);
        // Only the command knows how many words it takes, so what is left over shows after it has
        // run: `wait 5 6` plays five frames and is then refused.
        require(rest().empty());
    }

    /// Every command, with the words that it takes and what it does, as `--help` lists them.
    static void describeCommands(std::ostream& out) {
        constexpr int column = 22;
        for (const Command& command : commands()) {
            std::string call = std::string(command.name) + ' ' + std::string(command.words);
            // Pads the call to 22 characters, or to one more than its length if it is longer.
            // After the first line it is replaced by 22 spaces, so that further lines of the
            // description stand under the first.
            call.resize(std::max<std::size_t>(call.size() + 1, column), ' ');
            std::istringstream lines{std::string(command.does)};
            for (std::string line; std::getline(lines, line); call.assign(column, ' ')) {
                out << "  " << call << line << '\n';
            }
        }
    }

private:
    struct Command {
        std::string_view name;
        std::string_view words;
        std::string_view does; ///< a line each
        // A plain function pointer, so the entries must be lambdas without captures; they get at
        // the line through their argument.
        void (*run)(Line&);
    };

    static const std::vector<Command>& commands() {
        // Built once, at the first call. The order here is the order in the help.
        static const std::vector<Command> all = {
            {"seed", "N", "seeds the generator", [](Line& line) { line.game_.world.chance().seed(line.whole()); }},
            {"month", "N", "sets the month that the calendar gives, 1 to 12", [](Line& line) { line.month(); }},
            {"savedir", "PATH", "saves in that folder, made if it is missing", [](Line& line) { line.saveFolder(); }},
            {"newgame", "", "new-game values and default settings", [](Line& line) { line.game_.newGame(); }},
            {"set", "NAME VALUE", "sets one variable of global: set item2 Alley Key", [](Line& line) { line.set(); }},
            {"room", "NAME X Y", "enters the room at that spawn point", [](Line& line) { line.room(); }},
            {"create", "OBJECT X Y", "makes an instance there", [](Line& line) { line.create(); }},
            {"press", "KEY", "holds the key for a frame and lets go for one",
             [](Line& line) { line.game_.press(line.key()); }},
            {"hold", "KEY", "holds the key down", [](Line& line) { line.game_.hold(line.key()); }},
            {"release", "KEY", "lets go of the key", [](Line& line) { line.game_.release(line.key()); }},
            {"wait", "N", "plays N frames", [](Line& line) { line.game_.wait(line.whole()); }},
            {"walk", "X Y", "finds the way there and walks it by the arrow keys; prints why, if she is stopped",
             [](Line& line) { line.tell(Walker(line.game_).walkTo(line.point())); }},
            {"leave", "ROOM", "walks out by the exit that leads there, until the room has changed; prints why not",
             [](Line& line) { line.tell(Walker(line.game_).leaveFor(line.roomName())); }},
            {"use", "OBJECT", "walks up to the nearest by her way, faces it and presses Z; prints why not",
             [](Line& line) { line.tell(Walker(line.game_).use(line.objectType())); }},
            {"read", "on", "turns the pages by keys until the box closes, asks a question or waits",
             [](Line& line) { line.read(); }},
            {"answer", "left|right", "reads on, and gives that answer to the question",
             [](Line& line) { line.answerQuestion(); }},
            {"print", "WHAT",
             "prints a variable of global by its name, or\n"
             "room: the room's name\n"
             "player: her x, her y, and 1 if she may walk or 0 if not; none if there is no player\n"
             "count OBJECT: how many instances of it there are\n"
             "playing: the tunes and sounds that are playing\n"
             "texts: every text of the last frame, with \" | \" between them\n"
             "drawn: everything that the last frame drew, a line each and in order: each sprite with its frame,\n"
             "  each text with its font and the colours of its letters, and each shape, where on the screen, at\n"
             "  which scale and in which colour and alpha (left out at 1), and by which object",
             [](Line& line) { line.out_ << line.report() << '\n'; }},
            {"shot", "FILE", "writes the last frame as a PNG", [](Line& line) { line.game_.shot(line.rest()); }},
        };
        return all;
    }

    std::string word() {
        std::string next;
        require(static_cast<bool>(words_ >> next));
        return next;
    }

    // Takes all that is left of the line, so a value or path may hold spaces: after `set item2`,
    // it gives `Alley Key`. Spaces at both ends are dropped, and so is the carriage return of a
    // Windows line ending. If nothing is left, the search gives `npos`, which plus 1 is 0, and the
    // result is empty.
    std::string rest() {
        std::string text;
        std::getline(words_ >> std::ws, text);
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

    // Turns a reader's empty result into the one error that the script loop understands.
    template <class T>
    static T known(const std::optional<T>& value) {
        if (!value) throw NotUnderstood{};
        return *value;
    }

    double number() { return known(parseNumber(word())); }
    Key key() { return known(keyNamed(word())); }
    // Braces evaluate their parts from left to right, so x is read before y; the arguments of an
    // ordinary call would have no such order.
    Point point() { return {number(), number()}; }

    int whole() {
        const double value = number();
        // Accepts 0 and 12, refuses -1 and 2.5. The upper bound keeps the conversion below within
        // a 32-bit `int`, which ends a little above 2.1e9.
        require(value >= 0 && value <= 2e9 && value == std::floor(value));
        return static_cast<int>(value);
    }

    std::string objectType() {
        // The name is looked up before it is used, so an unknown type ends the script as a line
        // not understood.
        std::string name = word();
        require(game_.world.types().find(name) != nullptr);
        return name;
    }

    std::string roomName() {
        std::string name = word();
        require(game_.assets.roomNumber(name).has_value());
        return name;
    }

    static const Variable& variable(const std::string& name) {
        const Variable* found = findVariable(name);
        if (!found) throw NotUnderstood{};
        return *found;
    }

    void month() {
        game_.host.currentMonth = whole();
        require(game_.host.currentMonth >= 1 && game_.host.currentMonth <= 12);
    }

    void saveFolder() {
        game_.host.saveFolder = rest();
        require(!game_.host.saveFolder.empty());
        std::error_code ignored; // a folder that cannot be made is a way to try a save that fails
        std::filesystem::create_directories(game_.host.saveFolder, ignored);
    }

    void set() {
        const Variable& target = variable(word());
        require(target.assign(rest()));
    }

    void room() {
        // Read into a variable first, because a call may evaluate its arguments in either order
        // and the name stands before the point. `create` does the same with its type.
        const std::string name = roomName();
        game_.enterRoom(name, point());
    }

    // Prints only a walk that failed. The script goes on after it, so a later line can still look
    // at the state.
    void tell(const Walk& walk) {
        if (!walk) out_ << walk << '\n';
    }

    void create() {
        const std::string type = objectType();
        game_.world.start();
        game_.world.make(type, point());
        game_.world.changeRoom();
    }

    void read() {
        // The word has to be there, though it chooses nothing.
        require(word() == "on");
        readOn(game_);
    }

    void answerQuestion() {
        const std::string side = word();
        require(side == "left" || side == "right");
        answer(game_, side == "left" ? Answer::left : Answer::right);
    }

    // The fixed words are tested before the variables, so they win over a variable of the same
    // name. Anything else but `room` is taken for a variable, and an unknown one is a line not
    // understood.
    std::string report() {
        const std::string what = word();
        if (what == "count") return std::to_string(game_.count(objectType()));
        if (what == "player") return describePlayer();
        if (what == "playing") return listPlaying();
        if (what == "texts") return onOneLine(game_.drawn());
        if (what == "drawn") return withoutLastBreak(game_.frame().listing());
        if (what != "room") return variable(what).text();
        game_.world.start();
        return game_.world.room().name;
    }

    std::string describePlayer() const {
        const auto* player = game_.world.first<objMainChar>();
        if (!player) return "none";
        return formatNumber(player->x) + ' ' + formatNumber(player->y) + (player->canMove ? " 1" : " 0");
    }

    std::string listPlaying() const {
        std::string names;
        for (const std::string& name : game_.world.audio().allPlaying()) names += (names.empty() ? "" : " ") + name;
        return names;
    }

    static std::string withoutLastBreak(std::string text) {
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }

    // Texts may hold line breaks of their own; here `a\r\nb` becomes `a b`, so that the answer to
    // one print stays on one line.
    static std::string onOneLine(std::string text) {
        std::erase(text, '\r');
        std::ranges::replace(text, '\n', ' ');
        return text;
    }

    Harness& game_;
    std::istringstream words_;
    std::ostream& out_;
};

} // namespace

void describeDriver(std::ostream& out) {
    out << usage
        << "Plays the game with no window and no sound device, one command a line from SCRIPT or else from standard\n"
           "input. It starts at the first room with an empty save folder, seed 1, in June. A line that starts with #\n"
           "is left out. It exits with 2 at a line that it does not understand, and with 1 if the game fails.\n\n";
    Line::describeCommands(out);
    out << "\nKEY is one of:";
    constexpr std::size_t width = 100;
    // Starting at the full width makes the first name open a new line, as 100 plus anything is
    // over the limit.
    std::size_t column = width;
    // Runs through the enumeration in order and stops before `Other`, which is not listed.
    for (Key key = Key::A; key != Key::Other; key = key + 1) {
        const std::string name = keyName(key);
        if (column + name.size() + 1 > width) {
            out << "\n ";
            // Counts the space just written; each name then adds its length and the space before
            // it.
            column = 1;
        }
        out << ' ' << name;
        column += name.size() + 1;
    }
    out << '\n';
}

// Checks the words before the harness is made, so a wrong call costs no start of the game. A
// script that cannot be opened is answered like too many words, with the usage and 2.
int runDriver(const std::vector<std::string>& words, std::istream& input, bool inputIsTerminal, std::ostream& out,
              std::ostream& errors) {
    if (words.size() == 1 && (words[0] == "--help" || words[0] == "-h")) {
        describeDriver(out);
        return 0;
    }
    std::ifstream file;
    if (words.size() == 1) file.open(words[0]);
    if (words.size() > 1 || (words.size() == 1 && !file)) {
        errors << usage << "corvie-drive --help lists the commands.\n";
        return 2;
    }
    // The hint goes to `errors`, so `out` carries only what the commands print.
    if (words.empty() && inputIsTerminal) {
        errors << "corvie-drive: reading commands from standard input, one a line, until Ctrl-D; --help lists them.\n";
    }
    Harness game;
    return runScript(game, words.empty() ? input : file, out, errors);
}

// Runs the lines in order until the end, or until the first one that is not understood. Blank
// lines and comments are counted too, so the number fits the file. Only `NotUnderstood` is caught
// here; any other exception, such as a `Fault`, passes on to the caller.
int runScript(Harness& game, std::istream& script, std::ostream& out, std::ostream& errors) {
    int lineNumber = 0;
    for (std::string text; std::getline(script, text);) {
        ++lineNumber;
        try {
            Line(game, text, out).run();
        } catch (const NotUnderstood&) {
            errors << "line " << lineNumber << " is not understood: " << text << '\n';
            return 2;
        }
    }
    return 0;
}

} // namespace corvie
