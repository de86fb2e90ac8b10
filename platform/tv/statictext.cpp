/*
 * Wraps text into rows and draws them in one colour. The wrapping is a free function without
 * state, and draw runs it again each time on getText(), so an overridden getText can change what
 * is shown between draws.
 */
#include "platform/tv/statictext.h"

namespace tv {

namespace {

const TPalette cpStaticText = "\x06";

bool isBreak(char c) { return c == '\n' || c == '\r'; }

}  // namespace

std::vector<TTextRow> wrapText(std::string_view s, int width) {
    std::vector<TTextRow> rows;
    if (width <= 0) return rows;
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t l = s.size();
    std::size_t p = 0;
    bool center = false;
    while (p < l) {
        if (s[p] == centerMark) {
            center = true;
            ++p;
        }
        const std::size_t start = p;
        // Take whole words while they fit; lastFit is where the last word that fitted ended.
        std::size_t lastFit = start;
        while (p < l && !isBreak(s[p])) {
            std::size_t e = p;
            while (e < l && s[e] == ' ') ++e;
            while (e < l && s[e] != ' ' && !isBreak(s[e])) ++e;
            // The spaces before a word count towards the fit: "ab cd ef" at width 5 takes "ab",
            // then "ab cd", and leaves "ef" for the next row.
            if (e - start > w) break;
            p = lastFit = e;
        }
        std::size_t end = lastFit;
        // Cutting at the width guarantees progress: "abcdef" at width 4 gives "abcd" and "ef".
        if (end == start && p < l && !isBreak(s[p])) end = p = start + w;  // a word wider than the row
        TTextRow row;
        row.text = std::string(s.substr(start, end - start));
        if (center) row.indent = (width - static_cast<int>(row.text.size())) / 2;
        rows.push_back(std::move(row));
        p = end;
        while (p < l && s[p] == ' ') ++p;
        // A break ends the row just pushed, so "a\n\nb" gives three rows with an empty one
        // between, while "a\n" gives only one. Spaces after a break are kept as indentation.
        if (p < l && isBreak(s[p])) {
            center = false;
            if (s[p] == '\r' && p + 1 < l && s[p + 1] == '\n') ++p;
            ++p;
        }
    }
    return rows;
}

TStaticText::TStaticText(const TRect& bounds, std::string aText)
    : TView(bounds), text(std::move(aText)) {
    growMode |= gfFixed;
}

const TPalette& TStaticText::getPalette() const { return cpStaticText; }

void TStaticText::setText(std::string aText) {
    text = std::move(aText);
    drawView();
}

void TStaticText::draw() {
    const std::uint8_t color = lowAttr(getColor(1));
    const std::vector<TTextRow> rows = wrapText(getText(), size.x);
    TDrawBuffer b;
    // Rows below the text are blanked, and text rows below the view are dropped.
    for (int y = 0; y < size.y; ++y) {
        b.moveChar(0, ' ', color, size.x);
        if (y < static_cast<int>(rows.size()))
            b.moveStr(rows[static_cast<std::size_t>(y)].indent, rows[static_cast<std::size_t>(y)].text, color);
        writeLine(0, y, size.x, 1, b);
    }
}

}  // namespace tv
