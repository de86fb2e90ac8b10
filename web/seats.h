#pragma once
// The seats at the table: one per joined player, each held by a token that the page keeps
// in its local storage, so a reload takes the same seat again. A seat whose pages are all
// gone is kept for GRACE, then given up. Pure logic: times are passed in.
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/players.h"

namespace web {

using Clock = std::chrono::steady_clock;

inline constexpr std::size_t MAXSEATS = common::PLAYERROWS;
inline constexpr std::chrono::seconds GRACE{60};

struct TSEAT {
    std::string token;
    std::string name;  // UTF-8, as cleanName made it
    int pages = 0;     // open pages holding the seat
    Clock::time_point goneSince{};  // when the last page went (pages == 0)
    bool autoSend = false;          // every roll of this player goes to the game master
};

enum class TREFUSAL { none, badName, nameTaken, tableFull };

// The line a refused page shows.
std::string_view refusalText(TREFUSAL refusal);

class TSEATS {
public:
    // Makes the tokens; the program passes a random one, tests a counter.
    using TokenSource = std::function<std::string()>;
    explicit TSEATS(TokenSource tokens) : tokens_(std::move(tokens)) { seats_.reserve(MAXSEATS); }

    struct TJOIN {
        TREFUSAL refusal = TREFUSAL::none;
        const TSEAT* seat = nullptr;  // the new seat (its first page counted) unless refused
    };
    // A new seat for the typed name.
    TJOIN join(std::string_view typedName);
    // A page comes back with its token: the seat, with one more page, or nullptr.
    const TSEAT* resume(std::string_view token);
    // A page of the seat went (closed, reloaded, lost).
    void pageGone(std::string_view token, Clock::time_point now);
    // The seat is given up at once; its name, or nothing for an unknown token.
    std::optional<std::string> leave(std::string_view token);
    // Seats whose pages have been gone for GRACE are given up; their names.
    std::vector<std::string> expire(Clock::time_point now);

    const TSEAT* find(std::string_view token) const;
    void setAutoSend(std::string_view token, bool on);
    std::size_t size() const { return seats_.size(); }

private:
    TSEAT* lookup(std::string_view token);

    TokenSource tokens_;
    std::vector<TSEAT> seats_;
};

}  // namespace web
