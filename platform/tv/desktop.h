#pragma once
// TDeskTop: the group between the menu bar and the status line that holds the windows,
// over a TBackground filled with a pattern character. cmNext and cmPrev cycle through
// the windows.
#include <cstdint>

#include "platform/tv/group.h"

namespace tv {

class TBackground : public TView {
public:
    TBackground(const TRect& bounds, std::uint8_t pattern);
    void draw() override;
    const TPalette& getPalette() const override;

    std::uint8_t pattern;
};

class TDeskTop : public TGroup {
public:
    static constexpr std::uint8_t defaultBkgrnd = 0xB0;  // light shade

    explicit TDeskTop(const TRect& bounds);
    void handleEvent(TEvent& event) override;

    TBackground* background;  // owned by the desktop, at the back
};

}  // namespace tv
