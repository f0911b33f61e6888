#pragma once

#include <string>

#include "dialogue/SpeakerTable.h"
#include "runtime/Instance.h"
#include "ui/Typewriter.h"

// The text box from before there was a director, and the figure that it was written for. They stand in the workshop.

namespace corvie {

class objTolvy final : public Instance {
public:
    bool canMove = true;
};

/// Square, and worked by Z and X alone.
class LegacyBox : public Instance {
public:
    Speaker speaker = Speaker::narrator;
    bool secondVoice = false; ///< only Brivel has one here
    int emotion = 0;          ///< the portrait's frame
    bool shak = false;        ///< the whole text jitters
    std::string textc;        ///< typed over the text in yellow

protected:
    /// Shows the page, or ends the box.
    virtual void openPage(int num) = 0;

    void say(std::string_view words);
    /// The whole page shows, and the choice opens, once the question is typed and `lettersAfter` letters more.
    void ask(std::string_view question, std::string_view optionRow, int lettersAfter = 0);
    bool answeredLeft() const { return apos_ == 0; }
    /// Ends the box and lets the figure go.
    void close();

private:
    void create() override;
    void step() override;
    void draw(Painter& painter) override;

    void setFree(bool free) const;
    void type();
    Voice voice() const;
    void drawPortrait(Painter& painter, Point offset) const;

    Typewriter typewriter_;
    double lettersDue_ = 0; ///< a gabbler types by halves
    Point jitter_;
    int age_ = 0;
    int num_ = 0;
    int apos_ = 0;
    int opensAt_ = 0; ///< 0 on a page that asks nothing
};

class objPieDialogue final : public LegacyBox {
    void openPage(int num) override;
    void answer();
};

class objBoxDialogue final : public LegacyBox {
    void openPage(int num) override;
};

/// A storage box that asks with the old prompt.
class objOldBox final : public Instance {
    void step() override;
};

class objSnailPie final : public Instance {
    void step() override;
};

class ObjectTypes;

void registerLegacyBox(ObjectTypes& types);

} // namespace corvie
