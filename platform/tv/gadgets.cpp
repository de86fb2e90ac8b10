/*
 * Shows the time and a memory figure as one-line texts. Each view stores the value it last showed;
 * update takes a fresh reading and redraws only on a difference, while draw uses the stored value,
 * so repainting does not read the clock or the heap.
 */
#include "platform/tv/gadgets.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>

namespace tv {

namespace {

// The colour of the menu bar's normal text.
constexpr std::uint8_t lineColor = 2;
constexpr int hoursPerHalfDay = 12;

void drawText(TView& v, const std::string& text) {
    const std::uint8_t color = lowAttr(v.getColor(lineColor));
    TDrawBuffer b;
    b.moveChar(0, ' ', color, v.size.x);
    b.moveStr(0, text, color);
    v.writeLine(0, 0, v.size.x, 1, b);
}

}  // namespace

TClockView::TClockView(const TRect& bounds, const dos::Clock& clock)
    : TView(bounds), clock_(clock), text_(formatTime(clock.now())) {}

std::string TClockView::formatTime(const dos::TimeOfDay& t) {
    // Hours 0 and 12 both leave remainder 0 and are shown as 12, while 13 becomes 1.
    int hour = t.hour % hoursPerHalfDay;
    if (hour == 0) hour = hoursPerHalfDay;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%2d:%02d:%02d", hour, std::clamp(t.minute, 0, 59),
                  std::clamp(t.second, 0, 59));
    return buf;
}

void TClockView::draw() { drawText(*this, text_); }

void TClockView::update() {
    std::string now = formatTime(clock_.now());
    if (now == text_) return;
    text_ = std::move(now);
    drawView();
}

std::uint64_t heapFreeBytes() { return mallinfo2().fordblks; }

// figure_ is initialised by calling source_, so source_ must stay declared before it and must be
// callable.
THeapView::THeapView(const TRect& bounds, Source source)
    : TView(bounds), source_(std::move(source)), figure_(source_()) {}

std::string THeapView::formatFigure(std::uint64_t bytes, int width) {
    std::string digits = std::to_string(bytes);
    // With width 5 the figure 1234567 becomes 99999. A width of zero or less skips this and gives
    // the bare digits.
    if (width > 0 && static_cast<int>(digits.size()) > width) digits.assign(static_cast<std::size_t>(width), '9');
    return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(digits.size()))), ' ') + digits;
}

void THeapView::draw() { drawText(*this, formatFigure(figure_, size.x)); }

void THeapView::update() {
    const std::uint64_t now = source_();
    if (now == figure_) return;
    figure_ = now;
    drawView();
}

}  // namespace tv
