// The race hall and the table window: the list, choosing a row, opening and joining a table with
// its refusals, and the table's ready, start, kick and leave requests.
#include "games/shark/shark_race_hall.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "games/shark/shark_race_table.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/chat_port.h"
#include "ui/table_games_select_form.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Ids as the roles see them: 4000 is the player at this client, 4001 hosts the listed tables, and
// 4004 is the seat that gets kicked. In little-endian bytes 4004 (0x0FA4) is A4 0F 00 00, which
// the kick test expects in its request.
constexpr int32_t kHallOwn = 4000, kHallHost = 4001, kHallGuest = 4004;

// Appends the low byte first, so HallLe(5000, 4) gives 88 13 00 00. Keep `bytes` at 4 or less: a
// shift of 32 or more on a uint32_t is undefined.
std::string HallLe(uint32_t value, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += char(uint8_t(value >> (8 * i)));
  return s;
}

// A 14-byte table head.
std::string HallHead(uint16_t number, uint8_t status, int32_t host, uint8_t seated, uint8_t limit,
                     uint8_t kind, int32_t stake) {
  // The fields add up to 2 + 1 + 4 + 1 + 1 + 1 + 4 = 14 bytes. The order matters, as the hall
  // reads them by position.
  return HallLe(number, 2) + char(status) + HallLe(uint32_t(host), 4) + char(seated) + char(limit) +
         char(kind) + HallLe(uint32_t(stake), 4);
}

// What a test chooses for one seat. Wins and losses are not here because HallRecord writes the
// same 3 and 1 for all seats.
struct RaceHallSeatRow {
  int32_t id;
  std::string shark;
  uint8_t ready;
};

// A 144-byte table record with the given seats (the rest empty).
std::string HallRecord(uint16_t number, uint8_t limit, uint8_t kind, int32_t stake,
                       const std::vector<RaceHallSeatRow>& seats) {
  // The head is derived from the seats: the first one given is the host and their number is the
  // seated count. With no seats both are 0. A test therefore has to put the host first.
  std::string record = HallHead(number, 0, seats.empty() ? 0 : seats[0].id, uint8_t(seats.size()),
                                limit, kind, stake);
  // Five seats are written however many were given. One takes 4 + 17 + 2 + 2 + 1 = 26 bytes, so
  // the record is 14 + 5 * 26 = 144.
  for (size_t k = 0; k < 5; ++k) {
    const RaceHallSeatRow seat = k < seats.size() ? seats[k] : RaceHallSeatRow{0, "", 0};
    // A length byte followed by a field of 16, filled up with zeros. A name longer than 16 would
    // make the string grow and shift the fields behind it.
    std::string name(17, '\0');
    name[0] = char(seat.shark.size());
    name.replace(1, seat.shark.size(), seat.shark);
    // The fixed 3 and 1 are the wins and losses that the host test finds again as "3胜1负".
    record += HallLe(uint32_t(seat.id), 4) + name + HallLe(3, 2) + HallLe(1, 2) + char(seat.ready);
  }
  return record;
}

// Answers the chat port by keeping the text of the notices, so that tests can check wording and
// count. The second argument is ignored.
class HallNotices : public ChatPort {
 public:
  void AddNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

class SharkRaceHallTest : public ::testing::Test {
 protected:
  // Builds the globals that the hall and its forms reach for, with the own role as 4000. The hall
  // itself is not made here; the first call of Hall() or List() does that.
  void SetUp() override {
    wb_Role1.Create().SetRoleId(kHallOwn);
    Commute.Create();
    MsgSender.Create();
    MenuHandler.Create();
    SceneCtrl.Create();
    TextInputForm.Create();
    TableGamesSelectForm.Create();
    OKCancelForm.Create();
    PlayerManager.Create();
    // Known players get predictable names, so a cell for host 4001 must read "p4001".
    for (int32_t id : {kHallOwn, kHallHost, 4002, 4003, kHallGuest})
      SetPlayerName(*PlayerManager->GetPlayer(PlayerManager->AddPlayer(id)),
                    "p" + std::to_string(id));
    // The port's ownership is passed on; the fixture keeps a plain pointer, which is valid until
    // TearDown frees the globals.
    notices = &LayerAnswer<ChatPort>(std::make_unique<HallNotices>());
    // Empties the queue, so a test sees just the requests that it caused itself.
    TakeQueuedRequests();
  }
  void TearDown() override { FreeAllGlobals(); }

  // Goes through the accessor, which makes the hall again when it has been closed. Tests that must
  // see whether a hall exists look at the global SharkRaceMenu instead.
  TWex_SharkRaceMenu& Hall() { return SharkRaceHall(); }
  // Sends message 23: a two-byte count and then the heads. An empty list is valid and opens a hall
  // without tables.
  void List(const std::vector<std::string>& heads) {
    std::string data = HallLe(uint16_t(heads.size()), 2);
    for (const std::string& head : heads) data += head;
    Hall().HandleServerMessage(23, data);
  }
  // Plays the player typing into the number form. Visibility and text have to be set before
  // Confirm, which reads them.
  static void AnswerNumber(int32_t number) {
    TextInputForm->TextEditor->Visible = true;
    TextInputForm->TextEditor->RawText = std::to_string(number);
    TextInputForm->Confirm();
  }
  // The choice is set first because the click at (0, 0) takes whatever entry is selected at that
  // moment.
  static void Choose(uint8_t choice) {
    TableGamesSelectForm->Selected = choice;
    TableGamesSelectForm->MouseDown({}, 0, 0);
  }

  HallNotices* notices = nullptr;
};

TEST_F(SharkRaceHallTest, TheListFillsRowsAndKeepsFiveTables) {
  std::vector<std::string> heads;
  // Tables 1 to 5 share a host. The sixth head repeats number 5 with host 4002, so a hall that
  // stored it would show p4002 in row 5.
  for (uint16_t n = 1; n <= 5; ++n) heads.push_back(HallHead(n, 0, kHallHost, 1, 3, 1, 5000));
  heads.push_back(HallHead(5, 0, 4002, 2, 4, 2, 100));
  List(heads);
  EXPECT_EQ(Hall().Tables.size(), 5u);
  EXPECT_TRUE(Hall().Visible);
  // Table 2 stands in row 2, since row 0 is no table row. The columns are number, host, stake and
  // seated/limit.
  EXPECT_EQ(Hall().Cells[2][0].text, "二");
  EXPECT_EQ(Hall().Cells[2][1].text, "p4001");
  EXPECT_EQ(Hall().Cells[2][2].text, "Tarvel币5000");
  EXPECT_EQ(Hall().Cells[2][3].text, "1/3");
  EXPECT_EQ(Hall().Cells[5][1].text, "p4001") << "the sixth record is not kept";
}

TEST_F(SharkRaceHallTest, ChoosingARowArmsOnlyOpenTablesWithRoom) {
  List({HallHead(1, 1, kHallHost, 2, 3, 0, 0), HallHead(2, 0, kHallHost, 3, 3, 0, 0),
        HallHead(3, 0, kHallHost, 1, 3, 0, 0)});
  // Table 1 is running, table 2 is full with 3 of 3, and table 3 has room, hence index 2. Row 4
  // has no table but is armed for opening one; coming after row 3, it also shows that the old
  // index goes back to -1.
  const struct {
    int32_t row;
    bool armed;
    int32_t index;
    size_t notices;
  } cases[] = {{1, false, -1, 1}, {2, false, -1, 0}, {3, true, 2, 0}, {4, true, -1, 0},
               {0, false, -1, 0}};
  for (const auto& c : cases) {
    notices->notices.clear();
    Hall().SelectRow(c.row);
    EXPECT_EQ(Hall().Armed, c.armed) << c.row;
    EXPECT_EQ(Hall().TableIndex, c.index) << c.row;
    // Fatal on a wrong count, because the next check reads element 0.
    ASSERT_EQ(notices->notices.size(), c.notices) << c.row;
    if (c.notices) {
      EXPECT_EQ(notices->notices[0], "比赛尚在进行中，无法加入...");
    }
  }
}

TEST_F(SharkRaceHallTest, OpeningATableAsksLimitKindAndStake) {
  // One short of the 6000000 tried below, so the refusal is tested right at the limit.
  wb_Role1->money = 5999999;
  List({});
  // Row 2 of an empty list is a free place, so Join starts the questions for a new table instead
  // of sending a join request.
  Hall().SelectedRow = 2;
  Hall().SelectRow(2);
  Hall().Join();
  AnswerNumber(6);  // asked again
  // The kind question has no entries yet, so the 6 did not get past the limit question.
  EXPECT_TRUE(TableGamesSelectForm->Entries.empty());
  AnswerNumber(3);
  Choose(1);
  // A refused stake leaves its question open: the 5000 below is accepted without choosing limit
  // and kind again.
  AnswerNumber(6000000);
  ASSERT_EQ(notices->notices.size(), 1u);
  EXPECT_EQ(notices->notices[0], "金钱不足！");
  EXPECT_TRUE(TakeQueuedRequests().empty());
  AnswerNumber(5000);
  // After 9F 15 come table 2 (02 00), limit 3, kind 1 and the stake 5000 (88 13 00 00).
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"9F 15 02 00 03 01 88 13 00 00"});
  EXPECT_EQ(Hall().SelectedRow, 0);
}

TEST_F(SharkRaceHallTest, TheWholeMoneyIsAStakeAndCoinsHaveTheirOwnCap) {
  wb_Role1->money = 6000000;
  wb_Role1->funCoins = 7000;
  // A stake equal to the whole money passes. For coins the bound lies lower than what is held: of
  // 7000, 6000 passes and 6001 is refused.
  const struct {
    uint8_t kind;
    int32_t stake;
    const char* refusal;
  } cases[] = {{1, 6000000, nullptr}, {2, 6000, nullptr}, {2, 6001, "你没这么多娱乐币喔!"}};
  for (const auto& c : cases) {
    notices->notices.clear();
    List({});
    Hall().SelectRow(1);
    Hall().SelectedRow = 1;
    Hall().Join();
    AnswerNumber(2);
    Choose(c.kind);
    AnswerNumber(c.stake);
    if (c.refusal) {
      ASSERT_EQ(notices->notices.size(), 1u);
      EXPECT_EQ(notices->notices[0], c.refusal);
      EXPECT_TRUE(TakeQueuedRequests().empty());
      // The refused question would otherwise stay open, as the opening test shows, so the case
      // ends it.
      TextInputForm->Cancel();
    } else {
      // The count is enough here; the bytes are checked in the opening test.
      EXPECT_EQ(TakeQueuedRequests().size(), 1u) << int(c.kind);
    }
  }
}

TEST_F(SharkRaceHallTest, JoiningATableChecksTheStake) {
  // One coin short for table 1 (kind 2, stake 100), and exactly enough money for table 2 (kind 1,
  // stake 100).
  wb_Role1->funCoins = 99;
  wb_Role1->money = 100;
  List({HallHead(1, 0, kHallHost, 1, 3, 2, 100), HallHead(2, 0, kHallHost, 1, 3, 1, 100)});
  Hall().SelectRow(1);
  Hall().Join();
  ASSERT_EQ(notices->notices.size(), 1u);
  EXPECT_EQ(notices->notices[0], "娱乐币筹码不足，无法加入游戏");
  Hall().SelectRow(2);
  Hall().Join();
  // The queue was not emptied in between, so this single request also proves that the refused join
  // sent nothing.
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"9F 19 02 00"});
}

TEST_F(SharkRaceHallTest, ServerNoticesAndClosings) {
  Hall().HandleServerMessage(34, HallLe(3, 2));
  ASSERT_EQ(notices->notices.size(), 1u);
  EXPECT_EQ(notices->notices[0], "你成功开启第三桌");
  List({});
  // Closing on the server's message must stay silent, while the player's own Close below tells the
  // server with 9F 14.
  Hall().HandleServerMessage(24, "");
  EXPECT_FALSE(SharkRaceMenu) << "closed by the server";
  EXPECT_TRUE(TakeQueuedRequests().empty());
  List({});
  SharkRaceMenu->Close();
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"9F 14"});
}

TEST_F(SharkRaceHallTest, UpdatesReplaceAddAndRemoveTables) {
  List({HallHead(1, 0, kHallHost, 1, 3, 0, 0)});
  // Message 25 carries one bare head without a count. Its number decides: a known one is replaced,
  // a new one is added.
  Hall().HandleServerMessage(25, HallHead(1, 0, kHallHost, 2, 3, 1, 50));
  EXPECT_EQ(Hall().Cells[1][3].text, "2/3");
  EXPECT_EQ(Hall().Cells[1][2].text, "Tarvel币50");
  Hall().HandleServerMessage(25, HallHead(4, 0, 4002, 1, 2, 0, 0));
  EXPECT_EQ(Hall().Tables.size(), 2u);
  // A head with host 0 and nobody seated takes the table out, and its row falls back to "无" and
  // "/".
  Hall().HandleServerMessage(25, HallHead(1, 0, 0, 0, 3, 0, 0));
  EXPECT_EQ(Hall().Tables.size(), 1u);
  EXPECT_EQ(Hall().Cells[1][1].text, "无");
  EXPECT_EQ(Hall().Cells[1][3].text, "/");
  Hall().HandleServerMessage(25, HallHead(9, 0, 4002, 1, 2, 0, 0));  // past the hall: logged
  EXPECT_EQ(Hall().Tables.size(), 2u);
}

TEST_F(SharkRaceHallTest, TheHostStartsWhenTheSeatsUpToTheLimitAreReady) {
  // The role has to change before the record arrives, since being host depends on the own id
  // matching the head's host, 4001.
  wb_Role1->SetRoleId(kHallHost);
  Hall().HandleServerMessage(
      29, HallRecord(2, 3, 1, 5000, {{kHallHost, "a", 1}, {4002, "b", 1}, {4003, "c", 1}}));
  ASSERT_TRUE(SharkRaceTable);
  EXPECT_FALSE(Hall().Visible);
  EXPECT_TRUE(SharkRaceTable->IsHost);
  EXPECT_TRUE(SharkRaceTable->AllReady);
  EXPECT_EQ(SharkRaceTable->SeatCount, 3);
  EXPECT_EQ(SharkRaceTable->Rows[0][0].text, "p4001(桌长)");
  EXPECT_EQ(SharkRaceTable->Rows[1][2].text, "3胜1负");
  // Kind and stake are handed to the scene, where the race later finds them for its prize line.
  EXPECT_EQ(SceneCtrl->sharkChoice, 1);
  EXPECT_EQ(SceneCtrl->sharkStake, 5000);
  // The same Act starts the race for a host and toggles readiness for a guest, as the next test
  // shows.
  SharkRaceTable->Act();
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"9F 18 02 00"});
  // A host closes with 9F 16 and the table number; a guest leaves with a bare 9F 1A.
  SharkRaceTable->Close();
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"9F 16 02 00"});
  EXPECT_TRUE(Hall().Visible) << "the hall shows again";
}

TEST_F(SharkRaceHallTest, AGuestMarksReadyAndUnreadyAndLeaves) {
  // The last byte asks for the change: 01 to become ready when the seat says 0, 02 to take it back
  // when it says 1.
  const struct {
    uint8_t ownReady;
    const char* request;
  } cases[] = {{0, "9F 17 02 00 01"}, {1, "9F 17 02 00 02"}};
  for (const auto& c : cases) {
    // In the second round the window is still open, so the new record has to update it in place.
    Hall().HandleServerMessage(29, HallRecord(2, 3, 0, 0, {{kHallHost, "a", 1}, {kHallOwn, "b", c.ownReady}}));
    ASSERT_TRUE(SharkRaceTable);
    SharkRaceTable->Act();
    EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{c.request});
  }
  SharkRaceTable->Close();
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"9F 1A"});
}

TEST_F(SharkRaceHallTest, TheHostKicksAfterConfirmation) {
  wb_Role1->SetRoleId(kHallHost);
  Hall().HandleServerMessage(
      29, HallRecord(2, 5, 0, 0, {{kHallHost, "a", 1}, {kHallGuest, "b", 0}}));
  TWex_SmallMenu& table = *SharkRaceTable;
  // Rows start 80 pixels down and are 40 high. Five pixels in, the host's row is hit at 85 and the
  // guest's at 125.
  table.RightMouseDown({}, table.Left + 60, table.Top + 80 + 40 * 0 + 5);  // own row: nothing
  EXPECT_NE(OKCancelForm->Prompt, "确定是踢除p4004?");
  table.RightMouseDown({}, table.Left + 60, table.Top + 80 + 40 * 1 + 5);
  EXPECT_EQ(OKCancelForm->Prompt, "确定是踢除p4004?");
  // The kick is sent from the confirmation: 9F 1B, table 2, then id 4004.
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"9F 1B 02 00 A4 0F 00 00"});
}

TEST_F(SharkRaceHallTest, ServerClosingsSendNothing) {
  for (uint8_t sub : {26, 30, 35}) {
    // The window is opened anew, as the round before closed it.
    Hall().HandleServerMessage(29, HallRecord(2, 3, 0, 0, {{kHallHost, "a", 1}, {kHallOwn, "b", 0}}));
    // Message 35 needs a table number, here 2, the one shown; the other two have no body.
    Hall().HandleServerMessage(sub, sub == 35 ? HallLe(2, 2) : "");
    EXPECT_FALSE(SharkRaceTable) << int(sub);
    EXPECT_TRUE(TakeQueuedRequests().empty()) << int(sub);
  }
}

TEST_F(SharkRaceHallTest, OnlyAServerClosingKeepsTheLastTableRecordForTheRace) {
  const std::string record =
      HallRecord(2, 3, 0, 0, {{kHallHost, "a", 1}, {kHallOwn, "b", 0}});
  const struct {
    const char* how;
    // Lambdas without captures fit a plain function pointer; they reach the windows through the
    // globals.
    void (*close)();
    bool kept;
  } cases[] = {
      {"the player", [] { SharkRaceTable->Close(); }, false},
      {"the hall", [] { SharkRaceMenu->Close(); }, false},
      {"the server", [] { SharkRaceMenu->HandleServerMessage(30, ""); }, true},
  };
  for (const auto& c : cases) {
    Hall().HandleServerMessage(29, record);
    // The record must exist before closing, or the check after it would prove nothing for the
    // cases that drop it.
    ASSERT_TRUE(SharkRaceSeating) << c.how;
    c.close();
    EXPECT_EQ(bool(SharkRaceSeating), c.kept) << c.how;
    EXPECT_FALSE(SharkRaceTable) << c.how;
  }
}

TEST_F(SharkRaceHallTest, LeavingTheRaceMapClosesTheHallAndItsTableWindow) {
  CloseSharkRaceHallOnMapLeave();
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "no hall, nothing to leave";
  // Makes a hall without showing it, so leaving the map has nothing to tell the server.
  Hall().HandleServerMessage(27, "");
  CloseSharkRaceHallOnMapLeave();
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "a hidden hall with nothing shown";
  List({});
  Hall().HandleServerMessage(29, HallRecord(2, 3, 0, 0, {{kHallHost, "a", 1}, {kHallOwn, "b", 0}}));
  // The table window hides the hall, so visibility alone cannot decide whether there is something
  // to leave.
  ASSERT_FALSE(SharkRaceMenu->Visible);
  CloseSharkRaceHallOnMapLeave();
  EXPECT_FALSE(SharkRaceTable);
  EXPECT_FALSE(SharkRaceMenu);
  // The table is left before the hall, and the requests must keep that order.
  EXPECT_EQ(TakeQueuedRequests(), (std::vector<std::string>{"9F 1A", "9F 14"}));
}

TEST_F(SharkRaceHallTest, CutMessagesAreDropped) {
  List({HallHead(1, 0, kHallHost, 1, 3, 0, 0)});
  // Whole messages paired by index with `subs` below. The loop stops one byte short, so none of
  // them is ever sent complete.
  const std::string full[] = {HallLe(1, 2) + HallHead(2, 0, kHallHost, 1, 3, 0, 0),
                              HallHead(2, 0, kHallHost, 1, 3, 0, 0),
                              HallRecord(2, 3, 0, 0, {{kHallHost, "a", 1}}), HallLe(2, 2),
                              HallLe(2, 2)};
  const uint8_t subs[] = {23, 25, 29, 34, 35};
  for (size_t m = 0; m < 5; ++m)
    for (size_t cut = 0; cut < full[m].size(); ++cut)
      SharkRaceHall().HandleServerMessage(subs[m], full[m].substr(0, cut));
  // A count of nine with one record: the record is kept, the count's rest is missing.
  SharkRaceHall().HandleServerMessage(23, HallLe(9, 2) + HallHead(1, 0, kHallHost, 1, 3, 0, 0));
  // No shortened record may open a table window.
  EXPECT_FALSE(SharkRaceTable);
}

}  // namespace
