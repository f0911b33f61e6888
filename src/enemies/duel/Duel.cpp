// The duel with Zolt. He cannot be hit, spared or fled from: it goes on for as long as she does.

#include <algorithm>

#include "battle/Fight.h"
#include "enemies/Roster.h"
#include "enemies/duel/Blasters.h"
#include "enemies/duel/Bones.h"
#include "enemies/duel/Brothers.h"
#include "enemies/duel/DuelAttacks.h"
#include "state/GlobalState.h"
#include "world/karnox/DuelGround.h"

namespace corvie {
namespace {

using Face = objZoltFight::Face;

// One step of a turn's script, picked by fight().num.
struct Line {
    const char* words = nullptr; ///< none: he stops talking and attacks
    std::optional<Face> face;
    const char* afterSlash = nullptr; ///< in place of the words, if she chose FIGHT
};

struct Turn {
    std::vector<Line> lines;
    const char* narration; ///< in the menu that follows
};

// Indexed by fight().turn. The empty seventh line of the first turn has no words, so script()
// attacks there and the two lines after it are left for later.
const Turn turns[] = {
    {{{"What is this? You will\nnot draw? At a DUEL?\nI had the street\nswept!", Face::eager,
       "Oho! Straight for the\nribs! At last, someone\nwho read the\ninvitation!"},
      {"Very well! A target\nthat holds still is\nhalf the work.", Face::grinning,
       "Then I shall hold\nnothing back. I have\nno pockets to hold\nit in."},
      {"The hour has come,\nhuman, to unveil..."},
      {"THE HIGH NOON\nSUNDOWN!!", Face::proud},
      {"...", Face::proud},
      {"Nothing? Not a gasp?\nYou have never heard\nof it? There were\nPOSTERS.", Face::puzzled},
      {},
      {"Well? Impressed?\nI painted the sign\nmyself."},
      {"And that was merely\nthe overture! Now for\nthe showdown to end\nall showdowns!"}},
     "* The sandstorm is coming..."},
    {{{"When this is over, my\nbrother and I shall\ncarry you through town."},
      {"There will be bunting.\nHe will stay awake for\nall of it. He promised."},
      {"And then a statue!\nOf me! Life size!\nNo. TALLER!", Face::proud}},
     "* Toxins are flooding the area."},
    {{{"Do you know how long\nit is since we had\na proper supper?"},
      {"I have laid the table.\nI have folded the\nnapkins into little\nYOUS.", Face::hungry}},
     "* Zolt tries to hide his joy."},
    {{{"Your kind shut us in\nthe dark, and went\nhome to dinner.\nI find you guilty.", Face::vengeful},
      {"Of all of it. Every\nempty plate. Somebody\nmust pay, and you are\nthe one who came.", Face::grinning}},
     "* The wind gets wild."},
};

// Runs the duel from the table above. script() looks up the current line and either speaks it,
// attacks, or closes the turn once the lines have run out.
class Zolt final : public Enemy {
    EnemyRow row() const override {
        EnemyRow row{
            .name = "* Zolt",
            .hp = 20,
            .attack = 1,
            .defence = 1,
            .area = 2,
            .storyFigure = true,
            .yieldsWhenWeak = false,
            .dodges = true,
            .boss = true,
            .music = duelMusic,
            .onStage = false,
            .tint = {0, 192, 192},
            .body = "objZoltFight",
            .bodyY = 165,
            .bubble = Bubble::large,
            .font = "fntZoltSmall",
            .voice = {.sound = "sndZoltVoice", .silentLetters = " ,.#*\n", .cutsOff = true},
            .intro = "* Zolt takes ten paces, and then,\n  being short, ten more.",
            .check = "* Has rehearsed this every night for\n  years. Knows all your lines, too.",
            .acts = {{{.label = "* Flirt",
                       .text = "* You admire his spurs.\n* He says that he is married to the\n  law, but spins one "
                               "for you anyway."}},
                     {{.label = "* Tease",
                       .text = "* You ask the hat if there is anyone\n  under it.\n* Zolt goes up on tiptoe, "
                               "shaking."}}},
        };
        // On this route the row differs in its texts and offers no acts, and enter() leaves the
        // brother out.
        if (global.genocide()) {
            row.intro = "* Zolt stands alone in the empty\n  street, with nobody left to watch.";
            row.check = "* The last of the law. In the way.";
            row.acts.clear();
        }
        // Both variants of a line go into the row, the plain words and those for a slash. The
        // checks matter because a string must not be built from a null pointer.
        for (const Turn& turn : turns) {
            row.scriptNarration.emplace_back(turn.narration);
            for (const Line& line : turn.lines) {
                if (line.words) row.scriptSpeech.emplace_back(line.words);
                if (line.afterSlash) row.scriptSpeech.emplace_back(line.afterSlash);
            }
        }
        return row;
    }

    void enter() override {
        for (auto* trigger : world().all<objZoltBattleTrigger>()) trigger->alp = 0;
        world().make("objKarnoxDesertStormBattle", onScreen({}));
        world().make("objKarnoxDesertStormBattle2", onScreen({}));
        Enemy::enter();
        // The brother may be absent, which is why the other methods loop over
        // all<objGorlathFight>() instead of dereferencing a lookup: with none there, nothing
        // happens.
        if (!global.genocide()) world().make<objGorlathFight>(onScreen({200, 125}));
    }

    void onSlash() override {
        // Zolt slides away at once, while the brother's wind-up shoves him back 40 frames later.
        body().sidestep();
        for (auto* brother : world().all<objGorlathFight>()) brother->windUp();
    }

    void script() override {
        const bool slashed = fight().gpos == Command::fight;
        // Only at the first line of a turn, so the brother settles once after a slash and not
        // again with every bubble.
        if (slashed && fight().num == 0) {
            for (auto* brother : world().all<objGorlathFight>()) brother->relax();
        }
        const Turn& turn = turns[fight().turn];
        // This check has to come before the lookup below, since num may have run past the last
        // line.
        if (fight().num >= std::ssize(turn.lines)) return closeTurn(turn);
        const Line& line = turn.lines[fight().num];
        if (!line.words) return openFire();
        // A line without a face keeps the present one. In the first turn the second line sets the
        // grin, and the third, having none, leaves it.
        body().headIm = line.face.value_or(body().headIm);
        // If she slashed but the line has no variant for that, the plain words are spoken.
        fight().speak(slashed && line.afterSlash ? line.afterSlash : line.words);
    }

    void openFire() {
        // Whatever face the talk ended on, he attacks with a grin, and lines after the attack that
        // name no face keep it.
        body().headIm = Face::grinning;
        world().make("objZoltAttacks", boxCentre());
        fight().beginAttack();
    }

    /// The first turn has had its attack in the middle; the others end in theirs. The last turn repeats.
    void closeTurn(const Turn& turn) {
        // Stored now because flavour() is asked later, when fight().turn already points at the
        // next turn.
        narration_ = turn.narration;
        // Read before the turn advances; afterwards the value would be at least 1 and the first
        // turn would be taken for a later one.
        const bool first = fight().turn == 0;
        // With four turns the index stops at 3: 2 becomes 3, and 3 stays 3.
        fight().turn = std::min<int>(fight().turn + 1, std::ssize(turns) - 1);
        if (!first) return openFire();
        // The first turn gets here after its attack, so it makes no second objZoltAttacks; it only
        // resumes the music and moves the fight on.
        audio().resume(duelMusic);
        fight().beginAttack(1);
    }

    // The lowerGun timer may still be running when the turn ends, so the gun is put down here as
    // well.
    void onTurnEnd() override { body().aiming = false; }
    std::string flavour() override { return narration_; }

    // Dereferences the lookup unchecked, so it may be called only while Zolt's body is in the
    // world.
    objZoltFight& body() const { return *world().first<objZoltFight>(); }

    std::string narration_;
};

} // namespace

// Besides the row, this registers the types that the fight makes by name, such as the storms that
// enter() asks for, so they have to be in place before the duel begins.
void addDuel(ObjectTypes& types, EnemyTable& table) {
    table.add<Zolt>(enemy::zolt);
    addBrothers(types);
    addBones(types);
    addBlasters(types);
    addDuelAttacks(types);
}

} // namespace corvie
