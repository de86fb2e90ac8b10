#pragma once
// One line of cells that a view composes before writing it to the screen.
// Attribute pairs carry a normal attribute in the low byte and a highlight attribute
// (hot keys) in the high byte.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/tv/screen.h"

namespace tv {

using TAttrPair = std::uint16_t;

constexpr std::uint8_t lowAttr(TAttrPair p) { return static_cast<std::uint8_t>(p & 0xFF); }
constexpr std::uint8_t highAttr(TAttrPair p) { return static_cast<std::uint8_t>(p >> 8); }

// Length of a text as shown, without the "~" that mark its hot-key letters.
int cstrlen(std::string_view s);
// The hot-key letter of a text ("~F~ile" -> 'F', upper-cased), or 0 when it has none.
char hotKeyOf(std::string_view s);

class TDrawBuffer {
public:
    static constexpr int maxViewWidth = 1024;

    // Writes count copies of c from column indent. A zero c keeps the characters and a
    // zero attr keeps the attributes already there.
    void moveChar(int indent, std::uint8_t c, std::uint8_t attr, int count);
    // Writes str from column indent in attr (zero attr: keep); returns the cells written.
    int moveStr(int indent, std::string_view str, std::uint8_t attr);
    // Like moveStr, but "~" toggles between the low and the high attribute of attrs and
    // is not shown: "~F~ile" shows "File" with "F" highlighted.
    int moveCStr(int indent, std::string_view str, TAttrPair attrs);
    // Writes count bytes of source (blanks past its end) from column indent in attr
    // (zero attr: keep).
    void moveBuf(int indent, std::string_view source, std::uint8_t attr, int count);
    void putChar(int indent, std::uint8_t c);
    void putAttribute(int indent, std::uint8_t attr);

    const TCell* data() const { return cells_.data(); }
    const TCell& at(int i) const { return cells_[static_cast<std::size_t>(i)]; }

private:
    static bool inRange(int i) { return i >= 0 && i < maxViewWidth; }
    std::array<TCell, maxViewWidth> cells_{};
};

}  // namespace tv
