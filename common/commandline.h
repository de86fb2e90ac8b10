#pragma once
// The two options every program takes on its command line, --help and --version, and the
// texts they print: what the programs (and any later front end) share of them lives here
// once, each program adding its own usage.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace common {

enum class TStandardOption { none, help, version };

// --help or --version when it is the only argument (program name excluded); none otherwise,
// so every other command line goes on as before.
TStandardOption standardOption(std::span<const std::string> args);

// "PROGRAM (VORN 2.0): what it is", one line.
std::string versionText(std::string_view program, std::string_view what);

// The environment variables a windowed program reads, with their values, under an
// "Environment:" heading; VORN_GRAPHICS only for a program with a graphic screen.
std::string environmentHelp(bool graphics);

// A full-screen program that takes no other arguments.
struct TWindowedProgram {
    std::string_view name;  // as it is run: "VORN2_0B"
    std::string_view what;  // one line saying what it is
    bool graphics;          // it reads VORN_GRAPHICS
};

// What the program prints on standard output (and then ends with exit code 0) for
// --help or --version; nothing for any other command line, on which it starts as usual.
std::optional<std::string> standardAnswer(std::span<const std::string> args, const TWindowedProgram& program);

}  // namespace common
