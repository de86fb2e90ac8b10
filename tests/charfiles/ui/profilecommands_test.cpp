// Show profile and Edit Ext on a headless program: the messages, the Edit dialog, the
// text screen and the graphic screen written as a PNG.
#include "charfiles/ui/profilecommands.h"

#include <png.h>

#include <gtest/gtest.h>

#include <cstring>

#include "charfiles/profiles.h"
#include "platform/tv/headless_display.h"
#include "support/profile_files.h"
#include "support/run_queued.h"

namespace charfiles {
namespace {

using namespace testing_support;

// HEROES.CHR holds Hawk (no profile) and Mole (profile 1); HEROES.EXT holds the
// placeholder and Mole's profile.
struct ProfileHarness {
    // A character's key is the number of a record in the .EXT file. Record 0 is the placeholder,
    // so Mole's profile is record 1 and -1 means no profile.
    ProfileHarness() {
        dir.write("HEROES.CHR", charImage({{"Hawk", -1}, {"Mole", 1}}));
        dir.write("HEROES.EXT", extImage({CHAREXTENDEDTYPE{}, numberedProfile(0)}));
    }
    // True when the command returned by itself, false when it was still waiting after the last
    // queued key. In the second case its screen is left up for the checks.
    template <class F>
    bool run(F&& command) {
        return runQueued(command);
    }
    bool shows(const std::string& text) const {
        for (int y = 0; y < 25; ++y)
            if (display.row(y).find(text) != std::string::npos) return true;
        return false;
    }
    // SHOWPROFILE's changes to the mode and to the availability come back into these members, so
    // tests can read them afterwards and a second show starts from what the first one left.
    TPROFILEGRAPHICS graphics() { return {driver, mode, available, system}; }
    void show(const tracker::TCHARACTER& c) { SHOWPROFILE(app, c, graphics()); }
    void edit(tracker::TCHARACTER& c) { EDITPROFILE(app, c, current); }

    ScratchDir dir;
    tv::THeadlessDisplay display;
    tv::TProgram app{display};
    CharFile current;
    bgi::TPngOutput png{dir.file("shot.png")};
    std::int16_t driver = bgi::DETECT;
    std::int16_t mode = 0;
    // Graphics are off unless a test switches them on, so the profile is shown on the text screen
    // by default.
    bool available = false;
    bgi::TGraphicsSystem system{nullptr};
};

TEST(ProfileCommands, EachMessageLeavesEverythingAsItWas) {
    struct Case {
        bool edit;
        const char* file;
        std::int16_t key;
        const char* message;
    };
    // VILLAINS has no .EXT file, and key 2 lies past the two records, 0 and 1, of HEROES.EXT. A
    // key of -1 is an error only for showing, because editing such a character starts a new
    // profile.
    for (const Case& c : {Case{false, "HEROES.CHR", -1, "No Extended Profile"},
                          Case{false, "VILLAINS.CHR", 1, "Could Not Open Extended File"},
                          Case{true, "VILLAINS.CHR", 1, "Could Not Open Extended File"},
                          Case{false, "HEROES.CHR", 2, "Corrupted Extended File"},
                          Case{true, "HEROES.CHR", 2, "Corrupted Extended File"}}) {
        ProfileHarness h;
        auto hawk = combatant(h.dir, c.file, "Hawk", c.key);
        EXPECT_FALSE(h.run([&] { c.edit ? h.edit(*hawk) : h.show(*hawk); })) << c.message;
        EXPECT_TRUE(h.shows(c.message)) << c.message;
        EXPECT_TRUE(h.shows("Error")) << c.message;
        // Neither the key nor the .EXT file may change on the way to a message, even when the
        // command was an edit.
        EXPECT_EQ(hawk->CHARKEY, c.key);
        EXPECT_EQ(h.dir.read("HEROES.EXT"), extImage({CHAREXTENDEDTYPE{}, numberedProfile(0)}));
    }
}

TEST(ProfileCommands, EditNamesThePathItCouldNotOpen) {
    ProfileHarness h;
    auto hawk = combatant(h.dir, "V.CHR", "Hawk", 1);
    EXPECT_FALSE(h.run([&] { h.edit(*hawk); }));
    // The scratch directory's path stands before the name and its length varies, so the rows are
    // joined and only the file's own name is looked for.
    std::string screen;
    for (int y = 0; y < 25; ++y) screen += h.display.row(y);
    EXPECT_NE(screen.find("V.EXT"), std::string::npos);
}

TEST(ProfileCommands, EditWithoutAnExtReachesTheDialogAndReportsOnOk) {
    ProfileHarness h;
    h.dir.write("VILLAINS.CHR", charImage({{"Hawk", -1}}));
    // Without a key there is no profile to read, so the dialog opens although the .EXT file is
    // missing. The failure comes only when Ok tries to store the profile.
    auto hawk = combatant(h.dir, "VILLAINS.CHR", "Hawk", NOPROFILE);
    h.display.pushKey(tv::kbEnter);
    EXPECT_FALSE(h.run([&] { h.edit(*hawk); }));
    EXPECT_TRUE(h.shows("Could Not Open Extended File"));
    // Unlike the message for a profile that cannot be read, this one does not give the file's
    // name.
    EXPECT_FALSE(h.shows("VILLAINS.EXT"));
    EXPECT_EQ(hawk->CHARKEY, NOPROFILE);
}

TEST(ProfileCommands, EditAppendsOnceThenOverwritesAndStoresTheKey) {
    ProfileHarness h;
    tracker::TCHARLIST roster(10, 5);
    // The character file is opened as the current one, and Hawk is given the same path, so that
    // editing can store his new key in it.
    ASSERT_EQ(h.current.read(h.dir.file("HEROES.CHR"), roster), ReadResult::opened);
    auto hawk = combatant(h.dir, "HEROES.CHR", "Hawk", NOPROFILE);
    hawk->FILENAME = h.current.path();

    // A characteristic keeps one byte, so 300 is stored as 300 - 256 = 44. The letters typed into
    // the next field count as 0, which is why only STATS[0] differs from an empty profile.
    h.display.pushText("300");
    h.display.pushKey(tv::kbTab);
    h.display.pushText("abc");
    h.display.pushKey(tv::kbEnter);
    ASSERT_TRUE(h.run([&] { h.edit(*hawk); }));
    // The file held records 0 and 1, so the appended profile is record 2.
    EXPECT_EQ(hawk->CHARKEY, 2);
    CHAREXTENDEDTYPE expected;
    expected.STATS[0] = 44;
    EXPECT_EQ(READPROFILE(*hawk).profile, expected);

    // Typing replaces the 44 already in the field instead of adding to it. The key is now 2, so
    // this edit overwrites that record and the file stays at three.
    h.display.pushText("7");
    h.display.pushKey(tv::kbEnter);
    ASSERT_TRUE(h.run([&] { h.edit(*hawk); }));
    EXPECT_EQ(hawk->CHARKEY, 2);
    expected.STATS[0] = 7;
    EXPECT_EQ(h.dir.read("HEROES.EXT").size(), 3u * CHAREXTENDEDTYPE::SIZE);
    EXPECT_EQ(READPROFILE(*hawk).profile, expected);
    // The file is closed before its bytes are read back from the directory. Hawk, its first
    // character, is record 1.
    h.current.close();
    EXPECT_EQ(storedKey(h.dir.read("HEROES.CHR"), 1), 2);

    // Cancel changes nothing.
    h.display.pushText("9");
    h.display.pushKey(tv::kbEsc);
    ASSERT_TRUE(h.run([&] { h.edit(*hawk); }));
    EXPECT_EQ(READPROFILE(*hawk).profile, expected);
}

TEST(ProfileCommands, TheEditDialogShowsTheProfileAndEditingDropsPowersPastTwenty) {
    ProfileHarness h;
    auto mole = combatant(h.dir, "HEROES.CHR", "Mole", 1);
    // No key is queued, so this run only leaves the dialog on the screen to be examined.
    EXPECT_FALSE(h.run([&] { h.edit(*mole); }));
    EXPECT_NE(h.display.row(1).find("Mole"), std::string::npos);         // the title
    // A label takes its 5 columns from the one after its leading blank, so its last
    // character is cut, as the layout has it.
    EXPECT_EQ(h.display.row(2).substr(2, 10), " STR     1");
    EXPECT_NE(h.display.row(19).find("PER Roll"), std::string::npos);
    EXPECT_NE(h.display.row(3).find("Disad 1"), std::string::npos);
    EXPECT_NE(h.display.row(22).find("Power 20"), std::string::npos);

    h.display.pushKey(tv::kbEnter);
    ASSERT_TRUE(h.run([&] { h.edit(*mole); }));
    CHAREXTENDEDTYPE expected = numberedProfile(0);
    // The dialog has fields for 20 powers and the record has room for 25. Accepting it unchanged
    // therefore empties indexes 20 to 24 and keeps everything else.
    for (std::size_t i = 20; i < 25; ++i) expected.POWERS[i].clear();
    EXPECT_EQ(READPROFILE(*mole).profile, expected);
    EXPECT_EQ(mole->CHARKEY, 1);
}

TEST(ProfileCommands, TheTextScreenShowsEachPageAndTheDesktopComesBack) {
    // There are three pages and one key leaves each: no key shows the characteristics, one the
    // first powers, two the page with power 25, and the third key returns.
    for (int keys : {0, 1, 2, 3}) {
        ProfileHarness h;
        auto mole = combatant(h.dir, "HEROES.CHR", "Mole", 1);
        for (int k = 0; k < keys; ++k) h.display.pushKey(tv::kbEnter);
        const bool returned = h.run([&] { h.show(*mole); });
        EXPECT_EQ(returned, keys == 3);
        // After the last key the program's next flush shows the desktop again.
        if (returned) h.app.flushScreen();
        EXPECT_EQ(h.shows("Hit Any Key to Continue"), keys < 3) << keys;
        EXPECT_EQ(h.shows("Characteristics"), keys == 0) << keys;
        EXPECT_EQ(h.shows("Powers:  Mole"), keys == 1) << keys;
        EXPECT_EQ(h.shows("Power 25"), keys == 2) << keys;
    }
}

// The PNG written, as colour numbers of the default palette (-1 for none).
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // Three bytes a pixel, row after row from the top. The point must lie inside the picture; a
    // colour that is not in the palette exactly gives -1.
    int colour(int x, int y) const {
        const unsigned char* p = &rgb[3 * static_cast<std::size_t>(y * width + x)];
        for (std::size_t i = 0; i < bgi::COLOURCOUNT; ++i)
            if (bgi::DEFAULTPALETTE[i] == bgi::TRgb{p[0], p[1], p[2]}) return static_cast<int>(i);
        return -1;
    }
    // Both corners belong to the area. The parameter hides the method of the same name, so the
    // method is called through this.
    int count(int colour, int left, int top, int right, int bottom) const {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) n += this->colour(x, y) == colour;
        return n;
    }
};

// A failed read returns a picture of width and height 0, so a test has to check the size before it
// asks for a pixel.
Picture readPicture(const std::string& path) {
    Picture pic;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return pic;
    // The format must be set before the buffer is sized, because PNG_IMAGE_SIZE depends on the
    // number of channels.
    image.format = PNG_FORMAT_RGB;
    pic.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pic.rgb.data(), 0, nullptr)) return pic;
    pic.width = static_cast<int>(image.width);
    pic.height = static_cast<int>(image.height);
    return pic;
}

TEST(ProfileCommands, TheGraphicScreenIsDrawnAtItsPlaces) {
    ProfileHarness h;
    // The graphics system draws into shot.png, and the one key queued below ends the graphic
    // screen.
    h.system = bgi::TGraphicsSystem(&h.png);
    h.available = true;
    auto mole = combatant(h.dir, "HEROES.CHR", "Mole", 1);
    h.display.pushKey(tv::kbEnter);
    ASSERT_TRUE(h.run([&] { h.show(*mole); }));
    EXPECT_EQ(h.mode, bgi::VGAMED);  // a VGA stays in its 640x350 mode
    EXPECT_FALSE(h.shows("Hit Any Key"));

    const Picture pic = readPicture(h.dir.file("shot.png"));
    ASSERT_EQ(pic.width, 640);
    ASSERT_EQ(pic.height, 350);
    using namespace bgi;
    // The thick frame: three pixels wide on the left and at the bottom.
    for (int x : {0, 1, 2}) EXPECT_EQ(pic.colour(x, 200), WHITE) << x;
    EXPECT_EQ(pic.colour(3, 200), BLUE);
    for (int y : {347, 348, 349}) EXPECT_EQ(pic.colour(400, y), WHITE) << y;
    // Thin rectangles: a corner, and the small box between (100,60) and (200,70).
    EXPECT_EQ(pic.colour(315, 41), WHITE);
    EXPECT_EQ(pic.colour(314, 41), BLUE);
    EXPECT_EQ(pic.colour(316, 41), BLUE);
    EXPECT_EQ(pic.colour(150, 60), WHITE);
    EXPECT_EQ(pic.colour(105, 65), BLUE);
    EXPECT_EQ(pic.colour(150, 70), WHITE);
    // The yellow title around (315,17), and nothing yellow of it beyond its box.
    EXPECT_GT(pic.count(YELLOW, 255, 4, 375, 32), 60);
    EXPECT_EQ(pic.count(YELLOW, 205, 4, 250, 32), 0);
    EXPECT_EQ(pic.count(YELLOW, 380, 4, 435, 32), 0);
    // The first characteristic's line at (10,22), and the last power's at (325,300).
    EXPECT_GT(pic.count(YELLOW, 10, 18, 90, 26), 10);
    EXPECT_GT(pic.count(YELLOW, 325, 296, 420, 304), 10);
}

TEST(ProfileCommands, TheAttModeNeedsGraphicsOrFallsBackForGood) {
    for (bool withOutput : {true, false}) {
        ProfileHarness h;
        if (withOutput) h.system = bgi::TGraphicsSystem(&h.png);
        h.driver = bgi::ATT400;
        h.mode = bgi::ATT400HI;
        h.available = true;
        auto mole = combatant(h.dir, "HEROES.CHR", "Mole", 1);
        // With an output this key ends the graphic screen and the command returns. Without one it
        // closes the error box, and the text screen is left waiting.
        h.display.pushKey(tv::kbEnter);
        EXPECT_EQ(h.run([&] { h.show(*mole); }), withOutput);
        // The failure switches graphics off in the harness, so the next show goes straight to the
        // text screen.
        EXPECT_EQ(h.available, withOutput);
        EXPECT_EQ(h.mode, bgi::ATT400HI);
        if (withOutput) {
            EXPECT_EQ(readPicture(h.dir.file("shot.png")).height, 400);
            continue;
        }
        // The error box was closed by the key; the text screen waits for the next one.
        EXPECT_TRUE(h.shows("Hit Any Key to Continue"));
        h.display.pushKey(tv::kbEnter);
        EXPECT_FALSE(h.run([&] { h.show(*mole); }));
        EXPECT_TRUE(h.shows("Hit Any Key to Continue"));  // no second error box
    }
}

TEST(ProfileCommands, TheErrorBoxNamesTheGraphicsFailure) {
    ProfileHarness h;
    h.driver = bgi::ATT400;
    h.mode = bgi::ATT400HI;
    h.available = true;
    auto mole = combatant(h.dir, "HEROES.CHR", "Mole", 1);
    // The harness's graphics system has no output here, so starting the ATT mode fails, and with
    // no key queued the error box stays up.
    EXPECT_FALSE(h.run([&] { h.show(*mole); }));
    EXPECT_TRUE(h.shows("Graphics hardware not detected."));
}

}  // namespace
}  // namespace charfiles
