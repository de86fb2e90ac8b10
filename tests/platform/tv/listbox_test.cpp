#include "platform/tv/listbox.h"

#include <gtest/gtest.h>

#include "platform/tv/dialog.h"
#include "platform/tv/scrollbar.h"
#include "tv_fixture.h"

namespace {

using namespace tv;

std::vector<std::string> names(int n) {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) v.push_back("Item " + std::to_string(i));
    return v;
}

// A list row's text filled with blanks to the list's 20 columns.
std::string padded(std::string s) {
    s.resize(20, ' ');
    return s;
}

// A dialog on the desktop at screen column 10, row 3 holding a list box of five rows
// (screen rows 5..9, columns 12..31) with its scroll bar in column 32.
struct ListFixture {
    tvtest::App app;
    TDialog* dialog;
    TScrollBar* bar;
    TListBox* list;
    tvtest::BroadcastListener* listener;  // the lists that announce a selected item

    ListFixture() {
        auto d = std::make_unique<TDialog>(TRect(10, 2, 50, 12), "Load Characters");
        bar = d->insert(std::make_unique<TScrollBar>(TRect(22, 2, 23, 7)));
        list = d->insert(std::make_unique<TListBox>(TRect(2, 2, 22, 7), 1, bar));
        listener = d->insert(std::make_unique<tvtest::BroadcastListener>(cmListItemSelected));
        dialog = app.program.deskTop->insert(std::move(d));
        list->newList(names(20));
        list->focus();
    }
    void key(KeyCode k) {
        TEvent e = TEvent::key(k);
        dialog->handleEvent(e);
    }
    void mouse(std::uint16_t what, TPoint where, std::uint8_t flags = 0) {
        TEvent e = TEvent::mouseEvent(what, where, mbLeftButton, flags);
        dialog->handleEvent(e);
    }
    // The text of list row y as shown.
    std::string shownRow(int y) { return app.row(5 + y).substr(12, 20); }
};

TEST(ListBox, KeysMoveTheFocusAndScrollTheList) {
    struct Step {
        KeyCode key;
        int focused;
        int top;
    };
    const std::vector<Step> steps = {
        // A page is the five rows; Home and End go to the first and the last item.
        {kbUp, 0, 0},    {kbDown, 1, 0},    {kbPgDn, 6, 2},   {kbPgDn, 11, 7},  {kbDown, 12, 8},
        {kbEnd, 19, 15}, {kbDown, 19, 15},  {kbPgUp, 14, 14}, {kbHome, 0, 0},   {kbCtrlPgDn, 19, 15},
        {kbCtrlPgUp, 0, 0},
    };
    ListFixture f;
    for (const Step& s : steps) {
        f.key(s.key);
        SCOPED_TRACE(testing::Message() << "after key " << std::hex << s.key);
        EXPECT_EQ(f.list->focused, s.focused);
        EXPECT_EQ(f.list->topItem, s.top);
        EXPECT_EQ(f.bar->value, s.focused);
        EXPECT_EQ(f.shownRow(0), padded(" Item " + std::to_string(s.top)));
    }
}

TEST(ListBox, FocusedRowIsDrawnInTheFocusedColour) {
    ListFixture f;
    f.key(kbDown);
    f.key(kbDown);
    f.app.flush();
    const std::uint8_t normal = f.app.display.attr(12, 5);
    const std::uint8_t focused = f.app.display.attr(12, 7);
    EXPECT_NE(normal, focused);
    EXPECT_EQ(f.app.display.attr(20, 7), focused);
}

TEST(ListBox, ScrollBarMovesTheFocus) {
    ListFixture f;
    // The bar's down arrow is its last cell, on screen row 9.
    f.app.display.pushMouse(evMouseUp, {32, 9});
    f.mouse(evMouseDown, {32, 9});
    EXPECT_EQ(f.bar->value, 1);
    EXPECT_EQ(f.list->focused, 1);
    // The page area below the thumb moves a page of the bar (rows - 1).
    f.app.display.pushMouse(evMouseUp, {32, 8});
    f.mouse(evMouseDown, {32, 8});
    EXPECT_EQ(f.list->focused, 5);
    EXPECT_EQ(f.list->topItem, 1);
}

TEST(ListBox, ClickFocusesAndDoubleClickSelects) {
    ListFixture f;
    f.key(kbPgDn);  // focused 5, top 1
    f.app.display.pushMouse(evMouseUp, {15, 7});
    f.mouse(evMouseDown, {15, 7});  // list row 2: item 3
    EXPECT_EQ(f.list->focused, 3);
    EXPECT_TRUE(f.listener->heard.empty());
    f.app.display.pushMouse(evMouseUp, {15, 8});
    f.mouse(evMouseDown, {15, 8}, meDoubleClick);
    EXPECT_EQ(f.list->focused, 4);
    ASSERT_EQ(f.listener->heard.size(), 1u);
    EXPECT_EQ(f.listener->heard[0], f.list);
    f.key(kbSpace);
    EXPECT_EQ(f.listener->heard.size(), 2u);
}

TEST(ListBox, DataRecordCarriesTheItemsAndTheFocusedIndex) {
    ListFixture f;
    TDataRecord rec = {TListBoxData{names(12), 11}};
    f.list->setDataRecord(rec);
    EXPECT_EQ(f.list->focused, 11);
    EXPECT_EQ(f.list->topItem, 7);
    EXPECT_EQ(f.list->getDataRecord(), rec);
    // An index beyond the items is held to the last one.
    f.list->setDataRecord({TListBoxData{names(3), 40}});
    EXPECT_EQ(f.list->focused, 2);
}

TEST(ListBox, ProviderListFollowsItsOwnersChanges) {
    struct Roster : TListProvider {
        std::vector<std::string> names;
        int itemCount() const override { return static_cast<int>(names.size()); }
        std::string itemText(int i) const override { return names[static_cast<std::size_t>(i)]; }
    } roster;
    roster.names = {"Arrow", "Blaze", "Cobalt"};
    ListFixture f;
    f.list->newList(&roster);
    f.key(kbEnd);
    EXPECT_EQ(f.list->focused, 2);
    roster.names.pop_back();  // the focused character leaves the roster
    f.list->refresh();
    EXPECT_EQ(f.list->focused, 1);
    EXPECT_EQ(f.shownRow(1), padded(" Blaze"));
    EXPECT_EQ(f.shownRow(2), padded(""));
    roster.names.clear();
    f.list->refresh();
    EXPECT_EQ(f.shownRow(0), padded(" <empty>"));
    f.key(kbDown);  // nothing to move to, nothing breaks
    EXPECT_EQ(f.list->getDataRecord(), (TDataRecord{TListBoxData{{}, 0}}));
}

}  // namespace
