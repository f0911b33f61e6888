// The king's death: nine last lines on a black screen, a long silence, and dust.

#include <array>

#include "battle/DeathDust.h"
#include "battle/SpeechBubble.h"
#include "enemies/Borval.h"
#include "state/GlobalState.h"
#include "state/MainChar.h"
#include "ui/Keys.h"

namespace corvie {
namespace {

constexpr Voice voice{.sound = "sndBorvalVoice", .silentLetters = " ,.#*!?-"};

/// Frames of `sprBorvalBattle`.
enum Part { kneeling = 11, stricken = 12, proud = 13, leering = 14, darkKneeling = 24 };

// A larger pace than the usual 3 marks the lines that are spoken differently.
struct Line {
    const char* words;
    int pace = 3;
};
using Farewell = std::array<Line, 9>;

// Counted from 0, so the face changes with the fourth line, on either route.
constexpr int lineOfChangedFace = 3;
constexpr Line wound{"I have felled\nso many trees.\nI never asked\nhow it felt."};

// Keep all nine entries filled: a shorter list would still compile and leave null words at the
// end.
constexpr Farewell blessing{{
    {"Ah.\nThat was the\none, I think."},
    wound,
    {"...", 5},
    {"Well struck."},
    {"No, don't cry."},
    {"I was so afraid\nthat you were\ntoo small for\nwhat comes next."},
    {"But look at you.\nThere is nobody\ndown here as\nstrong. You will\nlive, out there."},
    {"Keep your feet\ndry. Eat when\nyou can.", 4},
    {"I am so...\nvery... prou...", 5},
}};

constexpr Farewell curse{{
    {"No. With all I\nswallowed...?"},
    wound,
    {"It cannot be.\nA mere child."},
    {"Ha. Ha, ha."},
    {"Go on, then.\nThe door is\nyours. Wipe\nyour feet."},
    {"Did you think I\nwas the worst?"},
    {"My people have\nwaited in the\ndark for long\nenough. Some of\nthem make me\nlook gentle."},
    {"One of them is\nup already,\nsomewhere,\nputting on\nhis boots.", 4},
    {"And he will\ncut you down...\nlike so much...\nkindling.", 5},
}};

const Farewell& farewell() {
    return global.genocide() ? curse : blessing;
}

// Handed to DeathDust by the constructor below; the World parameter is there only to fit what it
// expects.
void fellKing(World& /*world*/) {
    ++global.kills;
    global.event = StoryEvent::kingGone;
    global.borvalAlive = false;
}

class objBorvalDeath final : public DeathDust {
public:
    objBorvalDeath() : DeathDust(fellKing, borvalTint) {}

private:
    void create() override {
        // Chosen before the base class's create(), so that it starts with the right sprite in
        // place.
        if (global.genocide()) setSprite("sprBorvalGenoDeath");
        DeathDust::create();
    }
};

// Runs on timers and keys: 120 frames of silence, the nine lines, 200 frames more, the dust, and
// 250 frames until it leaves. It has to outlive the king's dust, because it keeps the screen black
// and the heroine frozen.
class objBorvalDeathScene final : public Instance {
    enum Timer { speak = 1, crumble = 2, leave = 3 };

    void create() override {
        blend = global.flavor ? borvalTint : colours::white;
        setTimer(speak, 120);
    }

    void onTimer(int timer) override {
        switch (timer) {
            case speak: return say(0);
            case crumble: return turnToDust();
            default:
                world().make("objRoomIntro", viewCentre());
                // step() freezes her every frame, so she is released only here, as the scene
                // destroys itself.
                if (auto* player = world().first<objMainChar>()) player->freeIn(30);
                destroy();
        }
    }

    void step() override {
        freezePlayer(world());
        // Body and head shiver apart: each coordinate has a one in sixteen chance of being a pixel
        // off in any frame.
        for (Point& shiver : shivers_) shiver = {chance().oneIn(16) ? 1.0 : 0.0, chance().oneIn(16) ? 1.0 : 0.0};
        if (!talk_) return;
        text_.step(world(), voice);
        // Accepting works only on a finished line. Cancelling finishes the current one, once more
        // than two letters are shown.
        if (acceptPressed(keys()) && text_.complete()) {
            say(num_ + 1);
            text_.pause(3);
        } else if (cancelPressed(keys()) && text_.shown() > 2) {
            text_.finish();
        } else if (keys().held(Key::C) || keys().held(Key::Ctrl)) {
            hurry();
        }
    }

    // Works in rounds of four frames: the second finishes the line and the fourth goes on to the
    // next, so holding the key passes a line about every four frames.
    void hurry() {
        skip_ = (skip_ + 1) % 4;
        if (skip_ == 2) text_.finish();
        if (skip_ == 0 && text_.complete()) say(num_ + 1);
    }

    void say(int line) {
        num_ = line;
        talk_ = line < std::ssize(farewell());
        if (!talk_) return setTimer(crumble, 200);
        text_.start(farewell()[line].words, farewell()[line].pace);
    }

    void turnToDust() {
        world().make<objBorvalDeath>(position());
        // Hides the scene's own king, now that objBorvalDeath stands in his place.
        alpha = 0;
        audio().play("sndDust");
        for (Instance* king : world().all("objBorval")) king->deactivate();
        leavePacifistRoute();
        grantExperience();
        setTimer(leave, 250);
    }

    // The Genocide route sets fixed totals. Otherwise 20 is added, and reaching expn exactly is
    // enough for a level: with expn at 30, going from 10 to 30 raises lv by one. It rises once at
    // most, and the sound is skipped if it doesn't.
    void grantExperience() {
        if (global.genocide()) {
            global.expp = 125;
            global.lv = 5;
        } else {
            global.expp += 20;
            if (global.expp < global.expn) return;
            ++global.lv;
        }
        audio().play("sndLevelUp");
    }

    void draw(Painter& painter) override {
        // num_ stays at 9 after the last line, so the changed face remains through the silence.
        const Part head = num_ < lineOfChangedFace ? stricken : global.genocide() ? leering : proud;
        painter.cover(colours::black);
        painter.sprite(*sprite(), global.genocide() ? darkKneeling : kneeling, position() + shivers_[0], lookOf(*this));
        painter.sprite(*sprite(), head, position() + shivers_[1], lookOf(*this));
        if (!talk_) return;
        painter.setFont("fntBattle");
        painter.setAlign(Align::left);
        drawSpeech(painter, Bubble::large, blend, text_.shownText());
    }

    Typewriter text_;
    std::array<Point, 2> shivers_; ///< of the body and of the head
    int num_ = 0;
    int skip_ = 0; ///< frames for which the hurrying key has been held
    bool talk_ = false;
};

} // namespace

void addBorvalDeath(ObjectTypes& types) {
    // The frame speed is 0 because draw() picks the frames itself. objBorvalFight::idle() makes
    // the scene by this name.
    types.add<objBorvalDeathScene>(
        "objBorvalDeathScene",
        {.sprite = "sprBorvalBattle", .scale = 2, .frameSpeed = 0, .depth = battleDepth::backdrop});
    types.add<objBorvalDeath>("objBorvalDeath", bodyData("sprBorvalDeath", 0));
}

} // namespace corvie
