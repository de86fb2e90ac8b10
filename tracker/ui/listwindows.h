#pragma once
// The four list windows. Characters Acting, All Characters and Holding move their
// cursor with the arrow and page keys while active; Characters Acting also steps the
// segment with Left and Right. The two character lists carry out the commands on the
// character under their cursor. Players only scrolls.
#include "common/ui/fixedwindow.h"
#include "platform/tv/scrollbar.h"
#include "tracker/ui/cursoractions.h"
#include "tracker/ui/listinteriors.h"

namespace tracker {

using common::TFIXEDWINDOW;

// What Characters Acting and All Characters share: the cursor commands.
class TCHARLISTWINDOW : public TFIXEDWINDOW {
public:
    TCHARLISTWINDOW(const tv::TRect& bounds, std::string title, std::int16_t number,
                    const TLISTCONTEXT& context);
    void handleEvent(tv::TEvent& event) override;

protected:
    // Handles a key before the scroll bar sees it; true when the key goes no further.
    virtual bool cursorKey(tv::KeyCode key) = 0;
    // The combat roster index of the character under the cursor, or -1.
    virtual int cursorCharacter() const = 0;

    TLISTCONTEXT context_;
    TLISTINTERIOR* interior_ = nullptr;  // owned by the window

private:
    bool cursorCommand(Command command);
};

class TACTINGWINDOW : public TCHARLISTWINDOW {
public:
    TACTINGWINDOW(const tv::TRect& bounds, const TLISTCONTEXT& context);
    void handleEvent(tv::TEvent& event) override;

protected:
    bool cursorKey(tv::KeyCode key) override;
    int cursorCharacter() const override;

private:
    void moveCursor(int row, bool redrawList);
};

class TALLWINDOW : public TCHARLISTWINDOW {
public:
    TALLWINDOW(const tv::TRect& bounds, const TLISTCONTEXT& context);

protected:
    bool cursorKey(tv::KeyCode key) override;
    int cursorCharacter() const override;
};

class THOLDINGWINDOW : public TFIXEDWINDOW {
public:
    THOLDINGWINDOW(const tv::TRect& bounds, const TLISTCONTEXT& context);
    void handleEvent(tv::TEvent& event) override;

private:
    TLISTCONTEXT context_;
};

class TPLAYERWINDOW : public TFIXEDWINDOW {
public:
    TPLAYERWINDOW(const tv::TRect& bounds, TTRACKERSTATE& state);
};

}  // namespace tracker
