// helpc SOURCE OUTPUT: compiles a help source into a help file for the help viewer.
// Every fault is reported as "SOURCE:LINE: message" on stderr and nothing is written;
// exit code 0 on success, 1 on faults in the source or when the output cannot be
// written, 2 on a wrong command line.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/tv/helpfile.h"
#include "platform/tv/helpsource.h"

namespace {

// Writes the file under a temporary name first, so a failed run never leaves a
// half-written help file for the build to pick up.
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(temp);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) std::filesystem::remove(temp);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: helpc SOURCE OUTPUT\n";
        return 2;
    }
    const std::string sourcePath = argv[1], outputPath = argv[2];
    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) {
        std::cerr << "helpc: cannot open " << sourcePath << "\n";
        return 1;
    }
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        std::cerr << "helpc: cannot read " << sourcePath << "\n";
        return 1;
    }

    const tv::HelpCompileResult compiled = tv::compileHelpSource(source);
    for (const tv::HelpDiagnostic& d : compiled.errors) std::cerr << tv::formatDiagnostic(sourcePath, d) << "\n";
    if (!compiled.ok()) {
        std::cerr << "helpc: " << compiled.errors.size() << " error(s); " << outputPath << " not written\n";
        return 1;
    }
    if (!writeFile(outputPath, tv::encodeHelpFile(compiled.topics))) {
        std::cerr << "helpc: cannot write " << outputPath << "\n";
        return 1;
    }
    return 0;
}
