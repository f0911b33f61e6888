/*
 * Takes the player to the counter and back: touching the trigger starts a fade, the fade makes the
 * shop, and the shop frees the player as it closes. The shop is a set of screens, with the current
 * one in menu; a step types the line, moves that screen's cursor, and then lets Z or X act, mostly
 * by changing the screen through show(). Buying is split in two: purchase() checks and sets a
 * timer, and the timer takes the gold and adds the item.
 */
#include "menus/Shop.h"

#include "menus/Inventory.h"
#include "menus/ItemTable.h"
#include "runtime/ObjectTypes.h"
#include "state/Fades.h"
#include "state/MainChar.h"
#include "ui/Cursor.h"
#include "ui/Depths.h"
#include "ui/FramedBox.h"
#include "ui/Keys.h"

namespace corvie {
namespace {

using std::to_string;

struct Ware {
    std::string listName;
    std::string_view itemName;
    std::string about;
    int paymentDelay = 2;
    bool onlyOne = false;

    // itemName must be in the item table, as a null from findItem would be dereferenced here.
    const Item& item() const { return *findItem(itemName); }
    // One global flag stands for the stock, so a second onlyOne ware would sell out together with
    // the carrot.
    bool soldOut() const { return onlyOne && global.carrotSold; }
};

struct Topic {
    std::string_view label;
    // At least one page is needed, as accept() takes the first without a test.
    std::vector<std::string_view> pages;
};

// Wares, topics and the four commands are drawn in one loop over this count, so the three lists
// must grow together.
constexpr int rowCount = 4;
constexpr double rowHeight = 40;

const Ware wares[rowCount] = {
    {.listName = "S. Donut", .itemName = "Spider Donut", .about = "Made out\nof spiders."},
    {.listName = "S. Cider", .itemName = "Spider Cider", .about = "Also made\nout of spiders.", .paymentDelay = 3},
    {.listName = "S. Cross", .itemName = "Spider Cross", .about = "What is\nit...?"},
    {.listName = "D. Carrot", .itemName = "Dirty Carrot", .about = "Useless.", .onlyOne = true},
};

const Topic topics[rowCount] = {
    {"Who are you?",
     {"* Spindra...\n* It's on the sign...\n* What's left of the sign...",
      "* I keep the ovens lit...\n* They don't eat the cook...\n* Not while she's cooking..."}},
    {"Why do you sell?",
     {"* Money...\n* What else would I want...\n* Compliments...?",
      "* Food is gone once you eat it...\n* Money keeps...\n* I lick it, some nights..."}},
    {"About yourself", {"* Eight legs... One apron...\n* That's all of it..."}},
    {"About your past", {"* I had four hundred children...\n* ...Don't ask, human.\n* Enjoy your donut..."}},
};

constexpr Voice shopkeeper{.sound = "sndMonsterVoice", .cutsOff = false};
constexpr std::string_view plea = "Please...\nHelp...";

void drawCursor(Painter& painter, Point at) {
    painter.sprite("sprSoul", 0, at);
}

/// A framed box whose border shades from white through `side` to `farCorner`.
void drawTally(Painter& painter, const Box& box, Colour side, Colour farCorner) {
    painter.roundedRectangle(box, Gradient{colours::white, side, farCorner, side});
    painter.roundedRectangle(box.grown(-frameThickness), colours::black);
}

} // namespace

void objShopEnter::collide() {
    auto* player = touching<objMainChar>();
    if (!player || !player->canMove) return;
    player->freeze();
    // leave() lets her walk again, and a touch would then start the fade anew, so she is set 10
    // lower before the shop opens.
    player->y += 10;
    world().make<objShopEnterBlack>(viewCentre());
}

void objShopEnterBlack::step() {
    freezePlayer(world());
    alpha += 0.1;
    if (!above(alpha, 1)) return;
    world().make<objRoomIntro>(viewCentre());
    world().make<objShop>(viewCentre());
    destroy();
}

void objShopEnterBlack::draw(Painter& painter) {
    painter.cover(colours::black, alpha);
}

void objShop::create() {
    typewriter_.start("* H...\n* ell...\n* ...");
    typewriter_.pause(5);
    setTimer(guard, 5);
    audio().loop("musZibShop");
    audio().pause("musTheSmoker");
}

void objShop::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case guard: break; // it only has to run out
        case payment: {
            // This reads bought_ and not posC_, because the goods cursor can move on while the
            // payment is pending.
            const Ware& ware = wares[bought_];
            global.g -= ware.item().price;
            appendItem(global.item, ware.itemName);
            if (ware.onlyOne) global.carrotSold = true;
            break;
        }
    }
}

void objShop::step() {
    freezePlayer(world());
    typewriter_.step(world(), shopkeeper);
    // Cursors move even while guard runs, and before Z is read, so on the main, question and
    // topics screens a Down and a Z in one step choose the new row.
    moveCursors();
    if (timerLeft(guard) > 0) return;
    // Going back from the goods comes before choosing one; elsewhere Z goes first, and X then finds what is left.
    const bool cancelled = cancelPressed(keys());
    if (cancelled && menu == Screen::goods) return cancel();
    if (acceptPressed(keys()) && accept()) return;
    if (cancelled) cancel();
}

void objShop::moveCursors() {
    if (menu == Screen::main) moveCursor(world(), pos_, commandCount, Key::Up, Key::Down);
    if (menu == Screen::question) moveCursor(world(), posB_, replyCount, Key::Left, Key::Right);
    if (menu == Screen::topics) moveCursor(world(), posT_, rowCount, Key::Up, Key::Down);
    // This one moves in silence, and not in the frame in which its row is chosen or the list is left.
    const bool leaving = acceptPressed(keys()) || cancelPressed(keys());
    if (menu == Screen::goods && !(timerLeft(guard) == 0 && leaving)) {
        posC_ = wrapped(posC_, pressedAlong(keys(), Key::Up, Key::Down), rowCount);
    }
}

bool objShop::accept() {
    switch (menu) {
        case Screen::main: chooseCommand(); break;
        case Screen::goods:
            // The reply starts at yes each time, whatever was answered before.
            posB_ = yes;
            show(Screen::question, "");
            break;
        case Screen::question: posB_ == yes ? purchase() : show(Screen::goods, plea); break;
        case Screen::topics:
            num_ = 0;
            show(Screen::speech, topics[posT_].pages.front());
            break;
        case Screen::speech:
            // False passes the step on to cancel(), so X pressed together with Z can still finish
            // the line.
            if (!typewriter_.complete()) return false;
            turnSpeech();
            break;
        case Screen::farewell:
            if (!typewriter_.complete()) return false;
            leave();
            break;
    }
    return true;
}

void objShop::cancel() {
    if (menu == Screen::goods) {
        audio().play("sndMenuChoose");
        show(Screen::main, "* Any...\n* Thing...\n* Else...?");
    } else if (menu == Screen::topics) {
        show(Screen::main, "* ...");
    } else if (menu == Screen::speech && pos_ == talk) {
        // X hurries an answer to a topic but not the sell line, and on the main, question and
        // farewell screens it does nothing.
        typewriter_.finish();
    }
}

void objShop::chooseCommand() {
    if (pos_ == buy || pos_ == sell) audio().play("sndMenuChoose");
    switch (pos_) {
        case buy: show(Screen::goods, plea); break;
        // Selling is a speech of one line. pos_ stays at sell, which is how turnSpeech() tells it
        // from an answer to a topic.
        case sell: show(Screen::speech, "* I...\n* Need...\n* Money..."); break;
        case talk: show(Screen::topics, "Be...\nQuick..."); break;
        default: show(Screen::farewell, "* Please...");
    }
}

void objShop::turnSpeech() {
    const auto& pages = topics[posT_].pages;
    if (pos_ == sell) {
        show(Screen::main, "...");
    } else if (++num_ < std::ssize(pages)) {
        // No guard is set here, as accept() waits for the new page to be typed. With two pages,
        // num_ goes to 1 and shows the second, then to 2 and returns to the topics.
        typewriter_.start(pages[num_]);
    } else {
        show(Screen::topics, "...");
    }
}

void objShop::purchase() {
    const Ware& ware = wares[posC_];
    // The first reason that applies is the one she gives: stock, then space, then gold. Gold equal
    // to the price is enough.
    if (ware.soldOut()) {
        show(Screen::goods, "Out\nof\nstock...");
    } else if (pocketsFull()) {
        show(Screen::goods, "No\nspace\n...");
    } else if (global.g < ware.item().price) {
        show(Screen::goods, "Not\nenough\n...");
    } else {
        show(Screen::goods, "Thank...\nYou...");
        audio().play("sndHeal");
        bought_ = posC_;
        // The delay must end before another purchase can be checked, or that check would see the
        // old gold and slots. The goods and question screens each hold Z back for 2 steps, 4 in
        // all, against a delay of 2 or 3.
        setTimer(payment, ware.paymentDelay);
    }
}

void objShop::leave() {
    world().make<objRoomIntro>(viewCentre());
    audio().stop("musZibShop");
    audio().resume("musTheSmoker");
    // step() froze her before it came here, so this stands, and destroy() keeps the shop from
    // freezing her again.
    if (auto* player = world().first<objMainChar>()) player->canMove = true;
    global.dir = Facing::down;
    destroy();
}

void objShop::show(Screen screen, std::string_view line) {
    menu = screen;
    typewriter_.start(line);
    setTimer(guard, 2);
}

void objShop::draw(Painter& painter) {
    painter.useViewCoordinates();
    painter.setFont("fntFixedsys");
    painter.cover(colours::black);
    painter.sprite("sprShopBackdrop", 0, {}, {.scale = 2});
    painter.sprite("sprSpindraRestShop", frame, {}, {.scale = 2});

    const TextLook ink{.colour = global.flavor ? Colour{125, 65, 125} : colours::white, .lineSpacing = 45};
    drawFramedBox(painter, {0, 240, 640, 480}, ink.colour);
    // The speech and the farewell use the full width; elsewhere a second box on the right parts
    // the list from the line.
    if (menu != Screen::speech && menu != Screen::farewell) drawFramedBox(painter, {450, 240, 640, 480}, ink.colour);
    const bool besideList = menu == Screen::goods || menu == Screen::topics;
    painter.text({besideList ? 480.0 : 25.0, 265}, typewriter_.shownText(), ink);
    drawLists(painter, ink);
    drawPanels(painter, ink);

    drawTally(painter, {0, 0, 120, 40}, colours::yellow, colours::orange);
    painter.text({10, 5}, to_string(global.g), ink);
    drawTally(painter, {0, 40, 90, 80}, colours::grey, {64, 64, 64});
    painter.text({10, 45}, to_string(countItems(global.item)) + "/8", ink);
}

void objShop::drawLists(Painter& painter, const TextLook& ink) const {
    constexpr std::string_view commands[] = {"BUY", "SELL", "TALK", "QUIT"};
    for (int row = 0; row < rowCount; ++row) {
        const double top = 265 + rowHeight * row;
        const Ware& ware = wares[row];
        if (menu == Screen::main) painter.text({500, top}, commands[row], ink);
        if (menu == Screen::topics) painter.text({45, top}, topics[row].label, ink);
        // The goods stay listed behind the question, but without their cursor, which only the
        // goods screen draws.
        if (menu != Screen::goods && menu != Screen::question) continue;
        if (ware.soldOut()) {
            painter.text({60, top}, "-OUT OF STOCK-", {.alpha = 0.4});
        } else {
            painter.text({60, top}, ware.listName + " - " + to_string(ware.item().price) + " G.", ink);
        }
    }
    // Cursors sit 15 below the top of their row: row 2 has its text at 345 and its cursor at 360.
    if (menu == Screen::main) drawCursor(painter, {480, 280 + rowHeight * pos_});
    if (menu == Screen::goods) drawCursor(painter, {20, 280 + rowHeight * posC_});
    if (menu == Screen::topics) drawCursor(painter, {20, 280 + rowHeight * posT_});
}

void objShop::drawPanels(Painter& painter, const TextLook& ink) const {
    // posC_ does not move on the question screen, so this is still the ware that was chosen.
    const Ware& ware = wares[posC_];
    if (menu == Screen::goods) {
        drawFramedBox(painter, {350, 0, 640, 220}, ink.colour);
        painter.text({365, 25}, ware.listName + "\n - " + to_string(ware.item().amount) + " HP.\n" + ware.about, ink);
    } else if (menu == Screen::question) {
        drawFramedBox(painter, {350, 0, 640, 190}, ink.colour);
        painter.text({ware.onlyOne ? 365.0 : 360.0, 15}, "Do you\nwant to\nbuy \n" + ware.listName + '?', ink);
        drawFramedBox(painter, {370, 186, 620, 235}, ink.colour);
        painter.text({420, 200}, "Yes", ink);
        painter.text({540, 200}, "No", ink);
        drawCursor(painter, {posB_ == yes ? 400.0 : 520.0, 215});
    }
}

void registerShop(ObjectTypes& types) {
    types.add<objShopEnter>("objShopEnter", {.visible = false});
    types.add<objShopEnterBlack>("objShopEnterBlack", {.depth = depths::curtain});
    types.add<objShop>("objShop", {.frameSpeed = 0.1, .depth = depths::menu - 1});
}

} // namespace corvie
