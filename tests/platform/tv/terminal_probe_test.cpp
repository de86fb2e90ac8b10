// Asking the terminal whether it shows sixel images: the reply's parsing, and the
// question put to a fake terminal on a pseudo-terminal that answers as told.
#include "platform/tv/terminal_probe.h"

#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace tv {
namespace {

TEST(TerminalProbe, OnlyAReplyListingFourShowsImages) {
    struct Case {
        const char* reply;
        bool sixel;
    };
    for (const Case& c : {Case{"\x1b[?62;4;6;22c", true}, Case{"\x1b[?4c", true}, Case{"\x1b[?63;1;2;4c", true},
                          Case{"\x1b[?1;2c", false}, Case{"\x1b[?62;14;44c", false}, Case{"\x1b[?62;4;6", false},
                          Case{"\x1b[62;4c", false}, Case{"", false}, Case{"ab\x1b[?64;4cxy", true}}) {
        EXPECT_EQ(repliesWithSixel(c.reply), c.sixel) << testing::PrintToString(std::string(c.reply));
    }
}

// A terminal on the master side of a pty: when the query arrives it answers with
// `before` (keys typed meanwhile) and `reply`, or with nothing when reply is empty.
class FakeTerminal {
public:
    FakeTerminal(std::string before, std::string reply) {
        if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
        thread_ = std::thread([this, before = std::move(before), reply = std::move(reply)] {
            std::string seen;
            for (;;) {
                pollfd p{master_, POLLIN, 0};
                if (poll(&p, 1, 5000) <= 0) return;
                char buf[64];
                const ssize_t n = read(master_, buf, sizeof buf);
                if (n <= 0) return;
                seen.append(buf, static_cast<std::size_t>(n));
                if (seen.find("\x1b[c") != std::string::npos) break;
            }
            const std::string answer = before + reply;
            if (!reply.empty() && write(master_, answer.data(), answer.size()) < 0) return;
        });
    }
    ~FakeTerminal() {
        thread_.join();
        close(slave_);
        close(master_);
    }
    int terminal() const { return slave_; }

private:
    int master_ = -1, slave_ = -1;
    std::thread thread_;
};

TEST(TerminalProbe, AsksTheTerminalAndKeepsKeysTypedMeanwhile) {
    struct Case {
        const char* before;
        const char* reply;
        bool sixel;
    };
    for (const Case& c : {Case{"", "\x1b[?62;4;22c", true}, Case{"", "\x1b[?1;2c", false}, Case{"q", "\x1b[?64;4c", true}}) {
        TTerminalAbilities abilities;
        {
            FakeTerminal term(c.before, c.reply);
            abilities = probeTerminal(term.terminal(), term.terminal(), 10000);
        }
        EXPECT_EQ(abilities.sixel, c.sixel) << c.reply;
        EXPECT_EQ(abilities.typedAhead, c.before) << c.reply;
    }
}

TEST(TerminalProbe, ASilentTerminalShowsNoImagesAfterTheTimeOut) {
    FakeTerminal term("", "");
    const TTerminalAbilities abilities = probeTerminal(term.terminal(), term.terminal(), 200);
    EXPECT_FALSE(abilities.sixel);
    EXPECT_EQ(abilities.typedAhead, "");
}

TEST(TerminalProbe, NotATerminalIsNotAsked) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    EXPECT_FALSE(probeTerminal(fds[0], fds[1], 10000).sixel);
    pollfd p{fds[0], POLLIN, 0};
    EXPECT_EQ(poll(&p, 1, 0), 0);  // nothing was written
    close(fds[0]);
    close(fds[1]);
}

}  // namespace
}  // namespace tv
