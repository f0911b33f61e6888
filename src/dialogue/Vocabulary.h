#pragma once

#include "dialogue/Director.h"
#include "dialogue/Faces.h"
#include "dialogue/Page.h"
#include "runtime/World.h"
#include "state/MainChar.h"

/// The words that scenes are written in; a scene's file opens this namespace. dialogue/Page.h lists what can follow
/// a page after a dot, and ui/Markup.h the marks that can stand in its text.
///
///     Block fridge() {
///         return {.key = [](Director& d) { return d.playerNear("objFridgeInteract", 80) && !global.gotChocolate; },
///                 .pages = {
///                     say("* Behind the jars,{12} one bar\n  of {yellow}chocolate{/}.").onGenocide("* Chocolate."),
///                     borval(BorvalFace::grave, "* For guests.").slow(2).popIn().then(playSound("sndWarning")),
///                     say([] { return "* " + global.name + " is a guest."; }),
///                     ask("* Take it?", "Yes", "No").closeOnRight(3),
///                     say("* (You got Chocolate).").when(pocketsFull, say("* No room.").shaking()),
///                     close(3).then(takeChocolate),
///                 }};
///     }
///
/// A page holds three lines of 36 letters, or 30 beside a portrait; tests/scenes checks them all. Each page says for
/// itself who speaks and how, so a speaker with a habit deserves a small function:
///
///     Page king(BorvalFace face, Text words) { return borval(face, std::move(words)).slow(2); }
///
/// Keys are tested anew for each page, so a block must stay live until its last. Where no live block has the page,
/// the box closes.
namespace corvie::scenes {

// Pages of text.

/// `say("...")` speaks with no portrait beside it.
struct Speaking {
    Speaker speaker;

    Page operator()(Text words) const;

protected:
    /// Beside that frame of the portrait.
    Page withFrame(int frame, Text words) const;
};

/// `zolt(ZoltFace::elated, "...")` speaks beside that face of his portrait, `zolt("...")` without one.
template <class Face>
struct SpeakingWithFace : Speaking {
    using Speaking::operator();
    Page operator()(Face face, Text words) const { return withFrame(static_cast<int>(face), std::move(words)); }
};

constexpr Speaking say{Speaker::narrator};
constexpr SpeakingWithFace<BorvalFace> borval{{Speaker::borval}};
constexpr SpeakingWithFace<BrivelFace> brivel{{Speaker::brivel}};
constexpr SpeakingWithFace<CaddowFace> caddow{{Speaker::caddow}};
constexpr SpeakingWithFace<GorlathFace> gorlath{{Speaker::gorlath}};
constexpr Speaking lankrig{Speaker::lankrig};
constexpr SpeakingWithFace<ZibFace> zib{{Speaker::zib}};
constexpr SpeakingWithFace<ZoltFace> zolt{{Speaker::zolt}};

/// The narrator's question, which may be "". Anyone else asks with `.choice(left, right)`.
Page ask(Text question, std::string left, std::string right);
/// An empty box that stays until some object calls the director's `restart`.
Page waitForAnswer();
/// One of these texts, by chance.
Text oneOf(const std::vector<Text>& texts);

// Pages that show nothing. Their effects go in `.then(...)`.

/// Ends the director. The heroine can move again that many frames later; with 0, at once.
Page close(int frames);
/// Ends the director and leaves her frozen, for whatever its effect makes or wakes to set free.
Page handOver();
/// Starts again at the first page of whichever block its effect has made live.
Page chain();
/// Goes on at the page of this block that has that `.label(...)`.
Page jumpTo(std::string label);
/// Goes on at the next page: `say("...").onGenocide(skipPage())`.
Page skipPage();

// Keys.

/// One of that type lies within `radius` of the heroine.
Condition playerNear(std::string typeName, double radius);
/// The same from her facing probe.
Condition probeNear(std::string typeName, double radius);
/// An actor of that class is there, and has come to that `talk`.
template <class Actor>
Condition talking(int talk) {
    return [=](Director& d) {
        const Actor* actor = d.world().first<Actor>();
        return actor && actor->talk == talk;
    };
}

// Effects.

Effect playSound(std::string sound);
/// Loops the track unless it is playing.
Effect startMusic(std::string track);
Effect stopMusic(std::string track);
Effect pauseMusic(std::string track);
Effect resumeMusic(std::string track);
/// Makes one of that type where the director stands.
Effect create(std::string typeName);
Effect setEvent(StoryEvent event);
/// Has every actor of its class do that: `tell(&objZibTalk::leapAway)`.
template <class Actor>
Effect tell(void (Actor::*action)()) {
    return [=](Director& d) { d.each<Actor>(std::mem_fn(action)); };
}
/// Sets that timer of every actor of the class: `startTimer<objBorval>(objBorval::goHome, 15)`.
template <class Actor>
Effect startTimer(typename Actor::Timer timer, int frames) {
    return [=](Director& d) { d.each<Actor>([=](Actor& actor) { actor.setTimer(timer, frames); }); };
}

} // namespace corvie::scenes
