// The real generator through the roller: the distributions a fair die gives.
#include "dice/random.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "dice/roller.h"
#include "scripted.h"

namespace dice {
namespace {

constexpr int SAMPLES = 216'000;

template <std::size_t N>
double chiSquare(const std::array<int, N>& counts, const std::array<double, N>& probability) {
    double sum = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const double expected = probability[i] * SAMPLES;
        sum += (counts[i] - expected) * (counts[i] - expected) / expected;
    }
    return sum;
}

TEST(TimeSeededDice, ThreeDiceOfNormalDamageFollowTheThreeDiceDistribution) {
    TimeSeededDice random;
    test::ScriptedKeys keys;
    TDICERESULT result;
    std::array<int, 16> counts{};  // STUN 3..18
    for (int i = 0; i < SAMPLES; ++i) {
        ASSERT_TRUE(ROLLDICE("3N", result, random, keys, [] {}));
        const int stun = std::stoi(result.STUNSTR);
        ASSERT_GE(stun, 3);
        ASSERT_LE(stun, 18);
        ++counts[stun - 3];
    }
    std::array<double, 16> probability{};
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            for (int c = 1; c <= 6; ++c) probability[a + b + c - 3] += 1.0 / 216;
    // 15 degrees of freedom: 75 is exceeded by chance with p below 1e-9.
    EXPECT_LT(chiSquare(counts, probability), 75.0);
}

TEST(TimeSeededDice, KillingMultiplierRunsFromOneToFive) {
    TimeSeededDice random;
    test::ScriptedKeys keys;
    TDICERESULT result;
    std::array<int, 5> counts{};  // multiplier 1..5
    for (int i = 0; i < SAMPLES; ++i) {
        ASSERT_TRUE(ROLLDICE("1K", result, random, keys, [] {}));
        const int body = std::stoi(result.BODYSTR);
        const int stun = std::stoi(result.STUNSTR);
        ASSERT_EQ(stun % body, 0);
        const int multiplier = stun / body;
        ASSERT_GE(multiplier, 1);
        ASSERT_LE(multiplier, 5);
        ++counts[multiplier - 1];
    }
    // A die of 1 or 2 both give 1.
    const std::array<double, 5> probability{2.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6};
    // 4 degrees of freedom: 50 is exceeded by chance with p below 1e-9.
    EXPECT_LT(chiSquare(counts, probability), 50.0);
}

}  // namespace
}  // namespace dice
