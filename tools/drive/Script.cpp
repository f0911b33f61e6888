#include "drive/Script.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>

#include "drive/Harness.h"
#include "drive/Reading.h"
#include "drive/Walker.h"
#include "runtime/Numbers.h"
#include "state/Variables.h"

namespace corvie {
namespace {

struct NotUnderstood {};

void require(bool condition) {
    if (!condition) throw NotUnderstood{};
}

/// One line of a script, with the readers of its words and what each command does.
class Line {
public:
    Line(Harness& game, const std::string& text, std::ostream& out) : game_(game), words_(text), out_(out) {}

    void run() {
        static const std::map<std::string, void (*)(Line&)> commands = {
            {"seed", [](Line& line) { line.game_.world.chance().seed(line.whole()); }},
            {"month", [](Line& line) { line.month(); }},
            {"savedir", [](Line& line) { line.saveFolder(); }},
            {"newgame", [](Line& line) { line.game_.newGame(); }},
            {"set", [](Line& line) { line.set(); }},
            {"room", [](Line& line) { line.room(); }},
            {"create", [](Line& line) { line.create(); }},
            {"press", [](Line& line) { line.game_.press(line.key()); }},
            {"hold", [](Line& line) { line.game_.hold(line.key()); }},
            {"release", [](Line& line) { line.game_.release(line.key()); }},
            {"wait", [](Line& line) { line.game_.wait(line.whole()); }},
            {"read", [](Line& line) { line.read(); }},
            {"answer", [](Line& line) { line.answerQuestion(); }},
            {"walk", [](Line& line) { line.tell(Walker(line.game_).walkTo(line.point())); }},
            {"leave", [](Line& line) { line.tell(Walker(line.game_).leaveFor(line.roomName())); }},
            {"use", [](Line& line) { line.tell(Walker(line.game_).use(line.objectType())); }},
            {"print", [](Line& line) { line.out_ << line.report() << '\n'; }},
            {"shot", [](Line& line) { line.game_.shot(line.rest()); }},
        };
        std::string name;
        if (!(words_ >> name) || name.starts_with('#')) return;
        require(commands.contains(name));
        commands.at(name)(*this);
        require(rest().empty());
    }

private:
    std::string word() {
        std::string next;
        require(static_cast<bool>(words_ >> next));
        return next;
    }

    std::string rest() {
        std::string text;
        std::getline(words_ >> std::ws, text);
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

    template <class T>
    static T known(const std::optional<T>& value) {
        if (!value) throw NotUnderstood{};
        return *value;
    }

    double number() { return known(parseNumber(word())); }
    Key key() { return known(keyNamed(word())); }
    Point point() { return {number(), number()}; }

    int whole() {
        const double value = number();
        require(value >= 0 && value <= 2e9 && value == std::floor(value));
        return static_cast<int>(value);
    }

    std::string objectType() {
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
        const std::string name = roomName();
        game_.enterRoom(name, point());
    }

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
        require(word() == "on");
        readOn(game_);
    }

    void answerQuestion() {
        const std::string side = word();
        require(side == "left" || side == "right");
        answer(game_, side == "left" ? Answer::left : Answer::right);
    }

    std::string report() {
        const std::string what = word();
        if (what == "count") return std::to_string(game_.count(objectType()));
        if (what == "player") return describePlayer();
        if (what == "playing") return listPlaying();
        if (what == "drawn") return onOneLine(game_.drawn());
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
