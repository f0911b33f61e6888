#pragma once

#include "dialogue/Page.h"

namespace corvie::scenes {

/// Something that is sold over a counter, as often as gold and pockets allow.
struct Ware {
    std::string name;
    int price;
    std::string pickup; ///< the type that takes the price and hands the item over
};

Ware spiderDonut();
Ware spiderCider();

/// The three pages of a sale, in their order.
Page askPrice(const Ware& ware);
Page tellOutcome(const Ware& ware);
Page settleUp(const Ware& ware);

} // namespace corvie::scenes
