#pragma once
// Dice for the application tests: every die a 3 unless the test queues others.
#include <deque>

#include "dice/random.h"

namespace testing_support {

class ThreesDice final : public dice::DiceSource {
public:
    int die() override {
        ++drawn;
        if (queued.empty()) return 3;
        const int d = queued.front();
        queued.pop_front();
        return d;
    }
    std::deque<int> queued;  // the next dice, in the order they are drawn
    int drawn = 0;           // dice drawn so far
};

}  // namespace testing_support
