/*
 * Drives the lottery prize window and the ball-drawing animation with hand-made message bodies,
 * calls their handlers as clicks would, and compares list lines, notices, log lines and outgoing
 * requests. One fake supplies the period state and records what the windows hand on. That state
 * must be set before a window opens, because creation already decides which periods to offer and
 * which draws to ask for. The animation tests reuse the same fixture but move time by hand, so
 * frames come when a test draws them.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "battle/engine/battle_state.h"
#include "features/trade/b_animation.h"
#include "features/trade/b_choose_form.h"
#include "features/trade/b_combo_box.h"
#include "features/trade/b_list_box.h"
#include "features/trade/lottery_anim.h"
#include "features/trade/lottery_data_form.h"
#include "features/trade/num_gift_form.h"
#include "features/trade/trade_answers.h"
#include "tests/support/port_layers.h"
#include "ui/kit_clock.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "windows/tests/store_fixture.h"
#include "world/ports/trade_port.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The ticket form's state as the prize window reads it, and what the window hands on.
class FakePrizeLottery : public TradePort, public ShellPort, public ChatPort {
 public:
  uint16_t CurrentPeriod() const override { return current; }
  bool SaleClosed() const override { return closed; }
  void OpenNumberForm() override { ++numberForms; }
  // Both the call count and the argument are kept, since an empty claimCounts alone looks the same
  // before a call and after one that passed no counts.
  void FillLists(const std::optional<std::array<int32_t, 4>>& counts) override {
    ++claimMenus;
    claimCounts = counts;
  }
  uint16_t PrizeSchemePeriod() const override { return schemePeriod; }
  void AddLogLine(const std::string& text, int32_t channel, int32_t flag,
                  int32_t speaker) override {
    log.push_back(text);
    channels.push_back({channel, flag, speaker});
  }

  uint16_t current = 0;
  bool closed = false;
  int32_t numberForms = 0, claimMenus = 0;
  std::optional<std::array<int32_t, 4>> claimCounts;
  uint16_t schemePeriod = 0;
  std::vector<std::string> log;
  std::vector<std::array<int32_t, 3>> channels;
};

std::string PrizeBytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes += char(v);
  return bytes;
}

class LotteryPrizeWindowTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    fake = &LayerAnswer<TradePort, ShellPort, ChatPort>(std::make_unique<FakePrizeLottery>());
    answers = MakeTradeAnswers();
  }
  // Sets the period state first, because creation reads it for the period list and the first
  // request. The returned reference is to the object NumGiftForm holds and dies with it.
  TB_Num_Gift_Form& Open(uint16_t current, bool closed) {
    fake->current = current;
    fake->closed = closed;
    TB_Num_Gift_Form::Open();
    return *NumGiftForm;
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const TB_ListItem& item : NumGiftForm->TextList->Items) lines.push_back(item.Text);
    return lines;
  }
  // A drawn period's seven numbers and its all-players prize counts (first prize 2 groups).
  static std::string Draw(std::initializer_list<int> numbers) {
    std::string counts(32, '\0');
    // Eight counts of four bytes, low byte first: byte 24 starts count 6, the first prize, so it
    // reads as 2. With the seven numbers a period takes 39 bytes.
    counts[24] = 2;
    return PrizeBytes(numbers) + counts;
  }

  FakePrizeLottery* fake = nullptr;
  std::unique_ptr<TradePort> answers;
};

// At most four periods are offered, up to the current one, and draws are requested only up to the
// last drawn. With current 10 and the sale open, 7 to 10 are offered but 7 to 9 requested; with
// current 2 and the sale closed, 2 itself counts as drawn. Period 0 still offers "1" and sends
// nothing.
TEST_F(LotteryPrizeWindowTest, CreationOffersTheLastFourPeriodsAndAsksForTheDrawnOnes) {
  struct Case {
    uint16_t current;
    bool closed;
    std::vector<std::string> items;
    std::vector<std::string> sent;
    size_t draws;
  };
  const Case cases[] = {
      {2, false, {"1", "2"}, {Raw({0xA2, 26, 1, 0, 1, 0})}, 1},
      {2, true, {"1", "2"}, {Raw({0xA2, 26, 1, 0, 2, 0})}, 2},
      {10, false, {"7", "8", "9", "10"}, {Raw({0xA2, 26, 7, 0, 9, 0})}, 3},
      {0, false, {"1"}, {}, 0},
  };
  for (const Case& c : cases) {
    TB_Num_Gift_Form& window = Open(c.current, c.closed);
    EXPECT_EQ(window.PeriodItems, c.items) << c.current;
    EXPECT_EQ(window.PeriodBox->DropDown->Lines, c.items) << c.current;
    EXPECT_EQ(TakeRequests(), c.sent) << c.current;
    EXPECT_EQ(window.Draws.size(), c.draws) << c.current;
    NumGiftForm.Free();
  }
  EXPECT_EQ(fake->numberForms, 4);
}

TEST_F(LotteryPrizeWindowTest, TheWinnersBringTheSelectedPeriodsDraw) {
  TB_Num_Gift_Form& window = Open(3, false);
  TakeRequests();
  // A count that is not the window's is ignored; so are bytes too few for it.
  window.SetDrawResults(1, Draw({9, 9, 9, 9, 9, 9, 9}));
  // Two drawn periods need 2 x 39 = 78 bytes and these are 39, so even the right count is refused.
  window.SetDrawResults(2, Draw({1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(window.Draws[0][0], 0);
  // The numbers of all periods come first and their counts after them: 14 numbers, then 2 x 32
  // count bytes. Period 2 therefore gets the second seven, with the special number last.
  window.SetDrawResults(
      2, PrizeBytes({1, 2, 3, 4, 5, 6, 7, 3, 15, 22, 31, 40, 49, 7}) + std::string(64, '\0'));
  window.PeriodBox->SetText("2");
  window.QueryClicked();
  EXPECT_EQ(TakeRequests(),
            (std::vector<std::string>{Raw({0xA2, 27, 2, 0}), Raw({0xA2, 29, 2, 0})}));
  std::string winners(190, '\0');
  // Byte 0 is the length of the name that starts at byte 1, and byte 17 holds the groups won.
  winners[0] = 3;
  winners.replace(1, 3, "abc");
  winners[17] = 2;
  window.ShowPurchases(6, 0, winners);
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "第2期的开奖号码：");
  EXPECT_EQ(lines[1], "03,15,22,31,40,49,特别号:07");
  EXPECT_EQ(lines[4], "头奖：共0组_");
  EXPECT_EQ(lines[5], "由abc获得2组_");
  EXPECT_EQ(lines.back(), "");
  // A short winners record changes nothing.
  window.ShowPurchases(6, 0, winners.substr(0, 189));
  EXPECT_EQ(Lines().size(), lines.size());
}

TEST_F(LotteryPrizeWindowTest, PurchaseListingsAddTheirPrizesToTheSummary) {
  TB_Num_Gift_Form& window = Open(5, true);
  fake->schemePeriod = 4;
  window.PeriodBox->SetText("4");
  window.QueryClicked();
  std::string counts(32, '\0');
  counts[28] = 3;  // second prize, three groups
  window.ShowPurchases(2, 1, PrizeBytes({1, 2, 3, 4, 5, 6}) + counts);
  window.ShowPurchases(1, 0, "");
  EXPECT_EQ(window.PrizeTotals[7], 3u);
  // The index is the kind less one, so kind 2 is stored at 1.
  EXPECT_EQ(window.Purchases[1].size(), 1u);
  // An eight-byte total, then eight bytes of pool and four of groups for each of four prizes: 8 +
  // 4 x 12 = 56. The second prize starts at 8 + 12 = 20, its groups at 28. A share is 100 / 10 =
  // 10, and the three groups won make the 30元 below.
  std::string pools(56, '\0');
  pools[20] = 100;  // second pool 100, ten winning groups
  pools[28] = 10;
  window.ShowPrizeSummary(4, pools);
  const std::vector<std::string> lines = Lines();
  // Listings stand in the order they came, each closed by an empty line, and the summary is added
  // after them instead of replacing them.
  const std::vector<std::string> expected = {"您所购买的电脑选号共有1组_",
                                             "01,02,03,04,05,06",
                                             "您所购买的电脑选号中奖情形：",
                                             "头奖 x0",
                                             "二奖 x3",
                                             "三奖 x0",
                                             "四奖 x0",
                                             "普奖 x0",
                                             "",
                                             "您所购买的玩家选号共有0组_",
                                             "",
                                             "本期乐透总彩金分布:",
                                             "头奖:0元",
                                             "二奖:100元",
                                             "三奖:0元",
                                             "四奖:0元",
                                             "",
                                             "您各奖所中的数量：",
                                             "二奖：",
                                             "乾坤丹X12或小孩书包",
                                             "+乾坤丹X6 个30元",
                                             ""};
  EXPECT_EQ(lines, expected);
  // A new query starts the totals again.
  window.QueryClicked();
  EXPECT_EQ(window.PrizeTotals[7], 0u);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(LotteryPrizeWindowTest, ClaimsNeedADrawnPeriodAndAChoice) {
  TB_Num_Gift_Form& window = Open(3, false);
  window.PeriodBox->SetText("x");
  window.ClaimClicked();
  window.QueryClicked();
  window.PeriodBox->SetText("3");
  window.ClaimClicked();
  EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"请选择期数", "请选择期数", "本期尚未开奖"}));
  EXPECT_FALSE(ChooseForm);
  window.PeriodBox->SetText("2");
  window.ClaimClicked();
  ASSERT_TRUE(ChooseForm);
  EXPECT_EQ(ChooseForm->Combo->DropDown->Lines.size(), 6u);
  EXPECT_EQ(ChooseForm->Combo->DropDown->Lines.back(), "全部兑换");
  window.ClaimChosen(true, -1);
  EXPECT_EQ(NoticeTexts().back(), "请选择选项");
  window.ClaimChosen(false, 2);
  EXPECT_EQ(window.ClaimKind, 0);
  window.ClaimChosen(true, 5);
  // ClaimKind is the index plus one, which leaves 0 for nothing chosen: row 5, the last, becomes
  // 6.
  EXPECT_EQ(window.ClaimKind, 6);
  EXPECT_EQ(fake->claimMenus, 1);
  EXPECT_FALSE(fake->claimCounts) << "the claim keeps the last class counts";
}

// An effect is finished only if the window was shown for one. Three are pushed and one close takes
// the count to 2; closing an absent window, or one made by a listing, leaves it there.
TEST_F(LotteryPrizeWindowTest, ClosingFinishesTheEffectOnlyOfAnEffectShowing) {
  SceneCtrl.Create();
  for (int i = 0; i < 3; ++i) SceneCtrl->PushEffect(nullptr);
  EXPECT_TRUE(answers->ShowNumGiftForm());
  answers->ShowNumGiftForm();  // shown again while open: still one effect to finish
  EXPECT_EQ(MenuHandler->Modal, NumGiftForm.get());
  TB_Num_Gift_Form::CloseForm();
  EXPECT_EQ(SceneCtrl->EffectCount(), 2);
  EXPECT_FALSE(NumGiftForm);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  TB_Num_Gift_Form::CloseForm();   // absent
  answers->SetDrawResults(0, "");  // made by a listing, never shown for an effect
  ASSERT_TRUE(NumGiftForm);
  answers->CloseNumGiftForm();
  EXPECT_EQ(SceneCtrl->EffectCount(), 2);
}

// Random bodies of every kind and length: the readers stop at their bytes and never read past.
TEST_F(LotteryPrizeWindowTest, RandomListingsNeverReadPastTheirBytes) {
  TB_Num_Gift_Form& window = Open(6, true);
  TB_DataForm::Open();
  std::mt19937 random(102);
  for (int i = 0; i < 400; ++i) {
    std::string bytes(random() % 400, '\0');
    for (char& b : bytes) b = char(random() % 256);
    // Kinds 0 to 7 reach past both ends of 1 to 6, and a count of up to 11 may promise more
    // records than the bytes hold.
    const auto kind = uint8_t(random() % 8);
    const auto count = uint16_t(random() % 12);
    window.SetDrawResults(count, bytes);
    window.ShowPurchases(kind, count, bytes);
    window.ShowPrizeSummary(uint16_t(i), bytes);
    DataForm->ShowPurchases(kind, count, bytes);
    window.PeriodBox->SetText(std::to_string(3 + i % 4));
    window.ShowDrawResult();
    window.SelectedIndex = int32_t(i % 5);
  }
  EXPECT_FALSE(Lines().empty());
}

// Each test starts with the draw of period 15 already running and the clock at 50000 ms. The tests
// advance the clock and draw the frames themselves.
class LotteryAnimTest : public LotteryPrizeWindowTest {
 protected:
  void SetUp() override {
    LotteryPrizeWindowTest::SetUp();
    Clock(50000);
    answers->StartDrawAnimation(15, {3, 15, 22, 31, 40, 49}, 7);
  }
  static void Clock(uint32_t ms) { wb_NowTime = MainLoopClock = ms; }
  // Frames of 20 ms until the condition holds or the time runs out.
  template <class Until>
  bool RunUntil(Until until, uint32_t limitMs = 60000) {
    for (uint32_t t = 0; t < limitMs; t += 20) {
      if (until()) return true;
      Clock(wb_NowTime + 20);
      // A window that is gone or hidden gets no more frames, since drawing would go through an
      // empty pointer or on after the end.
      if (!LotteryAnim || !LotteryAnim->Visible) return until();
      LotteryAnim->Draw(*MenuHandler);
    }
    return until();
  }
  size_t Revealed() const {
    size_t n = 0;
    for (uint8_t v : LotteryAnim->Shown) n += v != 0;
    return n;
  }
};

TEST_F(LotteryAnimTest, AClickDuringTheThirdBallWritesTheWholeResultAndFreesBothWindows) {
  ASSERT_TRUE(LotteryAnim && DataForm);
  EXPECT_TRUE(LotteryAnim->Visible);
  EXPECT_TRUE(DataForm->Visible);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{});
  // Tag counts balls from 0, so two numbers shown and tag 2 mean the third is under way.
  ASSERT_TRUE(RunUntil([&] { return Revealed() == 2 && LotteryAnim->Ball->Tag == 2; }));
  EXPECT_EQ(LotteryAnim->Shown[1], 15);
  LotteryAnim->MouseDown({}, 0, 0);
  EXPECT_EQ(fake->log, (std::vector<std::string>{"乐透讯息:第15期乐透彩开奖结果",
                                                 "3,15,22,31,40,49,特别号:7"}));
  EXPECT_EQ(fake->channels[0], (std::array<int32_t, 3>{12, 1, -1}));
  EXPECT_FALSE(LotteryAnim);
  EXPECT_FALSE(DataForm);
  // The pointers are empty at once, but the two windows still wait in the queue to be freed, so
  // MouseDown can finish on a live object.
  EXPECT_EQ(MenuHandler->FreeQueue.size(), 2u);
}

// The rolling starts backwards from the strip's end at the first point; later turns go on from
// the frame shown.
TEST_F(LotteryAnimTest, TheBallsFramesTurnWithItsTravel) {
  ASSERT_TRUE(RunUntil([&] { return LotteryAnim->Ball->Moving; }));
  TB_Animation& ball = *LotteryAnim->Ball;
  EXPECT_FALSE(ball.Animating);
  LotteryAnim->BallWaypoint(0);
  EXPECT_TRUE(ball.Animating);
  EXPECT_EQ(ball.Backward, 1);
  EXPECT_EQ(ball.Position, 7);
  // A frame away from the strip's end tells keeping from restarting: a restart at waypoint 4 would
  // show 7 again.
  ball.Position = 3;
  LotteryAnim->BallWaypoint(2);
  EXPECT_EQ(ball.Backward, 0);
  LotteryAnim->BallWaypoint(4);
  EXPECT_EQ(ball.Backward, 1);
  EXPECT_EQ(ball.Position, 3);
}

TEST_F(LotteryAnimTest, TheSeventhBallShowsTheSpecialNumberAndTheWindowHidesAfterTheHold) {
  ASSERT_TRUE(RunUntil([&] { return LotteryAnim->Finished; }, 120000));
  EXPECT_EQ(LotteryAnim->Shown, (TB_LotteryAnim::Numbers{3, 15, 22, 31, 40, 49, 7}));
  const uint32_t end = LotteryAnim->EndTime;
  // The hold includes its last millisecond: 3000 ms after EndTime nothing is logged yet, at 3001
  // the result is.
  Clock(end + 3000);
  LotteryAnim->Draw(*MenuHandler);
  EXPECT_TRUE(fake->log.empty());
  Clock(end + 3001);
  LotteryAnim->Draw(*MenuHandler);
  LotteryAnim->Draw(*MenuHandler);  // the hide waits for the next tick: written once
  EXPECT_EQ(fake->log.size(), 2u);
  MenuHandler->Tick();
  EXPECT_FALSE(LotteryAnim->Visible);
  EXPECT_FALSE(DataForm->Visible);
  // Listings go to the prize window again.
  std::string counts(32, '\0');
  answers->ShowPurchases(15, 1, 1, PrizeBytes({1, 2, 3, 4, 5, 6}) + counts);
  ASSERT_TRUE(NumGiftForm);
  EXPECT_TRUE(DataForm->List->Items.empty());
}

TEST_F(LotteryAnimTest, ABattleEndsTheDrawAtTheNextFrameAndListingsGoToTheSummaryMeanwhile) {
  // While the draw shows, listings fill DataForm and no prize window is made. This kind 4 record
  // has five priority bytes and 48 zeros, so 30 is its one priority number and no others follow.
  answers->ShowPurchases(15, 4, 1, PrizeBytes({30, 0, 0, 0, 0}) + std::string(48, '\0'));
  answers->ShowPurchases(15, 2, 1, PrizeBytes({1, 2, 3, 4, 5, 6}));
  std::vector<std::string> lines;
  for (const TB_ListItem& item : DataForm->List->Items) lines.push_back(item.Text);
  EXPECT_EQ(lines,
            (std::vector<std::string>{"您所购买的聪明包牌共有1组_", "第1组号码：",
                                      "优先使用的号码数：1", "30", "其他可使用的号码数：0", "", "",
                                      "", "您所购买的电脑选号共有1组_", "01,02,03,04,05,06", ""}));
  EXPECT_FALSE(NumGiftForm);
  BattleState.Create();
  LotteryAnim->Draw(*MenuHandler);
  EXPECT_EQ(fake->log.size(), 2u);
  MenuHandler->Tick();
  EXPECT_FALSE(LotteryAnim->Visible);
  // A new draw frees the old windows and starts afresh.
  BattleState.Free();
  // The battle had to be freed first, or the new draw would end at its first frame as well.
  answers->StartDrawAnimation(16, {1, 2, 3, 4, 5, 6}, 7);
  EXPECT_EQ(LotteryAnim->Period, 16);
  EXPECT_TRUE(LotteryAnim->Visible);
  EXPECT_TRUE(DataForm->List->Items.empty());
}

}  // namespace
