// The sequencer: segments and turns both ways, the sounds, link bytes and broadcasts of
// a step in their order, flag countdown and hold expiry, reset, and the cursor actions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tracker/sequencer.h"

using namespace tracker;

namespace {

// Records every call to the application, in one sequence.
struct Recorder : TBroadcaster, TStepSounds, TLinkNotifier {
    std::vector<std::string> calls;
    void broadcast(Command c) override { calls.push_back("bc " + std::to_string(c)); }
    void risingTone() override { calls.push_back("rising"); }
    void fallingTone() override { calls.push_back("falling"); }
    void postTwelveAlarm() override { calls.push_back("alarm"); }
    void sendByte(std::uint8_t b) override { calls.push_back("link " + std::to_string(b)); }
};

// The broadcasts that end every step, in this order; a step with an empty direction makes these
// calls alone.
const std::vector<std::string> REDRAWS = {"bc 3018", "bc 3000", "bc 3027", "bc 3035"};

// The expected sequences are joined with this. An operand cannot be a bare brace list, which is
// why the left sides spell out their vector type.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Sequencer : public testing::Test {
protected:
    TCHARACTER& add(std::string_view name, std::string_view spd) {
        auto c = std::make_unique<TCHARACTER>(name, "10", spd, "0", "0", "0", "30", "40", -1, 0, "");
        // Taken before the move empties c. The character itself stays where it is when its pointer
        // moves into the roster, so the returned reference remains good while the roster keeps it.
        TCHARACTER* raw = c.get();
        EXPECT_EQ(state->COMBATROSTER.insert(std::move(c)), nullptr);
        return *raw;
    }
    // Sets the position directly, without a step, so no flag counts down, no hold ends and nothing
    // is recorded.
    void goTo(int segment, int turn) {
        state->SEGMEN = static_cast<std::int16_t>(segment);
        state->TURN = static_cast<std::int16_t>(turn);
    }
    void steps(int n, std::string_view direction) {
        for (int i = 0; i < n; ++i) seq.STEPSEGMENT(direction);
    }
    std::pair<int, int> position() const { return {state->SEGMEN, state->TURN}; }

    std::unique_ptr<TTRACKERSTATE> state = std::make_unique<TTRACKERSTATE>();
    Recorder rec;
    // Declared last because it is built from state and rec, and members are initialised in order
    // of declaration. One recorder serves all three interfaces, so calls of different kinds can be
    // compared in sequence.
    TSEQUENCER seq{*state, rec, rec, rec};
};

}  // namespace

TEST_F(Sequencer, CountsSegmentsAndTurnsBothWays) {
    // A new state stands at segment 12 of turn 0, so the first step forward already opens turn 1.
    EXPECT_EQ(position(), std::make_pair(12, 0));
    seq.STEPSEGMENT("+");
    EXPECT_EQ(position(), std::make_pair(1, 1));
    steps(12, "+");
    EXPECT_EQ(position(), std::make_pair(1, 2));
    steps(12, "-");
    EXPECT_EQ(position(), std::make_pair(1, 1));
    steps(1, "-");
    EXPECT_EQ(position(), std::make_pair(12, 0));

    // Turn 0 is the lowest: stepping back from its segment 1 wraps the segment to 12 but leaves
    // the turn at 0.
    goTo(1, 0);
    seq.STEPSEGMENT("-");
    EXPECT_EQ(position(), std::make_pair(12, 0));
    seq.STEPSEGMENT("");
    EXPECT_EQ(position(), std::make_pair(12, 0));

    // 32767 is the largest 16-bit turn; the segment still wraps to 1 while the turn stays put
    // instead of overflowing.
    goTo(12, 32767);
    seq.STEPSEGMENT("+");
    EXPECT_EQ(position(), std::make_pair(1, 32767));
}

TEST_F(Sequencer, StepSoundsLinkBytesAndBroadcastsInOrder) {
    struct Case {
        std::uint16_t flags;
        int segment;
        const char* direction;
        bool linkUp;
        std::vector<std::string> calls;
    };
    // Leaving segment 12 forward, flag 1 alone gives the rising tone and flag 2 alone the alarm;
    // with 7 the alarm replaces the tone. From segment 5, flag 2 alone is silent. With the link
    // up, a step forward sends 4 and a step back 5, ahead of the sound.
    const std::vector<Case> cases = {
        {7, 12, "+", true, std::vector<std::string>{"link 4", "alarm"} + REDRAWS},
        {1, 12, "+", true, std::vector<std::string>{"link 4", "rising"} + REDRAWS},
        {2, 12, "+", false, std::vector<std::string>{"alarm"} + REDRAWS},
        {0, 12, "+", true, std::vector<std::string>{"link 4"} + REDRAWS},
        {7, 5, "+", true, std::vector<std::string>{"link 4", "rising"} + REDRAWS},
        {2, 5, "+", true, std::vector<std::string>{"link 4"} + REDRAWS},
        {7, 1, "-", true, std::vector<std::string>{"link 5", "falling"} + REDRAWS},
        {2, 1, "-", false, REDRAWS},
        {7, 5, "", true, REDRAWS},
    };
    for (const Case& c : cases) {
        state->SOUNDFLAGS = c.flags;
        state->COMMENABLED = c.linkUp;
        goTo(c.segment, 1);
        // State and recorder are shared by all cases, so calls left from the previous one would
        // spoil the comparison.
        rec.calls.clear();
        seq.STEPSEGMENT(c.direction);
        EXPECT_EQ(rec.calls, c.calls) << "flags " << c.flags << " segment " << c.segment << " '" << c.direction << "'";
    }
}

TEST_F(Sequencer, StepPutsTheActingAndAllCursorsBackToTheTop) {
    state->ACTSEL = 5;
    state->ALLSEL = 6;
    state->HOLDSEL = 7;
    // HOLDSEL is set as a contrast: a real step puts the other two cursors back to 1 and leaves
    // this one at 7, and an empty direction moves none of them.
    seq.STEPSEGMENT("");
    EXPECT_EQ(state->ACTSEL, 5);
    seq.STEPSEGMENT("-");
    EXPECT_EQ(state->ACTSEL, 1);
    EXPECT_EQ(state->ALLSEL, 1);
    EXPECT_EQ(state->HOLDSEL, 7);
    state->ACTSEL = 5;
    seq.STEPSEGMENT("+");
    EXPECT_EQ(state->ACTSEL, 1);
}

TEST_F(Sequencer, FlagLastsItsPhasesAndCountsEveryArrival) {
    TCHARACTER& four = add("Four", "4");
    goTo(3, 1);
    seq.QUICKFLAG(0);  // one phase
    EXPECT_TRUE(four.FFLAG);
    EXPECT_EQ(four.FCHAR, 'S');

    steps(3, "+");  // segment 6: its next phase
    EXPECT_TRUE(four.FFLAG);
    // The arrival at 6 takes the count from 1 to 0 but leaves the flag on. The arrival at 9 finds
    // 0 and removes it, clearing FSEG while FCHAR and FTURN keep their old values.
    EXPECT_EQ(four.FPHASES, 0);
    steps(3, "+");  // segment 9
    EXPECT_FALSE(four.FFLAG);
    EXPECT_EQ(four.FSEG, 0);
    EXPECT_EQ(four.FCHAR, 'S');
    EXPECT_EQ(four.FTURN, 1);

    // Zero phases: gone at the very next phase.
    four.FFLAG = true;
    four.FPHASES = 0;
    // Segment 9 of turn 1 is where the sequencer stands now, as if the flag had just been set
    // here.
    four.FSEG = 9;
    four.FTURN = 1;
    steps(2, "+");  // segment 11: not one of its segments
    EXPECT_TRUE(four.FFLAG);
    seq.STEPSEGMENT("+");  // segment 12
    EXPECT_FALSE(four.FFLAG);

    // Back and forth over segment 12 counts each arrival; the segment it was set in does not.
    four.FFLAG = true;
    four.FPHASES = 2;
    four.FSEG = 12;
    four.FTURN = 0;
    goTo(1, 1);
    seq.STEPSEGMENT("-");  // 12 of turn 0: where it was set
    EXPECT_EQ(four.FPHASES, 2);
    // Segment 1 is no phase for SPD 4, so the steps forward count nothing; only arriving back in
    // 12 could.
    seq.STEPSEGMENT("+");
    seq.STEPSEGMENT("-");
    EXPECT_EQ(four.FPHASES, 2);
    // Now 12 is reached in turn 1, not turn 0. Segment and turn must both match for an arrival to
    // be exempt, so the count goes 2, 1, 0, and the third arrival removes the flag.
    goTo(1, 2);
    seq.STEPSEGMENT("-");  // 12 of turn 1
    EXPECT_EQ(four.FPHASES, 1);
    seq.STEPSEGMENT("+");
    seq.STEPSEGMENT("-");
    EXPECT_EQ(four.FPHASES, 0);
    seq.STEPSEGMENT("+");
    seq.STEPSEGMENT("-");
    EXPECT_FALSE(four.FFLAG);
}

TEST_F(Sequencer, HoldLastsUntilTheNextPhase) {
    TCHARACTER& five = add("Five", "5");
    goTo(5, 1);
    seq.HOLD(0);
    EXPECT_TRUE(five.HFLAG);
    EXPECT_EQ(five.HSEG, 5);
    EXPECT_EQ(five.HTURN, 1);
    steps(2, "+");  // 7: not its segment
    steps(2, "-");  // back to 5 of turn 1: where it began
    EXPECT_TRUE(five.HFLAG);
    // SPD 5 acts in 5 and 8 but not in 6 or 7. A hold has no count: the first phase other than the
    // one it began in ends it.
    steps(3, "+");  // 8
    EXPECT_FALSE(five.HFLAG);
}

TEST_F(Sequencer, ResetCountsDownSegmentTwelveAndEndsEveryHold) {
    TCHARACTER& two = add("Two", "2");    // acts in 12
    TCHARACTER& one = add("One", "1");    // acts in 7 only
    TCHARACTER& same = add("Same", "4");  // flagged in 12 of turn 0
    // Both get the same flag and hold and differ only in SPD, so any difference after the reset
    // comes from whether they act in 12.
    for (TCHARACTER* c : {&two, &one}) {
        c->FFLAG = true;
        c->FPHASES = 1;
        c->FSEG = 6;
        c->FTURN = 3;
        c->HFLAG = true;
        c->HSEG = 6;
        c->HTURN = 3;
    }
    same.FFLAG = true;
    same.FPHASES = 0;
    same.FSEG = 12;
    same.FTURN = 0;
    state->COMMENABLED = true;
    goTo(6, 3);
    state->ACTSEL = 4;

    rec.calls.clear();
    // The reset counts as one arrival in segment 12 of turn 0: Two goes from 1 to 0, One has no
    // phase there and keeps 1, and Same keeps its flag despite a count of 0 because it was set in
    // that very place.
    seq.SEGRESET();
    seq.CLEARHOLDS();
    EXPECT_EQ(position(), std::make_pair(12, 0));
    // Unlike a step, the redraws go out before the link byte.
    EXPECT_EQ(rec.calls, (REDRAWS + std::vector<std::string>{"link 6", "bc 3027"}));
    EXPECT_EQ(two.FPHASES, 0);
    EXPECT_EQ(one.FPHASES, 1);
    EXPECT_TRUE(same.FFLAG);
    EXPECT_FALSE(two.HFLAG);
    EXPECT_FALSE(one.HFLAG);
    // A step would have put this cursor back to 1; the reset leaves it alone.
    EXPECT_EQ(state->ACTSEL, 4);
}

TEST_F(Sequencer, StunAndEndTakeTheTypedNumber) {
    TCHARACTER& c = add("Hero", "4");
    struct Case {
        const char* rep;
        // Pointers to the field and the method let one table run both actions through the same
        // checks.
        std::int16_t TCHARACTER::*field;
        void (TSEQUENCER::*action)(int);
        int expected;
    };
    // The typed number is subtracted: 30 - 12 = 18, and 40 - (-5) = 45. Empty text and "12S"
    // change nothing, and STUN may fall below zero, as 30 - 50 = -20.
    const std::vector<Case> cases = {
        {"12", &TCHARACTER::STUN, &TSEQUENCER::STUNDAMAGE, 18},
        {"-5", &TCHARACTER::ENDUR, &TSEQUENCER::ENDSPEND, 45},
        {"", &TCHARACTER::STUN, &TSEQUENCER::STUNDAMAGE, 30},
        {"12S", &TCHARACTER::STUN, &TSEQUENCER::STUNDAMAGE, 30},
        {"50", &TCHARACTER::STUN, &TSEQUENCER::STUNDAMAGE, -20},
    };
    for (const Case& k : cases) {
        c.STUN = 30;
        c.ENDUR = 40;
        state->REP = k.rep;
        rec.calls.clear();
        (seq.*k.action)(0);
        EXPECT_EQ(c.*k.field, k.expected) << k.rep;
        // The typed text is used up and the broadcasts go out even when it was no number.
        EXPECT_EQ(state->REP, "");
        EXPECT_EQ(rec.calls, (std::vector<std::string>{"bc 3000", "bc 3035", "bc 3002"})) << k.rep;
    }

    // The 16-bit range holds at both ends instead of wrapping round.
    c.STUN = -32760;
    state->REP = "100";
    seq.STUNDAMAGE(0);
    // -32760 - 100 would be -32860, and below 32000 + 32768 would be 64768; each stops at the
    // nearer end of the range.
    EXPECT_EQ(c.STUN, -32768);
    c.ENDUR = 32000;
    state->REP = "-32768";
    seq.ENDSPEND(0);
    EXPECT_EQ(c.ENDUR, 32767);
}

TEST_F(Sequencer, NoCharacterChangesNothingButStillDoesTheAlways) {
    TCHARACTER& c = add("Hero", "4");
    // The roster holds one character, so 1 is the first index past its end.
    for (int index : {-1, 1, 99}) {
        state->REP = "7";
        rec.calls.clear();
        seq.HOLD(index);
        seq.RELEASE(index);
        EXPECT_TRUE(rec.calls.empty());
        seq.QUICKFLAG(index);
        seq.STUNDAMAGE(index);
        // STUNDAMAGE alone accounts for these three, so QUICKFLAG on no character broadcasts
        // nothing.
        EXPECT_EQ(rec.calls, (std::vector<std::string>{"bc 3000", "bc 3035", "bc 3002"}));
        EXPECT_EQ(state->REP, "");
    }
    EXPECT_FALSE(c.FFLAG);
    EXPECT_FALSE(c.HFLAG);
    EXPECT_EQ(c.STUN, 30);

    rec.calls.clear();
    seq.HOLD(0);
    seq.RELEASE(0);
    EXPECT_FALSE(c.HFLAG);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"bc 3027", "bc 3027"}));
}
