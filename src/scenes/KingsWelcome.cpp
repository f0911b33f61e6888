// The king takes her in, and finds that she has gone down to the cellar.

#include "scenes/King.h"
#include "scenes/Scenes.h"

namespace corvie::scenes {
namespace {

// One name for both the pause and the resume in atTheDoor, so the two cannot drift apart.
constexpr auto ruinsTheme = "musForgottenPalace";

Page fromUpstairs(Text words) {
    return borval(std::move(words)).slow(2);
}

// Slower than fromUpstairs, 3 against 2, and shaking, so teaIsReady can change his temper by
// changing the helper.
Page throughTheDoor(Text words) {
    return borval(std::move(words)).slow(3).shaking();
}

// Moves her up, since noWayBack fires below the line at y 350. From 360 she lands at 345, and the
// key lets go.
void turnHerBack(Director& d) {
    global.dir = Facing::up;
    d.player().y -= 15;
}

// The theme paused on the first page is resumed on the closing one; keep the pair together, or it
// stays paused. The walk after his start passes an empty speed, so he turns to her without setting
// off.
Block atTheDoor() {
    return {.key = kingAt("rmRRHBorvalHome", StoryEvent::zibExplained),
            .pages = {
                borval("* So late.{15} If somebody else has\n  had that child,{15} I shall be\n  very cross...")
                    .slow(2)
                    .then(pauseMusic(ruinsTheme)),
                borval(BorvalFace::startled, "* Oh!")
                    .then(kingWalks(Facing::down, {}))
                    .atLetter(1, playSound("sndWarning")),
                king(BorvalFace::kind, "* Hello, child. I did not\n  hear you come up."),
                king(BorvalFace::grave,
                     "* Wherever have you been?{15}\n* I have been counting the\n  dangers. Twice over."),
                king(BorvalFace::kind, "* But you are home,{15} and\n  all of you is here.{15}\n* What a relief."),
                king(BorvalFace::kind, "* Come in,{15} wipe your boots.{15}\n* What you need is a hot\n  cup of tea."),
                close(0)
                    .then(resumeMusic(ruinsTheme))
                    .then(setEvent(StoryEvent::welcomedHome))
                    .then(kingWalks(Facing::up, {0, -6})),
            }};
}

// Takes the story from welcomedHome to houseOpen, which teaIsReady requires.
Block inTheHall() {
    return {.key = kingAt("rmRRHAHMainRoom", StoryEvent::welcomedHome),
            .pages = {
                king(BorvalFace::kind, "* Here we are.{15} Do make\n  yourself comfortable.{15}\n* Tense is no good."),
                king(BorvalFace::kind, "* Look round all you like.\n* Any door that opens\n  is yours."),
                king(BorvalFace::kind, "* I shall see to the tea.\n* It takes a great deal\n  of water."),
                close(30).then(kingWalks(Facing::right, {6, 0})).then(setEvent(StoryEvent::houseOpen)),
            }};
}

Block teaIsReady() {
    // kingAt builds a condition, which is called on the spot so that her height can be tested
    // beside it. Setting cellarBolted at the end makes this key fail, so the scene does not
    // repeat.
    return {
        .key = [](Director& d) { return kingAt("rmRRHBMEntrance", StoryEvent::houseOpen)(d) && d.player().y < 350; },
        .pages = {
            fromUpstairs("* Child?{15} Come up, now.{15}\n* The water is boiling.")
                .atLetter(1, playSound("sndKnocking")),
            fromUpstairs("* . . ."),
            fromUpstairs("* Child? Where have you got to?"),
            fromUpstairs("* . . ."),
            throughTheDoor("* W h e r e   i s\n  m y   k e y ."),
            throughTheDoor("* You have bolted it."),
            throughTheDoor("* That is not a place for guests."),
            throughTheDoor("* Come out of the basement."),
            throughTheDoor("* COME OUT THIS INSTANT."),
            close(5)
                .then(create("objKnocking"))
                .then(startTimer<objBorval>(objBorval::listenAgain, 5))
                .then(setEvent(StoryEvent::cellarBolted)),
        }};
}

// No event is checked or set, so this answers again whenever she goes below the line. It restarts
// the same listenAgain timer as teaIsReady, with the same count of 5.
Block noWayBack() {
    return {.key = [](Director& d) { return kingIn(d, "rmRRHBMEntrance") && d.player().y > 350; },
            .pages = {
                say("* This is no time to go back\n  for tea."),
                close(5).then(startTimer<objBorval>(objBorval::listenAgain, 5)).then(turnHerBack),
            }};
}

} // namespace

// The first three form a chain: zibExplained, welcomedHome, houseOpen, cellarBolted. The last two
// need her on opposite sides of y 350, and at exactly 350 neither key holds.
Script kingsWelcome() {
    return {atTheDoor(), inTheHall(), teaIsReady(), noWayBack()};
}

} // namespace corvie::scenes
