#include "migrate/clash.h"

#include <sys/stat.h>

#include "platform/dos/names.h"

namespace migrate {
namespace {

// A file as the system sees it: existing files are told apart by device and inode (so
// links and other spellings are caught); a file yet to be created by its name, which
// matches other letter cases as opening and creating do.
struct FileIdentity {
    std::string path;
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
};

FileIdentity identify(const std::string& path) {
    FileIdentity id{path};
    if (auto found = dos::findExisting(path)) {
        struct stat st {};
        if (::stat(found->c_str(), &st) == 0) {
            id.exists = true;
            id.device = st.st_dev;
            id.inode = st.st_ino;
        }
    }
    return id;
}

bool sameFile(const FileIdentity& a, const FileIdentity& b) {
    if (a.exists != b.exists) return false;
    if (a.exists) return a.device == b.device && a.inode == b.inode;
    return dos::sameName(a.path, b.path);
}

}  // namespace

std::optional<std::string> findClash(const MIGRATIONPATHS& paths) {
    const FileIdentity outputs[] = {identify(paths.FILENAMEOUT), identify(paths.FILEEXTOUT)};
    const FileIdentity inputs[] = {identify(paths.FILENAMEIN), identify(paths.FILEEXTIN)};
    for (const auto& out : outputs)
        for (const auto& in : inputs)
            if (sameFile(out, in))
                return "Cannot write " + out.path + ": it is " + in.path + ", which is being converted.";
    if (sameFile(outputs[0], outputs[1]))
        return "Cannot write the new characters and their profiles both to " + outputs[0].path + ".";
    return std::nullopt;
}

}  // namespace migrate
