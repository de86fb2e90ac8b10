// --help and --version on each program: the text on standard output and exit code 0,
// without a terminal (a program that took the screen would fail without one).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string out;
};

// Runs the program with one argument, standard input from /dev/null and standard error
// joined to standard output.
ProgramRun runProgram(const std::string& program, const std::string& argument) {
    const std::string command = "'" + std::string(VORN_BIN_DIR) + "/" + program + "' " + argument + " </dev/null 2>&1";
    ProgramRun result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) result.out.append(buf, n);
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace

TEST(CommandLine, HelpAndVersionPrintWithoutTakingTheScreen) {
    const std::vector<std::string> environment = {"VORN_COM1..VORN_COM4", "VORN_SOUND", "NO_COLOR"};
    struct Case {
        const char* program;
        std::string helpStart;
        std::vector<std::string> helpHolds;
        std::string version;
    };
    std::vector<std::string> trackerEnvironment = environment;
    trackerEnvironment.push_back("VORN_GRAPHICS");
    const std::vector<Case> cases = {
        {"VORN2_0B", "Usage: VORN2_0B [--help | --version]\n", trackerEnvironment,
         "VORN2_0B (VORN 2.0): the combat tracker\n"},
        {"REMVORN", "Usage: REMVORN [--help | --version]\n", environment,
         "REMVORN (VORN 2.0): the players' remote terminal\n"},
        {"MIGRATOR", "Correct Usage:  MIGRATOR OLDFILE[.CHR] [NEWFILE.CHR]\n", {"Exit code 0"},
         "MIGRATOR (VORN 2.0): the character file converter\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun help = runProgram(c.program, "--help");
        EXPECT_EQ(help.exitCode, 0) << c.program << '\n' << help.out;
        EXPECT_TRUE(help.out.starts_with(c.helpStart)) << help.out;
        for (const std::string& text : c.helpHolds) EXPECT_NE(help.out.find(text), std::string::npos) << text;
        const ProgramRun version = runProgram(c.program, "--version");
        EXPECT_EQ(version.exitCode, 0) << c.program;
        EXPECT_EQ(version.out, c.version);
    }
    // The remote has no graphic screen, so it does not list what picks one.
    EXPECT_EQ(runProgram("REMVORN", "--help").out.find("VORN_GRAPHICS"), std::string::npos);
}

TEST(CommandLine, TheConverterKeepsItsUsageForOtherArguments) {
    // An option among other arguments, or any other option, is a file name as before.
    for (const char* arguments : {"", "--help NEW.CHR", "--usage", "A.CHR B.CHR C.CHR"}) {
        const ProgramRun r = runProgram("MIGRATOR", arguments);
        EXPECT_EQ(r.exitCode, 1) << arguments << '\n' << r.out;
    }
    EXPECT_EQ(runProgram("MIGRATOR", "").out, "Correct Usage:  MIGRATOR OLDFILE[.CHR] [NEWFILE.CHR]\n");
}
