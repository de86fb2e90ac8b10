// Explosions in the running tracker: each pass is on the screen while the roller waits
// for its key, which it reads from the keyboard outside the event queue.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dice_screen.h"
#include "platform/tv/keys.h"

namespace {

using tracker_test::TrackerApp;
using tracker_test::diceWindow;

std::vector<std::string> explosion(const std::string& radius, const std::string& stun,
                                   const std::string& body) {
    return tracker_test::padded({" Radius: " + radius, "   Stun = " + stun, "   Body = " + body, "",
                                 "  <ESC> to Exit"});
}

struct PassCase {
    const char* what;
    const char* expression;
    std::vector<int> dice;
    std::vector<tv::KeyCode> keys;  // pressed during the explosion
    bool running;  // still waiting for a key when the keys ran out
    std::vector<std::string> window;
};

// 2E with dice 5 and 2 (and a multiplier die, drawn but unused): step 0 counts both,
// step 1 only the smaller. 1X with a 5 and a multiplier of 1 loses a third of the die
// each step: 5, then half of it, then a single point.
const std::vector<int> twoDice = {5, 2, 4};
const std::vector<int> oneKillingDie = {5, 1};

void PrintTo(const PassCase& c, std::ostream* os) { *os << c.what; }

class ExplosionPass : public testing::TestWithParam<PassCase> {};

TEST_P(ExplosionPass, ShowsEachPassWhileWaitingForItsKey) {
    const PassCase& k = GetParam();
    TrackerApp t;
    t.start();
    t.dice.queued.assign(k.dice.begin(), k.dice.end());
    t.display.pushText(k.expression);
    for (const tv::KeyCode key : k.keys) t.display.pushKey(key);
    t.settle();

    EXPECT_EQ(diceWindow(t), k.window) << t.screen();
    // Only the dice and the multiplier die are drawn: no knockback.
    EXPECT_EQ(t.dice.drawn, static_cast<int>(k.dice.size()));
    // While the explosion runs the entry is still on the input line; afterwards it is
    // emptied and the program goes on.
    const std::string entry = k.running ? k.expression : "";
    EXPECT_EQ(tracker_test::inputEntry(t), entry + std::string(tracker_test::entryWidth - entry.size(), ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExplosionPass,
    testing::Values(
        PassCase{"FirstPass", "2E", twoDice, {}, true, explosion("0", "7", "2")},
        PassCase{"PlusRaisesTheStep", "2E", twoDice, {'+'}, true, explosion("1", "2", "1")},
        PassCase{"EqualsRaisesTheStep", "2E", twoDice, {'='}, true, explosion("1", "2", "1")},
        PassCase{"MinusLowersTheStep", "2E", twoDice, {'+', '-'}, true, explosion("0", "7", "2")},
        PassCase{"MinusStopsAtZero", "2E", twoDice, {'-'}, true, explosion("0", "7", "2")},
        PassCase{"OtherKeysLeaveTheStep", "2E", twoDice, {tv::kbEnter, 'a'}, true, explosion("0", "7", "2")},
        PassCase{"EscEndsWithThePassShown", "2E", twoDice, {'+', tv::kbEsc}, false, explosion("1", "2", "1")},
        PassCase{"EndsWhenNothingIsLeft", "2E", twoDice, {'+', '+'}, false, explosion("1", "2", "1")},
        PassCase{"KillingHalfDie", "1X", oneKillingDie, {'+'}, true, explosion("1", "3", "3")},
        PassCase{"KillingSinglePoint", "1X", oneKillingDie, {'+', '+'}, true, explosion("2", "1", "1")},
        PassCase{"KillingEndsAfterThreeSteps", "1X", oneKillingDie, {'+', '+', '+'}, false,
                 explosion("2", "1", "1")}),
    [](const testing::TestParamInfo<PassCase>& test) { return std::string(test.param.what); });

TEST(Explosion, KeysAfterItsEndGoToTheInputLineAndASingleRollGetsItsLayoutBack) {
    TrackerApp t;
    t.start();
    t.dice.queued = {4, 1};
    t.display.pushText("1E");
    t.display.pushKey(tv::kbEsc);
    t.type("3");
    EXPECT_EQ(tracker_test::inputEntry(t), "3         ");
    t.type("n");  // three dice of 3
    EXPECT_EQ(diceWindow(t)[0], tracker_test::padded({"  Stun = 9"})[0]);
    EXPECT_EQ(diceWindow(t)[3], tracker_test::padded({" KB:  1D  2D  3D"})[0]);
}

}  // namespace
