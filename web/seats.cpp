#include "web/seats.h"

#include <algorithm>

#include "web/names.h"

namespace web {

std::string_view refusalText(TREFUSAL refusal) {
    switch (refusal) {
    case TREFUSAL::badName: return "A name is 1 to 15 letters, digits or signs.";
    case TREFUSAL::nameTaken: return "That name is taken: choose another.";
    case TREFUSAL::tableFull: return "The table is full.";
    case TREFUSAL::none: break;
    }
    return "";
}

TSEATS::TJOIN TSEATS::join(std::string_view typedName) {
    const auto name = cleanName(typedName);
    if (!name) return {TREFUSAL::badName, nullptr};
    // Names are compared as the link carries them, so two spellings that give the same
    // bytes there are one name.
    const std::string wire = nameToCp437(*name);
    for (const TSEAT& seat : seats_)
        if (nameToCp437(seat.name) == wire) return {TREFUSAL::nameTaken, nullptr};
    if (seats_.size() >= MAXSEATS) return {TREFUSAL::tableFull, nullptr};
    seats_.push_back(TSEAT{tokens_(), *name, 1});
    return {TREFUSAL::none, &seats_.back()};
}

const TSEAT* TSEATS::resume(std::string_view token) {
    TSEAT* seat = lookup(token);
    if (seat) ++seat->pages;
    return seat;
}

void TSEATS::pageGone(std::string_view token, Clock::time_point now) {
    TSEAT* seat = lookup(token);
    if (!seat || seat->pages == 0) return;
    if (--seat->pages == 0) seat->goneSince = now;
}

std::optional<std::string> TSEATS::leave(std::string_view token) {
    const auto it = std::find_if(seats_.begin(), seats_.end(), [&](const TSEAT& s) { return s.token == token; });
    if (it == seats_.end()) return std::nullopt;
    std::string name = std::move(it->name);
    seats_.erase(it);
    return name;
}

std::vector<std::string> TSEATS::expire(Clock::time_point now) {
    std::vector<std::string> gone;
    std::erase_if(seats_, [&](TSEAT& seat) {
        if (seat.pages > 0 || now - seat.goneSince < GRACE) return false;
        gone.push_back(std::move(seat.name));
        return true;
    });
    return gone;
}

const TSEAT* TSEATS::find(std::string_view token) const {
    const auto it = std::find_if(seats_.begin(), seats_.end(), [&](const TSEAT& s) { return s.token == token; });
    return it == seats_.end() ? nullptr : &*it;
}

void TSEATS::setAutoSend(std::string_view token, bool on) {
    if (TSEAT* seat = lookup(token)) seat->autoSend = on;
}

TSEAT* TSEATS::lookup(std::string_view token) {
    return const_cast<TSEAT*>(std::as_const(*this).find(token));
}

}  // namespace web
