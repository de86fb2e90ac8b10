#pragma once
// The fatal stop of a DOS program: "Runtime error N". Code that meets an I/O error it
// cannot go on from throws RuntimeError; the program's top level runs its body inside
// RuntimeErrorGuard::run, which restores the terminal, prints the report to stderr and
// turns it into a non-zero exit code.
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "platform/dos/ioerror.h"

namespace dos {

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int code, std::string reason);
    explicit RuntimeError(const IoError& error) : RuntimeError(error.code, error.message) {}

    int code() const { return code_; }
    const std::string& reason() const { return reason_; }

private:
    int code_;
    std::string reason_;
};

// Throws RuntimeError for a failed operation; does nothing when error is clear.
void failOnError(const IoError& error);

// The two lines printed for a fatal error: "Runtime error N" and the reason.
std::string runtimeErrorReport(const RuntimeError& error);

// The exit code for error number N: N itself when it fits 1..255, else 255.
int runtimeErrorExitCode(int code);

// Owned by main. The application registers how to give the terminal back; run()
// calls that before printing, so the report lands on a normal screen.
class RuntimeErrorGuard {
public:
    // The callback must stay callable until run() returns, or be cleared with
    // setRestore(nullptr) first (for example by the object it refers to, as it dies).
    void setRestore(std::function<void()> restore) { restore_ = std::move(restore); }

    // Runs body and returns its result; on RuntimeError restores the terminal, writes
    // the report to err and returns the error's exit code.
    int run(const std::function<int()>& body, std::ostream& err);
    int run(const std::function<int()>& body);  // reports to std::cerr

private:
    std::function<void()> restore_;
};

}  // namespace dos
