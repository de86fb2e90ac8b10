#pragma once
// TGraph: a graphics mode in use, with the drawing calls of the adapters' graphics
// library: a current colour, background, line thickness (1 or 3), lines and rectangles,
// and stroked text in two faces scaled by a size, with justification and measured width.
// It owns its canvas and its two fonts.
#include <memory>
#include <string_view>

#include "platform/bgi/canvas.h"
#include "platform/bgi/strokefont.h"

namespace bgi {

enum TFontFace { TRIPLEXFONT, SMALLFONT };
enum THorizJustify { LEFTTEXT, CENTERTEXT, RIGHTTEXT };
enum TVertJustify { BOTTOMTEXT, VCENTERTEXT, TOPTEXT };
enum TThickness { NORMWIDTH = 1, THICKWIDTH = 3 };

class TGraph {
public:
    // Both fonts are required; the canvas starts cleared with a black background.
    TGraph(int width, int height, std::unique_ptr<TStrokeFont> triplex, std::unique_ptr<TStrokeFont> small);

    // A new canvas of this size, cleared; the drawing state stays.
    void resize(int width, int height);
    int getMaxX() const { return canvas_.width() - 1; }
    int getMaxY() const { return canvas_.height() - 1; }

    void setColor(std::uint8_t colour) { colour_ = colour & 15; }
    void setBkColor(std::uint8_t colour) { canvas_.setBackground(colour); }
    void setLineThickness(int thickness) { thickness_ = thickness; }
    void line(int x1, int y1, int x2, int y2);
    void rectangle(int left, int top, int right, int bottom);

    // Size 1..10; size 4 is the face's normal size.
    void setTextStyle(TFontFace face, int size);
    void setTextJustify(THorizJustify horizontal, TVertJustify vertical);
    // Pixels the text takes across in the current face and size.
    int textWidth(std::string_view text) const;
    // Pixels a capital letter is tall in the current face and size.
    int textHeight() const;
    // The text, placed by the justification around (x, y), in the current colour and
    // with thin strokes whatever the line thickness.
    void outTextXY(int x, int y, std::string_view text);

    const TCanvas& canvas() const { return canvas_; }

private:
    const TStrokeFont& font() const;
    // Pixels per font unit, in 1/1000.
    int scale() const;

    TCanvas canvas_;
    std::unique_ptr<TStrokeFont> triplex_;
    std::unique_ptr<TStrokeFont> small_;
    std::uint8_t colour_ = WHITE;
    int thickness_ = NORMWIDTH;
    TFontFace face_ = SMALLFONT;
    int size_ = 4;
    THorizJustify horizontal_ = LEFTTEXT;
    TVertJustify vertical_ = TOPTEXT;
};

}  // namespace bgi
