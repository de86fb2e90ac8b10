/*
 * Applies one key code at a time to the chat's text, as an append, a removal or nothing.
 */
#include "remote/chattext.h"

namespace remote {

namespace {

constexpr std::uint8_t backspace = 0x08;
constexpr std::uint8_t tab = 0x09;
constexpr std::uint8_t enter = 0x0D;
constexpr std::uint8_t del = 0x7F;  // Ctrl+Backspace's character: no glyph to add

}  // namespace

void TCHATTEXT::type(std::uint16_t keyCode) {
    // The high byte is dropped: 0x4B00 leaves 0, which the control-character test below ignores.
    const auto character = static_cast<std::uint8_t>(keyCode & 0xFF);
    if (character == backspace) {
        if (!text_.empty()) text_.pop_back();
        return;
    }
    if (character != enter && character != tab && (character < 0x20 || character == del)) return;
    // Backspace has returned by now, so a full text can still shrink.
    if (text_.size() >= CHATTEXTMAX) return;
    text_.push_back(character == enter ? '\n' : static_cast<char>(character));
}

}  // namespace remote
