/*
 * Runs the calculator as a state machine over the text on the display. press maps a character to
 * one operation; typing edits display_, while an operator or equals parses it, combines it with
 * accumulator_ and shows the result. pending_ and operandGiven_ decide whether an operator
 * computes or merely replaces the one before. A result that cannot be shown leads to the error
 * state, which only clear leaves.
 */
#include "platform/tv/calcengine.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tv {

namespace {

std::size_t countDigits(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

}  // namespace

bool CalcEngine::press(std::uint8_t key) {
    if (key >= '0' && key <= '9') {
        digit(static_cast<char>(key));
        return true;
    }
    switch (key) {
    case '.': case ',': decimalPoint(); break;
    case '+': case '-': operation(static_cast<char>(key)); break;
    case '*': case 'x': case 'X': operation('*'); break;
    case '/': case divideChar: operation('/'); break;
    case '=': case '\r': equals(); break;
    case '%': percent(); break;
    case '_': case plusMinusChar: changeSign(); break;
    case 'C': case 'c': clear(); break;
    case 'E': case 'e': clearEntry(); break;
    case '\b': backspace(); break;
    default: return false;
    }
    return true;
}

bool CalcEngine::startTyping() {
    if (state_ == State::error) return false;
    if (state_ == State::showing) {
        display_ = "0";
        state_ = State::entering;
    }
    operandGiven_ = true;
    return true;
}

void CalcEngine::digit(char d) {
    // startTyping must run first: it resets a shown result to 0, so a full 15-digit result does
    // not block the first digit of the next number.
    if (!startTyping() || countDigits(display_) >= maxDigits) return;
    // A lone zero is replaced, not extended. "-0" is left when the point of "-0." is erased;
    // typing 5 then gives "-5".
    if (display_ == "0")
        display_ = d;
    else if (display_ == "-0")
        display_ = std::string("-") + d;
    else
        display_ += d;
}

void CalcEngine::decimalPoint() {
    if (!startTyping()) return;
    if (display_.find('.') != std::string::npos || countDigits(display_) >= maxDigits) return;
    display_ += '.';
}

void CalcEngine::operation(char op) {
    if (state_ == State::error) return;
    // In 7 - 2 +, the plus first carries out the minus, showing and storing 5, and then waits for
    // its own operand.
    if (pending_ && operandGiven_) {
        if (!applyPending()) return;
    } else if (!pending_) {
        accumulator_ = displayValue();
    }
    // With an operation pending and no new number typed, the new operator replaces it.
    pending_ = op;
    operandGiven_ = false;
    state_ = State::showing;
}

void CalcEngine::equals() {
    if (state_ == State::error || !pending_) return;
    // The number on display is the second operand even when none was typed (5 + = 10).
    if (!applyPending()) return;
    // A second = now does nothing, and the next operator starts from the number shown.
    pending_ = 0;
    operandGiven_ = false;
    state_ = State::showing;
}

void CalcEngine::percent() {
    if (state_ == State::error) return;
    double v = displayValue();
    // "200 + 10 %" is ten per cent of 200; after × or ÷ the number is a fraction.
    if (pending_ == '+' || pending_ == '-') v = accumulator_ * v / 100;
    else v /= 100;
    if (!show(v)) return;
    // The percentage becomes the second operand: 200 + 10 % shows 20, and = then gives 220.
    operandGiven_ = true;
    state_ = State::showing;
}

void CalcEngine::changeSign() {
    if (state_ == State::error) return;
    // Edits the text, not the value, so a half-typed "0." becomes "-0." and typing can go on.
    if (display_.front() == '-') display_.erase(0, 1);
    else if (display_ != "0") display_.insert(0, 1, '-');
    operandGiven_ = true;
}

void CalcEngine::clear() {
    display_ = "0";
    state_ = State::showing;
    accumulator_ = 0;
    pending_ = 0;
    operandGiven_ = false;
}

void CalcEngine::clearEntry() {
    if (state_ == State::error) return;
    display_ = "0";
    state_ = State::entering;
    operandGiven_ = true;
}

void CalcEngine::backspace() {
    if (state_ != State::entering) return;
    // Erasing the 5 of "-5" leaves a bare minus, which becomes 0.
    display_.pop_back();
    if (display_.empty() || display_ == "-") display_ = "0";
}

double CalcEngine::displayValue() const {
    double v = 0;
    std::from_chars(display_.data(), display_.data() + display_.size(), v);
    return v;
}

bool CalcEngine::show(double v) {
    if (std::isfinite(v)) {
        // As many decimals as the display has room for beside the integer digits.
        for (int decimals = static_cast<int>(maxDigits) - 1; decimals >= 0; --decimals) {
            char buf[64];
            const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
            // Over 64 characters with at most 14 decimals means far more than 15 integer digits,
            // so fewer decimals would not help.
            if (res.ec != std::errc()) break;
            std::string text(buf, res.ptr);
            // 12.5 with 14 decimals has 16 digits and is retried with 13; the zeros are then cut
            // to give 12.5.
            if (countDigits(text) > maxDigits) continue;
            if (text.find('.') != std::string::npos) {
                // Done only behind a point: the 15-digit 100000000000000 would otherwise shrink to
                // 1.
                text.erase(text.find_last_not_of('0') + 1);
                if (text.back() == '.') text.pop_back();
            }
            display_ = text == "-0" ? "0" : text;
            return true;
        }
    }
    return fail();
}

bool CalcEngine::fail() {
    display_ = errorText;
    state_ = State::error;
    pending_ = 0;
    return false;
}

bool CalcEngine::applyPending() {
    const double b = displayValue();
    double r = accumulator_;
    switch (pending_) {
    case '+': r += b; break;
    case '-': r -= b; break;
    case '*': r *= b; break;
    case '/':
        if (b == 0) return fail();
        r /= b;
        break;
    default: break;
    }
    if (!show(r)) return false;
    // Calculation goes on from the rounded number shown: 1 / 3 is kept as 0.33333333333333, and
    // times 3 gives 0.99999999999999.
    accumulator_ = displayValue();
    return true;
}

}  // namespace tv
