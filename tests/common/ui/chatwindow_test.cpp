// The chat window's close hook: it runs for a close meant for this window (the status
// line's, naming no window, or the frame's, naming it), never for another window's.
#include "common/ui/chatwindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(ChatWindow, ItsCloseHookRunsOnlyForACloseMeantForIt) {
    tv::TEditorServices services;
    std::vector<const tv::TView*> closed;
    auto chat = std::make_unique<common::TEDITWINDOW2>("", services,
                                                       [&](const tv::TView& window) { closed.push_back(&window); });
    tv::TView other(tv::TRect(0, 0, 1, 1));

    struct Case {
        const char* what;
        void* target;
        bool hookRuns;
    };
    const Case cases[] = {
        {"another window's close", &other, false},
        {"a close naming no window", nullptr, true},
        {"a close naming the chat window", chat.get(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closed.clear();
        tv::TEvent close = tv::TEvent::command(tv::cmClose, c.target);
        chat->handleEvent(close);
        EXPECT_EQ(closed, c.hookRuns ? std::vector<const tv::TView*>{chat.get()} : std::vector<const tv::TView*>{});
    }
}

}  // namespace
