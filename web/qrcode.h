#pragma once
// A QR code of a text drawn with block characters for a terminal: two modules a line,
// light modules as ink, as a dark terminal shows them, with a quiet zone around.
#include <string>
#include <string_view>

namespace web {

// The lines of the drawing, each ending in '\n'; empty when the text cannot be encoded.
std::string qrText(std::string_view text);

}  // namespace web
