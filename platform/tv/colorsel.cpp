#include "platform/tv/colorsel.h"

#include <algorithm>

#include "platform/tv/group.h"

namespace tv {

namespace {

constexpr std::uint8_t fullBlock = 0xDB;
constexpr std::uint8_t marker = 0x08;  // inverse bullet
constexpr std::uint8_t markerOnBlack = 0x70;  // black on black would hide the marker

}  // namespace

// ---- TColorSelector ----

TColorSelector::TColorSelector(const TRect& bounds, Kind kind, int colours)
    : TView(bounds), kind_(kind), colours_(colours == 8 ? 8 : 16) {
    options |= ofSelectable | ofFirstClick | ofFramed;
    eventMask |= evBroadcast;
}

void TColorSelector::draw() {
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        b.moveChar(0, ' ', 0x70, size.x);
        for (int x = 0; x < columns; ++x) {
            const int c = y * columns + x;
            if (c >= colours_) break;
            b.moveChar(x * cellWidth, fullBlock, static_cast<std::uint8_t>(c), cellWidth);
            if (c == color_)
                b.moveChar(x * cellWidth + 1, marker,
                           c == 0 ? markerOnBlack : static_cast<std::uint8_t>(c), 1);
        }
        writeLine(0, y, size.x, 1, b);
    }
}

void TColorSelector::setColor(std::uint8_t c) {
    color_ = static_cast<std::uint8_t>(c % colours_);
    drawView();
}

void TColorSelector::choose(int c) {
    setColor(static_cast<std::uint8_t>((c % colours_ + colours_) % colours_));
    message(owner, evBroadcast,
            kind_ == Kind::foreground ? cmColorForegroundChanged : cmColorBackgroundChanged,
            nullptr, color_);
}

void TColorSelector::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    switch (event.what) {
    case evMouseDown:
        followMouse(event, [&](const TEvent& e) {
            const TPoint p = makeLocal(e.mouse.where);
            if (!getExtent().contains(p)) return;
            const int c = p.y * columns + std::min(p.x / cellWidth, columns - 1);
            if (c < colours_ && c != color_) choose(c);
        });
        clearEvent(event);
        break;
    case evKeyDown: {
        int step = 0;
        switch (event.keyDown.keyCode) {
        case kbLeft: step = -1; break;
        case kbRight: step = 1; break;
        case kbUp: step = -columns; break;
        case kbDown: step = columns; break;
        default: return;
        }
        choose(color_ + step);
        clearEvent(event);
        break;
    }
    case evBroadcast:
        if (event.message.command == cmColorSet) {
            const auto attr = static_cast<std::uint8_t>(event.message.infoLong);
            setColor(kind_ == Kind::foreground ? attr & 0x0F : attr >> 4);
        }
        break;
    default:
        break;
    }
}

// ---- TColorDisplay ----

TColorDisplay::TColorDisplay(const TRect& bounds, std::string text)
    : TView(bounds), text_(std::move(text)) {}

void TColorDisplay::draw() {
    TDrawBuffer b;
    b.moveChar(0, ' ', attr_, size.x);
    if (!text_.empty())
        for (int x = 0; x < size.x; x += static_cast<int>(text_.size())) b.moveStr(x, text_, attr_);
    writeLine(0, 0, size.x, size.y, b);
}

void TColorDisplay::setColor(std::uint8_t attr) {
    attr_ = attr;
    drawView();
}

}  // namespace tv
