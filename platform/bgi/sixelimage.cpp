#include "platform/bgi/sixelimage.h"

#include <sixel.h>

#include <algorithm>
#include <array>
#include <memory>

namespace bgi {
namespace {

// priv is the string that encodeSixel registered with sixel_output_new; each call adds to its end.
int appendTo(char* data, int size, void* priv) {
    static_cast<std::string*>(priv)->append(data, static_cast<std::size_t>(size));
    return size;
}

// libsixel counts references to its objects; this gives up the one received at creation.
struct OutputUnref {
    void operator()(sixel_output_t* o) const { sixel_output_unref(o); }
};
struct DitherUnref {
    void operator()(sixel_dither_t* d) const { sixel_dither_unref(d); }
};

// The colour numbers of the canvas with each pixel repeated scale times across and down.
std::vector<unsigned char> scaledPixels(const TCanvas& canvas, int scale) {
    const auto& pixels = canvas.pixels();
    if (scale == 1) return {pixels.begin(), pixels.end()};
    const auto width = static_cast<std::size_t>(canvas.width());
    std::vector<unsigned char> out;
    // Each pixel becomes scale * scale bytes: at scale 2 the row 1 4 is written as 1 1 4 4, twice.
    out.reserve(pixels.size() * static_cast<std::size_t>(scale * scale));
    for (std::size_t row = 0; row < pixels.size(); row += width)
        for (int copy = 0; copy < scale; ++copy)
            for (std::size_t x = 0; x < width; ++x) out.insert(out.end(), static_cast<std::size_t>(scale), pixels[row + x]);
    return out;
}

}  // namespace

std::vector<unsigned char> shrunkPixels(const TCanvas& canvas, int width, int height) {
    const int sourceWidth = canvas.width();
    const int sourceHeight = canvas.height();
    width = std::clamp(width, 1, sourceWidth);
    height = std::clamp(height, 1, sourceHeight);
    const auto& pixels = canvas.pixels();
    std::array<std::size_t, COLOURCOUNT> everywhere{};
    for (const auto colour : pixels) ++everywhere[colour % COLOURCOUNT];
    const auto background = static_cast<unsigned char>(
        std::max_element(everywhere.begin(), everywhere.end()) - everywhere.begin());

    std::vector<unsigned char> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background);
    for (int y = 0; y < height; ++y) {
        const int top = y * sourceHeight / height;
        const int bottom = std::max(top + 1, (y + 1) * sourceHeight / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * sourceWidth / width;
            const int right = std::max(left + 1, (x + 1) * sourceWidth / width);
            std::array<int, COLOURCOUNT> here{};
            for (int sy = top; sy < bottom; ++sy)
                for (int sx = left; sx < right; ++sx)
                    ++here[pixels[static_cast<std::size_t>(sy) * static_cast<std::size_t>(sourceWidth) +
                                  static_cast<std::size_t>(sx)] % COLOURCOUNT];
            here[background] = 0;
            const auto most = std::max_element(here.begin(), here.end());
            if (*most > 0)
                out[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                    static_cast<unsigned char>(most - here.begin());
        }
    }
    return out;
}

namespace {

// The pixels, width by height colour numbers, as sixel with the canvas's palette.
std::string encodePixels(const TCanvas& canvas, std::vector<unsigned char>& pixels, int width, int height) {
    std::string bytes;
    sixel_output_t* rawOutput = nullptr;
    if (SIXEL_FAILED(sixel_output_new(&rawOutput, appendTo, &bytes, nullptr))) return {};
    const std::unique_ptr<sixel_output_t, OutputUnref> output(rawOutput);
    sixel_dither_t* rawDither = nullptr;
    if (SIXEL_FAILED(sixel_dither_new(&rawDither, static_cast<int>(COLOURCOUNT), nullptr))) return {};
    const std::unique_ptr<sixel_dither_t, DitherUnref> dither(rawDither);

    std::array<unsigned char, COLOURCOUNT * 3> palette{};
    const auto colours = canvas.palette();
    for (std::size_t i = 0; i < COLOURCOUNT; ++i) {
        palette[3 * i] = colours[i].r;
        palette[3 * i + 1] = colours[i].g;
        palette[3 * i + 2] = colours[i].b;
    }
    sixel_dither_set_palette(dither.get(), palette.data());
    sixel_dither_set_pixelformat(dither.get(), SIXEL_PIXELFORMAT_PAL8);
    sixel_dither_set_diffusion_type(dither.get(), SIXEL_DIFFUSE_NONE);

    // libsixel reads the pixels without changing them, though its signature says otherwise.
    if (SIXEL_FAILED(sixel_encode(pixels.data(), width, height, 8, dither.get(), output.get()))) return {};
    return bytes;
}

}  // namespace

std::string encodeSixel(const TCanvas& canvas, int scale) {
    scale = std::max(scale, 1);
    std::vector<unsigned char> pixels = scaledPixels(canvas, scale);
    return encodePixels(canvas, pixels, canvas.width() * scale, canvas.height() * scale);
}

std::string encodeSixelShrunk(const TCanvas& canvas, int width, int height) {
    width = std::clamp(width, 1, canvas.width());
    height = std::clamp(height, 1, canvas.height());
    std::vector<unsigned char> pixels = shrunkPixels(canvas, width, height);
    return encodePixels(canvas, pixels, width, height);
}

}  // namespace bgi
