#pragma once

#include "frontend/LetterGrid.h"

namespace corvie {

/// The password room's four layers, which drift apart and slowly breathe.
struct PasswordBackdrop {
    double alp = 0;
    bool alpMove = false; ///< falling

    void step(World& world);
};

/// The hidden screen: spells `global.currentPassword` on the letter grid.
class objPasswordPass final : public GuardedScreen {
    void create() override;
    void step() override;
    void draw(Painter& painter) override;

    void submit();

    LetterGrid grid_;
    PasswordBackdrop backdrop_;
};

/// Offers to open the link that a password has earned.
class objPasswordShow final : public Confirmation {
public:
    struct Prize {
        std::string question;
        std::string link;
    };

    objPasswordShow() = default;
    objPasswordShow(Prize prize, PasswordBackdrop backdrop) : prize_(std::move(prize)), backdrop_(backdrop) {}

private:
    void onKeys() override;
    void step() override;
    void draw(Painter& painter) override;

    Prize prize_;
    PasswordBackdrop backdrop_;
};

class ObjectTypes;

void registerPassword(ObjectTypes& types);

} // namespace corvie
