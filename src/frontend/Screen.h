#pragma once

#include <string_view>

#include "runtime/World.h"

namespace corvie {

constexpr int stillLogoFrame = 23;
constexpr Colour dimGrey{64, 64, 64};

/// The colours of a screen's choices.
struct Inks {
    Colour plain = colours::white;
    Colour selected = colours::yellow;

    TextLook of(bool isSelected) const { return {.colour = isSelected ? selected : plain}; }
};

/// How every screen's draw handler begins.
void beginScreen(Painter& painter, Align align);

/// A screen that takes no choice at first, so that the key which opened it does not act twice.
class GuardedScreen : public Instance {
public:
    /// It takes choices again that many frames from now; with 0, not until this is called again.
    void guard(int frames) {
        can = false;
        setTimer(unguard, frames);
    }

protected:
    /// Whether Z or Enter went down, and counts.
    bool accepted() const;

    template <class Next>
    void handOverTo() {
        world().make<Next>(position());
        destroy();
    }

    bool can = false;

private:
    enum Timer { unguard };

    void onTimer(int timer) final {
        switch (named<Timer>(timer)) {
            case unguard: can = true; break;
        }
    }
};

/// Shows a word that swells and trembles, over two choices.
class Confirmation : public GuardedScreen {
protected:
    enum Choice { back, sure };

    void create() override { guard(5); }
    /// Grows and shakes the word, and moves the cursor.
    void animateWord();
    void drawWord(Painter& painter, Point at, std::string_view word) const;
    void drawChoices(Painter& painter, std::string_view left, std::string_view right, const Inks& inks = {}) const;

    int pos = back;
    bool canPass = true; ///< whether the right-hand choice is offered
    bool shakeMad = false;

private:
    double size_ = 1;
    Point shake_;
};

} // namespace corvie
