#include "link/transcripts.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/dos/names.h"
#include "platform/dos/paths.h"

namespace comlink {

void TCHATTRANSCRIPTS::OPENING(const std::string& path) {
    const std::string full = dos::expandPath(path);
    if (std::find(created_.begin(), created_.end(), full) != created_.end()) return;
    if (dos::findExisting(full)) return;
    created_.push_back(full);
}

void TCHATTRANSCRIPTS::DELETEALL() {
    for (const std::string& path : created_) {
        // Only the name as formed: a file that differs in letter case is another one's.
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            [[maybe_unused]] const auto ignored = dos::deleteFile(path);
        }
    }
    created_.clear();
}

}  // namespace comlink
