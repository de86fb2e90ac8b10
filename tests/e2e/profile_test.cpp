// The tracker in a real terminal without sixel images: Alt+X shows the sample file's
// profile on the text screen, page by page, and the desktop comes back; a long name from
// a group file stays in its field.
#include <gtest/gtest.h>

#include <string>

#include "charfiles/groupfile.h"
#include "platform/objects/registry.h"
#include "support/file_text.h"
#include "support/tracker_terminal.h"
#include "tracker/rosters.h"

using testing_support::fileText;
using namespace vorn_test;

namespace {

// Ends in a slash, so a bare file name can be appended to it.
const std::string kExamples = std::string(VORN_SOURCE_DIR) + "/examples/";

}  // namespace

// After the character is chosen, three Enters walk the whole profile: the first two each turn to
// another page, the third gives the desktop back. Each step waits for text of the new screen
// before the next key goes out, so no key reaches a page that is not up yet.
TEST(ProfileEndToEnd, AltXShowsTheTextScreenInATerminalWithoutImages) {
    TmuxSession t({trackerPath()}, trackerOptions({{"HEROES.CHR", fileText(kExamples + "HEROES.CHR")},
                                                  {"HEROES.EXT", fileText(kExamples + "HEROES.EXT")}}));
    ASSERT_TRUE(passAboutBox(t)) << t.dump();

    ASSERT_TRUE(openCharacterFile(t, "HEROES.CHR")) << t.dump();
    ASSERT_TRUE(loadFirstCharacter(t)) << t.dump();

    t.sendKeys({"M-x"});
    ASSERT_TRUE(t.waitForText("Select Character")) << t.dump();
    t.sendKeys({"Enter"});
    ASSERT_TRUE(t.waitForText("Hit Any Key to Continue")) << t.dump();
    EXPECT_TRUE(t.waitForText("Characteristics")) << t.dump();
    EXPECT_TRUE(t.waitForText("Disadvantages")) << t.dump();
    // The frame's corner on row 0, where the menu bar sits on the desktop, shows that the profile
    // has taken over the whole screen.
    EXPECT_NE(t.row(0).find("╔═"), std::string::npos) << t.dump();
    t.sendKeys({"Enter"});
    ASSERT_TRUE(t.waitForText("Powers:  ")) << t.dump();
    t.sendKeys({"Enter"});
    // The second page has two blanks after "Powers:", the third has one. The two-blank text
    // contains the one-blank text, so the wait below would already succeed on the second page;
    // this one must come first.
    ASSERT_TRUE(t.waitForTextGone("Powers:  ")) << t.dump();
    EXPECT_TRUE(t.waitForText("Powers: ")) << t.dump();
    t.sendKeys({"Enter"});
    ASSERT_TRUE(t.waitForTextGone("Hit Any Key to Continue")) << t.dump();
    EXPECT_TRUE(t.waitForText("Characters Acting")) << t.dump();

    t.sendKeys({"M-q"});
    EXPECT_EQ(t.waitForExit(), 0) << t.dump();
}

// The long name is put in by rewriting the saved group file while the tracker runs, then loading
// that file in place of the fight.
TEST(ProfileEndToEnd, ANameLongerThanItsFieldStaysInIt) {
    TmuxSession t({trackerPath()}, trackerOptions({{"HEROES.CHR", fileText(kExamples + "HEROES.CHR")},
                                                  {"HEROES.EXT", fileText(kExamples + "HEROES.EXT")}}));
    ASSERT_TRUE(passAboutBox(t)) << t.dump();
    ASSERT_TRUE(openCharacterFile(t, "HEROES.CHR")) << t.dump();
    ASSERT_TRUE(loadFirstCharacter(t)) << t.dump();  // Captain Valor
    ASSERT_TRUE(saveGroupAs(t, {"Enter"}, "PARTY")) << t.dump();

    // A group file keeps a name of any length: the saved one gets a long name.
    const std::string name = "Captain Valor, Sentinel of the Northern Skies";
    // The one registry, filled with the tracker's types before the read, serves both the read and
    // the write back.
    objects::TStreamRegistry registry;
    tracker::registerTrackerTypes(registry);
    const std::string group = (t.dir() / "PARTY.GRP").string();
    charfiles::GroupRead read = charfiles::readGroupFile(registry, group);
    ASSERT_EQ(read.status, charfiles::GroupRead::Status::read) << read.error;
    // Guards at(0) below, and confirms that the single Enter given to saveGroupAs picked one
    // character.
    ASSERT_EQ(read.list->getCount(), 1);
    read.list->at(0)->NAME = name;
    ASSERT_EQ(charfiles::writeGroupFile(registry, group, *read.list).status, charfiles::GroupWrite::Status::written);

    // The fight still holds the character under the short name; clearing it leaves the long-named
    // one as the only choice for Alt+X.
    ASSERT_TRUE(clearAll(t, "Captain Valor")) << t.dump();
    ASSERT_TRUE(loadGroup(t, "party.grp")) << t.dump();

    t.sendKeys({"M-x"});
    ASSERT_TRUE(t.waitForText("Select Character")) << t.dump();
    t.sendKeys({"Enter"});
    ASSERT_TRUE(t.waitForText("Hit Any Key to Continue")) << t.dump();
    // The name's field is the 20 columns between the two lines.
    EXPECT_NE(t.row(1).find("│" + name.substr(0, 20) + "│Disadvantages"), std::string::npos) << t.dump();
    t.sendKeys({"Enter"});
    ASSERT_TRUE(t.waitForText("Powers:  Captain Valor")) << t.dump();
    // This page is not held to the 20 columns, but the name must leave the frame's right edge in
    // place.
    EXPECT_TRUE(t.row(1).ends_with("║")) << t.dump();
    t.sendKeys({"Enter", "Enter"});
    ASSERT_TRUE(t.waitForTextGone("Hit Any Key to Continue")) << t.dump();
    t.sendKeys({"M-q"});
    EXPECT_EQ(t.waitForExit(), 0) << t.dump();
}
