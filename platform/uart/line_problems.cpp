/*
 * Port failures are kept in a map under one mutex, and the report's destructor prints from a copy,
 * so output never holds the lock.
 */
#include "platform/uart/line_problems.h"

namespace uart {

void TLineProblems::failed(int com, const std::string& variable, const std::string& value, const std::string& why) {
    std::lock_guard guard(lock_);
    // Assignment replaces the port's earlier reason, so retries don't pile up.
    lines_[com] = variable + "=" + value + ": " + why;
}

void TLineProblems::opened(int com) {
    std::lock_guard guard(lock_);
    // Does nothing for a port that never failed.
    lines_.erase(com);
}

std::vector<std::string> TLineProblems::lines() const {
    std::lock_guard guard(lock_);
    std::vector<std::string> all;
    for (const auto& [com, line] : lines_) all.push_back(line);
    return all;
}

TLineProblemsReport::~TLineProblemsReport() {
    for (const std::string& line : problems_->lines()) out_ << program_ << ": " << line << '\n';
}

}  // namespace uart
