/*
 * Keeps a list of recent texts for each id, newest first and without duplicates.
 */
#include "platform/tv/historylist.h"

#include <algorithm>

namespace tv {

void THistoryLists::add(std::uint16_t id, std::string_view s) {
    if (s.empty()) return;
    std::vector<std::string>& list = lists_[id];
    list.erase(std::remove(list.begin(), list.end(), s), list.end());
    list.insert(list.begin(), std::string(s));
    if (list.size() > maxEntries) list.resize(maxEntries);
}

const std::vector<std::string>& THistoryLists::entries(std::uint16_t id) const {
    // Static, so the reference returned for an unknown id stays valid and the lookup creates no
    // list.
    static const std::vector<std::string> none;
    const auto it = lists_.find(id);
    return it == lists_.end() ? none : it->second;
}

}  // namespace tv
