#include "platform/bgi/graph.h"

#include <algorithm>

namespace bgi {
namespace {

// Pixels per font unit at size 4, in 1/1000: the triplex face for titles is about as
// tall as a text line of the screen at that size, the small face about a third of it.
constexpr int TRIPLEXSCALE = 1000;
constexpr int SMALLSCALE = 300;

int scaled(int units, int perMille) { return (units * perMille + (units >= 0 ? 500 : -500)) / 1000; }

}  // namespace

TGraph::TGraph(int width, int height, std::unique_ptr<TStrokeFont> triplex, std::unique_ptr<TStrokeFont> small)
    : canvas_(width, height), triplex_(std::move(triplex)), small_(std::move(small)) {}

void TGraph::resize(int width, int height) {
    const std::uint8_t background = canvas_.background();
    canvas_ = TCanvas(width, height);
    canvas_.setBackground(background);
}

void TGraph::line(int x1, int y1, int x2, int y2) { canvas_.line(x1, y1, x2, y2, colour_, thickness_); }

void TGraph::rectangle(int left, int top, int right, int bottom) {
    line(left, top, right, top);
    line(right, top, right, bottom);
    line(right, bottom, left, bottom);
    line(left, bottom, left, top);
}

void TGraph::setTextStyle(TFontFace face, int size) {
    face_ = face;
    size_ = std::clamp(size, 1, 10);
}

void TGraph::setTextJustify(THorizJustify horizontal, TVertJustify vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
}

const TStrokeFont& TGraph::font() const { return face_ == TRIPLEXFONT ? *triplex_ : *small_; }

int TGraph::scale() const { return (face_ == TRIPLEXFONT ? TRIPLEXSCALE : SMALLSCALE) * size_ / 4; }

int TGraph::textWidth(std::string_view text) const { return scaled(font().width(text), scale()); }

int TGraph::textHeight() const { return scaled(TStrokeFont::CAPHEIGHT, scale()); }

void TGraph::outTextXY(int x, int y, std::string_view text) {
    const int perMille = scale();
    const int width = textWidth(text), height = textHeight();
    const int left = horizontal_ == LEFTTEXT ? x : horizontal_ == CENTERTEXT ? x - width / 2 : x - width;
    const int baseline = vertical_ == BOTTOMTEXT ? y : vertical_ == VCENTERTEXT ? y + height / 2 : y + height;
    int pen = 0;  // font units from the text's left edge
    // A point of a glyph (font units, y up from the baseline) on the canvas.
    auto place = [&](TStrokePoint p) {
        return TStrokePoint{left + scaled(pen + p.x, perMille), baseline - scaled(p.y, perMille)};
    };
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        for (const TStroke& stroke : font().strokes(c)) {
            for (std::size_t i = 1; i < stroke.size(); ++i) {
                const TStrokePoint from = place(stroke[i - 1]), to = place(stroke[i]);
                canvas_.line(from.x, from.y, to.x, to.y, colour_, NORMWIDTH);
            }
            if (stroke.size() == 1) canvas_.putPixel(place(stroke[0]).x, place(stroke[0]).y, colour_);
        }
        pen += font().advance(c);
    }
}

}  // namespace bgi
