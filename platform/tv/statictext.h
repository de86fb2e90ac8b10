#pragma once
// TStaticText: text drawn word-wrapped over the view's rows. A line break is '\n' or
// '\r' (a "\r\n" pair counts once); a line that starts with the character 3 is centred,
// and so are the rows it wraps onto, up to the next line break.
#include <string>
#include <string_view>
#include <vector>

#include "platform/tv/view.h"

namespace tv {

// Marks a line of a static text (or a message box) as centred.
constexpr char centerMark = '\x03';

class TStaticText : public TView {
public:
    TStaticText(const TRect& bounds, std::string text);

    void draw() override;
    const TPalette& getPalette() const override;
    virtual std::string getText() const { return text; }
    // Replaces the text and redraws.
    void setText(std::string aText);

    std::string text;
};

// One row of a wrapped text: the column it starts at and what it shows.
struct TTextRow {
    int indent = 0;
    std::string text;
    friend bool operator==(const TTextRow&, const TTextRow&) = default;
};

// The rows text takes when wrapped to width columns, as TStaticText draws them.
std::vector<TTextRow> wrapText(std::string_view text, int width);

}  // namespace tv
