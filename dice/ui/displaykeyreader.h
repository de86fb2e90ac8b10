#pragma once
// The dice roller's keyboard read outside the event queue, straight from the display.
#include <cstdint>

#include "dice/explosion.h"
#include "platform/tv/display.h"

namespace dice {

class TDISPLAYKEYREADER : public KeyReader {
public:
    // The display is the program's and outlives the reader.
    explicit TDISPLAYKEYREADER(tv::TDisplay& display) : display_(display) {}
    std::uint16_t readKey() override { return display_.readKey(); }

private:
    tv::TDisplay& display_;
};

}  // namespace dice
