// The rankings board's entries by mode and the request each one sends, and the top-ten list's
// labels and hints.
#include "features/society/rankings_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/port.h"
#include "features/society/society_answers.h"
#include "features/society/ten_board.h"
#include "ui/ports/society_port.h"
#include "ui/wb_label.h"
#include "windows/tests/store_fixture.h"
#include "world/scene/effects/effect_services.h"

namespace {

class RankingsBoardTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    InstallSocietyAnswers();
  }
  // Opens the board of the mode as the NPC services do.
  TVorn_billboard& Open(uint8_t mode) {
    // The port ignores the call while a board is open, so a test that opens several must close
    // each one before the next. Otherwise the old board would come back in its old mode.
    Reach<SocietyPort>().SetMode(mode);
    EXPECT_TRUE(Billboard);
    return *Billboard;
  }
  // A press in the middle of the entry with that text.
  static void Press(TVorn_billboard& board, const std::string& text) {
    // The text must match byte for byte, inner spaces included, as in "少 林 派". A hit sends the
    // request and closes the board, so the loop returns at once and callers leave the reference
    // alone afterwards.
    for (int32_t i = 0; i < board.Shown; ++i) {
      if (board.Entries[size_t(i)] != text) continue;
      const Rect r = board.EntryRect(i);
      board.MouseDown(kLeftButton, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
      return;
    }
    ADD_FAILURE() << "no entry " << text;
  }
  // Message 86 with the list's code as its second byte.
  static std::string Request(int code) { return std::string{char(86), char(code)}; }
};

TEST_F(RankingsBoardTest, EachEntrySendsItsListsRequestAndCloses) {
  // Codes do not simply follow the entries of mode 1: 10 comes after 8, then 40 and 41, while 9
  // belongs to NPC service 13. Modes 2 and 3 run from 12 to 22 and from 23 to 39, as many codes as
  // they have entries.
  const struct {
    uint8_t mode;
    const char* entry;
    int code;
  } cases[] = {{1, "十大恶人", 2},  {1, "十大组织", 8},  {1, "十大历练", 10}, {1, "十大金头脑", 40},
               {1, "十大名官", 41}, {2, "十大伐木", 12}, {2, "十大厨师", 22}, {3, "少 林 派", 23},
               {3, "逍遥派", 38},   {3, "无 门 派", 39}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    TVorn_billboard& board = Open(c.mode);
    EXPECT_EQ(MenuHandler->Modal, &board);
    Press(board, c.entry);
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request(c.code)});
    EXPECT_FALSE(Billboard);
    EXPECT_EQ(MenuHandler->Modal, nullptr);
    MenuHandler->Tick();
  }
}

// Mode 3's seventeenth entry stands in the second column's eighth row.
TEST_F(RankingsBoardTest, TheModesListTheirEntriesInTwoColumnsOfNine) {
  const struct {
    uint8_t mode;
    size_t count;
    const char *first, *last;
  } cases[] = {{1, 10, "十大恶人", "十大名官"},
               {2, 11, "十大伐木", "十大厨师"},
               {3, 17, "少 林 派", "无 门 派"}};
  for (const auto& c : cases) {
    TVorn_billboard& board = Open(c.mode);
    ASSERT_EQ(board.Entries.size(), c.count);
    EXPECT_EQ(board.Shown, int32_t(c.count));
    EXPECT_EQ(board.Entries.front(), c.first);
    EXPECT_EQ(board.Entries.back(), c.last);
    board.Close();
    MenuHandler->Tick();
  }
  TVorn_billboard& board = Open(3);
  const Rect last = board.EntryRect(16);
  const int32_t n = 8;  // "无 门 派"
  // Index 16 is 9 + 7, so column two, row eight. That column spans 130 to 260 of the board and its
  // centre is 195; the text is 8 bytes of 9 pixels, 72 wide, so it starts at 195 - 36 = 159. Rows
  // are 22 apart from 55, which gives 55 + 154 = 209.
  EXPECT_EQ(last.left, board.Left + (260 + 130 - 9 * n) / 2);
  EXPECT_EQ(last.top, board.Top + 55 + 22 * 7);
  EXPECT_EQ(last.right - last.left, 9 * n);
}

TEST_F(RankingsBoardTest, APressBesideTheEntriesKeepsTheBoardOpen) {
  TVorn_billboard& board = Open(1);
  const Rect first = board.EntryRect(0);
  const Rect second = board.EntryRect(1);
  // Each press misses in one direction alone: the first two lie within the entry's width but below
  // it, the third is level with it but one pixel to the left. The second shows that bottom itself
  // is already outside.
  board.MouseDown(kLeftButton, first.left + 2, first.bottom + 2);  // between two rows
  board.MouseDown(kLeftButton, second.left + 2, second.bottom);
  board.MouseDown(kLeftButton, first.left - 1, first.top);
  EXPECT_EQ(board.Picked, -1);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Billboard.get(), &board);
  EXPECT_EQ(MenuHandler->Modal, &board);
  board.Close();
  EXPECT_TRUE(TakeRequests().empty()) << "closing sends nothing";
  MenuHandler->Tick();
}

// The NPC services open the board in their modes; service 13 asks for list 9 without one.
TEST_F(RankingsBoardTest, TheNpcServicesOpenTheBoardInTheirModes) {
  SceneCtrl.Create();
  const struct {
    int32_t service;
    uint8_t mode;
  } cases[] = {{14, 1}, {18, 2}, {19, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.service);
    // No man is passed to the service; opening the board does not need one.
    EXPECT_TRUE(RunNpcService(*SceneCtrl, c.service, nullptr)) << "the effect finishes";
    ASSERT_TRUE(Billboard);
    EXPECT_EQ(Billboard->BoardMode, c.mode);
    EXPECT_EQ(MenuHandler->Modal, Billboard.get());
    EXPECT_TRUE(MenuHandler->IsRegistered(Billboard.get()));
    Billboard->Close();
    MenuHandler->Tick();
  }
  // Opening and closing the three boards has sent nothing, so the request read below comes from
  // service 13 alone.
  EXPECT_TRUE(TakeRequests().empty());
  RunNpcService(*SceneCtrl, 13, nullptr);
  EXPECT_FALSE(Billboard);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request(9)});
}

TEST_F(RankingsBoardTest, NoSecondBoardWhileABoardOrATopTenListIsOpen) {
  TVorn_billboard& board = Open(1);
  Reach<SocietyPort>().SetMode(3);
  // The refused call must leave the open board as it was, not switch it to mode 3.
  EXPECT_EQ(board.BoardMode, 1);
  board.Close();
  MenuHandler->Tick();
  // The list is created directly, with no board before it, so the refusal below can come only from
  // the open list.
  TenBoard.Create(1);
  Reach<SocietyPort>().SetMode(2);
  EXPECT_FALSE(Billboard);
}

// A list of three names: seven empty labels, no hint where the value is 0, a value past 32 bits
// written in full.
TEST_F(RankingsBoardTest, TheTopTenLabelsShowTheNamesWithTheirValuesAsHints) {
  // List numbers differ from request codes: this list is 39 here, while the board asks for it with
  // 40 and uses 39 for "无 门 派".
  TVorn_TenBoard& list = TenBoard.Create(39);
  EXPECT_EQ(list.Title, "十大金头脑");
  list.Names[0] = "A";
  // Above 4294967295, so a value cut to 32 bits would show another number.
  list.Values[0] = 5000000000LL;
  list.Names[1] = "B";
  list.Names[2] = "C";
  list.Values[2] = 7;
  list.Paint();
  const struct {
    const char *caption, *hint;
  } rows[] = {{"A", "5000000000"},
              {"B", ""},
              {"C", "7"},
              {"", ""},
              {"", ""},
              {"", ""},
              {"", ""},
              {"", ""},
              {"", ""},
              {"", ""}};
  // B has a name but its value is still 0, which leaves the hint empty and its flag off, just as
  // for the unnamed rows.
  for (size_t i = 0; i < list.Labels.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list.Labels[i]->Caption, rows[i].caption);
    EXPECT_EQ(list.Labels[i]->Hint, rows[i].hint);
    EXPECT_EQ(list.Labels[i]->ShowHintFlag, *rows[i].hint != '\0');
  }
  // Labels 0 and 5 share a height because the second column starts at the sixth name. Label 9 is
  // four rows lower: 132 + 4 * 28 = 244.
  EXPECT_EQ(list.Labels[0]->Top, 132);
  EXPECT_EQ(list.Labels[5]->Top, 132);
  EXPECT_EQ(list.Labels[9]->Top, 244);
}

}  // namespace
