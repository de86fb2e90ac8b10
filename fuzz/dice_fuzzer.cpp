// The dice expression roller on any text, with the dice and the explosion's keys taken
// from the input too. Promises: a text it refuses changes and shows nothing; a roll it
// accepts writes texts of at most 4 characters, showing a single roll once and each
// pass of an explosion once, and an explosion always ends.
#include <algorithm>
#include <cstdint>
#include <string>

#include "dice/expression.h"
#include "dice/roller.h"
#include "fuzz/support/harness.h"

namespace {

using fuzzing::InputParts;

// Dice and keys from the input's remaining bytes; when they run out, dice cycle 1..6
// and the keyboard gives Esc, as a reader that can read no more keys does.
class InputDiceAndKeys final : public dice::DiceSource, public dice::KeyReader {
public:
    explicit InputDiceAndKeys(fuzzing::Bytes bytes) : bytes_(std::move(bytes)) {}
    int die() override {
        ++dice_;
        if (next_ < bytes_.size()) return bytes_[next_++] % 6 + 1;
        return dice_ % 6 + 1;
    }
    std::uint16_t readKey() override {
        constexpr std::uint16_t esc = 0x011B;
        if (next_ >= bytes_.size()) return esc;
        static constexpr std::uint16_t keys[] = {0x0D2B /* + */, 0x0C2D /* - */, 0x0D3D /* = */, esc, 0x1E61};
        return keys[bytes_[next_++] % std::size(keys)];
    }
    int dice() const { return dice_; }

private:
    fuzzing::Bytes bytes_;
    std::size_t next_ = 0;
    int dice_ = 0;
};

bool isNumberText(const std::string& text) {
    if (text.empty() || text.size() > dice::DICETEXTMAX) return false;
    const std::size_t digits = text[0] == '-' ? 1 : 0;
    return text.size() > digits && std::all_of(text.begin() + static_cast<long>(digits), text.end(),
                                                [](char c) { return c >= '0' && c <= '9'; });
}

bool isKnockbackText(const std::string& text) {
    if (text == "  -") return true;
    const std::size_t first = text.find_first_not_of(' ');
    return text.size() >= 3 && first != std::string::npos && text[first] != '-' &&
           isNumberText(text.substr(first));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputParts input({data, size});
    const fuzzing::Bytes text = input.sized();
    const std::string expression(text.begin(), text.end());
    InputDiceAndKeys source(input.rest());

    dice::TDICERESULT result;
    result.STUNSTR = "old";
    const dice::TDICERESULT before = result;
    int shown = 0;
    const bool rolled = dice::ROLLDICE(expression, result, source, source, [&] { ++shown; });

    const auto parsed = dice::PARSEDICE(expression);
    FUZZ_CHECK(rolled == parsed.has_value());
    if (!rolled) {
        FUZZ_CHECK(result == before && shown == 0 && source.dice() == 0);
        return 0;
    }
    FUZZ_CHECK(isNumberText(result.STUNSTR) && isNumberText(result.BODYSTR));
    if (parsed->kind == 'N' || parsed->kind == 'K') {
        FUZZ_CHECK(shown == 1 && result.DICETYPE == 'N');
        FUZZ_CHECK(isKnockbackText(result.KB1STR) && isKnockbackText(result.KB2STR) &&
                   isKnockbackText(result.KB3STR));
        if (parsed->kind == 'N') FUZZ_CHECK(result.STUNSTR[0] != '-' && result.BODYSTR[0] != '-');
    } else {
        FUZZ_CHECK(shown >= 1 && result.DICETYPE == 'X' && isNumberText(result.EXPRAD));
        FUZZ_CHECK(result.KB1STR == before.KB1STR);
    }
    return 0;
}
