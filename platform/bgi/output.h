#pragma once
// Where a graphic screen goes: a terminal that shows sixel images, or a PNG file
// (VORN_GRAPHICS=png:FILE, which tests use).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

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

// Encodes each canvas as sixel and hands the bytes to a terminal.
class TSixelOutput : public TGraphicsOutput {
public:
    using TWrite = std::function<void(std::string_view sixel)>;
    explicit TSixelOutput(TWrite write) : write_(std::move(write)) {}
    std::string show(const TCanvas& canvas) override;

private:
    TWrite write_;
};

// The output a VORN_GRAPHICS value names ("png:FILE"); nullptr for none (unset, empty
// or not understood), so the terminal decides.
std::unique_ptr<TGraphicsOutput> outputFromSetting(const char* value);
std::unique_ptr<TGraphicsOutput> outputFromEnvironment();

}  // namespace bgi
