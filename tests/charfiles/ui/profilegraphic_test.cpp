// The graphic profile: a power or a name too long for its box stops short of the thick
// right border instead of drawing over it.
#include "charfiles/ui/profilegraphic.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bgi/graphics.h"
#include "platform/bgi/output.h"

namespace charfiles {
namespace {

int countColour(const bgi::TCanvas& c, std::uint8_t colour, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) n += c.pixel(x, y) == colour;
    return n;
}

TEST(GraphicProfile, LongPowersAndNamesStopBeforeTheThickRightBorder) {
    bgi::TPngOutput output("/dev/null");
    bgi::TGraphSession session = bgi::TGraphicsSystem(&output).start(bgi::VGA, bgi::VGAMED);
    ASSERT_TRUE(session.graph) << "the Hershey fonts are not installed";
    bgi::TGraph& g = *session.graph;
    CHAREXTENDEDTYPE profile;
    profile.POWERS[0] = std::string(CHAREXTENDEDTYPE::POWERLENGTH, 'W');
    profile.POWERS[24] = "Flight 10\"";
    DRAWGRAPHICPROFILE(g, profile, std::string(30, 'M'));
    const bgi::TCanvas& c = g.canvas();
    const int border = g.getMaxX();
    // The border (white, three pixels wide) is whole, and no text (yellow) touches it.
    EXPECT_EQ(countColour(c, bgi::YELLOW, border - bgi::THICKWIDTH, 0, border, 348), 0);
    EXPECT_EQ(countColour(c, bgi::WHITE, border - 1, 2, border, 346), 2 * 345);
    // The long power still runs to the border's neighbourhood: it is cut, not dropped.
    EXPECT_GT(countColour(c, bgi::YELLOW, border - 40, 54, border - bgi::THICKWIDTH - 1, 66), 0);
    EXPECT_GT(countColour(c, bgi::YELLOW, 325, 295, 400, 305), 0);  // a short one as it was
}

}  // namespace
}  // namespace charfiles
