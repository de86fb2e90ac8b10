// The file and roster commands and the character changes of the dialogs, on real files
// in a scratch directory, with the broadcasts and command sets recorded.
#include "charfiles/rostercommands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <set>
#include <vector>

#include "platform/dos/names.h"
#include "support/recorded_ports.h"
#include "support/scratch_dir.h"

namespace charfiles {
namespace {

using Bytes = std::vector<unsigned char>;
using testing_support::ScratchDir;
using tracker::Command;
using tracker::TCHARACTER;

// Turns the fixed array into a vector, so records can be joined and compared with whole files.
Bytes bytesOf(const CHARNEWTYPE& record) {
    const auto encoded = record.encode();
    return {encoded.begin(), encoded.end()};
}

// A stored character record: DEX, SPD, OCV, DCV, ECV, STUN, END.
Bytes stored(const std::string& name, std::array<std::uint8_t, 7> stats, std::int16_t key = NOPROFILE) {
    CHARNEWTYPE r;
    r.NAME = name;
    // Stats left out of a call are zero: {20, 5} gives DEX 20, SPD 5 and five zeros.
    r.STATS = stats;
    r.CHARKEY = key;
    return bytesOf(r);
}

Bytes fileOf(std::initializer_list<Bytes> characters) {
    // The header always comes first, so fileOf({}) is a valid file without characters.
    Bytes all = bytesOf(headerRecord());
    for (const auto& r : characters) all.insert(all.end(), r.begin(), r.end());
    return all;
}

CHARDATA entry(const std::string& name, const std::string& dex = "10", const std::string& spd = "4") {
    // The dialog's order is name, DEX, SPD, STUN, END, OCV, DCV, ECV. The record puts STUN and END
    // last, so a default entry is stored as 10, 4, 6, 5, 3, 30, 25.
    return {name, dex, spd, "30", "25", "6", "5", "3"};
}

using Broadcasts = testing_support::RecordedBroadcasts;
using CommandSets = testing_support::RecordedCommandSets;

std::vector<std::string> namesIn(const objects::TSortedCollectionOf<TCHARACTER>& roster) {
    std::vector<std::string> names;
    // Names come in the roster's own order, so comparing them checks the sorting too.
    roster.forEach([&](const TCHARACTER& c) { names.push_back(c.NAME); });
    return names;
}

using Names = std::vector<std::string>;

// Runs the commands against real files while the recorders keep each broadcast and the enabled
// commands. Tests look at the shared state, the recorders and the bytes on disk, so a command that
// reports success but changes the wrong place is still caught.
struct RosterCommandsTest : ::testing::Test {
    ScratchDir dir;
    tracker::TTRACKERSTATE state;
    Broadcasts desktop;
    CommandSets commands;
    // Must stay below the state and the recorders: members are built in declaration order, and
    // this one is handed the other three.
    TROSTERCOMMANDS roster{state, desktop, commands};
    int questions = 0;

    OpenOutcome open(const std::string& name, bool answerYes = false) {
        return roster.OPENFILE(dir.file(name), [&] {
            // Counting the calls shows whether the user was asked at all, whatever the answer was.
            ++questions;
            return answerYes;
        });
    }
    void openWith(const Bytes& contents, const std::string& name = "HEROES.CHR") {
        dir.write(name, contents);
        // ASSERT_EQ needs a void function, and a failure leaves only this helper, so the calling
        // test still runs on.
        ASSERT_EQ(open(name), OpenOutcome::opened);
    }
    Bytes onDisk(const std::string& name = "HEROES.CHR") const { return dir.read(name); }
    bool rostersChangedBroadcast() const {
        // Compares the whole list, so it holds only for exactly these two broadcasts in this
        // order. A test that has already run a broadcasting command must clear the list first.
        return desktop.sent == std::vector<Command>{tracker::CMACTINGMOD, tracker::CMALLMOD};
    }
};

TEST_F(RosterCommandsTest, OpeningAMissingFileAsksAndCreatesItOnYes) {
    EXPECT_EQ(open("NEW.CHR"), OpenOutcome::notCreated);
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(state.CHARFILEOPEN);
    EXPECT_FALSE(dos::fileExists(dir.file("NEW.CHR")));

    EXPECT_EQ(open("NEW.CHR", true), OpenOutcome::created);
    EXPECT_EQ(onDisk("NEW.CHR"), fileOf({}));
    // The new .EXT already contains one record, so record 0 is taken before any profile is stored.
    EXPECT_EQ(dir.read("NEW.EXT").size(), CHAREXTENDEDTYPE::SIZE);
    EXPECT_TRUE(state.CHARFILEOPEN);
    EXPECT_EQ(state.CHARFILENAME, dir.file("NEW.CHR"));
    EXPECT_TRUE(commands.on(tracker::CMNEWCHAR));
    EXPECT_TRUE(commands.on(tracker::CMDELETECHARS));
    // The new file has no characters, so there is nothing to load yet.
    EXPECT_FALSE(commands.on(tracker::CMLOADCHARS));
}

TEST_F(RosterCommandsTest, DecliningToCreateKeepsTheCurrentFile) {
    openWith(fileOf({stored("Hawk", {20, 5})}));
    // Answering no must leave the open file, its name and its roster as they were. Adding Ann
    // below proves that the file can still be written.
    EXPECT_EQ(open("NEW.CHR"), OpenOutcome::notCreated);
    EXPECT_TRUE(state.CHARFILEOPEN);
    EXPECT_EQ(state.CHARFILENAME, dir.file("HEROES.CHR"));
    EXPECT_EQ(namesIn(state.FILEROSTER), Names{"Hawk"});
    EXPECT_TRUE(roster.NEWCHARACTER(entry("Ann")));  // still writes to the current file
    EXPECT_EQ(onDisk(), fileOf({stored("Hawk", {20, 5}), stored("Ann", {10, 4, 6, 5, 3, 30, 25})}));
}

TEST_F(RosterCommandsTest, AFileThatCannotBeOpenedIsNeverOfferedForCreation) {
    openWith(fileOf({stored("Hawk", {20, 5})}));
    std::filesystem::create_directory(dir.file("ODD.CHR"));  // there, but no file to open
    // The answer is set to yes so that a wrong offer would change the outcome as well as the
    // count.
    EXPECT_EQ(open("ODD.CHR", true), OpenOutcome::cannotOpen);
    EXPECT_EQ(questions, 0);
    EXPECT_FALSE(roster.openError().empty());
    EXPECT_EQ(state.CHARFILENAME, dir.file("HEROES.CHR"));
    EXPECT_EQ(namesIn(state.FILEROSTER), Names{"Hawk"});
}

TEST_F(RosterCommandsTest, AFailedCreateLeavesNoCurrentFileAndTheProgramGoesOn) {
    openWith(fileOf({stored("Hawk", {20, 5})}));
    // The missing directories make the creation fail after the yes. Unlike a refusal or a failed
    // open, this leaves no file current, although the bytes of the former one stay untouched.
    EXPECT_EQ(open("no/such/dir/NEW.CHR", true), OpenOutcome::cannotCreate);
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(roster.openError().empty());
    EXPECT_FALSE(state.CHARFILEOPEN);
    EXPECT_TRUE(state.CHARFILENAME.empty());
    EXPECT_FALSE(commands.on(tracker::CMNEWCHAR));
    EXPECT_EQ(onDisk(), fileOf({stored("Hawk", {20, 5})}));
}

TEST_F(RosterCommandsTest, OpeningReadsTheRosterAndSwitchesLoad) {
    openWith(fileOf({stored("Zed", {9, 3}), stored("@", {1}), stored("Ann", {12, 5})}));
    EXPECT_EQ(questions, 0);
    // The "@" record marks a deleted character and is skipped. The others are listed by name, not
    // in file order.
    EXPECT_EQ(namesIn(state.FILEROSTER), (Names{"Ann", "Zed"}));
    EXPECT_EQ(state.FILEROSTER.at(0)->FILENAME, dir.file("HEROES.CHR"));
    EXPECT_TRUE(commands.on(tracker::CMLOADCHARS));
    EXPECT_TRUE(commands.on(tracker::CMNEWCHAR));

    openWith(fileOf({}), "EMPTY.CHR");
    EXPECT_EQ(state.FILEROSTER.getCount(), 0);
    // Load depends on the roster having someone in it, whereas New needs only an open file.
    EXPECT_FALSE(commands.on(tracker::CMLOADCHARS));
    EXPECT_TRUE(commands.on(tracker::CMNEWCHAR));
}

TEST_F(RosterCommandsTest, ObsoleteFileLeavesNoCurrentFile) {
    openWith(fileOf({stored("Hawk", {20, 5})}));
    // This file starts with a character where the header should be, which makes it obsolete. It
    // must be left byte for byte as it was, yet the file open before it is given up.
    const Bytes obsolete = stored("Hawk", {20, 5});
    dir.write("OLD.CHR", obsolete);
    EXPECT_EQ(open("OLD.CHR"), OpenOutcome::obsolete);
    EXPECT_FALSE(state.CHARFILEOPEN);
    EXPECT_TRUE(state.CHARFILENAME.empty());
    EXPECT_EQ(state.FILEROSTER.getCount(), 0);
    EXPECT_FALSE(commands.on(tracker::CMNEWCHAR));
    EXPECT_FALSE(commands.on(tracker::CMLOADCHARS));
    EXPECT_EQ(onDisk("OLD.CHR"), obsolete);
}

TEST_F(RosterCommandsTest, OpeningTheCurrentFileAgainDoesNothing) {
    openWith(fileOf({stored("Hawk", {20, 5})}));
    // Loading Hawk empties the file roster, so reading the file again would show by bringing him
    // back.
    ASSERT_TRUE(roster.LOADCHARACTER(0));
    EXPECT_EQ(open("heroes.chr"), OpenOutcome::alreadyCurrent);  // names ignore case
    EXPECT_EQ(state.FILEROSTER.getCount(), 0);                  // not read again
    EXPECT_EQ(namesIn(state.COMBATROSTER), Names{"Hawk"});
}

TEST_F(RosterCommandsTest, LoadMovesTheCharacterItself) {
    openWith(fileOf({stored("Ann", {12, 5}), stored("Hawk", {20, 5})}));
    // The address is kept to prove that the same object changes rosters and no copy is made.
    const TCHARACTER* hawk = state.FILEROSTER.at(1);
    // Index 2 is one past the end. The call is refused and broadcasts nothing.
    EXPECT_FALSE(roster.LOADCHARACTER(2));
    EXPECT_TRUE(desktop.sent.empty());

    ASSERT_TRUE(roster.LOADCHARACTER(1));
    EXPECT_EQ(state.COMBATROSTER.at(0), hawk);
    EXPECT_EQ(namesIn(state.FILEROSTER), Names{"Ann"});
    EXPECT_TRUE(rostersChangedBroadcast());
    // A load leaves the combat commands off. LOADDONE switches them on, so it has to follow the
    // loads.
    EXPECT_FALSE(commands.on(tracker::CMEDITCHAR));
    roster.LOADDONE();
    EXPECT_TRUE(commands.on(tracker::CMEDITCHAR));
    EXPECT_TRUE(commands.on(tracker::CMCLEARALL));
}

TEST_F(RosterCommandsTest, LoadLeavesACharacterWhoseKeyIsInCombat) {
    openWith(fileOf({stored("Hawk", {10, 4})}));
    ASSERT_TRUE(roster.NEWCHARACTER(entry("Hawk")));  // same name, DEX and SPD
    // The refused character must stay in the file roster, otherwise he would be in neither.
    EXPECT_FALSE(roster.LOADCHARACTER(0));
    EXPECT_EQ(namesIn(state.FILEROSTER), Names{"Hawk"});
    EXPECT_EQ(state.COMBATROSTER.getCount(), 1);
}

TEST_F(RosterCommandsTest, DeleteMarksOnlyTheNameAndKeepsWhatHasNoRecord) {
    // Non-zero stats and a profile key are used so that any change beyond the name would show.
    const Bytes hawk = stored("Hawk", {20, 5, 8, 7, 3, 44, 30}, 2);
    openWith(fileOf({stored("Ann", {12, 5}), hawk}));
    ASSERT_TRUE(roster.DELETECHARACTER(1));
    Bytes deleted = hawk;
    // Only the length and the first letter change. The letters "awk", the stats and the key remain
    // in the record.
    deleted[0] = 1;
    deleted[1] = '@';
    EXPECT_EQ(onDisk(), fileOf({stored("Ann", {12, 5}), deleted}));
    EXPECT_EQ(namesIn(state.FILEROSTER), Names{"Ann"});

    // Ann's record goes behind the tracker's back: she stays listed, nothing is written.
    const Bytes changed = fileOf({stored("@", {12, 5}), deleted});
    dir.write("HEROES.CHR", changed);
    // The record is looked up in the file, where no Ann is left, so the deletion fails and the
    // roster keeps her.
    EXPECT_FALSE(roster.DELETECHARACTER(0));
    EXPECT_EQ(namesIn(state.FILEROSTER), Names{"Ann"});
    EXPECT_EQ(onDisk(), changed);
    EXPECT_FALSE(roster.DELETECHARACTER(5));
}

TEST_F(RosterCommandsTest, RemoveReturnsOnlyCharactersOfTheCurrentFile) {
    openWith(fileOf({stored("Ann", {12, 5}), stored("Hawk", {20, 5})}), "FIRST.CHR");
    ASSERT_TRUE(roster.LOADCHARACTER(0));  // Ann
    ASSERT_TRUE(roster.LOADCHARACTER(0));  // Hawk
    // Combat puts the higher DEX first, so Hawk with 20 stands before Ann with 12.
    const TCHARACTER* hawk = state.COMBATROSTER.at(0);

    ASSERT_TRUE(roster.REMOVECHARACTER(0));
    EXPECT_EQ(state.FILEROSTER.at(0), hawk);  // back as the same object
    EXPECT_EQ(namesIn(state.COMBATROSTER), Names{"Ann"});

    // Ann belongs to FIRST.CHR; once another file is current she goes nowhere.
    openWith(fileOf({stored("Zed", {9, 3})}), "SECOND.CHR");
    desktop.sent.clear();
    // The removal succeeds and broadcasts as usual, although she is not added to the other file's
    // roster.
    ASSERT_TRUE(roster.REMOVECHARACTER(0));
    EXPECT_TRUE(rostersChangedBroadcast());
    EXPECT_EQ(state.COMBATROSTER.getCount(), 0);
    EXPECT_EQ(namesIn(state.FILEROSTER), Names{"Zed"});
    EXPECT_FALSE(roster.REMOVECHARACTER(0));
}

TEST_F(RosterCommandsTest, RemoveAddsNoSecondCharacterOfAName) {
    openWith(fileOf({stored("Hawk", {20, 5})}));
    ASSERT_TRUE(roster.NEWCHARACTER(entry("Hawk")));  // in the file roster already: not appended
    ASSERT_TRUE(roster.REMOVECHARACTER(0));
    ASSERT_EQ(state.FILEROSTER.getCount(), 1);
    // DEX 20 shows that the character read from the file stayed and the new one with DEX 10 was
    // dropped.
    EXPECT_EQ(state.FILEROSTER.at(0)->DEX, 20);
    EXPECT_EQ(onDisk(), fileOf({stored("Hawk", {20, 5})}));
}

TEST_F(RosterCommandsTest, RemoveDoneFollowsTheRosters) {
    openWith(fileOf({stored("Hawk", {20, 5})}));
    ASSERT_TRUE(roster.LOADCHARACTER(0));
    roster.LOADDONE();
    // The combat commands must stay on while anyone is left in combat.
    roster.REMOVEDONE();  // Hawk still fights
    EXPECT_TRUE(commands.on(tracker::CMFLAG));

    ASSERT_TRUE(roster.REMOVECHARACTER(0));
    // Load is switched off by hand, so finding it on afterwards proves that REMOVEDONE looked at
    // the file roster, where Hawk is again.
    commands.disableCommands(std::array<Command, 1>{tracker::CMLOADCHARS});
    roster.REMOVEDONE();
    EXPECT_FALSE(commands.on(tracker::CMFLAG));
    EXPECT_TRUE(commands.on(tracker::CMLOADCHARS));
}

TEST_F(RosterCommandsTest, ClearAllEmptiesBothRostersAndClosesTheFile) {
    openWith(fileOf({stored("Ann", {12, 5}), stored("Hawk", {20, 5})}));
    ASSERT_TRUE(roster.LOADCHARACTER(0));
    roster.LOADDONE();
    const Bytes before = onDisk();
    desktop.sent.clear();

    roster.CLEARALL();
    EXPECT_EQ(state.COMBATROSTER.getCount(), 0);
    EXPECT_EQ(state.FILEROSTER.getCount(), 0);
    EXPECT_FALSE(state.CHARFILEOPEN);
    EXPECT_TRUE(state.CHARFILENAME.empty());
    // Without a current file even New has to be off, so no command may remain enabled.
    EXPECT_TRUE(commands.enabled.empty());
    EXPECT_TRUE(rostersChangedBroadcast());
    // Clearing concerns memory only. The characters are still in their file.
    EXPECT_EQ(onDisk(), before);
    // The same file opens again afterwards.
    EXPECT_EQ(open("HEROES.CHR"), OpenOutcome::opened);
    EXPECT_EQ(namesIn(state.FILEROSTER), (Names{"Ann", "Hawk"}));
}

TEST_F(RosterCommandsTest, StatusTextLines) {
    EXPECT_EQ(roster.STATUSTEXT(),
              "System Status\r Current File: None\r Characters in File: n/a\r"
              " Characters in Memory: 0\r Remote Link = False");
    openWith(fileOf({stored("Ann", {12, 5}), stored("@", {1})}));
    ASSERT_TRUE(roster.LOADCHARACTER(0));
    state.COMMENABLED = true;
    // The count covers the records behind the header: the deleted one is included, and so is Ann
    // although she is in combat. That gives 2 in the file and 1 in memory.
    EXPECT_EQ(roster.STATUSTEXT(), "System Status\r Current File: " + dir.file("HEROES.CHR") +
                                       "\r Characters in File: 2\r Characters in Memory: 1\r Remote Link = True");
}

TEST_F(RosterCommandsTest, NewCharactersGoIntoCombatAndTheFile) {
    openWith(fileOf({stored("@", {1, 2, 3}), stored("Hawk", {20, 5})}));
    // A character without a name is refused before either roster or the file changes.
    EXPECT_FALSE(roster.NEWCHARACTER(entry("")));
    EXPECT_TRUE(desktop.sent.empty());

    ASSERT_TRUE(roster.NEWCHARACTER(entry("Ann", "12", "5")));
    EXPECT_TRUE(rostersChangedBroadcast());
    EXPECT_TRUE(commands.on(tracker::CMREMOVECHARS));
    // Empty numbers are stored as zeros.
    ASSERT_TRUE(roster.NEWCHARACTER({"Blank", "", "", "", "", "", "", ""}));
    // Hawk joins the combat, but because his name is listed already the file keeps the record with
    // DEX 20.
    ASSERT_TRUE(roster.NEWCHARACTER(entry("Hawk", "7", "2")));  // its name is in the file roster
    // Combat does not take a second Ann with the same key, yet the call succeeds and her record is
    // appended.
    ASSERT_TRUE(roster.NEWCHARACTER(entry("Ann", "12", "5")));  // its key is in combat
    EXPECT_EQ(namesIn(state.COMBATROSTER), (Names{"Ann", "Hawk", "Blank"}));
    const TCHARACTER& ann = *state.COMBATROSTER.at(0);
    EXPECT_EQ(ann.FILENAME, dir.file("HEROES.CHR"));
    EXPECT_EQ(ann.CHARKEY, NOPROFILE);
    EXPECT_EQ(ann.FCHAR, '\0');
    // The first Ann took over the deleted slot ahead of Hawk, and its old stats 1, 2, 3 are gone.
    // Later records go to the end.
    EXPECT_EQ(onDisk(), fileOf({stored("Ann", {12, 5, 6, 5, 3, 30, 25}), stored("Hawk", {20, 5}),
                                stored("Blank", {}), stored("Ann", {12, 5, 6, 5, 3, 30, 25})}));
}

TEST_F(RosterCommandsTest, EditRecordCutsNumbersToTwoCharacters) {
    state.COMBATROSTER.insert(std::make_unique<TCHARACTER>("Hawk", "100", "5", "7", "6", "3", "-15", "120", 3, 0, ""))
        .reset();
    // Two characters are kept, the minus sign included: "100" becomes "10", "-15" becomes "-1" and
    // "120" becomes "12".
    EXPECT_EQ(roster.EDITRECORD(0), (CHARDATA{"Hawk", "10", "5", "-1", "12", "7", "6", "3"}));
    // An index outside the roster gives an empty record.
    EXPECT_EQ(roster.EDITRECORD(1), CHARDATA{});
}

TEST_F(RosterCommandsTest, EditReplacesTheCharacterAndRewritesItsRecord) {
    openWith(fileOf({stored("Ann", {12, 5}), stored("Hawk", {20, 5, 8, 7, 3, 44, 30}, 2)}));
    ASSERT_TRUE(roster.LOADCHARACTER(1));
    TCHARACTER& hawk = *state.COMBATROSTER.at(0);
    // These marks are set so that their absence later shows the edit put a fresh character in
    // place of the old one.
    hawk.FFLAG = true;
    hawk.FCHAR = '*';
    hawk.HFLAG = true;
    desktop.sent.clear();

    CHARDATA shown = roster.EDITRECORD(0);
    // An empty entry counts as no edit, so nothing is broadcast.
    EXPECT_EQ(roster.EDITCHARACTER(0, {}, shown.NAME), EditOutcome::unchanged);
    EXPECT_TRUE(desktop.sent.empty());

    shown.NAME = "Nighthawk";
    shown.END = "12";
    // The last argument is the name before the edit. The record is found under it, since the file
    // does not know the new name yet.
    ASSERT_EQ(roster.EDITCHARACTER(0, shown, "Hawk"), EditOutcome::edited);
    EXPECT_TRUE(rostersChangedBroadcast());
    ASSERT_EQ(state.COMBATROSTER.getCount(), 1);
    // The edit replaced the object that hawk refers to, so the character has to be fetched again.
    const TCHARACTER& edited = *state.COMBATROSTER.at(0);
    EXPECT_EQ(edited.NAME, "Nighthawk");
    EXPECT_FALSE(edited.FFLAG);
    EXPECT_FALSE(edited.HFLAG);
    EXPECT_EQ(edited.ENDUR, 12);
    // The profile key is carried over, otherwise the edited character would lose the link to his
    // profile.
    EXPECT_EQ(edited.CHARKEY, 2);
    EXPECT_EQ(onDisk(), fileOf({stored("Ann", {12, 5}), stored("Nighthawk", {20, 5, 8, 7, 3, 44, 12}, 2)}));

    // The record is gone under its old name: the roster change stands, the file stays.
    const Bytes before = onDisk();
    shown = roster.EDITRECORD(0);
    shown.DEX = "9";
    EXPECT_EQ(roster.EDITCHARACTER(0, shown, "Hawk"), EditOutcome::notInFile);
    EXPECT_EQ(state.COMBATROSTER.at(0)->DEX, 9);
    EXPECT_EQ(onDisk(), before);
}

TEST_F(RosterCommandsTest, EditOfACharacterFromAnotherFileChangesOnlyCombat) {
    openWith(fileOf({stored("Hawk", {20, 5})}), "FIRST.CHR");
    ASSERT_TRUE(roster.LOADCHARACTER(0));
    // The second file has a Hawk of its own. Matching by name alone would rewrite the wrong
    // record, so the character's own file name must decide.
    openWith(fileOf({stored("Hawk", {20, 5})}), "SECOND.CHR");
    CHARDATA shown = roster.EDITRECORD(0);
    shown.DEX = "21";
    // The outcome is edited, not notInFile, because no record was looked for in the current file.
    EXPECT_EQ(roster.EDITCHARACTER(0, shown, "Hawk"), EditOutcome::edited);
    EXPECT_EQ(state.COMBATROSTER.at(0)->DEX, 21);
    EXPECT_EQ(onDisk("FIRST.CHR"), fileOf({stored("Hawk", {20, 5})}));
    EXPECT_EQ(onDisk("SECOND.CHR"), fileOf({stored("Hawk", {20, 5})}));
}

TEST_F(RosterCommandsTest, EditOntoAKeyInCombatKeepsTheOldCharacter) {
    openWith(fileOf({}));
    ASSERT_TRUE(roster.NEWCHARACTER(entry("Ann")));
    ASSERT_TRUE(roster.NEWCHARACTER(entry("Bob")));
    const Bytes before = onDisk();
    CHARDATA shown = roster.EDITRECORD(1);
    // Both have DEX 10 and SPD 4, so the new name gives Bob exactly Ann's key. The refusal must
    // put Bob back and skip the file.
    shown.NAME = "Ann";
    EXPECT_EQ(roster.EDITCHARACTER(1, shown, "Bob"), EditOutcome::alreadyInCombat);
    EXPECT_EQ(namesIn(state.COMBATROSTER), (Names{"Ann", "Bob"}));
    EXPECT_EQ(onDisk(), before);
}

TEST_F(RosterCommandsTest, FlagAndUnflag) {
    state.COMBATROSTER.insert(std::make_unique<TCHARACTER>("Hawk", "20", "5", "", "", "", "", "", -1, 0, "")).reset();
    state.SEGMEN = 7;
    state.TURN = 3;
    TCHARACTER& hawk = *state.COMBATROSTER.at(0);

    // Empty phases cancel the flagging, even with a symbol given.
    roster.FLAGCHARACTER(0, "*", "");
    EXPECT_FALSE(hawk.FFLAG);
    EXPECT_TRUE(desktop.sent.empty());

    struct Case {
        const char* symbol;
        const char* phases;
        char fchar;
        int fphases;
    };
    // Only the first letter of the symbol counts, so "SX" gives 'S'. Phases that are no number
    // become 0, and an empty symbol is replaced by the default. Flagging again overwrites the
    // earlier flag.
    for (const Case& c : {Case{"*", "2", '*', 2}, Case{"SX", "x", 'S', 0}, Case{"", "1", DEFAULTFLAGSYMBOL, 1}}) {
        roster.FLAGCHARACTER(0, c.symbol, c.phases);
        EXPECT_TRUE(hawk.FFLAG) << c.symbol;
        EXPECT_EQ(hawk.FCHAR, c.fchar) << c.symbol;
        EXPECT_EQ(hawk.FPHASES, c.fphases) << c.symbol;
        // Segment and turn come from the tracker's state at the moment of flagging.
        EXPECT_EQ(hawk.FSEG, 7);
        EXPECT_EQ(hawk.FTURN, 3);
    }
    desktop.sent.clear();
    roster.UNFLAGCHARACTER(0);
    EXPECT_FALSE(hawk.FFLAG);
    EXPECT_EQ(hawk.FCHAR, ' ');
    EXPECT_EQ(hawk.FSEG, 0);
    // Unflagging resets the symbol and the segment but leaves the phases and the turn, so the 1 of
    // the last case and turn 3 are still there.
    EXPECT_EQ(hawk.FPHASES, 1);
    EXPECT_EQ(hawk.FTURN, 3);
    EXPECT_TRUE(rostersChangedBroadcast());
}

}  // namespace
}  // namespace charfiles
