/*
 * Builds the calculator dialog and joins its two inputs to one engine. Keys reach the display as
 * key events; buttons broadcast cmCalcButton with themselves as infoPtr, and the display takes the
 * key from the first character of the title. Both ways end in calcKey, which redraws after each
 * key the engine accepts.
 */
#include "platform/tv/calculator.h"

#include <array>
#include <memory>

#include "platform/tv/button.h"

namespace tv {

namespace {

// The display's colour: the dialog's input line.
const TPalette cpCalcDisplay = "\x13";

constexpr std::uint8_t backspaceKey = 8;
constexpr std::uint8_t leftArrowChar = 0x1B;  // "←" of the PC character set
constexpr int columns = 4;
constexpr int buttonWidth = 5;
constexpr int buttonHeight = 2;
constexpr TPoint firstButton{3, 4};

// Row by row, as they are laid out.
constexpr std::array<const char*, 20> buttonTitles = {
    "C", "\x1B", "%", "\xF1",
    "7", "8", "9", "\xF6",
    "4", "5", "6", "*",
    "1", "2", "3", "-",
    "0", ".", "=", "+",
};

}  // namespace

TCalcDisplay::TCalcDisplay(const TRect& bounds) : TView(bounds) {
    options |= ofSelectable;
    eventMask = evKeyDown | evBroadcast;
}

const TPalette& TCalcDisplay::getPalette() const { return cpCalcDisplay; }

void TCalcDisplay::draw() {
    const std::uint8_t color = lowAttr(getColor(1));
    const std::string& text = engine.display();
    TDrawBuffer b;
    b.moveChar(0, ' ', color, size.x);
    // Right-aligned with one free column: in the 18-column display "0" starts at 16. Fifteen
    // digits with sign and point make 17 characters and start at 0.
    b.moveStr(std::max(0, size.x - static_cast<int>(text.size()) - 1), text, color);
    writeLine(0, 0, size.x, 1, b);
}

bool TCalcDisplay::calcKey(std::uint8_t key) {
    if (!engine.press(key)) return false;
    drawView();
    return true;
}

void TCalcDisplay::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evKeyDown) {
        if (calcKey(event.keyDown.charCode())) clearEvent(event);
    } else if (event.what == evBroadcast && event.message.command == TCalculator::cmCalcButton &&
               event.message.infoPtr != nullptr) {
        // The cast is unchecked: whoever sends cmCalcButton must pass a TButton with a non-empty
        // title.
        const auto* button = static_cast<const TButton*>(event.message.infoPtr);
        const auto c = static_cast<std::uint8_t>(button->title.front());
        // The arrow is only the title's picture; the engine knows this key as Backspace.
        calcKey(c == leftArrowChar ? backspaceKey : c);
        clearEvent(event);
    }
}

TCalculator::TCalculator() : TDialog(TRect(5, 3, 29, 18), "Calculator") {
    options |= ofFirstClick;
    for (std::size_t i = 0; i < buttonTitles.size(); ++i) {
        // Button 6, the "9", is in column 2 of row 1, so x = 3 + 2 * 5 = 13 and y = 4 + 1 * 2 = 6.
        const int x = firstButton.x + static_cast<int>(i % columns) * buttonWidth;
        const int y = firstButton.y + static_cast<int>(i / columns) * buttonHeight;
        auto* b = insert(std::make_unique<TButton>(TRect(x, y, x + buttonWidth, y + buttonHeight),
                                                   buttonTitles[i], cmCalcButton, bfNormal | bfBroadcast));
        // Clicking a button leaves the focus on the display.
        b->options &= ~ofSelectable;
    }
    display = insert(std::make_unique<TCalcDisplay>(TRect(3, 2, 21, 3)));
}

}  // namespace tv
