/*
 * Finds, lists, deletes and renames files by names whose ASCII letters match in either case.
 * Comparing, sorting and wildcard matching share foldCase, so they agree on which letters are
 * equal. deleteFile, renameFile and the two existence checks first pass the path to findExisting
 * and then give the system the spelling found on disk. searchDirectory and deleteMatching take the
 * directory as written and ignore case only in the entry names.
 */
#include "platform/dos/names.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/dos/paths.h"

namespace dos {

namespace {

char foldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool lessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return foldCase(x) < foldCase(y); });
}

// stat follows links, so a dangling link counts as absent.
bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Glob match, iterative with backtracking to the last '*' so that no pattern can make
// it take exponential time.
bool globMatch(std::string_view name, std::string_view pattern) {
    // starP is the place of the last '*' in the pattern, and starN the place in the name where the
    // text it covers ends.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        // Tested before the literal comparison, so a '*' in the pattern is a wildcard even where
        // the name has a '*' too. It covers nothing at first.
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || foldCase(pattern[p]) == foldCase(name[n]))) {
            ++n;
            ++p;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the last '*' takes one more character and matching resumes behind it.
            // For "AAB" against "*AB", the B fails on the second A; the '*' then takes the first A
            // and "AB" fits.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up, so the match holds only if nothing but '*' was left of the pattern.
    return p == pattern.size();
}

// The entry of dir whose name equals `name` ignoring case; the first in byte order.
std::optional<std::string> findInDirectory(const std::string& dir, const std::string& name) {
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return std::nullopt;
    std::optional<std::string> best;
    while (dirent* e = ::readdir(d)) {
        std::string candidate = e->d_name;
        // readdir promises no order, so keeping the smallest name makes the choice repeatable:
        // "README" wins over "readme".
        if (sameName(candidate, name) && (!best || candidate < *best)) best = candidate;
    }
    ::closedir(d);
    return best;
}

}  // namespace

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return foldCase(x) == foldCase(y); });
}

bool hasExtension(std::string_view path, std::string_view ext) {
    auto slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return name.size() >= ext.size() && sameName(name.substr(name.size() - ext.size()), ext);
}

bool matchesWildcard(std::string_view name, std::string_view pattern) {
    if (globMatch(name, pattern)) return true;
    // "README" has no dot and fails "*.*" above; without the last two characters the pattern is
    // "*", which matches. A name with a dot gets no second try.
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
        name.find('.') == std::string_view::npos)
        return globMatch(name, pattern.substr(0, pattern.size() - 2));
    return false;
}

std::optional<std::string> findExisting(const std::string& path) {
    if (path.empty()) return std::nullopt;
    if (exists(path)) return path;
    // Rebuild the path one component at a time, taking each as it exists on disk.
    std::string result = path.front() == '/' ? "/" : "";
    std::size_t start = 0;
    // The last part ends at path.size(), which moves start one past it and ends the loop. Empty
    // parts, as in "a//b/", are skipped.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        std::string next = joinPath(result, part);
        // A part that exists as written is preferred, and the directory is scanned only when it
        // does not. "." and ".." are kept as they are.
        if (part != "." && part != ".." && !exists(next)) {
            // For the first part of a relative path result is still empty, which findInDirectory
            // reads as the current directory.
            auto match = findInDirectory(result, part);
            if (!match) return std::nullopt;
            next = joinPath(result, *match);
        }
        result = next;
    }
    // "." and ".." were added without a check, so the whole path is tested once more.
    return exists(result) ? std::optional<std::string>(result) : std::nullopt;
}

bool fileExists(const std::string& path) {
    auto found = findExisting(path);
    struct stat st {};
    return found && ::stat(found->c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string existingDirectory(const std::string& path) {
    auto found = findExisting(path);
    struct stat st {};
    // A name that belongs to something other than a directory also gives the empty string.
    return found && ::stat(found->c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? *found : std::string();
}

// The cast keeps bytes from 0x80 up from counting as negative where char is signed; they pass
// unchanged, and so does UTF-8 text.
std::string printableText(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return text;
}

IoResult<std::vector<DirEntry>> searchDirectory(const std::string& dir,
                                                std::string_view pattern, SearchFor what) {
    IoResult<std::vector<DirEntry>> result;
    std::string where = dir.empty() ? "." : dir;
    DIR* d = ::opendir(where.c_str());
    if (!d) {
        result.error = ioErrorFromErrno(errno, "search", where);
        return result;
    }
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name.empty() || name.front() == '.' || !matchesWildcard(name, pattern)) continue;
        struct stat st {};
        // stat looks through links, so a link to a directory is listed as a directory.
        if (::stat(joinPath(where, name).c_str(), &st) != 0) continue;
        bool isDir = S_ISDIR(st.st_mode);
        // Devices, pipes and sockets are left out, even for SearchFor::both.
        if (!isDir && !S_ISREG(st.st_mode)) continue;
        if ((what == SearchFor::files && isDir) || (what == SearchFor::directories && !isDir))
            continue;
        result.value.push_back({std::move(name), isDir});
    }
    ::closedir(d);
    // Names that differ only in case compare as equal here, so their order among themselves is not
    // fixed.
    std::sort(result.value.begin(), result.value.end(),
              [](const DirEntry& a, const DirEntry& b) { return lessIgnoringCase(a.name, b.name); });
    return result;
}

IoError deleteFile(const std::string& path) {
    auto found = findExisting(path);
    if (!found) return ioError(ioFileNotFound, "delete " + path + ": no such file");
    // Deleting changes the disk, so an errno without a DOS number is reported as the write error,
    // 101.
    if (::unlink(found->c_str()) != 0) return ioErrorFromErrno(errno, "delete", *found, true);
    return {};
}

IoError renameFile(const std::string& from, const std::string& to) {
    auto found = findExisting(from);
    if (!found) return ioError(ioFileNotFound, "rename " + from + ": no such file");
    // The system's rename replaces a file already called `to`. As `to` is not looked up, one whose
    // name differs in case stays beside the new one.
    if (::rename(found->c_str(), to.c_str()) != 0)
        return ioErrorFromErrno(errno, "rename", *found, true);
    return {};
}

IoResult<int> deleteMatching(const std::string& dir, std::string_view pattern) {
    IoResult<int> result;
    // The listing is complete before the first deletion, so no directory is being read while its
    // entries vanish.
    auto listing = searchDirectory(dir, pattern, SearchFor::files);
    if (listing.error) {
        result.error = listing.error;
        return result;
    }
    std::string where = dir.empty() ? "." : dir;
    for (const auto& entry : listing.value) {
        std::string path = joinPath(where, entry.name);
        if (::unlink(path.c_str()) != 0) {
            result.error = ioErrorFromErrno(errno, "delete", path, true);
            return result;
        }
        ++result.value;
    }
    return result;
}

}  // namespace dos
