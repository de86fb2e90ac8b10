// MIGRATOR: converts character files of the obsolete format to version 2.0.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "common/commandline.h"
#include "migrate/answerkey.h"
#include "migrate/arguments.h"
#include "migrate/migrator.h"
#include "platform/dos/sizelimit.h"

int main(int argc, char** argv) {
    // Done before any file is opened, so that it covers the whole conversion.
    dos::failWritesBeyondTheSizeLimit();
    // The program name is left out, because formPaths counts one or two arguments.
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help and version return before runMigrator, so they open no character file.
    switch (common::standardOption(args)) {
    case common::TStandardOption::help:
        std::cout << migrate::USAGE << "\n"
                  << "Converts an obsolete character file and its profiles (.EXT) to version 2.0: in place,\n"
                  << "or into NEWFILE leaving the old files as they are. Exit code 0 after a conversion,\n"
                  << "1 otherwise.\n";
        return 0;
    case common::TStandardOption::version:
        std::cout << common::versionText("MIGRATOR", "the character file converter");
        return 0;
    case common::TStandardOption::none: break;
    }
    // The key is read only if the conversion asks, which it does when the old profiles cannot be
    // opened.
    migrate::Console console{std::cout, std::cerr, [] { return migrate::readAnswerKey(STDIN_FILENO); }};
    return migrate::runMigrator(args, console);
}
