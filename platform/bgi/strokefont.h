#pragma once
// TStrokeFont: one of Debian's Hershey fonts (hershey-fonts-data) read through
// libhersheyfont. Glyphs are strokes in font units: x from the glyph's left edge, y up
// from the baseline; capitals are CAPHEIGHT units tall. Characters the font has no
// glyph for (outside printable ASCII) take no room and draw nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct hershey_font;

namespace bgi {

struct TStrokePoint {
    int x, y;
};
using TStroke = std::vector<TStrokePoint>;

class TStrokeFont {
public:
    static constexpr int CAPHEIGHT = 21;

    // The installed font of that name ("rowmans", "rowmant"); nullptr when it cannot
    // be read.
    static std::unique_ptr<TStrokeFont> load(const std::string& name);
    ~TStrokeFont();
    TStrokeFont(const TStrokeFont&) = delete;
    TStrokeFont& operator=(const TStrokeFont&) = delete;

    // Font units the character advances.
    int advance(unsigned char c) const;
    // Font units the text advances.
    int width(std::string_view text) const;
    // The strokes of the character.
    std::vector<TStroke> strokes(unsigned char c) const;

private:
    explicit TStrokeFont(hershey_font* font) : font_(font) {}
    hershey_font* font_;  // owned
};

}  // namespace bgi
