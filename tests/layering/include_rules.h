#pragma once
// The layering of the source tree, checked from the #include lines of its files.
// Paths are relative to the tree's root, as the sources spell their includes; an include
// that names no file of the tree relative to the root is looked up beside the including
// file, and one that names neither is a system header and is checked as written.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace layering {

struct Rule {
    std::regex files;      // the files the rule applies to, by their paths
    std::regex forbidden;  // what they may not include, by the included path
    std::string why;
};

// Pure logic: everything but the views and the programs' main files. The remote's core
// (remote/ outside ui/) has a rule of its own.
inline const std::string pureFiles =
    "^(common/(?!ui/)|migrate/|link/(?!ui/)|dice/(?!ui/)|charfiles/(?!ui/)|"
    "tracker/(?!ui/|main\\.cpp$)|"
    "platform/(uart|dos|wakeup|objects|speaker|bgi)/)";
inline const std::string remoteCoreFiles = "^remote/(?!ui/|main\\.cpp$)";
inline const std::string terminalHeaders = "^(ncursesw?/|n?curses\\.h$|term\\.h$)";
inline const std::string viewHeaders = "^(platform/tv/|[a-z/]+/ui/)";

// Which program folders the files of each program may not include: no program includes
// another's folders, except that the web front end drives the remote's core and the
// converter uses the tracker's rosters.
struct ProgramFolders {
    std::string files;      // the program's folders, as a path regex
    std::string forbidden;  // the other programs' folders it may not include
    std::string why;
};

inline const std::vector<ProgramFolders>& programFolders() {
    static const std::vector<ProgramFolders> table = {
        {"^(tracker|charfiles)/", "^(remote|migrate|web)/", "the tracker includes nothing of the other programs"},
        // (what the remote takes of the tracker and charfiles/ is a rule of its own below)
        {"^remote/", "^(migrate|web)/", "the remote terminal includes nothing of the other programs"},
        {"^web/", "^(tracker|charfiles|migrate)/",
         "the web front end drives the remote's core and includes nothing of the other programs"},
        // The converter reads character files through the tracker's rosters.
        {"^migrate/", "^(remote|web)/", "the converter includes nothing of the remote's side"},
    };
    return table;
}

inline std::vector<Rule> layerRules() {
    std::vector<Rule> table = {
        {std::regex(pureFiles), std::regex(viewHeaders), "pure logic includes no view header"},
        {std::regex(remoteCoreFiles), std::regex(viewHeaders),
         "the remote's core includes no view header, so that any front end can drive it"},
        {std::regex("^(?!platform/tv/)"), std::regex(terminalHeaders),
         "only the view layer's back end talks to the terminal"},
        {std::regex("^platform/"), std::regex("^(common|tracker|charfiles|dice|link|remote|migrate|web)/"),
         "platform/ knows nothing of the programs"},
        {std::regex("^(link|dice|common)/"), std::regex("^tracker/"),
         "what both windowed programs share includes nothing of tracker/"},
        {std::regex("^common/"), std::regex("^charfiles/(?!beep\\.h$)|^remote/"),
         "what both windowed programs share takes nothing of either program but the tones"},
        {std::regex("^remote/"), std::regex("^tracker/|^charfiles/(?!beep\\.h$)"),
         "the remote terminal takes nothing of the tracker but the tones"},
        {std::regex("^web/"), std::regex("^remote/ui/|^platform/tv/(?!cp437\\.h$|keytable\\.h$)"),
         "the web front end takes the remote core and the character set, no view"},
    };
    for (const ProgramFolders& p : programFolders())
        table.push_back({std::regex(p.files), std::regex(p.forbidden), p.why});
    return table;
}

inline const std::vector<Rule>& rules() {
    static const std::vector<Rule> table = layerRules();
    return table;
}

// The folders of the tree that hold program code; the ones that do not exist yet are
// checked as soon as they do.
inline const std::vector<std::string>& checkedFolders() {
    static const std::vector<std::string> folders = {"common",   "dice",    "link",   "tracker",
                                                     "charfiles", "migrate", "remote", "platform",
                                                     "web"};
    return folders;
}

struct Violation {
    std::string file;  // relative to the root
    int line;
    std::string included;
    std::string why;

    std::string text() const { return file + ":" + std::to_string(line) + ": includes " + included + ": " + why; }
};

// What the include of `written` in `file` (both relative to root) names.
inline std::string resolveInclude(const std::filesystem::path& root, const std::string& file,
                                  const std::string& written) {
    namespace fs = std::filesystem;
    if (fs::exists(root / written)) return written;
    const fs::path beside = fs::path(file).parent_path() / written;
    if (fs::exists(root / beside)) return beside.lexically_normal().generic_string();
    return written;
}

inline std::vector<Violation> checkFile(const std::filesystem::path& root, const std::string& file) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<Violation> found;
    std::ifstream in(root / file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch m;
        if (!std::regex_search(text, m, includeLine)) continue;
        const std::string included = resolveInclude(root, file, m[1].str());
        for (const Rule& rule : rules()) {
            if (std::regex_search(file, rule.files) && std::regex_search(included, rule.forbidden))
                found.push_back({file, line, included, rule.why});
        }
    }
    return found;
}

// Every violation in the checked folders of the tree at root, in path order.
inline std::vector<Violation> checkTree(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    static const std::regex source(R"(\.(h|hpp|cpp|cc)$)");
    std::vector<std::string> files;
    for (const std::string& folder : checkedFolders()) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string path = fs::relative(entry.path(), root).generic_string();
            if (entry.is_regular_file() && std::regex_search(path, source)) files.push_back(path);
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<Violation> all;
    for (const std::string& f : files) {
        auto found = checkFile(root, f);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

}  // namespace layering
