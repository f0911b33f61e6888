#pragma once

#include "frontend/LetterGrid.h"

namespace corvie {

/// Spells `global.name` on the letter grid.
class objNameYourself final : public GuardedScreen {
    void create() override { guard(5); }
    void onKeys() override;
    void step() override { grid_.step(world()); }
    void draw(Painter& painter) override;

    void choose();

    LetterGrid grid_;
};

/// Asks about the name before a new game begins under it.
class NameConfirmation : public Confirmation {
protected:
    void beginGame(std::string_view menuMusic);
    void drawQuestion(Painter& painter, std::string_view question, std::string_view no, std::string_view yes) const;

private:
    bool showvar = true;
};

/// For a name just spelt, which the game may have views on.
class objYourNameShow final : public NameConfirmation {
    void create() override;
    void onKeys() override;
    void step() override;
    void draw(Painter& painter) override { drawQuestion(painter, reaction, "Back", "Sure"); }

    std::string reaction;
};

/// For a Reset, which keeps the saved name.
class objYourNameShowNoPossible final : public NameConfirmation {
    void step() override;
    void draw(Painter& painter) override {
        drawQuestion(painter, "The name was already chosen.\nContinue?", "No", "Yes");
    }
};

class ObjectTypes;

void registerNaming(ObjectTypes& types);

} // namespace corvie
