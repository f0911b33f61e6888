/*
 * Drives the player through the desert, one stretch per function, in the order a test calls them.
 * Most steps are rooms and things handed to Playthrough; scenes that cut a walk short and the
 * timing of the geysers are handled by two helpers here. Both throw a Fault when what they wait
 * for does not come.
 */
#include "story/Desert.h"

#include "runtime/Fault.h"
#include "world/karnox/Geyser.h"

namespace corvie::story {
namespace {

/// Heads for the room until a scene stops her, and gives it these answers.
void walkIntoScene(Playthrough& play, std::string_view room, std::vector<Answer> answers = {}) {
    // A battle on the way is not the scene that is wanted: the loop comes round, sits through it
    // and sets off again. A walk that ends in any other way, even by arriving, is a fault. The
    // answers are handed over once, to the scene itself.
    for (;;) {
        play.sitThrough();
        const Walk walk = Walker(play.game).leaveFor(room);
        if (walk.end == Walk::End::scene) return play.sitThrough(std::move(answers));
        if (walk.end != Walk::End::battle) throw Fault("no scene stops her: " + walk.account);
    }
}

/// Where to wait at each gap in the spikes.
constexpr Point mazeGaps[] = {{116, 338}, {236, 98}, {356, 178}};

/// Lets the geysers spout, and returns as they die down.
void waitForALull(Playthrough& play) {
    Harness& game = play.game;
    const auto spouting = [&] {
        const auto* geyser = game.world.first<objGeyser>();
        if (!geyser) throw Fault("there is no geyser to wait for in " + game.world.room().name);
        return geyser->armed(game.player());
    };
    // Waits for a spout to start and then to end, in that order. Going by quiet alone could catch
    // the last moments of a lull and send her in as the next spout begins.
    if (!game.waitUntil(spouting) || !game.waitUntil(std::not_fn(spouting))) throw Fault("the geysers never rest");
}

} // namespace

void meetTheBrothers(Playthrough& play, Answer hug) {
    play.goThrough({"rmDHallway"});
    walkIntoScene(play, "rmDSavePoint", {hug});
    play.use("objISCactus");
    play.goThrough({"rmDSavePoint"});
}

void visitTheCliffside(Playthrough& play) {
    play.goThrough({"rmDCliffside"});
    play.use("objAnimalSkeleton");
    play.use("objSexyCactus");
    play.goThrough({"rmDSavePoint"});
}

void sitTheQuiz(Playthrough& play, std::vector<Answer> answers) {
    play.goThrough({"rmDSecondMeet"});
    play.use("objGrittle");
    walkIntoScene(play, "rmDHoundel", std::move(answers));
}

void passTheGuard(Playthrough& play) {
    play.goThrough({"rmDHoundel"});
    play.use("objDogstand");
    play.goThrough({"rmDThreeWays"});
    play.use("objGorlath");
}

void visitTheSandman(Playthrough& play) {
    play.goThrough({"rmDSandman"});
    // On a later visit the Grittle may be gone already, so it is used just when it stands there.
    if (play.game.world.exists("objGrittle")) play.use("objGrittle");
    play.use("objSandmanOW");
    play.goThrough({"rmDThreeWays"});
}

void crossTheGeysers(Playthrough& play) {
    play.goThrough({"rmDGeyserRoom1", "rmDGeyserPuzzle"});
}

void solveTheMaze(Playthrough& play) {
    for (const Point gap : mazeGaps) {
        play.walkTo(gap);
        waitForALull(play);
        // At six pixels a frame this is 84 pixels if nothing stops her, from x 116 to 200 at the
        // first gap, which takes her past the spikes within the lull.
        play.game.holdFor(Key::Right, 14);
    }
    play.walkTo({500, 250});
}

} // namespace corvie::story
