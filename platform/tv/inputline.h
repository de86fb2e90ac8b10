#pragma once
// TInputLine: a one-line text field of at most maxLen characters (CP437 bytes). Typing
// inserts at the cursor (Ins toggles overwrite, shown by a block cursor); Left/Right,
// Home/End move; Backspace and Del delete the selection or one character; Ctrl+Y
// empties the line. Selecting the line selects all its text, so typing replaces it.
// Text wider than the view scrolls sideways, with arrows at the edges telling that more
// lies beyond. With a mask character each character shows as that character
// (passwords). Its data field is the text.
//
// A line for file names holds the name's own bytes (UTF-8): it moves, deletes and shows
// by characters (see cp437::nameGlyphs), and a typed character goes in as UTF-8.
#include <cstdint>
#include <string>

#include "platform/tv/view.h"

namespace tv {

class TInputLine : public TView {
public:
    enum class TextForm { cp437, fileName };

    // maxLen counts bytes.
    TInputLine(const TRect& bounds, int maxLen, TextForm form = TextForm::cp437);

    void draw() override;
    void handleEvent(TEvent& event) override;
    void setState(std::uint16_t aState, bool enable) override;
    const TPalette& getPalette() const override;

    std::size_t dataSize() const override { return 1; }
    void getData(TDataRecord& rec, std::size_t& pos) override;
    // Takes the text, cut to maxLen, and selects it all.
    void setData(const TDataRecord& rec, std::size_t& pos) override;

    // Replaces the text (cut to maxLen) with the cursor at its end, selected or not.
    void setText(std::string text, bool select = true);
    // Selects the whole text with the cursor at its end, or drops the selection with
    // the cursor at the start.
    void selectAll(bool enable);

    std::string data;
    int maxLen;
    int curPos = 0;
    int firstPos = 0;  // the first character shown
    int selStart = 0;
    int selEnd = 0;
    std::uint8_t maskChar = 0;  // non-zero: shown in place of every character
    const TextForm textForm;

private:
    // Positions are byte offsets at the start of a character.
    int nextPos(int pos) const;
    int prevPos(int pos) const;
    int columns(int from, int to) const;  // the characters from `from` up to `to`
    int posAtColumn(int from, int column) const;
    // Up to `count` characters from `from` as shown.
    std::string glyphs(int from, int count) const;
    bool canScroll(int delta) const;
    int textLength() const { return static_cast<int>(data.size()); }
    // The text position under the mouse, and -1 / 0 / 1 for the left edge / inside /
    // right edge.
    int mousePos(const TEvent& event) const;
    int mouseDelta(const TEvent& event) const;
    void deleteSelect();
    void insertChar(std::uint8_t c);
    bool editKey(const TEvent& event);
    void trackMouse(TEvent& event);
    // Keeps the cursor within the shown part.
    void scrollToCursor();
};

}  // namespace tv
