/*
 * Turns the bytes of a window dump into rows of 8-bit RGB values. readXwd loads the whole file,
 * decodes the header, and checks the form and the sizes before it touches a pixel, because the
 * pixel loop indexes the bytes unchecked. Each pixel is put together in the file's byte order and
 * then split by the header's colour masks.
 */
#include "support/xwd_image.h"

#include <array>
#include <bit>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vorn_test {
namespace {

// The header is 25 big-endian 32-bit fields; these are the ones read here.
enum Field {
    // The values are positions in 32-bit fields, not bytes: kWidth, 4, is read from byte 16.
    kHeaderSize = 0, kFileVersion = 1, kPixmapFormat = 2, kWidth = 4, kHeight = 5, kByteOrder = 7,
    kBitsPerPixel = 11, kBytesPerLine = 12, kVisualClass = 13, kRedMask = 14, kGreenMask = 15,
    kBlueMask = 16, kColourCount = 19, kFieldCount = 25,
};
constexpr std::uint32_t kZPixmap = 2, kTrueColor = 4, kVersion = 7;
constexpr std::size_t kColourEntrySize = 12;

// The caller makes sure that four bytes exist from at on. 00 00 02 80 gives 640.
std::uint32_t bigEndian(const std::vector<unsigned char>& bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           std::uint32_t(bytes[at + 3]);
}

// The 8-bit value of the channel that mask picks out of pixel.
std::uint8_t channel(std::uint32_t pixel, std::uint32_t mask) {
    // A zero mask has 32 trailing zeros, and shifting a 32-bit value by 32 is undefined.
    if (mask == 0) return 0;
    const std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    const int bits = std::popcount(mask);
    // Wider channels lose their low bits, narrower ones are moved up: a 5-bit 31 becomes 248, not
    // 255.
    return static_cast<std::uint8_t>(bits >= 8 ? value >> (bits - 8) : value << (8 - bits));
}

}  // namespace

XwdImage readXwd(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto fail = [&](const std::string& why) { return std::runtime_error(path.string() + ": " + why); };
    if (bytes.size() < kFieldCount * 4) throw fail("too short for a window dump");
    std::array<std::uint32_t, kFieldCount> h{};
    for (std::size_t i = 0; i < h.size(); ++i) h[i] = bigEndian(bytes, 4 * i);
    if (h[kFileVersion] != kVersion) throw fail("not an xwd file of version 7");
    if (h[kPixmapFormat] != kZPixmap || h[kVisualClass] != kTrueColor ||
        (h[kBitsPerPixel] != 24 && h[kBitsPerPixel] != 32))
        throw fail("not a 24 or 32 bits per pixel TrueColor dump");

    XwdImage image;
    image.width = static_cast<int>(h[kWidth]);
    image.height = static_cast<int>(h[kHeight]);
    const std::size_t pixelBytes = h[kBitsPerPixel] / 8;
    // The pixels follow the header, whose stated size may exceed the 100 bytes read here, and the
    // colour table. A header of 107 bytes with 256 colours puts them at 3179.
    const std::size_t start = std::size_t(h[kHeaderSize]) + std::size_t(h[kColourCount]) * kColourEntrySize;
    // These limits keep every index below inside bytes. A line may be longer than its pixels, but
    // not shorter: 640 pixels of 4 bytes need at least 2560.
    if (h[kWidth] > 10000 || h[kHeight] > 10000 || h[kBytesPerLine] < h[kWidth] * pixelBytes ||
        start + std::size_t(h[kBytesPerLine]) * h[kHeight] > bytes.size())
        throw fail("its pixels do not fit the file");
    const bool mostSignificantFirst = h[kByteOrder] == 1;
    image.pixels.reserve(std::size_t(image.width) * image.height);
    for (std::size_t y = 0; y < h[kHeight]; ++y) {
        for (std::size_t x = 0; x < h[kWidth]; ++x) {
            const std::size_t at = start + y * h[kBytesPerLine] + x * pixelBytes;
            std::uint32_t pixel = 0;
            for (std::size_t i = 0; i < pixelBytes; ++i) {
                // For 4 bytes the shifts run 24, 16, 8, 0 with the most significant byte first,
                // otherwise 0, 8, 16, 24.
                const std::size_t shift = 8 * (mostSignificantFirst ? pixelBytes - 1 - i : i);
                pixel |= std::uint32_t(bytes[at + i]) << shift;
            }
            image.pixels.push_back({channel(pixel, h[kRedMask]), channel(pixel, h[kGreenMask]),
                                    channel(pixel, h[kBlueMask])});
        }
    }
    return image;
}

}  // namespace vorn_test
