#pragma once
// VORNWEB's command line: VORNWEB [--com N] [--listen [ADDR:]PORT] [--code CODE].
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace web {

struct TOPTIONS {
    std::uint8_t com = 1;              // COM1..COM4: the host line VORN_COMn
    std::string address = "127.0.0.1";  // where the pages connect
    std::uint16_t port = 8080;
    std::string code;                  // the table code; empty: none given
    bool help = false;
    bool version = false;
};

struct TPARSED {
    std::optional<TOPTIONS> options;
    std::string error;  // why the command line was refused
};

TPARSED parseOptions(const std::vector<std::string_view>& args);

std::string usageText();

}  // namespace web
