/*
 * Looks up the reaction to a chosen name in a fixed table, and falls back to one ordinary row when
 * no entry matches. Both the table and the fallback are function-local statics, built on first
 * use, so the references handed out stay valid after the call.
 */
#include "frontend/SpecialNameTable.h"

#include <algorithm>
#include <cctype>

namespace corvie {
namespace {

using enum SpecialName::Verdict;

// Zero or negative times give an empty string. Nested calls build blocks: 4 copies plus a line
// break, repeated 10 times, make 10 lines with 40 copies.
std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

const std::vector<SpecialName>& table() {
    static const std::vector<SpecialName> rows = {
        {{"aaaaaa"}, allowed, {"Not original..."}},
        {{"brivel"}, refused, {"Taken."}},
        {{"maubry"}, refused, {". . ."}},
        {{"zolt"}, refused, {"one legend per cave, kid. pick again."}},
        {{"gorlat"}, refused, {"HEH HEH HEH. NOT EVEN MOST OF IT."}},
        {{"inder", "sollow", "wlq"}, allowed, {"H-H-HAH! YOU RISKY LITTLE PUNK.\nWHO TOLD YOU THAT ONE?"}},
        {{"hesqua"},
         refused,
         {"g1LLs9gi11z", "x0Kq7 vvR3", "AAAAAAAAAAAAAAAA", "s4lt5aLT54", "HELPHELPHELPHELP", "n0w4t3R0", "Zr8uu2Lk",
          "h00kh0OKh", "7dRy7drY7", "qP3x 9mWe", "f1Nf1nF", "b6Tj0cX2y", "uN0d3R", "kk4Vz81s", "5c4L3sS", "wR2e8nN0t"}},
        {{"jovrin"}, refused, {"Request denied."}},
        {{"ruxbol", "rxb", "ruxbo"}, refused, {"........................Not yours."}},
        {{"borval"}, refused, {"Child, I... please. It is all I have."}},
        {{"caddow"}, refused, {"P-please don't. I'm s-still using it."}},
        {{"supper"}, endsGame, {""}},
        {{"ysolt"}, allowed, {"The Unburied."}},
        {{"corvie"}, allowed, {"So you do still remember."}},
        {{"quorve"}, refused, {repeated(repeated("DON'T EVEN TRY. ", 4) + '\n', 10)}},
        {{"tolvy"}, allowed, {"Sleep well, stranger."}},
        {{"crow"}, allowed, {"Caw to you, too.\nWelcome to Corvie,\nby the Corvie team."}},
        {{"candle", "moth", "cactus", "carrot", "donut"},
         allowed,
         {"Thank you for playing, and for\nany videos that you upload of it!"}},
        {{"brain"}, allowed, {"\"wh0 l3ft th3\nd00r 0p3n?\""}},
        {{"zib", "karnox", "pellu", "eyvo"}, allowed, {"One of the team! Wipe your feet."}},
    };
    return rows;
}

} // namespace

const SpecialName& specialName(std::string name) {
    static const SpecialName ordinary{{}, allowed, {"Are you sure with this name?"}};
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char may hold.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const SpecialName& row : table()) {
        // The whole name must match: "Crow" becomes "crow" and finds its row, while "crows" goes
        // on to the ordinary one. If two rows shared a name, the earlier would win.
        if (std::ranges::count(row.names, name) > 0) return row;
    }
    return ordinary;
}

} // namespace corvie
