/*
 * Turns page requests into changes of seats and calls to the remote core, and the core's reports
 * into replies to the pages. A page counts as joined while it has an entry in the map from page to
 * seat token, and several pages may share one token. The last reported link, segment, players,
 * game master's dice and chat are kept, so that a page seated later can be brought up to date. A
 * roll is marked with its page while it runs, which tells a player's results from the game
 * master's.
 */
#include "web/table.h"

#include <type_traits>
#include <utility>

#include "web/names.h"

namespace web {

TTABLE::TTABLE(TSEATS& seats, const TTABLECODE& code, TREMOTEACTIONS& remote, TPAGES& pages, Log log)
    : seats_(seats), code_(code), remote_(remote), pages_(pages), log_(std::move(log)) {}

void TTABLE::received(PageId page, const TPAGEREQUEST& request, Clock::time_point) {
    // Join and resume are handled first, as they are the only requests a page without a seat may
    // send.
    if (const auto* join = std::get_if<TJOINREQUEST>(&request)) return this->join(page, *join);
    if (const auto* again = std::get_if<TRESUMEREQUEST>(&request)) return resume(page, *again);
    const auto joined = tokens_.find(page);
    if (joined == tokens_.end()) {
        // Only a seated page plays: anything else before a seat breaks the rules.
        log_("refused: a page sent a request before joining");
        return pages_.close(page);
    }
    // Copied because a leave request erases the map entry it comes from.
    const std::string token = joined->second;
    std::visit(
        [&](const auto& r) {
            using R = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<R, TLEAVEREQUEST>) {
                leave(page);
            } else if constexpr (std::is_same_v<R, TROLLREQUEST>) {
                roll(page, r);
            } else if constexpr (std::is_same_v<R, TSENDDICEREQUEST>) {
                const auto last = lastRolls_.find(token);
                // A seat that has not rolled yet has nothing to send.
                if (last != lastRolls_.end()) remote_.sendDice(last->second);
            } else if constexpr (std::is_same_v<R, TAUTOSENDREQUEST>) {
                seats_.setAutoSend(token, r.on);
            } else if constexpr (std::is_same_v<R, TKEYREQUEST>) {
                type(token, r);
            } else if constexpr (std::is_same_v<R, TCLOSECHATREQUEST>) {
                if (inChat(token)) remote_.closeChat();
            }
            // A step reaches a running explosion without waiting for this thread; a late
            // one (the explosion over) has nothing to do.
        },
        request);
}

void TTABLE::join(PageId page, const TJOINREQUEST& request) {
    if (tokens_.count(page)) return refuse(page, "This page has a seat already.", "a second join from one page");
    // The code is checked before the name, so a page without it is not told which names are taken.
    if (!code_.accepts(request.code)) return wrongCode(page);
    const TSEATS::TJOIN joined = seats_.join(request.name);
    if (joined.refusal != TREFUSAL::none) return refuse(page, refusalText(joined.refusal), "a join: " + std::string(refusalText(joined.refusal)));
    // A copy, so the calls below do not depend on a pointer into the seats' own storage.
    const TSEAT seat = *joined.seat;
    log_(seat.name + " joined");
    // The players list is not changed here; it is replaced when the core reports through
    // playersChanged.
    remote_.addPlayer(nameToCp437(seat.name));
    seated(page, seat);
}

void TTABLE::resume(PageId page, const TRESUMEREQUEST& request) {
    if (tokens_.count(page)) return refuse(page, "This page has a seat already.", "a second join from one page");
    if (!code_.accepts(request.code)) return wrongCode(page);
    // The core is not told: the player was added when the seat was first taken and stays until it
    // is given up.
    const TSEAT* seat = seats_.resume(request.token);
    // A seat given up meanwhile: the page shows the join form again.
    if (!seat) return pages_.send(page, refusedReply("Your seat was given up: join again."));
    seated(page, *seat);
}

void TTABLE::seated(PageId page, const TSEAT& seat) {
    // From here on the page is included in what goes to all.
    tokens_[page] = seat.token;
    pages_.send(page, joinedReply(seat.token, seat.name, seat.autoSend));
    pages_.send(page, linkReply(linkUp_));
    // The tone belongs to the moment of a change and is not kept, so a page that arrives later
    // gets none.
    pages_.send(page, segmentReply(segment_, turn_, TSTEPTONE::none));
    pages_.send(page, playersReply(players_));
    if (gmDice_) pages_.send(page, diceReply(*gmDice_, true, false));
    if (inChat(seat.token)) sendChat(page, seat.token);
}

void TTABLE::leave(PageId page) {
    // The caller has checked that the page is joined; at would throw otherwise.
    const std::string token = tokens_.at(page);
    const auto name = seats_.leave(token);
    lastRolls_.erase(token);
    // Every page of the seat is sent back to the join form.
    for (auto it = tokens_.begin(); it != tokens_.end();) {
        // The same seat may be open in several pages, so the whole map is searched by token.
        if (it->second != token) {
            ++it;
            continue;
        }
        pages_.send(it->first, leftReply());
        it = tokens_.erase(it);
    }
    if (name) {
        log_(*name + " left");
        remote_.removePlayer(nameToCp437(*name));
    }
}

void TTABLE::closed(PageId page, Clock::time_point now) {
    const auto it = tokens_.find(page);
    // True for a page that never joined and for one whose seat was left, so neither is counted off
    // a seat.
    if (it == tokens_.end()) return;
    seats_.pageGone(it->second, now);
    tokens_.erase(it);
}

void TTABLE::tick(Clock::time_point now) {
    // An expired seat has no open pages, so there is no page to tell.
    for (const std::string& name : seats_.expire(now)) giveUp(name);
}

void TTABLE::giveUp(const std::string& name) {
    log_(name + " left (page gone for " + std::to_string(GRACE.count()) + " s)");
    remote_.removePlayer(nameToCp437(name));
}

void TTABLE::roll(PageId page, const TROLLREQUEST& request) {
    // diceShown is called while roll runs and reads this mark. If page 7 rolls an explosion of
    // three steps, all three results go to page 7. The mark must be cleared afterwards, or the
    // game master's next result would go there too.
    rolling_ = page;
    remote_.roll(request.expression, page);
    rolling_.reset();
}

void TTABLE::diceShown(const dice::TDICERESULT& result) {
    // With no page's roll under way the result is the game master's: it is shown to all and kept
    // for pages that join later.
    if (!rolling_) {
        gmDice_ = result;
        return toAll(diceReply(result, true, false));
    }
    const auto page = tokens_.find(*rolling_);
    if (page == tokens_.end()) return;  // the page went while its explosion ran
    // Each step of an explosion replaces the one before, so the last step is what a later send
    // request passes on.
    lastRolls_[page->second] = result;
    const TSEAT* seat = seats_.find(page->second);
    // Automatic sending needs the link; when it is down the player still sees the roll, and the
    // reply tells the page it was not sent.
    const bool send = seat && seat->autoSend && linkUp_;
    if (send) remote_.sendDice(result);
    pages_.send(page->first, diceReply(result, false, send));
}

void TTABLE::type(const std::string& token, const TKEYREQUEST& key) {
    // A key that arrives just after the chat closed, or from a page outside a private
    // chat, types nothing.
    if (mayType(token)) remote_.typeKey(key);
}

bool TTABLE::inChat(const std::string& token) const {
    if (!chatOpen_) return false;
    // An open chat without a player's name is the general one.
    if (!chatPlayer_) return true;
    const TSEAT* seat = seats_.find(token);
    // Both names are UTF-8 here: the core's name was converted when the chat opened.
    return seat && seat->name == *chatPlayer_;
}

// Who sees a chat may type in it: everyone in a general chat, its player in a private one.
bool TTABLE::mayType(const std::string& token) const { return inChat(token); }

void TTABLE::sendChat(PageId page, const std::string& token) {
    pages_.send(page, chatReply(chatOpen_, chatPlayer_.has_value(), mayType(token), chatText_));
}

void TTABLE::linkChanged(bool up) {
    // A repeated report of the same state is neither logged nor sent.
    if (up == linkUp_) return;
    linkUp_ = up;
    log_(up ? "link up" : "link down");
    toAll(linkReply(up));
}

void TTABLE::segmentChanged(int segment, int turn, TSTEPTONE tone) {
    segment_ = segment;
    turn_ = turn;
    toAll(segmentReply(segment, turn, tone));
}

void TTABLE::playersChanged(std::vector<std::string> names) {
    players_.clear();
    // Names arrive from the core in CP437 and are kept in UTF-8, the form the pages get.
    for (const std::string& name : names) players_.push_back(cp437ToUtf8(name));
    toAll(playersReply(players_));
}

void TTABLE::chatOpened(std::optional<std::string> privateName) {
    chatOpen_ = true;
    // Cleared first, or a general chat opened after a private one would still be limited to that
    // player.
    chatPlayer_.reset();
    if (privateName) chatPlayer_ = cp437ToUtf8(*privateName);
    chatText_.clear();
    for (const auto& [page, token] : tokens_)
        if (inChat(token)) sendChat(page, token);
}

void TTABLE::chatChanged(std::string text) {
    // The text is the whole chat so far and replaces the old one; it is not appended.
    chatText_ = chatTextToUtf8(text);
    for (const auto& [page, token] : tokens_)
        if (inChat(token)) sendChat(page, token);
}

void TTABLE::chatClosed() {
    if (!chatOpen_) return;
    // Collected while the chat still counts as open, because inChat is false for everyone once the
    // flag is cleared.
    std::vector<PageId> shown;
    for (const auto& [page, token] : tokens_)
        if (inChat(token)) shown.push_back(page);
    chatOpen_ = false;
    // The pages that showed it keep its text to download.
    for (const PageId page : shown) pages_.send(page, chatReply(false, chatPlayer_.has_value(), false, chatText_));
    // Only now, since the replies above still tell whether the chat was private. The text stays
    // until the next chat opens.
    chatPlayer_.reset();
}

void TTABLE::message(const std::string& text) {
    log_(text);
    toAll(messageReply(text));
}

void TTABLE::toAll(const std::string& message) {
    // Pages still at the join form have no entry here and get nothing.
    for (const auto& [page, token] : tokens_) pages_.send(page, message);
}

// A wrong code also closes the page, so codes cannot be tried one after another on it.
void TTABLE::wrongCode(PageId page) {
    // The refusal must go before the close: a session writes what is already queued, but drops
    // what is sent after it began to close.
    refuse(page, "Wrong table code.", "a wrong table code");
    pages_.close(page);
}

void TTABLE::refuse(PageId page, std::string_view text, const std::string& why) {
    // The log gets its own wording, and the page sees only the text meant for the player.
    log_("refused: " + why);
    pages_.send(page, refusedReply(text));
}

}  // namespace web
