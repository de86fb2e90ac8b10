// The input line: accepted characters, the 8-character cap, terminators, Enter repeating
// the last entry, and the action chosen by an entry's first character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tracker/inputline.h"

using namespace tracker;

namespace {

// Records the broadcasts and actions, with REP as each action saw it.
struct Recorder : TBroadcaster, TENTRYACTIONS {
    explicit Recorder(const std::string& rep) : rep(rep) {}
    const std::string& rep;
    std::vector<std::string> actions;
    int comLines = 0;
    void broadcast(Command c) override { comLines += c == CMCOMLINE; }
    void rollDice(std::string_view e) override { actions.push_back("roll " + std::string(e) + " | " + rep); }
    void checkHit() override { actions.push_back("checkhit | " + rep); }
    void hold() override { actions.push_back("hold"); }
    void release() override { actions.push_back("release"); }
};

class InputLine : public testing::Test {
protected:
    void type(std::string_view keys) {
        for (char k : keys) line.KEYTYPED(k);
    }
    std::string REP, REPOLD;
    Recorder rec{REP};
    TINPUTLINE line{REP, REPOLD, rec, rec};
};

}  // namespace

TEST_F(InputLine, FirstCharacterChoosesTheAction) {
    struct Case {
        std::string keys;
        std::vector<std::string> actions;
    };
    const std::vector<Case> cases = {
        {"3n", {"roll 3N | 3N"}},
        {"2/k", {"roll 2/K | 2/K"}},
        {"/x", {"roll /X | /X"}},
        {" ", {"roll 3N |  "}},
        {".", {"checkhit | ."}},
        {"h", {"hold"}},
        {"a", {"release"}},
        {"e", {}}, {"k", {}}, {"n", {}}, {"x", {}},
        {"3\r", {"roll 3\r | 3\r"}},  // the roller refuses it; the line does not judge
        {"s+-", {}},                   // only adds to the entry
    };
    for (const Case& c : cases) {
        REP.clear();
        rec.actions.clear();
        type(c.keys);
        EXPECT_EQ(rec.actions, c.actions) << testing::PrintToString(c.keys);
    }
    EXPECT_EQ(REP, "S+-");
}

TEST_F(InputLine, AcceptsOnlyItsCharactersAndConsumesThem) {
    for (char k : std::string("0123456789\r +-./AEHKNSXaehknsx")) {
        EXPECT_TRUE(line.KEYTYPED(k)) << k;
        REP.clear();
    }
    for (char k : std::string("bBzZ*\t\x1b\x08#q")) EXPECT_FALSE(line.KEYTYPED(k)) << int(k);
    EXPECT_FALSE(line.KEYTYPED('\0'));
    EXPECT_EQ(REP, "");
    EXPECT_EQ(rec.comLines, 2 * 30);  // once when added, once after: for every accepted key
}

TEST_F(InputLine, EnterAloneRepeatsTheLastCompletedEntry) {
    type("\r");  // nothing completed yet: nothing happens
    EXPECT_TRUE(rec.actions.empty());
    type(" ");
    type("\r");  // repeats the blank: 3N again
    type("\r");
    EXPECT_EQ(rec.actions, (std::vector<std::string>{"roll 3N |  ", "roll 3N |  ", "roll 3N |  "}));
    EXPECT_EQ(REPOLD, " ");

    rec.actions.clear();
    type("3\r");  // stores the digit and the carriage return, and rolls nothing real
    EXPECT_EQ(REPOLD, "3\r");
    type("\r");
    EXPECT_EQ(rec.actions, (std::vector<std::string>{"roll 3\r | 3\r", "roll 3\r | 3\r"}));

    type("e");  // an entry that does nothing still becomes the last entry
    EXPECT_EQ(REPOLD, "E");
}

TEST_F(InputLine, NinthCharacterIsDroppedButATerminatorStillCompletes) {
    type("12345678");
    EXPECT_EQ(REP, "12345678");
    type("9");
    EXPECT_EQ(REP, "12345678");
    EXPECT_TRUE(rec.actions.empty());
    type("n");
    EXPECT_EQ(rec.actions, (std::vector<std::string>{"roll 12345678 | 12345678"}));
    EXPECT_EQ(REPOLD, "12345678");
    EXPECT_EQ(REP, "");
}

TEST_F(InputLine, TypedNumberWaitsInRepForStunOrEnd) {
    type("-5");
    EXPECT_EQ(REP, "-5");
    EXPECT_TRUE(rec.actions.empty());
    EXPECT_EQ(rec.comLines, 4);
}
