#include "migrate/arguments.h"

#include "platform/dos/names.h"
#include "platform/dos/paths.h"

namespace migrate {
namespace {

constexpr std::string_view CHREXT = ".CHR";
constexpr std::string_view EXTEXT = ".EXT";

}  // namespace

std::optional<MIGRATIONPATHS> formPaths(std::span<const std::string> args, std::string_view cwd) {
    if (args.empty() || args.size() > 2) return std::nullopt;
    for (const auto& arg : args)
        if (arg.empty()) return std::nullopt;

    MIGRATIONPATHS paths;
    const auto old = dos::splitPath(dos::expandPath(args[0], cwd));
    if (!old.ext.empty() && !dos::sameName(old.ext, CHREXT)) return std::nullopt;
    paths.FILENAMEIN = old.dir + old.name + (old.ext.empty() ? std::string(CHREXT) : old.ext);
    paths.FILEEXTIN = old.dir + old.name + std::string(EXTEXT);

    if (args.size() == 1) {
        paths.INPLACE = true;
        paths.FILENAMEOUT = old.dir + std::string(TEMPCHRNAME);
        paths.FILEEXTOUT = old.dir + std::string(TEMPEXTNAME);
        return paths;
    }
    // The new file's extension is taken as given, whatever it is.
    const auto target = dos::splitPath(dos::expandPath(args[1], cwd));
    paths.FILENAMEOUT = target.dir + target.name + (target.ext.empty() ? std::string(CHREXT) : target.ext);
    paths.FILEEXTOUT = target.dir + target.name + std::string(EXTEXT);
    return paths;
}

}  // namespace migrate
