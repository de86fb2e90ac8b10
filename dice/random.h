#pragma once
// The program's source of six-sided dice. Everything that rolls takes a DiceSource&,
// so tests hand in their own sequence and the programs hand in one TimeSeededDice.
#include <random>

namespace dice {

class DiceSource {
public:
    virtual ~DiceSource() = default;
    // One independent, uniformly distributed die: 1..6.
    virtual int die() = 0;
};

// The pseudo-random generator a program owns for its whole run; it is seeded once,
// from the time of day, when it is constructed.
class TimeSeededDice final : public DiceSource {
public:
    TimeSeededDice();
    int die() override;

private:
    std::mt19937 engine;
    std::uniform_int_distribution<int> faces{1, 6};
};

// One die halved and rounded, halves upward: 1, 1, 2, 2, 3, 3 for a die of 1..6.
int HALFDIE(DiceSource& random);

// The sum of count dice.
int sumOfDice(DiceSource& random, int count);

}  // namespace dice
