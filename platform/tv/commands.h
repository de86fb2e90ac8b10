#pragma once
// The view layer's own command numbers. Commands 0..255 can be disabled in sets;
// 256 and above are always enabled. Programs number their own commands in their own
// headers: 200..255 (can be disabled) and 3000 and above (always enabled);
// the view layer keeps 0..99 and 1000..1099 for itself.
#include <cstdint>

namespace tv {

using Command = std::uint16_t;

enum : Command {
    cmValid = 0,
    cmQuit = 1,
    cmError = 2,
    cmMenu = 3,
    cmClose = 4,
    cmZoom = 5,
    cmResize = 6,
    cmNext = 7,
    cmPrev = 8,
    cmHelp = 9,
    cmOK = 10,
    cmCancel = 11,
    cmYes = 12,
    cmNo = 13,
    cmDefault = 14,
    // Editor clipboard commands.
    cmCut = 20,
    cmCopy = 21,
    cmPaste = 22,
    cmUndo = 23,
    cmClear = 24,
    cmTile = 25,
    cmCascade = 26,
    cmSave = 80,
    cmSaveAs = 81,
};

// Broadcasts of the view layer (always enabled).
enum : Command {
    cmReceivedFocus = 50,
    cmReleasedFocus = 51,
    cmCommandSetChanged = 52,
    cmScrollBarChanged = 53,
    cmScrollBarClicked = 54,
    cmSelectWindowNum = 55,
    cmListItemSelected = 56,
    cmRecordHistory = 60,
    cmGrabDefault = 61,
    cmReleaseDefault = 62,
    cmFileFocused = 1002,
    cmFileDoubleClicked = 1003,
};

}  // namespace tv
