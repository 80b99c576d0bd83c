/*
 * Drives the number form as a player would, picking through slots and balls, and checks the listed
 * groups, the notices and the requests. Picks fill ListA and ListB, whose meaning depends on the
 * mode; Compute turns them into groups of six in GroupList, while Buy sends the picked or usable
 * numbers rather than the listed groups. A large package is composed on a worker thread and its
 * lines arrive through DrainComposed, so a test has to drain before it reads them. A group costs
 * 2000, and the count and amount labels follow the package.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "features/trade/b_combo_box.h"
#include "features/trade/b_label.h"
#include "features/trade/b_list_box.h"
#include "features/trade/select_num_form.h"
#include "features/trade/trade_answers.h"
#include "tests/support/port_layers.h"
#include "ui/picture_label.h"
#include "ui/ports/scene_port.h"
#include "ui/wb_button.h"
#include "ui/wb_label.h"
#include "windows/tests/store_fixture.h"
#include "world/ports/trade_port.h"

using namespace std::string_literals;

namespace {

// Takes the scene's place and counts how often the form reports its effect finished; the closing
// tests expect one report for a showing.
struct NumberFormEffects : ScenePort {
  void FinishSceneEffect() override { ++finished; }
  int finished = 0;
};

class SelectNumFormTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    // Both ports are layered before OpenNumberForm, because the form is opened through the trade
    // port. The layer keeps the effects object and `effects` only points at it. The money set
    // below pays for 50,000 groups at 2000 each.
    LayerAnswer<TradePort>(MakeTradeAnswers());
    effects = &LayerAnswer<ScenePort>(std::make_unique<NumberFormEffects>());
    Reach<TradePort>().OpenNumberForm();
    role().money = 100000000;
  }
  TB_SelectNumForm& form() { return *SelectNumForm; }
  // The slot's click and the picker's ball, as the player picks.
  void Pick(int32_t tag, uint8_t number) {
    form().SlotClicked(tag);
    // The ball of number n has index n - 1, and 0 stands for the last ball, the blank that clears
    // a slot. SlotClicked has to come first, since the ball fills the slot clicked before it.
    SelectNumPop->Balls[number ? number - 1 : TB_SelectNumPop::kBalls - 1]->MouseDown({}, 0, 0);
  }
  void PickAll(int32_t firstTag, const std::vector<uint8_t>& numbers) {
    for (size_t i = 0; i < numbers.size(); ++i) Pick(firstTag + int32_t(i), numbers[i]);
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (int64_t i = 0; i < form().GroupList->Count; ++i) lines.push_back(form().GroupList->Items[size_t(i)].Text);
    return lines;
  }
  std::string Count() { return form().CountLabel->Caption; }
  std::string Amount() { return form().AmountLabel->Caption; }
  // The worker's groups drained until its end marker swapped the buttons back.
  void DrainWorker() {
    // The stop button is shown while a worker is listing, so for a package listed at once the loop
    // does not run. The yield gives the worker time to compose more.
    while (form().StopButton->Visible) {
      form().DrainComposed(5000);
      std::this_thread::yield();
    }
  }
  // Runs the button's handler directly, so it works even while the button is hidden, as it is on
  // entering the own-pick mode.
  void Compute() { form().ComputeButton->OnClick(); }
  void Buy() { form().BuyButton->OnClick(); }
  static std::vector<uint8_t> Range(uint8_t first, uint8_t last) {
    std::vector<uint8_t> v;
    // The counter is wider than uint8_t, so even a `last` of 255 would end the loop instead of
    // wrapping to 0.
    for (uint32_t n = first; n <= last; ++n) v.push_back(uint8_t(n));
    return v;
  }
  static std::string Bytes(std::vector<uint8_t> list, size_t size) {
    list.resize(size, 0);
    return std::string(list.begin(), list.end());
  }

  NumberFormEffects* effects = nullptr;
};

TEST_F(SelectNumFormTest, BoughtGroupsAndTheOwnPickPreviewAddLines) {
  Reach<TradePort>().AddBoughtGroup({3, 15, 22, 31, 40, 49});
  EXPECT_EQ(Lines(), std::vector<std::string>{"03 ,15 ,22 ,31 ,40 ,49"});
  EXPECT_EQ(Count(), "1");
  EXPECT_EQ(Amount(), "2000");
  // The mode change empties the list: the bought line is missing from the lines checked below. An
  // own pick is written without leading zeros, and each Compute adds the same group once more, so
  // two presses make 4000.
  form().ModeClicked(TB_SelectNumForm::kOwnPick);
  PickAll(0, {3, 15, 22, 31, 40});
  Compute();
  EXPECT_EQ(NoticeTexts().back(), "请选择六个数字");
  Pick(5, 49);
  Compute();
  Compute();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"3, 15, 22, 31, 40, 49", "3, 15, 22, 31, 40, 49"}));
  EXPECT_EQ(Amount(), "4000");
  // The same number in another slot is refused; a cleared slot blocks the purchase.
  Pick(1, 3);
  EXPECT_EQ(NoticeTexts().back(), "这个数字你已经选了");
  EXPECT_EQ(form().ListA, (std::vector<uint8_t>{3, 15, 22, 31, 40, 49}));
  // A cleared slot keeps its place in this mode, so 22 put back into slot 2 restores the six in
  // their order.
  Pick(2, 0);
  Buy();
  EXPECT_EQ(NoticeTexts().back(), "请选择六个数字");
  Pick(2, 22);
  Buy();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{"\xA2\x15" + Bytes({3, 15, 22, 31, 40, 49}, 6)});
}

TEST_F(SelectNumFormTest, AFullWheelListsItsSortedGroups) {
  form().ModeClicked(TB_SelectNumForm::kFullWheel);
  PickAll(0, {40, 3, 22, 9, 31});
  Compute();
  EXPECT_EQ(NoticeTexts().back(), "数字要六个以上");
  // Six numbers make one group; with 1, 2 and 49 there are nine, and C(9, 6) = 84. The lines are
  // sorted, while the request below carries the numbers in the order picked.
  Pick(5, 15);
  Compute();
  EXPECT_EQ(Lines(), std::vector<std::string>{"03 ,09 ,15 ,22 ,31 ,40"});
  EXPECT_TRUE(form().ComputeButton->Visible);
  EXPECT_FALSE(form().StopButton->Visible);
  PickAll(6, {1, 2, 49});
  Compute();
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 84u);
  EXPECT_EQ(lines.front(), "01 ,02 ,03 ,09 ,15 ,22");
  EXPECT_EQ(lines.back(), "09 ,15 ,22 ,31 ,40 ,49");
  EXPECT_EQ(Count(), "84");
  Buy();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{"\xA2\x17" + Bytes({40, 3, 22, 9, 31, 15, 1, 2, 49}, 49)});
}

TEST_F(SelectNumFormTest, AWholeWheelStaysUnlistedAndCostsMoreThanAnyMoney) {
  form().ModeClicked(TB_SelectNumForm::kFullWheel);
  form().AllLabel->MouseDown({}, 0, 0);
  EXPECT_EQ(form().ListA, Range(1, 49));
  EXPECT_TRUE(form().RowA[48]->Visible);
  Compute();
  // C(49, 6) = 13,983,816 groups at 2000 each come to 27,967,632,000, which does not fit in 32
  // bits. Cut to 32 bits the price would be 2,197,828,224, less than the money set below, and the
  // purchase would pass.
  EXPECT_EQ(Count(), "13983816");
  EXPECT_EQ(Amount(), "27967632000");
  EXPECT_TRUE(Lines().empty());
  role().money = UINT32_MAX;
  Buy();
  EXPECT_EQ(NoticeTexts().back(), "钱不够");
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(SelectNumFormTest, ClearingAFullWheelSlotClosesTheGap) {
  form().ModeClicked(TB_SelectNumForm::kFullWheel);
  PickAll(0, {5, 6, 7, 8, 9});
  EXPECT_TRUE(form().RowA[5]->Visible);
  // Removing 6 moves 7, 8 and 9 one slot forward and the blank add slot from 5 to 4. Number
  // pictures are 25 wide, so slot 1 now shows 7 from x = 175.
  Pick(1, 0);
  EXPECT_EQ(form().ListA, (std::vector<uint8_t>{5, 7, 8, 9}));
  EXPECT_EQ(form().RowA[1]->SourceRect.left, 7 * 25);
  EXPECT_EQ(form().RowA[4]->SourceRect.left, 0);  // the blank add slot
  EXPECT_TRUE(form().RowA[4]->Visible);
  EXPECT_FALSE(form().RowA[5]->Visible);
  // A slot past the add slot takes nothing.
  form().SetNumber(7, 30);
  EXPECT_EQ(form().ListA.size(), 4u);
}

TEST_F(SelectNumFormTest, SmartPackageListsKeepANumberInOneOnly) {
  // In this mode ListA holds the priority numbers and ListB the numbers not to use, although the
  // latter are picked in row A from tag 0. A number picked into one list leaves the other.
  form().ModeClicked(TB_SelectNumForm::kSmartPackage);
  Compute();
  EXPECT_EQ(NoticeTexts().back(), "至少要选一个优先使用的号码");
  PickAll(0, {1, 2, 3});                          // not to use
  Pick(TB_SelectNumForm::kPriorityTag, 2);       // leaves the not-to-use list
  EXPECT_EQ(form().ListA, std::vector<uint8_t>{2});
  EXPECT_EQ(form().ListB, (std::vector<uint8_t>{1, 3}));
  EXPECT_FALSE(form().RowA[3]->Visible);
  Pick(2, 2);                                    // and back
  EXPECT_TRUE(form().ListA.empty());
  EXPECT_EQ(form().ListB, (std::vector<uint8_t>{1, 3, 2}));
  EXPECT_TRUE(form().PriorityRow[0]->Visible);
  EXPECT_EQ(form().PriorityRow[0]->SourceRect.left, 0);
  EXPECT_FALSE(form().PriorityRow[1]->Visible);
  // The priority row takes five numbers.
  PickAll(TB_SelectNumForm::kPriorityTag, {10, 11, 12, 13, 14});
  EXPECT_EQ(form().ListA.size(), 5u);
  EXPECT_TRUE(form().PriorityRow[4]->Visible);
}

TEST_F(SelectNumFormTest, ASmartPackageAtOnceOrOnTheWorker) {
  form().ModeClicked(TB_SelectNumForm::kSmartPackage);
  Pick(TB_SelectNumForm::kPriorityTag, 30);
  PickAll(0, Range(36, 49));  // not to use
  PickAll(14, Range(1, 20));
  Compute();
  // 14 usable numbers: C(14, 5) = 2002 groups on the worker.
  EXPECT_TRUE(form().StopButton->Visible);
  EXPECT_FALSE(form().ComputeButton->Visible);
  EXPECT_EQ(Count(), "2002");
  DrainWorker();
  EXPECT_EQ(Lines().size(), 2002u);
  EXPECT_EQ(Lines().front(), "30 ,21 ,22 ,23 ,24 ,25");
  EXPECT_TRUE(form().ComputeButton->Visible);
  // Two more not to use: C(12, 5) = 792 at once.
  PickAll(34, {21, 22});
  Compute();
  EXPECT_FALSE(form().StopButton->Visible);
  EXPECT_EQ(Lines().size(), 792u);
  EXPECT_EQ(Lines().front(), "30 ,23 ,24 ,25 ,26 ,27");
  Buy();
  // The request carries the usable numbers, not the ones shut out: 23 to 29 and 31 to 35. 30 is
  // missing between them because it is the priority number.
  std::vector<uint8_t> usable = Range(23, 29);
  for (uint8_t n : Range(31, 35)) usable.push_back(n);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{"\xA2\x18" + Bytes({30}, 5) + Bytes(usable, 48)});
  PickAll(36, {23});  // 37 not to use
  Compute();
  EXPECT_EQ(NoticeTexts().back(), "可用的数字不足六个");
}

// No package the form allows counts exactly 1000 groups; the nearest on either side of the
// threshold show where each package's listing goes.
TEST_F(SelectNumFormTest, PackagesNextToTheThresholdListAtOnceOrOnTheWorker) {
  struct Case {
    const char* what;
    std::function<void()> compose;
    size_t count;
    bool worker;
  };
  // The first smart case leaves 36 to 49, 14 numbers, for the four places next to 1 and 2, which
  // gives 1001. The second has 45 numbers for two places, 990. The combinations give 1001 x 1 and
  // 66 x 15 = 990.
  const Case cases[] = {
      {"smart C(14, 4)", [&] { form().ComposeSmartWheel({1, 2}, Range(3, 35)); }, 1001, true},
      {"smart C(45, 2)", [&] { form().ComposeSmartWheel({1, 2, 3, 4}, {}); }, 990, false},
      {"combination C(14, 4) x C(2, 2)", [&] { form().ComposeComboWheel(Range(1, 14), 4, {20, 21}); },
       1001, true},
      {"combination C(12, 2) x C(6, 4)", [&] { form().ComposeComboWheel(Range(1, 12), 2, Range(20, 25)); },
       990, false}};
  for (const Case& c : cases) {
    form().ModeClicked(TB_SelectNumForm::kComboPackage);
    c.compose();
    EXPECT_EQ(Count(), std::to_string(c.count)) << c.what;
    EXPECT_EQ(form().StopButton->Visible, c.worker) << c.what;
    EXPECT_EQ(form().ComputeButton->Visible, !c.worker) << c.what;
    if (!c.worker) {
      EXPECT_EQ(Lines().size(), c.count) << c.what;
    }
    DrainWorker();
    EXPECT_EQ(Lines().size(), c.count) << c.what;
  }
}

TEST_F(SelectNumFormTest, ACombinationKeepsEntryOrder) {
  form().ModeClicked(TB_SelectNumForm::kComboPackage);
  PickAll(0, {30, 4});
  PickAll(TB_SelectNumForm::kRowBTag, {1, 2, 3, 5, 6, 7});
  // No use count was set, and the request below shows it as 1. Each number of group one goes with
  // five of the six in group two, so there are 2 x C(6, 5) = 12 lines, six with 30 and then six
  // with 04.
  Compute();
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "30 ,01 ,02 ,03 ,05 ,06");
  EXPECT_EQ(lines[6], "04 ,01 ,02 ,03 ,05 ,06");
  Buy();
  // After the use count come 48 bytes for group one, then the number taken from group two, 6 - 1 =
  // 5, and 48 bytes for group two.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{"\xA2\x19\x01" + Bytes({30, 4}, 48) + "\x05" +
                                                     Bytes({1, 2, 3, 5, 6, 7}, 48)});
  // A number of group two taken into group one leaves group two, and group two's label moves
  // below the grown group one.
  Pick(2, 7);
  EXPECT_EQ(form().ListB, (std::vector<uint8_t>{1, 2, 3, 5, 6}));
  EXPECT_EQ(form().GroupTwoLabel->Top, form().RowA[3]->Top + 30);
  EXPECT_EQ(form().RowB[0]->Top, form().GroupTwoLabel->Top + 25);
}

TEST_F(SelectNumFormTest, TheCombinationChecksAndClampsItsUseCount) {
  form().ModeClicked(TB_SelectNumForm::kComboPackage);
  struct Case {
    const char* useCount;
    std::vector<uint8_t> one, two;
    const char* notice;
  };
  // A use count of 7 is refused, not cut down to the size of group one. In the last case two
  // numbers come from group one, and group two has only three of the four still needed.
  const Case cases[] = {{"7", {1}, {2, 3, 4, 5, 6}, "请选择选项"},
                        {"1", {}, {2, 3, 4, 5, 6}, "第一、二组号码至少各一个"},
                        {"1", {1}, {}, "第一、二组号码至少各一个"},
                        {"2", {1, 7}, {2, 3, 4}, "可用的数字不足六个"}};
  for (const Case& c : cases) {
    form().ResetClicked();
    PickAll(0, c.one);
    PickAll(TB_SelectNumForm::kRowBTag, c.two);
    form().UseCountBox->SetText(c.useCount);
    Compute();
    EXPECT_EQ(NoticeTexts().back(), c.notice) << c.useCount;
    Buy();
    EXPECT_EQ(NoticeTexts().back(), c.notice) << c.useCount;
  }
  EXPECT_TRUE(TakeRequests().empty());
  form().ResetClicked();
  PickAll(0, {1, 2, 3});
  PickAll(TB_SelectNumForm::kRowBTag, {4, 5, 6});
  // A use count of 5 is above the three numbers in group one, so it becomes 3 in the box and in
  // the request, and group two gives the other 3.
  form().UseCountBox->SetText("5");
  Buy();
  EXPECT_EQ(form().UseCountBox->GetText(), "3");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{"\xA2\x19\x03" + Bytes({1, 2, 3}, 48) + "\x03" +
                                                     Bytes({4, 5, 6}, 48)});
}

TEST_F(SelectNumFormTest, ComputerPicksAskTheCountAndCheckTheMoney) {
  struct Case {
    uint32_t money;
    int32_t count;
    std::vector<std::string> sent;
  };
  // 6000 pays for exactly three groups and 5999 does not. The count goes out in two bytes, low
  // byte first, so 70,000 is cut to 65,535; the money in that case would pay for 100,000 groups.
  // The s suffix keeps the zero byte, at which a plain literal would end.
  const Case cases[] = {{6000, 3, {"\xA2\x16\x03\x00"s}},
                       {200000000, 70000, {"\xA2\x16\xFF\xFF"s}},
                       {5999, 3, {}},
                       {6000, 0, {}}};
  for (const Case& c : cases) {
    role().money = c.money;
    form().ModeClicked(TB_SelectNumForm::kComputerPick);
    EXPECT_EQ(form().Mode, TB_SelectNumForm::kComputerPick);
    EXPECT_FALSE(form().BuyButton->Visible);
    AnswerNumber(c.count);
    EXPECT_EQ(TakeRequests(), c.sent) << c.money;
  }
  EXPECT_EQ(NoticeTexts().back(), "钱不够");
  form().ModeClicked(TB_SelectNumForm::kComputerPick);
  CancelNumber();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(SelectNumFormTest, AComputerPickEmptiesTheListAndAUseCountBeyondSixIsRefused) {
  Reach<TradePort>().AddBoughtGroup({3, 15, 22, 31, 40, 49});
  form().ModeClicked(TB_SelectNumForm::kComputerPick);
  EXPECT_TRUE(Lines().empty());
  CancelNumber();
  // An item outside 1 to 6 the box might hold is still refused.
  form().ModeClicked(TB_SelectNumForm::kComboPackage);
  PickAll(0, {1, 2, 3, 4, 5, 6, 7});
  PickAll(TB_SelectNumForm::kRowBTag, {8});
  for (const char* item : {"7", "0"}) {
    form().UseCountBox->AddItem(item);
    form().UseCountBox->SetText(item);
    Compute();
    EXPECT_EQ(NoticeTexts().back(), "请选择选项") << item;
  }
  form().UseCountBox->SetText("6");
  form().UseCountBox->AddItem("6");
  Compute();
  EXPECT_EQ(Lines().size(), 7u) << "six of group one alone";
}

TEST_F(SelectNumFormTest, AClosedSaleSellsNothing) {
  Reach<TradePort>().SetDrawn(true);
  form().ModeClicked(TB_SelectNumForm::kOwnPick);
  PickAll(0, {1, 2, 3, 4, 5, 6});
  Buy();
  EXPECT_EQ(NoticeTexts().back(), "目前尚不能购买");
  // While the sale is closed the computer pick is refused before the mode changes, so the own pick
  // keeps its six numbers and they can be bought further down.
  form().ModeClicked(TB_SelectNumForm::kComputerPick);
  EXPECT_EQ(NoticeTexts().back(), "目前尚不能购买");
  EXPECT_EQ(form().Mode, TB_SelectNumForm::kOwnPick);
  EXPECT_TRUE(TakeRequests().empty());
  Reach<TradePort>().SetDrawn(false);
  role().money = 1999;
  Buy();
  EXPECT_EQ(NoticeTexts().back(), "钱不够");
  role().money = 2000;
  Buy();
  EXPECT_EQ(TakeRequests().size(), 1u);
}

TEST_F(SelectNumFormTest, AStopKeepsTheListedLinesAndTheCountShowsThem) {
  form().ModeClicked(TB_SelectNumForm::kComboPackage);
  form().UseCountBox->SetText("3");
  PickAll(0, Range(1, 12));
  PickAll(TB_SelectNumForm::kRowBTag, Range(22, 33));
  Compute();
  // C(12, 3) x C(12, 3) = 220 x 220 = 48,400 groups, far above the threshold, so a worker lists
  // them.
  EXPECT_EQ(Count(), "48400");
  EXPECT_TRUE(form().StopButton->Visible);
  while (form().GroupList->Count < 100) {
    form().DrainComposed(1000);
  }
  form().StopButton->OnClick();
  const int64_t listed = form().GroupList->Count;
  EXPECT_EQ(Count(), std::to_string(listed));
  EXPECT_TRUE(form().ComputeButton->Visible);
  EXPECT_FALSE(form().StopButton->Visible);
  // A drain after the stop must add nothing, even if the worker had composed more groups than were
  // listed.
  form().DrainComposed(50000);
  EXPECT_EQ(form().GroupList->Count, listed);
  EXPECT_EQ(Lines().front(), "01 ,02 ,03 ,22 ,23 ,24");
}

TEST_F(SelectNumFormTest, ANewListingStopsTheRunningWorkerFirst) {
  form().ModeClicked(TB_SelectNumForm::kComboPackage);
  form().UseCountBox->SetText("3");
  PickAll(0, Range(1, 12));
  PickAll(TB_SelectNumForm::kRowBTag, Range(22, 33));
  Compute();
  // A small package listed at once, then a mode change: no old line arrives later.
  form().ComposeComboWheel({30, 4}, 1, {1, 2, 3, 5, 6, 7});
  // 50,000 is more than the 48,400 groups of the stopped listing, so any group left over from it
  // would show up beside the 12 new ones.
  form().DrainComposed(50000);
  EXPECT_EQ(Lines().size(), 12u);
  form().ComposeComboWheel(Range(1, 12), 3, Range(22, 33));
  form().ModeClicked(TB_SelectNumForm::kFullWheel);
  form().DrainComposed(50000);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(SelectNumFormTest, ClosingFinishesTheShowingEffectOnce) {
  EXPECT_TRUE(Reach<TradePort>().ShowSelectNumForm());
  EXPECT_TRUE(form().Visible);
  EXPECT_EQ(MenuHandler->Modal, &form());
  // A second showing by an effect ends that effect at once.
  EXPECT_FALSE(Reach<TradePort>().ShowSelectNumForm());
  form().CloseClicked();
  MenuHandler->Tick();
  EXPECT_FALSE(form().Visible);
  EXPECT_EQ(effects->finished, 1);
  // The handler's close of a hidden form, and of one the handler opened, finishes nothing.
  form().CloseForm();
  Reach<TradePort>().OpenNumberForm();
  Reach<TradePort>().SetCurrentPeriod(15);
  Reach<TradePort>().MarkDrawn({1, 2, 3, 4, 5, 6}, 7);
  EXPECT_EQ(effects->finished, 1);
  EXPECT_EQ(Reach<TradePort>().CurrentPeriod(), 15);
  EXPECT_EQ(form().SaleClosed, 1);
}

TEST_F(SelectNumFormTest, TheCurrentPeriodsDrawClosesTheShownForm) {
  Reach<TradePort>().ShowSelectNumForm();
  Reach<TradePort>().MarkDrawn({1, 2, 3, 4, 5, 6}, 7);
  MenuHandler->Tick();
  EXPECT_FALSE(form().Visible);
  EXPECT_EQ(effects->finished, 1);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
}

TEST_F(SelectNumFormTest, ModesShowTheirRowsAndButtons) {
  struct Case {
    uint8_t mode;
    bool compute, buy, all, priority, useCount, rowB;
  };
  const Case cases[] = {{TB_SelectNumForm::kOwnPick, false, true, false, false, false, false},
                        {TB_SelectNumForm::kFullWheel, true, true, true, false, false, false},
                        {TB_SelectNumForm::kSmartPackage, true, true, false, true, false, false},
                        {TB_SelectNumForm::kComboPackage, true, true, false, false, true, true}};
  Reach<TradePort>().ShowSelectNumForm();
  for (const Case& c : cases) {
    form().ModeClicked(c.mode);
    EXPECT_EQ(form().ModeSelectors[c.mode]->SourceRect.left, 86) << int(c.mode);
    EXPECT_EQ(form().ComputeButton->Visible, c.compute) << int(c.mode);
    EXPECT_EQ(form().BuyButton->Visible, c.buy) << int(c.mode);
    EXPECT_EQ(form().AllLabel->Visible, c.all) << int(c.mode);
    EXPECT_EQ(form().PriorityRow[0]->Visible, c.priority) << int(c.mode);
    EXPECT_EQ(form().UseCountBox->Shown, c.useCount) << int(c.mode);
    EXPECT_EQ(form().RowB[0]->Visible, c.rowB) << int(c.mode);
    EXPECT_EQ(form().RowA[0]->Visible, true) << int(c.mode);
    // Outside the own pick an empty list shows just its add slot, RowA[0], so RowA[1] must stay
    // hidden.
    EXPECT_FALSE(form().RowA[1]->Visible && c.mode != TB_SelectNumForm::kOwnPick) << int(c.mode);
  }
}

}  // namespace
