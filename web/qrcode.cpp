#include "web/qrcode.h"

#include <memory>

#include <qrencode.h>

namespace web {

namespace {

constexpr int QUIET = 2;  // modules of light border on each side

}  // namespace

std::string qrText(std::string_view text) {
    const std::string copy(text);
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(copy.c_str(), 0, QR_ECLEVEL_L), &QRcode_free);
    if (!code) return {};
    const int width = code->width;
    // Dark when the module is set; the quiet zone is light.
    const auto dark = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= width) return false;
        return (code->data[y * width + x] & 1) != 0;
    };
    std::string out;
    for (int y = -QUIET; y < width + QUIET; y += 2) {
        for (int x = -QUIET; x < width + QUIET; ++x) {
            const bool top = !dark(x, y);
            const bool bottom = y + 1 < width + QUIET && !dark(x, y + 1);
            out += top ? (bottom ? "\u2588" : "\u2580") : (bottom ? "\u2584" : " ");
        }
        out += '\n';
    }
    return out;
}

}  // namespace web
