// Lankrig: the ghost in the wash-house. It tells its story a turn at a time, whether or not anyone is listening.

#include "enemies/Lankrig.h"

#include <algorithm>

#include "battle/EnemyBody.h"
#include "battle/Fight.h"
#include "enemies/Roster.h"
#include "enemies/Sway.h"
#include "world/ruins/LankrigOW.h"

namespace corvie {
namespace {

// Runs the Lankrig battle as a script. Each call of script() speaks the next line of the current
// turn, launches that turn's attack or, once enough reasons have been given, wins the battle.
// story() is the one table behind both the script and the speech list in the row, and reasoning()
// builds the act that is counted towards the win. Attacks are started by name, so the names in the
// table must agree with those registered by addLankrigAttacks.
constexpr int reason = 2;
// Sets both the length of the Reason act and the threshold in script(), so that the closing text
// and the win belong to the same use, the thirteenth.
constexpr int reasonsNeeded = 13;
constexpr const char* foiled = "* Didn't work...";

class objLankrigFight final : public EnemyBody {
    void start() override { shake = Shake::ignore; }

    void idle() override { arms_.advance(); }

    void draw(Painter& painter) override {
        for (const double side : {1, -1}) {
            // Multiplying by side mirrors the offset, the picture and the swing together: with x
            // at 320, the arms hang at 360 and 280 and turn by opposite angles. The body is drawn
            // afterwards and covers them where they overlap.
            painter.sprite("sprLankrigArm", 0, {x + 40 * side, y},
                           {.scale = 2, .xscale = side, .angle = arms_.angle * side, .colour = blend, .alpha = alpha});
        }
        painter.self(*this);
    }

    Swing arms_{.push = 0.25, .topSpeed = 1, .reach = 15};
};

/// The arm that is already waiting at the edge of the screen, and puts the fleeing soul back.
class objLankrigBack final : public BattleObject {
    // Each timer sets the next: 12 ticks hidden, 5 trembling, 40 still and 30 dragging, 87 in all
    // before the arm lets go.
    enum Timer { seize = 0, steady = 1, drag = 2, letGo = 4 };

    void create() override {
        alpha = 0;
        setTimer(seize, 12);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case seize:
                alpha = 1;
                audio().play("sndMonsterHurt");
                audio().stop("sndFlee");
                fight().haltFlight();
                return setTimer(steady, 5);
            case steady: return setTimer(drag, 40);
            case drag: hspeed = 2; return setTimer(letGo, 30);
            case letGo:
                // The drag has moved fleeAnim along, so it is put back to its starting value
                // before the battle goes on.
                fight().fleeAnim = objFight::fleeStart;
                fight().narrate(foiled);
                destroy();
        }
    }

    void step() override {
        // hspeed stays at zero until the drag begins, so the soul is held in place first and then
        // moves at the arm's own pace: 2 a step for 30 steps, about 60 units.
        fight().fleeAnim += hspeed;
        tremble_ = timerLeft(steady) > 0 ? ghostlyTremor(chance()) : Point{};
    }

    void draw(Painter& painter) override { painter.sprite(*sprite(), frame, position() + tremble_, lookOf(*this)); }

    Point tremble_;
};

struct Turn {
    Lines lines;
    const char* attack;
    int frames = 300;
};

const std::vector<Turn>& story() {
    // Built once, on first use, and kept for the rest of the run, so references to its turns stay
    // valid. Neighbouring string literals without a comma between them form a single line of
    // speech.
    static const std::vector<Turn> turns{
        {{"You came through the\ntown, I suppose.\nYou have met them.",
          "Thin, civil little\ncowards. They would\neat you, and then\napologise to the\nplate."},
         "objLankrigAttack1",
         250},
        {{"They will have said\nthat they are hungry.",
          "Did they say who ate\nthe seed corn?\nWho burned the\n"
          "orchard to keep warm?",
          "No. It is always\nsomething that\nhappened to them."},
         "objLankrigArm",
         250},
        {{"I only went to their\nwindows to talk.",
          "For that they shut me\nin with the laundry.\nNine years of\n"
          "other people's socks.",
          "I have hated them so\nlong that it has\nworn quite smooth."},
         "objLankrigClaw"},
        {{"They never even asked\nmy name. They looked\nat my arms, and\nmade one up.", "''Lankrig''.",
          "I had eleven names,\nand every one of\nthem was nicer."},
         "objLankrigAttack2"},
        {{"But I am neglecting\nmy guest.", "You are going to\nperish, child.\nI shall see to it\nmyself.",
          "Do try to notice\nwhat it is like.\nI'll have questions."},
         "objLankrigDoodleWave1"},
        {{"Shall I tell you how\none comes to be\nlike this?", "There was a royal\nscientist. Clever.\nWarm hands.",
          "She had a cellar\nunder her cellar,\nand no bell on\nthe door.",
          "The dying were sent\nto her for a rest.\nNobody counted how\nmany came back up."},
         "objLankrigAttack1"},
        {{"There was one thing\nthe crown forbade\nher to try.",
          "So she tried it at\nnight. Eleven of us,\n"
          "in one copper tub.",
          "She only wanted us\nnot to die.", "And here is the\nhorror of it, child.\nIt worked."},
         "objLankrigAttack2"},
        {{"...I have never told\nthat to anyone.", "Why you? Six of me\nthink it was\na mistake."}, "objLankrigArm"},
        {{"No matter. A secret\nkeeps very well in\na dead child.",
          "I shall finish you,\nhang myself back on\nthe line, and sleep."},
         "objLankrigClaw"},
    };
    return turns;
}

Act reasoning() {
    Act act;
    const auto resonates = [&act](const std::string& words) {
        // The size is read before the entry goes in, so the first shows 8 * 1 = 8% and the twelfth
        // 8 * 12 = 96%.
        act.push_back({.label = "* Reason", .text = words + " (" + std::to_string(8 * (act.size() + 1)) + "%)"});
    };
    for (const std::string given : {
             "* You point out that you are not from\n  the town, and locked nobody in.",
             "* You explain that the dead make\n  very poor listeners.",
             "* You mention that the door is open\n  now. It could simply leave.",
             "* You say that nine years is a long\n  time, and that you are sorry.",
         }) {
        resonates(given + "\n* Something's resonating...");
    }
    resonates("* You said... some reason.\n* Something's resonating..?");
    for (const std::string tired : {"* Reasoning.", "* Reasoning.", "* Reasoning...?"}) {
        resonates(tired + "\n* Something's resonating...");
    }
    resonates("* Something's resonated...\n* Without any reason.");
    while (act.size() < reasonsNeeded - 1) resonates("* Something's resonating.");
    // Nine entries are written out above and the loop adds three. This one is the thirteenth, and
    // carries no label or percentage.
    act.push_back({.text = "* You reasoned one last time.\n* And it worked successfully!"});
    return act;
}

class Lankrig final : public Enemy {
    EnemyRow row() const override {
        EnemyRow row{
            .name = "* Lankrig",
            .hp = 110,
            .attack = 16,
            .defence = 8,
            .gold = {100, 105, 110},
            .storyFigure = true,
            .fleeable = true,
            .yieldsWhenWeak = false,
            .boss = true,
            .music = "musFailedStar",
            .onStage = false,
            .tint = {125, 65, 125},
            .body = "objLankrigFight",
            .bodyY = 143,
            .bubble = Bubble::large,
            .intro = "* Lankrig unfolds, and goes on\n  unfolding.",
            .check = "* Several people, none of them well.\n* Has not won an argument in years.",
            .checkedDefence = "YES",
            .acts = {{{.label = "* Nothing",
                       .text = "* You do nothing.\n* Lankrig, who has done it for nine\n  years, finds fault with "
                               "your form."}},
                     reasoning()},
            .regular = {"* Lankrig's eyes blink, one after\n  another, like a slow argument.",
                        "* It smells of wet linen and\n  snuffed candles.",
                        "* Something taps you on the far\n  shoulder. Lankrig looks innocent."},
            .scriptNarration = {foiled},
        };
        row.voice.sound = "sndLankrigVoice";
        // Flattens the story's 26 lines, in order, into one list, so a line added to story()
        // reaches the row without a second edit.
        for (const Turn& turn : story()) std::ranges::copy(turn.lines, std::back_inserter(row.scriptSpeech));
        return row;
    }

    void script() override {
        objFight& battle = fight();
        // Tested before anything else, so the last reason wins even halfway through a turn's
        // speech.
        if (battle.uses(reason) >= reasonsNeeded) return battle.win();
        // Once the nine turns are told the counter stays at nine, and the ghost attacks at random
        // without speaking.
        if (battle.turn == std::ssize(story())) {
            return attackWith(chance().pick({"objLankrigAttack1", "objLankrigArm", "objLankrigClaw",
                                             "objLankrigAttack2", "objLankrigDoodleWave1"}),
                              300);
        }
        const Turn& turn = story()[battle.turn];
        // num is neither advanced nor reset here. The first turn has two lines, so 0 and 1 speak,
        // and 2 falls through to the attack.
        if (battle.num < std::ssize(turn.lines)) return battle.speak(turn.lines[battle.num]);
        // The reference above was bound before this increment, so the attack is still that of the
        // turn just told.
        ++battle.turn;
        attackWith(turn.attack, turn.frames);
    }

    void attackWith(std::string_view starter, int frames) {
        world().make(starter, boxCentre());
        fight().beginAttack(frames);
    }

    void onFlee() override {
        // The arm comes only in this room, and starts 13 units to the left of where the soul has
        // got to.
        if (world().inRoom("rmRRHLankrig")) world().make<objLankrigBack>(onScreen({fight().fleeAnim - 13, 305}));
    }

    void outcome() override {
        if (auto* ghost = world().first<objLankrigOW>()) {
            // Remaining HP decides, not the way the battle was won: reasoning it to an end with HP
            // left counts as spared.
            ghost->endBattle(fight().monsterHp > 0 ? objLankrigOW::spared : objLankrigOW::beaten);
        }
    }
};

} // namespace

void addLankrig(ObjectTypes& types, EnemyTable& table) {
    table.add<Lankrig>(enemy::lankrig);
    types.add<objLankrigFight>("objLankrigFight", bodyData("sprLankrig", 0.2));
    types.add<objLankrigBack>("objLankrigBack", {.sprite = "sprLankrigBack", .depth = battleDepth::bullet});
    addLankrigAttacks(types);
}

} // namespace corvie
