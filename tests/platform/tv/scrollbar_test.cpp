#include "platform/tv/scrollbar.h"

#include <gtest/gtest.h>

#include "platform/tv/dialog.h"
#include "tv_fixture.h"

namespace {

using namespace tv;

// A vertical bar of 12 cells over 0..100 (page 10) at screen column 5, rows 2..13.
struct BarFixture {
    tvtest::App app;
    TDialog* dialog;
    TScrollBar* bar;
    tvtest::BroadcastListener* counter;  // the changes the bar broadcasts to its owner

    BarFixture() {
        auto d = std::make_unique<TDialog>(TRect(0, 0, 20, 15), "Bar");
        bar = d->insert(std::make_unique<TScrollBar>(TRect(5, 1, 6, 13)));
        counter = d->insert(std::make_unique<tvtest::BroadcastListener>(cmScrollBarChanged));
        dialog = app.program.deskTop->insert(std::move(d));
        bar->setParams(0, 0, 100, 10, 1);
    }
    void click(int row, int releaseRow) {
        app.display.pushMouse(evMouseUp, {5, releaseRow});
        TEvent e = TEvent::mouseEvent(evMouseDown, {5, row}, mbLeftButton);
        dialog->handleEvent(e);
    }
    void key(KeyCode k) {
        TEvent e = TEvent::key(k);
        dialog->handleEvent(e);
    }
};

TEST(ScrollBar, ArrowsPagesAndThumb) {
    BarFixture f;
    f.click(13, 13);  // the down arrow
    EXPECT_EQ(f.bar->value, 1);
    f.click(10, 10);  // the page area below the thumb
    EXPECT_EQ(f.bar->value, 11);
    f.click(2, 2);  // the up arrow
    EXPECT_EQ(f.bar->value, 10);
    // The thumb dragged to the last cell of the track gives the maximum.
    f.click(2 + f.bar->getPos(), 12);
    EXPECT_EQ(f.bar->value, 100);
    f.app.flush();
    EXPECT_EQ(f.app.display.charAt(5, 12), 0xFE);
    f.click(13, 13);  // no further than the maximum
    EXPECT_EQ(f.bar->value, 100);
    EXPECT_EQ(f.counter->heard.size(), 4u);
}

TEST(ScrollBar, TakesKeysOnlyWhenAsked) {
    BarFixture f;
    f.key(kbPgDn);
    EXPECT_EQ(f.bar->value, 0);
    f.bar->options |= ofPostProcess;
    const std::vector<std::pair<KeyCode, int>> steps = {
        {kbPgDn, 10}, {kbDown, 11}, {kbCtrlPgDn, 100}, {kbPgUp, 90}, {kbUp, 89}, {kbCtrlPgUp, 0}, {kbUp, 0},
    };
    for (const auto& [k, v] : steps) {
        f.key(k);
        EXPECT_EQ(f.bar->value, v) << std::hex << k;
    }
}

}  // namespace
