#include "link/transcripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_dir.h"

namespace {

std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Exit deletes the chat files the run's chats created and nothing else: a file there
// before (in any letter case), one the user saved under a name of their own, one a
// chat opened but never wrote.
TEST(ChatTranscripts, OnlyFilesTheRunCreatedAreDeleted) {
    testing_support::ScratchDir work;
    work.write("KEEP.CHT", {'k'});
    work.write("bo      .cht", {'b'});
    comlink::TCHATTRANSCRIPTS transcripts;
    transcripts.OPENING(work.file("KEEP.CHT"));
    transcripts.OPENING(work.file("Bo      .CHT"));  // the file above, told apart by case only
    transcripts.OPENING(work.file("Zoë Müll.CHT"));
    transcripts.OPENING(work.file("Al      .CHT"));   // never saved
    work.write("Zoë Müll.CHT", {'z'});                // the chat's text saved on its close
    transcripts.OPENING(work.file("Zoë Müll.CHT"));   // a second chat with her: still the run's
    work.write("MINE.CHT", {'m'});                    // saved by the user under its own name
    transcripts.DELETEALL();
    EXPECT_EQ(filesIn(work.path()), (std::vector<std::string>{"KEEP.CHT", "MINE.CHT", "bo      .cht"}));
}

// A transcript is named by its full path when it opens, so a change of the current
// directory afterwards deletes it where it is and nothing of the same name elsewhere.
TEST(ChatTranscripts, ARelativeNameIsTheFileWhereTheChatOpened) {
    testing_support::ScratchDir first, second;
    const auto before = std::filesystem::current_path();
    comlink::TCHATTRANSCRIPTS transcripts;
    std::filesystem::current_path(first.path());
    transcripts.OPENING("Al      .CHT");
    first.write("Al      .CHT", {'a'});
    std::filesystem::current_path(second.path());
    second.write("Al      .CHT", {'b'});
    transcripts.DELETEALL();
    std::filesystem::current_path(before);
    EXPECT_EQ(filesIn(first.path()), std::vector<std::string>{});
    EXPECT_EQ(filesIn(second.path()), std::vector<std::string>{"Al      .CHT"});
}
