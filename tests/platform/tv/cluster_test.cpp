/*
 * Checks how check boxes and radio buttons turn their value into marks on the screen, and how
 * arrow keys move through items laid out in columns. Each test puts a cluster in a dialog on the
 * desktop of a headless program, then reads back screen rows or the cluster's own state.
 */
#include "platform/tv/cluster.h"

#include <gtest/gtest.h>

#include "platform/tv/dialog.h"
#include "tv_fixture.h"

namespace {

using namespace tv;

TEST(Cluster, MarksShowTheValue) {
    tvtest::App app;
    auto d = std::make_unique<TDialog>(TRect(10, 0, 50, 10), "Set Prefs");
    auto* boxes = d->insert(std::make_unique<TCheckBoxes>(
        TRect(3, 2, 36, 4), std::vector<std::string>{"~S~ounds", "~P~assword Protect", "~A~uto"}));
    auto* radios = d->insert(
        std::make_unique<TRadioButtons>(TRect(3, 5, 24, 7), std::vector<std::string>{"Com~1~", "Com~2~"}));
    // Moving the dialog hands over ownership only, so boxes and radios still point to live
    // controls.
    app.program.deskTop->insert(std::move(d));
    // Check boxes take one bit per item: 0x0005 has bits 0 and 2 set, marking Sounds and Auto.
    // Radio buttons take an item's index, so 1 marks Com2.
    boxes->setDataRecord({std::uint16_t{0x0005}});
    radios->setDataRecord({std::uint16_t{1}});
    // Three items in two rows: the third starts a second column, six after the widest
    // item (16 characters), at the cluster's column 22.
    EXPECT_EQ(app.row(3).substr(13, 22), " [X] Sounds           ");
    EXPECT_EQ(app.row(4).substr(13, 22), " [ ] Password Protect ");
    EXPECT_EQ(app.row(3).substr(13 + 22, 10), " [X] Auto ");
    EXPECT_EQ(app.row(6).substr(13, 12), " ( ) Com1   ");
    EXPECT_EQ(app.row(7).substr(13, 12), " (\x07) Com2   ");
}

TEST(Cluster, ArrowsMoveAcrossRowsAndColumns) {
    // Three items in two rows: 0 and 1 in the first column, 2 in the second.
    struct Step {
        KeyCode key;
        int sel;
    };
    // Each step starts where the previous one ended. Right from 0 adds the two rows and reaches 2;
    // from 2 there is no further column, so it goes on to 1 in the next row.
    const std::vector<Step> steps = {
        {kbRight, 2}, {kbRight, 1}, {kbRight, 0}, {kbLeft, 1}, {kbLeft, 2},
        {kbLeft, 0},  {kbUp, 2},    {kbDown, 0},  {kbDown, 1},
    };
    tvtest::App app;
    auto d = std::make_unique<TDialog>(TRect(0, 0, 40, 6), "Radio");
    auto* radios = d->insert(std::make_unique<TRadioButtons>(
        TRect(2, 2, 30, 4), std::vector<std::string>{"~A~", "~B~", "~C~"}));
    TDialog* dialog = app.program.deskTop->insert(std::move(d));
    radios->focus();
    for (const Step& s : steps) {
        TEvent e = TEvent::key(s.key);
        dialog->handleEvent(e);
        EXPECT_EQ(radios->sel, s.sel) << std::hex << s.key;
        EXPECT_EQ(radios->value, s.sel);  // moving chooses
    }
}

}  // namespace
