#include "link/chatfile.h"

#include <gtest/gtest.h>

TEST(ChatFile, NameStaysInTheCurrentDirectoryAndVisible) {
    struct Case {
        std::string player;
        std::string file;
    };
    const Case cases[] = {
        {"Al             ", "Al      .CHT"},  // blanks stay, as the peer names it
        {"Al", "Al.CHT"},
        {"Bartholomew", "Bartholo.CHT"},
        {"../../etc/passwd", "___.._et.CHT"},  // no slash is left, nor a leading dot
        {"a/b", "a_b.CHT"},
        {".hidden", "_hidden.CHT"},
        {"..", "__.CHT"},
        {"a.b", "a.b.CHT"},  // only leading dots hide a file
        {std::string("x\0y\x1b\x7f", 5), "x_y__.CHT"},
        // CP437 text, on disk in UTF-8 as every file name.
        {"Zo\x89 M\x81ller", "Zoë Müll.CHT"},
        {"\x82t\x82", "été.CHT"},
        {"\x01\x7f\xe1", "__ß.CHT"},  // the PC's glyphs of control bytes are no letters
        {"", "_.CHT"},
    };
    for (const Case& c : cases) EXPECT_EQ(comlink::chatFileName(c.player), c.file) << c.player;
}
