/*
 * Checks the clock, the running of other programs and the guard that turns a runtime error into an
 * exit code. Clock times are written as hour, minute, second and hundredths. Errors come back as
 * values with a code and a message; failOnError is what turns one into an abrupt end, and it must
 * be called inside the guard's run.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/dos/clock.h"
#include "platform/dos/runtime_error.h"
#include "platform/dos/shell.h"

namespace {

TEST(Clock, LocalClockGivesAValidTime) {
    auto t = dos::LocalClock().now();
    EXPECT_GE(t.hour, 0);
    EXPECT_LE(t.hour, 23);
    EXPECT_LE(t.minute, 59);
    EXPECT_LE(t.second, 60);
    EXPECT_LE(t.hundredths, 99);
}

TEST(Clock, MillisecondsToNextMinute) {
    EXPECT_EQ(dos::millisecondsToNextMinute({1, 5, 0, 0}), 60000);
    // 30.50 seconds have passed, so 60000 - 30500 = 29500 remain.
    EXPECT_EQ(dos::millisecondsToNextMinute({1, 5, 30, 50}), 29500);
    EXPECT_EQ(dos::millisecondsToNextMinute({23, 59, 59, 99}), 10);
    EXPECT_EQ(dos::millisecondsToNextMinute({23, 59, 60, 0}), 1000);  // leap second
}

TEST(Shell, InterpreterChoice) {
    EXPECT_EQ(dos::chooseCommandInterpreter("/bin/dash", "/bin/bash"), "/bin/dash");
    EXPECT_EQ(dos::chooseCommandInterpreter("", "/bin/bash"), "/bin/bash");
    EXPECT_EQ(dos::chooseCommandInterpreter(nullptr, nullptr), "/bin/sh");
}

TEST(Shell, RunsProgramAndReturnsItsStatus) {
    auto ok = dos::runProgram("true");
    ASSERT_FALSE(ok.error) << ok.error.message;
    EXPECT_EQ(ok.value, 0);
    EXPECT_EQ(dos::runProgram("false").value, 1);
    EXPECT_EQ(dos::runProgram("/nonexistent/interpreter").error.code, dos::ioFileNotFound);
    // The file exists but is not executable, which is reported differently from a missing one.
    EXPECT_EQ(dos::runProgram("/etc/passwd").error.code, dos::ioAccessDenied);
}

TEST(RuntimeErrorGuard, RestoresTerminalThenReportsAndExits) {
    dos::RuntimeErrorGuard guard;
    std::vector<std::string> events;
    guard.setRestore([&] { events.push_back("restore"); });
    std::ostringstream err;
    int code = guard.run(
        [&]() -> int {
            dos::failOnError({});  // a clear error does nothing
            dos::failOnError(dos::ioError(dos::ioDiskWriteError, "write /x/VORN\n.CFG: disk full"));
            events.push_back("not reached");
            return 0;
        },
        err);
    // The exit code is the error number itself. The newline inside the file name is printed as a
    // question mark, so the message stays on one line.
    EXPECT_EQ(code, 101);
    EXPECT_EQ(events, std::vector<std::string>{"restore"});
    EXPECT_EQ(err.str(), "Runtime error 101\nwrite /x/VORN?.CFG: disk full\n");

    EXPECT_EQ(guard.run([] { return 3; }, err), 3);
    // 0 would look like success and 1000 does not fit in an exit status, so both become 255.
    EXPECT_EQ(dos::runtimeErrorExitCode(0), 255);
    EXPECT_EQ(dos::runtimeErrorExitCode(1000), 255);
}

}  // namespace
