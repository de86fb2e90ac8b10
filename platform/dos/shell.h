#pragma once
// Running the command interpreter for "DOS Shell". The caller hands the terminal back
// (suspends the screen) before and redraws it after; this only starts the program and
// waits for it.
#include <string>

#include "platform/dos/ioerror.h"

namespace dos {

// The interpreter to run: comspec when not empty, else shell when not empty, else
// /bin/sh. Pass nullptr for variables that are unset.
std::string chooseCommandInterpreter(const char* comspec, const char* shell);
// The same from $COMSPEC and $SHELL.
std::string commandInterpreter();

// Runs program with no arguments and waits for it to end; value is its exit status
// (128 + signal number when a signal ended it). While it runs this process ignores
// SIGINT and SIGQUIT, as a shell does for its foreground child. A program that cannot
// be started is reported as error 2 (not found), 3 (path not found) or 5 (not executable).
IoResult<int> runProgram(const std::string& program);

}  // namespace dos
