#include "state/Overworld.h"

namespace corvie {
namespace {

class MenuState : public Overworld {
protected:
    MenuState() { game.enterTestRoom(); }

    void press(std::initializer_list<Key> keys) {
        for (const Key key : keys) game.press(key);
    }
};

using enum Key;

TEST_F(MenuState, EachPressGoesOnePageDeeperAndTheItemBoxKeepsHerStill) {
    global.item = {"Chocolate", "Stick", "Hot-Dog", "None", "None", "None", "None", "None"};
    press({C, Z});
    EXPECT_EQ(player().mact, MenuPage::item);
    EXPECT_FALSE(player().canItem);
    press({Up, Z, Left, X});
    // Up from the first row wraps to index 2, the last of the three items, and X leaves the item's
    // choices with both cursors where they were.
    EXPECT_EQ(std::tuple(player().mact, player().canItem, player().ipos, player().gipos),
              std::tuple(MenuPage::item, false, 2, objMainChar::dropItem));
    press({Enter});
    EXPECT_EQ(game.count("itemBox"), 0);
    press({Z});
    EXPECT_EQ(game.count("itemBox"), 1);
    EXPECT_TRUE(player().canMenu);
    EXPECT_FALSE(player().canMove);
    EXPECT_EQ(player().position(), (Point{320, 240}));
}

TEST_F(MenuState, CancelGoesBackOnePageAtATime) {
    // Ctrl and Shift do here what C and X do in the other tests.
    press({Ctrl, Down, Z});
    EXPECT_EQ(player().mact, MenuPage::stat);
    press({X, Up, Z, Shift});
    EXPECT_EQ(player().mact, MenuPage::nothing);
    EXPECT_FALSE(player().canMenu);
    press({X});
    EXPECT_TRUE(player().canMenu && player().canMove);
}

TEST_F(MenuState, RowsWithNothingBehindThemDoNothing) {
    global.item[0] = noItem;
    press({C, Z, Up, Z});
    EXPECT_EQ(player().mact, MenuPage::nothing);
    EXPECT_EQ(game.count("topicPage"), 0);
    global.talkOption = true;
    // The cursor is still on the row where Z did nothing before, so talkOption alone makes the
    // difference.
    press({Z});
    EXPECT_EQ(game.count("topicPage"), 1);
    EXPECT_FALSE(player().canMove);
}

TEST_F(MenuState, NothingElseLetsHerWalkWhileItIsOpen) {
    press({C});
    player().freeIn(1); // as a scene or a box that closes gives control back
    game.world.make("objRoomIntro", {});
    // Twelve frames outlast both the delayed release and the fade, each of which would otherwise
    // let her walk.
    game.wait(12);
    game.holdFor(Right, 6);
    EXPECT_EQ(player().position(), (Point{320, 240}));
    EXPECT_FALSE(player().canMenu);
}

TEST_F(MenuState, ItDoesNotOpenDuringAFade) {
    for (const char* fade : {"objRoomIntro", "objRoomOutro"}) {
        SCOPED_TRACE(fade);
        game.world.make(fade, {});
        press({C});
        EXPECT_TRUE(player().canMenu);
        game.wait(30);
    }
}

TEST_F(MenuState, ItOpensOnlyOnceTheDangerLookHasAlmostFaded) {
    // The look fades by a tenth a frame, before the menu key is read.
    const std::pair<double, bool> cases[] = {{0.3, true}, {0.4, false}, {1, false}};
    for (const auto& [look, opens] : cases) {
        SCOPED_TRACE(look);
        player().alping = false;
        player().alp = look;
        press({C});
        EXPECT_EQ(player().canMenu, !opens);
        if (opens) press({X});
        game.wait(12);
        ASSERT_TRUE(player().canMenu && player().canMove);
    }
}

} // namespace
} // namespace corvie
