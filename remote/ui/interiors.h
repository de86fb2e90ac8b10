#pragma once
// What the remote terminal's plain windows show besides the interiors both programs
// share (common/ui/plainviews.h): the Message Window's interior, and the segment
// window's fields.
#include <string_view>

#include <initializer_list>
#include <string>

#include "platform/tv/view.h"

namespace remote {

// A text placed on a row of a view, from a column.
struct TPLACEDTEXT {
    int row;
    int column;
    std::string_view text;
};

// Clears view and writes the texts in its normal colour.
void drawPlacedTexts(tv::TView& view, std::initializer_list<TPLACEDTEXT> texts);

// The Message Window's two lines, shown while no chat covers it. Listens for nothing.
class TTERMINTERIOR : public tv::TView {
public:
    explicit TTERMINTERIOR(const tv::TRect& bounds) : tv::TView(bounds) {}
    void draw() override;
};

// A segment or turn as the segment window shows it: right-aligned in 2, cut to 2.
std::string segmentField(int value);

}  // namespace remote
