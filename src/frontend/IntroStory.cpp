/*
 * Tells the opening story as a series of panels, each a picture with a caption typed out beneath
 * it. A panel fades in while its caption types, holds, and fades out, and the drop of `alp` below
 * zero brings on the next. The accept key darkens the screen instead, and both ways end in
 * `finish`, which makes the title. A hidden key sequence is followed all the while and leads to
 * another room.
 */
#include "frontend/IntroStory.h"

#include <algorithm>

#include "frontend/Quitting.h"
#include "frontend/Screen.h"
#include "frontend/StoredSettings.h"
#include "frontend/Title.h"
#include "runtime/ObjectTypes.h"
#include "state/GlobalState.h"
#include "ui/Keys.h"

namespace corvie {
namespace {

struct Panel {
    std::string_view caption;
    int hold; ///< frames from the end of the caption to the fade
    int pace = 2;
};

// musOnceUponATime is written to the length of these.
constexpr Panel panels[] = {
    {"Before the dark,{15}\nthe world had a loaf,{15}\nand two to cut it:{15}\nmonsters{15} and people.", 45},
    {"Then came a lean winter.\nCounting,{15} the people found\ntoo many mouths. They drove\nthe monsters under the hill\nwith fire.",
     60},
    {"A barrier was set,{15} like a cork,{15}\nin the throat of the world.", 40},
    {"So they made it their home.\nThey built the BRAIN, which\ndreamed up bread and air.\nThe king raised his own son,\nand a human foundling, too.",
     30},
    {"But.{22}.{22}.", 20},
    {"The foundling left them\nan empty throne.", 45},
    {"Then something small got in.\nIt dined, {15}and it multiplied.\nIt ate the BRAIN to the rind.\nNo loaves,{15} no clean water now;\nonly the long wait for supper.",
     50},
    {". . .", 50, 5},
    {"They still said 'please'.", 50},
    {"Now and then a human fell.\nThe king kept their souls\nin jars. He never said who\nhad been fed the rest.", 50},
    {"One day,{15} late in the harvest,{15}\na girl in large boots,{15}\nwho had been told not to\ngo there,{15} followed a crow\nup the hill no one uses.",
     50},
    {"The crow sailed over the hole,{15}\nfor a crow has wings.\nShe had only boots{15}.{15}.{15}.", 50},
    {"Down below,\nsomeone laid a plate.", 70, 4},
};
constexpr int panelCount = std::size(panels);
// The picture sprite holds one frame for each panel and then the border: frames 0 to 12 and 13.
// Adding a panel moves the border's frame along.
constexpr int borderFrame = panelCount;

} // namespace

void objIntroStory::create() {
    audio().stopAll();
    objQuitting::replace(world());
    loadSettings(world());
    // Has to follow `loadSettings`, so that the music below starts at the stored volume.
    audio().setVolumes(global.mus, global.snd);
    audio().play("musOnceUponATime");
    // `listenForHiddenKeys` raises this pitch with each key, so a fresh start puts it back.
    audio().setPitch("sndInteract", 1);
    hiddenKeys_ = ShippedSettings(world()).hiddenKeys;
    beginPanel();
}

void objIntroStory::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case endOfHold: phase_ = Phase::fading; break;
        case endOfSkip: finish(); break;
    }
}

void objIntroStory::step() {
    if (phase_ == Phase::skipping) {
        alp2 += 0.1;
    } else {
        // Capped at 1 but not at 0, because falling below zero is the signal that the panel is
        // over. While skipping, `alp` stands still, so no new panel can begin.
        alp = std::min(alp + (phase_ == Phase::fading ? -0.1 : 0.1), 1.0);
        type();
    }
    if (below(alp, 0)) {
        // Leaves before `beginPanel` could read past the end of `panels`.
        if (++num == panelCount) return finish();
        beginPanel();
    }
    if (acceptPressed(keys())) skip();
    listenForHiddenKeys();
}

void objIntroStory::beginPanel() {
    phase_ = Phase::showing;
    alp = 0;
    caption_.start(panels[num].caption, panels[num].pace);
}

void objIntroStory::type() {
    // The caption is given an empty voice because the blip is made separately below.
    if (!caption_.step(world(), Voice{})) return;
    // The blip goes by the letter that comes next, so each word is heard just before it shows.
    Voice{.sound = "sndBattleVoice", .silentLetters = " ,.#*\n"}.speak(caption_.upcoming(), world());
    if (caption_.complete()) setTimer(endOfHold, panels[num].hold);
}

void objIntroStory::skip() {
    phase_ = Phase::skipping;
    caption_.rewind();
    // Were the hold to run out now, the phase would go back to fading and the darkening would
    // stop. The cover is black after 10 frames, and the title follows at 20.
    setTimer(endOfHold, 0);
    setTimer(endOfSkip, 20);
}

void objIntroStory::finish() {
    audio().stop("musOnceUponATime");
    world().make<objTitle>({320, 240});
    destroy();
}

void objIntroStory::listenForHiddenKeys() {
    // The bounds test comes first, so an empty or finished sequence reads nothing. A wrong key is
    // ignored and loses no progress.
    if (codeIndex >= hiddenKeys_.size() || !keys().pressed(hiddenKeys_[codeIndex])) return;
    audio().play("sndInteract");
    // The pitch climbs with the position in the sequence: 1, 1.2, 1.4 and so on.
    audio().setPitch("sndInteract", 1 + 0.2 * static_cast<double>(codeIndex));
    if (++codeIndex == hiddenKeys_.size()) world().goToRoom("rmPassword");
}

void objIntroStory::draw(Painter& painter) {
    beginScreen(painter, Align::left);
    painter.sprite("sprStoryImage", num, {}, {.scale = 2, .alpha = alp});
    // Drawn without `alp`, so the border stays solid while the pictures inside it fade.
    painter.sprite("sprStoryImage", borderFrame, {}, {.scale = 2});
    const Colour ink = global.flavor ? Colour{192, 130, 38} : colours::white;
    const Colour shadow = global.flavor ? Colour{74, 41, 11} : dimGrey;
    const std::string text = caption_.shownText();
    painter.text({112, 322}, text, {.colour = shadow, .alpha = alp, .lineSpacing = 30});
    painter.text({110, 320}, text, {.colour = ink, .alpha = alp, .lineSpacing = 30});
    // Comes last so that skipping darkens the border and the text as well.
    painter.cover(colours::black, alp2);
}

void registerIntroStory(ObjectTypes& types) {
    types.add<objIntroStory>("objIntroStory");
}

} // namespace corvie
