#include "web/options.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace web {

namespace {

std::optional<unsigned> number(std::string_view text, unsigned max) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
    return value;
}

// [ADDR:]PORT, ADDR in brackets for IPv6 ("[::1]:8080").
bool parseListen(std::string_view text, TOPTIONS& options) {
    std::string_view portText = text;
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find("]:");
        if (close == std::string_view::npos) return false;
        options.address = std::string(text.substr(1, close - 1));
        portText = text.substr(close + 2);
    } else if (const auto colon = text.rfind(':'); colon != std::string_view::npos) {
        options.address = std::string(text.substr(0, colon));
        portText = text.substr(colon + 1);
    }
    const auto port = number(portText, 65535);
    if (!port || options.address.empty()) return false;
    options.port = static_cast<std::uint16_t>(*port);
    return true;
}

bool codeFits(std::string_view code) {
    return !code.empty() && code.size() <= 32 &&
           std::all_of(code.begin(), code.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

}  // namespace

TPARSED parseOptions(const std::vector<std::string_view>& args) {
    TOPTIONS options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--version") {
            options.version = true;
            continue;
        }
        if (arg != "--com" && arg != "--listen" && arg != "--code") return {std::nullopt, "unknown argument " + std::string(arg)};
        if (i + 1 >= args.size()) return {std::nullopt, std::string(arg) + " needs a value"};
        const std::string_view value = args[++i];
        if (arg == "--com") {
            const auto com = number(value, 4);
            if (!com || *com == 0) return {std::nullopt, "--com takes 1 to 4"};
            options.com = static_cast<std::uint8_t>(*com);
        } else if (arg == "--listen") {
            if (!parseListen(value, options)) return {std::nullopt, "--listen takes [ADDR:]PORT"};
        } else {
            if (!codeFits(value)) return {std::nullopt, "--code takes 1 to 32 letters and digits"};
            options.code = std::string(value);
        }
    }
    return {options, {}};
}

std::string usageText() {
    return "Usage: VORNWEB [--com N] [--listen [ADDR:]PORT] [--code CODE]\n"
           "The players' pages for the tracker's fight: a remote terminal on the link that\n"
           "serves a web page to each player's phone or browser.\n"
           "\n"
           "  --com N          the serial port COM1..COM4 (default 1)\n"
           "  --listen ADDR:PORT  where the pages connect (default 127.0.0.1:8080); any\n"
           "                   address other than loopback needs a table code\n"
           "  --code CODE      the table code the players type (letters and digits); without\n"
           "                   it, off loopback, six random digits are printed\n"
           "  --help, --version\n"
           "\n"
           "Environment: VORN_COM1..VORN_COM4 name each COM port's host line (a tty or pty\n"
           "path, tcp:HOST:PORT, tcp-listen:[ADDR:]PORT), else /dev/ttyS0..3.\n";
}

}  // namespace web
