// The ring slot machine: the spin request, the runner's stop on the drawn cell, the double-up
// and its multiplier, collecting and leaving, the cell pictures and the prize line.
#include "features/trade/prize_games/ring_slot_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/now_time.h"
#include "base/port.h"
#include "features/trade/prize_games/prize_games_answers.h"
#include "features/trade/prize_games/ring_prize_choice_form.h"
#include "features/trade/trade_answers.h"
#include "windows/tests/store_fixture.h"
#include "world/ports/prize_games_port.h"
#include "world/ports/trade_port.h"

namespace {

using Requests = std::vector<std::string>;
using Strings = std::vector<std::string>;

const std::string kSpin = "\x31\x40", kCollect = "\x31\x41\x03", kLeave = "\x31\x42";

// Screen points inside the left choice, right choice and collect buttons.
constexpr Point kLeftAt{400, 150}, kRightAt{560, 150}, kCollectAt{480, 310};

class RingSlotFormTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    // The symbols are written before Create, so the window opens on a full ring. Cells count from
    // 1, which is why the loop skips slotSymbols[0]: cell 1 gets 28001 and cell 22 gets 28022.
    for (size_t k = 1; k <= TTal_Laba::kCells; ++k) {
      role().activity.slotSymbols[k] = uint16_t(28000 + k);
    }
    DefineItem(28001);
    DefineItem(45421);
    TTal_Laba::Create();
  }
  TTal_Laba& Laba() { return *TalLabaForm; }
  // Runs frames every 20 ms from `from` until the window leaves `state` or `limit` ms pass;
  // the time of the last frame.
  uint32_t RunWhile(uint8_t state, uint32_t from, uint32_t limit = 20000) {
    uint32_t now = from;
    // If the window is not in `state` at the call, no frame runs and `from` comes back. If it
    // never leaves the state, the loop just gives up, so the caller has to check the state itself.
    while (Laba().State() == state && now - from < limit) {
      now += 20;
      Laba().Animate(now);
    }
    return now;
  }
  // A spin to cell 1 that has stopped, at time 10,000.
  void SpinToResult() {
    Laba().StartSpin(1, 10000);
    RunWhile(TTal_Laba::kSpinning, 10000);
    // A fatal assertion in a helper ends only the helper, so the test itself goes on after a
    // failure here.
    ASSERT_EQ(Laba().State(), TTal_Laba::kResultShown);
  }
  // A double-up with the side chosen, run to its end.
  void DoubleUp(uint8_t result, const Point& side) {
    // The side is clicked first because the buttons take clicks only while the result is shown,
    // and ShowDoubleUp ends that state.
    Laba().MouseDown(kLeftButton, side.x, side.y);
    Laba().ShowDoubleUp(result, 50000);
    RunWhile(TTal_Laba::kDoubleUp, 50000);
  }
  void Click(const Point& p) { Laba().MouseDown(kLeftButton, p.x, p.y); }
};

// StartClicked only sends the request; the spin itself begins with StartSpin, which carries the
// drawn cell. The first click therefore leaves the machine ready, and the later ones find it
// spinning or showing its result.
TEST_F(RingSlotFormTest, StartAsksForOneSpinOnlyWhileReadyAndUndrawn) {
  Laba().StartClicked();
  EXPECT_EQ(TakeRequests(), Requests{kSpin});
  Laba().StartSpin(5, 10000);
  Laba().StartClicked();
  EXPECT_TRUE(TakeRequests().empty()) << "spinning";
  RunWhile(TTal_Laba::kSpinning, 10000);
  Laba().StartClicked();
  EXPECT_TRUE(TakeRequests().empty()) << "the result shown: one window plays one spin";
}

TEST_F(RingSlotFormTest, ACellOutsideTheRingLeavesTheMachineReady) {
  // The ring's cells are 1 to 22, so 0 and 23 lie just outside it and 255 is the largest value a
  // uint8_t holds.
  for (uint8_t target : {0, 23, 255}) {
    Laba().StartSpin(target, 10000);
    EXPECT_EQ(Laba().State(), TTal_Laba::kReady) << int(target);
    EXPECT_EQ(Laba().Target(), 0) << int(target);
  }
}

TEST_F(RingSlotFormTest, TheRunnerStopsAtItsFirstArrivalOnTheTargetAfter3400Ms) {
  for (uint8_t target : {1, 2, 11, 22}) {
    TTal_Laba::CloseWindow();
    TTal_Laba::Create();
    const uint8_t startCell = Laba().Runner();
    Laba().StartSpin(target, 10000);
    uint32_t now = 10000, steps = 0;
    uint8_t previous = startCell;
    bool passedAfterWait = false;
    while (Laba().State() == TTal_Laba::kSpinning && now < 20000) {
      now += 5;
      Laba().Animate(now);
      if (Laba().Runner() != previous) {
        ++steps;
        // The modulo closes the ring: 21 leads to 22, and 22 % 22 + 1 leads back to 1.
        EXPECT_EQ(Laba().Runner(), previous % TTal_Laba::kCells + 1) << "one cell a step";
        previous = Laba().Runner();
        // Standing on the target after the wait and still spinning would mean that the stop was
        // missed. Earlier arrivals are not counted, as the runner may pass the target before 3400
        // ms.
        if (now - 10000 > 3400 && Laba().Runner() == target &&
            Laba().State() == TTal_Laba::kSpinning) {
          passedAfterWait = true;
        }
      }
    }
    EXPECT_EQ(Laba().State(), TTal_Laba::kResultShown) << int(target);
    EXPECT_EQ(Laba().Runner(), target);
    EXPECT_GT(now - 10000, 3400u) << int(target);
    EXPECT_FALSE(passedAfterWait) << "stopped at the first arrival after the wait";
    EXPECT_GT(steps, TTal_Laba::kCells) << "it ran round the ring first";
  }
}

TEST_F(RingSlotFormTest, DoubleUpSuccessDoublesPast128AndFailureLosesThePrize) {
  SpinToResult();
  // Nine wins take the multiplier from 1 to 512. The step from 128 to 256 matters most: cut to 8
  // bits, 256 would be 0, which here means a lost prize. The choice is cleared after each run, so
  // DoubleUp has to click the side again.
  for (uint32_t expected = 2; expected <= 512; expected *= 2) {
    DoubleUp(1, kLeftAt);
    EXPECT_EQ(Laba().State(), TTal_Laba::kResultShown);
    EXPECT_EQ(Laba().Multiplier(), expected) << "never wraps to 0";
    EXPECT_EQ(Laba().Choice(), TTal_Laba::kNoSide);
  }
  EXPECT_EQ(NoticeTexts(), Strings(9, "赌倍成功"));
  DoubleUp(2, kRightAt);
  EXPECT_EQ(Laba().Multiplier(), 0u);
  EXPECT_EQ(NoticeTexts().back(), "赌倍失败");
  Click(kCollectAt);
  EXPECT_TRUE(TakeRequests().empty()) << "nothing left to collect";
  EXPECT_TRUE(TalLabaForm) << "only closing remains";
}

TEST_F(RingSlotFormTest, TheDoubleUpEndsWhenTheMarkerMeetsTheChosenSideAfter3000Ms) {
  SpinToResult();
  Click(kRightAt);
  Laba().ShowDoubleUp(1, 50000);
  const uint32_t end = RunWhile(TTal_Laba::kDoubleUp, 50000);
  EXPECT_GT(end - 50000, 3000u);
  // The end may come up to 440 ms after the wait, twice 220 ms, because the marker may stand on
  // the other side when the 3000 ms are over.
  EXPECT_LE(end - 50000, 3000u + 2 * 220u);
  EXPECT_EQ(Laba().Marker(), TTal_Laba::kLeftSide) << "reset after the end";
  EXPECT_EQ(Laba().Multiplier(), 2u);

  Laba().ShowDoubleUp(1, 60000);  // no side chosen: the marker never meets it
  RunWhile(TTal_Laba::kDoubleUp, 60000, 10000);
  EXPECT_EQ(Laba().State(), TTal_Laba::kDoubleUp);
  EXPECT_EQ(Laba().Multiplier(), 2u);
}

TEST_F(RingSlotFormTest, ButtonsActOnlyWhileTheResultIsShown) {
  Click(kLeftAt);
  Click(kCollectAt);
  EXPECT_EQ(Laba().Choice(), TTal_Laba::kNoSide) << "ready";
  EXPECT_TRUE(TakeRequests().empty());
  SpinToResult();
  Click(kLeftAt);
  EXPECT_EQ(Laba().Choice(), TTal_Laba::kLeftSide);
  Click(kRightAt);
  EXPECT_EQ(Laba().Choice(), TTal_Laba::kRightSide);
  Laba().ShowDoubleUp(1, 50000);
  Click(kLeftAt);
  EXPECT_EQ(Laba().Choice(), TTal_Laba::kRightSide) << "double-up running";
}

TEST_F(RingSlotFormTest, CollectSendsTheCollectThenTheLeaveRequestAndCloses) {
  SpinToResult();
  Click(kCollectAt);
  EXPECT_EQ(TakeRequests(), (Requests{kCollect, kLeave}));
  EXPECT_FALSE(TalLabaForm);
  TTal_Laba::Create();
  TTal_Laba::CloseWindow();
  EXPECT_EQ(TakeRequests(), Requests{kLeave});
  TTal_Laba::CloseWindow();
  EXPECT_TRUE(TakeRequests().empty()) << "nothing open";
}

TEST_F(RingSlotFormTest, PicturesAndTextsOfTheSymbols) {
  // Symbols 1 and 3 share a picture but have their own texts. 4 takes the picture of 58181 with
  // another count, 34362 takes that of 34110, and 12345 uses its own number.
  const struct {
    uint16_t symbol;
    const char* picture;
    const char* tip;
  } cases[] = {{1, "Lab1", "娱乐币20 两"},         {3, "Lab1", "娱乐币300 两"},
               {4, "Lab58181", "记忆天书(空)6本"}, {58181, "Lab58181", "记忆天书(空)2本"},
               {34362, "Lab34110", "item34362"},   {12345, "Lab12345", "item12345"}};
  for (const auto& c : cases) {
    // Each symbol is also defined as an item, so 1, 3, 4 and 58181 show that a fixed text wins
    // over the item's name.
    DefineItem(c.symbol);
    EXPECT_EQ(RingCellPictureName(c.symbol), c.picture) << c.symbol;
    EXPECT_EQ(RingTipText(c.symbol), c.tip) << c.symbol;
  }
}

TEST_F(RingSlotFormTest, ThePrizeLineNamesTheDrawnPrizeAndItsMultiplier) {
  // The third line is the name item45421 followed directly by 5个, not a longer item number.
  const struct {
    uint16_t symbol;
    const char* line;
  } cases[] = {{1, "娱乐币20 两 X 1"}, {28001, "item28001 X 1"}, {45421, "item454215个 X 1"}};
  for (const auto& c : cases) {
    TTal_Laba::CloseWindow();
    role().activity.slotSymbols[1] = c.symbol;
    TTal_Laba::Create();
    EXPECT_EQ(Laba().PrizeLine(), "") << "before the draw";
    Laba().StartSpin(1, 10000);
    EXPECT_EQ(Laba().PrizeLine(), "") << "spinning";
    RunWhile(TTal_Laba::kSpinning, 10000);
    EXPECT_EQ(Laba().PrizeLine(), c.line);
  }
}

// What the activity messages and the NPC openers reach: the ring through the prize-game port,
// the prize-group choice through the trade port's fill.
TEST_F(RingSlotFormTest, ThePortsOpenAndDriveTheWindows) {
  // The fixture's window is closed first, so the one seen below was opened by the port. The leave
  // request this sends is thrown away.
  TTal_Laba::CloseWindow();
  TakeRequests();
  InstallPrizeGamesAnswers();
  InstallTradeAnswers();
  PrizeGamesPort& games = Reach<PrizeGamesPort>();
  EXPECT_FALSE(games.Exists(PrizeGame::kLaba));
  games.Create(PrizeGame::kLaba);
  games.BringToFront(PrizeGame::kLaba);
  ASSERT_TRUE(games.Exists(PrizeGame::kLaba));
  EXPECT_EQ(MenuHandler->Modal, TalLabaForm.get());
  games.StartSpin(PrizeGame::kLaba, 7, 10000);
  EXPECT_EQ(Laba().State(), TTal_Laba::kSpinning);
  EXPECT_EQ(Laba().Target(), 7);
  // No frame has run since StartSpin, so the double-up begins straight from the spinning state.
  games.ShowDoubleUp(1, 12000);
  EXPECT_EQ(Laba().State(), TTal_Laba::kDoubleUp);

  Reach<TradePort>().FillPrizeLists();
  ASSERT_TRUE(TalLabaSelect2Form);
  EXPECT_EQ(MenuHandler->Modal, TalLabaSelect2Form.get());
  EXPECT_EQ(TalLabaSelect2Form->Column(2).Lines.size(), 32u);
}

}  // namespace
