// TView's drawing: clipping a row against the owner chain and the views above, the
// palette chain, and the text cursor.
#include <algorithm>
#include <array>

#include "platform/tv/group.h"
#include "platform/tv/view.h"

namespace tv {

namespace {

// Where a peer lies on one row of its owner: the columns it hides and the columns its
// shadow darkens (empty intervals when it does neither).
struct RowCover {
    int hideA = 0, hideB = 0;
    int shadeA = 0, shadeB = 0;
};

// The shadow is the peer's rectangle moved by shadowSize, less the part the peer itself covers. A
// peer at (5,3)-(15,8) hides columns 5 to 14 on rows 3 to 7; it shades columns 15 and 16 on rows 4
// to 7, and 7 to 16 on row 8.
RowCover coverOf(const TView* p, int y) {
    RowCover c;
    const TRect r = p->getBounds();
    if (y >= r.a.y && y < r.b.y) {
        c.hideA = r.a.x;
        c.hideB = r.b.x;
    }
    if ((p->state & sfShadow) && y >= r.a.y + shadowSize.y && y < r.b.y + shadowSize.y) {
        c.shadeA = y < r.b.y ? r.b.x : r.a.x + shadowSize.x;
        c.shadeB = r.b.x + shadowSize.x;
    }
    return c;
}

}  // namespace

// Climbs one level of the owner chain per call: clips the span to v, turns it into the owner's
// coordinates and hands it to writeBehindPeers, which calls back here with the owner as v. At a
// view without an owner the cells go to its screen, or nowhere if it has none.
bool TView::writeSpan(const TView* v, int y, int x1, int x2, const TCell* src, int srcX,
                      bool shadowed) {
    if (!(v->state & sfVisible) || y < 0 || y >= v->size.y) return false;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, v->size.x);
    if (x1 >= x2) return false;
    y += v->origin.y;
    x1 += v->origin.x;
    x2 += v->origin.x;
    // srcX moves with the span, so src[x - srcX] still finds the same cell at every level.
    srcX += v->origin.x;
    const TGroup* g = v->owner;
    if (!g) {
        TScreenBuffer* s = const_cast<TView*>(v)->ownScreen();
        if (!s) return false;
        if (src) {
            for (int x = x1; x < x2; ++x) {
                TCell cell = src[x - srcX];
                if (shadowed) cell.attr = shadowAttr;
                s->put(x, y, cell);
            }
        }
        return true;
    }
    if (y < g->clip.a.y || y >= g->clip.b.y) return false;
    x1 = std::max(x1, g->clip.a.x);
    x2 = std::min(x2, g->clip.b.x);
    // Index 0 is the frontmost view, so only the peers before v can cover it.
    const int index = g->indexOf(v);
    if (x1 >= x2 || index < 0) return false;
    return writeBehindPeers(g, 0, static_cast<std::size_t>(index), y, x1, x2, src, srcX,
                            shadowed);
}

bool TView::writeBehindPeers(const TGroup* g, std::size_t from, std::size_t stop, int y,
                             int x1, int x2, const TCell* src, int srcX, bool shadowed) {
    const auto& peers = g->subViews();
    for (std::size_t i = from; i < stop; ++i) {
        const TView* p = peers[i];
        if (!(p->state & sfVisible)) continue;
        const RowCover c = coverOf(p, y);
        const bool hides = c.hideA < x2 && c.hideB > x1 && c.hideA < c.hideB;
        const bool shades = c.shadeA < x2 && c.shadeB > x1 && c.shadeA < c.shadeB;
        if (!hides && !shades) continue;
        // Cut the span where the peer and its shadow begin and end, and carry on with
        // every piece the peer does not hide.
        std::array<int, 6> cuts = {x1, x2, c.hideA, c.hideB, c.shadeA, c.shadeB};
        // No range begins or ends between two neighbouring cuts, so a piece lies wholly inside or
        // outside each one. A span 0 to 20 with 5 to 15 hidden and 15 to 17 shaded gives 0-5
        // plain, 5-15 dropped, 15-17 shaded and 17-20 plain.
        std::sort(cuts.begin(), cuts.end());
        bool any = false;
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            const int a = std::max(cuts[k], x1);
            const int b = std::min(cuts[k + 1], x2);
            if (a >= b) continue;
            if (a >= c.hideA && b <= c.hideB) continue;
            const bool inShade = a >= c.shadeA && b <= c.shadeB;
            // There is no early exit once any is true, because the remaining pieces still have to
            // be written. This peer is dealt with, so the recursion resumes at i + 1.
            any |= writeBehindPeers(g, i + 1, stop, y, a, b, src, srcX, shadowed || inShade);
        }
        return any;
    }
    return writeSpan(g, y, x1, x2, src, srcX, shadowed);
}

bool TView::exposed() const {
    if (!(state & sfExposed) || size.x <= 0 || size.y <= 0) return false;
    for (int y = 0; y < size.y; ++y)
        if (writeSpan(this, y, 0, size.x, nullptr, 0, false)) return true;
    return false;
}

void TView::draw() {
    TDrawBuffer b;
    b.moveChar(0, ' ', lowAttr(getColor(1)), size.x);
    writeLine(0, 0, size.x, size.y, b);
}

void TView::drawView() {
    TGroup* lockedOwner = nullptr;
    // The loop runs to the top without stopping, so the outermost locked group is the one marked.
    for (TGroup* g = owner; g; g = g->owner)
        if (g->locked()) lockedOwner = g;
    if (lockedOwner) {
        lockedOwner->drawPending_ = true;
        return;
    }
    if (exposed()) {
        draw();
        drawCursor();
    }
}

void TView::drawShow() {
    drawView();
    // The shadow lies outside the view's bounds, on cells of whatever is behind it, so the owner
    // has to redraw those.
    if (state & sfShadow) drawUnderView(true);
}

void TView::drawHide() {
    drawCursor();
    drawUnderView(state & sfShadow);
}

void TView::drawUnderView(bool withShadow) {
    if (!owner) return;
    owner->redrawRect(withShadow ? boundsWithShadow() : getBounds());
}

TRect TView::boundsWithShadow() const {
    TRect r = getBounds();
    if (state & sfShadow) r.b = r.b + shadowSize;
    return r;
}

void TView::writeLine(int x, int y, int w, int h, const TDrawBuffer& b) {
    // Every row reuses the same buffer, whose cell 0 belongs to column x even when the left end is
    // clipped.
    for (int i = 0; i < h; ++i) writeSpan(this, y + i, x, x + w, b.data(), x, false);
}

void TView::writeBuf(int x, int y, int w, int h, const TCell* cells) {
    for (int i = 0; i < h; ++i)
        writeSpan(this, y + i, x, x + w, cells + static_cast<std::ptrdiff_t>(i) * w, x, false);
}

void TView::writeChar(int x, int y, std::uint8_t c, std::uint8_t color, int count) {
    TDrawBuffer b;
    b.moveChar(0, c, mapColor(color), count);
    writeLine(x, y, count, 1, b);
}

void TView::writeStr(int x, int y, std::string_view str, std::uint8_t color) {
    TDrawBuffer b;
    const int n = b.moveStr(0, str, mapColor(color));
    writeLine(x, y, n, 1, b);
}

const TPalette& TView::getPalette() const {
    static const TPalette none;
    return none;
}

TAttrPair TView::getColor(std::uint16_t color) const {
    TAttrPair pair = 0;
    // A zero high byte stays 0 instead of becoming errorAttr; 0x0201 gives colour 2's attribute in
    // the high byte and colour 1's in the low.
    if (color >> 8) pair = static_cast<TAttrPair>(mapColor(static_cast<std::uint8_t>(color >> 8)) << 8);
    return static_cast<TAttrPair>(pair | mapColor(static_cast<std::uint8_t>(color & 0xFF)));
}

// Indices count from 1, and each result is the index into the next non-empty palette up the chain.
// If this view maps 1 to 3 and its owner maps 3 to 0x1E, the result is 0x1E when no palette lies
// above.
std::uint8_t TView::mapColor(std::uint8_t index) const {
    if (index == 0) return errorAttr;
    for (const TView* p = this; p; p = p->owner) {
        const TPalette& pal = p->getPalette();
        if (pal.empty()) continue;
        if (index > pal.size()) return errorAttr;
        index = pal[index];
        if (index == 0) return errorAttr;
    }
    return index;
}

void TView::setCursor(int x, int y) {
    cursor = {x, y};
    drawCursor();
}

void TView::drawCursor() {
    if (state & sfFocused) resetCursor();
}

void TView::resetCursor() {
    TScreenBuffer* s = screen();
    if (!s) return;
    const std::uint16_t need = sfVisible | sfCursorVis | sfFocused;
    // The writeSpan call tests the single cell under the cursor, so a peer lying over it or the
    // owner's clipping turns the cursor off too.
    const bool shown = (state & need) == need && getExtent().contains(cursor) &&
                       writeSpan(this, cursor.y, cursor.x, cursor.x + 1, nullptr, 0, false);
    s->cursorVisible = shown;
    if (shown) {
        s->cursor = makeGlobal(cursor);
        s->cursorInsert = !(state & sfCursorIns);
    }
}

}  // namespace tv
