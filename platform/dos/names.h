#pragma once
// DOS file names on a case-sensitive file system: names compare and match wildcards
// without regard to letter case, and an existing file is found whatever the case of
// the name it is asked for by. Only ASCII letters fold; other bytes compare as they are.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/ioerror.h"

namespace dos {

// True when a and b are the same name ignoring letter case.
bool sameName(std::string_view a, std::string_view b);

// True when the file name in path ends in ext (".CHR"), ignoring letter case.
bool hasExtension(std::string_view path, std::string_view ext);

// Wildcard match ignoring case: '*' matches any run of characters, '?' exactly one.
// As under DOS, a pattern ending in ".*" also matches a name without any extension, so
// "*.*" matches every name.
bool matchesWildcard(std::string_view name, std::string_view pattern);

// The path of the existing file or directory that `path` names: the path itself when it
// exists as written, otherwise the one whose components match it ignoring case (where
// several do, the first in byte order). Empty when there is none.
std::optional<std::string> findExisting(const std::string& path);

// True when a regular file exists under path (matched ignoring case).
bool fileExists(const std::string& path);

// The directory that path names as it is on disk (matched ignoring case); empty when
// there is none.
std::string existingDirectory(const std::string& path);

// The text with control bytes shown as '?': a name from a damaged or hostile file,
// written to the console, must not break a line or drive the terminal.
std::string printableText(std::string text);

struct DirEntry {
    std::string name;  // the name as stored on disk
    bool isDirectory = false;
};

enum class SearchFor { files, directories, both };

// The entries of dir whose names match the wildcard, sorted ignoring case. "." and
// ".." are never listed, nor hidden entries (names starting with '.'). Entries that
// cannot be examined (dangling links) are skipped.
IoResult<std::vector<DirEntry>> searchDirectory(const std::string& dir,
                                                std::string_view pattern, SearchFor what);

// Deletes the file that path names (matched ignoring case).
IoError deleteFile(const std::string& path);

// Renames the file `from` (matched ignoring case) to exactly `to`.
IoError renameFile(const std::string& from, const std::string& to);

// Deletes every regular file in dir whose name matches the wildcard; value is the
// number deleted. Stops at the first failure and reports it.
IoResult<int> deleteMatching(const std::string& dir, std::string_view pattern);

}  // namespace dos
