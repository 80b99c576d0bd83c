// The cross-server ranking window: the ranking and search pages from the stage controller's
// table, the personal records, the server list, the search, scrolling, drawing and closing, and
// record bytes cut short.
#include "battle/tournaments/wcg_history_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "battle/tournaments/wcg_ranking_record.h"
#include "platform/files.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_edit.h"
#include "ui/wb_scroll.h"
#include "world/scene/stage_tables.h"

namespace {

// One ranking record in readable form. Tests brace-initialise it in this order: server, rank,
// player, wins, losses; RecordBytes turns it into the packed layout.
struct WcgRow {
  std::string server;
  int32_t rank;
  std::string player;
  int32_t wins, losses;
};

// Writes the value low byte first, so 1000 becomes E8 03 00 00. The cast to unsigned makes the
// shift well defined for negative ranks: -1 becomes four FF bytes. The caller must leave four
// bytes of room at the offset.
void PutLong(std::string& bytes, size_t at, int32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = char(uint32_t(value) >> (8 * i));
}

// A 59-byte record; the bytes the window does not read are filled so that a misread shows.
std::string RecordBytes(const WcgRow& row, bool used = true) {
  std::string bytes(kRankingRecordSize, char(0x33));
  // The used marker takes bytes 0 to 3; bytes 4 and 5 keep the filler.
  PutLong(bytes, 0, used ? 1 : 0);
  // The server is a length byte at 6 followed by 15 characters, up to the rank at 22. The field is
  // zeroed first so no filler follows a short name. Nothing checks the length here, so test rows
  // must keep to 15 bytes.
  bytes.replace(6, 16, std::string(16, '\0'));
  bytes[6] = char(row.server.size());
  bytes.replace(7, row.server.size(), row.server);
  PutLong(bytes, 22, row.rank);
  // The player has the same shape with 16 characters: length at 26, text from 27 to 42, then wins
  // at 43 and losses at 47. Bytes 51 to 58 stay filler.
  bytes.replace(26, 17, std::string(17, '\0'));
  bytes[26] = char(row.player.size());
  bytes.replace(27, row.player.size(), row.player);
  PutLong(bytes, 43, row.wins);
  PutLong(bytes, 47, row.losses);
  return bytes;
}

struct WcgNotices final : ChatPort {
  // Text and colour are joined into one string, so a single comparison checks both: colour 0 gives
  // an entry ending in "/0".
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text + "/" + std::to_string(colour));
  }
  std::vector<std::string> notices;
};

class WcgHistoryFormTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    platform::SetProgramPathOverride(dir_ / "client");
    // The recorder is handed over through the unique_ptr; notices_ is a plain pointer to it and
    // frees nothing.
    notices_ = &LayerAnswer<ChatPort>(std::make_unique<WcgNotices>());
    // Store writes straight through StageTables, so the tables must exist before a test body runs.
    StageTables.Create();
  }
  void TearDown() override {
    platform::SetProgramPathOverride("");
    KitDrawTest::TearDown();
  }
  // Packs the row and copies it over one table entry. The entry number is not checked, so it must
  // lie inside the rankings table.
  static void Store(size_t entry, const WcgRow& row, bool used = true) {
    const std::string bytes = RecordBytes(row, used);
    std::copy(bytes.begin(), bytes.end(), StageTables->rankings[entry].begin());
  }
  // Entries 1..count used, player "P<n>" of server "S<n mod 3>" with n wins and rank 1000 - n;
  // entry 2 left unused.
  static void StoreRankings(int32_t count) {
    // The loop runs one past count to make up for the unused entry 2: a count of 3 writes entries
    // 1 to 4, of which 1, 3 and 4 are used.
    for (int32_t n = 1; n <= count + 1; ++n) {
      Store(size_t(n), {"S" + std::to_string(n % 3), 1000 - n, "P" + std::to_string(n), n, 2 * n},
            n != 2);
    }
  }
  TTal_WCGHistoryForm& Form() { return *WcgHistoryForm; }
  // Hands over the collected notices and leaves the list empty, so each call reports what came
  // since the last one.
  std::vector<std::string> Notices() { return std::exchange(notices_->notices, {}); }
  // Takes a point relative to the window, while MouseDown expects it with the window's own
  // position added.
  void Click(int32_t x, int32_t y) { Form().MouseDown(0, Form().Left + x, Form().Top + y); }

  WcgNotices* notices_ = nullptr;
};

// The window's place and its controls' places, the thumb's range and the name's byte cap.
TEST_F(WcgHistoryFormTest, TheWindowOpensAtItsPlaceWithItsControls) {
  ShowWcgRecords(0, "");
  const TTal_WCGHistoryForm& f = Form();
  EXPECT_TRUE(f.Visible && f.Enabled);
  const struct {
    const Twb_GrBasic* widget;
    Rect bounds;
  } cases[] = {{&f, {280, 80, 580, 480}},
               {f.UpButton, {300, 72, 312, 84}},
               {f.DownButton, {300, 350, 312, 362}},
               {f.CloseButton, {300, 6, 316, 22}},
               {f.Thumb, {298, 84, 313, 111}}};
  // The window's rectangle is absolute, but the controls' are relative to it: the thumb's left
  // edge of 298 lies inside a window 300 wide that itself starts at 280.
  for (const auto& c : cases) {
    const Rect b = c.widget->GetBoundsRect();
    EXPECT_EQ((std::vector<int32_t>{b.left, b.top, b.right, b.bottom}),
              (std::vector<int32_t>{c.bounds.left, c.bounds.top, c.bounds.right, c.bounds.bottom}))
        << c.bounds.left << "," << c.bounds.top;
  }
  EXPECT_EQ(f.Thumb->MinPos, 84);
  // The thumb is 27 pixels tall, so at 320 it ends at 347, just above the down button at 350.
  EXPECT_EQ(f.Thumb->MaxPos, 320);
  EXPECT_EQ(f.NameEditor->MaxLength, 16);
}

TEST_F(WcgHistoryFormTest, BelowTwoHundredRecordsTheRankingPageNumbersTheFirstHundred) {
  StoreRankings(150);
  ShowWcgRankings(150);
  ASSERT_TRUE(WcgHistoryFormOpen());
  EXPECT_TRUE(Handler().IsRegistered(WcgHistoryForm.get()));
  const TTal_WCGHistoryForm& f = Form();
  EXPECT_EQ(f.CurrentPage, TTal_WCGHistoryForm::kRankingPage);
  ASSERT_EQ(f.Texts.size(), 100u);
  // On this page the number shown is the row's position, not the stored rank; the record of P1
  // holds 999 yet is numbered 1.
  for (size_t i = 0; i < f.Texts.size(); ++i) EXPECT_EQ(f.Ranks[i], int32_t(i + 1));
  // Entry 2 is unused: the second row is entry 3.
  EXPECT_EQ(f.Texts[0], "S1  P1");
  EXPECT_EQ(f.Texts[1], "S0  P3");
  // Skipping entry 2 shifts the rows by one, so row 99 is entry 101 with 101 wins and twice as
  // many losses.
  EXPECT_EQ(f.Wins[99], 101);
  EXPECT_EQ(f.Losses[99], 202);
  EXPECT_EQ(f.RowCount, 100);
  EXPECT_EQ(f.RowsShown, 14);
  // Width 0 takes the search controls off this page while the objects themselves stay, so the
  // pointers can still be read.
  EXPECT_EQ(f.SearchButton->Width, 0);
  EXPECT_EQ(f.NameEditor->Width, 0);
}

TEST_F(WcgHistoryFormTest, FromTwoHundredRecordsTheSearchPageListsTheServers) {
  dir_.Write("server.ini", "East*10.0.0.1\nnostar\nWest*10.0.0.2*x\n");
  StoreRankings(250);
  ShowWcgRankings(250);
  const TTal_WCGHistoryForm& f = Form();
  EXPECT_EQ(f.CurrentPage, TTal_WCGHistoryForm::kSearchPage);
  EXPECT_EQ(f.Texts.size(), 250u) << "every used entry is searched";
  EXPECT_EQ(f.Texts[0], "P1");
  EXPECT_EQ(f.Ranks[0], 999) << "the record's own rank";
  // The server's name is what stands before the first star. A line without a star still takes up a
  // row, with an empty name, which is why three rows are counted below.
  EXPECT_EQ(f.ServerList, (std::vector<std::string>{"East", "", "West"}));
  EXPECT_EQ(f.RowCount, 3);
  EXPECT_EQ(f.RowsShown, 3);
  EXPECT_EQ(f.RowsPerView, 8);
  EXPECT_EQ(f.Thumb->MaxPos, 204);
  EXPECT_EQ(f.DownButton->Top, 230);
  EXPECT_GT(f.NameEditor->Width, 0);
  EXPECT_EQ(Handler().Focus, static_cast<Twb_GrBasic*>(f.NameEditor));
}

TEST_F(WcgHistoryFormTest, WithoutServerIniNoServerIsListed) {
  StoreRankings(3);
  WcgHistoryForm.Create();
  // The page is asked for directly, because ShowWcgRankings picks the ranking page for so few
  // records.
  Form().ShowTable(TTal_WCGHistoryForm::kSearchPage, 3);
  EXPECT_TRUE(Form().ServerList.empty());
  EXPECT_EQ(Form().RowsShown, 0);
  // P1 is in the table, so the missing server selection is what stops this search, and the name
  // draws no notice of its own.
  Form().NameEditor->SetText("P1");
  Form().Search();
  EXPECT_EQ(Notices(), std::vector<std::string>{"请选择伺服器/0"});
}

// Two players of one name on two servers are told apart by the selected server; a hit clears
// the server and the name, so the next search needs both again.
TEST_F(WcgHistoryFormTest, TheSearchFindsTheNameOnTheSelectedServer) {
  dir_.Write("server.ini", "East*a\nWest*b\n");
  Store(1, {"East", 4, "Li", 7, 1});
  Store(2, {"West", 0, "Li", 2, 9});
  WcgHistoryForm.Create();
  TTal_WCGHistoryForm& f = Form();
  f.ShowTable(TTal_WCGHistoryForm::kSearchPage, 1000);
  const struct {
    int32_t row;  // the server row clicked, -1 none
    const char* name;
    std::vector<std::string> notices;
    int32_t result;
  } cases[] = {{-1, "Li", {"请选择伺服器/0"}, TTal_WCGHistoryForm::kNoSearch},
               {1, "", {"请输入正确名称/0"}, TTal_WCGHistoryForm::kNoSearch},
               {-1, "", {"请选择伺服器/0", "请输入正确名称/0"}, TTal_WCGHistoryForm::kNoSearch},
               {0, "Wang", {}, TTal_WCGHistoryForm::kNotFound},
               {1, "Li", {}, 1},
               {0, "Li", {}, 0}};
  for (const auto& c : cases) {
    // Server rows are 21 pixels apart, so row 1 is pressed at 106. The point (100, 300) lies
    // outside the list, and pressing there drops the selection left by the case before.
    Click(c.row < 0 ? 100 : 240, c.row < 0 ? 300 : 85 + 21 * c.row);
    EXPECT_EQ(f.SelectedServer, c.row);
    f.NameEditor->SetText(c.name);
    f.Search();
    EXPECT_EQ(f.SearchResult, c.result) << c.name << " " << c.row;
    EXPECT_EQ(Notices(), c.notices);
    // A result of 0 or more is the index of the record found: Li of West sits at 1 and Li of East
    // at 0.
    if (c.result >= 0) {
      EXPECT_EQ(f.SelectedServer, TTal_WCGHistoryForm::kNoServer);
      EXPECT_TRUE(f.NameEditor->RawText.empty());
    }
  }
}

TEST_F(WcgHistoryFormTest, PersonalRecordsAreReadAsFarAsTheBytesGo) {
  const std::string records = RecordBytes({"North", 3, "Zhao", 5, 6}, false) +
                              RecordBytes({"South", -1, "Qian", 0, 8});
  // The count promises five records but the bytes hold two, so two rows are expected.
  ShowWcgRecords(5, records);
  const TTal_WCGHistoryForm& f = Form();
  EXPECT_EQ(f.CurrentPage, TTal_WCGHistoryForm::kRecordsPage);
  EXPECT_EQ(f.Texts, (std::vector<std::string>{"North  Zhao", "South  Qian"}))
      << "the used marker does not matter here";
  EXPECT_EQ(f.Ranks, (std::vector<int32_t>{3, -1}));
  EXPECT_EQ(f.Wins, (std::vector<int32_t>{5, 0}));
  EXPECT_EQ(f.RowCount, 2);
  EXPECT_EQ(f.RowsShown, 2);
  EXPECT_EQ(f.SearchButton->Width, 0);
  // Here the count is the smaller limit: the bytes hold two records and one is shown.
  ShowWcgRecords(1, records);
  EXPECT_EQ(Form().Texts.size(), 1u) << "the same window refilled";
}

// Every length of a record list and of one record read without passing the bytes.
TEST_F(WcgHistoryFormTest, CutRecordsAreReadSafely) {
  const std::string records = RecordBytes({"North", 3, "Zhao", 5, 6}) +
                              RecordBytes({"South", 1, "Qian", 0, 8});
  for (size_t length = 0; length <= records.size(); ++length) {
    for (int32_t count : {-1, 0, 1, 2, 3, 1000}) {
      ShowWcgRecords(count, records.substr(0, length));
      // Only whole records count: 100 bytes with a count of 3 give 100 / 59 = 1 row. A negative
      // count is raised to 0 before the cast, since -1 as size_t would be huge.
      const size_t expected =
          std::min(length / kRankingRecordSize, size_t(std::max(count, 0)));
      ASSERT_EQ(Form().Texts.size(), expected) << length << " " << count;
    }
    const WcgRankingRecord one = ReadWcgRankingRecord(records.substr(0, length));
    // One byte short of 59 is enough for the record to come back as unused.
    EXPECT_EQ(one.used, length >= kRankingRecordSize) << length;
  }
  std::string bad = RecordBytes({"Long", 1, "Name", 1, 1});
  // Both length bytes claim more than their fields hold, and the reader must cut them to 15 and
  // 16. Where char is signed, 200 is stored as -56, so the length has to be read as unsigned to
  // reach that cap.
  bad[6] = char(200);
  bad[26] = char(40);
  const WcgRankingRecord cut = ReadWcgRankingRecord(bad);
  EXPECT_EQ(cut.server.size(), 15u);
  EXPECT_EQ(cut.player.size(), 16u);
}

TEST_F(WcgHistoryFormTest, TheButtonsAndTheThumbScrollTheRows) {
  StoreRankings(40);
  ShowWcgRankings(40);
  TTal_WCGHistoryForm& f = Form();
  ASSERT_EQ(f.RowCount, 40);
  f.ScrollUp();
  EXPECT_EQ(f.ScrollOffset, 0);
  EXPECT_EQ(f.Thumb->Top, 84);
  f.ScrollDown();
  EXPECT_EQ(f.ScrollOffset, 1);
  // 40 rows less the 14 shown leave 26 steps over 236 pixels of track; one step is 236 / 26 = 9,
  // which puts the thumb at 93.
  EXPECT_EQ(f.Thumb->Top, 84 + 236 * 1 / 26);
  // More steps than are left, to show that the offset stops at 26.
  for (int i = 0; i < 40; ++i) f.ScrollDown();
  EXPECT_EQ(f.ScrollOffset, 26);
  EXPECT_EQ(f.Thumb->Top, 320);
  // 118 is half the track, so the offset must become half of 26.
  f.Thumb->Top = 84 + 118;
  f.ThumbMoved();
  EXPECT_EQ(f.ScrollOffset, 13);
  // A refill begins at the top again, with every row it shows present.
  StageTables->rankings = {};
  // This writes entries 1 to 6 only; without the emptying above, entries 7 to 41 would still be
  // marked used.
  StoreRankings(5);
  ShowWcgRankings(5);
  // f was taken before the refill, so these checks rely on ShowWcgRankings keeping the open
  // window.
  EXPECT_EQ(f.ScrollOffset, 0);
  EXPECT_EQ(f.RowsShown, 5);
  EXPECT_EQ(f.Thumb->Top, 84);
  f.ScrollDown();
  f.Thumb->Top = 200;
  f.ThumbMoved();
  EXPECT_EQ(f.ScrollOffset, 0) << "all rows fit";
}

// A window on the search page that is refilled with the ranking gets the ranking's layout back,
// and the search controls come back with the search page.
TEST_F(WcgHistoryFormTest, EachPageLaysOutItsOwnControls) {
  StoreRankings(3);
  WcgHistoryForm.Create();
  TTal_WCGHistoryForm& f = Form();
  f.ShowTable(TTal_WCGHistoryForm::kRankingPage, 100);
  f.ShowTable(TTal_WCGHistoryForm::kSearchPage, 100);
  EXPECT_EQ(f.NameEditor->Width, 150);
  EXPECT_EQ(f.SearchButton->Width, 70);
  // Going back after the search page shows whether its values linger: 8 rows per view, a thumb
  // range ending at 204 and a down button at 230.
  f.ShowTable(TTal_WCGHistoryForm::kRankingPage, 100);
  EXPECT_EQ(f.RowsPerView, 14);
  EXPECT_EQ(f.Thumb->MaxPos, 320);
  EXPECT_EQ(f.DownButton->Top, 350);
  EXPECT_EQ(f.NameEditor->Width, 0);
}

TEST_F(WcgHistoryFormTest, TheTablePageDrawsItsHeadingsAndRows) {
  OpenPictures({{"ash004", 300, 400, 0x2104}});
  Store(1, {"East", 1, "Li", 12, 3});
  ShowWcgRankings(1);
  Frame();
  const int32_t l = Form().Left, t = Form().Top;
  EXPECT_TRUE(ShowsText("名次", 0x0540, l + 16, t + 56, 1));
  EXPECT_TRUE(ShowsText("胜利场数", 0x0540, l + 254, t + 56, 1));
  EXPECT_TRUE(ShowsText("1", 0x001F, l + 32, t + 80));
  EXPECT_TRUE(ShowsText("East  Li", 0x001F, l + 60, t + 80));
  EXPECT_TRUE(ShowsText("12", 0x001F, l + 274, t + 80));
}

TEST_F(WcgHistoryFormTest, TheSearchPageDrawsTheServersAndTheResult) {
  OpenPictures({{"ash004", 300, 400, 0x2104}, {"sghost03", 175, 67, 0x4208}});
  dir_.Write("server.ini", "East*a\nWest*b\n");
  Store(1, {"West", 0, "Li", 2, 9});
  // Created and registered by hand, since the search page is wanted with a single record in the
  // table.
  Handler().AddForm(&WcgHistoryForm.Create());
  TTal_WCGHistoryForm& f = Form();
  f.ShowTable(TTal_WCGHistoryForm::kSearchPage, 1000);
  const int32_t l = f.Left, t = f.Top;
  // 106 falls in the second row, which starts at 101, so West is selected. The mouse then rests on
  // the first row, keeping the selected and the hovered look apart.
  Click(250, 80 + 21 + 5);
  MoveMouse(l + 250, t + 85);
  Frame();
  EXPECT_TRUE(ShowsText("请选择伺服器", 0x0841, l + 220, t + 56));
  EXPECT_TRUE(ShowsText("West", 0xFFE0, l + 240, t + 101, 1)) << "selected";
  EXPECT_GT(Count(l, t, {240, 80, 300, 96}, 0xF800), 0) << "the row under the mouse on red";
  f.NameEditor->SetText("Li");
  f.Search();
  Frame();
  EXPECT_GT(Count(l, t, {30, 255, 290, 370}, 0xF800), 0) << "not ranked, in red";
  f.NameEditor->SetText("Wang");
  // The hit above cleared the selected server, so a row is pressed again; without it Search would
  // raise a notice instead of reporting a missing player.
  Click(250, 85);
  f.Search();
  Frame();
  EXPECT_GT(Count(l, t, {70, 220, 200, 245}, 0x001F), 0) << "查无此玩家";
}

TEST_F(WcgHistoryFormTest, TheCloseButtonFreesTheWindow) {
  ShowWcgRecords(0, "");
  ASSERT_TRUE(WcgHistoryFormOpen());
  TTal_WCGHistoryForm* window = WcgHistoryForm.get();
  // Makes the window modal first, so the test can see that closing also lets go of the modal
  // pointer.
  Handler().SetModal(1, window);
  window->CloseButton->OnClick();
  EXPECT_FALSE(WcgHistoryFormOpen());
  // The window is closed by now; its address is used merely as a key and must not be dereferenced.
  EXPECT_FALSE(Handler().IsRegistered(window));
  EXPECT_EQ(Handler().Modal, nullptr);
}

}  // namespace
