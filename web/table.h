#pragma once
// The table: the pages of the players and what they may do, between the web server and
// the remote core. Every call runs on the core's thread: the server posts what pages
// send, and the core reports what changed on the link. Pure logic: no socket, no
// thread, times passed in.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dice/result.h"
#include "web/access.h"
#include "web/replies.h"
#include "web/requests.h"
#include "web/seats.h"

namespace web {

using PageId = std::uint64_t;

// The open pages, as the server keeps them.
class TPAGES {
public:
    virtual ~TPAGES() = default;
    virtual void send(PageId page, std::string message) = 0;
    // The page broke a rule: it is closed, the others go on.
    virtual void close(PageId page) = 0;
};

// What the table asks of the remote core. Names are CP437, as the link carries them.
class TREMOTEACTIONS {
public:
    virtual ~TREMOTEACTIONS() = default;
    virtual void addPlayer(const std::string& name) = 0;
    virtual void removePlayer(const std::string& name) = 0;
    // Rolls with the table's dice; the core reports each result it shows (an explosion
    // one per step, the steps coming from the page that rolled).
    virtual void roll(std::string_view expression, PageId page) = 0;
    // Sends this result to the game master (code 1) while the link is up.
    virtual void sendDice(const dice::TDICERESULT& result) = 0;
    virtual void typeKey(const TKEYREQUEST& key) = 0;
    virtual void closeChat() = 0;
};

class TTABLE {
public:
    using Log = std::function<void(const std::string& line)>;

    TTABLE(TSEATS& seats, const TTABLECODE& code, TREMOTEACTIONS& remote, TPAGES& pages, Log log);

    // From the server.
    void received(PageId page, const TPAGEREQUEST& request, Clock::time_point now);
    void closed(PageId page, Clock::time_point now);
    // Seats whose pages have been gone for the grace time are given up.
    void tick(Clock::time_point now);

    // From the core.
    void linkChanged(bool up);
    void segmentChanged(int segment, int turn, TSTEPTONE tone);
    void playersChanged(std::vector<std::string> names);
    void diceShown(const dice::TDICERESULT& result);
    // A chat opens: general (no name) or private for the player of that name.
    void chatOpened(std::optional<std::string> privateName);
    void chatChanged(std::string text);
    void chatClosed();
    void message(const std::string& text);

private:
    void join(PageId page, const TJOINREQUEST& request);
    void resume(PageId page, const TRESUMEREQUEST& request);
    void leave(PageId page);
    void roll(PageId page, const TROLLREQUEST& request);
    void type(const std::string& token, const TKEYREQUEST& key);
    void seated(PageId page, const TSEAT& seat);
    void giveUp(const std::string& name);
    bool mayType(const std::string& token) const;
    bool inChat(const std::string& token) const;
    void sendChat(PageId page, const std::string& token);
    void toAll(const std::string& message);
    void wrongCode(PageId page);
    void refuse(PageId page, std::string_view text, const std::string& why);

    TSEATS& seats_;
    const TTABLECODE& code_;
    TREMOTEACTIONS& remote_;
    TPAGES& pages_;
    Log log_;

    std::map<PageId, std::string> tokens_;  // the joined pages and their seats
    bool linkUp_ = false;
    int segment_ = 12;
    int turn_ = 0;
    std::vector<std::string> players_;      // UTF-8, in the remote's order
    std::optional<dice::TDICERESULT> gmDice_;  // the game master's last result
    bool chatOpen_ = false;
    std::optional<std::string> chatPlayer_;    // UTF-8 name of a private chat's player
    std::string chatText_;                     // UTF-8
    std::optional<PageId> rolling_;  // the page a roll under way came from: its results go back to it alone
    std::map<std::string, dice::TDICERESULT> lastRolls_;  // each seat's own last result, by token
};

}  // namespace web
