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
    enum Timer { vanish };

    void create() override {
        setTimer(vanish, 1);
        job_(world());
    }
    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case vanish: destroy(); break;
        }
    }

    std::function<void(World&)> job_;
};

// What is paid for over a counter. The scene tests the gold and the pockets; the pickup takes the price.
constexpr int donutPrice = 12;
constexpr int ciderPrice = 20;
int hotDogPrice();

/// The objects through which scenes hand items over, and `objRemoveCarrot`.
void registerPickups(ObjectTypes& types);

} // namespace corvie
