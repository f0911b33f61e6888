// Who and what there is to talk to between the town gate and the waterfall.

#include "dialogue/Vocabulary.h"
#include "menus/Inventory.h"
#include "scenes/Scenes.h"
#include "world/ruins/Townsfolk.h"

namespace corvie::scenes {
namespace {

using Role = objPondrelNPC::Role;

// Toads share one class, so the role tells them apart, and only the nearest toad is asked. With
// the miser 40 away and the adviser 70 away, both are within 100, but only the miser's block can
// open.
bool atToad(Director& d, Role role) {
    // The nearness test must come first. It proves that there is a toad at all, and && then keeps
    // nearest from being followed through a null pointer in a room without one.
    return d.playerNear<objPondrelNPC>(100) && d.world().nearest<objPondrelNPC>(d.player().position())->role() == role;
}

// The wanted state is captured by value, because the condition outlives this call. The global
// state is read afresh whenever the condition is asked, so one script follows the warden through
// all his moods.
Condition atWarden(AlleyKey state) {
    return [=](Director& d) { return atToad(d, Role::warden) && global.pondrelState == state; };
}

// brivelState is false until acceptPaper has handed the paper over, so the two values pick between
// the giving talk and the one afterwards.
Condition atBrivel(bool paperGiven) {
    return [=](Director& d) { return d.playerNear<objBrivelNPC>(100) && global.brivelState == paperGiven; };
}

// This hangs on the closing page, which she reaches with full pockets too, so the test for room is
// made again here. With no room nothing is made and pondrelState stays as it was, which means the
// warden's same talk, offer included, is there for her when she comes back.
void acceptKey(Director& d) {
    if (pocketsFull()) return;
    d.world().make("objGotKey", d.position());
    global.pondrelState = keyGiven;
}

// Moves the warden from his long warning to the short question in wardenAsksAgain. Refusing a
// second time sets the same state, so she may be asked as often as she likes.
void refuseKey() {
    global.pondrelState = keyRefused;
}

// The state must not move while her pockets are full, or droppedKey would stop answering and the
// key would be lost to her. The dropped key is itself an objPondrelNPC, found through atWarden,
// which is why the vanish timer is set through that class.
void pickUpKey(Director& d) {
    if (pocketsFull()) return;
    d.world().make("objGotKey", d.position());
    global.pondrelState = keyPickedUp;
    d.each<objPondrelNPC>([](auto& key) { key.setTimer(objPondrelNPC::vanish, 1); });
}

// brivelState turns true only once the paper has been made. With full pockets it stays false, so
// Brivel goes through the whole offer again next time.
void acceptPaper(Director& d) {
    if (pocketsFull()) return;
    d.world().make("objGotPaper", d.position());
    global.brivelState = true;
}

/// Where she may also have turned it down, `refused` is what follows, and it comes before any word about her pockets.
Page receive(const char* words, std::optional<Page> refused = std::nullopt) {
    // Built without the pocket test first, so that the same page can serve with or without a
    // refusal.
    const Page given = say(words);
    // The optional is opened only when it holds a page; the dropped key and the Weird Paper pass
    // none, as neither asks her a question. pocketsFull is handed over uncalled, so it is asked
    // when the talk runs and not when the script is built. It is the same test the accepting
    // effects make, which keeps what she is told in step with what she gets.
    return (refused ? given.onRight(*refused) : given).when(pocketsFull, "* Your inventory is full.");
}

Block stall() {
    return {.key = playerNear("objStall", 80),
            .pages = {
                say("* A stall, to let. The last tenant\n  sold turnips, then peel, then\n  descriptions of turnips.")
                    .onGenocide("* Stall."),
                say("* There are boxes behind it.\n* The corners have been chewed.").onGenocide("* Nothing useful."),
                close(3),
            }};
}

// Eyvo, like the lumibug and the jellopod below, only asks how near she is and leaves nothing
// behind, so the same words come up every time.
Block eyvo() {
    return {.key = playerNear("objEyvoNPC", 60),
            .pages = {say("* I'd knock you flat, kid, only\n  I'm on my break.\n* Going on six years now."), close(3)}};
}

Block lumibug() {
    return {.key = playerNear("objLumibugNPC", 60),
            .pages = {say("* (sniff) I have dreams too,\n  you know.\n* Last night's had gravy in it."), close(3)}};
}

Block jellopod() {
    return {.key = playerNear("objJellopodNPC", 60),
            .pages = {say("* Blorp. Glub-glub.\n* (It wobbles on for some time\n  after it has finished.)"), close(3)}};
}

Block advisingToad() {
    return {
        .key = [](Director& d) { return atToad(d, Role::adviser); },
        .pages = {
            say("* Ribbit.{12}\n* (Ooh, haven't you got cheeks.)"),
            say("* (Dearie,{12} I'd leave town before\n  anyone else notices them.)"),
            say("* (Not that it's nicer{12} further on.\n  The road only gets harder, and\n  some of it is missing.)"),
            say("* (And mind: no two monsters bite\n  alike. They all have\n  {yellow}different ATK{/}.)"),
            say("* (So Check them, and often. It's\n  good to know if you've one more\n  hit left in you.)"),
            say("* Croak."),
            close(3),
        }};
}

// The flag reads the opposite way to what one might expect: while secretPillar is true the toad
// still boasts that nobody has found a coin, and when it is false he has been robbed. It is read
// through a function, so the words change as soon as the flag does.
Block miserlyToad() {
    return {
        .key = [](Director& d) { return atToad(d, Role::miser); },
        .pages = {
            say("* Croak.{12}\n* (I've nothing. Don't ask.)"),
            say("* (Banks fall down. Pillars have\n  already, so I save behind those.{12}\n  Nobody's ever found a coin.)")
                .when([] { return !global.secretPillar; },
                      "* (Someone's had my purse from\n  behind the pillar. Who'd do that?\n  ...Why do you jingle?)"),
            say("* Ribbit."),
            close(3),
        }};
}

/// The end of the warden's talk, whether it is the first or a later one.
std::vector<Page> offerKeyAfter(std::vector<Page> pages) {
    // Four pages: the question, the toad's remark on her answer, the receiving, and the close that
    // hands over the key. If she picked the right-hand answer, the third page becomes a close that
    // runs refuseKey, so the talk ends before acceptKey can be reached. Moving acceptKey to an
    // earlier page would give the key to those who declined it.
    pages.insert(pages.end(), {
                                  ask("", "Give\nme\nthe key", "I'm\nnot\nready"),
                                  say("* (Well,{12} it's your neck now.)").onRight("* (No. Nor would I be.)"),
                                  receive("* (You got the Alley Key.)", close(3).then(refuseKey)),
                                  close(3).then(acceptKey),
                              });
    return pages;
}

// Seven pages of warning with the four shared ones after them, eleven in all. It is heard until
// she takes the key or turns it down; leaving with full pockets counts as neither.
Block wardenWarns() {
    return {
        .key = atWarden(keyNotOffered),
        .pages = offerKeyAfter({
            say("* Croak.{12}\n* (Keep your voice down.)"),
            say("* (This town has a ghost, and\n  you'd best beware of it.\n  Its name is {yellow}Lankrig{/}.)"),
            say("* (Years, it plagued us. Reaching\n  in at bedroom windows. Asking\n  people questions.)"),
            say("* (It lurks up the {darkred}dark alleyway{/},\n  just there on the left.)"),
            say("* (We all got together once{12} and\n  locked it in the wash-house.\n  Nobody's been clean since.)"),
            say("* (I keep the key. You can have it,{12}\n  if you're that sort.)"),
            say("* (But if{12} you die,{12} it's nothing to\n  do with me. I want that\n  understood.)"),
        })};
}

// One page and the shared four. From here a "yes" with room in her pockets leads to keyGiven, and
// another refusal leads back here.
Block wardenAsksAgain() {
    return {.key = atWarden(keyRefused),
            .pages = offerKeyAfter({say("* (Back again? Made up your mind\n  about the key?)")})};
}

Block wardenWishesLuck() {
    return {.key = atWarden(keyGiven),
            .pages = {say("* (Good luck. If it goes badly,\n  may I have the boots?)"), close(3)}};
}

// There is no question, so receive gets no refusal, and the close always runs pickUpKey. That
// function looks at her pockets again before it takes anything.
Block droppedKey() {
    return {.key = atWarden(keyDropped), .pages = {receive("* (You took the Alley Key.)"), close(3).then(pickUpKey)}};
}

Block alleyDoor() {
    return {.key = playerNear("objAlleyDoor", 100), .pages = {say("* It's locked."), close(3)}};
}

// A genocide route reads two pages of the nine: the first has other words, and the second is
// swapped for a close, which ends the talk before the letter begins. Pages put in after the second
// are therefore never seen on that route.
Block starPoster() {
    return {.key = playerNear("objStarPoster", 50),
            .pages = {
                say("* A poster of the stars, with a\n  letter written underneath.").onGenocide("* Nothing useful."),
                say("* \"To whoever has my room next:\"").onGenocide(close(3)),
                say("* \"For forty years I charted the\n  lights overhead. Last week, one\n  of them crawled.\""),
                say("* \"They are glow-worms.\n  I have named a constellation of\n  glow-worms after my mother.\""),
                say("* \"So I am going, tonight,{15} to find\n  the real ones.\""),
                say("* \"They tell me there is no way up.\n  They also told me those were\n  stars.\""),
                say("* \"If you too{15} want something you\n  have never seen, don't let them\n  talk you down.\""),
                say("* \"Eat when you can, and\n  {yellow}keep looking up{/}.\""),
                close(3),
            }};
}

// The same early close as on the poster. The second page becomes close(3) on a genocide route,
// while everyone else goes on to the close at the end.
Block telescope() {
    return {.key = playerNear("objTelescope", 60),
            .pages = {
                say("* A golden telescope, aimed with\n  great care at the ceiling.").onGenocide("* A waste of gold."),
                say("* It's a trophy. \"FIRST PRIZE, for\n  loving the stars best.\n  (Sole entrant.)\"")
                    .onGenocide(close(3)),
                close(3),
            }};
}

// Three places depend on her pockets and have to agree: receive says they are full, Brivel's
// parting words change to an invitation to come back, and acceptPaper does nothing. A test dropped
// from any one of them would have Brivel say one thing and the game do another.
Block brivelGivesPaper() {
    return {.key = atBrivel(false),
            .pages = {
                brivel("* Mm?{12} Oh, hello.{12} I wasn't asleep.\n  I was drooping."),
                brivel("* I've been out exploring. I set\n  off from that flower bed in\n  the spring."),
                brivel("* And on the way, just lying there,\n  I found a weird paper."),
                brivel("* It's no use to me.{12} It may well be\n  somebody I knew."),
                brivel("* But you, I think,{12} have the look of\n  someone who needs a weird paper."),
                receive("* (You got the Weird Paper.)"),
                brivel("* There. I hope that was useful.")
                    .when(pocketsFull, "* Oh. Come back with a free pocket.\n  I shan't have got far."),
                close(3).then(acceptPaper),
            }};
}

Block brivelAfterwards() {
    return {.key = atBrivel(true),
            .pages = {brivel("* I do hope you understand it."), brivel("* Because I don't."), close(3)}};
}

Block bloodPuddle() {
    return {
        .key = playerNear("objBloodPuddle", 100),
        .pages = {say("* Nothing to see here.\n* The bugs made sure of that.").onGenocide("* Thorough."), close(3)}};
}

} // namespace

// Sixteen blocks, most of them with nothing to remember. The warden has four, told apart by
// pondrelState, which holds one value at a time, so no two can answer together; keyPickedUp
// matches none of them and ends his part. Brivel's two are split by brivelState in the same way.
// Each state is changed only by effects on closing pages, so what she hears next depends on how
// the last talk ended.
Script townProps() {
    return {stall(),       eyvo(),        lumibug(),         jellopod(),         advisingToad(),
            miserlyToad(), wardenWarns(), wardenAsksAgain(), wardenWishesLuck(), droppedKey(),
            alleyDoor(),   starPoster(),  telescope(),       brivelGivesPaper(), brivelAfterwards(),
            bloodPuddle()};
}

} // namespace corvie::scenes
