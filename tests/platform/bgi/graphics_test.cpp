// The graphics layer: lines, stroked text, starting modes, and where a picture goes.
#include "platform/bgi/graphics.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/bgi/sixelimage.h"
#include "support/scratch_dir.h"

namespace bgi {
namespace {

// Counts with right and bottom included, so 0, 0, 39, 29 is the whole of a 40x30 canvas.
int countColour(const TCanvas& c, std::uint8_t colour, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) n += c.pixel(x, y) == colour;
    return n;
}

TEST(Canvas, ThickLinesWidenAcrossTheirDirectionAndAreClipped) {
    TCanvas c(40, 30);
    c.line(5, 10, 20, 10, WHITE, 3);   // flat: rows 9..11
    c.line(30, 2, 30, 20, YELLOW, 1);  // steep, thin
    c.line(35, 5, 60, 5, RED, 3);      // runs off the right edge
    // Sixteen columns, 5..20, times three rows. Counting over the whole canvas also finds stray
    // pixels away from the line.
    EXPECT_EQ(countColour(c, WHITE, 0, 0, 39, 29), 16 * 3);
    for (int y : {9, 10, 11}) EXPECT_EQ(c.pixel(12, y), WHITE) << y;
    EXPECT_EQ(c.pixel(12, 8), 0);
    EXPECT_EQ(countColour(c, YELLOW, 0, 0, 39, 29), 19);
    EXPECT_EQ(c.pixel(29, 10), 0);
    // Columns 35..39 remain of the line, on rows 4..6; a pixel that wrapped round to the next row
    // would raise the count.
    EXPECT_EQ(countColour(c, RED, 0, 0, 39, 29), 5 * 3);
}

TEST(Canvas, ColourZeroShowsTheBackground) {
    TCanvas c(4, 4);
    c.putPixel(1, 1, WHITE);
    // Set after the pixel was put: (0, 0) still holds 0 and takes the new background, while (1, 1)
    // keeps its own colour.
    c.setBackground(BLUE);
    EXPECT_EQ(c.rgb(0, 0), DEFAULTPALETTE[BLUE]);
    EXPECT_EQ(c.rgb(1, 1), DEFAULTPALETTE[WHITE]);
}

TGraph startedGraph() {
    TPngOutput output("/dev/null");
    TGraphSession s = TGraphicsSystem(&output).start(VGA, VGAMED);
    // A start that fails has no graph to move out. Throwing fails the test with the likely cause
    // instead of going on without one.
    if (!s.graph) throw std::runtime_error("the Hershey fonts are not installed");
    return std::move(*s.graph);
}

TEST(StrokedText, ScalesWithSizeAndFollowsTheJustification) {
    TGraph g = startedGraph();
    g.setTextStyle(SMALLFONT, 4);
    const int width4 = g.textWidth("CHARACTERISTICS");
    g.setTextStyle(SMALLFONT, 8);
    EXPECT_NEAR(g.textWidth("CHARACTERISTICS"), 2 * width4, 2);
    g.setTextStyle(TRIPLEXFONT, 4);
    EXPECT_GT(g.textWidth("VORN"), g.textWidth("VOR"));

    struct Case {
        THorizJustify h;
        TVertJustify v;
        int left, top;  // where the text's box starts for (100, 50)
    };
    g.setTextStyle(TRIPLEXFONT, 5);
    const int w = g.textWidth("HI"), ht = g.textHeight();
    for (const Case& c : {Case{LEFTTEXT, TOPTEXT, 100, 50}, Case{CENTERTEXT, VCENTERTEXT, 100 - w / 2, 50 - ht / 2},
                          Case{RIGHTTEXT, BOTTOMTEXT, 100 - w, 50 - ht}}) {
        TGraph t = startedGraph();
        t.setTextStyle(TRIPLEXFONT, 5);
        t.setTextJustify(c.h, c.v);
        t.setColor(YELLOW);
        t.outTextXY(100, 50, "HI");
        const int inside = countColour(t.canvas(), YELLOW, c.left, c.top, c.left + w, c.top + ht);
        // Without this a text that was never drawn would pass, since the next check would compare
        // 0 with 0.
        EXPECT_GT(inside, 20) << c.h << c.v;
        // The screen holds no more yellow than the box does, so no stroke falls outside it.
        EXPECT_EQ(countColour(t.canvas(), YELLOW, 0, 0, 639, 349), inside) << c.h << c.v;
    }
}

TEST(GraphicsSystem, ModesStartOnlyWithAnAdapter) {
    TPngOutput output("/dev/null");
    const TGraphicsSystem withOutput(&output), without(nullptr);
    EXPECT_EQ(withOutput.detect(), VGA);
    EXPECT_EQ(without.detect(), grNotDetected);

    struct Case {
        const TGraphicsSystem* system;
        std::int16_t driver, mode;
        int result, width, height;
    };
    // The last case asks for the same pair as the second one, which shows that the missing output
    // alone is the reason for grNotDetected.
    for (const Case& c : {Case{&withOutput, DETECT, 0, grOk, 640, 480}, Case{&withOutput, ATT400, ATT400HI, grOk, 640, 400},
                          Case{&withOutput, VGA, VGAMED, grOk, 640, 350}, Case{&withOutput, ATT400, 3, grInvalidMode, 0, 0},
                          Case{&withOutput, CGA, 0, grInvalidDriver, 0, 0}, Case{&without, ATT400, ATT400HI, grNotDetected, 0, 0}}) {
        const TGraphSession s = c.system->start(c.driver, c.mode);
        EXPECT_EQ(s.result, c.result) << c.driver << "/" << c.mode;
        if (c.result != grOk) continue;
        // getMaxX is the last column, not the width: 639 for 640.
        EXPECT_EQ(s.graph->getMaxX() + 1, c.width);
        EXPECT_EQ(s.graph->getMaxY() + 1, c.height);
    }
    EXPECT_EQ(graphErrorMsg(grNotDetected), "Graphics hardware not detected");

    TGraphSession detected = withOutput.start(DETECT, 0);
    EXPECT_EQ(detected.driver, VGA);
    EXPECT_EQ(withOutput.setMode(detected, VGAMED), grOk);
    EXPECT_EQ(detected.graph->getMaxY(), 349);
    // The session runs as VGA, found by DETECT, so a mode of ATT400 is refused here although start
    // accepts it with its own driver.
    EXPECT_EQ(withOutput.setMode(detected, ATT400HI), grInvalidMode);
}

TEST(GraphicsSystem, DamagedOrMissingFontsStopTheStartQuietly) {
    testing_support::ScratchDir fonts;
    fonts.write("rowmant.jhf", {'1', '2', '3', '4', '5', '9', '9', 'x', '\n'});
    TPngOutput output("/dev/null");
    ::setenv("HERSHEY_FONTS_DIR", fonts.path().c_str(), 1);
    testing::internal::CaptureStderr();
    const TGraphSession s = TGraphicsSystem(&output).start(VGA, VGAMED);
    const std::string printed = testing::internal::GetCapturedStderr();
    ::unsetenv("HERSHEY_FONTS_DIR");
    EXPECT_EQ(s.result, grFontNotFound);
    EXPECT_EQ(graphErrorMsg(s.result), "Font file not found");
    EXPECT_EQ(printed, "");
}

TEST(GraphicsOutput, SixelPicturesGrowByTheLargestFactorThatFits) {
    struct Case {
        int areaWidth, areaHeight, scale;
    };
    // The smaller of the two whole quotients decides, and never less than 1: 3000x710 fits the
    // width 4 times but the height 2 times, so 2; 1279 is one short of twice 640, so 1.
    for (const Case& c : {Case{0, 0, 1}, Case{640, 350, 1}, Case{1279, 800, 1}, Case{1280, 700, 2},
                          Case{1920, 1080, 3}, Case{3000, 710, 2}, Case{100, 100, 1}}) {
        EXPECT_EQ(fittingScale(640, 350, c.areaWidth, c.areaHeight), c.scale) << c.areaWidth << "x" << c.areaHeight;
    }
    std::string written;
    // The first function catches what would go to the terminal, the second gives the area: 1300 /
    // 640 and 720 / 350 both come to 2.
    TSixelOutput output([&](std::string_view s) { written = s; }, [] { return std::pair{1300, 720}; });
    EXPECT_EQ(output.show(TCanvas(640, 350)), "");
    EXPECT_EQ(written, encodeSixel(TCanvas(640, 350), 2));
}

// An 80x25 xterm with its default font is 484x329 pixels: smaller than the picture, which
// then shrinks to fit (its aspect kept, the last text row free) instead of being cut.
TEST(GraphicsOutput, SixelPicturesShrinkToATerminalSmallerThanThem) {
    struct Case {
        int areaWidth, areaHeight, width, height;
    };
    // 484x329 is bound by its width: 484 * 350 / 640 = 264.7, so 264. 640x300 is bound by its
    // height: 12 rows stay free for text, and 288 * 640 / 350 = 526.6 gives 526. A 0x0 area leaves
    // the size alone.
    for (const Case& c : {Case{0, 0, 640, 350}, Case{640, 365, 640, 350}, Case{1300, 720, 640, 350},
                          Case{484, 329, 484, 264}, Case{640, 300, 526, 288}, Case{320, 1000, 320, 175}}) {
        EXPECT_EQ(shrunkSize(640, 350, c.areaWidth, c.areaHeight), std::pair(c.width, c.height))
            << c.areaWidth << "x" << c.areaHeight;
    }
    TCanvas canvas(640, 350);
    for (int x = 0; x < 640; ++x)
        for (int y = 0; y < 350; ++y) canvas.putPixel(x, y, 1);
    canvas.line(0, 101, 639, 101, 15, 1);  // one pixel thin, on a row a 3:4 shrink skips
    canvas.line(301, 0, 301, 349, 14, 1);
    const std::vector<unsigned char> small = shrunkPixels(canvas, 480, 262);
    ASSERT_EQ(small.size(), 480u * 262u);
    const auto at = [&](int x, int y) { return small[static_cast<std::size_t>(y) * 480 + static_cast<std::size_t>(x)]; };
    int rowsWithTheLine = 0, columnsWithTheLine = 0;
    // Column 10 lies clear of the upright line, which lands near column 226, so 15 can come only
    // from the flat one.
    for (int y = 0; y < 262; ++y) rowsWithTheLine += at(10, y) == 15;
    for (int x = 0; x < 480; ++x) columnsWithTheLine += at(x, 10) == 14;
    // Exactly one: 0 would mean the thin line was lost, 2 that it was thickened.
    EXPECT_EQ(rowsWithTheLine, 1);
    EXPECT_EQ(columnsWithTheLine, 1);
    EXPECT_EQ(at(10, 10), 1);

    std::string written;
    TSixelOutput output([&](std::string_view s) { written = s; }, [] { return std::pair{484, 329}; });
    EXPECT_EQ(output.show(canvas), "");
    EXPECT_EQ(written, encodeSixelShrunk(canvas, 484, 264));
}

TEST(GraphicsOutput, OnlyAPngSettingNamesAnOutput) {
    struct Case {
        const char* value;
        const char* path;  // nullptr: no output
    };
    // The prefix must be in lower case with a path after it. The last value is the null pointer
    // that stands for an unset variable.
    for (const Case& c : {Case{"png:/tmp/p.png", "/tmp/p.png"}, Case{"png:", nullptr}, Case{"", nullptr},
                          Case{"sixel", nullptr}, Case{"PNG:x", nullptr}, Case{nullptr, nullptr}}) {
        const auto output = outputFromSetting(c.value);
        // The cast gives nullptr both for no output and for one of another type, so either passes
        // where no path is expected.
        const auto* png = dynamic_cast<const TPngOutput*>(output.get());
        EXPECT_EQ(png != nullptr, c.path != nullptr) << (c.value ? c.value : "(unset)");
        if (png && c.path) {
            EXPECT_EQ(png->path(), c.path);
        }
    }
}

}  // namespace
}  // namespace bgi
