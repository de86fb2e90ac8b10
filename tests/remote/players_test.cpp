// The players at the remote terminal: the sorted list and its listing, and the New,
// Edit and Remove dialogs with the Players window and the player commands.
#include <gtest/gtest.h>

#include "remote/commands.h"
#include "remote/players.h"
#include "remote_app.h"

namespace {

using remote_test::RemoteApp;

// Names come out in the list's own order, so one comparison with a vector checks both who is in
// the list and how it is sorted.
std::vector<std::string> names(const remote::TPLAYERLIST& list) {
    std::vector<std::string> out;
    list.forEach([&](const remote::TPLAYER& p) { out.push_back(p.NAME); });
    return out;
}

TEST(RemotePlayerList, SortsByCharacterCodeAndRefusesASecondEqualName) {
    remote::TPLAYERLIST list;
    // The second "Bob" comes last, when an equal name is already in, so five inserts leave four
    // players.
    for (const char* n : {"Bob", "alice", "Carl", "Bo", "Bob"})
        [[maybe_unused]] auto refused = list.insert(std::make_unique<remote::TPLAYER>(n, "", 1));
    // Order goes by character code: 'B' is 66, 'C' 67 and 'a' 97, so every capital comes before
    // "alice"; "Bo" precedes "Bob" because it is the start of it.
    EXPECT_EQ(names(list), (std::vector<std::string>{"Bo", "Bob", "Carl", "alice"}));
    // Positions count from 0, so with four players 4 is the first one past the end; out of range
    // gives a null pointer on either side.
    EXPECT_EQ(list.find(4), nullptr);
    EXPECT_EQ(list.find(-1), nullptr);
}

TEST(RemotePlayerList, TheListingHasRoomForTwentyRowsAndNoMore) {
    remote::TPLAYERLIST list;
    // Twenty-two players, two more than there is room for. Starting at 100 gives every name three
    // digits, so character order is also number order and row i holds P(100 + i).
    for (int i = 0; i < 22; ++i)
        [[maybe_unused]] auto refused =
            list.insert(std::make_unique<remote::TPLAYER>("P" + std::to_string(100 + i), "", 1));
    remote::TPLAYERROWS rows;
    int line = 0;
    remote::PRINTALL(list, rows, line);
    // The line counter ends one past the twenty rows and does not go on to count the two players
    // left out.
    EXPECT_EQ(line, 21);
    EXPECT_EQ(rows[0], " P100");
    EXPECT_EQ(rows[19], " P119");
}

// The Players window's listing rows, below its " Name " header.
std::string listed(const RemoteApp& r, int n) { return r.row(12 + n).substr(1, 18); }

// One F5 serves the whole batch: after each Enter the dialog takes the next player, and Esc leaves
// it. A name that is empty or all blanks would end it early, and the later keys would then go
// elsewhere. The keys are only queued until settle() runs the loop.
void addPlayers(RemoteApp& r, const std::vector<std::pair<std::string, std::string>>& players) {
    r.display.pushKey(tv::kbF5);
    for (const auto& [name, password] : players) {
        r.display.pushText(name);
        r.display.pushKey(tv::kbTab);
        r.display.pushText(password);
        r.display.pushKey(tv::kbEnter);
    }
    r.display.pushKey(tv::kbEsc);
    r.settle();
}

TEST(RemotePlayers, NewPlayerAddsUntilCancelAndTheWindowListsThemByName) {
    RemoteApp r;
    r.start();
    addPlayers(r, {{"Bob", ""}, {"alice", "pw"}, {"Carl", ""}});
    EXPECT_EQ(listed(r, 1), " Bob              ");
    EXPECT_EQ(listed(r, 2), " Carl             ");
    EXPECT_EQ(listed(r, 3), " alice            ");
    EXPECT_EQ(r.app->STATE.PLAYERCOUNT, 3);
    // alice stands third but was added second: PLAYERNUM follows the order of adding, not the
    // place in the sorted list.
    EXPECT_EQ(r.app->STATE.PLAYERS.at(2)->PLAYERNUM, 2);
    EXPECT_TRUE(r.enabled(remote::CMEDITPLAYER));
    EXPECT_TRUE(r.enabled(remote::CMREMPLAYER));
}

TEST(RemotePlayers, TrailingBlanksOfANameAreDroppedAsTheTrackerWouldReadThem) {
    RemoteApp r;
    r.start();
    // "Ann  " is Ann again; a name of blanks is an empty one and ends the dialog.
    addPlayers(r, {{"Ann", ""}, {"Ann  ", ""}, {"Bo b ", ""}, {"   ", ""}, {"Carl", ""}});
    // The second Ann is refused as a duplicate, the blank inside "Bo b" stays, and Carl is missing
    // because the dialog had ended before his keys came.
    EXPECT_EQ(names(r.app->STATE.PLAYERS), (std::vector<std::string>{"Ann", "Bo b"}));
    // F6 opens Select Player with the first row, Ann, highlighted, and Enter takes her. The edited
    // name loses its trailing blank too.
    r.display.pushKey(tv::kbF6);
    r.display.pushKey(tv::kbEnter);
    r.display.pushText("Zed ");
    r.display.pushKey(tv::kbEnter);
    r.settle();
    EXPECT_EQ(names(r.app->STATE.PLAYERS), (std::vector<std::string>{"Bo b", "Zed"}));
}

TEST(RemotePlayers, TheDialogOpensOnTheNameLineAndMasksThePassword) {
    RemoteApp r;
    r.start();
    r.display.pushKey(tv::kbF5);
    r.display.pushText("Al");
    r.display.pushKey(tv::kbTab);
    r.display.pushText("secret");
    r.settle();
    EXPECT_TRUE(r.onScreen(" New Player ")) << r.screen();
    EXPECT_TRUE(r.onScreen("Name:  Al ")) << r.screen();
    EXPECT_TRUE(r.onScreen("******")) << r.screen();
    EXPECT_FALSE(r.onScreen("secret"));
}

TEST(RemotePlayers, OkOnAnEmptyNameEndsNewPlayerWithoutAPlayer) {
    RemoteApp r;
    r.start();
    // Enter on the untouched dialog acts as Ok, so this differs from leaving it with Esc.
    r.keys({tv::kbF5, tv::kbEnter});
    EXPECT_FALSE(r.onScreen(" New Player ")) << r.screen();
    EXPECT_EQ(r.app->STATE.PLAYERS.getCount(), 0);
    EXPECT_EQ(r.app->STATE.PLAYERCOUNT, 0);
    EXPECT_FALSE(r.enabled(remote::CMEDITPLAYER));
}

TEST(RemotePlayers, ATwentyFirstPlayerIsRefusedWithAMessage) {
    RemoteApp r;
    r.start();
    std::vector<std::pair<std::string, std::string>> twenty;
    // P10 to P29 all have two digits, so they sort in number order; these twenty fill the list.
    for (int i = 0; i < 20; ++i) twenty.push_back({"P" + std::to_string(10 + i), ""});
    addPlayers(r, twenty);
    r.display.pushKey(tv::kbF5);
    r.display.pushText("Zed");
    r.display.pushKey(tv::kbEnter);
    r.settle();
    // The message is still up after the last Enter, so the refusal answers Ok, not F5: the dialog
    // opens even when the list is full.
    EXPECT_TRUE(r.onScreen("No room for another player")) << r.screen();
    EXPECT_EQ(r.app->STATE.PLAYERS.getCount(), 20);
    EXPECT_EQ(r.app->STATE.PLAYERCOUNT, 20);
}

TEST(RemotePlayers, TheTwentiethRowScrollsIntoView) {
    RemoteApp r;
    r.start();
    std::vector<std::pair<std::string, std::string>> twenty;
    for (int i = 0; i < 20; ++i) twenty.push_back({"P" + std::to_string(10 + i), ""});
    addPlayers(r, twenty);
    // P29 sorts last, in the twentieth row, which lies below the visible part of the window until
    // it is scrolled.
    EXPECT_FALSE(r.onScreen(" P29 "));
    r.keys({tv::kbPgDn, tv::kbPgDn});
    EXPECT_TRUE(r.onScreen(" P29 ")) << r.screen();
}

TEST(RemotePlayers, EditPlayerRenamesKeepsTheNumberAndResorts) {
    RemoteApp r;
    r.start();
    addPlayers(r, {{"Anna", ""}, {"Bob", ""}});
    // Select Player on Anna, then the Edit Player dialog shows her name.
    r.keys({tv::kbF6, tv::kbEnter});
    EXPECT_TRUE(r.onScreen(" Edit Player ")) << r.screen();
    EXPECT_TRUE(r.onScreen("Name:  Anna ")) << r.screen();
    // The dialog checked above ended when its keys ran out, so the way through Select Player
    // starts again from F6.
    r.display.pushKey(tv::kbF6);
    r.display.pushKey(tv::kbEnter);
    r.display.pushText("Zoe");  // the whole name was selected, so typing replaces it
    r.display.pushKey(tv::kbEnter);
    r.settle();
    EXPECT_EQ(names(r.app->STATE.PLAYERS), (std::vector<std::string>{"Bob", "Zoe"}));
    // Anna was added first and keeps number 1 as Zoe, although she now stands second, behind Bob
    // with number 2.
    EXPECT_EQ(r.app->STATE.PLAYERS.at(1)->PLAYERNUM, 1);
    EXPECT_EQ(listed(r, 2), " Zoe              ");
}

TEST(RemotePlayers, EditToAnotherPlayersNameIsRefusedAndLosesNoPlayer) {
    RemoteApp r;
    r.start();
    addPlayers(r, {{"Anna", ""}, {"Bob", ""}});
    r.display.pushKey(tv::kbF6);
    r.display.pushKey(tv::kbEnter);
    r.display.pushText("Bob");
    r.display.pushKey(tv::kbEnter);
    r.settle();
    EXPECT_TRUE(r.onScreen("A player of that name exists.")) << r.screen();
    // Renaming can move a player in the sorted list. If Anna were taken out first and the insert
    // then refused, she would be lost, so both old names must still be there.
    EXPECT_EQ(names(r.app->STATE.PLAYERS), (std::vector<std::string>{"Anna", "Bob"}));
}

TEST(RemotePlayers, PasswordProtectAsksForTheChosenPlayersPassword) {
    RemoteApp r;
    // Two words, low byte first: flags 2, port 0. The file has to be there before start(), which
    // builds the program that reads it.
    r.dir.write("RMVORN.CFG", {2, 0, 0, 0});  // Password Protect
    r.start();
    addPlayers(r, {{"Anna", "pw"}});
    // A wrong password: refused, and no edit dialog.
    r.display.pushKey(tv::kbF6);
    r.display.pushKey(tv::kbEnter);
    // The Enter before this picked Anna in Select Player; the text goes to the password question
    // that follows.
    r.display.pushText("nope");
    r.display.pushKey(tv::kbEnter);
    r.settle();
    EXPECT_TRUE(r.onScreen("Wrong password.")) << r.screen();
    // The right one opens Edit Player.
    r.display.pushKey(tv::kbF6);
    r.display.pushKey(tv::kbEnter);
    r.display.pushText("pw");
    r.display.pushKey(tv::kbEnter);
    r.settle();
    EXPECT_TRUE(r.onScreen(" Edit Player ")) << r.screen();
    EXPECT_TRUE(r.onScreen("Password:")) << r.screen();
    EXPECT_TRUE(r.onScreen("**")) << r.screen();
}

// Player > Delete...: Alt+L opens the Link menu and Left the Player menu (Alt+P is
// Set Prefs).
void openRemove(RemoteApp& r) {
    // These keys are only queued. The caller adds the keys for the dialog and then settles,
    // because a dialog does not outlast the run in which its keys are used up.
    r.display.pushKey(tv::kbAltL);
    r.display.pushKey(tv::kbLeft);
    r.display.pushText("d");
}

TEST(RemotePlayers, RemoveTakesTheHighlightedPlayerAndComesBackOnTheNewLastRow) {
    RemoteApp r;
    r.start();
    addPlayers(r, {{"Anna", ""}, {"Bob", ""}, {"Carl", ""}});
    openRemove(r);
    // Carl, the last row, goes; the dialog comes back on Bob, now the last; Bob goes.
    for (tv::KeyCode k : {tv::kbDown, tv::kbDown, tv::kbAltR, tv::kbAltR}) r.display.pushKey(k);
    r.settle();
    EXPECT_TRUE(r.onScreen(" Remove Players ")) << r.screen();
    EXPECT_EQ(names(r.app->STATE.PLAYERS), (std::vector<std::string>{"Anna"}));
    EXPECT_EQ(listed(r, 1), " Anna             ");
    // The row that held Bob must be blanked across its full width, or his name would stay on the
    // screen after he is gone.
    EXPECT_EQ(listed(r, 2), "                  ");
}

TEST(RemotePlayers, EnterInRemovePlayersCancels) {
    RemoteApp r;
    r.start();
    addPlayers(r, {{"Anna", ""}});
    openRemove(r);
    // Enter does not stand for the remove button here; a removal needs Alt+R.
    r.display.pushKey(tv::kbEnter);
    r.settle();
    EXPECT_FALSE(r.onScreen(" Remove Players ")) << r.screen();
    EXPECT_EQ(r.app->STATE.PLAYERS.getCount(), 1);
}

TEST(RemotePlayers, RemovingTheOnlyPlayerClosesTheDialogAndDisablesEditAndDelete) {
    RemoteApp r;
    r.start();
    addPlayers(r, {{"Anna", ""}});
    openRemove(r);
    // With nobody left to highlight, the dialog does not come back as it does while players
    // remain.
    r.display.pushKey(tv::kbAltR);
    r.settle();
    EXPECT_FALSE(r.onScreen(" Remove Players ")) << r.screen();
    EXPECT_EQ(r.app->STATE.PLAYERS.getCount(), 0);
    EXPECT_FALSE(r.enabled(remote::CMEDITPLAYER));
    EXPECT_FALSE(r.enabled(remote::CMREMPLAYER));
}

}  // namespace
