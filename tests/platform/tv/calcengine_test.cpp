#include "platform/tv/calcengine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Presses every character of keys in turn ('\b' is Backspace, '\r' Enter).
std::string run(tv::CalcEngine& calc, const std::string& keys) {
    for (unsigned char k : keys) calc.press(k);
    return calc.display();
}

}  // namespace

TEST(CalcEngine, KeySequencesGiveTheirDisplay) {
    const struct { const char* keys; const char* display; } cases[] = {
        {"", "0"},
        {"007", "7"},
        {"12+34=", "46"},
        {"12+34\r", "46"},
        {"2+3*4=", "20"},         // left to right, as on a pocket calculator
        {"9-4-10=", "-5"},
        {"7/2=", "3.5"},
        {"1/3=", "0.33333333333333"},  // the leading zero takes a digit
        {"2/3=", "0.66666666666667"},
        {".1+.2=", "0.3"},         // no binary rounding noise on the display
        {"3.", "3."},
        {"3..5", "3.5"},           // a second point is ignored
        {"5+*2=", "10"},           // the second operator replaces the first
        {"5+=", "10"},             // the number on display is the second operand
        {"5=", "5"},
        {"6*3==", "18"},           // a second = has nothing pending
        {"2+3=*4=", "20"},         // a result goes on into the next operation
        {"2+3=7", "7"},            // a digit after a result starts a new number
        {"200+10%", "20"},         // per cent of the first operand after + and -
        {"200+10%=", "220"},
        {"50*10%=", "5"},          // after × and ÷ the number becomes a fraction
        {"25%", "0.25"},
        {"12_", "-12"},
        {"12__", "12"},
        {"0_", "0"},
        {"_5", "5"},               // no sign on a bare zero
        {"0._5", "-0.5"},
        {"5+3_=", "2"},
        {"123\b", "12"},
        {"1\b", "0"},
        {"1_\b", "0"},
        {"12+34=\b", "46"},        // backspace does not edit a result
        {"12+34E5=", "17"},        // clear entry keeps the pending operation
        {"12+34C", "0"},
        {"12+34C5=", "5"},
        {"9x9=", "81"},
        {"8\xF6" "2=", "4"},       // the PC's own ÷ and ± keys
        {"8\xF1", "-8"},
    };
    for (const auto& c : cases) {
        tv::CalcEngine calc;
        EXPECT_EQ(run(calc, c.keys), c.display) << "keys: " << c.keys;
    }
}

TEST(CalcEngine, DisplayHoldsFifteenDigits) {
    const struct { const char* keys; const char* display; } cases[] = {
        {"1234567890123456789", "123456789012345"},
        {"-", "0"},
        {"12345678901234.56", "12345678901234.5"},
        {"123456789012345.", "123456789012345"},  // no room left for a decimal point
        {"999999999999999+0=", "999999999999999"},
        {"999999999999999+1=", "Error"},          // sixteen digits overflow
        {"99999999*99999999=", "Error"},
        {"1/3*3=", "0.99999999999999"},  // operands are what the display shows
        {"0.0000001/1000000000=", "0"},           // too small for the display
        {"-7/2=", "-3.5"},
    };
    for (const auto& c : cases) {
        tv::CalcEngine calc;
        EXPECT_EQ(run(calc, c.keys), c.display) << "keys: " << c.keys;
    }
}

TEST(CalcEngine, ErrorLastsUntilClear) {
    tv::CalcEngine calc;
    EXPECT_EQ(run(calc, "5/0="), "Error");
    EXPECT_TRUE(calc.hasError());
    EXPECT_EQ(run(calc, "123+4=E\b%_."), "Error");  // every other key is ignored
    EXPECT_EQ(run(calc, "c"), "0");
    EXPECT_FALSE(calc.hasError());
    EXPECT_EQ(run(calc, "2+2="), "4");              // nothing left over from before
    EXPECT_EQ(run(calc, "1+0/0="), "Error");          // a chained division by zero too
}

TEST(CalcEngine, OtherKeysAreLeftToTheDialog) {
    tv::CalcEngine calc;
    for (unsigned char k : {'a', ' ', '\x1B', '\t', 'q'}) EXPECT_FALSE(calc.press(k)) << int(k);
    EXPECT_TRUE(calc.press('%'));
    EXPECT_EQ(calc.display(), "0");
}
