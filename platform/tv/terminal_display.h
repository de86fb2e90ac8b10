#pragma once
// The terminal back end: shows the screen buffer on the terminal through ncursesw
// (output only) and reads keys and mouse reports from fd 0 through the key decoder.
// The fixed layout sits in the terminal's top-left corner whatever its size.
#include <memory>

#include "platform/tv/display.h"

namespace tv {

class TTerminalDisplay : public TDisplay {
public:
    // Takes the terminal: full screen, raw input, mouse reports on, Meta and Alt keys
    // sent as ESC and the key. Before that, asks the terminal once whether it shows sixel
    // images and how those key modes are set (a short wait). Throws
    // std::runtime_error when stdin or stdout is not a terminal or the terminal type is
    // unknown. Only one may exist at a time. layout is the size the program draws.
    explicit TTerminalDisplay(TPoint layout = {80, 25});
    // Gives the terminal back as it was.
    ~TTerminalDisplay() override;
    TTerminalDisplay(const TTerminalDisplay&) = delete;
    TTerminalDisplay& operator=(const TTerminalDisplay&) = delete;

    TPoint size() const override;
    void flush(TScreenBuffer& screen) override;
    // When the terminal goes away (end of input), returns a cmQuit command once so the
    // program can end in order; after that it only waits for wake-ups and time-outs.
    bool waitEvent(TEvent& ev, int timeoutMs) override;
    // Returns Esc when the terminal has gone away, so no caller waits for ever.
    KeyCode readKey() override;
    void suspend() override;
    void resume() override;
    void wake() override;
    bool showsImages() const override;
    bool showsColours() const override;
    void showImage(std::string_view sixel) override;
    TPoint pixelSize() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The back end for running on the terminal (see TTerminalDisplay).
std::unique_ptr<TDisplay> makeTerminalDisplay();

}  // namespace tv
