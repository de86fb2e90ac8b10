/*
 * Works out absolute paths as text and uses them to find the program's own directory and the
 * settings directory. expandPath resolves dots and slashes without consulting the disk, so
 * symbolic links are not followed. settingsDirectory gathers the facts from the system, leaves the
 * decision to chooseSettingsDirectory, and then creates the chosen directory if it is not the
 * program's own.
 */
#include "platform/dos/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace dos {

std::string currentDirectory() {
    std::vector<char> buf(PATH_MAX);
    while (::getcwd(buf.data(), buf.size()) == nullptr) {
        // ERANGE means the buffer was too small, so it is doubled and the call repeated; other
        // errors give the root.
        if (errno != ERANGE) return "/";
        buf.resize(buf.size() * 2);
    }
    return buf.data();
}

std::string expandPath(std::string_view path, std::string_view base) {
    std::string whole = (!path.empty() && path.front() == '/')
                            ? std::string(path)
                            : std::string(base) + "/" + std::string(path);
    std::vector<std::string_view> parts;
    // The parts are views into whole, which therefore has to stay alive and unchanged until out is
    // built.
    std::string_view rest = whole;
    while (!rest.empty()) {
        auto slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // A ".." at the root is dropped. For example "../c//./d" against "/a/b" leaves the
            // parts a, c, d and gives "/a/c/d".
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string out;
    for (auto part : parts) {
        out += '/';
        out += part;
    }
    return out.empty() ? "/" : out;
}

std::string expandPath(std::string_view path) { return expandPath(path, currentDirectory()); }

PathParts splitPath(std::string_view path) {
    auto slash = path.rfind('/');
    std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    std::string_view file = path.substr(nameStart);
    auto dot = file.rfind('.');
    // With the dot at the end of the name the extension comes out empty, as for ".profile";
    // "a.tar.gz" splits into "a.tar" and ".gz".
    if (dot == 0 || dot == std::string_view::npos) dot = file.size();
    return {std::string(path.substr(0, nameStart)), std::string(file.substr(0, dot)),
            std::string(file.substr(dot))};
}

std::string joinPath(std::string_view dir, std::string_view name) {
    if (dir.empty()) return std::string(name);
    std::string out(dir);
    if (out.back() != '/') out += '/';
    return out + std::string(name);
}

std::string programPath() {
    std::vector<char> buf(PATH_MAX);
    for (;;) {
        ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) return {};
        // readlink cuts a long target short without an error and adds no terminator, so a
        // completely filled buffer may hold a truncated path and is retried at twice the size.
        if (static_cast<std::size_t>(n) < buf.size()) return std::string(buf.data(), n);
        buf.resize(buf.size() * 2);
    }
}

std::string programDirectory() {
    std::string exe = programPath();
    if (exe.empty()) return currentDirectory();
    std::string dir = splitPath(exe).dir;
    // The trailing '/' goes, except when the directory is the root itself: "/usr/bin/" becomes
    // "/usr/bin" but "/" stays.
    if (dir.size() > 1) dir.pop_back();
    return dir;
}

std::string chooseSettingsDirectory(const std::string& programDir, bool programDirWritable,
                                    std::string_view xdgConfigHome, std::string_view home,
                                    std::string_view product) {
    if (programDirWritable) return programDir;
    // A relative value is passed over, so the result doesn't depend on the current directory.
    if (!xdgConfigHome.empty() && xdgConfigHome.front() == '/')
        return joinPath(expandPath(xdgConfigHome, "/"), product);
    if (!home.empty() && home.front() == '/')
        return joinPath(joinPath(expandPath(home, "/"), ".config"), product);
    return programDir;
}

namespace {

// mkdir -p for the per-user directory; failures show up later when the files are opened.
void makeDirectories(const std::string& dir, mode_t mode) {
    // The search starts at 1 to skip the leading '/'. "/a/b" makes "/a" and then, when no slash is
    // left, the whole path; directories that already exist merely make mkdir fail.
    for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
        ::mkdir(dir.substr(0, slash).c_str(), mode);
        if (slash == std::string::npos) return;
    }
}

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

std::string settingsDirectory(std::string_view product) {
    std::string programDir = programDirectory();
    bool writable = ::access(programDir.c_str(), W_OK) == 0;
    std::string dir = chooseSettingsDirectory(programDir, writable, environment("XDG_CONFIG_HOME"),
                                              environment("HOME"), product);
    if (dir != programDir) makeDirectories(dir, 0700);
    return dir;
}

}  // namespace dos
