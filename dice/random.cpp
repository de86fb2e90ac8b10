/*
 * Supplies pseudo-random dice from a generator seeded by the clock, with helpers for half dice and
 * sums.
 */
#include "dice/random.h"

#include <chrono>
#include <cstdint>

namespace dice {

namespace {

std::uint32_t timeOfDaySeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits of the microsecond count.
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

}  // namespace

TimeSeededDice::TimeSeededDice() : engine(timeOfDaySeed()) {}

int TimeSeededDice::die() { return faces(engine); }

int HALFDIE(DiceSource& random) { return (random.die() + 1) / 2; }

int sumOfDice(DiceSource& random, int count) {
    int sum = 0;
    // A count of 0 draws no die and gives 0.
    for (int i = 0; i < count; ++i) sum += random.die();
    return sum;
}

}  // namespace dice
