#pragma once
// VORNWEB started for a test or a benchmark, with arguments and extra environment, in a
// directory of its own; its output is kept there. SIGTERM ends it when the object goes.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/child_wait.h"

extern char** environ;

namespace vorn_test {

// VORNWEB with its arguments and extra environment, in dir, its output in dir/out.txt.
class WebProgram {
public:
    WebProgram(const std::string& dir, const std::vector<std::string>& args, const std::vector<std::string>& env)
        : out_(dir + "/out.txt") {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        const std::string program = std::string(VORN_BIN_DIR) + "/VORNWEB";
        std::vector<std::string> all = {program};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> environment = env;
        for (char** e = environ; *e; ++e) environment.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);
        // The program's working directory is dir (RMVORN.CFG goes there).
        posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
        const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) throw std::runtime_error("VORNWEB cannot be started");
    }
    ~WebProgram() { stop(); }
    WebProgram(const WebProgram&) = delete;
    WebProgram& operator=(const WebProgram&) = delete;

    // SIGTERM, then the exit status (-1 if it had to be killed).
    int stop() {
        if (pid_ <= 0) return status_;
        kill(pid_, SIGTERM);
        status_ = testing_support::waitForChild(pid_, std::chrono::seconds(10));
        pid_ = 0;
        return status_;
    }
    int pid() const { return pid_; }
    std::string output() const {
        std::ifstream in(out_);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::string out_;
    pid_t pid_ = 0;
    int status_ = -1;
};

}  // namespace vorn_test
