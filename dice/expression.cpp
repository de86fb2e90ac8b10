#include "dice/expression.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/objects/numbertext.h"

namespace dice {

namespace {

bool isKind(char c) { return c == 'N' || c == 'K' || c == 'E' || c == 'X'; }
bool isKilling(char kind) { return kind == 'K' || kind == 'X'; }
bool isExplosion(char kind) { return kind == 'E' || kind == 'X'; }

// Scans the middle up to its first 'S' for the signs and the half die; what follows
// the 'S' is the multiplier adjustment and is never scanned for signs.
void readMiddle(std::string_view middle, DICEEXPR& roll) {
    middle = middle.substr(0, std::min(middle.size(), MIDDLEMAX));
    for (std::size_t i = 0; i < middle.size(); ++i) {
        switch (middle[i]) {
            case '+': roll.plus = 1; break;
            case '-': roll.plus = -1; break;
            case '/': roll.half = true; break;
            case 'S': roll.adjust = objects::numberText(middle.substr(i + 1)); return;
            default: break;
        }
    }
}

// Whether every total this roll can produce fits a signed 16-bit number, judged on the
// extremes the dice allow so that an expression is always accepted or always refused.
bool totalsFit(std::int64_t count, const DICEEXPR& roll) {
    constexpr std::int64_t top = std::numeric_limits<std::int16_t>::max();
    constexpr std::int64_t bottom = std::numeric_limits<std::int16_t>::min();
    const std::int64_t dieTotal = 6 * count + (roll.half ? 3 : 0);
    if (!isKilling(roll.kind)) return dieTotal <= top;
    const std::int64_t bodyMost = dieTotal + std::max<std::int64_t>(roll.plus, 0);
    const std::int64_t bodyLeast = count + (roll.half ? 1 : 0) + std::min<std::int64_t>(roll.plus, 0);
    const std::int64_t multiplierMost = std::max<std::int64_t>(1, 5 + roll.adjust);
    return bodyMost * multiplierMost <= top && bodyLeast * multiplierMost >= bottom;
}

}  // namespace

std::optional<DICEEXPR> PARSEDICE(std::string_view expression) {
    expression = expression.substr(0, std::min(expression.size(), REPMAX));
    const std::size_t run = std::min(expression.find_first_not_of("0123456789"), expression.size());
    if (run == 0 || !isKind(expression.back())) return std::nullopt;

    const std::size_t countEnd = std::min(run, COUNTDIGITS);
    std::int64_t count = 0;
    for (char digit : expression.substr(0, countEnd)) count = count * 10 + (digit - '0');

    DICEEXPR roll;
    roll.kind = expression.back();
    // A count that runs to the last character leaves no middle.
    if (countEnd < expression.size() - 1)
        readMiddle(expression.substr(countEnd, expression.size() - 1 - countEnd), roll);

    if (isExplosion(roll.kind) && count + (roll.half ? 1 : 0) > std::int64_t{EXPLOSIONMAX})
        return std::nullopt;
    if (!totalsFit(count, roll)) return std::nullopt;
    roll.count = static_cast<std::int16_t>(count);
    return roll;
}

}  // namespace dice
