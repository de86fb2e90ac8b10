// MIGRATOR: converts character files of the obsolete format to version 2.0.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "migrate/answerkey.h"
#include "migrate/migrator.h"
#include "platform/dos/sizelimit.h"

int main(int argc, char** argv) {
    dos::failWritesBeyondTheSizeLimit();
    const std::vector<std::string> args(argv + 1, argv + argc);
    migrate::Console console{std::cout, std::cerr, [] { return migrate::readAnswerKey(STDIN_FILENO); }};
    return migrate::runMigrator(args, console);
}
