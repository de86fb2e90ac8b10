#pragma once
// History lists: the texts recently entered in input lines, kept by history id for the
// whole run (in memory only). One THistoryLists belongs to the program and is handed to
// the history views and file dialogs that use it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class THistoryLists {
public:
    static constexpr std::size_t maxEntries = 20;

    // Puts s at the front of list id (moving it there when it is already in the list);
    // empty texts are not recorded, and the oldest entry goes beyond maxEntries.
    void add(std::uint16_t id, std::string_view s);
    // The entries of list id, most recent first (empty for an unknown id).
    const std::vector<std::string>& entries(std::uint16_t id) const;

private:
    std::map<std::uint16_t, std::vector<std::string>> lists_;
};

}  // namespace tv
