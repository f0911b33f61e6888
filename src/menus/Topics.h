#pragma once

#include "menus/FullPage.h"

namespace corvie {

/// Making one unlocks Zib's next topic; it then slides a notice into the corner of the view, and out again.
class objShowNewTopic final : public Instance {
    static constexpr double hiddenOffset = 60;
    enum Timer { leave };

    void create() override;
    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case leave: leaving_ = true; break;
        }
    }
    void step() override;
    void draw(Painter& painter) override;

    double offset_ = hiddenOffset;
    bool leaving_ = false;
};

/// What Zib has to say about those she has met, a topic a page.
class objTalkMenu final : public FullPage {
    void create() override { global.shouldCheck = false; }
    void readKeys() override;
    void drawContents(Painter& painter) const override;
};

class ObjectTypes;

void registerTopics(ObjectTypes& types);

} // namespace corvie
