/*
 * Checks the text a clock view and a free-memory view format, and how often they draw. The redraw
 * tests wrap each view in a draw-counting subclass and change the value it reads. They then call
 * update() by hand and compare counts.
 */
#include "platform/tv/gadgets.h"

#include <gtest/gtest.h>

#include "tv_fixture.h"

namespace {

using namespace tv;

TEST(ClockView, TwelveHourTimeWithTheHourRightAligned) {
    struct Case {
        dos::TimeOfDay time;
        const char* text;
    };
    // Hours 0 and 12 both show as 12; 13 becomes 1, padded to " 1" so the width stays eight.
    const std::vector<Case> cases = {
        {{0, 0, 0, 0}, "12:00:00"},   {{0, 5, 9, 0}, "12:05:09"},  {{1, 2, 3, 0}, " 1:02:03"},
        {{9, 59, 59, 99}, " 9:59:59"}, {{11, 30, 0, 0}, "11:30:00"}, {{12, 0, 1, 0}, "12:00:01"},
        {{13, 7, 8, 0}, " 1:07:08"},  {{23, 59, 59, 0}, "11:59:59"},
    };
    for (const Case& c : cases) EXPECT_EQ(TClockView::formatTime(c.time), c.text) << c.time.hour;
}

// Counts its draws.
template <class V>
class Counting : public V {
public:
    using V::V;
    void draw() override {
        ++draws;
        V::draw();
    }
    int draws = 0;
};

TEST(ClockView, RedrawsOnlyWhenTheSecondChanges) {
    tvtest::App app;
    dos::FixedClock clock({14, 3, 5, 10});
    auto* view = app.program.insert(std::make_unique<Counting<TClockView>>(TRect(71, 0, 80, 1), clock));
    const int drawn = view->draws;
    // Only the last field moves, 10 to 90, so the shown text stays the same.
    clock.set({14, 3, 5, 90});
    view->update();
    EXPECT_EQ(view->draws, drawn);
    clock.set({14, 3, 6, 0});
    view->update();
    EXPECT_EQ(view->draws, drawn + 1);
    EXPECT_EQ(app.row(0).substr(71), " 2:03:06 ");
}

TEST(HeapView, RightAlignedFigureRedrawnWhenItChanges) {
    tvtest::App app;
    std::uint64_t free = 123456;
    // Capturing by reference lets update() see later assignments to free.
    auto* view = app.program.insert(
        std::make_unique<Counting<THeapView>>(TRect(59, 0, 68, 1), [&] { return free; }));
    EXPECT_EQ(app.row(0).substr(59, 9), "   123456");
    const int drawn = view->draws;
    view->update();
    EXPECT_EQ(view->draws, drawn);
    free = 65536;
    view->update();
    EXPECT_EQ(view->draws, drawn + 1);
    EXPECT_EQ(app.row(0).substr(59, 9), "    65536");
    // Eleven digits cannot fit nine columns, so the figure becomes all nines instead of losing
    // digits.
    EXPECT_EQ(THeapView::formatFigure(12345678901ULL, 9), "999999999");
    EXPECT_GT(heapFreeBytes() + 1, 0u);
}

}  // namespace
