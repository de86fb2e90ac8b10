#include "platform/bgi/output.h"

#include <algorithm>
#include <cstdlib>

#include "platform/bgi/pngimage.h"
#include "platform/bgi/sixelimage.h"

namespace bgi {

std::string TPngOutput::show(const TCanvas& canvas) { return writePng(canvas, path_); }

int fittingScale(int width, int height, int areaWidth, int areaHeight) {
    if (width <= 0 || height <= 0) return 1;
    // Division rounds down and the tighter direction wins: 640 by 200 in 1300 by 900 gives 2 and
    // 4, so 2. A picture larger than the area gives 0, raised to 1.
    return std::max(1, std::min(areaWidth / width, areaHeight / height));
}

std::pair<int, int> shrunkSize(int width, int height, int areaWidth, int areaHeight) {
    // The picture stays above the last text row: a sixel image that reaches the bottom
    // line scrolls the terminal by a line.
    areaHeight -= areaHeight / 25;
    if (width <= 0 || height <= 0 || areaWidth <= 0 || areaHeight <= 0) return {width, height};
    if (areaWidth >= width && areaHeight >= height) return {width, height};
    // Keep the aspect: the dimension that has to shrink most sets the factor.
    if (static_cast<long>(areaWidth) * height <= static_cast<long>(areaHeight) * width)
        return {areaWidth, std::max(1, static_cast<int>(static_cast<long>(height) * areaWidth / width))};
    return {std::max(1, static_cast<int>(static_cast<long>(width) * areaHeight / height)), areaHeight};
}

std::string TSixelOutput::show(const TCanvas& canvas) {
    const auto [areaWidth, areaHeight] = terminalPixels_();
    const auto [width, height] = shrunkSize(canvas.width(), canvas.height(), areaWidth, areaHeight);
    const std::string sixel = width < canvas.width()
                                  ? encodeSixelShrunk(canvas, width, height)
                                  : encodeSixel(canvas, fittingScale(canvas.width(), canvas.height(), areaWidth, areaHeight));
    if (sixel.empty()) return "the picture could not be encoded";
    write_(sixel);
    return {};
}

std::unique_ptr<TGraphicsOutput> outputFromSetting(const char* value) {
    constexpr std::string_view png = "png:";
    if (!value) return nullptr;
    const std::string_view v(value);
    // A bare "png:" names no file and counts as no setting.
    if (!v.starts_with(png) || v.size() == png.size()) return nullptr;
    return std::make_unique<TPngOutput>(std::string(v.substr(png.size())));
}

std::unique_ptr<TGraphicsOutput> outputFromEnvironment() { return outputFromSetting(std::getenv("VORN_GRAPHICS")); }

}  // namespace bgi
