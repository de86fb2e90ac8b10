/*
 * Composes one row of cells in memory before a view writes it out. The writing methods test each
 * column against the fixed width and skip those outside, so a text may start left of column 0 or
 * run past the end. The two string helpers read the same tilde markup that moveCStr draws.
 */
#include "platform/tv/drawbuffer.h"

#include <cctype>

namespace tv {

int cstrlen(std::string_view s) {
    int n = 0;
    for (char c : s)
        if (c != '~') ++n;
    return n;
}

char hotKeyOf(std::string_view s) {
    const auto tilde = s.find('~');
    // Only the first tilde counts: one at the very end, or one followed by another tilde, gives no
    // hot key.
    if (tilde == std::string_view::npos || tilde + 1 >= s.size() || s[tilde + 1] == '~') return 0;
    // toupper is undefined for negative values, which a plain char above 127 can be.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(s[tilde + 1])));
}

void TDrawBuffer::moveChar(int indent, std::uint8_t c, std::uint8_t attr, int count) {
    for (int i = indent; i < indent + count; ++i) {
        // With indent -2 and count 5, columns -2 and -1 are skipped and 0..2 are filled.
        if (!inRange(i)) continue;
        TCell& cell = cells_[static_cast<std::size_t>(i)];
        if (c != 0) cell.ch = c;
        if (attr != 0) cell.attr = attr;
    }
}

int TDrawBuffer::moveStr(int indent, std::string_view str, std::uint8_t attr) {
    int i = indent;
    for (char c : str) {
        if (inRange(i)) {
            TCell& cell = cells_[static_cast<std::size_t>(i)];
            cell.ch = static_cast<std::uint8_t>(c);
            if (attr != 0) cell.attr = attr;
        }
        // Advances for clipped characters too, so the result is the length of str wherever it was
        // placed.
        ++i;
    }
    return i - indent;
}

int TDrawBuffer::moveCStr(int indent, std::string_view str, TAttrPair attrs) {
    int i = indent;
    bool high = false;
    for (char c : str) {
        if (c == '~') {
            high = !high;
            continue;
        }
        if (inRange(i)) {
            TCell& cell = cells_[static_cast<std::size_t>(i)];
            cell.ch = static_cast<std::uint8_t>(c);
            // Unlike in moveStr, a zero attribute is stored here, not taken as "keep".
            cell.attr = high ? highAttr(attrs) : lowAttr(attrs);
        }
        ++i;
    }
    return i - indent;
}

void TDrawBuffer::moveBuf(int indent, std::string_view source, std::uint8_t attr, int count) {
    for (int k = 0; k < count; ++k) {
        const int i = indent + k;
        if (!inRange(i)) continue;
        TCell& cell = cells_[static_cast<std::size_t>(i)];
        cell.ch = k < static_cast<int>(source.size()) ? static_cast<std::uint8_t>(source[k]) : ' ';
        if (attr != 0) cell.attr = attr;
    }
}

void TDrawBuffer::putChar(int indent, std::uint8_t c) {
    if (inRange(indent)) cells_[static_cast<std::size_t>(indent)].ch = c;
}

void TDrawBuffer::putAttribute(int indent, std::uint8_t attr) {
    if (inRange(indent)) cells_[static_cast<std::size_t>(indent)].attr = attr;
}

}  // namespace tv
