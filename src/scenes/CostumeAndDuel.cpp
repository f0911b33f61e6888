// A mysterious stranger challenges her, and turns out to be Zolt. And the king's son, who has no part in it.

#include "dialogue/Vocabulary.h"
#include "scenes/Scenes.h"
#include "state/Encounters.h"
#include "world/karnox/Caddow.h"
#include "world/karnox/Diner.h"
#include "world/karnox/DuelGround.h"

namespace corvie::scenes {
namespace {

using Duellist = objZoltBattleTrigger;

// The pose is captured by value, because the effect runs after this function has returned.
Effect strangerStrikes(objZoltScene::Pose pose) {
    return [=](Director& d) { d.each<objZoltScene>([&](auto& stranger) { stranger.img = pose; }); };
}

// The key wants the story below duelCalled and the closing page sets duelCalled, so the scene
// shuts itself out once it has been played to its end. A talk that stops earlier leaves the key as
// it was.
Block challenge() {
    // He begins in his own voice, and remembers just in time.
    return {.key = [](Director& d) { return global.event < StoryEvent::duelCalled && talking<objZoltScene>(1)(d); },
            .pages = {
                zolt("* Hm-hm-hmmm, ta-dum, ta-d-").turnsAfter(6),
                zolt("* Ahem. A-HEM. Lower. Ahem.").turnsAfter(6),
                say("* Well met, human! It is I:\n  a total stranger!"),
                say("* I have ridden a long way, on\n  foot, to offer you a duel!\n* There is no charge!"),
                say("* Meet me at the far end of town.\n  East. Past the coffin shop.\n  You cannot miss it.")
                    .then(strangerStrikes(objZoltScene::pointing)),
                say("* There you shall learn what\n  monsters are made of! Besides\n  the obvious!"),
                say("* See you soon... pardoner.").then(strangerStrikes(objZoltScene::looming)),
                close(20).then(tell(&objZoltScene::leave)).then(setEvent(StoryEvent::duelCalled)),
            }};
}

// Shared by faceOff() and reckoning(), so a change here shows on both. It finishes the sentence
// that "In the claws..." begins, and has to follow that page directly.
Page unmasking() {
    return zolt("* ...Of the Glorious Zolt, Captain\n  of the Royal Guard, and also\n  the Royal Guard!")
        .then([](Director& d) { d.each<Duellist>([](auto& him) { him.col = colours::white; }); });
}

// Last page of both verdicts and of the reckoning, and the one place in these scenes that sets up
// Zolt's battle: objToFight is made where she stands, and enemyIndex names the opponent.
Page draw() {
    return handOver().then([](Director& d) {
        d.world().make<objToFight>(d.player().position());
        global.enemyIndex = enemy::zolt;
        // Written whichever way this page was reached, after the stained verdict and the reckoning
        // too, so from here on talk no longer tells how she was judged.
        d.each<Duellist>([](auto& him) { him.talk = Duellist::spotless; }); // ends the silhouettes' fade
    });
}

void weighHer(Director& d) {
    d.each<Duellist>(
        [](auto& him) { him.talk = global.route == Route::pacifist ? Duellist::spotless : Duellist::stained; });
}

Block faceOff() {
    return {.key = [](Director& d) { return !global.genocide() && talking<Duellist>(Duellist::faceOff)(d); },
            .pages = {
                say("* Halt,{15} human!"),
                say("* Your long and frankly\n  meandering journey ends here..."),
                say("* In the claws..."),
                unmasking(),
                zolt("* Eh-heh-hah,{15} you poor fool!\n  Your face! It is all skin\n  and astonishment!"),
                zolt("* You never dreamed{15} that the\n  handsome cowboy was me, in a\n  slightly larger hat!"),
                zolt("* But enough of this prattle,\n  excellent though it is."),
                zolt("* I have something important to\n  say. I have not rehearsed it."),
                chain().then(weighHer),
            }};
}

/// What he makes of her, between the same beginning and the same end.
Block verdict(Duellist::Talk talk, std::initializer_list<const char*> findings) {
    // Two opening pages, one for each finding, then five to close: five findings make 12 pages,
    // and draw() is the twelfth.
    std::vector<Page> pages{zolt(ZoltFace::solemn, "* ..."), zolt(ZoltFace::resolved, "* Human.")};
    for (const char* finding : findings) pages.push_back(zolt(ZoltFace::resolved, finding));
    // Added after the loop, so any number of findings, even none, still leads to the same test and
    // the same battle.
    pages.insert(pages.end(),
                 {
                     zolt(ZoltFace::resolved, "* Kindness is easy with\n  the harmless. Here is its\n  final test."),
                     zolt(ZoltFace::resolved, "* Prove that you will not\n  raise your hand, even\n  against..."),
                     zolt(ZoltFace::resolved, "* A killer with no mercy\n  in him anywhere."),
                     zolt(ZoltFace::resolved, "* En garde."),
                     draw(),
                 });
    return {.key = talking<Duellist>(talk), .pages = std::move(pages)};
}

// No kill count is read here. That she has killed nobody rests on weighHer having seen
// Route::pacifist.
Block spotlessVerdict() {
    return verdict(Duellist::spotless,
                   {
                       "* Everyone you met tried to\n  eat you, and you have been\n  polite about it.",
                       "* I keep a ledger. By my\n  sums, done twice...",
                       "* You have killed nobody.",
                       "* I know of no one else down\n  here who can say so. It is\n  a great thing.",
                       "* However.",
                   });
}

// Has to fit every route that is neither pacifist nor genocide, so the lines can accuse her but
// cannot name a victim or a number.
Block stainedVerdict() {
    return verdict(Duellist::stained,
                   {
                       "* Your hands are not clean.",
                       "* Somebody did not come home\n  to supper. I can feel it\n  in my bones.",
                       "* Yet it hangs on you like a\n  borrowed coat. I doubt\n  the idea was yours.",
                       "* You can still do better.\n  I have to think that\n  anybody can.",
                       "* And so.",
                   });
}

// Runs from the greeting straight to draw(), with no chain() and no verdict, so weighHer is not
// called and talk stays at faceOff until draw() changes it.
Block reckoning() {
    return {.key = [](Director& d) { return global.genocide() && talking<Duellist>(Duellist::faceOff)(d); },
            .pages = {
                say("* Halt,{15} demon."),
                say("* Your journey ends here."),
                say("* In the claws..."),
                unmasking(),
                zolt("* I was their guard. I was making\n  up a quiz."),
                zolt("* They were only hungry, and you\n  killed every one. I knew their\n  names. I call the roll."),
                zolt("* I tried to shrug it off. My\n  shoulders would not do it."),
                zolt("* En garde."),
                draw(),
            }};
}

// Each of the three blocks built on this asks for a different state, so at most one of them can
// match. She also has to be in rmDTBegin and within 90 of him.
Condition caddowIs(objCaddow::State state) {
    return [=](Director& d) {
        return global.caddowDState == state && d.world().inRoom("rmDTBegin") && d.playerNear<objCaddow>(90);
    };
}

// Ends each talk with Caddow. mood() is asked at this point and its answer replaces the state,
// which picks the block for the next talk: if it gives friendly after the first meeting,
// caddowLikesHer() is next.
Page partFromCaddow() {
    return close(3).then([](Director& d) {
        global.caddowDState = objCaddow::mood();
        d.each<objCaddow>([](auto& fawn) {
            fawn.talking = false;
            fawn.dir = Facing::down;
        });
    });
}

Block meetingCaddow() {
    return {.key = caddowIs(objCaddow::stranger),
            .pages = {
                caddow(CaddowFace::friendly,
                       "* Oh, hello!{15} Are you a child\n  too? I thought they had\n  stopped making us."),
                caddow(CaddowFace::beaming,
                       "* I can tell,{15} because nobody\n  picks a striped sweater\n  for themselves."),
                caddow(CaddowFace::friendly,
                       "* You look sweet.{15} Not in the\n  eating way! I hope we can\n  be friends."),
                caddow(CaddowFace::beaming, "* I'm Caddow.{15} Let's meet\n  again, further on. Do try\n  to last."),
                partFromCaddow(),
            }};
}

Block caddowLikesHer() {
    return {.key = caddowIs(objCaddow::friendly),
            .pages = {caddow(CaddowFace::friendly, "* I like you already. It\n  saves time, down here."),
                      partFromCaddow()}};
}

Block caddowListens() {
    return {.key = caddowIs(objCaddow::uneasy),
            .pages = {caddow(CaddowFace::uneasy,
                             "* It's funny,{15} I can't hear\n  one tummy rumbling. It's\n  never been so quiet."),
                      partFromCaddow()}};
}

} // namespace

Script costumeAndDuel() {
    return {challenge(), faceOff(),       spotlessVerdict(), stainedVerdict(),
            reckoning(), meetingCaddow(), caddowLikesHer(),  caddowListens()};
}

} // namespace corvie::scenes
