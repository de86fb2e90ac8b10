#include "platform/tv/filedialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "dialog_harness.h"
#include "platform/tv/filelist.h"
#include "platform/tv/historylist.h"
#include "platform/tv/historywindow.h"
#include "platform/tv/inputline.h"
#include "support/scratch_dir.h"

namespace {

using namespace tv;

// A directory with character files in both letter cases, another file, a subdirectory
// with one more character file, and a hidden file.
struct FileFixture {
    testing_support::ScratchDir dir;
    tvtest::App app;
    THistoryLists histories;

    FileFixture() {
        for (const char* f : {"b.chr", "A.CHR", "notes.txt", ".hidden.CHR", "sub/d.CHR"}) {
            std::filesystem::create_directories(std::filesystem::path(dir.file(f)).parent_path());
            dir.write(f, {0});
        }
    }
    std::unique_ptr<TFileDialog> dialog() {
        return std::make_unique<TFileDialog>("*.CHR", "Open a File", "~N~ame",
                                             fdOpenButton | fdHelpButton, 100, histories, dir.path());
    }
    // Runs a dialog from the wildcard; rec then holds the chosen name.
    Command run(TDataRecord& rec) {
        rec = {std::string("*.CHR")};
        return tvtest::runDialog(app, dialog(), rec);
    }
    void keys(const std::vector<KeyCode>& ks) {
        for (KeyCode k : ks) app.display.pushKey(k);
    }
    // Where item (in the first column) of the centred dialog's list is on the screen.
    TPoint listItem(int item) const {
        const TView& desk = *app.program.deskTop;
        const TPoint dialog{(desk.size.x - 49) / 2, (desk.size.y - 19) / 2};
        return desk.origin + dialog + TPoint{3 + 1, 6 + item};
    }
    void click(TPoint where, std::uint8_t flags = 0) {
        app.display.push(TEvent::mouseEvent(evMouseDown, where, mbLeftButton, flags));
        app.display.pushMouse(evMouseUp, where);
    }
};

std::vector<std::string> shownNames(const TFileList& list) {
    std::vector<std::string> v;
    for (int i = 0; i < list.range; ++i) v.push_back(list.getText(i, 80));
    return v;
}

TEST(FileDialog, ListsMatchingFilesThenDirectoriesThenTheParent) {
    FileFixture f;
    auto d = f.dialog();
    EXPECT_EQ(shownNames(*d->fileList), (std::vector<std::string>{"A.CHR", "b.chr", "sub/", "../"}));
    EXPECT_EQ(d->directory, f.dir.path() + "/");
    // Another wildcard applied from the name line, matched ignoring case.
    TDataRecord rec = {std::string("*.TXT")};
    d->setDataRecord(rec);
    EXPECT_EQ(shownNames(*d->fileList), (std::vector<std::string>{"notes.txt", "sub/", "../"}));
}

TEST(FileDialog, EnterOnADirectoryGoesIntoItThenEnterOnAFileEnds) {
    FileFixture f;
    TDataRecord rec;
    // Tab to the list, down to "sub/", Enter: the dialog changes into sub and stays;
    // Enter again opens the first file there.
    f.keys({kbTab, kbDown, kbDown, kbEnter, kbEnter});
    EXPECT_EQ(f.run(rec), cmFileOpen);
    EXPECT_EQ(std::get<std::string>(rec.at(0)), f.dir.path() + "/sub/d.CHR");
}

TEST(FileDialog, FirstEnterOrDoubleClickInTheListOpensTheFile) {
    struct Case {
        const char* what;
        std::vector<KeyCode> keys;
        int clickedItem;  // -1: no mouse; else clicked once, then double-clicked
        const char* opened;
    };
    const std::vector<Case> cases = {
        {"Tab, Enter on the first file", {kbTab, kbEnter}, -1, "/A.CHR"},
        {"Tab, Down, Enter", {kbTab, kbDown, kbEnter}, -1, "/b.chr"},
        {"double click on the first file", {}, 0, "/A.CHR"},
        {"double click on the second file", {}, 1, "/b.chr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileFixture f;
        TDataRecord rec;
        f.keys(c.keys);
        if (c.clickedItem >= 0) {
            f.click(f.listItem(c.clickedItem));
            f.click(f.listItem(c.clickedItem), meDoubleClick);
        }
        ASSERT_EQ(f.run(rec), cmFileOpen);
        EXPECT_EQ(std::get<std::string>(rec.at(0)), f.dir.path() + c.opened);
    }
}

TEST(FileDialog, TypedNamesBecomeFullPaths) {
    struct Case {
        const char* typed;
        std::string expected;  // relative to the scratch directory
    };
    const std::vector<Case> cases = {
        {"b.chr", "/b.chr"},
        {"NEWFILE", "/NEWFILE.CHR"},  // the wildcard's extension is added
        {"sub/new.grp", "/sub/new.grp"},
        {"../x.CHR", "/../x.CHR"},  // expanded below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FileFixture f;
        TDataRecord rec;
        f.app.display.pushText(c.typed);
        f.keys({kbEnter});
        ASSERT_EQ(f.run(rec), cmFileOpen);
        const std::string expected =
            std::filesystem::path(f.dir.path() + c.expected).lexically_normal().string();
        EXPECT_EQ(std::get<std::string>(rec.at(0)), expected);
    }
}

TEST(FileDialog, NamesAreShownAndTypedAsUtf8) {
    // "HÉROS.CHR" in UTF-8 lists with the PC glyph of É (0x90); a name that is no UTF-8
    // lists its bytes, and choosing it hands back exactly those bytes.
    FileFixture f;
    f.dir.write("H\xC3\x89ROS.CHR", {0});
    f.dir.write("L\xE9" "A.CHR", {0});
    auto d = f.dialog();
    EXPECT_EQ(shownNames(*d->fileList),
              (std::vector<std::string>{"A.CHR", "b.chr", "H\x90ROS.CHR", "L\xE9" "A.CHR", "sub/", "../"}));
    TDataRecord rec;
    f.keys({kbTab, kbDown, kbDown, kbDown, kbEnter});
    ASSERT_EQ(f.run(rec), cmFileOpen);
    EXPECT_EQ(std::get<std::string>(rec.at(0)), f.dir.path() + "/L\xE9" "A.CHR");
    f.app.display.pushText("H\x90ROS");  // as the terminal hands over a typed É
    f.keys({kbEnter});
    ASSERT_EQ(f.run(rec), cmFileOpen);
    EXPECT_EQ(std::get<std::string>(rec.at(0)), f.dir.path() + "/H\xC3\x89ROS.CHR");
}

TEST(FileDialog, NameInAMissingDirectoryIsRefused) {
    FileFixture f;
    TDataRecord rec;
    f.app.display.pushText("nodir/x.CHR");
    f.keys({kbEnter});
    EXPECT_EQ(f.run(rec), tvtest::starved);
    std::string screen;
    for (int y = 0; y < 25; ++y) screen += f.app.display.row(y);
    EXPECT_NE(screen.find("Invalid file name."), std::string::npos);
    // Closing the message leaves the dialog open; Esc then cancels it.
    f.keys({kbEnter, kbEsc});
    EXPECT_EQ(f.run(rec), cmCancel);
}

TEST(FileDialog, HistoryListOffersEarlierNames) {
    FileFixture f;
    TDataRecord rec;
    f.app.display.pushText("first");
    f.keys({kbEnter});
    ASSERT_EQ(f.run(rec), cmFileOpen);
    EXPECT_EQ(f.histories.entries(100), (std::vector<std::string>{"first"}));
    // Down on the name line drops the list; Enter takes its entry into the line.
    f.keys({kbDown, kbEnter, kbEnter});
    ASSERT_EQ(f.run(rec), cmFileOpen);
    EXPECT_EQ(std::get<std::string>(rec.at(0)), f.dir.path() + "/first.CHR");
}

TEST(HistoryLists, RecentFirstWithoutRepeatsAndBounded) {
    THistoryLists h;
    h.add(1, "a");
    h.add(1, "b");
    h.add(1, "a");
    h.add(1, "");
    h.add(2, "other");
    EXPECT_EQ(h.entries(1), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(h.entries(3).empty());
    for (int i = 0; i < 30; ++i) h.add(1, std::to_string(i));
    EXPECT_EQ(h.entries(1).size(), THistoryLists::maxEntries);
    EXPECT_EQ(h.entries(1).front(), "29");
}

TEST(HistoryWindow, HandsBackTheFocusedEntryWhole) {
    // A directory path longer than a file name's 255 characters must not come back cut.
    const std::string longPath = "/" + std::string(300, 'd');
    THistoryWindow window(TRect(0, 0, 30, 10), {"short", longPath});
    window.viewer->focusItem(1);
    EXPECT_EQ(window.getSelection(), longPath);

    // Names are shown as names; the entry itself comes back byte for byte.
    THistoryWindow names(TRect(0, 0, 30, 10), {"H\xC3\x89ROS.CHR"}, true);
    EXPECT_EQ(names.viewer->getText(0, 80), "H\x90ROS.CHR");
    EXPECT_EQ(names.getSelection(), "H\xC3\x89ROS.CHR");
}

}  // namespace
