#pragma once
// TWindow: a group with a frame (TFrame) showing its title centred on the top line, its
// number 1..9 at the right of that line, and the close and zoom icons its flags allow.
// Selecting a window makes it active (double frame). cmClose closes it only with
// wfClose; the window whose number comes with cmSelectWindowNum selects itself.
#include <cstdint>
#include <string>

#include "platform/tv/group.h"

namespace tv {

class TFrame;

enum : std::uint8_t { wfMove = 0x01, wfGrow = 0x02, wfClose = 0x04, wfZoom = 0x08 };
enum : std::int16_t { wnNoNumber = 0 };
enum : std::uint8_t { wpBlueWindow = 0, wpCyanWindow = 1, wpGrayWindow = 2 };

class TWindow : public TGroup {
public:
    static constexpr TPoint minWinSize{16, 6};

    TWindow(const TRect& bounds, std::string title, std::int16_t number);

    // Closes the window when valid(cmClose) agrees: its owner destroys it.
    virtual void close();
    virtual std::string getTitle(int maxSize) const;
    virtual void zoom();
    bool isZoomed();

    const TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(std::uint16_t aState, bool enable) override;
    void sizeLimits(TPoint& min, TPoint& max) override;

    std::uint8_t flags = wfMove | wfGrow | wfClose | wfZoom;
    TRect zoomRect;
    std::int16_t number;
    std::uint8_t palette = wpBlueWindow;
    TFrame* frame;  // owned by the window, at the back
    std::string title;
};

}  // namespace tv
