// The voucher slot machine: the lever's requests by variant, the reels stopping on the server's
// result, bonus draws, variant 5's cells and the item-defined machine's repeated plays.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "features/trade/prize_games/vorn_laba.h"
#include "features/trade/trade_answers.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/tests/store_fixture.h"
#include "world/ports/trade_port.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint16_t kLabaTestVoucher = 45100;  // an item-defined machine's voucher
// The tenth item of the voucher's list. It is on no board cell, so as a result it stops the reels
// on three different cells.
constexpr uint16_t kLabaTestNoLine = 45190;

class LabaShortcuts : public ShellPort {
 public:
  ShortcutStore* Shortcuts() override { return &store; }
  ShortcutStore store;
};

// Opens machines through TradePort, feeds them results directly and moves the clock by hand until
// the reels stop. The shared random generator is seeded so that its draws repeat from run to run.
class VornLabaTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    LayerAnswer<TradePort>(MakeTradeAnswers());
    SeedSharedRandom(7);
  }
  static void Open(int32_t variant) { Reach<TradePort>().OpenSlotMachine(variant); }
  static void Give(uint16_t id, uint16_t value = 0) {
    // An id already defined keeps its record, so the voucher from DefineVoucherMachine does not
    // lose its board list here.
    if (ItemIndexOf(id) == 0) DefineItem(id);
    ASSERT_TRUE(wb_Role1->AddItem(id, value, 0, 0));
  }
  // The knob sits to the right of the board, so the click lands 10 pixels past kWidth.
  static void ClickKnob() {
    LabaWindow->MouseDown(0, LabaWindow->Left + TVorn_Laba::kWidth + 10, LabaWindow->Top + 40);
  }
  // Frames 41 ms apart until the result is announced (and, with a next draw to come, the
  // machine idle again); false when it never is.
  static bool SpinToStop() {
    // At most 4000 frames of 41 ms, 164 seconds of machine time, so a reel that never stops fails
    // the test and does not hang it. A window that closes also ends the loop with false.
    for (int frame = 0; frame < 4000 && LabaWindow; ++frame) {
      wb_NowTime += 41;
      LabaWindow->Paint();
      // Both flags have to be down while the reels turn; otherwise this would return after the
      // first frame with the reels still moving.
      if (LabaWindow->Announced || LabaWindow->Idle) return true;
    }
    return false;
  }
  // Each reel yields a cell number, which the window's Cells turn into an item, so the result
  // follows the board now shown. It means something only once the reels have stopped.
  static std::vector<uint16_t> ShownItems() {
    std::vector<uint16_t> items;
    for (const LabaReel& reel : LabaWindow->Reels)
      items.push_back(LabaWindow->Cells[reel.CurrentCell()].item);
    return items;
  }
  // The voucher of an item-defined machine: nine board items and a no-line prize.
  static void DefineVoucherMachine() {
    ItemDef record;
    record.SetName("券机").SetId(kLabaTestVoucher).SetKind(20).SetUse(1, 3);
    // The ids are written as 16-bit values, low byte first, from byte 472: 45180 (0xB07C) becomes
    // 0x7C at 472 and 0xB0 at 473, and the tenth, 45190, goes to 490 and 491.
    for (int i = 0; i < 10; ++i) {
      const uint16_t id = i < 9 ? uint16_t(45180 + i) : kLabaTestNoLine;
      record.bytes[472 + 2 * i] = uint8_t(id & 0xFF);
      record.bytes[473 + 2 * i] = uint8_t(id >> 8);
    }
    ItemTable->Add(record);
    for (uint16_t id = 45180; id <= kLabaTestNoLine; ++id) DefineItem(id);
  }
};

TEST_F(VornLabaTest, TheKnobSendsEachVariantsPlayRequest) {
  DefineVoucherMachine();
  struct Case {
    int32_t opened;
    bool voucherHeld;
    std::vector<std::string> sent;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {4, false, {Raw({49, 136})}, {}},
      {9, false, {Raw({49, 183})}, {}},
      {kLabaTestVoucher, false, {}, {"拉霸券不足!"}},
      {kLabaTestVoucher, true, {Raw({162, 50, kLabaTestVoucher & 0xFF, kLabaTestVoucher >> 8})}, {}},
  };
  for (const Case& c : cases) {
    // The voucher is not taken back between passes, so the case that holds it has to come after
    // the one that lacks it.
    if (c.voucherHeld) Give(kLabaTestVoucher);
    Open(c.opened);
    ASSERT_TRUE(LabaWindow);
    EXPECT_EQ(MenuHandler->Modal, LabaWindow.get());
    ClickKnob();
    EXPECT_EQ(TakeRequests(), c.sent) << c.opened;
    EXPECT_EQ(NoticeTexts(), c.notices) << c.opened;
    kit->notices.clear();
    LabaWindow->CloseAndCollect();
    EXPECT_FALSE(LabaWindow);
    MenuHandler->Tick();
  }
}

TEST_F(VornLabaTest, AVoucherInAQuickSlotLeavesItBeforeItIsUsed) {
  LayerAnswer<ShellPort>(std::make_unique<LabaShortcuts>());
  DefineItem(58216);
  Give(58216, 3);
  const int32_t bag = ItemBagOf(58216);
  wb_Role1->PutInQuickSlot(bag, 0);
  ASSERT_EQ(wb_Role1->quickSlots[0].id, 58216);
  ASSERT_EQ(StateBits(wb_Role1->bags[size_t(bag)][0]), kShownState);
  Open(1);
  ClickKnob();
  EXPECT_EQ(wb_Role1->quickSlots[0].id, 0);
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  // Only the first seven bytes are compared. After 11 comes the id 58216 as 104 and 227, low byte
  // first, then the value 3 the voucher was given.
  EXPECT_EQ(sent[0].substr(0, 7), Raw({11, 58216 & 0xFF, 58216 >> 8, 3, 0, 0, 1}));
  // Without a voucher nothing goes out.
  wb_Role1->ClearItems();
  ClickKnob();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(VornLabaTest, ABoardItemStopsEveryReelOnItAndANoLinePrizeOnThreeCells) {
  struct Case {
    uint16_t result;
    bool line;
  };
  const Case cases[] = {{48015, true}, {40270, true}, {40332, false}, {40759, false},
                        {12345, false}};  // the last is on no cell
  for (const Case& c : cases) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
      // Seeded before the machine opens, so each result is tried on five different runs and does
      // not rest on one lucky shuffle.
      SeedSharedRandom(seed);
      Open(1);
      LabaWindow->ShowResult(c.result);
      ASSERT_TRUE(SpinToStop()) << c.result;
      const std::vector<uint16_t> shown = ShownItems();
      if (c.line) {
        EXPECT_EQ(shown, std::vector<uint16_t>(3, c.result)) << c.result;
      } else {
        EXPECT_EQ(std::set<uint16_t>(shown.begin(), shown.end()).size(), 3u) << c.result;
      }
      // A machine left open would block the next Open, which would then keep the old window.
      LabaWindow->CloseAndCollect();
      MenuHandler->Tick();
    }
  }
}

// The reel has nine cells, so 45 passes are five full turns back to the start, and p - 1 more
// reach position p: for p = 9 that is 53 passes and index 8.
TEST_F(VornLabaTest, AReelStoppingAtPPassesFortyFivePlusPMinusOneCells) {
  std::vector<int> stopFrames;
  for (uint8_t p = 1; p <= 9; ++p) {
    LabaReel reel;
    reel.Shuffle();
    reel.Restart();
    reel.Aim(p, 0);
    int passes = 0, frames = 0;
    uint8_t index = reel.index;
    for (uint32_t now = 41; !reel.stopped && frames < 10000; now += 41, ++frames) {
      reel.Step(now);
      if (reel.index != index) ++passes, index = reel.index;
    }
    EXPECT_EQ(passes, 45 + p - 1) << int(p);
    EXPECT_EQ(reel.index, p - 1) << int(p);
    EXPECT_EQ(reel.offset, 0) << int(p);
    stopFrames.push_back(frames);
  }
  // Each further cell costs time: reels aimed at different positions stop at different moments.
  for (size_t i = 1; i < stopFrames.size(); ++i) EXPECT_GT(stopFrames[i], stopFrames[i - 1]);
  // A step needs more than the 40 ms delay.
  LabaReel reel;
  reel.Restart();
  reel.Aim(1, 1000);
  // At 1040 exactly 40 ms have passed since the aim, which is not more than the delay; only at
  // 1041 does the offset move from 5 to 10.
  reel.Step(1040);
  EXPECT_EQ(reel.offset, 5);
  reel.Step(1041);
  EXPECT_EQ(reel.offset, 10);
}

TEST_F(VornLabaTest, VariantOneAddsThePrizeAndAnnouncesItAfterTheStop) {
  DefineItem(28172);
  Open(1);
  // The result alone starts the spin, with no pull before it. Variant 1 adds the prize to the bag
  // here but holds back the notice and the close button until the reels stop.
  LabaWindow->ShowResult(28172);
  const int32_t bag = ItemBagOf(28172);
  ASSERT_EQ(wb_Role1->CountItemById(28172), 1) << "added at once";
  EXPECT_EQ(wb_Role1->bags[size_t(bag)][0].value, 0);
  EXPECT_FALSE(LabaWindow->CloseButton->Visible);
  EXPECT_TRUE(NoticeTexts().empty());
  ClickKnob();  // ignored while spinning
  EXPECT_TRUE(TakeRequests().empty());
  ASSERT_TRUE(SpinToStop());
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"获得item28172"});
  EXPECT_EQ(LabaWindow->Status, "获得item28172");
  EXPECT_TRUE(LabaWindow->CloseButton->Visible);
  // Without a bonus the stopped machine takes no more pulls.
  Give(58216);
  // With a voucher now carried, the missing request comes from the stopped state and not from an
  // empty bag.
  ClickKnob();
  EXPECT_TRUE(TakeRequests().empty());
  LabaWindow->CloseAndCollect();
  EXPECT_EQ(NoticeTexts().size(), 1u) << "nothing more to announce";
}

TEST_F(VornLabaTest, VariantFiveShowsTheSeedsCellOnAllReelsThenALaterNoLineOnThree) {
  std::set<uint16_t> seen;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    Open(5);
    SeedSharedRandom(seed);
    // Result 37125 has two cells, and one shared draw picks between them: above 50 it is cell 2,
    // otherwise cell 1. The same seed is set again below because this prediction uses up the draw
    // that ShowResult will make.
    const int32_t expected = SharedRandom(100) > 50 ? 2 : 1;
    SeedSharedRandom(seed);
    LabaWindow->ShowResult(37125);
    LabaWindow->SetBonusResult(37268);
    ASSERT_TRUE(SpinToStop());
    const uint16_t cellItem = LabaWindow->Cells[size_t(expected)].item;
    EXPECT_EQ(LabaWindow->Variant5BoardItem, cellItem) << seed;
    EXPECT_EQ(ShownItems(), std::vector<uint16_t>(3, cellItem)) << seed;
    seen.insert(cellItem);
    // The bonus is a no-line prize: three different cells, not the win's cell again.
    ClickKnob();
    ASSERT_TRUE(SpinToStop());
    const std::vector<uint16_t> shown = ShownItems();
    EXPECT_EQ(std::set<uint16_t>(shown.begin(), shown.end()).size(), 3u) << seed;
    LabaWindow->CloseAndCollect();
    MenuHandler->Tick();
  }
  EXPECT_EQ(seen.size(), 2u) << "both cells of 37125 come up";
}

TEST_F(VornLabaTest, VariantFivesStopFlagClosesOnThePull) {
  // The voucher is carried, so the pull is stopped by the flag set next and not for lack of one.
  Give(37279);
  wb_Role1->family.voucherSlotStop = 1;
  Open(5);
  ClickKnob();
  EXPECT_FALSE(LabaWindow);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(VornLabaTest, ABonusGrantedWhileSpinningShowsAtTheNextKnobClick) {
  DefineItem(28166);
  Open(2);
  LabaWindow->ShowResult(48022);
  // Granted before the stop, so the machine ends Idle and accepts another pull. The bonus waits in
  // BonusResult and reaches the bag only when the knob starts its spin.
  Reach<TradePort>().SetBonusResult(28166);
  ASSERT_TRUE(SpinToStop());
  EXPECT_TRUE(LabaWindow->Idle) << "ready for the bonus";
  EXPECT_FALSE(LabaWindow->Spinning);
  EXPECT_EQ(wb_Role1->CountItemById(28166), 0);
  LabaWindow->MouseDown(0, LabaWindow->Left + 10, LabaWindow->Top + 10);  // off the knob
  EXPECT_FALSE(LabaWindow->Spinning);
  ClickKnob();
  EXPECT_TRUE(TakeRequests().empty()) << "the bonus needs no play request";
  EXPECT_TRUE(LabaWindow->Spinning);
  EXPECT_EQ(LabaWindow->BonusResult, 0);
  EXPECT_EQ(wb_Role1->CountItemById(28166), 1);
  ASSERT_TRUE(SpinToStop());
  EXPECT_EQ(ShownItems(), std::vector<uint16_t>(3, 28166)) << "the bonus spin starts afresh";
  EXPECT_EQ(NoticeTexts().back(), "获得item28166");
}

TEST_F(VornLabaTest, ABonusGrantedAfterTheAnnouncementIsAddedOnClosing) {
  DefineItem(28166);
  Open(2);
  LabaWindow->ShowResult(48022);
  ASSERT_TRUE(SpinToStop());
  // The same grant after the stop comes too late for a spin: the machine no longer takes pulls, so
  // closing is what adds the bonus and announces it.
  Reach<TradePort>().SetBonusResult(28166);
  ClickKnob();
  EXPECT_EQ(wb_Role1->CountItemById(28166), 0) << "the stopped machine ignores the pull";
  LabaWindow->CloseButton->OnClick();
  EXPECT_FALSE(LabaWindow);
  EXPECT_FALSE(Reach<TradePort>().SlotMachineExists());
  EXPECT_EQ(wb_Role1->CountItemById(28166), 1);
  EXPECT_EQ(NoticeTexts().back(), "获得item28166");
}

TEST_F(VornLabaTest, VariantFourTurnsToItsBonusBoard) {
  Open(4);
  LabaWindow->ShowResult(28283);
  LabaWindow->SetBonusResult(28312);
  // The board changes at the stop, before the bonus is spun, so the next spin is read against the
  // new cells.
  ASSERT_TRUE(SpinToStop());
  EXPECT_EQ(LabaWindow->Title, "拉霸加码送");
  EXPECT_EQ(LabaWindow->Cells[0].item, 28312);
  EXPECT_EQ(LabaWindow->Cells[8].item, 28311);
  ClickKnob();
  ASSERT_TRUE(SpinToStop());
  EXPECT_EQ(ShownItems(), std::vector<uint16_t>(3, 28312));
}

TEST_F(VornLabaTest, AnItemMachinePlaysAgainWithoutReopening) {
  DefineVoucherMachine();
  Give(kLabaTestVoucher);
  Reach<TradePort>().OpenItemSlotMachine(kLabaTestVoucher);
  ASSERT_TRUE(LabaWindow);
  EXPECT_EQ(LabaWindow->Variant, kLabaItemVariant);
  EXPECT_EQ(LabaWindow->Title, "券机");
  EXPECT_EQ(LabaWindow->Cells[4].item, 45184);
  // Unlike variant 1, the item machine leaves the prize to the server and keeps its close button
  // after a result arrives.
  LabaWindow->ShowResult(45184);
  EXPECT_EQ(wb_Role1->CountItemById(45184), 0) << "the server adds an item machine's prize";
  EXPECT_TRUE(LabaWindow->CloseButton->Visible);
  ASSERT_TRUE(SpinToStop());
  EXPECT_EQ(ShownItems(), std::vector<uint16_t>(3, 45184));
  EXPECT_TRUE(LabaWindow->Idle);
  // The first click, even off the knob, clears the shown result and resets the reels.
  LabaWindow->MouseDown(0, LabaWindow->Left + 10, LabaWindow->Top + 10);
  EXPECT_EQ(LabaWindow->PendingResult, 0);
  EXPECT_FALSE(LabaWindow->Spinning);
  EXPECT_TRUE(TakeRequests().empty());
  ClickKnob();
  EXPECT_EQ(TakeRequests().size(), 1u);
  LabaWindow->ShowResult(kLabaTestNoLine);
  ASSERT_TRUE(SpinToStop());
  const std::vector<uint16_t> shown = ShownItems();
  EXPECT_EQ(std::set<uint16_t>(shown.begin(), shown.end()).size(), 3u);
  // A result not yet announced is announced on closing.
  ClickKnob();
  TakeRequests();
  // The machine is closed before another frame is painted, and the notices are cleared after the
  // result, so the one found below comes from CloseAndCollect.
  LabaWindow->ShowResult(45180);
  kit->notices.clear();
  LabaWindow->CloseAndCollect();
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"获得item45180"});
}

// The item machine keeps its last round announced when a bonus is revealed: the bonus spin is
// announced in its turn and the machine takes pulls again afterwards.
TEST_F(VornLabaTest, AnItemMachinesBonusIsAnnouncedAndThePlayGoesOn) {
  DefineVoucherMachine();
  Give(kLabaTestVoucher);
  Reach<TradePort>().OpenItemSlotMachine(kLabaTestVoucher);
  LabaWindow->ShowResult(45184);
  Reach<TradePort>().SetBonusResult(45182);
  ASSERT_TRUE(SpinToStop());
  kit->notices.clear();
  ClickKnob();
  EXPECT_TRUE(TakeRequests().empty()) << "the bonus needs no play request";
  EXPECT_EQ(LabaWindow->Status, "开奖中...");
  EXPECT_FALSE(LabaWindow->LeverDone) << "the lever is pulled again";
  ASSERT_TRUE(SpinToStop());
  EXPECT_EQ(ShownItems(), std::vector<uint16_t>(3, 45182));
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"获得item45182"});
  EXPECT_TRUE(LabaWindow->Idle) << "ready for the next play";
  // The first click only clears the shown bonus; the second one plays.
  LabaWindow->MouseDown(0, LabaWindow->Left + 10, LabaWindow->Top + 10);
  ClickKnob();
  EXPECT_EQ(TakeRequests().size(), 1u);
}

// The machine already open wins: the second Open neither replaces it nor changes its variant. With
// no machine open, a result or bonus sent through the port is dropped and does not open one.
TEST_F(VornLabaTest, OnlyOneMachineOpensAtATime) {
  Open(1);
  TVorn_Laba* first = LabaWindow.get();
  Open(2);
  EXPECT_EQ(LabaWindow.get(), first);
  EXPECT_EQ(LabaWindow->Variant, 1);
  Reach<TradePort>().ShowLabaResult(48015);
  EXPECT_TRUE(LabaWindow->Spinning);
  LabaWindow->CloseAndCollect();
  MenuHandler->Tick();
  Reach<TradePort>().ShowLabaResult(48015);  // no window: nothing happens
  Reach<TradePort>().SetBonusResult(48015);
  EXPECT_FALSE(LabaWindow);
}

}  // namespace
