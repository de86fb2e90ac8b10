#pragma once
// Interiors of the plain desktop windows of both windowed programs. Each redraws when
// its broadcast arrives (and consumes it), clears itself and writes one line of text on
// its first row from column 1, in its normal colour.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/tv/redrawview.h"

namespace common {

// One line whose text is asked for at each draw.
class TTEXTLINEVIEW : public tv::TRedrawView {
public:
    // text reads the program's state, which outlives the view.
    TTEXTLINEVIEW(const tv::TRect& bounds, std::uint16_t redrawCommand, std::function<std::string()> text);
    void draw() override;

private:
    std::function<std::string()> text_;
};

// "Input: " and the entry being typed, with the text cursor one column past its end.
// Redraws on CMCOMLINE.
class TINPUTINTERIOR : public TTEXTLINEVIEW {
public:
    // entry is the program state's and outlives the view. selectable: the view is the
    // focused view of its window, so that the view layer shows its cursor whenever the
    // window has the focus.
    TINPUTINTERIOR(const tv::TRect& bounds, const std::string& entry, bool selectable);
    void draw() override;

private:
    const std::string& entry_;
};

}  // namespace common
