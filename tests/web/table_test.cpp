/*
 * Drives the table without sockets or a remote: requests go in through received, and the answers
 * are read from recorders that take the place of the pages and the remote core. News from the
 * remote's side is played by calling linkChanged, diceShown, chatOpened and the like directly.
 * Time is a field the tests move forward by hand and pass to received, closed and tick, so grace
 * times pass at once.
 */
#include "web/table.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace {

using nlohmann::json;
using web::PageId;
using namespace std::chrono_literals;

struct RecordedPages : web::TPAGES {
    std::map<PageId, std::vector<json>> sent;
    std::set<PageId> closed;
    void send(PageId page, std::string message) override { sent[page].push_back(json::parse(message)); }
    void close(PageId page) override { closed.insert(page); }

    // The last message of that type the page got, or null.
    json last(PageId page, const std::string& type) const {
        // find leaves the map as it is, where operator[] would add an empty entry and could not be
        // called in a const method.
        const auto it = sent.find(page);
        if (it == sent.end()) return nullptr;
        for (auto m = it->second.rbegin(); m != it->second.rend(); ++m)
            if ((*m)["type"] == type) return *m;
        // Becomes a JSON null, so is_null() on the result means no such message was sent.
        return nullptr;
    }
};

// Stands for the remote core: records the calls; a roll shows a result of its own.
struct RecordedRemote : web::TREMOTEACTIONS {
    web::TTABLE* table = nullptr;
    std::vector<std::string> added, removed, typed;
    std::vector<dice::TDICERESULT> sentDice;
    int closes = 0;
    void addPlayer(const std::string& name) override { added.push_back(name); }
    void removePlayer(const std::string& name) override { removed.push_back(name); }
    void roll(std::string_view expression, PageId) override {
        dice::TDICERESULT result;
        result.STUNSTR = std::string(expression);
        result.BODYSTR = "3";
        // The result comes back while the table is still inside received, so the table must have
        // noted whose roll it is before calling roll. Nothing in the result itself tells the page.
        table->diceShown(result);
    }
    void sendDice(const dice::TDICERESULT& result) override { sentDice.push_back(result); }
    void typeKey(const web::TKEYREQUEST& key) override {
        typed.push_back(key.named == web::TKEYREQUEST::Named::enter ? "\r" : std::string(1, static_cast<char>(key.character)));
    }
    void closeChat() override { ++closes; }
};

class Table : public testing::Test {
protected:
    Table() { remote.table = &table; }

    void ask(PageId page, const std::string& text) {
        const auto request = web::parseRequest(text);
        // A failed ASSERT returns from ask alone; the test that called it goes on.
        ASSERT_TRUE(request) << text;
        table.received(page, *request, now);
    }
    void join(PageId page, const std::string& name, const std::string& code = "") {
        ask(page, json{{"type", "join"}, {"name", name}, {"code", code}}.dump());
    }
    // Throws when the page got no joined message, as a JSON null does not convert to a string.
    std::string tokenOf(PageId page) { return pages.last(page, "joined")["token"]; }

    web::Clock::time_point now = web::Clock::time_point{} + 1h;
    web::TSEATS seats{[n = 0]() mutable { return "token" + std::to_string(++n); }};
    web::TTABLECODE code{""};
    RecordedPages pages;
    RecordedRemote remote;
    std::vector<std::string> log;
    // Declared last because it is given the seats, code, remote and pages above, which must be
    // built before it and destroyed after it.
    web::TTABLE table{seats, code, remote, pages, [this](const std::string& line) { log.push_back(line); }};
};

TEST_F(Table, AJoinedPageIsAPlayerAndGetsTheFightAsItStands) {
    table.linkChanged(true);
    // The link and segment are set before the join, so the page can know them only from what the
    // table sends a newcomer.
    table.segmentChanged(3, 2, web::TSTEPTONE::rising);
    join(1, "Zo\xC3\xAB");
    EXPECT_EQ(remote.added, std::vector<std::string>{"Zo\x89"}) << "the link's CP437 name";
    EXPECT_EQ(pages.last(1, "link")["on"], true);
    EXPECT_EQ(pages.last(1, "segment")["segment"], 3);
    EXPECT_EQ(pages.last(1, "segment")["turn"], 2);
    table.playersChanged({"Zo\x89"});
    EXPECT_EQ(pages.last(1, "players")["names"], json::array({"Zo\xC3\xAB"}));
    EXPECT_EQ(log.back(), "Zo\xC3\xAB joined") << "the event line";
}

TEST_F(Table, RefusesDuplicatesAndWrongCodesAndClosesARuleBreaker) {
    join(1, "Al");
    join(2, "Al");
    EXPECT_EQ(pages.last(2, "refused")["text"], "That name is taken: choose another.");
    EXPECT_EQ(remote.added.size(), 1u);
    EXPECT_FALSE(pages.closed.count(2)) << "a taken name is a message, not a fault";
    ask(3, R"({"type":"roll","expr":"3N"})");
    EXPECT_TRUE(pages.closed.count(3)) << "a request before joining";

    web::TTABLECODE secret("123456");
    // Shares seats and pages with table, so token1 is Al's live seat and the resume below fails on
    // the code, not on the token. received is called directly, as ask would go to the other table.
    web::TTABLE guarded(seats, secret, remote, pages, [](const std::string&) {});
    guarded.received(4, web::TJOINREQUEST{"Bo", "654321"}, now);
    EXPECT_EQ(pages.last(4, "refused")["text"], "Wrong table code.");
    EXPECT_TRUE(pages.closed.count(4));
    guarded.received(5, web::TRESUMEREQUEST{"token1", ""}, now);
    EXPECT_TRUE(pages.closed.count(5)) << "the code is asked for on every return as well";
    guarded.received(6, web::TJOINREQUEST{"Bo", "123456"}, now);
    EXPECT_FALSE(pages.last(6, "joined").is_null());
}

TEST_F(Table, ASeatOutlivesAReloadButNotTheGraceTime) {
    join(1, "Al");
    const std::string token = tokenOf(1);
    table.closed(1, now);
    now += 30s;
    table.tick(now);
    ask(2, json{{"type", "resume"}, {"token", token}}.dump());
    EXPECT_EQ(pages.last(2, "joined")["name"], "Al");
    EXPECT_TRUE(remote.removed.empty());
    table.closed(2, now);
    // 59 s after page 2 went the seat still holds; one more second makes 60 and removes the
    // player. The 30 s page 1 was gone do not count, as the resume ended that wait.
    now += 59s;
    table.tick(now);
    EXPECT_TRUE(remote.removed.empty());
    now += 1s;
    table.tick(now);
    EXPECT_EQ(remote.removed, std::vector<std::string>{"Al"});
    ask(3, json{{"type", "resume"}, {"token", token}}.dump());
    EXPECT_FALSE(pages.last(3, "refused").is_null()) << "the page shows the join form again";
}

TEST_F(Table, LeaveRemovesThePlayerAndSendsEveryPageOfTheSeatBack) {
    join(1, "Al");
    // Resuming with page 1's token puts both pages on one seat, so the leave that page 2 asks for
    // must reach page 1 too.
    ask(2, json{{"type", "resume"}, {"token", tokenOf(1)}}.dump());
    ask(2, R"({"type":"leave"})");
    EXPECT_EQ(remote.removed, std::vector<std::string>{"Al"});
    EXPECT_FALSE(pages.last(1, "left").is_null());
    EXPECT_FALSE(pages.last(2, "left").is_null());
    table.closed(1, now);
    now += 120s;
    table.tick(now);
    EXPECT_EQ(remote.removed.size(), 1u) << "a seat given up is not given up twice";
}

TEST_F(Table, ARollGoesBackToItsPageAndTheGameMastersToAll) {
    table.linkChanged(true);
    join(1, "Al");
    join(2, "Bo");
    ask(1, R"({"type":"roll","expr":"3N"})");
    // The recorder puts the expression in STUNSTR, so "stun" tells which roll a page was shown.
    EXPECT_EQ(pages.last(1, "dice")["stun"], "3N");
    EXPECT_EQ(pages.last(1, "dice")["gm"], false);
    EXPECT_TRUE(pages.last(2, "dice").is_null());
    EXPECT_TRUE(remote.sentDice.empty()) << "Auto Send is off";

    ask(2, R"({"type":"autosend","on":true})");
    ask(2, R"({"type":"roll","expr":"2K"})");
    ASSERT_EQ(remote.sentDice.size(), 1u);
    EXPECT_EQ(remote.sentDice[0].STUNSTR, "2K");
    EXPECT_EQ(pages.last(2, "dice")["sent"], true);

    // Send to GM sends the page's own last roll, not the table's last.
    ask(1, R"({"type":"send"})");
    ASSERT_EQ(remote.sentDice.size(), 2u);
    EXPECT_EQ(remote.sentDice[1].STUNSTR, "3N");

    // Shown without a page having asked for it, so the table takes it as the game master's: "gm"
    // is true and both pages get it.
    dice::TDICERESULT gm;
    gm.STUNSTR = "12";
    table.diceShown(gm);
    EXPECT_EQ(pages.last(1, "dice")["gm"], true);
    EXPECT_EQ(pages.last(2, "dice")["stun"], "12");
    join(3, "Cy");
    EXPECT_EQ(pages.last(3, "dice")["stun"], "12") << "a page that joins later sees it too";
}

TEST_F(Table, AGeneralChatIsEveryonesAndAPrivateOneItsPlayersAlone) {
    join(1, "Al");
    join(2, "Bo");
    table.chatOpened(std::nullopt);
    EXPECT_EQ(pages.last(1, "chat")["mayType"], true);
    EXPECT_EQ(pages.last(2, "chat")["mayType"], true);
    ask(1, R"({"type":"key","char":"h"})");
    ask(2, R"({"type":"key","key":"Enter"})");
    EXPECT_EQ(remote.typed, (std::vector<std::string>{"h", "\r"}));
    table.chatChanged("h\r\n");
    EXPECT_EQ(pages.last(2, "chat")["text"], "h\n");
    ask(2, R"({"type":"closechat"})");
    EXPECT_EQ(remote.closes, 1);
    table.chatClosed();
    EXPECT_EQ(pages.last(1, "chat")["open"], false);
    EXPECT_EQ(pages.last(1, "chat")["text"], "h\n") << "kept for the download";

    // Without clearing, last would still find the general chat's messages and the checks for null
    // would fail.
    pages.sent.clear();
    remote.typed.clear();
    table.chatOpened("Bo");
    EXPECT_TRUE(pages.last(1, "chat").is_null()) << "Al's page shows no private chat of Bo's";
    EXPECT_EQ(pages.last(2, "chat")["private"], true);
    ask(1, R"({"type":"key","char":"x"})");
    ask(1, R"({"type":"closechat"})");
    ask(2, R"({"type":"key","char":"y"})");
    EXPECT_EQ(remote.typed, std::vector<std::string>{"y"});
    // Still the one close from the general chat: closes was not reset, and Al's attempt added
    // none.
    EXPECT_EQ(remote.closes, 1);
    table.chatClosed();
    EXPECT_TRUE(pages.last(1, "chat").is_null());
}

}  // namespace
