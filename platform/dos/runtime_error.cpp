#include "platform/dos/runtime_error.h"

#include <iostream>

#include "platform/dos/names.h"

namespace dos {

RuntimeError::RuntimeError(int code, std::string reason)
    : std::runtime_error("Runtime error " + std::to_string(code) + ": " + reason),
      code_(code),
      reason_(std::move(reason)) {}

void failOnError(const IoError& error) {
    if (error.failed()) throw RuntimeError(error);
}

std::string runtimeErrorReport(const RuntimeError& error) {
    // The reason may quote a file name; control characters in it must not break the
    // report over lines or drive the terminal.
    return "Runtime error " + std::to_string(error.code()) + "\n" + printableText(error.reason()) + "\n";
}

int runtimeErrorExitCode(int code) { return code >= 1 && code <= 255 ? code : 255; }

int RuntimeErrorGuard::run(const std::function<int()>& body, std::ostream& err) {
    try {
        return body();
    } catch (const RuntimeError& error) {
        if (restore_) restore_();
        err << runtimeErrorReport(error) << std::flush;
        return runtimeErrorExitCode(error.code());
    }
}

int RuntimeErrorGuard::run(const std::function<int()>& body) { return run(body, std::cerr); }

}  // namespace dos
