#pragma once
// A back end in front of another that drops presses of every mouse button but the left
// one, before any view (the status line included) can see them: the tracker answers
// only the left button.
#include "platform/tv/display.h"

namespace tracker {

class TLEFTBUTTONONLY : public tv::TDisplay {
public:
    // The inner display must outlive this one.
    explicit TLEFTBUTTONONLY(tv::TDisplay& inner) : inner_(inner) {}

    tv::TPoint size() const override { return inner_.size(); }
    void flush(tv::TScreenBuffer& screen) override { inner_.flush(screen); }
    // A dropped press counts as a pass without an event.
    bool waitEvent(tv::TEvent& ev, int timeoutMs) override;
    tv::KeyCode readKey() override { return inner_.readKey(); }
    void suspend() override { inner_.suspend(); }
    void resume() override { inner_.resume(); }
    void wake() override { inner_.wake(); }
    bool showsImages() const override { return inner_.showsImages(); }
    void showImage(std::string_view sixel) override { inner_.showImage(sixel); }
    tv::TPoint pixelSize() const override { return inner_.pixelSize(); }

private:
    tv::TDisplay& inner_;
};

// True for a mouse press of any button other than the left one alone.
bool isOtherButtonPress(const tv::TEvent& ev);

}  // namespace tracker
