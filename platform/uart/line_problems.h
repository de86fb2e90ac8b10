#pragma once
// Why COM ports named by VORN_COMn could not be opened: the line factory fills it while
// the program runs (a port that opens later drops its entry), and the program prints it
// once the screen is given back, where the only word on screen was the box's "Check for
// Proper COM Port.". Safe to use from any thread.
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace uart {

class TLineProblems {
public:
    void failed(int com, const std::string& variable, const std::string& value, const std::string& why);
    void opened(int com);
    // "VORN_COM1=bogus:value: reason", one line per port whose last try failed, in COM order.
    std::vector<std::string> lines() const;

private:
    mutable std::mutex lock_;
    std::map<int, std::string> lines_;
};

// Writes the problems to `out` as "PROGRAM: line" when it goes. A program makes it before
// its screen, so it goes after the screen has been given back, on every way out.
class TLineProblemsReport {
public:
    TLineProblemsReport(std::string program, std::ostream& out)
        : program_(std::move(program)), out_(out), problems_(std::make_shared<TLineProblems>()) {}
    ~TLineProblemsReport();
    TLineProblemsReport(const TLineProblemsReport&) = delete;
    TLineProblemsReport& operator=(const TLineProblemsReport&) = delete;

    // For linesFromEnvironment.
    const std::shared_ptr<TLineProblems>& problems() const { return problems_; }

private:
    std::string program_;
    std::ostream& out_;
    std::shared_ptr<TLineProblems> problems_;
};

}  // namespace uart
