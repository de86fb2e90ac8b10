// A VORN_COMn value that no line can be opened from: Link > Connect shows the box, and
// once the program has given the screen back, standard error names the value and why.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/tmux_session.h"
#include "support/tracker_terminal.h"

using vorn_test::TmuxSession;

TEST(ComValue, AValueThatOpensNoLineIsNamedWithItsReasonAtExit) {
    const struct {
        const char* program;
        const char* about;  // what the About box shows, passed with Enter
        const char* value;
        const char* line;   // on standard error
    } cases[] = {
        {"VORN2_0B", "VORN Ver 2.0", "bogus:value",
         "VORN2_0B: VORN_COM1=bogus:value: cannot open it as a tty: No such file or directory"},
        {"REMVORN", "Remote VORN", "tcp:127.0.0.1:99999",
         "REMVORN: VORN_COM1=tcp:127.0.0.1:99999: not tcp:HOST:PORT with a port number 1..65535"},
    };
    for (const auto& c : cases) {
        // Standard error goes to a file: tmux scrolls a dead pane's text away.
        const std::string run = "VORN_SOUND=none VORN_COM1='" + std::string(c.value) + "' '" +
                                std::string(VORN_BIN_DIR) + "/" + c.program + "' 2>err.txt";
        TmuxSession t({"/bin/sh", "-c", run});
        ASSERT_TRUE(t.waitForText(c.about)) << c.program << '\n' << t.dump();
        t.sendKeys({"Enter"});
        ASSERT_TRUE(t.waitForTextGone(c.about)) << t.dump();
        t.sendKeys({"M-l", "c"});
        ASSERT_TRUE(t.waitForText("Proper COM Port.")) << c.program << '\n' << t.dump();
        t.sendKeys({"Enter"});
        ASSERT_TRUE(t.waitForTextGone("Proper COM Port.")) << t.dump();
        t.sendKeys({"M-q"});
        ASSERT_EQ(t.waitForExit(), 0) << c.program;
        std::ifstream err(t.dir() / "err.txt");
        std::stringstream text;
        text << err.rdbuf();
        EXPECT_TRUE(text.str().starts_with(c.line)) << text.str();
        EXPECT_EQ(text.str().find('\n'), text.str().size() - 1) << "one line: " << text.str();
    }
}
