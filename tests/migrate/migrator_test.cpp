// The converter run in-process over files built byte by byte: every case compares the
// exit code, the console and the whole directory afterwards.
#include "migrate/migrator.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

#include "migrate_fixtures.h"
#include "support/scratch_dir.h"

namespace migrate {
namespace {

using namespace migrate_fixtures;
using testing_support::ScratchDir;

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the converter in dir; the answers are handed out one key per question, then the
// end of input.
Outcome runIn(const ScratchDir& dir, const std::vector<std::string>& names, const std::string& answers = "") {
    std::vector<std::string> args;
    for (const auto& name : names) args.push_back(dir.file(name));
    std::ostringstream out, err;
    std::size_t next = 0;
    // The key source captures next and answers by reference, so successive questions take
    // successive characters: with "y" the first question gets y and a second one NOKEY. Without
    // that fallback a converter asking once too often would read past the end of answers.
    Console console{out, err, [&] { return next < answers.size() ? answers[next++] : NOKEY; }};
    const int code = runMigrator(args, console);
    return {code, out.str(), err.str()};
}

// Fills in the scratch path, which is known only once the case runs. The search starts over at the
// beginning after a replacement, so the path itself must not contain $D or the loop would not end.
std::string withDir(std::string text, const ScratchDir& dir) {
    for (auto at = text.find("$D"); at != std::string::npos; at = text.find("$D"))
        text.replace(at, 2, dir.path());
    return text;
}

// The first record (never converted), then Zed with profile 7, Ann with profile 3 and
// Bob without one, and the eight profiles 0..7.
const Bytes OLDCHR = join({oldRecord("FIRST", 1, 0), oldRecord("Zed", 11, 7), oldRecord("Ann", 12, 3),
                           oldRecord("Bob", 13, 255)});
const Files STANDARD = {{"OLD.CHR", OLDCHR}, {"OLD.EXT", profiles(8)}};
// Converted: by name, profiles 3 and 7 renumbered 0 and 1, 255 become -1.
const Bytes NEWCHR = join({newHeader(), newRecord("Ann", 12, 0), newRecord("Bob", 13, -1), newRecord("Zed", 11, 1)});
// A profile's place in this file is the number its character now holds. Ann comes before Zed by
// name, so her profile 3 is written first and becomes 0, and Zed's 7 becomes 1; the six that no
// character uses are dropped.
const Bytes NEWEXT = join({profile(3), profile(7)});
const Bytes NOPROFILESCHR =
    join({newHeader(), newRecord("Ann", 12, -1), newRecord("Bob", 13, -1), newRecord("Zed", 11, -1)});
const std::string USAGELINE = "Correct Usage:  MIGRATOR OLDFILE[.CHR] [NEWFILE.CHR]\n";
const std::string QUESTION =
    "Cannot open $D/OLD.EXT Characters will be transfered without Extended Profiles.\nContinue? ";

Files plus(Files files, const Files& more) {
    for (const auto& [name, bytes] : more) files[name] = bytes;
    return files;
}

struct Case {
    const char* what;
    Files before;
    std::vector<std::string> args;
    std::string answers;
    int exitCode;
    std::string out;   // "$D" stands for the directory
    bool refused;      // a reason is given on the error stream
    // The full listing expected afterwards, untouched inputs included. A temporary file left
    // behind fails the case unless it is named here.
    Files after;
};

TEST(Migrator, TableOfConversions) {
    // Ann comes with 12 and profile 3, then 20 and 7, then 30 and 255. The first wins, so the new
    // .EXT holds profile 3 alone and her number becomes 0.
    const Bytes duplicates =
        join({oldRecord("FIRST", 1, 0), oldRecord("Ann", 12, 3), oldRecord("Ann", 20, 7), oldRecord("Ann", 30, 255)});
    // With eight profiles the valid numbers are 0..7, so 8 is the first one too high and -2 is too
    // low. Both characters are still converted, with -1, and the run returns 0. Dee is read before
    // Cat but reported after it, because the messages follow name order. The escape byte shows as
    // ? on the console yet reaches NEW.CHR unchanged.
    const Bytes badKeys =
        join({oldRecord("FIRST", 1, 0), oldRecord("Dee\x1b[2J", 5, -2), oldRecord("Cat", 9, 8), oldRecord("Ann", 12, 3)});
    const Bytes emptyName = join({oldRecord("FIRST", 1, 0), oldRecord("Ann", 12, 3), oldRecord("", 8, 255)});
    const Bytes ragged = join({OLDCHR, Bytes(5, 0)});

    // Exit code 1 covers three kinds of ending. Usage errors and an already converted file are
    // answered on out, with err empty. Other refusals write to err and leave the directory alone.
    // A question not answered with y comes when the character output already exists, so an empty
    // VORNCHR.TMP or NEW.CHR stays behind. The empty old file is given a y although no question is
    // expected, so a prompt there would show up in out.
    const std::vector<Case> cases = {
        {"in place", STANDARD, {"OLD"}, "", 0, "", false, {{"OLD.CHR", NEWCHR}, {"OLD.EXT", NEWEXT}}},
        {"in place, extension given", STANDARD, {"OLD.CHR"}, "", 0, "", false,
         {{"OLD.CHR", NEWCHR}, {"OLD.EXT", NEWEXT}}},
        {"in place, files in lower case", {{"old.chr", OLDCHR}, {"old.ext", profiles(8)}}, {"OLD"}, "", 0, "", false,
         {{"old.chr", NEWCHR}, {"old.ext", NEWEXT}}},
        {"new name", STANDARD, {"OLD", "NEW"}, "", 0, "", false,
         plus(STANDARD, {{"NEW.CHR", NEWCHR}, {"NEW.EXT", NEWEXT}})},
        {"new name, other extension", STANDARD, {"OLD", "NEW.DAT"}, "", 0, "", false,
         plus(STANDARD, {{"NEW.DAT", NEWCHR}, {"NEW.EXT", NEWEXT}})},
        {"new name replaces an old one", plus(STANDARD, {{"NEW.CHR", Bytes(999, 1)}}), {"OLD", "NEW"}, "", 0, "",
         false, plus(STANDARD, {{"NEW.CHR", NEWCHR}, {"NEW.EXT", NEWEXT}})},
        {"wrong extension", {{"OLD.TXT", OLDCHR}}, {"OLD.TXT"}, "", 1, USAGELINE, false, {{"OLD.TXT", OLDCHR}}},
        {"no arguments", STANDARD, {}, "", 1, USAGELINE, false, STANDARD},
        {"three arguments", STANDARD, {"OLD", "NEW", "MORE"}, "", 1, USAGELINE, false, STANDARD},
        {"old file missing", {}, {"NONE"}, "", 1, USAGELINE, false, {}},
        {"already converted", {{"OLD.CHR", NEWCHR}, {"OLD.EXT", NEWEXT}}, {"OLD"}, "", 1,
         "Version 2.0 Character File.\n", false, {{"OLD.CHR", NEWCHR}, {"OLD.EXT", NEWEXT}}},
        {"duplicates: the first read survives with its profile", {{"OLD.CHR", duplicates}, {"OLD.EXT", profiles(8)}},
         {"OLD"}, "", 0, "", false, {{"OLD.CHR", join({newHeader(), newRecord("Ann", 12, 0)})}, {"OLD.EXT", profile(3)}}},
        {"profile numbers beyond the old .EXT or below 0; control bytes of a name not written raw", {{"OLD.CHR", badKeys}, {"OLD.EXT", profiles(8)}},
         {"OLD", "NEW"}, "", 0, "Error in transfering Ext Prof ofCat\nError in transfering Ext Prof ofDee?[2J\n", false,
         {{"OLD.CHR", badKeys}, {"OLD.EXT", profiles(8)},
          {"NEW.CHR", join({newHeader(), newRecord("Ann", 12, 0), newRecord("Cat", 9, -1), newRecord("Dee\x1b[2J", 5, -1)})},
          {"NEW.EXT", profile(3)}}},
        {"empty name", {{"OLD.CHR", emptyName}, {"OLD.EXT", profiles(8)}}, {"OLD"}, "", 0, "", false,
         {{"OLD.CHR", join({newHeader(), newRecord("", 8, -1), newRecord("Ann", 12, 0)})}, {"OLD.EXT", profile(3)}}},
        {"empty old file: no first record, so no character file", {{"OLD.CHR", {}}, {"OLD.EXT", profiles(8)}},
         {"OLD"}, "y", 1, "", true, {{"OLD.CHR", {}}, {"OLD.EXT", profiles(8)}}},
        {"only the first record", {{"OLD.CHR", oldRecord("FIRST", 1, 0)}, {"OLD.EXT", profiles(8)}}, {"OLD"}, "", 0,
         "", false, {{"OLD.CHR", newHeader()}, {"OLD.EXT", {}}}},
        {"missing .EXT answered y", {{"OLD.CHR", OLDCHR}}, {"OLD"}, "y", 0, QUESTION, false,
         {{"OLD.CHR", NOPROFILESCHR}, {"OLD.EXT", {}}}},
        {"missing .EXT answered Y, new name", {{"OLD.CHR", OLDCHR}}, {"OLD", "NEW"}, "Y", 0, QUESTION, false,
         {{"OLD.CHR", OLDCHR}, {"NEW.CHR", NOPROFILESCHR}, {"NEW.EXT", {}}}},
        {"missing .EXT answered n", {{"OLD.CHR", OLDCHR}}, {"OLD"}, "n", 1, QUESTION, false,
         {{"OLD.CHR", OLDCHR}, {"VORNCHR.TMP", {}}}},
        {"missing .EXT, end of input", {{"OLD.CHR", OLDCHR}}, {"OLD", "NEW"}, "", 1, QUESTION, false,
         {{"OLD.CHR", OLDCHR}, {"NEW.CHR", {}}}},
        {"new file is the old file", STANDARD, {"OLD", "OLD.CHR"}, "", 1, "", true, STANDARD},
        {"new file is the old file in another case", STANDARD, {"OLD", "old.chr"}, "", 1, "", true, STANDARD},
        {"new file is the old .EXT", STANDARD, {"OLD", "OLD.EXT"}, "", 1, "", true, STANDARD},
        {"new file and its .EXT are one file", STANDARD, {"OLD", "NEW.EXT"}, "", 1, "", true, STANDARD},
        {"not whole 26-byte records", {{"OLD.CHR", ragged}, {"OLD.EXT", profiles(8)}}, {"OLD"}, "", 1, "", true,
         {{"OLD.CHR", ragged}, {"OLD.EXT", profiles(8)}}},
        {"shorter than one record", {{"OLD.CHR", Bytes(10, 3)}}, {"OLD", "NEW"}, "", 1, "", true,
         {{"OLD.CHR", Bytes(10, 3)}}},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        writeFiles(dir.path(), c.before);
        const Outcome run = runIn(dir, c.args, c.answers);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
        EXPECT_EQ(run.out, withDir(c.out, dir)) << c.what;
        EXPECT_EQ(!run.err.empty(), c.refused) << c.what << ": " << run.err;
        EXPECT_TRUE(filesIn(dir.path()) == c.after) << c.what;
    }
}

TEST(Migrator, LargeFileKeepsNameOrderAndProfilesThroughout) {
    // More characters than one list can hold, in reverse name order; the first 700 by
    // name have the old profiles 256..955 (255 means none), which become 0..699.
    constexpr int COUNT = 16500, WITHPROFILE = 700, FIRSTKEY = 256;
    // Padding to five digits makes text order equal number order: 7 gives N00007, which sorts
    // before N00010. The count of zeros is unsigned and would wrap for a number of six digits, so
    // COUNT must not go above 100000.
    const auto name = [](int i) {
        std::string digits = std::to_string(i);
        return "N" + std::string(5 - digits.size(), '0') + digits;
    };
    Bytes oldChr = oldRecord("FIRST", 1, 0), newChr = newHeader();
    for (int i = COUNT - 1; i >= 0; --i) {
        // N00000 gets profile 256 and N00699 gets 955; from N00700 on it is 255. Starting above
        // 255 keeps a real number from being taken for that mark.
        const Bytes r = oldRecord(name(i), static_cast<unsigned char>(i % 30), i < WITHPROFILE ? FIRSTKEY + i : 255);
        oldChr.insert(oldChr.end(), r.begin(), r.end());
    }
    for (int i = 0; i < COUNT; ++i) {
        // In name order the profiles are taken up without gaps, so the new number is i itself:
        // N00699 has 699 and N00700 has -1.
        const Bytes r = newRecord(name(i), static_cast<unsigned char>(i % 30), i < WITHPROFILE ? i : -1);
        newChr.insert(newChr.end(), r.begin(), r.end());
    }
    ScratchDir dir;
    // That makes 956 profiles, numbered 0..955, so the highest number in use is also the last in
    // the file.
    writeFiles(dir.path(), {{"OLD.CHR", oldChr}, {"OLD.EXT", profiles(FIRSTKEY + WITHPROFILE)}});
    Bytes newExt;
    for (int i = 0; i < WITHPROFILE; ++i) {
        const Bytes p = profile(FIRSTKEY + i);
        newExt.insert(newExt.end(), p.begin(), p.end());
    }
    const Outcome run = runIn(dir, {"OLD"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(dir.read("OLD.CHR") == newChr);
    EXPECT_TRUE(dir.read("OLD.EXT") == newExt);
}

TEST(Migrator, DuplicatesAmongManyKeepTheFirstReadWithItsProfile) {
    // 3000 records in a mixed order, 100 names 30 times each: enough that the sort
    // partitions rather than only inserting. The first record of each name has DEX 0 and
    // profile 100 + its name's number; the later ones DEX 1..29 and profile 0.
    constexpr int NAMES = 100, COPIES = 30;
    // Starting at 100 keeps the number at three digits, D100 to D199, so name order is the order
    // of n.
    const auto name = [](int n) { return "D" + std::to_string(100 + n); };
    Bytes oldChr = oldRecord("FIRST", 1, 0);
    for (int i = 0; i < NAMES * COPIES; ++i) {
        // 37 and 100 have no common factor, so a hundred steps of i meet each name once, in the
        // order 0, 37, 74, 11 and so on. The copy is the round, so the first hundred records hold
        // the first record of every name.
        const int n = i * 37 % NAMES, copy = i / NAMES;
        const Bytes r = oldRecord(name(n), static_cast<unsigned char>(copy), copy == 0 ? NAMES + n : 0);
        oldChr.insert(oldChr.end(), r.begin(), r.end());
    }
    Bytes newChr = newHeader(), newExt;
    for (int n = 0; n < NAMES; ++n) {
        // Each name keeps one profile and the names come in the order of n, so old profile 100 + n
        // becomes n: D137 goes from 137 to 37.
        const Bytes r = newRecord(name(n), 0, n), p = profile(NAMES + n);
        newChr.insert(newChr.end(), r.begin(), r.end());
        newExt.insert(newExt.end(), p.begin(), p.end());
    }
    ScratchDir dir;
    writeFiles(dir.path(), {{"OLD.CHR", oldChr}, {"OLD.EXT", profiles(2 * NAMES)}});
    const Outcome run = runIn(dir, {"OLD"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(dir.read("OLD.CHR") == newChr);
    EXPECT_TRUE(dir.read("OLD.EXT") == newExt);
}

TEST(Migrator, AProfileCutShortIsReportedAndNothingOfItIsCopied) {
    // The old .EXT ends in half a profile: Ann's profile 8 is that half, Cy's 9 is past
    // the end; Bob's profile 2, read after Ann's failed, takes the first place whole.
    const Bytes profile8 = profile(8);
    // Profiles 0..7 are whole and number 8 has just its first 955 bytes, so its start can be read
    // but not its end.
    const Bytes oldExt = join({profiles(8), Bytes(profile8.begin(), profile8.begin() + 955)});
    const Bytes oldChr = join({oldRecord("FIRST", 1, 0), oldRecord("Cy", 3, 9), oldRecord("Bob", 2, 2),
                               oldRecord("Ann", 1, 8)});
    ScratchDir dir;
    writeFiles(dir.path(), {{"OLD.CHR", oldChr}, {"OLD.EXT", oldExt}});
    const Outcome run = runIn(dir, {"OLD", "NEW"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Error in transfering Ext Prof ofAnn\nError in transfering Ext Prof ofCy\n");
    EXPECT_TRUE(dir.read("NEW.CHR") ==
                join({newHeader(), newRecord("Ann", 1, -1), newRecord("Bob", 2, 0), newRecord("Cy", 3, -1)}));
    // Nothing but profile 2: bytes of Ann's broken profile kept ahead of it would shift it and
    // make Bob's 0 point at the wrong place.
    EXPECT_TRUE(dir.read("NEW.EXT") == profile(2));
    EXPECT_TRUE(dir.read("OLD.EXT") == oldExt);
}

TEST(Migrator, PipesAreRefusedWithoutWaitingAndNothingIsWritten) {
    // A pipe opened for reading would wait for a writer for ever.
    for (const char* pipe : {"OLD.CHR", "OLD.EXT"}) {
        ScratchDir dir;
        writeFiles(dir.path(), STANDARD);
        std::filesystem::remove(dir.file(pipe));
        ASSERT_EQ(::mkfifo(dir.file(pipe).c_str(), 0600), 0);
        // The y is there in case the pipe at OLD.EXT is treated as a missing file: the question
        // would then be accepted and the run return 0, so exit code 1 shows a refusal.
        const Outcome run = runIn(dir, {"OLD"}, "y");
        EXPECT_EQ(run.exitCode, 1) << pipe;
        // The empty braces make the end iterator. The two entries are the pipe and the other old
        // file; they are counted, not read, because reading a pipe without a writer would wait.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2) << pipe;
        EXPECT_FALSE(std::filesystem::exists(dir.file("VORNCHR.TMP"))) << pipe;
    }
}

TEST(Migrator, AFileTooLargeToConvertIsRefusedBeforeAnythingIsWritten) {
    // A sparse file: one record more than a conversion takes on, costing no disk.
    ScratchDir dir;
    writeFiles(dir.path(), STANDARD);
    // The new length is a whole number of 26-byte records, so the refusal cannot come from a
    // ragged end.
    std::filesystem::resize_file(dir.file("OLD.CHR"), (MAXOLDRECORDS + 1) * 26);
    const Outcome run = runIn(dir, {"OLD"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("too large to convert"), std::string::npos) << run.err;
    EXPECT_EQ(std::filesystem::file_size(dir.file("OLD.CHR")), static_cast<std::uintmax_t>((MAXOLDRECORDS + 1) * 26));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

TEST(Migrator, ALinkToTheOldFileIsRefused) {
    ScratchDir dir;
    writeFiles(dir.path(), STANDARD);
    // The two names differ, so comparing them as text finds nothing; writing to NEW.CHR would
    // follow the link and overwrite the file being read.
    std::filesystem::create_symlink(dir.file("OLD.CHR"), dir.file("NEW.CHR"));
    const Outcome run = runIn(dir, {"OLD", "NEW"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("being converted"), std::string::npos) << run.err;
    EXPECT_EQ(dir.read("OLD.CHR"), OLDCHR);
}

TEST(Migrator, AnOutputThatCannotBeCreatedLeavesTheOldFiles) {
    for (const char* blocked : {"VORNCHR.TMP", "VORNEXT.TMP"}) {
        ScratchDir dir;
        writeFiles(dir.path(), STANDARD);
        // A directory under the temporary name makes creating the file fail even for root, for
        // whom permission bits would not.
        std::filesystem::create_directory(dir.file(blocked));
        const Outcome run = runIn(dir, {"OLD"});
        EXPECT_EQ(run.exitCode, 1) << blocked;
        EXPECT_FALSE(run.err.empty()) << blocked;
        Files expected = STANDARD;
        // filesIn lists a directory by its name with a slash and no contents. With VORNEXT.TMP
        // blocked, a VORNCHR.TMP already begun would be a difference too, so it must be gone.
        expected[std::string(blocked) + "/"] = {};
        EXPECT_TRUE(filesIn(dir.path()) == expected) << blocked;
    }
}

}  // namespace
}  // namespace migrate
