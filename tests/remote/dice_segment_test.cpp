// The remote terminal's input line and segment steps, pure, and rolling on its screen.
#include <gtest/gtest.h>

#include "remote/inputline.h"
#include "remote/segment.h"
#include "remote/ui/interiors.h"
#include "remote_app.h"

namespace {

struct EntryCase {
    std::string typed;
    std::vector<std::string> rolled;  // the expressions rolled, in order
    // The last completed entry, which Enter on an empty line rolls again: "2K" followed by Enter
    // gives two rolls of "2K". With nothing completed before, Enter rolls nothing.
    std::string repOld;
};

// The typed keys, with Enter written out so the listed test name stays on one line.
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << '"';
    for (char ch : c.typed) *os << (ch == '\r' ? std::string("<Enter>") : std::string(1, ch));
    *os << '"';
}

class RemoteInputLine : public testing::TestWithParam<EntryCase> {};

TEST_P(RemoteInputLine, RollsWhatATerminatorCompletes) {
    // The line works on these two strings in place: rep is the entry being typed and is empty
    // again after each completed one, repOld keeps what was completed.
    std::string rep, repOld;
    std::vector<std::string> rolled;
    int changes = 0;
    remote::TINPUTLINE line(rep, repOld, [&] { ++changes; },
                            [&](std::string_view e) { rolled.emplace_back(e); });
    for (char c : GetParam().typed) line.KEYTYPED(c);
    EXPECT_EQ(rolled, GetParam().rolled);
    EXPECT_EQ(repOld, GetParam().repOld);
    EXPECT_TRUE(rep.empty());
    // Even Enter with nothing to repeat must report a change.
    EXPECT_GT(changes, 0);
}

// A lone space rolls "3N" yet is remembered as " ", and a lone "." is remembered without a roll.
// In "12345678X" the ninth key finds eight characters entered, so those eight are rolled without
// the X.
INSTANTIATE_TEST_SUITE_P(
    Entries, RemoteInputLine,
    testing::Values(EntryCase{"2k", {"2K"}, "2K"}, EntryCase{"2K\r", {"2K", "2K"}, "2K"},
                    EntryCase{" ", {"3N"}, " "}, EntryCase{"4 ", {"4 "}, "4 "},  // the roller refuses "4 "
                    EntryCase{"\r", {}, ""}, EntryCase{"3.", {"3."}, "3."}  /* refused by the roller */, EntryCase{".", {}, "."},
                    EntryCase{"12345678X", {"12345678"}, "12345678"}, EntryCase{"/2+-s3N", {"/2+-S3N"}, "/2+-S3N"},
                    EntryCase{"aHz3E", {"3E"}, "3E"}));

TEST(RemoteInputLine, LeavesOtherKeysToTheRestOfTheProgram) {
    std::string rep, repOld;
    int changes = 0;
    remote::TINPUTLINE line(rep, repOld, [&] { ++changes; }, [](std::string_view) {});
    // The explicit length 5 keeps the trailing NUL in the string, so a key without a character is
    // tried too.
    for (char c : std::string("AHQ*\0", 5)) EXPECT_FALSE(line.KEYTYPED(c)) << c;
    EXPECT_TRUE(rep.empty());
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(line.KEYTYPED('3'));
    EXPECT_EQ(rep, "3");
    // One accepted key reports two changes.
    EXPECT_EQ(changes, 2);
}

// Writes one letter per sound in the order played, so a wrong, extra or repeated sound shows up in
// the comparison.
class RecordedSounds : public remote::TSEGMENTSOUNDS {
public:
    void risingTone() override { played += "r"; }
    void fallingTone() override { played += "f"; }
    void postTwelveAlarm() override { played += "A"; }
    std::string played;
};

struct StepCase {
    std::int16_t segment, turn;
    char direction;
    std::int16_t nextSegment, nextTurn;
    std::string sound;  // with Sounds on
};

// Direction NUL is printed as '0' to keep a NUL byte out of the test's name.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.segment << "/" << c.turn << " " << (c.direction ? c.direction : '0');
}

class RemoteSegment : public testing::TestWithParam<StepCase> {};

TEST_P(RemoteSegment, StepsWithItsSoundOnlyWhenSoundsIsOn) {
    for (bool soundsOn : {true, false}) {
        RecordedSounds sounds;
        std::int16_t segment = GetParam().segment, turn = GetParam().turn;
        // The step updates the local segment and turn, which must come out the same with sounds
        // off.
        remote::TSEGMENTSTEP{segment, turn, sounds, soundsOn}.SEGMENT(GetParam().direction);
        EXPECT_EQ(segment, GetParam().nextSegment);
        EXPECT_EQ(turn, GetParam().nextTurn);
        EXPECT_EQ(sounds.played, soundsOn ? GetParam().sound : "");
    }
}

// Going forward from 12/3 gives 1/4 with the alarm in place of the rising tone. Going back from
// 1/2 gives 12/1, but from 1/0 it gives 12/0, as the turn never drops below 0.
INSTANTIATE_TEST_SUITE_P(Steps, RemoteSegment,
                         testing::Values(StepCase{12, 3, '+', 1, 4, "A"}, StepCase{5, 0, '+', 6, 0, "r"},
                                         StepCase{1, 0, '-', 12, 0, "f"}, StepCase{1, 2, '-', 12, 1, "f"},
                                         StepCase{7, 2, '-', 6, 2, "f"}, StepCase{7, 2, '\0', 7, 2, ""}));

TEST(RemoteDice, ATypedExpressionRollsIntoTheDiceWindow) {
    remote_test::RemoteApp r;
    r.start();
    // The "n" completes the entry, so it rolls without Enter and the input row is blank again;
    // "12" below has no terminator and stays there.
    r.type("3n");
    EXPECT_EQ(r.row(5).substr(1, 18), "  Stun = 9        ");
    EXPECT_EQ(r.row(6).substr(1, 18), "  Body = 3        ");
    EXPECT_EQ(r.row(2).substr(1, 18), " Input:           ");
    r.type("12");
    EXPECT_EQ(r.row(2).substr(1, 18), " Input: 12        ");
}

TEST(RemoteDice, TheSegmentWindowCutsATurnToTwoDigits) {
    EXPECT_EQ(remote::segmentField(7), " 7");
    EXPECT_EQ(remote::segmentField(12), "12");
    // A turn of three digits keeps its first two, not its last two.
    EXPECT_EQ(remote::segmentField(123), "12");
}

}  // namespace
