#pragma once
// The text of a chat as the keystrokes of both sides build it: what a front end without
// an editor of its own shows, and what can be kept once the chat has closed. The text is
// CP437 bytes, lines ending in '\n'.
#include <cstddef>
#include <cstdint>
#include <string>

namespace remote {

// Longest text kept: a peer that types for ever must not make it grow without bound
// (the editor window's buffer stops at the same size).
inline constexpr std::size_t CHATTEXTMAX = 0xFFFF;

class TCHATTEXT {
public:
    // A PC key code: Enter ends the line, Backspace takes back the last character, Tab
    // and every character from the blank up are added; keys without a character (arrows,
    // function keys, Alt combinations) and other control characters change nothing.
    void type(std::uint16_t keyCode);
    void clear() { text_.clear(); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace remote
