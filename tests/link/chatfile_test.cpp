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
        {"\x82t\x82", "\x82t\x82.CHT"},  // CP437 letters are bytes of the name like any other
        {"", "_.CHT"},
    };
    for (const Case& c : cases) EXPECT_EQ(comlink::chatFileName(c.player), c.file) << c.player;
}
