// The pages' table on the real remote core, over an in-memory cable to the test peer
// (laid out from the wire tables): what the tracker hears of the pages, and what the
// pages hear of the tracker.
#include <sys/socket.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <thread>

#include "link/async.h"
#include "link/protocol.h"
#include "platform/dos/clock.h"
#include "platform/uart/host_line.h"
#include "platform/uart/machine.h"
#include "support/eventually.h"
#include "support/linkpeer.h"
#include "support/scratch_dir.h"
#include "support/threes_dice.h"
#include "web/remotebridge.h"

namespace {

namespace wire = vorn_test::wire;
using nlohmann::json;
using namespace std::chrono_literals;

struct Pages : web::TPAGES {
    std::map<web::PageId, std::vector<json>> sent;
    void send(web::PageId page, std::string message) override { sent[page].push_back(json::parse(message)); }
    void close(web::PageId) override {}
    json last(web::PageId page, const std::string& type) const {
        const auto it = sent.find(page);
        if (it != sent.end())
            for (auto m = it->second.rbegin(); m != it->second.rend(); ++m)
                if ((*m)["type"] == type) return *m;
        return nullptr;
    }
};

wire::Bytes operator+(wire::Bytes a, const wire::Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::array<int, 2> socketPair() {
    std::array<int, 2> fds{-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds.data()) != 0) throw std::runtime_error("socketpair");
    return fds;
}

class Bridge : public testing::Test {
protected:
    Bridge() : Bridge(socketPair()) {}
    ~Bridge() override { link.CLOSEATEXIT(); }

    // RMVORN.CFG asks for Auto Send Dice and no sounds: the pages decide both for themselves.
    void SetUp() override {
        dir.write("RMVORN.CFG", {4, 0, 0, 0});
        bridge = std::make_unique<web::TREMOTEBRIDGE>(dice, keys, clock, link, dir.path(), comlink::THandshakePause{},
                                                      [](const std::string&) {});
        table = std::make_unique<web::TTABLE>(seats, code, *bridge, pages, [](const std::string&) {});
        bridge->attach(*table);
        bool answered = false;
        std::thread tracker([&] { answered = peer.answerAsTracker(); });
        bridge->core().CONNECT();
        tracker.join();
        ASSERT_TRUE(answered && bridge->core().COMMENABLED());
        peer.readUntilQuiet(300ms);  // the rest of the connect bytes
    }

    void ask(web::PageId page, const std::string& text) {
        const auto request = web::parseRequest(text);
        ASSERT_TRUE(request) << text;
        table->received(page, *request, web::Clock::now());
    }
    // Bytes from the tracker, then idle passes until the pages have heard of them.
    void deliver(const wire::Bytes& bytes, const std::function<bool()>& heard) {
        peer.send(bytes);
        EXPECT_TRUE(testing_support::eventually([&] {
            bridge->core().poll();
            return heard();
        }));
    }
    std::string received() { return wire::show(peer.readUntilQuiet(300ms, 5s)); }

    testing_support::ScratchDir dir;
    testing_support::ThreesDice dice;
    web::TEXPLOSIONKEYS keys{10ms};
    dos::FixedClock clock;
    uart::TMachine machine;
    comlink::TASYNC driver{machine};
    comlink::TLINK link{driver};
    vorn_test::LinkPeer peer;
    web::TSEATS seats{[n = 0]() mutable { return "t" + std::to_string(++n); }};
    web::TTABLECODE code{""};
    Pages pages;
    std::unique_ptr<web::TREMOTEBRIDGE> bridge;
    std::unique_ptr<web::TTABLE> table;

private:
    explicit Bridge(std::array<int, 2> fds) : machine(uart::singleLine(1, uart::socketLine(fds[0]))), peer(fds[1]) {}
};

TEST_F(Bridge, PagesArePlayersAndTheirKeysAndDiceGoOutAsTheRemotesDo) {
    ask(1, R"({"type":"join","name":"Bo"})");
    ask(2, R"({"type":"join","name":"Al"})");
    ask(3, R"({"type":"join","name":"Cy"})");
    EXPECT_EQ(received(), wire::show(wire::playerJoined("Bo") + wire::playerJoined("Al") + wire::playerJoined("Cy")));
    EXPECT_EQ(pages.last(1, "players")["names"], json::array({"Al", "Bo", "Cy"}));

    // A roll goes to the game master only when its page asks: RMVORN.CFG's Auto Send is not the page's.
    ask(1, R"({"type":"roll","expr":"3N"})");
    EXPECT_EQ(pages.last(1, "dice")["stun"], "9");
    EXPECT_EQ(received(), "");
    ask(1, R"({"type":"send"})");
    EXPECT_EQ(received(), wire::show(wire::diceN("9", "3")));

    // Bo (the middle of Al, Bo, Cy) leaves: index 1.
    ask(1, R"({"type":"leave"})");
    EXPECT_EQ(received(), wire::show(wire::playerLeft(1)));

    // A private chat with index 1, now Cy: Cy's page alone shows it and types into it.
    deliver(wire::privateChat(1), [&] { return !pages.last(3, "chat").is_null(); });
    EXPECT_TRUE(pages.last(2, "chat").is_null());
    ask(3, R"({"type":"key","char":"h"})");
    ask(3, R"({"type":"key","key":"Enter"})");
    ask(2, R"({"type":"key","char":"x"})");
    EXPECT_EQ(received(), wire::show(wire::key(0x2368) + wire::key(0x1C0D)));
    EXPECT_EQ(pages.last(3, "chat")["text"], "h\n");
    // The tracker's close pair ends the chat on the page, answered with the pair.
    deliver(wire::closeChat(), [&] { return pages.last(3, "chat")["open"] == false; });
    EXPECT_EQ(received(), wire::show(wire::closeChat()));
}

TEST_F(Bridge, TrackerStepsReachThePagesWithTheirTones) {
    ask(1, R"({"type":"join","name":"Al"})");
    received();
    deliver({wire::NEXTSEGMENT}, [&] { return pages.last(1, "segment")["segment"] == 1; });
    EXPECT_EQ(pages.last(1, "segment")["turn"], 1);
    EXPECT_EQ(pages.last(1, "segment")["tone"], "alarm") << "leaving segment 12, even with Sounds off in RMVORN.CFG";
    deliver({wire::NEXTSEGMENT}, [&] { return pages.last(1, "segment")["segment"] == 2; });
    EXPECT_EQ(pages.last(1, "segment")["tone"], "rising");
    deliver({wire::DISCONNECT}, [&] { return pages.last(1, "link")["on"] == false; });
}

}  // namespace
