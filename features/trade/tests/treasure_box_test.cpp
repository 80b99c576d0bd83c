// The treasure-box window as the activity messages and the player drive it: its buttons by mode
// and state, the spin that stops on the drawn cell, automatic opening while keys and boxes last,
// the special box's reserved piece, and the box-opening ranking's rows and scrolling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/item_table.h"
#include "base/now_time.h"
#include "base/port.h"
#include "features/trade/prize_games/box_laba.h"
#include "features/trade/prize_games/key_king.h"
#include "features/trade/prize_games/prize_games_answers.h"
#include "features/trade/trade_answers.h"
#include "tests/support/port_layers.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"
#include "windows/tests/store_fixture.h"
#include "world/ports/prize_games_port.h"
#include "world/ports/trade_port.h"
#include "world/scene/stage_tables.h"

namespace {

using Requests = std::vector<std::string>;
using Texts = std::vector<std::string>;

constexpr uint16_t kBoxSilverKey = 37199, kBoxGoldKey = 37198, kBoxGoldenKey = 37333,
                   kBoxItem = 37197;
constexpr uint16_t kBoxSpecial = 37509;
constexpr uint8_t kBoxPrizeKind = 20;

std::string BoxLabaRequest(uint8_t command) {
  return std::string{char(0x31), char(command)};
}

class BoxLabaTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    InstallPrizeGamesAnswers();
    LayerAnswer<TradePort>(MakeTradeAnswers());
    for (uint16_t id : {kBoxSilverKey, kBoxGoldKey, kBoxGoldenKey, kBoxItem, kBoxSpecial})
      DefineItem(id, kBoxPrizeKind);
    for (int k = 1; k <= TWOP_Laba::kCells; ++k) DefineItem(uint16_t(100 + k), kBoxPrizeKind);
  }
  static PrizeGamesPort& Games() { return Reach<PrizeGamesPort>(); }
  void Carry(uint16_t id, int pieces) {
    for (int k = 0; k < pieces; ++k) role().AddItem(id, 0, 0, 0);
  }
  // What a ring message does: the role's ring laid (cell k holds item 100 + k), the window
  // made, reset, its keys counted and brought to the front.
  TWOP_Laba& Ring(uint16_t mode = 0) {
    role().activity.boxModeItem = mode;
    for (int k = 1; k <= TWOP_Laba::kCells; ++k)
      role().activity.boxPrizes[size_t(k)] = {1, uint16_t(100 + k), uint8_t(k)};
    Games().Create(PrizeGame::kBoxLaba);
    Games().ResetSpin(PrizeGame::kBoxLaba);
    Games().HoverShowsPrizeInfo(PrizeGame::kBoxLaba);
    const uint16_t keys[] = {kBoxSilverKey, kBoxGoldKey, kBoxGoldenKey};
    for (int k = 0; k < 3; ++k) Games().SetKeyCount(k + 1, role().CountFreeItemById(keys[k]));
    Games().BringToFront(PrizeGame::kBoxLaba);
    return *BoxLaba;
  }
  // What a result message does, then frames of 20 ms until the light stops.
  static void SpinTo(uint8_t cell) {
    Games().RaiseSpinCount(PrizeGame::kBoxLaba);
    Games().StartSpin(PrizeGame::kBoxLaba, cell, wb_NowTime);
    for (int frame = 0; frame < 1000 && BoxLaba->SpinState == TWOP_Laba::kSpinning; ++frame) {
      wb_NowTime += 20;
      BoxLaba->Paint();
    }
  }
  static void Click(TWOP_Laba::Button button) {
    int32_t x = 0, y = 0;
    ASSERT_TRUE(TWOP_Laba::ButtonPlace(button, x, y)) << int(button);
    BoxLaba->MouseDown(kLeftButton, BoxLaba->Left + x + 5, BoxLaba->Top + y + 5);
  }
  Texts Notices() {
    Texts texts = NoticeTexts();
    kit->notices.clear();
    return texts;
  }
};

TEST_F(BoxLabaTest, EachModeHasItsOwnButtons) {
  using B = TWOP_Laba;
  const struct {
    uint16_t mode;
    std::vector<B::Button> buttons;
  } cases[] = {
      {0, {B::kOpen, B::kKeyOpen, B::kAgain, B::kAddStake, B::kContinue, B::kAutomatic}},
      {kBoxGoldenKey, {B::kOpen, B::kKeyOpen, B::kAgain, B::kContinue}},
      {kBoxSpecial, {B::kKeyOpen, B::kContinue}},
  };
  for (const auto& c : cases) {
    role().activity.boxModeItem = c.mode;
    std::vector<B::Button> present;
    for (uint8_t b = 0; b < B::kButtons; ++b) {
      int32_t x = 0, y = 0;
      if (B::ButtonPlace(B::Button(b), x, y)) present.push_back(B::Button(b));
    }
    EXPECT_EQ(present, c.buttons) << c.mode;
  }
  // The golden-key mode's empty places answer nothing: the ordinary stake and automatic areas.
  TWOP_Laba& window = Ring(kBoxGoldenKey);
  window.MouseDown(kLeftButton, 170, 395);
  window.MouseDown(kLeftButton, 450, 395);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(Notices().empty());
  EXPECT_FALSE(window.Flags[B::kAutomatic]);
}

TEST_F(BoxLabaTest, OpeningAsksOnceAndTheSpinStopsOnTheDrawnCell) {
  TWOP_Laba& window = Ring();
  Click(TWOP_Laba::kOpen);
  Click(TWOP_Laba::kOpen);
  Click(TWOP_Laba::kKeyOpen);  // the open request is out: only a ready window without it
  EXPECT_EQ(TakeRequests(), (Requests{BoxLabaRequest(0xA3), BoxLabaRequest(0x9A)}));
  EXPECT_TRUE(window.Flags[TWOP_Laba::kOpen]);
  EXPECT_TRUE(window.Flags[TWOP_Laba::kKeyOpen]);
  EXPECT_TRUE(window.Flags[TWOP_Laba::kAddStake]);
  const uint32_t start = wb_NowTime;
  Click(TWOP_Laba::kAgain);  // not before a result
  SpinTo(7);
  EXPECT_EQ(window.SpinState, TWOP_Laba::kResult);
  EXPECT_EQ(window.Runner.Runner(), 7);
  EXPECT_GT(wb_NowTime - start, 3400u);
  EXPECT_EQ(window.Plays, 1);
  // Once more after the first result, never after the second.
  Click(TWOP_Laba::kAgain);
  SpinTo(3);
  Click(TWOP_Laba::kAgain);
  EXPECT_EQ(TakeRequests(), Requests{BoxLabaRequest(0x9B)});
}

TEST_F(BoxLabaTest, AddingToTheStakeNeedsKeysAndAnUnusedRing) {
  TWOP_Laba& window = Ring();
  Click(TWOP_Laba::kAddStake);
  EXPECT_EQ(Notices(), Texts{"没有钥矢可加码"});
  window.KeyCounts[TWOP_Laba::kGold] = 1;
  Click(TWOP_Laba::kAddStake);
  Click(TWOP_Laba::kAddStake);
  EXPECT_EQ(TakeRequests(), Requests{BoxLabaRequest(0x9D)});
  EXPECT_TRUE(window.Flags[TWOP_Laba::kAddStake]);
  // Automatic opening flips in the ready and result states only, with its notices.
  Click(TWOP_Laba::kAutomatic);
  Click(TWOP_Laba::kAutomatic);
  EXPECT_EQ(Notices(), (Texts{"「开启自动开宝盒，将优先使用究极银钥，用毕银钥后自动使用究极金钥」",
                              "取消自动开启"}));
  SpinTo(2);
  Games().StartSpin(PrizeGame::kBoxLaba, 5, wb_NowTime);
  Click(TWOP_Laba::kAutomatic);
  EXPECT_FALSE(window.Flags[TWOP_Laba::kAutomatic]);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(BoxLabaTest, AutomaticOpeningGoesOnWhileKeysAndBoxesLast) {
  Carry(kBoxSilverKey, 2);
  Carry(kBoxItem, 1);
  TWOP_Laba& window = Ring();
  Click(TWOP_Laba::kAutomatic);
  Notices();
  Click(TWOP_Laba::kKeyOpen);
  SpinTo(4);
  Click(TWOP_Laba::kContinue);
  EXPECT_EQ(TakeRequests(),
            (Requests{BoxLabaRequest(0x9A), BoxLabaRequest(156), BoxLabaRequest(153)}));
  EXPECT_TRUE(BoxLaba);
  EXPECT_EQ(window.Plays, 0);
  EXPECT_EQ(window.Runner.Target(), 0);
  EXPECT_TRUE(window.Flags[TWOP_Laba::kAutomatic]);
  EXPECT_FALSE(window.Flags[TWOP_Laba::kKeyOpen]);
  // The server opened the last box: the next ring, and no box is left for the one after.
  role().RemoveItem(kBoxItem, 0, 0, 0);
  Ring();
  SpinTo(9);
  Click(TWOP_Laba::kContinue);
  EXPECT_EQ(TakeRequests(), Requests{BoxLabaRequest(156)});
  EXPECT_EQ(Notices(), Texts{"没有足够的宝盒,取消自动开启"});
  EXPECT_EQ(window.Flags, (std::array<bool, TWOP_Laba::kButtons>{}));
  // Boxes without keys stop it with the keys' notice.
  Carry(kBoxItem, 1);
  role().RemoveItemsById(kBoxSilverKey, 0, 2);
  Ring();
  window.Flags[TWOP_Laba::kAutomatic] = true;
  SpinTo(1);
  Click(TWOP_Laba::kContinue);
  EXPECT_EQ(TakeRequests(), Requests{BoxLabaRequest(156)});
  EXPECT_EQ(Notices(), Texts{"没有足够的钥矢,取消自动开启"});
  EXPECT_TRUE(BoxLaba);
}

TEST_F(BoxLabaTest, ContinueClosesWithoutAutomaticAndAlwaysWithTheGoldenKey) {
  Carry(kBoxSilverKey, 1);
  Carry(kBoxItem, 3);
  for (const uint16_t mode : {uint16_t(0), kBoxGoldenKey}) {
    TWOP_Laba& window = Ring(mode);
    // The golden key has no automatic button; even with the flag its continue closes.
    window.Flags[TWOP_Laba::kAutomatic] = mode == kBoxGoldenKey;
    Click(TWOP_Laba::kContinue);  // no result yet: nothing
    EXPECT_TRUE(BoxLaba);
    SpinTo(6);
    Click(TWOP_Laba::kContinue);
    EXPECT_FALSE(BoxLaba) << mode;
    EXPECT_EQ(TakeRequests(), Requests{BoxLabaRequest(0x9C)});
    EXPECT_EQ(role().activity.boxModeItem, 0);
    EXPECT_EQ(MenuHandler->Modal, nullptr);
  }
  EXPECT_TRUE(Notices().empty());
  // Asked by other means than its absent buttons, the golden key refuses both.
  TWOP_Laba& golden = Ring(kBoxGoldenKey);
  golden.ClickAddStake();
  golden.ClickAutomatic();
  EXPECT_EQ(Notices(), (Texts{"「黄金钥匙」不能使用此功能!", "「黄金钥匙」不能使用此功能!"}));
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BoxLabaTest, TheSpecialBoxReleasesItsPieceOrTellsItsPrizeOnClosing) {
  Carry(kBoxSpecial, 1);
  role().bags[3][0].state = 3;
  Ring(kBoxSpecial);
  Reach<TradePort>().SetLabaSlot(3, 0);
  Games().SetBoxResult("恭喜获得", 5);
  Click(TWOP_Laba::kKeyOpen);
  EXPECT_EQ(StateBits(role().bags[3][0]), 0);
  EXPECT_EQ(BoxLaba->ReservedSlot, -1);
  BoxLaba->CloseButton->MouseDown(kLeftButton, 0, 0);
  EXPECT_FALSE(BoxLaba);
  EXPECT_EQ(Notices(), Texts{"恭喜获得"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(role().activity.boxModeItem, 0);
  // Closed with the piece still reserved: the piece is free again and nothing is told.
  role().bags[3][0].state = 3;
  Ring(kBoxSpecial);
  Reach<TradePort>().SetLabaSlot(3, 0);
  Games().SetBoxResult("恭喜获得", 5);
  BoxLaba->CloseWindow();
  EXPECT_EQ(StateBits(role().bags[3][0]), 0);
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(TakeRequests().empty()) << "a special box is never collected";
  EXPECT_EQ(role().activity.boxModeItem, 0);
  // The next box, opened through the service, is an ordinary one: its layout and collecting.
  Games().Create(PrizeGame::kBoxLaba);
  EXPECT_EQ(TWOP_Laba::CurrentMode(), TWOP_Laba::Mode::kOrdinary);
  BoxLaba->CloseWindow();
  EXPECT_EQ(TakeRequests(), Requests{BoxLabaRequest(0x9C)});
}

TEST_F(BoxLabaTest, TheCellUnderTheMouseShowsItsPrize) {
  TWOP_Laba& window = Ring();
  MouseX = 600 + 60;
  MouseY = 240 + 60;  // cell 8
  window.Draw(*MenuHandler);
  ASSERT_EQ(kit->shown.size(), 1u);
  EXPECT_EQ(kit->shown[0].id, 108);
  EXPECT_EQ(kit->shown[0].value, 0);
  EXPECT_EQ(kit->shown[0].x, 10);
  EXPECT_EQ(kit->shown[0].y, 200);
  EXPECT_EQ(kit->shown[0].count, kBoxPrizeKind);
  EXPECT_EQ(window.LastInfoCell, 8);
  EXPECT_EQ(MenuHandler->Modal, &window);
  // An empty cell shows nothing.
  role().activity.boxPrizes[8] = {};
  window.Draw(*MenuHandler);
  EXPECT_EQ(kit->shown.size(), 1u);
  EXPECT_EQ(window.CellAt(0, 0), 1);
  EXPECT_EQ(window.CellAt(0, 130), 18);
  EXPECT_EQ(window.CellAt(300, 300), 0);
}

class KeyKingTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    InstallPrizeGamesAnswers();
    StageTables.Create();
  }
  static void Entry(int n, const std::string& name, int32_t boxes) {
    BoxRankingRecord& r = StageTables->boxRanking[size_t(n)];
    r.name = name;
    r.text = "server";
    r.values = {0, 0, boxes};
  }
  static PrizeGamesPort& Games() { return Reach<PrizeGamesPort>(); }
};

TEST_F(KeyKingTest, RowsShowFilledEntriesByPositionAndTheTopStaysOnANewRanking) {
  for (int n = 1; n <= 20; ++n) Entry(n, n == 2 ? "" : "p" + std::to_string(n), 100 - n);
  Games().Create(PrizeGame::kKeyKing);
  Games().SetOwnBoxCount(37);
  Games().Show();
  TWOP_KeyKing& window = *KeyKing;
  EXPECT_EQ(window.OwnCount, 37);
  EXPECT_EQ(window.RowCount, 20);
  EXPECT_EQ(window.LastRow, 14);
  EXPECT_EQ(MenuHandler->Focus, &window);
  EXPECT_EQ(window.RowEntry(1), nullptr) << "an empty entry's row is blank";
  ASSERT_NE(window.RowEntry(2), nullptr);
  EXPECT_EQ(window.RowEntry(2)->name, "p3");
  for (int k = 0; k < 10; ++k)
    window.DownButton->MouseDown(kLeftButton, 0, 0), window.DownButton->State = 0;
  EXPECT_EQ(window.ScrollTop, 6) << "the 20th entry is the last row";
  EXPECT_EQ(window.Slider->Top, 345);
  ASSERT_NE(window.RowEntry(13), nullptr);
  EXPECT_EQ(window.RowEntry(13)->name, "p20");
  EXPECT_EQ(window.RowEntry(14), nullptr);
  // A new ranking refills the table and keeps the top.
  Entry(20, "", 0);
  Games().Show();
  EXPECT_EQ(window.ScrollTop, 6);
  EXPECT_EQ(window.RowEntry(13), nullptr);
  window.UpButton->MouseDown(kLeftButton, 0, 0);
  EXPECT_EQ(window.ScrollTop, 5);
  window.CloseButton->MouseDown(kLeftButton, 0, 0);
  EXPECT_FALSE(KeyKing);
  EXPECT_FALSE(Games().Exists(PrizeGame::kKeyKing));
}

}  // namespace
