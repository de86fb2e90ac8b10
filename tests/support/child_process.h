#pragma once
// Starting other programs from the end-to-end tests, without a shell: one run to its end
// with its output kept, or one left running in the background until the test ends it.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vorn_test {

struct ProgramResult {
    int status = -1;     // the exit status; -1 when it could not start or was killed
    std::string output;  // stdout and stderr together
};

// Runs argv[0] (looked up in PATH) with the environment env ("NAME=value") and stdin on
// /dev/null, and waits for it to end.
ProgramResult runProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env);

struct StartOptions {
    std::filesystem::path dir;  // the working directory; empty: ours
    std::filesystem::path log;  // where stdout and stderr go; empty: /dev/null
    int passFd = -1;            // when >= 0, this descriptor of ours is the child's fd 3
};

// Starts argv[0] (looked up in PATH) in the background; returns its process id. Throws
// std::runtime_error when it cannot start.
pid_t startProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                   const StartOptions& options);

// Sends SIGTERM to a program startProgram started and waits for it, giving it up to
// two seconds before SIGKILL.
void stopProgram(pid_t pid);

}  // namespace vorn_test
