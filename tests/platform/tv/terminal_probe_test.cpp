// Asking the terminal whether it shows sixel images and how its Meta and Alt keys are
// set: the replies' parsing, and the questions put to a fake terminal on a
// pseudo-terminal that answers as told.
#include "platform/tv/terminal_probe.h"

#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>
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

TEST(TerminalProbe, ModeReportsSaySetResetOrNothing) {
    struct Case {
        const char* bytes;
        std::optional<bool> set;
    };
    for (const Case& c : {Case{"\x1b[?1036;1$y", true}, Case{"\x1b[?1036;3$y", true}, Case{"\x1b[?1036;2$y", false},
                          Case{"\x1b[?1036;4$y", false}, Case{"\x1b[?1036;0$y", std::nullopt},
                          Case{"\x1b[?1039;1$y", std::nullopt}, Case{"\x1b[?10361;1$y", std::nullopt},
                          Case{"\x1b[?1036;1$", std::nullopt}, Case{"\x1b[?1036;$y", std::nullopt},
                          Case{"", std::nullopt}, Case{"ab\x1b[?1039;2$y\x1b[?1036;1$ycd", true}}) {
        EXPECT_EQ(reportedMode(c.bytes, kMetaSendsEscapeMode), c.set) << testing::PrintToString(std::string(c.bytes));
    }
}

TEST(TerminalProbe, ModesArePutBackAsTheTerminalHadThem) {
    EXPECT_EQ(escapePrefixOn(), "\x1b[?1036h\x1b[?1039h");
    TTerminalAbilities was;
    EXPECT_EQ(escapePrefixRestore(was), "\x1b[?1036l\x1b[?1039l");
    was.metaSendsEscape = true;
    EXPECT_EQ(escapePrefixRestore(was), "\x1b[?1036h\x1b[?1039l");
    was.altSendsEscape = true;
    EXPECT_EQ(escapePrefixRestore(was), "\x1b[?1036h\x1b[?1039h");
}

// A terminal on the master side of a pty: when the query arrives it answers with
// `before` (keys typed meanwhile) and `reply`, or with nothing when reply is empty.
class FakeTerminal {
public:
    FakeTerminal(std::string before, std::string reply) {
        if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
        thread_ = std::thread([this, before = std::move(before), reply = std::move(reply)] {
            for (;;) {
                pollfd p{master_, POLLIN, 0};
                if (poll(&p, 1, 5000) <= 0) return;
                char buf[64];
                const ssize_t n = read(master_, buf, sizeof buf);
                if (n <= 0) return;
                seen_.append(buf, static_cast<std::size_t>(n));
                if (seen_.find("\x1b[c") != std::string::npos) break;
            }
            const std::string answer = before + reply;
            if (!reply.empty() && write(master_, answer.data(), answer.size()) < 0) return;
        });
    }
    ~FakeTerminal() {
        finish();
        close(slave_);
        close(master_);
    }
    int terminal() const { return slave_; }
    // Waits until the terminal has answered (or given up).
    void finish() {
        if (thread_.joinable()) thread_.join();
    }
    // What the program sent up to its attributes query; complete after finish().
    const std::string& seen() const { return seen_; }

private:
    int master_ = -1, slave_ = -1;
    std::string seen_;
    std::thread thread_;
};

TEST(TerminalProbe, AsksTheTerminalAndKeepsKeysTypedMeanwhile) {
    struct Case {
        const char* before;
        const char* reply;
        bool sixel, meta, alt;
        const char* typed;
    };
    for (const Case& c : {Case{"", "\x1b[?62;4;22c", true, false, false, ""},
                          Case{"", "\x1b[?1;2c", false, false, false, ""},
                          Case{"q", "\x1b[?64;4c", true, false, false, "q"},
                          // xterm with its defaults, and one whose user set both modes
                          Case{"", "\x1b[?1036;2$y\x1b[?1039;2$y\x1b[?63;1;2;4;6;9;15;16;22;28c", true, false, false, ""},
                          Case{"", "\x1b[?1036;1$y\x1b[?1039;3$y\x1b[?1;2c", false, true, true, ""},
                          // keys typed before and between the replies stay keys, in order
                          Case{"a", "\x1b[?1036;1$yb\x1b[?1039;2$y\x1b[?1;2c", false, true, false, "ab"}}) {
        FakeTerminal term(c.before, c.reply);
        const TTerminalAbilities abilities = probeTerminal(term.terminal(), term.terminal(), 10000);
        term.finish();
        EXPECT_EQ(term.seen(), "\x1b[?1036$p\x1b[?1039$p\x1b[c");
        EXPECT_EQ(abilities.sixel, c.sixel) << c.reply;
        EXPECT_EQ(abilities.metaSendsEscape, c.meta) << c.reply;
        EXPECT_EQ(abilities.altSendsEscape, c.alt) << c.reply;
        EXPECT_EQ(abilities.typedAhead, c.typed) << c.reply;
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
