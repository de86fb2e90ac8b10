// Event routing, focus order, ownership and data records of groups.
#include <gtest/gtest.h>

#include "platform/tv/window.h"
#include "tests/platform/tv/tv_fixture.h"

using namespace tv;
using tvtest::RecordingView;

namespace {

struct RoutingFixture : ::testing::Test {
    RoutingFixture() {
        win = app.program.deskTop->insert(std::make_unique<TWindow>(TRect(0, 0, 40, 10), "W", 1));
        // Inserted in this order: a is at the back, post at the front.
        a = add("a", TRect(1, 1, 10, 2), ofSelectable);
        b = add("b", TRect(1, 2, 10, 3), ofSelectable);
        pre = add("pre", TRect(1, 3, 10, 4), ofPreProcess);
        post = add("post", TRect(1, 4, 10, 5), ofPostProcess);
        a->select();
        log.clear();
    }
    RecordingView* add(const char* name, TRect r, std::uint16_t opts) {
        auto* v = win->insert(std::make_unique<RecordingView>(r, name, &log));
        v->options |= opts;
        return v;
    }
    void send(TEvent e) {
        app.program.handleEvent(e);
        last = e;
    }

    tvtest::App app;
    std::string log;
    TWindow* win;
    RecordingView *a, *b, *pre, *post;
    TEvent last;
};

}  // namespace

TEST_F(RoutingFixture, KeysAndCommandsGoPreProcessThenFocusedThenPostProcess) {
    send(TEvent::key(kbF3));
    EXPECT_EQ(log, "pre;a;post;");
    log.clear();
    send(TEvent::command(3500));
    EXPECT_EQ(log, "pre;a;post;");

    // A view that handles the event ends its journey.
    log.clear();
    pre->consume = true;
    send(TEvent::key(kbF3));
    EXPECT_EQ(log, "pre;");
    EXPECT_EQ(last.what, evNothing);
    EXPECT_EQ(last.message.infoPtr, pre);
}

TEST_F(RoutingFixture, FocusFollowsSelectionAndTabOrderIsInsertionOrder) {
    EXPECT_TRUE(a->getState(sfFocused));
    send(TEvent::key(kbTab));
    EXPECT_EQ(win->current, b);
    EXPECT_TRUE(b->getState(sfFocused | sfSelected));
    EXPECT_FALSE(a->getState(sfFocused));
    send(TEvent::key(kbTab));  // wraps: pre and post are not selectable
    EXPECT_EQ(win->current, a);
    send(TEvent::key(kbShiftTab));
    EXPECT_EQ(win->current, b);
    // A disabled view is skipped.
    a->setState(sfDisabled, true);
    send(TEvent::key(kbTab));
    EXPECT_EQ(win->current, b);
    log.clear();
    send(TEvent::key(kbF3));
    EXPECT_EQ(log, "pre;b;post;");
}

TEST_F(RoutingFixture, BroadcastsReachEveryViewOfEveryWindow) {
    auto* other = app.program.deskTop->insert(std::make_unique<TWindow>(TRect(40, 0, 80, 10), "X", 2));
    other->insert(std::make_unique<RecordingView>(TRect(1, 1, 5, 2), "x", &log));
    a->setState(sfDisabled, true);  // disabled views still hear broadcasts
    log.clear();
    send(TEvent::broadcast(3600));
    EXPECT_EQ(log, "x;post;pre;b;a;");
}

TEST_F(RoutingFixture, MouseGoesToTheTopmostVisibleViewUnderThePointer) {
    // Screen row = desktop row + 1; window interior starts at (1,1) of the window.
    auto* cover = win->insert(std::make_unique<RecordingView>(TRect(1, 1, 4, 3), "cover", &log));
    for (RecordingView* v : {cover, a, b, pre, post}) v->logWhat = evMouse;
    send(TEvent::mouseEvent(evMouseDown, {2, 2}, mbLeftButton));
    EXPECT_EQ(log, "cover;");
    log.clear();
    cover->hide();
    send(TEvent::mouseEvent(evMouseDown, {2, 2}, mbLeftButton));
    EXPECT_EQ(log, "a;");
    log.clear();
    send(TEvent::mouseEvent(evMouseDown, {5, 3}, mbLeftButton));  // b: selected by the click
    EXPECT_EQ(win->current, b);
    EXPECT_EQ(log, "");  // first click only selects (no ofFirstClick)
}

TEST(GroupOwnership, RemoveHandsTheViewBackAndDestroyDeletesIt) {
    tvtest::App app;
    std::string log;
    TDeskTop* desk = app.program.deskTop;
    auto* v = desk->insert(std::make_unique<RecordingView>(TRect(0, 0, 3, 1), "v", &log));
    EXPECT_EQ(desk->first(), v);
    std::unique_ptr<TView> back = desk->remove(v);
    EXPECT_EQ(back.get(), v);
    EXPECT_EQ(v->owner, nullptr);
    EXPECT_EQ(desk->indexOf(v), -1);
    EXPECT_TRUE(v->getState(sfVisible));  // keeps its own visibility for a later insert
    desk->insertBefore(std::move(back), nullptr);
    EXPECT_EQ(desk->last(), v);  // behind the background
    desk->destroy(v);
    EXPECT_EQ(desk->subViews().size(), 1u);
    EXPECT_THROW(desk->insertBefore(std::make_unique<TView>(TRect()), app.program.menuBar),
                 std::logic_error);
}

namespace {

// A data-carrying control standing in for an input line and a radio cluster.
template <class T>
class Field : public TView {
public:
    Field(const TRect& r, T v) : TView(r), value(std::move(v)) {}
    std::size_t dataSize() const override { return 1; }
    void getData(TDataRecord& rec, std::size_t& pos) override { writeField(rec, pos, value); }
    void setData(const TDataRecord& rec, std::size_t& pos) override { value = readField<T>(rec, pos); }
    T value;
};

}  // namespace

TEST(GroupData, ChildrenFillTheRecordInInsertionOrder) {
    TGroup g(TRect(0, 0, 20, 5));
    auto* name = g.insert(std::make_unique<Field<std::string>>(TRect(0, 0, 5, 1), "x"));
    g.insert(std::make_unique<TView>(TRect(0, 1, 5, 2)));  // carries no data
    auto* speed = g.insert(std::make_unique<Field<std::uint16_t>>(TRect(0, 2, 5, 3), 0));
    EXPECT_EQ(g.dataSize(), 2u);
    g.setDataRecord({std::string("BRICK"), std::uint16_t{4}});
    EXPECT_EQ(name->value, "BRICK");
    EXPECT_EQ(speed->value, 4);
    speed->value = 6;
    EXPECT_EQ(g.getDataRecord(), (TDataRecord{std::string("BRICK"), std::uint16_t{6}}));
    // A record that does not fit the dialog is refused, not misread.
    EXPECT_THROW(g.setDataRecord({std::uint16_t{1}, std::uint16_t{2}}), std::invalid_argument);
    EXPECT_THROW(g.setDataRecord({std::string("A")}), std::invalid_argument);
}

namespace {

class CountingView : public TView {
public:
    using TView::TView;
    void draw() override {
        ++draws;
        TView::draw();
    }
    int draws = 0;
};

}  // namespace

TEST(GroupLock, DrawsWhileLockedWaitForTheLastUnlockAndHappenOnce) {
    tvtest::App app;
    TDeskTop* desk = app.program.deskTop;
    auto* v = desk->insert(std::make_unique<CountingView>(TRect(0, 0, 4, 1)));
    v->draws = 0;
    desk->lock();
    desk->lock();
    v->drawView();
    v->drawView();
    desk->unlock();
    EXPECT_EQ(v->draws, 0);
    desk->unlock();
    EXPECT_EQ(v->draws, 1);
    desk->unlock();  // one unlock too many does no harm
    EXPECT_EQ(v->draws, 1);
}
