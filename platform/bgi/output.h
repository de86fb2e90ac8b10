#pragma once
// Where a graphic screen goes: a terminal that shows sixel images, or a PNG file
// (VORN_GRAPHICS=png:FILE, which tests use).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/bgi/canvas.h"

namespace bgi {

class TGraphicsOutput {
public:
    virtual ~TGraphicsOutput() = default;
    // Shows the canvas. An empty text, or what failed.
    virtual std::string show(const TCanvas& canvas) = 0;
};

// Writes each canvas shown as a PNG file at path, replacing the last one.
class TPngOutput : public TGraphicsOutput {
public:
    explicit TPngOutput(std::string path) : path_(std::move(path)) {}
    std::string show(const TCanvas& canvas) override;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Encodes each canvas as sixel and hands the bytes to a terminal, each pixel enlarged by
// the largest whole factor with which the picture still fits the terminal, or the picture
// shrunk to fit a terminal smaller than it (an 80x25 xterm with its default font).
class TSixelOutput : public TGraphicsOutput {
public:
    using TWrite = std::function<void(std::string_view sixel)>;
    // The terminal's width and height in pixels; 0 where it does not tell.
    using TPixels = std::function<std::pair<int, int>()>;
    TSixelOutput(TWrite write, TPixels terminalPixels)
        : write_(std::move(write)), terminalPixels_(std::move(terminalPixels)) {}
    std::string show(const TCanvas& canvas) override;

private:
    TWrite write_;
    TPixels terminalPixels_;
};

// The largest whole factor by which a picture fits an area, at least 1 (also for an
// area of unknown size, 0).
int fittingScale(int width, int height, int areaWidth, int areaHeight);

// The size a picture is shown at on a terminal area smaller than it, the aspect kept and
// the last of 25 text rows left free; the picture's own size where it fits or the area's
// size is unknown (0).
std::pair<int, int> shrunkSize(int width, int height, int areaWidth, int areaHeight);

// The output a VORN_GRAPHICS value names ("png:FILE"); nullptr for none (unset, empty
// or not understood), so the terminal decides.
std::unique_ptr<TGraphicsOutput> outputFromSetting(const char* value);
std::unique_ptr<TGraphicsOutput> outputFromEnvironment();

}  // namespace bgi
