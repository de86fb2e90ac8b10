// The text screen: DRAWBOX's frames and the three pages of the text-mode profile.
#include "charfiles/scrpak.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "charfiles/profiletext.h"
#include "support/profile_files.h"

namespace charfiles {
namespace {

// An 80x25 screen in memory that keeps a copy of itself at every key wait.
class RecordingScreen : public TTEXTSCREEN {
public:
    // A dot marks a cell nobody has written, so a test can tell an untouched cell from one cleared
    // to a space; attribute 0 does the same for colours.
    RecordingScreen() { rows.fill(std::string(80, '.')); attrs.fill(std::string(80, '\0')); }
    void put(int column, int row, std::uint8_t ch, std::uint8_t attr) override {
        // Positions are 1-based as on the text screen, the arrays 0-based. Writes outside 80x25
        // are dropped, so a drawing that overruns the edge cannot index past a row.
        if (column < 1 || column > 80 || row < 1 || row > 25) return;
        rows[row - 1][column - 1] = static_cast<char>(ch);
        attrs[row - 1][column - 1] = static_cast<char>(attr);
    }
    // Only the characters are copied, not the attributes. Each wait adds one page, so pages[0] is
    // what stood on the screen at the first key wait.
    void waitKey() override { pages.push_back(rows); }

    // Row r (1-based) from column c (1-based), n characters.
    std::string at(int page, int r, int c, std::size_t n) const { return pages.at(page)[r - 1].substr(c - 1, n); }

    std::array<std::string, 25> rows;
    std::array<std::string, 25> attrs;
    std::vector<std::array<std::string, 25>> pages;
};

// Box characters of code page 437: names ending in 1 belong to the single frame, those in 2 to the
// double. They are char, like the cells put() stores, so they compare equal even where char is
// signed and 218 turns negative.
const char TL1 = char(218), TR1 = char(191), BR1 = char(217), BL1 = char(192), H1 = char(196), V1 = char(179);
const char TL2 = char(201), TR2 = char(187), BR2 = char(188), BL2 = char(200), H2 = char(205), V2 = char(186);

TEST(DrawBox, BothStylesFrameTheirCorners) {
    struct Case {
        int style;
        std::string top, middle, bottom;
    };
    // Style 3 is neither box style and must draw nothing, so its dots and zero attribute stay.
    for (const Case& c : {Case{SINGLEBOX, {TL1, H1, H1, TR1}, {V1, '.', '.', V1}, {BL1, H1, H1, BR1}},
                          Case{DOUBLEBOX, {TL2, H2, H2, TR2}, {V2, '.', '.', V2}, {BL2, H2, H2, BR2}},
                          Case{3, "....", "....", "...."}}) {
        RecordingScreen s;
        s.TEXTATTR = 0x1E;
        // The corners are column 3, row 2 and column 6, row 4. That is rows[1] to rows[3] from
        // offset 2, and attrs[3][5] is the bottom right corner.
        DRAWBOX(s, 3, 2, 6, 4, c.style);
        EXPECT_EQ(s.rows[1].substr(2, 4), c.top) << c.style;
        EXPECT_EQ(s.rows[2].substr(2, 4), c.middle) << c.style;
        EXPECT_EQ(s.rows[3].substr(2, 4), c.bottom) << c.style;
        EXPECT_EQ(s.rows[0].substr(0, 10), "..........");
        EXPECT_EQ(s.attrs[3][5], c.style == 3 ? '\0' : '\x1e');
    }
}

TEST(TextProfile, ThreePagesAtTheirPlaces) {
    RecordingScreen s;
    CHAREXTENDEDTYPE p = testing_support::numberedProfile(0);
    p.STATS[16] = 150;  // PER roll, written without a minimum width
    SHOWTEXTPROFILE(s, p, "Hawk");
    // Stops here on a wrong count, since at() would throw for a page that was not recorded.
    ASSERT_EQ(s.pages.size(), 3u);

    // Frames and lines of the first page.
    EXPECT_EQ(s.at(0, 1, 1, 3), std::string({TL2, H2, H2}));
    EXPECT_EQ(s.at(0, 20, 80, 1), std::string(1, BR2));
    EXPECT_EQ(s.at(0, 21, 1, 2), std::string({TL2, H2}));
    EXPECT_EQ(s.at(0, 23, 80, 1), std::string(1, BR2));
    for (int row : {2, 10, 19}) {
        EXPECT_EQ(s.at(0, row, 18, 1), std::string(1, V1)) << row;
        EXPECT_EQ(s.at(0, row, 39, 1), std::string(1, V1)) << row;
    }
    // The lines at columns 18 and 39 leave 20 columns between them, 19 to 38.
    EXPECT_EQ(s.at(0, 3, 19, 20), std::string(20, H1));
    EXPECT_EQ(s.at(0, 8, 19, 20), std::string(20, H1));
    EXPECT_EQ(s.at(0, 15, 2, 16), std::string(16, H1));
    EXPECT_EQ(s.at(0, 24, 1, 80), std::string(80, ' '));   // cleared
    EXPECT_EQ(s.at(0, 25, 1, 3), "...");                    // the last row is left alone

    // The three areas and the name.
    EXPECT_EQ(s.at(0, 2, 2, 15), "Characteristics");
    // Numbers are right-aligned in three columns, and the values count on by row: 1 in row 3, 12
    // in row 14.
    EXPECT_EQ(s.at(0, 3, 2, 8), "  1 STR ");
    EXPECT_EQ(s.at(0, 14, 2, 8), " 12 STUN");
    EXPECT_EQ(s.at(0, 2, 40, 13), "Disadvantages");
    EXPECT_EQ(s.at(0, 17, 40, 8), "Disad 15");
    EXPECT_EQ(s.at(0, 4, 19, 8), "PD:   13");
    EXPECT_EQ(s.at(0, 7, 19, 8), "rED:  16");
    EXPECT_EQ(s.at(0, 16, 2, 13), "PER Roll: 150");
    EXPECT_EQ(s.at(0, 19, 2, 12), "EGO ROll: 20");
    EXPECT_EQ(s.at(0, 2, 19, 4), "Hawk");
    EXPECT_EQ(s.at(0, 22, 27, 23), "Hit Any Key to Continue");

    // The powers pages reuse the inside of the big frame.
    EXPECT_EQ(s.at(1, 2, 2, 15), "  Powers:  Hawk");
    EXPECT_EQ(s.at(1, 3, 4, 7), "Power 1");
    // The blank after the number matters: on the first page column 12 of this row held the
    // horizontal line, which must be gone. Column 18 below checks the vertical one likewise.
    EXPECT_EQ(s.at(1, 15, 4, 9), "Power 13 ");
    EXPECT_EQ(s.at(1, 10, 18, 1), " ");
    EXPECT_EQ(s.at(1, 22, 27, 23), "Hit Any Key to Continue");
    EXPECT_EQ(s.at(2, 2, 4, 12), "Powers: Hawk");
    // Power 14 starts again in row 3, so 25 ends in row 14, and row 15 must no longer show the
    // previous page's Power 13.
    EXPECT_EQ(s.at(2, 3, 4, 8), "Power 14");
    EXPECT_EQ(s.at(2, 14, 4, 8), "Power 25");
    EXPECT_EQ(s.at(2, 15, 4, 8), std::string(8, ' '));
}

TEST(TextProfile, ALongNameIsCutAtTheEndOfItsField) {
    // Longer than the 20 columns between the lines, and than the powers page's frame.
    std::string name;
    // Running letters make a shifted or wrongly cut name differ from the expected text, which a
    // single repeated letter would not.
    for (char c = 'A'; name.size() < 90; c = c == 'Z' ? 'A' : c + 1) name += c;
    RecordingScreen s;
    SHOWTEXTPROFILE(s, testing_support::numberedProfile(0), name);
    ASSERT_EQ(s.pages.size(), 3u);
    EXPECT_EQ(s.at(0, 2, 19, 20), name.substr(0, 20));
    EXPECT_EQ(s.at(0, 2, 39, 1), std::string(1, V1));
    EXPECT_EQ(s.at(0, 2, 40, 13), "Disadvantages");
    // Columns 4 to 79 hold 76 characters: the nine of the heading and 67 of the name.
    EXPECT_EQ(s.at(1, 2, 4, 76), ("Powers:  " + name).substr(0, 76));
    EXPECT_EQ(s.at(2, 2, 4, 76), ("Powers: " + name).substr(0, 76));
    for (int page : {1, 2}) EXPECT_EQ(s.at(page, 2, 80, 1), std::string(1, V2)) << page;
}

}  // namespace
}  // namespace charfiles
