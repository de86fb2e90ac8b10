#pragma once
// The screen buffer every view draws into: cells of a CP437 byte and an attribute byte
// (background * 16 + foreground), with per-row damage so a back end flushes only what
// changed. Owned by the program; back ends read it.
#include <cstdint>
#include <vector>

#include "platform/tv/geometry.h"

namespace tv {

struct TCell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    friend bool operator==(const TCell&, const TCell&) = default;
};

class TScreenBuffer {
public:
    TScreenBuffer(int width = 80, int height = 25) { resize(width, height); }

    void resize(int width, int height) {
        width_ = width; height_ = height;
        cells_.assign(static_cast<size_t>(width) * height, TCell{});
        dirty_.assign(height, true);
    }
    int width() const { return width_; }
    int height() const { return height_; }

    const TCell& at(int x, int y) const { return cells_[index(x, y)]; }
    void put(int x, int y, TCell c) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        TCell& cell = cells_[index(x, y)];
        if (cell != c) { cell = c; dirty_[y] = true; }
    }

    bool rowDirty(int y) const { return dirty_[y]; }
    void markAllDirty() { dirty_.assign(height_, true); }
    void clearDirty() { dirty_.assign(height_, false); }

    // Cursor of the focused view, in screen coordinates; hidden unless a view shows it.
    TPoint cursor;
    bool cursorVisible = false;
    bool cursorInsert = true;  // false: block cursor (overwrite)

private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    int width_ = 0;
    int height_ = 0;
    std::vector<TCell> cells_;
    std::vector<bool> dirty_;
};

}  // namespace tv
