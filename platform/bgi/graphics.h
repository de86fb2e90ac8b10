#pragma once
// The graphics system: the adapter's drivers and modes, starting a mode, and the
// library's result codes with their texts. The "adapter" is the graphics output: a
// terminal that shows sixel images or a PNG file counts as a VGA; without one, no
// graphics hardware is found.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bgi/graph.h"
#include "platform/bgi/output.h"

namespace bgi {

// Driver numbers.
enum : std::int16_t { DETECT = 0, CGA = 1, EGA = 3, HERCMONO = 7, ATT400 = 8, VGA = 9, PC3270 = 10 };
// Mode numbers of the drivers that can be started.
enum : std::int16_t { VGALO = 0, VGAMED = 1, VGAHI = 2, ATT400MED = 4, ATT400HI = 5 };

// Result codes.
enum : int { grOk = 0, grNotDetected = -2, grInvalidDriver = -4, grFontNotFound = -8, grInvalidMode = -10 };
// The library's text for a result code.
std::string graphErrorMsg(int result);

// A started graphics mode: the drawing calls and the driver that runs them.
struct TGraphSession {
    std::unique_ptr<TGraph> graph;  // null unless result is grOk
    std::int16_t driver = DETECT;
    int result = grOk;
};

class TGraphicsSystem {
public:
    // output (nullptr: no graphics adapter) is owned by the caller and outlives this.
    explicit TGraphicsSystem(TGraphicsOutput* output) : output_(output) {}

    // The adapter found: VGA, or grNotDetected when there is no output.
    std::int16_t detect() const;
    // Starts driver in mode, the canvas cleared. DETECT starts the adapter found in its
    // highest mode. Loads the two faces (triplex "rowmant", small "rowmans").
    TGraphSession start(std::int16_t driver, std::int16_t mode) const;
    // Sets another mode of the session's driver; the canvas is cleared.
    int setMode(TGraphSession& session, std::int16_t mode) const;
    // Shows the session's canvas on the output. An empty text, or what failed.
    std::string show(const TGraphSession& session) const;

private:
    TGraphicsOutput* output_;
};

}  // namespace bgi
