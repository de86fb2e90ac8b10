#pragma once
// The arithmetic behind the calculator dialog: a four-function pocket calculator with a
// 15-digit display. Operations chain left to right (2 + 3 × 4 = gives 20), an operator
// typed twice in a row replaces the first, and a result too large for the display or a
// division by zero shows "Error" until the calculator is cleared.
#include <cstddef>
#include <cstdint>
#include <string>

namespace tv {

class CalcEngine {
public:
    static constexpr std::size_t maxDigits = 15;  // digits the display can show
    static constexpr const char* errorText = "Error";

    // The PC character set's own ± and ÷, accepted beside the ASCII keys.
    static constexpr std::uint8_t plusMinusChar = 0xF1;
    static constexpr std::uint8_t divideChar = 0xF6;

    // One key of the calculator's keyboard: '0'..'9', '.' or ',', '+', '-', '*' 'x' 'X',
    // '/' or ÷, '=' or Enter (CR), '%', '_' or ± (change sign), 'C' 'c' (clear),
    // 'E' 'e' (clear entry), Backspace (8). False for any other character, which the
    // calculator leaves alone.
    bool press(std::uint8_t key);

    void digit(char d);  // '0'..'9'
    void decimalPoint();
    // op is one of '+', '-', '*', '/'.
    void operation(char op);
    void equals();
    void percent();
    void changeSign();
    void clear();       // everything, including an error
    void clearEntry();  // the number being typed becomes 0; the pending operation stays
    void backspace();   // the last typed character of the number being typed

    const std::string& display() const { return display_; }
    bool hasError() const { return state_ == State::error; }

private:
    // entering: keys add to the number on display; showing: the display holds a result
    // or an operand already taken, and the next digit starts a new number.
    enum class State { showing, entering, error };

    double displayValue() const;
    // Readies the display for a typed character: a shown result gives way to a new
    // number. False while the error is shown, when typing does nothing.
    bool startTyping();
    // Shows v, or the error when it does not fit the display; false on error.
    bool show(double v);
    // Enters the error state; always false.
    bool fail();
    // Applies the pending operation to the accumulator and the number on display.
    bool applyPending();

    std::string display_ = "0";
    State state_ = State::showing;
    double accumulator_ = 0;
    char pending_ = 0;  // the operation waiting for its second operand, or 0
    // The display holds a second operand for the pending operation (typed, or changed
    // by ±, % or clear entry) rather than the first one left from the operator key.
    bool operandGiven_ = false;
};

}  // namespace tv
