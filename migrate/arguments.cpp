#include "migrate/arguments.h"

#include "charfiles/extfile.h"
#include "platform/dos/names.h"
#include "platform/dos/paths.h"

namespace migrate {
namespace {

constexpr std::string_view CHREXT = ".CHR";

// The split path put back together, with ".CHR" when it has no extension.
std::string withCharacterExtension(const dos::PathParts& parts) {
    return parts.dir + parts.name + (parts.ext.empty() ? std::string(CHREXT) : parts.ext);
}

}  // namespace

std::optional<MIGRATIONPATHS> formPaths(std::span<const std::string> args, std::string_view cwd) {
    if (args.empty() || args.size() > 2) return std::nullopt;
    for (const auto& arg : args)
        if (arg.empty()) return std::nullopt;

    MIGRATIONPATHS paths;
    const auto old = dos::splitPath(dos::expandPath(args[0], cwd));
    if (!old.ext.empty() && !dos::sameName(old.ext, CHREXT)) return std::nullopt;
    paths.FILENAMEIN = withCharacterExtension(old);
    paths.FILEEXTIN = charfiles::extPathFor(paths.FILENAMEIN);

    if (args.size() == 1) {
        paths.INPLACE = true;
        paths.FILENAMEOUT = old.dir + std::string(TEMPCHRNAME);
        paths.FILEEXTOUT = old.dir + std::string(TEMPEXTNAME);
        return paths;
    }
    // The new file's extension is taken as given, whatever it is.
    paths.FILENAMEOUT = withCharacterExtension(dos::splitPath(dos::expandPath(args[1], cwd)));
    paths.FILEEXTOUT = charfiles::extPathFor(paths.FILENAMEOUT);
    return paths;
}

}  // namespace migrate
