// The canvas as a PNG file and as a sixel image, each read back to its pixels.
#include <png.h>
#include <sixel.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/bgi/pngimage.h"
#include "platform/bgi/sixelimage.h"
#include "support/scratch_dir.h"

namespace bgi {
namespace {

// A small canvas using every colour, on a blue background.
TCanvas sampleCanvas() {
    // 13 rows are not a multiple of 6, so the sixel encoder has to deal with an incomplete last
    // band.
    TCanvas c(23, 13);
    c.setBackground(BLUE);
    // Every third pixel along a row is skipped and keeps colour 0, so the blue background shows
    // through. Elsewhere the formula runs through the colour numbers, for example 7 at (1, 0).
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if ((x + y) % 3) c.putPixel(x, y, static_cast<std::uint8_t>((x * 7 + y) % 16));
    return c;
}

// Returns no pixels on failure and leaves width and height alone. Callers start both at 0, so
// their size checks then fail before a pixel is read.
std::vector<TRgb> readPng(const std::string& path, int& width, int& height) {
    png_image image;
    // libpng's simplified interface expects a zeroed structure with its version filled in before
    // the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    // PNG_IMAGE_SIZE counts bytes, three per pixel in this format. libpng writes straight into the
    // vector, so a TRgb must be exactly its red, green and blue bytes in that order.
    std::vector<TRgb> pixels(PNG_IMAGE_SIZE(image) / 3);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

TEST(PngImage, PixelsComeBackAsTheirColours) {
    testing_support::ScratchDir dir;
    const TCanvas c = sampleCanvas();
    ASSERT_EQ(writePng(c, dir.file("p.png")), "");
    int w = 0, h = 0;
    const auto pixels = readPng(dir.file("p.png"), w, h);
    ASSERT_EQ(w, c.width());
    ASSERT_EQ(h, c.height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) ASSERT_EQ(pixels[static_cast<std::size_t>(y * w + x)], c.rgb(x, y)) << x << "," << y;
    // The picture is written under a temporary name first, and that name must be gone after
    // success.
    EXPECT_FALSE(std::filesystem::exists(dir.file("p.png.tmp")));
}

TEST(PngImage, AFailedWriteLeavesTheEarlierFile) {
    testing_support::ScratchDir dir;
    dir.write("p.png", {1, 2, 3});
    std::filesystem::create_directory(dir.file("p.png.tmp"));  // the temporary cannot be made
    EXPECT_NE(writePng(sampleCanvas(), dir.file("p.png")), "");
    // The earlier bytes survive because the target is not touched until the temporary is complete.
    EXPECT_EQ(dir.read("p.png"), (std::vector<unsigned char>{1, 2, 3}));
}

TEST(SixelImage, DecodesToTheSamePixelsAtEachScale) {
    const TCanvas c = sampleCanvas();
    for (int scale : {1, 2, 3}) {
        std::string bytes = encodeSixel(c, scale);
        ASSERT_FALSE(bytes.empty());
        // A sixel image is a device control string: it starts with ESC P and ends with ESC
        // backslash.
        EXPECT_EQ(bytes.substr(0, 2), "\x1bP");
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\x1b\\");

        unsigned char* pixels = nullptr;
        unsigned char* palette = nullptr;
        int w = 0, h = 0, colours = 0;
        // The decoder allocates both buffers, which the caller frees below. Each pixel byte is an
        // index into the palette, which holds three bytes per colour.
        ASSERT_TRUE(SIXEL_SUCCEEDED(sixel_decode_raw(reinterpret_cast<unsigned char*>(bytes.data()),
                                                     static_cast<int>(bytes.size()), &pixels, &w, &h, &palette,
                                                     &colours, nullptr)));
        ASSERT_EQ(w, c.width() * scale);
        // At scale 1 the 13 rows need three bands, so 18 rows may come back; the loop below
        // compares just the drawn ones.
        ASSERT_GE(h, c.height() * scale);  // sixel bands are 6 rows high
        for (int y = 0; y < c.height() * scale; ++y)
            for (int x = 0; x < w; ++x) {
                // Sixel colours are whole percentages, so a channel may be off by one or two.
                const unsigned char* rgb = palette + 3 * pixels[y * w + x];
                // Whole division maps a block of enlarged pixels back to its source: at scale 3
                // the columns 6, 7 and 8 all belong to column 2.
                const TRgb want = c.rgb(x / scale, y / scale);
                ASSERT_NEAR(rgb[0], want.r, 2) << scale << ": " << x << "," << y;
                ASSERT_NEAR(rgb[1], want.g, 2) << scale << ": " << x << "," << y;
                ASSERT_NEAR(rgb[2], want.b, 2) << scale << ": " << x << "," << y;
            }
        free(pixels);
        free(palette);
    }
}

}  // namespace
}  // namespace bgi
