// The online ring slot machine and the lucky-poke board as the activity messages drive them
// through the prize games' answers, and as the player plays them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "base/port.h"
#include "features/trade/prize_games/happy_poke_form.h"
#include "features/trade/prize_games/online_laba_form.h"
#include "features/trade/prize_games/prize_games_answers.h"
#include "features/trade/trade_answers.h"
#include "ui/wb_dialogs.h"
#include "windows/items/item_info_form.h"
#include "windows/tests/store_fixture.h"
#include "world/ports/prize_games_port.h"
#include "world/ports/trade_port.h"

namespace {

constexpr uint16_t kGearOfFamilyTwo = 11186;

// Plays both games through the prize port's answers, as incoming messages would, and through
// clicks on their windows. The trade answers are held beside the port to ask whether a game is
// open and to close the board.
class OnlineRingPokeTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    InstallPrizeGamesAnswers();
    trade = MakeTradeAnswers();
    DefineItem(300, 20);
    DefineItem(kGearOfFamilyTwo, 20);
  }
  static PrizeGamesPort& Games() { return Reach<PrizeGamesPort>(); }
  // The ring opened as message 112 opens it, with one prize at the cell.
  TRYV_Online_Laba& OpenRing(uint8_t cell, PrizeEntry prize) {
    // The prize goes onto the role's board before the window is created, so the ring has it from
    // its first use.
    role().activity.onlineSlotBoard[cell] = prize;
    Games().Create(PrizeGame::kOnlineLaba);
    Games().HoverShowsPrizeInfo(PrizeGame::kOnlineLaba);
    Games().BringToFront(PrizeGame::kOnlineLaba);
    return *OnlineLabaForm;
  }
  // Message 113's draw on the cell, as the handler hands it on.
  static void Draw(uint8_t cell) {
    // The count is raised separately from the spin; the ring's start button depends on it, asking
    // for a second play after one draw and going dead after two.
    Games().RaiseSpinCount(PrizeGame::kOnlineLaba);
    Games().StartSpin(PrizeGame::kOnlineLaba, cell, wb_NowTime);
  }
  // Frames of 20 ms until the spin stops; the time it took.
  static uint32_t SpinToStop(TRYV_Online_Laba& ring) {
    const uint32_t start = wb_NowTime;
    // The limit of 1,000 frames, 20 seconds of game time, turns a spin that never stops into a
    // failed expectation instead of an endless loop.
    for (int frame = 0; frame < 1000 && ring.State == TRYV_Online_Laba::kSpinning; ++frame) {
      wb_NowTime += 20;
      ring.Paint();
    }
    return wb_NowTime - start;
  }
  // Left out, the cells are all zero, which is a board with nothing poked.
  TTal_HappyPoke& OpenBoard(uint16_t game, int32_t board, std::array<uint8_t, 100> cells = {}) {
    Games().Create(PrizeGame::kHappyPoke);
    Games().LoadPokeBoard(game, board, cells);
    Games().BringToFront(PrizeGame::kHappyPoke);
    return *HappyPokeForm;
  }
  // A press on the middle of the board's cell.
  static void PressCell(uint8_t x, uint8_t y) {
    // Cells count from 1 and lie 65 by 40 pixels apart, and 27 and 19 move the point inside: cell
    // (3, 4) is pressed at 297, 235.
    HappyPokeForm->MouseDown(kLeftButton, 75 + 65 * x + 27, 56 + 40 * y + 19);
  }

  std::unique_ptr<TradePort> trade;
};

TEST_F(OnlineRingPokeTest, TheRingPlaysTwiceAtMostAndCollectsByItsStrip) {
  TRYV_Online_Laba& ring = OpenRing(7, PrizeEntry{1, 300, 2});
  EXPECT_TRUE(trade->OnlineSlotMachineOpen());
  ring.StartClicked();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({0x31, 0x80})});

  Draw(7);
  ring.StartClicked();
  EXPECT_EQ(ring.State, TRYV_Online_Laba::kSpinning);
  // The ring runs for more than 3,400 ms before it may settle on the drawn cell.
  EXPECT_GT(SpinToStop(ring), 3400u);
  EXPECT_EQ(ring.State, TRYV_Online_Laba::kResultShown);
  EXPECT_EQ(ring.Runner.Runner(), 7);
  ring.MouseDown(kLeftButton, 300, 300);  // off the strip
  EXPECT_TRUE(OnlineLabaForm);
  ring.StartClicked();
  // One request for two clicks: the click during the spin left no trace, and the one on the shown
  // result asks with 0x81 where the first play asked with 0x80.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({0x31, 0x81})})
      << "nothing while spinning; play again after the first spin";

  Draw(7);
  SpinToStop(ring);
  EXPECT_EQ(ring.Plays, 2);
  ring.StartClicked();
  EXPECT_TRUE(TakeRequests().empty()) << "inert after the second spin";

  ring.MouseDown(kLeftButton, 440, 330);  // the collect strip
  EXPECT_FALSE(OnlineLabaForm);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({0x31, 0x82})});
  EXPECT_FALSE(trade->OnlineSlotMachineOpen());
}

TEST_F(OnlineRingPokeTest, TheRunnerStopsAtItsFirstArrivalAfterTheSlowDown) {
  // The targets are spread round the ring, so the stop is tried at different distances from the
  // slow-down.
  for (const uint8_t target : {1, 2, 12, 22}) {
    TRYV_Online_Laba& ring = OpenRing(target, PrizeEntry{1, 300, 1});
    ring.StartSpin(target, wb_NowTime);
    const uint32_t start = wb_NowTime;
    uint32_t lastOnTarget = 0;
    while (ring.State == TRYV_Online_Laba::kSpinning) {
      wb_NowTime += 20;
      // Read before the frame is painted, as painting may move the runner on.
      const bool onTargetBefore = ring.Runner.Runner() == target;
      ring.Paint();
      // Remembers the last frame that began on the target and did not end the spin. Were the
      // runner to pass its target once more after the slow-down, this time would lie beyond the
      // limit checked below.
      if (onTargetBefore && ring.State == TRYV_Online_Laba::kSpinning) lastOnTarget = wb_NowTime;
    }
    EXPECT_EQ(ring.Runner.Runner(), target);
    EXPECT_GT(wb_NowTime - start, 3400u) << int(target);
    // The 20 ms are one frame, the grain at which the loop sees the time.
    EXPECT_LE(lastOnTarget - start, 3400u + 20u) << "no earlier arrival after 3,400 ms";
    // Closes the window and drops the requests, so the next target starts with a new ring.
    TRYV_Online_Laba::CloseWindow();
    TakeRequests();
  }
}

TEST_F(OnlineRingPokeTest, HoverShowsThePrizeInformationOncePerCell) {
  TRYV_Online_Laba& ring = OpenRing(1, PrizeEntry{1, kGearOfFamilyTwo, 1});
  role().activity.onlineSlotBoard[2] = PrizeEntry{1, 300, 3};
  EXPECT_EQ(TRYV_Online_Laba::CellAt(325 + 5, 160 + 5), 1);
  EXPECT_EQ(TRYV_Online_Laba::CellAt(571 + 35, 365 + 35), 12);
  // A point inside the ring belongs to no cell and gives 0.
  EXPECT_EQ(TRYV_Online_Laba::CellAt(400, 250), 0);
  ItemInfoForm.Create();
  ring.ShowPrizeInfo(1);
  // A repeat is recognised by two things together, the visible information window and the last
  // shown cell; the test sets both by hand.
  ItemInfoForm->Visible = true;
  ring.LastInfoCell = 1;
  ring.ShowPrizeInfo(1);  // already shown
  ring.ShowPrizeInfo(2);
  // Three calls, two pop-ups: the repeated cell 1 added none.
  ASSERT_EQ(kit->shown.size(), 2u);
  EXPECT_EQ(kit->shown[0].id, kGearOfFamilyTwo);
  EXPECT_EQ(kit->shown[0].value, 1000);
  // The gear's item is defined with kind 20, yet 10 is shown and its value is 1000; the plain item
  // shows its defined 20 and a value of 0.
  EXPECT_EQ(kit->shown[0].count, 10) << "the gear's kind";
  EXPECT_EQ(kit->shown[0].y, ring.Top + 200);
  EXPECT_EQ(kit->shown[1].value, 0);
  EXPECT_EQ(kit->shown[1].count, 20) << "the item's own kind";
}

TEST_F(OnlineRingPokeTest, APokeIsAskedConfirmedAndOutstandingUntilItsAnswer) {
  std::array<uint8_t, 100> cells{};
  // The first coordinate picks the group of ten, so (2, 3) is index 12. The check of (3, 2) below
  // would catch the two being swapped.
  cells[(2 - 1) * 10 + (3 - 1)] = 1;  // cell (2, 3) poked
  TTal_HappyPoke& board = OpenBoard(0x0102, 77, cells);
  EXPECT_TRUE(board.Poked(2, 3));
  EXPECT_FALSE(board.Poked(3, 2));
  EXPECT_EQ(Games().PokeBoardNumber(), 77);

  PressCell(2, 3);
  EXPECT_FALSE(OKCancelForm->Visible) << "a poked cell is not asked about";
  EXPECT_TRUE(board.Visible);

  PressCell(3, 4);
  // The board hides while the question is up and comes back with either answer; a refusal sends
  // nothing.
  EXPECT_FALSE(board.Visible);
  EXPECT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "「戳戳乐」确定使用,游戏点数消费这一格？");
  AnswerQuestion(false);
  EXPECT_TRUE(board.Visible);
  EXPECT_TRUE(TakeRequests().empty());

  PressCell(3, 4);
  AnswerQuestion(true);
  EXPECT_TRUE(board.Visible);
  // The game number 0x0102 goes out as 02 01, the board number 77 in four bytes, both low byte
  // first, and then the cell's two coordinates.
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{Raw({0x31, 0x46, 0x02, 0x01, 77, 0, 0, 0, 3, 4})});
  PressCell(5, 5);
  EXPECT_TRUE(board.Visible) << "one poke at a time";

  // The answer's three steps: the cell is marked, the counters are set and the next poke is
  // allowed. After them a press on (5, 5), ignored a moment ago, brings up the question.
  Games().OpenPokeCell(3, 4);
  Games().SetPokeCounters(54, 4);
  Games().AllowPoke();
  EXPECT_TRUE(board.Poked(3, 4));
  EXPECT_EQ(board.CounterB, 54);
  EXPECT_EQ(board.CounterC, 4);
  PressCell(5, 5);
  EXPECT_FALSE(board.Visible) << "asked about";
  EXPECT_EQ(board.ChosenX, 5);
}

TEST_F(OnlineRingPokeTest, TheBoardClosesOnceForItsCloseAGameEndOrALostConnection) {
  // Each way out has to send the closing request once; the extra close after it finds no board and
  // must stay silent.
  for (int way = 0; way < 3; ++way) {
    OpenBoard(1, 5);
    EXPECT_TRUE(Games().Exists(PrizeGame::kHappyPoke));
    if (way == 0) HappyPokeForm->CloseButton->OnClick();
    if (way == 1) Games().CloseGame();
    if (way == 2) trade->CloseLuckyPoke();
    EXPECT_FALSE(Games().Exists(PrizeGame::kHappyPoke)) << way;
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({0x31, 0x47})}) << way;
    trade->CloseLuckyPoke();
    EXPECT_TRUE(TakeRequests().empty()) << "nothing when no board is open";
  }
}

}  // namespace
