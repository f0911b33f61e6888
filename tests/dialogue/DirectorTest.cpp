/*
 * Plays short scripts through the dialogue box in a simulated game and checks what is typed,
 * drawn, heard and changed. A script is a list of blocks, each a condition with its pages; the
 * fixture hands it to the world, makes a Director and runs one frame, after which a test moves on
 * by waiting or pressing keys. Results are read back from the drawn frame, the director and the
 * global state, which conditions and effects use too. Successive frame counts run on from one
 * another, so an added wait or key press can shift the numbers that follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "dialogue/Vocabulary.h"
#include "drive/Harness.h"
#include "drive/Reading.h"
#include "platform/PixelCanvas.h"
#include "state/InteractTrigger.h"
#include "support/Heart.h"

namespace corvie::scenes {
namespace {

bool always() {
    return true;
}

// Reads the event afresh at each call, so a block can come alive during a talk once an effect sets
// its event.
Condition atEvent(StoryEvent event) {
    return [event] { return global.event == event; };
}

class Dialogue : public testing::Test {
protected:
    Dialogue() { game.enterTestRoom(); }

    /// Opens the box and runs the frame in which it finds its first page.
    void play(Script script) {
        // The director is made without arguments and gets its script by way of the world, so the
        // script has to be there first.
        game.world.provide(std::move(script));
        director = game.world.make<Director>({});
        game.wait(1);
    }
    void playPages(std::vector<Page> pages) { play({{always, std::move(pages)}}); }

    // Counts from the present frame, not from the start of the page. If the condition is not met
    // within 300 frames the test is marked failed but goes on, and the result is only the time
    // waited.
    int framesUntil(const std::function<bool()>& condition) {
        const auto start = game.world.frameNumber();
        EXPECT_TRUE(game.waitUntil(condition, 300));
        return static_cast<int>(game.world.frameNumber() - start);
    }
    int framesUntilShown(const std::string& text) {
        return framesUntil([&] { return game.shows(text); });
    }

    Harness game;
    // Tests false once the box has closed. Declared after game, it is destroyed before it.
    Handle<Director> director;
};

TEST_F(Dialogue, TypesAtThePaceOfItsMarks) {
    playPages({say("ab,{12}c\nd{slow 4}e{red}f{/}"), say("xyz").slow(2)});
    EXPECT_EQ(framesUntilShown("ab,"), 3);
    // The mark {12} holds c back until 12 frames after the comma, where an unmarked letter takes
    // one.
    EXPECT_EQ(framesUntilShown("ab,c"), 12);
    // From c to e is 1 + 4 = 5 frames: d at the usual pace, with none spent on the line break,
    // then e at {slow 4}.
    EXPECT_EQ(framesUntilShown("c\nde"), 5);
    EXPECT_EQ(framesUntilShown("def"), 4);
    game.holdFor(Key::Enter, 1);
    EXPECT_EQ(framesUntilShown("x"), 3);
    // With slow(2), y and z take 2 * 2 = 4 frames.
    EXPECT_EQ(framesUntilShown("xyz"), 4);
}

TEST_F(Dialogue, AColourMarkColoursOnlyTheLettersUpToItsEnd) {
    playPages({say("* Only {red}two{/} are\n  {yellow}left{/} here.")});
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("here."); }, 300));
    const DrawnText* page = game.frame().text("here.");
    ASSERT_NE(page, nullptr);
    // The plain pieces around the marks are checked too, since a colour running on past its {/}
    // would show there.
    for (const auto& [part, colour] : {std::pair{"* Only ", colours::white},
                                       {"two", colours::red},
                                       {" are", colours::white},
                                       {"left", colours::yellow},
                                       {" here.", colours::white}}) {
        EXPECT_TRUE(page->inColour(part, colour)) << '"' << part << "\" in " << game.frame().listing();
    }
}

TEST_F(Dialogue, KeysHurryAndTurnPagesButNeverPassAChoice) {
    // The 90-frame pause after "one" keeps the page unfinished while the keys are tried, so the
    // text cannot complete by itself and hide what a key did.
    playPages({say("one{90} and more"), say("second page"), ask("Well?", "Yes", "No"), close(3)});
    game.press(Key::X);
    game.press(Key::Z);
    EXPECT_EQ(game.drawn(), "one") << "too early for either key";
    // Three letters show by now, so X works, and it cuts the pause short as well.
    game.press(Key::X);
    EXPECT_EQ(game.drawn(), "one and more");

    game.hold(Key::C);
    EXPECT_EQ(framesUntil([&] { return director->num() == 1; }), 4);
    EXPECT_EQ(framesUntilShown("second page"), 2);
    // At about four frames a page, 60 frames with C still down would run far past the choice if
    // the key could answer it.
    game.wait(60);
    EXPECT_TRUE(game.shows("Well?") && game.shows("Yes | No"));
}

TEST_F(Dialogue, HoldingEitherSkipKeyFinishesAPageInTwoFramesAndTurnsItInFour) {
    for (const Key key : {Key::C, Key::Ctrl}) {
        game.enterTestRoom();
        playPages({say("a rather long first page"), say("second"), close(3)});
        game.hold(key);
        EXPECT_EQ(framesUntilShown("a rather long first page"), 2);
        // Counted from the full page, so the whole page takes 2 + 2 = 4 frames.
        EXPECT_EQ(framesUntil([&] { return director->num() == 1; }), 2);
        game.release(key);
    }
}

TEST_F(Dialogue, AGabblerTypesTwoOrThreeLettersAFrameAndNeverLeavesTheLastTwo) {
    std::set<std::size_t> steps;
    // Ten lengths in a row leave different remainders after steps of two and three, which puts the
    // rule about the last letters to work.
    for (std::size_t length = 40; length < 50; ++length) {
        game.enterTestRoom();
        playPages({Speaking{Speaker::rxb}(std::string(length, 'a')), handOver()});
        // The frame limit ends the loop if typing stalls, and the check after the loop then fails.
        for (std::size_t shown = 0, frame = 0; shown < length && frame < length; ++frame) {
            game.wait(1);
            const std::size_t now = game.drawn().size();
            if (now == shown) continue;
            // The step that completes the text stays out of the set, since it may carry the last
            // one or two letters along and so be longer than three.
            if (now < length) {
                steps.insert(now - shown);
                EXPECT_GE(length - now, 3U) << "the last letters come with the rest, of " << length;
            }
            shown = now;
        }
        EXPECT_TRUE(game.shows(std::string(length, 'a')));
    }
    EXPECT_EQ(steps, (std::set<std::size_t>{2, 3}));
}

TEST_F(Dialogue, ASpeakerIsInHisColourOnlyWithTheFlavourOn) {
    const Colour purple = *speakerRow(Speaker::lankrig).colour;
    for (const bool flavour : {false, true}) {
        game.enterTestRoom();
        global.flavor = flavour;
        playPages({lankrig("MMMMMMMM"), handOver()});
        ASSERT_TRUE(game.waitUntil([&] { return game.shows("MMMMMMMM"); }));
        // Packed as 0xRRGGBB to match whole pixels, so the check is made on the rendered picture
        // and not on the record of drawn text.
        const std::uint32_t rgb = purple.red << 16 | purple.green << 8 | purple.blue;
        EXPECT_EQ(std::ranges::count(game.picture().pixels(), rgb) > 0, flavour) << "flavour " << flavour;
    }
}

TEST_F(Dialogue, TheBoxStaysAtTheBottomUntilSheIsBelowTheMiddleOfTheView) {
    // Standing exactly at 240 does not count as below the middle; of the three heights only 241
    // sends the box to the top.
    for (const auto& [y, top] : {std::pair(239.0, 300.0), {240.0, 300.0}, {241.0, 20.0}}) {
        SCOPED_TRACE(y);
        game.enterTestRoom({320, y});
        playPages({say("where"), handOver()});
        ASSERT_TRUE(game.waitUntil([&] { return game.shows("where"); }));
        // Starts at the screen's lower edge so that the highest top among the box's shapes wins.
        double boxTop = screenHeight;
        for (const DrawnShape& shape : game.frame().shapes)
            if (shape.by == "objGLOBALDIALOGUE") boxTop = std::min(boxTop, shape.box.top);
        EXPECT_EQ(boxTop, top);
        EXPECT_GT(game.frame().text("where")->at.y, top);
    }
}

TEST_F(Dialogue, AFaceSpeaksWhileItsPageTypesInTheSpeakersTintAndVinesDressTheBox) {
    global.flavor = true;
    global.clothes = true;
    playPages({borval(BorvalFace::grave, "A warning that takes its time to type."), handOver()});
    std::set<int> framesWhileTyping;
    game.afterFrame = [&] {
        if (const DrawnSprite* face = game.frame().sprite("sprBorvalFace")) framesWhileTyping.insert(face->frame);
    };
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("type."); }));
    // The hook refers to a set local to this test, while game outlives the test body, so it is
    // dropped once the typing is done.
    game.afterFrame = nullptr;
    const auto grave = static_cast<int>(BorvalFace::grave);
    EXPECT_EQ(framesWhileTyping, (std::set<int>{grave, grave + 1})) << "the mouth opens and shuts";
    game.wait(10);
    const DrawnSprite* face = game.frame().sprite("sprBorvalFace");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->frame, grave) << "and is shut once the page is typed";
    EXPECT_EQ(face->colour, *speakerRow(Speaker::borval).colour);
    const DrawnSprite* vines = game.frame().sprite("sprVines");
    ASSERT_TRUE(vines);
    EXPECT_EQ(vines->at, (Point{20, 300})) << "at the corner of the box, here at the bottom";
    EXPECT_EQ(vines->colour, colours::white);
}

TEST_F(Dialogue, ThreeSpeakersWriteInFontsOfTheirOwn) {
    // The same characters are looked for under each font: the recorded text stays as the script
    // has it, even in fntWingdings, and only the font name differs.
    for (const auto& [speaker, font] : {std::pair{Speaker::narrator, "fntFixedsys"},
                                        {Speaker::lankrig, "fntFixedsys"},
                                        {Speaker::zolt, "fntZolt"},
                                        {Speaker::gorlath, "fntGorlath"},
                                        {Speaker::qelmor, "fntWingdings"}}) {
        game.enterTestRoom();
        playPages({Speaking{speaker}("Mmm, wow: 0123"), handOver()});
        ASSERT_TRUE(game.waitUntil([&] { return game.shows("Mmm, wow: 0123"); }));
        const DrawnText* page = game.frame().text("Mmm, wow: 0123");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->font, font) << "speaker " << static_cast<int>(speaker);
        readOn(game);
    }
}

TEST_F(Dialogue, XHurriesAPageOnlyOnceMoreThanTwoLettersShow) {
    for (const auto& [shown, hurried] : {std::pair("a", false), {"ab", false}, {"abc", true}}) {
        SCOPED_TRACE(shown);
        game.enterTestRoom();
        // Eight letters at four frames each need some 30 frames, so if the full text shows right
        // after the press, X brought it.
        playPages({say("abcdefgh").slow(4)});
        framesUntilShown(shown);
        game.press(Key::X);
        EXPECT_EQ(game.shows("abcdefgh"), hurried);
    }
}

TEST_F(Dialogue, AnswersChooseVariantsAndTheCursorStaysUntilReset) {
    playPages({
        ask("", "Tea", "Nothing"),
        say("Poured.").onRight("Suit yourself."),
        ask("Sure?", "Yes", "No"),
        ask("Cake?", "Yes", "No").resetCursor().closeOnRight(3),
        close(3).then(setEvent(StoryEvent::dummyFought)),
    });
    answer(game, Answer::right);
    EXPECT_EQ(readOn(game), "Suit yourself.\nSure? \n");
    // The cursor has not moved since the first answer, so the second question opens on the right.
    // Z there answers No, and resetCursor puts the cursor back on the left for the third.
    EXPECT_EQ(director->apos, Answer::right);
    game.press(Key::Z);
    readOn(game);
    EXPECT_EQ(director->apos, Answer::left);
    game.press(Key::Left); // goes round to the right
    game.press(Key::Z);
    // The right answer ends the talk through closeOnRight, so the last page and its setEvent are
    // not reached and the event keeps its starting value.
    EXPECT_FALSE(director);
    EXPECT_EQ(global.event, StoryEvent::asleep);
}

TEST_F(Dialogue, TheHeartStandsJustLeftOfTheAnswerThatIsChosen) {
    playPages({ask("* Tea?", "Yes", "Never")});
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("Never"); }, 300));
    for (const auto& [key, chosen, other] : {std::tuple{Key::Right, "Never", "Yes"}, {Key::Left, "Yes", "Never"}}) {
        game.press(key);
        EXPECT_TRUE(heartBeside(game.frame(), chosen));
        EXPECT_FALSE(heartBeside(game.frame(), other));
    }
}

TEST_F(Dialogue, EffectsRunOnceEvenWhenHurriedPast) {
    int opened = 0;
    int reached = 0;
    int hurriedPast = 0;
    int frames = 0;
    playPages({say("a long enough line")
                   .then([&] { ++opened; })
                   .atLetter(12, [&] { ++reached; })
                   .atLetter(16, [&] { ++hurriedPast; })
                   .everyFrame([&] { ++frames; }),
               close(3)});
    game.wait(4);
    EXPECT_EQ(reached, 0);
    // The frame in which play opened the page counts as well: 1 + 4 = 5.
    EXPECT_EQ(frames, 5);
    // These are eleven letters, blanks included, one short of the twelfth that the effect waits
    // for.
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("a long enou"); }));
    EXPECT_EQ(reached, 0);
    game.wait(1);
    ASSERT_TRUE(game.shows("a long enoug"));
    EXPECT_EQ(reached, 1) << "in the frame of its letter";
    EXPECT_EQ(hurriedPast, 0);
    // X fills the page up to its 18th letter, jumping over the 16th, whose effect must still run.
    game.press(Key::X);
    ASSERT_TRUE(game.shows("a long enough line"));
    EXPECT_EQ(hurriedPast, 1) << "in the frame that hurries past its letter";
    readOn(game);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(hurriedPast, 1);
}

TEST_F(Dialogue, AVariantInWordsKeepsAllOfItsPageAndOneGivenAsAPageKeepsWhatEveryVariantKeeps) {
    std::set<std::string> ran;
    // The name is copied into the effect, which outlives the argument, but ran is held by
    // reference and has to outlive the pages. A set tells which effects ran, not how often.
    const auto mark = [&](const std::string& name) { return Effect([&ran, name] { ran.insert(name); }); };
    const Page base = say("base")
                          .at(Side::top)
                          .then(mark("own"))
                          .atLetter(1, mark("own letter"))
                          .everyFrame(mark("own frame"))
                          .alwaysThen(mark("kept"))
                          .alwaysAtLetter(1, mark("kept letter"))
                          .alwaysEveryFrame(mark("kept frame"));
    const std::set<std::string> all{"own", "own letter", "own frame", "kept", "kept letter", "kept frame"};
    const std::set<std::string> kept{"kept", "kept letter", "kept frame"};
    // A variant in words replaces only the text. A variant page brings its own effects in place of
    // the plain ones and takes the base's side unless it sets one; the nested case shows that the
    // kept effects last through two levels.
    const struct {
        const char* what;
        Page page;
        std::string words;
        Side side;
        std::set<std::string> effects;
    } cases[] = {
        {"no variant", base, "base", Side::top, all},
        {"in words", base.when(always, "words"), "words", Side::top, all},
        {"as a page",
         base.when(always, say("a page").then(mark("its own"))),
         "a page",
         Side::top,
         {"kept", "kept letter", "kept frame", "its own"}},
        {"as a page within one", base.when(always, say("outer").when(always, say("inner"))), "inner", Side::top, kept},
        {"as a page with a side", base.when(always, say("low").at(Side::bottom)), "low", Side::bottom, kept},
    };
    for (const auto& [what, page, words, side, effects] : cases) {
        SCOPED_TRACE(what);
        game.enterTestRoom();
        // The pages built from base share its effects, which all write to this one set, so each
        // round starts by emptying it.
        ran.clear();
        playPages({page, close(3)});
        ASSERT_TRUE(game.waitUntil([&] { return director->talkEnd(); }, 60));
        EXPECT_EQ(director->text(), words);
        EXPECT_EQ(director->side(), side);
        EXPECT_EQ(ran, effects);
        readOn(game);
    }
}

TEST_F(Dialogue, JumpsChainsAndPagesThatTurnThemselves) {
    // Set before play, because the first frame already passes over "kind" and lands on the second
    // page.
    global.route = Route::genocide;
    play({
        {atEvent(StoryEvent::awake), {say("earlier block"), close(3)}},
        {atEvent(StoryEvent::asleep),
         {
             say("kind").onGenocide(skipPage()),
             say("broken off").cutOff(),
             say("hum").turnsAfter(6),
             jumpTo("last"),
             say("never"),
             say([] { return "hp " + std::to_string(global.hp); }).label("last"),
             chain().then(setEvent(StoryEvent::awake)),
         }},
    });
    EXPECT_EQ(director->text(), "broken off");
    // "broken off" is ten letters with its blank, and cutOff turns the page as the typing ends,
    // without a key.
    EXPECT_EQ(framesUntil([&] { return director->text() == "hum"; }), 10);
    // Two frames go to typing "hum" and six to turnsAfter(6); jumpTo then leads to the label, past
    // "never".
    EXPECT_EQ(framesUntil([&] { return director->text() == "hp 20"; }), 2 + 6);
    // The effect on chain sets the event, and the search for a live block then finds one that
    // stands earlier in the script.
    EXPECT_EQ(readOn(game), "hp 20\nearlier block\n");
}

TEST_F(Dialogue, AWaitingPageOutlastsItsKeyUntilRestarted) {
    play({{atEvent(StoryEvent::asleep), {say("Ask."), waitForAnswer().then(setEvent(StoryEvent::awake))}},
          {atEvent(StoryEvent::awake), {say("Answered."), close(3)}}});
    readOn(game);
    game.press(Key::Z);
    game.holdFor(Key::C, 20);
    ASSERT_TRUE(director && director->waiting());
    // Makes the director look through the blocks anew; the waiting page's effect has set the
    // event, so the second block is now the live one.
    director->restart();
    EXPECT_EQ(readOn(game), "Answered.\n");
}

TEST_F(Dialogue, TwoLiveBlocksBothActAndTheLaterSpeaks) {
    play({{atEvent(StoryEvent::asleep), {say("first"), close(3).then(setEvent(StoryEvent::puzzlesExplained))}},
          {atEvent(StoryEvent::asleep), {say("second"), close(3).then([] { global.g = 7; })}}});
    // The first block's words are not shown, yet its effect runs. The event it sets does not stop
    // the second block, which was live when the talk began.
    EXPECT_EQ(readOn(game), "second\n");
    EXPECT_EQ(global.event, StoryEvent::puzzlesExplained);
    EXPECT_EQ(global.g, 7);
}

TEST_F(Dialogue, EachEndGivesControlBackInItsOwnTime) {
    const auto free = [&] { return game.player().canMove; };
    playPages({close(20)});
    EXPECT_EQ(framesUntil(free), 20);
    playPages({close(0)});
    // With 0, control is back within the one frame that play itself runs.
    EXPECT_TRUE(free());
    // No block is live at the starting event, so the box is gone after its first frame and control
    // follows 3 frames later.
    play({{atEvent(StoryEvent::awake), {say("not live")}}});
    EXPECT_FALSE(director);
    EXPECT_EQ(framesUntil(free), 3);
    // Stands last because control does not come back here, and a later count would start with the
    // player still held.
    playPages({handOver()});
    EXPECT_FALSE(game.waitUntil(free, 100));
}

TEST_F(Dialogue, EverySpeakerHasAVoiceThatSkipsPunctuation) {
    game.world.setFrameRate(1000); // At the usual rate a blip is over within its frame.
    // Relies on the speakers being numbered from 0 to lankrig without gaps; one numbered higher
    // would go untested.
    for (int row = 0; row <= static_cast<int>(Speaker::lankrig); ++row) {
        const auto speaker = static_cast<Speaker>(row);
        game.world.audio().stopAll();
        bool blippedEarly = false;
        // Set before the page opens, since playPages runs a frame of its own. The marks and blanks
        // come ahead of the first letter, so a sound heard before "a" shows is theirs.
        game.afterFrame = [&] { blippedEarly |= !game.shows("a") && !game.world.audio().allPlaying().empty(); };
        playPages({Speaking{speaker}("* ,.!?-        abcdefghijkl"), handOver()});
        // Kept in a variable so that the hook is dropped before the assertion: a failed ASSERT
        // leaves the test at once, and the hook refers to a local of this round.
        const bool typed = game.waitUntil([&] { return game.shows("abcde"); });
        game.afterFrame = nullptr;
        ASSERT_TRUE(typed);
        EXPECT_FALSE(blippedEarly) << "a mark or a blank sounds; speaker " << row;
        const auto playing = game.world.audio().allPlaying();
        ASSERT_EQ(playing.size(), 1) << "each blip cuts off the last; speaker " << row;
        EXPECT_TRUE(playing[0].starts_with(speakerRow(speaker).blip));
        readOn(game);
    }
}

TEST_F(Dialogue, AHotspotOpensOnlyWhenFacedAndItsPressesDoNothingElse) {
    // The type has to be registered before enterTestRoom places an object of it.
    addHotspot(game.world.types(), "objTestSign");
    game.world.provide(Script{{playerNear("objTestSign", 60), {say(""), close(3)}}});
    game.enterTestRoom({320, 240}, {{.type = "objTestSign", .area = Box{300, 272, 340, 300}}});
    // The sign lies below the player, so facing up turns away from it and the press must leave the
    // player free.
    global.dir = Facing::up;
    game.wait(1);
    game.press(Key::Z);
    EXPECT_TRUE(game.player().canMove);

    global.dir = Facing::down;
    game.wait(1);
    // The page is empty and so has nothing left to type, while Z stays down for 20 frames. If the
    // held key counted as a fresh press, the box would close here.
    game.holdFor(Key::Z, 20);
    game.wait(1);
    EXPECT_EQ(game.count("objGLOBALDIALOGUE"), 1) << "the opening press turns no page";
    // close(3) is over well within the 20 frames, so Z is still down when the player is free again
    // and facing the sign, and the box must not reopen.
    game.holdFor(Key::Z, 20);
    EXPECT_EQ(game.count("objGLOBALDIALOGUE"), 0) << "the closing press opens nothing";
    EXPECT_TRUE(game.player().canMove);
}

} // namespace
} // namespace corvie::scenes
