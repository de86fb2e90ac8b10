#pragma once
// A back end in front of another that drops presses of every mouse button but the left
// one before any view (the status line included) can see them, for programs that answer
// only the left button. Everything else goes to the inner display unchanged.
#include "platform/tv/display.h"

namespace tv {

class TLeftButtonOnly : public TDisplay {
public:
    // The inner display must outlive this one.
    explicit TLeftButtonOnly(TDisplay& inner) : inner_(inner) {}

    TPoint size() const override { return inner_.size(); }
    void flush(TScreenBuffer& screen) override { inner_.flush(screen); }
    // A dropped press counts as a pass without an event.
    bool waitEvent(TEvent& ev, int timeoutMs) override {
        if (!inner_.waitEvent(ev, timeoutMs)) return false;
        if (ev.what != evMouseDown || ev.mouse.buttons == mbLeftButton) return true;
        ev = TEvent{};
        return false;
    }
    KeyCode readKey() override { return inner_.readKey(); }
    void suspend() override { inner_.suspend(); }
    void resume() override { inner_.resume(); }
    void wake() override { inner_.wake(); }
    bool showsImages() const override { return inner_.showsImages(); }
    void showImage(std::string_view sixel) override { inner_.showImage(sixel); }
    TPoint pixelSize() const override { return inner_.pixelSize(); }
    bool showsColours() const override { return inner_.showsColours(); }

private:
    TDisplay& inner_;
};

}  // namespace tv
