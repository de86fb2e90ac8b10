#pragma once
// The interiors of the four list windows: scrolling views that rebuild their rows from
// the rosters each time they draw. Row 0 is a header that does not scroll; view row r
// shows list row dy + r, in the highlight colour when it is the list's cursor row (also
// past the last row, as a highlighted blank line). Each redraws on its own broadcast.
#include <string>
#include <string_view>

#include "platform/tv/scroller.h"
#include "tracker/commands.h"
#include "tracker/state.h"

namespace tracker {

// The column header of Characters Acting and All Characters.
inline constexpr std::string_view CHARLISTHEADER = "Name              DEX  SPD  OCV  DCV  ECV  FLAG STUN END";
// The header of the Players list.
inline constexpr std::string_view PLAYERLISTHEADER = " Name ";

class TLISTINTERIOR : public tv::TScroller {
public:
    // rows: how far the list scrolls (the rows its array holds).
    TLISTINTERIOR(const tv::TRect& bounds, tv::TScrollBar* vScrollBar, int rows,
                  Command redrawCommand, TTRACKERSTATE& state);

    void draw() override;
    void handleEvent(tv::TEvent& event) override;

protected:
    virtual void rebuildRows() = 0;
    virtual std::string_view header() const = 0;
    virtual std::string rowText(int n) const = 0;  // row n (from 1), whole
    virtual int nextFreeRow() const = 0;
    // The cursor row; 0 for a list without a cursor.
    virtual int cursorRow() const { return 0; }

    TTRACKERSTATE& state_;

private:
    Command redrawCommand_;
};

// Who acts in the current segment. On the broadcast CMHOLD it scrolls by one row to
// bring ACTSEL back into view.
class TACTINGINTERIOR : public TLISTINTERIOR {
public:
    // Rows shown below the header, and so the page step of the window's keys.
    static constexpr int VISIBLEROWS = 17;

    TACTINGINTERIOR(const tv::TRect& bounds, tv::TScrollBar* vScrollBar, TTRACKERSTATE& state);
    void handleEvent(tv::TEvent& event) override;

protected:
    void rebuildRows() override;
    std::string_view header() const override { return CHARLISTHEADER; }
    std::string rowText(int n) const override;
    int nextFreeRow() const override { return state_.ACTLINE; }
    int cursorRow() const override { return state_.ACTSEL; }
};

// Every character in combat. It follows its cursor only through its scroll bar.
class TALLINTERIOR : public TLISTINTERIOR {
public:
    TALLINTERIOR(const tv::TRect& bounds, tv::TScrollBar* vScrollBar, TTRACKERSTATE& state);

protected:
    void rebuildRows() override;
    std::string_view header() const override { return CHARLISTHEADER; }
    std::string rowText(int n) const override;
    int nextFreeRow() const override { return state_.ALLLINE; }
    int cursorRow() const override { return state_.ALLSEL; }
};

// The names of the characters holding their action, under a blank header.
class THOLDINGINTERIOR : public TLISTINTERIOR {
public:
    THOLDINGINTERIOR(const tv::TRect& bounds, tv::TScrollBar* vScrollBar, TTRACKERSTATE& state);

protected:
    void rebuildRows() override;
    std::string_view header() const override { return {}; }
    std::string rowText(int n) const override;
    int nextFreeRow() const override { return state_.HOLDLINE; }
    int cursorRow() const override { return state_.HOLDSEL; }
};

// The remote players; no cursor.
class TPLAYERINTERIOR : public TLISTINTERIOR {
public:
    TPLAYERINTERIOR(const tv::TRect& bounds, tv::TScrollBar* vScrollBar, TTRACKERSTATE& state);

protected:
    void rebuildRows() override;
    std::string_view header() const override { return PLAYERLISTHEADER; }
    std::string rowText(int n) const override;
    int nextFreeRow() const override { return state_.LINE; }
};

}  // namespace tracker
