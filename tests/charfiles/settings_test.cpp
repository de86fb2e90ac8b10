/*
 * Exercises how SettingsFiles loads and saves VORN.CFG and COLORS.CFG, against real files in a
 * scratch directory. load fills the state's three words, returns a stored palette or a warning,
 * and leaves the files ready for the save calls, which take no directory and so depend on it
 * having run. The checks mostly compare whole files byte for byte, so a change in word order,
 * table or length shows up here. Damaged, missing and unwritable files are covered as well as the
 * normal round trip.
 */
#include "charfiles/settings.h"

#include <gtest/gtest.h>

#include "platform/dos/runtime_error.h"
#include "support/file_size_limit.h"
#include "support/scratch_dir.h"

using charfiles::SettingsFiles;
using tracker::TTRACKERSTATE;
using testing_support::ScratchDir;
using Bytes = std::vector<unsigned char>;

namespace {

// Words 0..2 of a state: sound switches, preference switches, link port.
using Words = std::array<std::uint16_t, 3>;
// Lists the fields in file order, so one comparison against a Words literal covers all three.
Words wordsOf(const TTRACKERSTATE& s) { return {s.SOUNDFLAGS, s.PREFFLAGS, s.LINKPORT}; }

// A 71-entry palette whose entries are easy to tell apart.
std::string testPalette(unsigned char first = 0x10) {
    // Entry i is first + i, so the default runs from 0x10 to 0x56. With another first value the
    // palettes differ at each position, which tells a loaded palette from the one passed in.
    std::string p;
    for (int i = 0; i < 71; ++i) p += static_cast<char>(first + i);
    return p;
}

// The 90 bytes of "VORN.CFG" for words 0..2 followed by the fixed colour-item table.
Bytes fullConfig(std::uint16_t sounds, std::uint16_t prefs, std::uint16_t port) {
    Bytes b;
    // Words are stored low byte first: 10 becomes the bytes 10, 0.
    auto word = [&](int w) {
        b.push_back(static_cast<unsigned char>(w & 0xff));
        b.push_back(static_cast<unsigned char>(w >> 8));
    };
    word(sounds);
    word(prefs);
    word(port);
    // The table follows the three settings: 32, then 2..7, 33..61 and 8..13. That is 1 + 6 + 29 +
    // 6 = 42 words, with the settings 45 words or 90 bytes.
    word(32);
    for (int i = 2; i <= 7; ++i) word(i);
    for (int i = 33; i <= 61; ++i) word(i);
    for (int i = 8; i <= 13; ++i) word(i);
    return b;
}

TEST(Settings, FirstStartInEmptyDirectoryCreatesBothFiles) {
    ScratchDir dir;
    SettingsFiles files;
    TTRACKERSTATE state;
    auto loaded = files.load(dir.path(), testPalette(), state);
    EXPECT_EQ(wordsOf(state), (Words{7, 0, 0}));
    EXPECT_FALSE(loaded.palette);
    EXPECT_TRUE(loaded.warning.empty());
    // A first start writes just the three words. The colour-item table is added when preferences
    // are saved, so a 6-byte file is a normal state.
    EXPECT_EQ(dir.read("VORN.CFG"), (Bytes{7, 0, 0, 0, 0, 0}));

    Bytes colors = dir.read("COLORS.CFG");
    ASSERT_EQ(colors.size(), 256u);
    // The record is a length byte followed by the entries, padded to 256 bytes whatever the
    // palette's length.
    EXPECT_EQ(colors[0], 71);
    EXPECT_EQ(std::string(colors.begin() + 1, colors.begin() + 72), testPalette());
    files.close();
}

TEST(Settings, ConfirmingPreferencesWritesNinetyBytesWithTheFixedTable) {
    ScratchDir dir;
    SettingsFiles files;
    TTRACKERSTATE state;
    files.load(dir.path(), testPalette(), state);
    state.PREFFLAGS = charfiles::PREFAUTORECVDICE | charfiles::PREFCLEARNOTEPAD;
    state.LINKPORT = 1;
    files.savePreferences(state);
    // Read before close, so savePreferences must have put its bytes in the file by the time it
    // returns.
    EXPECT_EQ(dir.read("VORN.CFG"), fullConfig(7, 10, 1));

    // Sound setup rewrites the same words; nothing is appended.
    state.SOUNDFLAGS = tracker::SOUNDALARMS;
    // The sound word goes from 7 to 4 while the other words and the table stay, so the write has
    // to start at the beginning of the file.
    files.saveSounds(state);
    files.close();
    EXPECT_EQ(dir.read("VORN.CFG"), fullConfig(4, 10, 1));

    // And the values come back at the next start.
    SettingsFiles again;
    // A new state and a new SettingsFiles: the values can come from nowhere but the disk.
    TTRACKERSTATE restarted;
    again.load(dir.path(), testPalette(), restarted);
    EXPECT_EQ(wordsOf(restarted), (Words{4, 10, 1}));
    again.close();
}

TEST(Settings, ShortOrLongConfigReadsOnlyWhatIsThere) {
    struct Case {
        Bytes file;
        Words expected;
    };
    // A word the file does not fully hold keeps its default from 7, 0, 0. For {3, 0, 5} word 0
    // becomes 3 and the lone 5 is dropped, leaving word 1 at 0.
    const Case cases[] = {
        {{}, {7, 0, 0}},
        {{3, 0}, {3, 0, 0}},
        {{3, 0, 5}, {3, 0, 0}},  // half a word is not read
        {{0, 0, 6, 0}, {0, 6, 0}},
        {{1, 0, 2, 0, 1, 0, 0xff, 0xff}, {1, 2, 1}},  // words past 2 are never read
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        dir.write("vorn.cfg", c.file);  // found whatever the letter case
        SettingsFiles files;
        TTRACKERSTATE state;
        files.load(dir.path(), testPalette(), state);
        EXPECT_EQ(wordsOf(state), c.expected) << c.file.size();
        files.close();
        EXPECT_EQ(dir.read("vorn.cfg"), c.file);  // reading leaves the file as it was
    }
}

TEST(Settings, ConfigLongerThanNinetyBytesIsNotShortened) {
    ScratchDir dir;
    Bytes longer(100, 0xee);
    dir.write("VORN.CFG", longer);
    SettingsFiles files;
    TTRACKERSTATE state;
    files.load(dir.path(), testPalette(), state);
    // Set all three words again, since load has just read 0xeeee into them from the filler bytes.
    state.SOUNDFLAGS = 7;
    state.PREFFLAGS = 0;
    state.LINKPORT = 0;
    files.savePreferences(state);
    files.close();
    Bytes expected = fullConfig(7, 0, 0);
    // The save overwrites the first 90 bytes in place; the last 10 must still be filler.
    expected.insert(expected.end(), 10, 0xee);
    EXPECT_EQ(dir.read("VORN.CFG"), expected);
}

TEST(Settings, StoredPaletteIsLoadedAndColorsAreRewritten) {
    ScratchDir dir;
    TTRACKERSTATE state;
    {
        // The block ends the first SettingsFiles before the second one opens the same files.
        SettingsFiles files;
        files.load(dir.path(), testPalette(), state);
        files.saveColors(testPalette(0x40));
        files.close();
    }
    SettingsFiles files;
    // The palette passed in starts at 0x10, so a result starting at 0x40 can only be the stored
    // one.
    auto loaded = files.load(dir.path(), testPalette(), state);
    EXPECT_EQ(loaded.palette, testPalette(0x40));
    files.close();
}

TEST(Settings, DamagedColorFileKeepsTheCurrentPalette) {
    // Too short for a record, or holding a palette of another length: the current
    // palette stays in use and the file is left as it is.
    Bytes wrongLength(256, 0);
    wrongLength[0] = 5;
    // The first case has the right length byte, 71, but 4 bytes instead of 256; the second has the
    // full size but claims 5 entries.
    for (const Bytes& damaged : {Bytes{71, 1, 2, 3}, wrongLength}) {
        ScratchDir dir;
        dir.write("COLORS.CFG", damaged);
        SettingsFiles files;
        TTRACKERSTATE state;
        auto loaded = files.load(dir.path(), testPalette(), state);
        EXPECT_FALSE(loaded.palette);
        EXPECT_TRUE(loaded.warning.empty());
        files.close();
        EXPECT_EQ(dir.read("COLORS.CFG"), damaged);
    }
}

TEST(Settings, UncreatableFilesRunOnWithDefaultsAndSaySoOnce) {
    ScratchDir dir;
    SettingsFiles files;
    TTRACKERSTATE state;
    auto loaded = files.load(dir.file("no/such/dir"), testPalette(), state);
    EXPECT_EQ(wordsOf(state), (Words{7, 0, 0}));
    EXPECT_FALSE(loaded.palette);
    EXPECT_NE(loaded.warning.find("VORN.CFG and COLORS.CFG"), std::string::npos);
    EXPECT_NE(loaded.warning.find("will not be kept"), std::string::npos);
    // Saving then does nothing instead of stopping the program.
    EXPECT_NO_THROW(files.savePreferences(state));
    EXPECT_NO_THROW(files.saveColors(testPalette()));
    EXPECT_NO_THROW(files.close());
}

TEST(Settings, WriteErrorsAreFatalForPreferencesAndColorsOnly) {
    ScratchDir dir;
    SettingsFiles files;
    TTRACKERSTATE state;
    files.load(dir.path(), testPalette(), state);
    // Set after load, because load itself has to create the 256-byte COLORS.CFG.
    testing_support::FileSizeLimit limit(6);  // VORN.CFG can keep its 6 bytes, no more
    EXPECT_NO_THROW(files.saveSounds(state));
    try {
        files.savePreferences(state);
        ADD_FAILURE() << "no runtime error";
    } catch (const dos::RuntimeError& e) {
        EXPECT_EQ(e.code(), dos::ioDiskWriteError);
    }
    EXPECT_THROW(files.saveColors(testPalette()), dos::RuntimeError);
}

TEST(Settings, ColorItemTableGivesTheConfigWords) {
    auto words = charfiles::configWords(TTRACKERSTATE{});
    Bytes expected = fullConfig(7, 0, 0);
    // Word i lies at bytes 2i and 2i + 1, low byte first. A default state has sound word 7 and
    // zeros after it, hence fullConfig(7, 0, 0).
    for (std::size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(words[i], expected[i * 2] | expected[i * 2 + 1] << 8) << i;
    EXPECT_EQ(common::COLORGROUPS[2].items[28].name, "Information pane");
    EXPECT_EQ(common::COLORGROUPS[3].items[0].name, "Frame passive");
}

}  // namespace
