#pragma once

#include <functional>

#include "runtime/Instance.h"

namespace corvie {

class ObjectTypes;

/// Does its whole job as it is made, and is gone a frame later.
class OneShot final : public Instance {
public:
    explicit OneShot(std::function<void(World&)> job) : job_(std::move(job)) {}

private:
    void create() override {
        setTimer(0, 1);
        job_(world());
    }
    void onTimer(int /*timer*/) override { destroy(); }

    std::function<void(World&)> job_;
};

// What is paid for over a counter. The scene tests the gold and the pockets; the pickup takes the price.
constexpr int donutPrice = 12;
constexpr int ciderPrice = 20;
int hotDogPrice();

/// The objects through which scenes hand items over, and `objRemoveCarrot`.
void registerPickups(ObjectTypes& types);

} // namespace corvie
