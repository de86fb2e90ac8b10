#pragma once
// Two small views for the menu bar line, refreshed from the program's idle pass.
// TClockView shows the time of day as h:mm:ss on a 12-hour clock (" 1:05:09"; hours
// 1..12 right-aligned in two columns) and redraws only when the shown second changes.
// THeapView shows a free-memory figure right-aligned in its columns and redraws only
// when the figure changes. Both draw in the colour of the line they sit on.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/dos/clock.h"
#include "platform/tv/view.h"

namespace tv {

class TClockView : public TView {
public:
    // clock is not owned and must outlive the view.
    TClockView(const TRect& bounds, const dos::Clock& clock);

    void draw() override;
    // Reads the clock; redraws when the text changed.
    void update();
    const std::string& text() const { return text_; }

    // The text shown for a time of day.
    static std::string formatTime(const dos::TimeOfDay& time);

private:
    const dos::Clock& clock_;
    std::string text_;
};

// Bytes free in the program's heap: what the allocator holds free in its arenas
// (mallinfo2's fordblks), memory the program has and can reuse without asking the
// system for more. Cheap enough to read on every idle pass.
std::uint64_t heapFreeBytes();

class THeapView : public TView {
public:
    using Source = std::function<std::uint64_t()>;

    explicit THeapView(const TRect& bounds, Source source = heapFreeBytes);

    void draw() override;
    // Reads the figure; redraws when it changed.
    void update();
    // The figure as shown: right-aligned in width columns; a figure too wide for them
    // shows as the largest that fits (all nines).
    static std::string formatFigure(std::uint64_t bytes, int width);

private:
    Source source_;
    std::uint64_t figure_;
};

}  // namespace tv
