#pragma once
// Points and rectangles in screen cells. A rectangle's right and bottom edges are
// exclusive, and a view's bounds are relative to its owner.
#include <algorithm>

namespace tv {

struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
    TPoint operator+(TPoint o) const { return {x + o.x, y + o.y}; }
    TPoint operator-(TPoint o) const { return {x - o.x, y - o.y}; }
};

struct TRect {
    TPoint a;  // top-left, inclusive
    TPoint b;  // bottom-right, exclusive

    TRect() = default;
    TRect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
    TRect(TPoint p1, TPoint p2) : a(p1), b(p2) {}

    int width() const { return b.x - a.x; }
    int height() const { return b.y - a.y; }
    bool empty() const { return a.x >= b.x || a.y >= b.y; }
    bool contains(TPoint p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }

    TRect& move(int dx, int dy) { a.x += dx; a.y += dy; b.x += dx; b.y += dy; return *this; }
    TRect& grow(int dx, int dy) { a.x -= dx; a.y -= dy; b.x += dx; b.y += dy; return *this; }
    TRect& intersect(const TRect& r) {
        a.x = std::max(a.x, r.a.x); a.y = std::max(a.y, r.a.y);
        b.x = std::min(b.x, r.b.x); b.y = std::min(b.y, r.b.y);
        return *this;
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace tv
