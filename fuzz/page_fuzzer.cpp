// Messages from the players' pages, of any bytes, as the server hands them to the table:
// one a line, the line's first byte naming one of four pages, the rest its message.
// A line "!n" closes page n and "#" lets 61 s pass. Promises: whatever a page sends,
// every message the table sends is valid JSON, the seats never pass 20, the remote hears
// one leave for each join, and every name it hears fits the link's 15-byte field
// without a control byte.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "fuzz/support/harness.h"
#include "web/requests.h"
#include "web/seats.h"
#include "web/table.h"

namespace {

using namespace std::chrono_literals;

struct Pages : web::TPAGES {
    void send(web::PageId, std::string message) override {
        FUZZ_CHECK(!nlohmann::json::parse(message, nullptr, false).is_discarded());
    }
    void close(web::PageId) override {}
};

struct Remote : web::TREMOTEACTIONS {
    web::TTABLE* table = nullptr;
    std::multiset<std::string> players;
    void addPlayer(const std::string& name) override {
        FUZZ_CHECK(!name.empty() && name.size() <= 15);
        for (const char c : name) FUZZ_CHECK(static_cast<std::uint8_t>(c) >= 0x20 && c != 0x7F);
        players.insert(name);
    }
    void removePlayer(const std::string& name) override {
        const auto it = players.find(name);
        FUZZ_CHECK(it != players.end());
        players.erase(it);
    }
    void roll(std::string_view expression, web::PageId) override {
        dice::TDICERESULT result;
        result.STUNSTR = std::string(expression.substr(0, 4));  // any bytes, as a line may bring
        table->diceShown(result);
    }
    void sendDice(const dice::TDICERESULT&) override {}
    void typeKey(const web::TKEYREQUEST&) override { table->chatChanged("\x89\r\n\xFF"); }
    void closeChat() override { table->chatClosed(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    web::TSEATS seats([n = 0]() mutable { return "t" + std::to_string(++n); });
    const web::TTABLECODE code(input.size() % 2 ? "123456" : "");
    Pages pages;
    Remote remote;
    web::TTABLE table(seats, code, remote, pages, [](const std::string&) {});
    remote.table = &table;
    table.linkChanged(true);
    table.chatOpened(std::nullopt);
    auto now = web::Clock::time_point{} + 1h;
    for (std::size_t at = 0; at < input.size();) {
        const std::size_t end = std::min(input.find('\n', at), input.size());
        const std::string_view line = input.substr(at, end - at);
        at = end + 1;
        if (line.empty()) continue;
        if (line[0] == '#') {
            now += 61s;
            table.tick(now);
        } else if (line[0] == '!' && line.size() > 1) {
            table.closed(static_cast<web::PageId>(line[1] % 4), now);
        } else if (const auto request = web::parseRequest(line.substr(1))) {
            table.received(static_cast<web::PageId>(line[0] % 4), *request, now);
        }
        FUZZ_CHECK(seats.size() <= web::MAXSEATS);
        FUZZ_CHECK(remote.players.size() == seats.size());
    }
    return 0;
}
