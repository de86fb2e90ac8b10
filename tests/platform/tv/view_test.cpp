// Drawing primitives, the palette chain and clipping against views above.
#include <gtest/gtest.h>

#include "platform/tv/drawbuffer.h"
#include "platform/tv/window.h"
#include "tests/platform/tv/tv_fixture.h"

using namespace tv;

TEST(DrawBuffer, CStrHighlightsBetweenTildesAndKeepsAttributesWhereAskedTo) {
    TDrawBuffer b;
    b.moveChar(0, 'x', 0x11, 8);
    EXPECT_EQ(b.moveCStr(1, "~F~ile", 0x7472), 4);
    EXPECT_EQ(b.at(1).ch, 'F');
    EXPECT_EQ(b.at(1).attr, 0x74);
    EXPECT_EQ(b.at(2).ch, 'i');
    EXPECT_EQ(b.at(2).attr, 0x72);
    EXPECT_EQ(b.at(5).ch, 'x');  // untouched past the text
    b.moveChar(0, 0, 0x22, 1);   // zero character: attribute only
    EXPECT_EQ(b.at(0).ch, 'x');
    EXPECT_EQ(b.at(0).attr, 0x22);
    b.moveStr(6, "ab", 0);       // zero attribute: characters only
    EXPECT_EQ(b.at(6).ch, 'a');
    EXPECT_EQ(b.at(6).attr, 0x11);
    b.moveBuf(0, "q", 0x33, 3);  // blanks past the source
    EXPECT_EQ(b.at(2).ch, ' ');
    b.moveChar(TDrawBuffer::maxViewWidth - 1, 'z', 0x44, 10);  // clipped, not overrun
    EXPECT_EQ(b.at(TDrawBuffer::maxViewWidth - 1).ch, 'z');
}

TEST(DrawBuffer, HotKeyAndShownLength) {
    EXPECT_EQ(cstrlen("~F~ile"), 4);
    EXPECT_EQ(hotKeyOf("E~x~tended..."), 'X');
    EXPECT_EQ(hotKeyOf("plain"), 0);
    EXPECT_EQ(hotKeyOf("~\xF0~"), '\xF0');
}

namespace {

class Paletted : public TView {
public:
    Paletted(const TRect& r, TPalette p) : TView(r), pal(std::move(p)) {}
    const TPalette& getPalette() const override { return pal; }
    TPalette pal;
};

class PalettedGroup : public TGroup {
public:
    PalettedGroup(const TRect& r, TPalette p) : TGroup(r), pal(std::move(p)) {}
    const TPalette& getPalette() const override { return pal; }
    TPalette pal;
};

}  // namespace

TEST(Palette, IndicesMapThroughEveryOwnerToTheApplicationsAttributes) {
    tvtest::App app;
    auto* group = app.program.deskTop->insert(
        std::make_unique<PalettedGroup>(TRect(0, 0, 10, 5), TPalette("\x08\x09\x0D")));
    auto* view = group->insert(std::make_unique<Paletted>(TRect(0, 0, 5, 1), TPalette("\x03\x01")));
    const TPalette app_ = TProgram::standardPalette(AppPalette::color);
    // view 1 -> group 3 -> program 13 ; view 2 -> group 1 -> program 8
    EXPECT_EQ(view->mapColor(1), app_[13]);
    EXPECT_EQ(view->mapColor(2), app_[8]);
    EXPECT_EQ(view->getColor(0x0201), (app_[8] << 8) | app_[13]);
    // Out of range at any level, or index 0, gives the error attribute.
    EXPECT_EQ(view->mapColor(3), errorAttr);
    EXPECT_EQ(view->mapColor(0), errorAttr);
    group->pal = TPalette("\x08\x09\x0D\x50");
    view->pal = TPalette("\x04");
    EXPECT_EQ(view->mapColor(1), errorAttr);  // program has 63 entries, 0x50 is beyond
    // A replaced application palette takes effect for every view.
    TPalette custom = app_;
    custom.set(13, 0x4E);
    app.program.setPalette(custom);
    view->pal = TPalette("\x03");
    EXPECT_EQ(view->mapColor(1), 0x4E);
}

TEST(Palette, ApplicationPalettesHaveTheClassicSize) {
    for (auto kind : {AppPalette::color, AppPalette::blackWhite, AppPalette::monochrome})
        EXPECT_EQ(TProgram::standardPalette(kind).size(), TProgram::appPaletteSize);
}

namespace {

class Block : public TView {
public:
    Block(const TRect& r, char c) : TView(r), ch(c) {}
    void draw() override {
        TDrawBuffer b;
        b.moveChar(0, static_cast<std::uint8_t>(ch), 0x1E, size.x);
        writeLine(0, 0, size.x, size.y, b);
    }
    char ch;
};

}  // namespace

TEST(Clipping, ViewsBelowShowOnlyWhereExposedAndShadowsDarkenWhatIsBeneath) {
    tvtest::App app;
    TDeskTop* desk = app.program.deskTop;  // rows 1..23
    auto* under = desk->insert(std::make_unique<Block>(TRect(0, 0, 10, 3), 'u'));
    auto* over = desk->insert(std::make_unique<Block>(TRect(3, 0, 6, 2), 'o'));
    over->state |= sfShadow;
    app.program.redraw();
    EXPECT_EQ(app.row(1).substr(0, 11), "uuuooouuuu\xB0");
    EXPECT_EQ(app.row(2).substr(0, 11), "uuuooouuuu\xB0");
    EXPECT_EQ(app.row(3).substr(0, 11), "uuuuuuuuuu\xB0");
    // The shadow: two columns right of the view from its second row, and the row below
    // it shifted right by two.
    struct Shade { int x, y; bool dark; };
    for (Shade c : {Shade{6, 1, false}, {6, 2, true}, {7, 2, true}, {8, 2, false},
                    {4, 3, false}, {5, 3, true}, {7, 3, true}, {8, 3, false}})
        EXPECT_EQ(app.display.attr(c.x, c.y), c.dark ? shadowAttr : 0x1E) << c.x << "," << c.y;
    EXPECT_EQ(app.display.charAt(5, 3), 'u');  // characters stay

    // Redrawing the lower view on its own must not overwrite the one above.
    under->drawView();
    EXPECT_EQ(app.row(2).substr(0, 10), "uuuooouuuu");

    // Bringing it to the front covers the other; hiding it uncovers the background.
    under->makeFirst();
    EXPECT_EQ(app.row(2).substr(0, 10), "uuuuuuuuuu");
    under->hide();
    EXPECT_EQ(app.row(2).substr(0, 11), "\xB0\xB0\xB0ooo\xB0\xB0\xB0\xB0\xB0");
    EXPECT_EQ(app.display.attr(0, 2), 0x71);

    // Writes are clipped to the owner: a view reaching beyond its group draws nothing there.
    auto* wide = desk->insert(std::make_unique<Block>(TRect(75, 22, 90, 30), 'w'));
    wide->drawView();
    EXPECT_EQ(app.row(23).substr(75), "wwwww");
    EXPECT_EQ(app.row(24).find('w'), std::string::npos);  // the status line row is not the desktop's
}

namespace {

class Typing : public TView {
public:
    explicit Typing(const TRect& r) : TView(r) {
        options |= ofSelectable;
        showCursor();
    }
};

}  // namespace

TEST(Cursor, TheFocusedViewShowsItsCursorUnlessSomethingCoversIt) {
    tvtest::App app;
    auto* w = app.program.insertWindow(std::make_unique<TWindow>(TRect(0, 0, 30, 6), "A", 1));
    auto* field = w->insert(std::make_unique<Typing>(TRect(1, 1, 20, 2)));
    field->select();
    field->setCursor(4, 0);
    app.flush();
    EXPECT_TRUE(app.display.cursorVisible());
    EXPECT_EQ(app.display.cursor(), (TPoint{5, 2}));  // window (0,1) + frame + 4

    // Another window over the cursor cell hides it; the focus stays where it was.
    auto* cover = app.program.deskTop->insertBefore(
        std::make_unique<TWindow>(TRect(3, 0, 10, 3), "", 2), w);
    app.program.deskTop->setCurrent(w, SelectMode::normalSelect);
    EXPECT_TRUE(field->getState(sfFocused));
    app.flush();
    EXPECT_FALSE(app.display.cursorVisible());
    cover->hide();
    app.flush();
    EXPECT_TRUE(app.display.cursorVisible());
    field->hideCursor();
    app.flush();
    EXPECT_FALSE(app.display.cursorVisible());
}

TEST(AltKeys, LettersAndDigitsMapToTheirAltCodesAndBack) {
    struct Case {
        char c;
        KeyCode code;
    };
    for (Case k : {Case{'Q', kbAltQ}, {'q', kbAltQ}, {'M', kbAltM}, {'L', kbAltL}, {'Z', kbAltZ},
                   {'1', kbAlt1}, {'9', kbAlt9}, {'0', kbAlt0}, {'\xF0', kbAltSpace}}) {
        EXPECT_EQ(altCodeOf(k.c), k.code) << k.c;
        EXPECT_EQ(altCharOf(k.code), k.c >= 'a' ? k.c - 32 : k.c) << k.c;
    }
    for (char c : {'-', ' ', '\0', '\x80'}) EXPECT_EQ(altCodeOf(c), kbNoKey) << int(c);
    for (KeyCode k : std::initializer_list<KeyCode>{kbF1, kbEsc, 0x1E61 /* a */, kbCtrlA, 0x1A00})
        EXPECT_EQ(altCharOf(k), 0) << k;
}
