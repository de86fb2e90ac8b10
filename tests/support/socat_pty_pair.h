#pragma once
// Two pseudo-terminals joined by socat, like a null-modem cable: their paths are
// first() and second() in a scratch directory of their own. socat ends and the
// directory goes when the object does.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/scratch_dir.h"

extern char** environ;

namespace testing_support {

class SocatPtyPair {
public:
    SocatPtyPair() : first_(dir_.file("com1")), second_(dir_.file("com2")) {
        const std::string a = "pty,raw,echo=0,link=" + first_;
        const std::string b = "pty,raw,echo=0,link=" + second_;
        const char* argv[] = {"socat", a.c_str(), b.c_str(), nullptr};
        if (posix_spawnp(&pid_, "socat", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            throw std::runtime_error("socat cannot be started");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!(std::filesystem::exists(first_) && std::filesystem::exists(second_))) {
            if (std::chrono::steady_clock::now() > deadline) {
                stop();
                throw std::runtime_error("socat made no pty pair");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~SocatPtyPair() { stop(); }
    SocatPtyPair(const SocatPtyPair&) = delete;
    SocatPtyPair& operator=(const SocatPtyPair&) = delete;

    const std::string& first() const { return first_; }
    const std::string& second() const { return second_; }

private:
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

    ScratchDir dir_;
    std::string first_;
    std::string second_;
    pid_t pid_ = 0;
};

}  // namespace testing_support
