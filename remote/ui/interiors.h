#pragma once
// The interiors of the remote terminal's plain windows. Each that listens for a
// broadcast redraws when it arrives (and consumes it); each clears itself and writes its
// text in its normal colour.
#include <string_view>

#include <initializer_list>
#include <string>

#include "platform/tv/redrawview.h"
#include "remote/commands.h"
#include "remote/state.h"

namespace remote {

// A text placed on a row of a view, from a column.
struct TPLACEDTEXT {
    int row;
    int column;
    std::string_view text;
};

// Clears view and writes the texts in its normal colour.
void drawPlacedTexts(tv::TView& view, std::initializer_list<TPLACEDTEXT> texts);

// A view of the state that redraws on one broadcast command.
class TSTATEVIEW : public tv::TRedrawView {
public:
    // The state is the application's and outlives the view.
    TSTATEVIEW(const tv::TRect& bounds, Command redrawCommand, const TREMOTESTATE& state)
        : tv::TRedrawView(bounds, redrawCommand), state_(state) {}

protected:
    const TREMOTESTATE& state_;
};

// "Input: " and the entry being typed, with the text cursor after it. CMCOMLINE.
class TINWININTERIOR : public TSTATEVIEW {
public:
    TINWININTERIOR(const tv::TRect& bounds, const TREMOTESTATE& state);
    void draw() override;
};

// "Segment: 12  Turn:  0". CMSEGUPDATE.
class TSEGINTERIOR : public TSTATEVIEW {
public:
    TSEGINTERIOR(const tv::TRect& bounds, const TREMOTESTATE& state);
    void draw() override;
};

// "Communcations Link: ON" or "OFF" (this program's own spelling). CMSTATUSUPDATE.
class TSTATUSINTERIOR : public tv::TRedrawView {
public:
    // commEnabled is the link's flag and outlives the view.
    TSTATUSINTERIOR(const tv::TRect& bounds, const bool& commEnabled);
    void draw() override;

private:
    const bool& commEnabled_;
};

// The Message Window's two lines, shown while no chat covers it. Listens for nothing.
class TTERMINTERIOR : public tv::TView {
public:
    explicit TTERMINTERIOR(const tv::TRect& bounds) : tv::TView(bounds) {}
    void draw() override;
};

// A segment or turn as the segment window shows it: right-aligned in 2, cut to 2.
std::string segmentField(int value);

}  // namespace remote
