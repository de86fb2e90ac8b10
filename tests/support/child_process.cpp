/*
 * Starts child programs with posix_spawnp, wiring their descriptors through file actions that the
 * child carries out in the order they were added. runProgram reads the child's output through a
 * pipe until end of file and then collects its exit status. startProgram returns a process id at
 * once, and the child stays uncollected until the caller hands that id to stopProgram. Nothing is
 * kept between calls.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <thread>

namespace vorn_test {
namespace {

// Spawns argv with env and the file actions; returns the error number of a failed start.
int spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
          posix_spawn_file_actions_t& actions, pid_t& pid) {
    if (argv.empty()) return EINVAL;
    std::vector<char*> args;
    // posix_spawnp wants arrays of char* closed by a null pointer. The pointers borrow the strings
    // of argv and env, which outlive the call.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    return posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
}

// The exit status of pid once it has ended (-1: ended by a signal, or not our child);
// nothing while it still runs (with WNOHANG).
std::optional<int> waitFor(pid_t pid, int options = 0) {
    int status = 0;
    pid_t r;
    while ((r = waitpid(pid, &status, options)) < 0 && errno == EINTR) {
    }
    // waitpid returns 0 only under WNOHANG, so a blocking call always yields a value and
    // runProgram may dereference it unchecked.
    if (r == 0) return std::nullopt;
    if (r < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProgramResult runProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    std::array<int, 2> pipeFds{};
    if (pipe2(pipeFds.data(), O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    pid_t pid = -1;
    const int rc = spawn(argv, env, actions, pid);
    posix_spawn_file_actions_destroy(&actions);
    // Our write end has to go before the read loop: while it is open, read never reports end of
    // file.
    close(pipeFds[1]);
    ProgramResult result;
    if (rc != 0) {
        close(pipeFds[0]);
        result.output = "cannot start " + (argv.empty() ? std::string() : argv[0]) + ": " + std::strerror(rc);
        return result;
    }
    std::array<char, 4096> buf{};
    // The output is drained before the child is waited for. A child that fills the pipe blocks in
    // its write, so waiting first could hang both sides.
    for (ssize_t n; (n = read(pipeFds[0], buf.data(), buf.size())) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        result.output.append(buf.data(), static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    result.status = *waitFor(pid);
    return result;
}

pid_t startProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                   const StartOptions& options) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const std::string log = options.log.empty() ? std::string("/dev/null") : options.log.string();
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // dup2 onto itself would keep the close-on-exec flag, so fd 3 is passed through a copy.
    const int passed = options.passFd == 3 ? fcntl(options.passFd, F_DUPFD_CLOEXEC, 10) : options.passFd;
    if (passed >= 0) posix_spawn_file_actions_adddup2(&actions, passed, 3);
    const std::string dir = options.dir.string();
    // Added after the log's open, so a relative log path is resolved against our directory, not
    // the child's.
    if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    pid_t pid = -1;
    const int rc = spawn(argv, env, actions, pid);
    posix_spawn_file_actions_destroy(&actions);
    // Closes only the extra copy made when passFd is 3; otherwise both values are equal and the
    // descriptor stays the caller's.
    if (passed != options.passFd) close(passed);
    if (rc != 0) throw std::runtime_error("cannot start " + (argv.empty() ? std::string() : argv[0]) + ": " + std::strerror(rc));
    return pid;
}

void stopProgram(pid_t pid) {
    // kill treats 0 and negative ids as process groups, so they must not reach it.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end) {
        if (waitFor(pid, WNOHANG)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    // SIGKILL cannot be caught, so this blocking wait ends, and it leaves no zombie behind.
    waitFor(pid);
}

}  // namespace vorn_test
