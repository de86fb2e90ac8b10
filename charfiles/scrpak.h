#pragma once
// The text screen written directly, as the text-mode profile screen does: 80 columns by
// 25 rows, 1-based columns and rows, each cell a character of the PC character set with
// a colour attribute (background * 16 + foreground). DRAWBOX frames an area on it.
#include <cstdint>
#include <string_view>

namespace charfiles {

class TTEXTSCREEN {
public:
    virtual ~TTEXTSCREEN() = default;

    // One cell; positions off the screen are ignored.
    virtual void put(int column, int row, std::uint8_t ch, std::uint8_t attr) = 0;
    // Shows what was written and waits for a key press.
    virtual void waitKey() = 0;

    // The colour attribute of what is written next (white on black, yellow on black...).
    std::uint8_t TEXTATTR = 0x07;

    // The text from column on, in TEXTATTR.
    void write(int column, int row, std::string_view text);
    // Rows top..bottom, columns left..right, blank in TEXTATTR.
    void clear(int left, int top, int right, int bottom);
};

// Frame styles of DRAWBOX.
enum : int { SINGLEBOX = 1, DOUBLEBOX = 2 };

// Draws a frame from (x1, y1) to (x2, y2) in TEXTATTR: the horizontal edges on rows y1
// and y2 for columns x1+1..x2-1, then the vertical edges in columns x1 and x2 for rows
// y1+1..y2-1, then the four corners. Style 1 is single lines, 2 double lines; any other
// style draws nothing.
void DRAWBOX(TTEXTSCREEN& screen, int x1, int y1, int x2, int y2, int style);

}  // namespace charfiles
