#pragma once

#include "dialogue/Page.h"

namespace corvie::scenes {

/// Something that is sold over a counter, as often as gold and pockets allow.
struct Ware {
    std::string name;
    int (*price)();     ///< asked anew at each sale
    std::string pickup; ///< the type that takes the price and hands the item over
    std::string noRoom = "* Your pockets are full.";
};

Ware spiderDonut();
Ware spiderCider();
Ware hotDog();

/// The three pages of a sale, in their order.
Page askPrice(const Ware& ware);
Page tellOutcome(const Ware& ware);
Page settleUp(const Ware& ware);

} // namespace corvie::scenes
