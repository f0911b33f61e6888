#pragma once

#include <vector>

#include "runtime/Instance.h"
#include "runtime/Keyboard.h"
#include "ui/Typewriter.h"

namespace corvie {

/// The opening story: thirteen plates with typed captions, and then the title.
class objIntroStory final : public Instance {
    enum Timer { endOfHold = 2, endOfSkip = 5 };
    enum class Phase { showing, fading, skipping };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    void beginPanel();
    void type();
    void skip();
    void finish();
    void listenForHiddenKeys();

    Phase phase_ = Phase::showing;
    Typewriter caption_;
    std::vector<Key> hiddenKeys_;
    int num = 0;     ///< the panel
    double alp = 0;  ///< of picture and caption
    double alp2 = 0; ///< of the black that a skip draws over them
    std::size_t codeIndex = 0;
};

class ObjectTypes;

void registerIntroStory(ObjectTypes& types);

} // namespace corvie
