/*
 * Recognises the two options shared by the programs and builds their answers as strings, printing
 * nothing itself. standardAnswer classifies the arguments through standardOption, then composes
 * either the usage with the environment list or the one-line version text. A caller that gets no
 * value back carries on with its normal start.
 */
#include "common/commandline.h"

#include "common/product.h"

namespace common {

TStandardOption standardOption(std::span<const std::string> args) {
    // The match is exact and needs a single argument, so an empty list, or "--help" followed by
    // anything else, gives none.
    if (args.size() != 1) return TStandardOption::none;
    if (args[0] == "--help") return TStandardOption::help;
    if (args[0] == "--version") return TStandardOption::version;
    return TStandardOption::none;
}

std::string versionText(std::string_view program, std::string_view what) {
    return std::string(program) + " (" + std::string(PRODUCTVERSION) + "): " + std::string(what) + "\n";
}

std::string environmentHelp(bool graphics) {
    std::string text =
        "Environment:\n"
        "  VORN_COM1..VORN_COM4  the line behind each serial port: a tty path, tcp:HOST:PORT or\n"
        "                        tcp-listen:[ADDR:]PORT (default /dev/ttyS0../dev/ttyS3)\n"
        "  " + std::string(SOUNDVARIABLE) + "            none: silence; wav:FILE: record the sounds to FILE\n"
        "                        (default: the audio device)\n";
    // Added between the sound and colour entries, so NO_COLOR stays the last line whether or not
    // the program has a graphic screen.
    if (graphics)
        text += "  VORN_GRAPHICS         png:FILE: write the graphic screen to FILE instead of showing it\n"
                "                        (default: sixel images where the terminal shows them)\n";
    text += "  NO_COLOR              set and not empty: black and white, as on a terminal without colours\n";
    return text;
}

std::optional<std::string> standardAnswer(std::span<const std::string> args, const TWindowedProgram& program) {
    switch (standardOption(args)) {
    case TStandardOption::help:
        return "Usage: " + std::string(program.name) + " [--help | --version]\n" + std::string(program.name) +
               " is " + std::string(program.what) + " of " + std::string(PRODUCTVERSION) +
               ", a full-screen program for a terminal of 80x25 or more.\n\n" + environmentHelp(program.graphics);
    case TStandardOption::version: return versionText(program.name, program.what);
    case TStandardOption::none: break;
    }
    return std::nullopt;
}

}  // namespace common
