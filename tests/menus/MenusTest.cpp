/*
 * Plays the pocket menu, the storage box, the shop, pickups and the older dialogue boxes through
 * key presses, and checks what they draw and what they leave in the player's progress. A test sets
 * up `global`, drives the game through the Harness frame by frame, and then reads the texts,
 * sprites and shapes of the latest frame or the values in `global`. Keys act on whatever screen is
 * open, so the order of the taps matters and a screen has to be closed before the next one is
 * opened. Two of the tests press random keys and check after every step that no item or gold
 * appears or vanishes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "dialogue/SpeakerTable.h"
#include "drive/Harness.h"
#include "menus/Inventory.h"
#include "menus/ItemTable.h"
#include "menus/LegacyBox.h"
#include "menus/Shop.h"
#include "platform/PixelCanvas.h"
#include "support/Heart.h"

namespace corvie {
namespace {

using Names = std::vector<std::string>;

// Takes the first countItems slots, so it gives the right names while the items stand at the front
// without gaps.
Names namesIn(std::span<const std::string> slots) {
    return {slots.begin(), slots.begin() + countItems(slots)};
}

// Compares the empty slots with those left over beyond countItems: of eight slots with three
// items, five must be empty.
bool compact(std::span<const std::string> slots) {
    return std::ranges::count(slots, noItem) == std::ssize(slots) - countItems(slots);
}

// GoogleTest builds this fixture anew for each test, so the room and the Harness don't carry over
// from one to the next.
class MenusTest : public testing::Test {
protected:
    MenusTest() { game.enterTestRoom({320, 240}, {{.type = "objMenu"}}); }

    // Empties the slots first so that nothing of an earlier case stays behind the new names. The
    // copy checks no bounds: there may be no more names than slots.
    static void carry(const Names& names) {
        global.item.fill(std::string(noItem));
        std::ranges::copy(names, global.item.begin());
    }

    // Gives the game two frames after each key, so that one press has taken effect before the next
    // arrives.
    void tap(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            game.press(key);
            game.wait(2);
        }
    }

    /// Opens the menu and does that to the item in the slot; returns the page that it showed.
    std::string act(int slot, objMainChar::ItemAction action) {
        // C opens the menu with the cursor on ITEM, and Z enters the list at its first slot.
        tap({Key::C, Key::Z});
        for (int i = 0; i < slot; ++i) tap({Key::Down});
        tap({Key::Z});
        // The action's value is the number of steps to the right, so the enum must keep the order
        // in which the menu lists them: USE, INFO, DROP.
        for (int i = 0; i < action; ++i) tap({Key::Right});
        tap({Key::Z, Key::X});
        // The page is read before it is closed, since it is gone once she can move again.
        std::string page = game.drawn();
        // Using an item can leave a box of its own open, which takes one more Z. A further call to
        // act would otherwise send its C to that box.
        if (game.world.exists("objMenuUsing")) tap({Key::Z});
        EXPECT_TRUE(game.waitUntil([&] { return game.player().canMove; }, 10)) << page;
        return page;
    }

    // The door is laid around (320, 240), the point that the fixture's room is entered with, so a
    // short push is enough to go in. The wait lets the shop open before the count. A failed ASSERT
    // leaves just this helper, and the calling test goes on.
    void openShop() {
        game.world.make({.type = "objShopEnter", .area = Box{300, 230, 340, 250}});
        game.holdFor(Key::Up, 3);
        game.wait(30);
        ASSERT_EQ(game.count("objShop"), 1);
    }

    Harness game;
};

TEST_F(MenusTest, EveryItemCanBeInspectedUsedAndDropped) {
    for (const Item& item : itemTable()) {
        const std::string name(item.name);
        SCOPED_TRACE(name);
        global.resetProgress();
        // With one HP left, any healing shows, and 1 stays the value to expect from items that
        // don't heal.
        global.hp = 1;
        // The item stands in the middle, so dropping it also shows that the one behind it moves
        // up.
        carry({"Stick", name, "Grittle"});

        const std::string info = act(1, objMainChar::describeItem);
        EXPECT_TRUE(info.ends_with(item.description)) << info;
        // Two line breaks at most keep the page to three lines.
        EXPECT_LE(std::ranges::count(info, '\n'), 2);
        act(1, objMainChar::dropItem);
        EXPECT_EQ(namesIn(global.item), (Names{"Stick", "Grittle"}));
        EXPECT_EQ(global.hp, 1);

        carry({name, "Grittle"});
        act(0, objMainChar::useItem);
        // The cap of 20 is her maximum after resetProgress: an item of 15 brings her from 1 to 16,
        // but one of 24 stops at 20.
        EXPECT_EQ(global.hp, item.heals() ? std::min(1 + item.amount, 20) : 1);
        EXPECT_EQ(global.atkb, item.kind == ItemKind::weapon ? item.amount : 0);
        EXPECT_EQ(global.defb, item.kind == ItemKind::armour ? item.amount : 0);
        // A keepsake stays where it is. A weapon changes places with the Stick in her hand, which
        // takes over its slot. Food is eaten, and armour goes on with nothing to hand back, so in
        // both cases the slot closes up.
        const Names left = item.kind == ItemKind::keepsake ? Names{name, "Grittle"}
                           : item.kind == ItemKind::weapon ? Names{"Stick", "Grittle"}
                                                           : Names{"Grittle"};
        EXPECT_EQ(namesIn(global.item), left);
    }
}

TEST_F(MenusTest, EachItemHealsOrIsWornForItsOwnAmountAndSaysHowItWasUsed) {
    const std::pair<const char*, int> amounts[] = {
        {"Snail Pie", 15},   {"Monster Candy", 10}, {"Spider Donut", 12}, {"Spider Cider", 24}, {"Bandage", 2},
        {"zib flake", 1},    {"Chocolate", 11},     {"Grittle", 2},       {"Hot-Dog", 14},      {"Spider Cross", 18},
        {"Dirty Carrot", 2}, {"Stick", 0},          {"Toy Knife", 3},     {"Faded Ribbon", 3},  {"zib armr", 99}};
    for (const auto& [name, amount] : amounts) {
        global.resetProgress();
        // The maximum is raised so that no healing is cut off: the largest, 24, ends at 25.
        global.hpMax = 99;
        global.hp = 1;
        carry({name});
        // Listening starts again for each item, so that hasStarted answers for this use and not
        // for an earlier one.
        game.listen();
        const std::string page = act(0, objMainChar::useItem);
        // One sum serves all kinds, because an item changes just one of the three values: Snail
        // Pie gives 15 + 0 + 0, Toy Knife 0 + 3 + 0.
        EXPECT_EQ(global.hp - 1 + global.atkb + global.defb, amount) << name;
        // The kind is told from the effect, not from the table, and the wording and the sound must
        // then agree with it.
        const bool heals = global.hp > 1;
        const std::string verb = std::string(name) == "Bandage" ? "reused" : "ate";
        EXPECT_EQ(page,
                  heals ? "* You " + verb + " the " + name + ".\n* You've recovered " + std::to_string(amount) + " HP."
                        : "* You equipped the " + std::string(name) + '.');
        EXPECT_EQ(game.hasStarted("sndHeal"), heals) << name;
        EXPECT_EQ(game.hasStarted("sndConfusionSpell"), !heals) << name;
    }
}

TEST_F(MenusTest, ArmourSwapsWithWhatIsWornAndAnUnknownItemCanOnlyBeDropped) {
    global.armor = "Bandage";
    carry({"Faded Ribbon", "Moon Rock"});
    // The Bandage that she wore takes the ribbon's slot, which leaves Moon Rock in slot 1 for the
    // next two steps.
    EXPECT_EQ(act(0, objMainChar::useItem), "* You equipped the Faded Ribbon.");
    EXPECT_EQ(global.armor, "Faded Ribbon");
    // A name without a row in the item table is refused and kept; dropping it still works.
    EXPECT_EQ(act(1, objMainChar::useItem), "* Moon Rock can't be used here.");
    EXPECT_EQ(namesIn(global.item), (Names{"Bandage", "Moon Rock"}));
    act(1, objMainChar::dropItem);
    EXPECT_EQ(namesIn(global.item), Names{"Bandage"});
}

TEST_F(MenusTest, TheSummaryShowsHerNameLevelHpOutOfHerMaximumAndGold) {
    global.name = "Wren";
    global.lv = 3;
    global.hp = 7;
    global.hpMax = 28;
    global.g = 42;
    tap({Key::C});
    // The texts are matched in the order in which they are drawn, joined by " | ".
    EXPECT_TRUE(game.shows("Wren | lv | 3 | hp | 7 | / | 28 | g | 42")) << game.drawn();
}

TEST_F(MenusTest, TheStatPageShowsTheWeaponsBonusOnAttackAndTheArmoursOnDefence) {
    global.weapon = "Toy Knife";
    global.atkb = 3;
    global.armor = "zib armr";
    global.defb = 99;
    global.g = 42;
    tap({Key::C, Key::Down, Key::Z});
    // The brackets are drawn with a gap and the bonus is a text of its own put into it, so 3 and
    // 99 come after "(+   )" in the listing.
    EXPECT_TRUE(
        game.shows("GOLD | 42 | WPN: | Toy Knife | ARM: | zib armr | ATK | 10 | (+   ) | 3 | DEF | 10 | (+   ) | 99"))
        << game.drawn();
}

TEST_F(MenusTest, TheStatPageCountsKillsInRedOnlyOnTheGenocideRoute) {
    global.kills = 17;
    tap({Key::C, Key::Down, Key::Z});
    EXPECT_EQ(game.frame().text("KILLS:"), nullptr);
    // The page stays open while the route changes, so the count has to appear on the next frame
    // without the menu being opened again.
    global.route = Route::genocide;
    game.wait(1);
    const DrawnText* label = game.frame().text("KILLS:");
    ASSERT_NE(label, nullptr) << game.frame().listing();
    EXPECT_TRUE(label->inColour("KILLS:", colours::red));
    const DrawnText* count = game.frame().text("17");
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->inColour("17", colours::red));
    // y grows downward, so the greater y is the lower text.
    EXPECT_GT(count->at.y, label->at.y) << "the count stands under its label";
}

TEST_F(MenusTest, TheMenuGreysAnEmptyItemEntryAndLightsAnUnreadTopic) {
    // The two cases turn both conditions round at once: empty pockets with an unread topic, then a
    // carried item with nothing unread.
    const struct {
        Names carried;
        bool unread;
        double itemAlpha;
        Colour zib;
    } cases[] = {{{}, true, 0.5, colours::yellow}, {{"Stick"}, false, 1, colours::white}};
    global.talkOption = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unread);
        carry(c.carried);
        global.shouldCheck = c.unread;
        tap({Key::C});
        const DrawnText* item = game.frame().text("ITEM");
        const DrawnText* zib = game.frame().text("ZIB");
        ASSERT_TRUE(item && zib) << game.frame().listing();
        EXPECT_EQ(item->alpha, c.itemAlpha);
        EXPECT_TRUE(zib->inColour("ZIB", c.zib));
        // Closes the menu, so that the C of the next case opens it afresh on the new values.
        tap({Key::X});
    }
}

TEST_F(MenusTest, TheSummaryStandsInTheHalfOfTheScreenAwayFromHer) {
    global.name = "Wren";
    for (const auto& [y, top] : {std::pair{100.0, 100.0}, {240.0, 100.0}, {241.0, 330.0}, {400.0, 330.0}}) {
        SCOPED_TRACE(y);
        game.player().y = y;
        tap({Key::C});
        const DrawnText* name = game.frame().text("Wren");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->at.y, top + 5);
        tap({Key::X});
    }
}

TEST_F(MenusTest, TheHeartStandsBesideTheChosenItemAndThenUnderTheChosenAction) {
    carry({"Stick", "Grittle"});
    tap({Key::C, Key::Z, Key::Down});
    EXPECT_TRUE(heartBeside(game.frame(), "Grittle")) << "beside the second item, not the first";
    EXPECT_FALSE(heartBeside(game.frame(), "Stick"));
    tap({Key::Z});
    // USE stands at both ends of the list because a third step to the right goes round to the
    // first action.
    for (const char* action : {"USE", "INFO", "DROP", "USE"}) {
        EXPECT_TRUE(heartBeside(game.frame(), action)) << action;
        tap({Key::Right});
    }
}

TEST_F(MenusTest, PickupsTakeTheirPrice) {
    // The price of a hot dog hangs on the route and on how far the story has come: 30, then 150,
    // then nothing. The spiders' goods are tried at one point each.
    const std::tuple<const char*, Route, StoryEvent, int> cases[] = {
        {"objGotHotDog", Route::neutral, StoryEvent::townGreeting, 30},
        {"objGotHotDog", Route::genocide, StoryEvent::hotDogStand, 150},
        {"objGotHotDog", Route::genocide, StoryEvent::boatRidden, 0},
        {"objGotSpiderDonut", Route::pacifist, StoryEvent::asleep, 12},
        {"objGotSpiderCider", Route::pacifist, StoryEvent::asleep, 20},
    };
    for (const auto& [type, route, event, price] : cases) {
        carry({"Dirty Carrot"});
        global.g = 200;
        global.route = route;
        global.event = event;
        game.world.make(type, {});
        // The pickup is made while the carrot is still carried, so she holds two things for a
        // moment. Taking the carrot away must leave just the new one, even where it cost nothing.
        game.world.make("objRemoveCarrot", {});
        EXPECT_EQ(200 - global.g, price) << type;
        EXPECT_EQ(countItems(global.item), 1);
        EXPECT_FALSE(carries("Dirty Carrot"));
    }
}

TEST_F(MenusTest, APickupFillsTheLastSlotButLeavesFullPocketsAsTheyWere) {
    // Eight names fill the pockets. The pickup must then change nothing, while with seven it lands
    // in the eighth slot.
    const Names full{"a", "b", "c", "d", "e", "f", "g", "h"};
    carry(full);
    game.world.make("objGotGrittle", {});
    EXPECT_EQ(namesIn(global.item), full);
    carry({"a", "b", "c", "d", "e", "f", "g"});
    game.world.make("objGotGrittle", {});
    EXPECT_EQ(namesIn(global.item), (Names{"a", "b", "c", "d", "e", "f", "g", "Grittle"}));
}

TEST_F(MenusTest, TopicsUnlockAndWrap) {
    game.world.make("objShowNewTopic", {});
    game.wait(10);
    const DrawnText* notice = game.frame().text("NEW TOPIC");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->inColour("NEW TOPIC", colours::yellow));
    game.wait(100);
    EXPECT_EQ(game.count("objShowNewTopic"), 0);
    // Both lists are entered backwards: Up from ITEM goes round to the last entry, ZIB, and Left
    // from the first topic goes round to the second of two.
    tap({Key::C, Key::Up, Key::Z, Key::Left});
    EXPECT_TRUE(game.shows("[2/2]") && game.shows("--GORLATH--")) << game.drawn();
    const DrawnSprite* face = game.frame().sprite("sprZibbieFace");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->frame, 10) << "the face that speaks the topics";
    // Reading the topics clears the flag that lights the entry in the menu.
    EXPECT_FALSE(global.shouldCheck);
    tap({Key::X});
    EXPECT_TRUE(game.player().canMove);
}

TEST_F(MenusTest, NoKeysLoseOrDoubleAnItemInTheStorageBox) {
    carry({"a", "b", "c", "d", "e", "f", "g", "h"});
    for (const char* name : {"i", "j", "k", "l"}) appendItem(global.itemC, name);
    // Pockets and box are joined and sorted, so moving an item between them changes nothing here,
    // while a lost or doubled one does.
    const auto everything = [] {
        Names all = namesIn(global.item);
        for (const std::string& name : namesIn(global.itemC)) all.push_back(name);
        std::ranges::sort(all);
        return all;
    };
    const Names before = everything();
    game.world.make("objBoxMenu", {});
    // This Z comes before the screen has had a frame to itself, like the key press that would have
    // opened it.
    game.press(Key::Z);
    EXPECT_TRUE(pocketsFull()) << "the press that opened the screen moves nothing";

    bool boxWasFull = false;
    for (int i = 0; i < 3000; ++i) {
        // Z is listed twice, so that it comes up about two times in five and many items are moved.
        // Both checks run after every press, which stops the test at the first wrong move.
        game.press(game.world.chance().pick({Key::Z, Key::Z, Key::Up, Key::Down, Key::Left}));
        ASSERT_EQ(everything(), before);
        ASSERT_TRUE(compact(global.item) && compact(global.itemC));
        boxWasFull |= isFull(global.itemC);
    }
    // Without this, the random presses could pass without once having met a full box, the case
    // where a move must be refused.
    EXPECT_TRUE(boxWasFull);
}

TEST_F(MenusTest, TheStorageBoxShowsHerPocketsLeftAndTheBoxRightWithTheHeartOnTheRowChosen) {
    carry({"Stick", "Bandage"});
    // The box is cleared first, so that the three names land in its first rows and the count of
    // empty lines below is known.
    global.itemC.fill(std::string(noItem));
    for (const char* name : {"Toy Knife", "Chocolate", "Faded Ribbon"}) appendItem(global.itemC, name);
    game.world.make("objBoxMenu", {});
    game.wait(2);
    // A name that isn't drawn gives false for either side, so the checks below hand in the side
    // where it belongs.
    const auto inColumn = [&](const char* name, bool right) {
        const DrawnText* text = game.frame().text(name);
        return text && (text->at.x > screenWidth / 2.0) == right;
    };
    for (const char* name : {"Stick", "Bandage"}) EXPECT_TRUE(inColumn(name, false)) << name << " in her pockets";
    for (const char* name : {"Toy Knife", "Chocolate", "Faded Ribbon"}) EXPECT_TRUE(inColumn(name, true)) << name;
    // An empty slot is a red line: six of her eight, seven of the box's ten.
    int emptyLeft = 0;
    int emptyRight = 0;
    for (const DrawnShape& shape : game.frame().shapes) {
        if (shape.kind != DrawnShape::Kind::line || shape.colour != colours::red) continue;
        ++(shape.box.left > screenWidth / 2.0 ? emptyRight : emptyLeft);
    }
    EXPECT_EQ(emptyLeft, 6);
    EXPECT_EQ(emptyRight, 7);

    // The second walk starts where the first ended, on the second row of the pockets. Right keeps
    // that row and lands on Chocolate, and Down then reaches Faded Ribbon. If the row were reset,
    // Down would stop at Chocolate.
    for (const auto& [keys, chosen] :
         {std::pair{std::vector{Key::Down}, "Bandage"}, {std::vector{Key::Right, Key::Down}, "Faded Ribbon"}}) {
        for (const Key key : keys) tap({key});
        EXPECT_TRUE(heartBeside(game.frame(), chosen));
    }
}

TEST_F(MenusTest, TheShopSellsOrGivesItsGravestRefusal) {
    // The carrot costs 3, so 2 gold is too little in the first three cases. Each of them adds a
    // graver reason, which must win: full pockets over the missing gold, and an empty stock over
    // both.
    const struct {
        int gold;
        bool full;
        bool sold;
        const char* answer;
    } cases[] = {{2, false, false, "Not\nenough"},
                 {2, true, false, "No\nspace"},
                 {2, true, true, "Out\nof\nstock"},
                 {3, false, false, "Thank..."}};
    openShop();
    // Z opens the goods, and Up from the first ware goes round to the last, the carrot.
    tap({Key::Z, Key::Up});
    for (const auto& each : cases) {
        carry(Names(each.full ? 8 : 0, "Stick"));
        global.g = each.gold;
        global.carrotSold = each.sold;
        // The first Z picks the carrot and the second accepts, since the question opens on Yes.
        tap({Key::Z, Key::Z});
        game.wait(30);
        EXPECT_TRUE(game.shows(each.answer)) << game.drawn();
    }
    EXPECT_TRUE(carries("Dirty Carrot") && global.carrotSold);
    // The last case had exactly the price, and 3 - 3 leaves nothing.
    EXPECT_EQ(global.g, 0);

    // X goes back from the goods to the shop's own list, and Up from BUY goes round to the entry
    // that leaves. She stays held until the farewell has had its time and another Z has closed it.
    tap({Key::X, Key::Up, Key::Z});
    EXPECT_FALSE(game.player().canMove);
    game.wait(15);
    tap({Key::Z});
    EXPECT_TRUE(game.player().canMove);
    EXPECT_FALSE(game.world.audio().playing("musZibShop"));
}

TEST_F(MenusTest, EachWareIsListedAtItsPriceAndCostsThatMuchAndTheListGoesRound) {
    // The first ware is listed again at the end: the fourth Down must go round to it.
    const std::tuple<const char*, const char*, int> wares[] = {{"S. Donut - 12 G.", "Spider Donut", 12},
                                                               {"S. Cider - 24 G.", "Spider Cider", 24},
                                                               {"S. Cross - 18 G.", "Spider Cross", 18},
                                                               {"D. Carrot - 3 G.", "Dirty Carrot", 3},
                                                               {"S. Donut - 12 G.", "Spider Donut", 12}};
    openShop();
    tap({Key::Z});
    for (const auto& [line, name, price] : wares) {
        EXPECT_TRUE(game.shows(line)) << game.drawn();
        // Pockets and gold are set anew for each ware, so the price is simply what is missing from
        // 100 and the ware is all that she carries.
        carry({});
        global.g = 100;
        tap({Key::Z, Key::Z});
        game.wait(30);
        EXPECT_EQ(100 - global.g, price) << name;
        EXPECT_EQ(namesIn(global.item), Names{name});
        global.carrotSold = false;
        tap({Key::Down});
    }
}

TEST_F(MenusTest, TheShopsHeartStandsBesideTheWareAndTheAnswerChosen) {
    openShop();
    tap({Key::Z, Key::Down, Key::Down});
    EXPECT_TRUE(heartBeside(game.frame(), "S. Cross - 18 G."));
    tap({Key::Z});
    EXPECT_TRUE(heartBeside(game.frame(), "Yes"));
    tap({Key::Right});
    EXPECT_TRUE(heartBeside(game.frame(), "No"));
}

TEST_F(MenusTest, TheShopsWordsTakeTheFlavourInkAndASoldCarrotIsListedFaintly) {
    for (const bool flavour : {false, true}) {
        SCOPED_TRACE(flavour);
        // The shop of the first pass is still open, so the second enters a fresh room before its
        // door is made.
        game.enterTestRoom();
        global.flavor = flavour;
        // One flag drives both settings: white ink is checked with the carrot for sale, and the
        // flavour ink with the carrot sold.
        global.carrotSold = flavour;
        openShop();
        tap({Key::Z});
        const Colour ink = flavour ? Colour{125, 65, 125} : colours::white;
        const DrawnText* donut = game.frame().text("S. Donut - 12 G.");
        ASSERT_NE(donut, nullptr);
        EXPECT_TRUE(donut->inColour("S. Donut", ink));
        const DrawnText* carrot = game.frame().text(flavour ? "-OUT OF STOCK-" : "D. Carrot - 3 G.");
        ASSERT_NE(carrot, nullptr) << game.frame().allTexts();
        EXPECT_EQ(carrot->alpha, flavour ? 0.4 : 1);
        // The wording of the other state must be gone, not merely drawn over.
        EXPECT_EQ(game.frame().text(flavour ? "D. Carrot" : "OUT OF STOCK"), nullptr);
    }
}

TEST_F(MenusTest, ZAndXTogetherInTheShopGoBackFromTheGoodsButOnFromTheTopics) {
    // Holds the keys down within the same frame, which tap can't do, as it presses them one after
    // another.
    const auto together = [&](std::initializer_list<Key> keys) {
        for (const Key key : keys) game.hold(key);
        game.wait(1);
        for (const Key key : keys) game.release(key);
        game.wait(3);
    };
    const auto acceptAndCancel = [&] { together({Key::Z, Key::X}); };
    openShop();
    tap({Key::Z});
    // X wins over Z here: the list goes back to BUY, and no question about buying appears.
    acceptAndCancel();
    EXPECT_TRUE(game.shows("BUY") && !game.shows("Do you")) << game.drawn();
    tap({Key::Z});
    // Going back wins over Down as well. The goods are then opened again to see that the cursor is
    // still on the first row.
    together({Key::X, Key::Down});
    tap({Key::Z});
    EXPECT_TRUE(game.shows("S. Donut\n - 12 HP.")) << "the cursor stayed on the row it left: " << game.drawn();
    tap({Key::X});

    // Two steps down from BUY is the entry with the topics.
    tap({Key::Down, Key::Down, Key::Z});
    // Here Z wins over X: the first press of both picks the topic, and the second fills in the
    // rest of its answer instead of leaving.
    acceptAndCancel();
    EXPECT_FALSE(game.shows("Who are you?")) << "the topic is chosen";
    acceptAndCancel();
    EXPECT_TRUE(game.shows("What's left of the sign...")) << "and its answer finished: " << game.drawn();
}

TEST_F(MenusTest, TheShopsTalliesAreRoundedWithoutAndWithin) {
    // Two colours are near if their largest difference in any one channel is below the limit.
    const auto near = [](Colour a, Colour b, int by) {
        return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)}) < by;
    };
    openShop();
    const PixelCanvas& picture = game.picture();
    // The corners belong to two boxes, one of 120 by 40 pixels and below it one of 90 by 40, each
    // with the border colour that its corner would have if it were square.
    const std::tuple<int, int, Colour> corners[] = {
        {0, 0, colours::white},  {119, 0, colours::yellow}, {119, 39, colours::orange}, {0, 39, colours::yellow},
        {0, 40, colours::white}, {89, 40, colours::grey},   {89, 79, {64, 64, 64}},     {0, 79, colours::grey},
    };
    for (const auto& [x, y, border] : corners) {
        EXPECT_FALSE(near(picture.pixel(x, y), border, 12)) << x << ',' << y << " is square";
        // Two pixels in, the border shades only a little way from its corner's colour.
        const Colour inside = picture.pixel(x == 0 ? 2 : x - 2, y % 40 == 0 ? y + 2 : y - 2);
        EXPECT_TRUE(near(inside, border, 24)) << x << ',' << y;
    }
}

TEST_F(MenusTest, NoKeysCheatTheShopOrItsCustomer) {
    for (int visit = 0; visit < 20; ++visit) {
        game.enterTestRoom();
        openShop();
        carry({});
        // The visits run from 0 to 190 gold, from a customer who can afford nothing to one who can
        // buy many wares.
        global.g = 10 * visit;
        for (int frame = 0; frame < 600; ++frame) {
            game.holdFor(game.world.chance().pick({Key::Z, Key::Enter, Key::Enter, Key::X, Key::Down}), 1);
            int spent = 0;
            // Her pockets were emptied on entering, so whatever is in them was bought here and has
            // a row in the table to take the price from.
            for (const std::string& name : namesIn(global.item)) spent += findItem(name)->price;
            // Gold and the worth of the goods must add up to the starting sum after every frame:
            // with 30 gold, a Spider Donut at 12 must leave 18.
            ASSERT_EQ(global.g + spent, 10 * visit);
            ASSERT_GE(global.g, 0);
        }
    }
}

TEST_F(MenusTest, TheSnailPieStaysUntilItIsTaken) {
    game.world.make("objSnailPie", {100, 100});
    game.world.make("objTolvy", {100, 120});
    // Each page takes an X to finish its typing and a Z to turn it. After three pages come the
    // question, the key given for its cursor, the Z that answers, and one last page to close.
    const auto talk = [&](Key cursor) {
        tap({Key::Z});
        for (int page = 0; page < 3; ++page) tap({Key::X, Key::Z});
        tap({Key::X, cursor, Key::Z, Key::X, Key::Z});
        EXPECT_EQ(game.count("objPieDialogue"), 0);
    };
    // Right moves to the refusal, which must leave the pie lying there to be asked about a second
    // time.
    talk(Key::Right);
    EXPECT_EQ(game.count("objSnailPie"), 1);
    talk(Key::Enter);
    EXPECT_EQ(game.count("objSnailPie"), 0);
    EXPECT_EQ(namesIn(global.item), (Names{"Chocolate", "Snail Pie"}));
}

TEST_F(MenusTest, TheOldBoxPromptOffersItsChoiceTheMomentItsQuestionIsTyped) {
    const std::string question = "*Use the box?";
    game.world.make("objTolvy", {100, 120});
    game.world.make("objBoxDialogue", {});
    for (int frame = 0; frame < 20; ++frame) {
        game.wait(1);
        const std::string shown = game.drawn();
        // A frame may show less than the whole question, or the question with both answers, but
        // not the whole question without them.
        ASSERT_TRUE(shown.size() < question.size() || shown.ends_with("Yes          No")) << frame << ": " << shown;
    }
    // Right and Z choose No, which closes the prompt without opening the box and lets Tolvy walk
    // again.
    game.press(Key::Right);
    game.press(Key::Z);
    EXPECT_EQ(game.count("objBoxDialogue"), 0);
    EXPECT_EQ(game.count("objBoxMenu"), 0);
    EXPECT_TRUE(game.world.first<objTolvy>()->canMove);
}

TEST_F(MenusTest, TheSquareBoxStandsInTheHalfOfTheScreenAwayFromTolvy) {
    auto& tolvy = game.world.make<objTolvy>({100, 120});
    game.world.make("objPieDialogue", {});
    // 240 and 241 lie on either side of the change: up to 240 the box has its top at 300, beyond
    // that at 20.
    for (const auto& [y, top] : {std::pair{120.0, 300.0}, {240.0, 300.0}, {241.0, 20.0}, {400.0, 20.0}}) {
        tolvy.y = y;
        game.wait(1);
        // Shapes are looked up by the object that drew them, and the first one from this object is
        // the frame of the box.
        const auto frame = std::ranges::find(game.frame().shapes, "objPieDialogue", &DrawnShape::by);
        ASSERT_NE(frame, game.frame().shapes.end());
        EXPECT_EQ(frame->box.top, top) << y;
    }
}

TEST_F(MenusTest, TheSquareBoxCanBeAnyonesAndEveryoneFinishesAPage) {
    // Counts through the speakers by their values, which takes in all of them as long as they run
    // from 0 without gaps and qelmor stays the last.
    for (int speaker = 0; speaker <= static_cast<int>(Speaker::qelmor); ++speaker) {
        auto& box = game.world.make<objPieDialogue>({});
        box.speaker = static_cast<Speaker>(speaker);
        box.textc = "*You";
        const SpeakerRow& row = speakerRow(box.speaker);
        // Gathers the different pictures of the face seen while the page is typed: two for a mouth
        // that moves, one for a still face. Speakers without a portrait have none to look for.
        std::set<int> faces;
        for (int frame = 0; frame < 20; ++frame) {
            game.wait(1);
            if (const DrawnSprite* face = row.portrait.empty() ? nullptr : game.frame().sprite(row.portrait))
                faces.insert(face->frame);
        }
        if (!row.portrait.empty()) {
            EXPECT_EQ(faces.size(), row.mouthMoves ? 2U : 1U) << speaker << ": the mouth opens and shuts while typing";
        }
        // The typing has to be over before the texts are compared in full.
        game.wait(30);
        game.picture();
        EXPECT_TRUE(game.shows("*You found a Snail Pie. | *You")) << speaker;
        // The words in textc are drawn as a second text after the page, in yellow, so they're
        // searched for as a text of their own.
        const auto overlay = std::ranges::find(game.frame().texts, "*You", &DrawnText::text);
        ASSERT_NE(overlay, game.frame().texts.end());
        EXPECT_TRUE(overlay->inColour("*You", colours::yellow)) << speaker;
        // The box is removed before the next speaker's is made, so that the faces and texts found
        // belong to one box.
        box.destroy();
    }
}

} // namespace
} // namespace corvie
