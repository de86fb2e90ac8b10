#pragma once
// TButton: a push button with a title ("~O~k": the letter between tildes is its hot
// key) that posts its command when pressed: by a click (pressed on release inside the
// button), by its hot key, by Space while focused, or by Enter (cmDefault) while it is
// the default button. A bfDefault button is the default unless another button holds
// the focus: a focused normal button grabs the default and releases it again when it
// loses the focus. A button whose command is disabled is disabled too.
#include <cstdint>
#include <string>

#include "platform/tv/view.h"

namespace tv {

enum : std::uint8_t {
    bfNormal = 0x00,
    bfDefault = 0x01,
    bfLeftJust = 0x02,
    bfBroadcast = 0x04,  // press broadcasts the command to the owner instead of posting it
};

class TButton : public TView {
public:
    TButton(const TRect& bounds, std::string title, Command command, std::uint8_t flags);

    void draw() override;
    void handleEvent(TEvent& event) override;
    void setState(std::uint16_t aState, bool enable) override;
    const TPalette& getPalette() const override;

    // Records the dialog's histories, then posts (or broadcasts) the command.
    virtual void press();
    // Takes (enable) or gives back the default role, telling the other buttons.
    void makeDefault(bool enable);
    // Draws the button pushed in (down) or raised.
    void drawState(bool down);

    std::string title;
    Command command;
    std::uint8_t flags;
    bool amDefault;

private:
    // Disabled exactly while the command is.
    void followCommandSet();
};

}  // namespace tv
