#pragma once

#include "dialogue/Page.h"
#include "runtime/World.h"

namespace corvie {

class objMainChar;

/// The overworld's text box, and the player of every scene. Whoever makes one tells it nothing: it runs those blocks
/// of the Script that the world provides whose keys hold, and keeps the heroine still until they are over.
class objGLOBALDIALOGUE final : public Instance {
public:
    /// The choice cursor; after a question, its answer.
    Answer apos = Answer::left;
    /// An earlier answer, for a scene to keep while it asks another question.
    Answer order = Answer::left;

    /// Leaves the page, waiting or not, for the first page of whichever block is live by the next step.
    void restart() { turnTo(0); }

    /// The page's place in its block.
    int num() const { return num_; }
    /// The whole of the page's words, without their marks.
    std::string text() const { return typewriter_.text(); }
    /// How many of them are on show.
    int lettersShown() const { return typewriter_.shown(); }
    /// Whether the whole page is shown.
    bool talkEnd() const { return page_ && typewriter_.complete(); }
    /// Whether two answers are shown.
    bool canAnswer() const { return talkEnd() && delivery_.options; }
    /// Where the box stands in the view.
    Side side() const { return side_; }
    /// Whether only some other object can move the scene on.
    bool waiting() const { return page_ && page_->turn == Page::Turn::never; }
    /// The blocks whose keys hold now.
    std::vector<const Block*> liveBlocks();

    // For keys and effects.

    /// A director only steps while there is one.
    objMainChar& player() const;
    /// Whether one of that class or type has its mask within `radius` of the heroine, or of her facing probe.
    template <class T>
    bool playerNear(double radius) const {
        return world().overlapping<T>(Circle{playerPosition(), radius}) != nullptr;
    }
    template <class T>
    bool probeNear(double radius) const {
        return world().overlapping<T>(Circle{probePosition(), radius}) != nullptr;
    }
    bool playerNear(std::string_view typeName, double radius) const {
        return anyIn(typeName, {playerPosition(), radius});
    }
    bool probeNear(std::string_view typeName, double radius) const {
        return anyIn(typeName, {probePosition(), radius});
    }
    /// Applies a change to every one of that class, if there are any: `d.each<objZolt>([](auto& it) { it.stop(); })`.
    template <class T, class Change>
    void each(Change change) const {
        for (T* instance : world().all<T>()) change(*instance);
    }

private:
    enum Timer { openMouth = 1, shutMouth = 2, showPortrait = 3, showBox = 4, autoTurn = 5 };
    /// The pen takes longer over a line break here than in other boxes.
    static constexpr int lineBreakLength = 3;

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    void type();
    void moveChoiceCursor();
    void readPageKeys();
    void readSkipKeys();
    void turnByItself();
    void turnPage(int gap);
    void turnTo(int num, int gap = 0);

    void openPage();
    void show(Page page);
    void pass(const Page& page, const Block& block);
    void close(int frames);
    void runPageEffects();

    void drawPortrait(Painter& painter, Point offset) const;
    void drawChoice(Painter& painter, Point offset) const;
    void drawDebugNumbers(Painter& painter) const;

    Point playerPosition() const;
    Point probePosition() const;
    bool anyIn(std::string_view typeName, const Circle& circle) const;

    int num_ = 0;
    /// The page on show, with the effects of any others that are live with it; none between two pages.
    std::optional<Page> page_;
    Delivery delivery_;
    Typewriter typewriter_{lineBreakLength};
    int gap_ = 0;  ///< frames before the next page's first letter
    int skip_ = 0; ///< frames for which a skip key has been held

    Side side_ = Side::bottom;
    Colour colour_ = colours::white;
    bool boxShown_ = false;
    bool portraitHidden_ = false;
    bool mouthOpen_ = false;
    int framesDrawn_ = 0;
};

class ObjectTypes;

void registerDirector(ObjectTypes& types);

} // namespace corvie
