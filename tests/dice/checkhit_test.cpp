// Check Hit: the offered OCV, the attack roll and the information box lines.
#include "dice/checkhit.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "scripted.h"

namespace dice {
namespace {

using test::ScriptedDice;

// The texts stand as typed into the dialog, so a case can hold padding, an empty string or a
// non-number; dice lists the faces in the order they are drawn.
struct AttackCase {
    const char* ocv;
    const char* dcv;
    std::vector<int> dice;
    ATTACKLINES lines;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AttackCase; without it a failing case would not be printed in this readable form.
void PrintTo(const AttackCase& c, std::ostream* os) {
    *os << "OCV " << c.ocv << " DCV " << c.dcv << " dice";
    for (int d : c.dice) *os << ' ' << d;
}

class Attack : public testing::TestWithParam<AttackCase> {};

TEST_P(Attack, RollsThreeDiceAgainstTheDcv) {
    const AttackCase& c = GetParam();
    ScriptedDice random(c.dice);
    EXPECT_EQ(ROLLATTACK({c.ocv, c.dcv}, random).lines, c.lines);
    // ScriptedDice already fails on a fourth draw, so this catches an attack that draws too few.
    EXPECT_EQ(random.drawn(), 3u);
}

// The DCV hit is OCV + 11 - roll: 7 with a roll of 10 gives 8, which beats 5, while a roll of 14
// gives 4 and misses. A negative result is valid too, as 0 + 11 - 18 = -7 shows.
INSTANTIATE_TEST_SUITE_P(Texts, Attack, testing::Values(
    AttackCase{" 7", "5", {3, 3, 4}, {"Attack: Hit", "Attack Roll:10  Hits DCV: 8", "OCV:  7 DCV: 5"}},
    AttackCase{" 7", "5", {4, 5, 5}, {"Attack: Miss", "Attack Roll:14  Hits DCV: 4", "OCV:  7 DCV: 5"}},
    // hitting exactly the DCV is a hit
    AttackCase{"7", "8", {1, 4, 5}, {"Attack: Hit", "Attack Roll:10  Hits DCV: 8", "OCV: 7 DCV: 8"}},
    AttackCase{"0", "0", {6, 6, 6}, {"Attack: Miss", "Attack Roll:18  Hits DCV:-7", "OCV: 0 DCV: 0"}},
    // empty and non-numeric texts count as 0 and are shown as entered
    AttackCase{"", "x", {1, 1, 1}, {"Attack: Hit", "Attack Roll: 3  Hits DCV: 8", "OCV:  DCV: x"}},
    AttackCase{"12", "-3", {6, 6, 6}, {"Attack: Hit", "Attack Roll:18  Hits DCV: 5", "OCV: 12 DCV: -3"}}));

TEST(CheckHitData, OffersTheAttackersOcvRightAlignedInTwo) {
    EXPECT_EQ(CHECKHITDATA(7).OCVTEXT, " 7");
    EXPECT_EQ(CHECKHITDATA(15).OCVTEXT, "15");
    EXPECT_EQ(CHECKHITDATA(std::nullopt).OCVTEXT, "");
    EXPECT_EQ(CHECKHITDATA(7).DCVTEXT, "");
}

// Stands in for the user: it answers the question with a fixed DCV and button, and records what it
// was offered and shown.
class ScriptedDialogs final : public CheckHitDialogs {
public:
    ScriptedDialogs(bool confirm, const char* dcv) : confirm(confirm), dcv(dcv) {}
    bool askAttack(TCHECKHITDATA& data) override {
        // Copied before the DCV is filled in, so the tests see the data as CHECKHIT offered it.
        offered = data;
        data.DCVTEXT = dcv;
        return confirm;
    }
    void showAttack(const ATTACKLINES& lines) override { shown.push_back(lines); }

    bool confirm;
    const char* dcv;
    std::optional<TCHECKHITDATA> offered;
    std::vector<ATTACKLINES> shown;
};

TEST(CheckHit, ShowsTheAttackOfTheCursorCharacter) {
    ScriptedDice random({3, 3, 4});
    ScriptedDialogs dialogs(true, "5");
    CHECKHIT(7, random, dialogs);
    ASSERT_TRUE(dialogs.offered);
    EXPECT_EQ(dialogs.offered->OCVTEXT, " 7");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0][2], "OCV:  7 DCV: 5");
}

TEST(CheckHit, CancelRollsAndShowsNothing) {
    // With an empty script, a single draw after the cancel fails the test.
    ScriptedDice random({});
    ScriptedDialogs dialogs(false, "5");
    // With no OCV to offer, the question is still asked, with an empty field.
    CHECKHIT(std::nullopt, random, dialogs);
    ASSERT_TRUE(dialogs.offered);
    EXPECT_EQ(dialogs.offered->OCVTEXT, "");
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace dice
