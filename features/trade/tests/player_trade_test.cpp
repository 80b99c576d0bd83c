// The safe trade's window: what a dragged piece asks of the server and what refuses it, the
// amounts and their prompts, the buttons, the bags' scroll ranges and the names it draws.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "base/now_time.h"
#include "features/trade/player_trade_checks.h"
#include "features/trade/player_trade_form.h"
#include "features/trade/player_trade_handle.h"
#include "features/trade/trade_answers.h"
#include "ui/wb_dialogs.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_scroll.h"
#include "windows/chat/stall_timers.h"
#include "windows/items/use/ghost_form.h"
#include "windows/tests/store_fixture.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"

namespace {

using Cell = NQV_PlayerTradeItemImage;
using Requests = std::vector<std::string>;

// Works on the safe trade's window and its handle, which keeps both sides' offers. Pieces are
// dragged and buttons pressed through the window's children; the server's part is played by
// writing to the handle, because most actions merely send a request and wait for the echo.
class PlayerTradeTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    NQV_PlayerTradeHandle::Create();
  }
  NQV_PlayerTradeItemForm& Window() { return *PlayerTradeWindow; }
  NQV_PlayerTradeHandle& Trade() { return *PlayerTradeHandle; }
  // Gives a reference, so a missing cell is thrown as an error; a wrong position in a test then
  // fails at once instead of reading through null.
  Cell& CellAt(Cell::CellKind kind, int32_t column, int32_t row) {
    for (int32_t i = 0; i < Window().Children.Count(); ++i) {
      auto* cell = dynamic_cast<Cell*>(Window().Children.Get(i));
      if (cell && cell->Kind == kind && cell->Column == column && cell->Row == row) return *cell;
    }
    throw std::logic_error("no such cell");
  }
  // The window's button at (x, y) pressed.
  void Press(int32_t x, int32_t y) {
    // Buttons are told apart by their corner alone, so moving one in the window means changing the
    // numbers in the tests.
    for (int32_t i = 0; i < Window().Children.Count(); ++i) {
      auto* button = dynamic_cast<Twb_Button*>(Window().Children.Get(i));
      if (button && button->Left == x && button->Top == y)
        return button->MouseDown(kLeftButton, 0, 0);
    }
    throw std::logic_error("no such button");
  }
  // The piece dragged out of the cell and let go anywhere.
  void Drag(Cell::CellKind kind, int32_t column, int32_t row) {
    Cell& cell = CellAt(kind, column, row);
    cell.Paint();  // unlocks a cell that shows a piece
    cell.MouseDown(kLeftButton, 0, 0);
    cell.MouseUp(kLeftButton, 0, 0);
  }
  // A piece of the item (defined with the kind and class) into its bag.
  void Give(uint16_t id, uint8_t kind, uint8_t itemClass = 0, uint16_t value = 0,
            uint8_t variant = 0) {
    // The item is defined first, because its kind decides which bag the piece goes into: weapons
    // of kind 2 are found in bag 1, goods of kind 20 in bag 3.
    DefineItem(id, kind, itemClass);
    role().AddItem(id, value, variant, 0);
  }
  static std::string Prompt(const std::string& title, size_t spaces, const std::string& range) {
    return "     " + title + "     " + std::string(spaces, ' ') + range;
  }
  // Builds the request for an offered amount: the step tells money (4), coins (5) and points (6)
  // apart, and the amount follows in four bytes, low byte first. 70000 is 0x00011170 and goes out
  // as 70 11 01 00.
  static std::string Amount(uint8_t step, uint32_t amount) {
    return Raw({28, 1, step, int(amount & 0xFF), int(amount >> 8 & 0xFF), int(amount >> 16 & 0xFF),
                int(amount >> 24)});
  }
};

constexpr uint8_t kWeaponKind = 2, kGoodsKind = 20;
constexpr uint8_t kBarredClass = 4, kUnstorableClass = 9;

TEST_F(PlayerTradeTest, ADraggedBagPieceAsksToBeOfferedAndStaysInTheBag) {
  Give(11001, kWeaponKind, 0, 0x0203, 7);
  Drag(Cell::kBagCell, 0, 0);
  // The fourth byte is 1 for offering and 2 for taking out. The id 11001 is 0x2AF9 and goes out as
  // F9 2A, the value 0x0203 as 3 2, followed by the variant 7.
  EXPECT_EQ(TakeRequests(), Requests{Raw({28, 1, 3, 1, 4, 0, 0xF9, 0x2A, 3, 2, 7, 1})});
  EXPECT_EQ(role().CountItemById(11001), 1);
  // Asking changes nothing on this side: the piece stays in the bag and the offer stays empty.
  EXPECT_EQ(Trade().OwnCount, 0);
  Drag(Cell::kBagCell, 1, 0);  // an empty cell: nothing
  Drag(Cell::kPartnerCell, 0, 0);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PlayerTradeTest, TheThirteenthItemSendsNothing) {
  Give(11001, kWeaponKind);
  // Twelve offers fill the own side; a further piece is turned down without a request or a notice.
  for (int i = 0; i < 12; ++i) Trade().OwnOffer[size_t(i)] = {12001, 0, 0, 0};
  Trade().OwnCount = 12;
  Drag(Cell::kBagCell, 0, 0);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(NoticeTexts().empty());
}

TEST_F(PlayerTradeTest, AGameMasterOffersNoPieceMoneyOrCoins) {
  Give(11001, kWeaponKind);
  // 355 lies within the role ids 351 to 360 that the window names as GM.
  role().SetRoleId(355);
  role().money = 500;
  // For another role a click on the money button would first give these 100 back; the unchanged
  // 500 shows that the refusal comes before that step.
  Trade().OwnMoneyOffer = 100;
  Drag(Cell::kBagCell, 0, 0);
  Window().MoneyClick();
  Window().CoinsClick();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(role().money, 500u);
  EXPECT_FALSE(TextInputForm->Visible);
}

TEST_F(PlayerTradeTest, AnOfferedPieceDraggedAnywhereAsksToBeTakenOut) {
  // The offer is stored column by column with six rows in each: column 1, row 1 is 1 x 6 + 1 = 7.
  Trade().OwnOffer[7] = {40001, 5, 3, 0};  // column 1, row 1
  Drag(Cell::kOwnCell, 1, 1);
  EXPECT_EQ(TakeRequests(), Requests{Raw({28, 1, 3, 2, 4, 0, 0x41, 0x9C, 5, 0, 3, 1})});
  Drag(Cell::kOwnCell, 0, 1);  // empty
  // The direct call has to cope with an empty place just as the drag does.
  Window().WithdrawItem(0, 1);
  Trade().PartnerOffer[0] = {40001, 5, 3, 0};
  Drag(Cell::kPartnerCell, 0, 0);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Trade().OwnOffer[7].item, 40001);  // until the server echoes it
}

// An empty text from TradeRefusal means the piece may be offered; otherwise the text is the notice
// to show. The table pairs barred items with listed ids of the same class that pass.
TEST_F(PlayerTradeTest, WhatMayBeOfferedByBag) {
  struct Case {
    uint16_t id;
    uint8_t kind, itemClass;
    const char* refusal;
  };
  const Case cases[] = {
      {15901, kWeaponKind, kBarredClass, ""},  // the listed gear passes untested
      {13109, kWeaponKind, kBarredClass, ""},
      {11186, kWeaponKind, kBarredClass, ""},                // special gear of kind 2
      {11178, kWeaponKind, kBarredClass, "此物品不可交易"},  // of kind 1
      {11001, kWeaponKind, kBarredClass, "此物品不可交易"},
      {11002, kWeaponKind, 0, ""},
      {40840, kGoodsKind, kBarredClass, ""},
      {37122, kGoodsKind, kUnstorableClass, ""},
      {40001, kGoodsKind, kUnstorableClass, "此物品不可交易"},
      {40002, kGoodsKind, 0, ""},
  };
  for (const Case& c : cases) {
    DefineItem(c.id, c.kind, c.itemClass);
    EXPECT_EQ(TradeRefusal(c.kind == kWeaponKind ? 1 : 3, c.id), c.refusal) << c.id;
  }
  // Bags 2 and 4 follow the class as well: the unstorable one is refused and class 0 passes.
  DefineItem(30001, kGoodsKind, kUnstorableClass);
  EXPECT_EQ(TradeRefusal(2, 30001), "此物品不可交易");
  EXPECT_EQ(TradeRefusal(4, 30001), "此物品不可交易");
  DefineItem(30002, kGoodsKind, 0);
  EXPECT_EQ(TradeRefusal(2, 30002), "");
  EXPECT_EQ(TradeRefusal(4, 30002), "");
}

TEST_F(PlayerTradeTest, TheBagsPiecesThatHoldOrAreHeldAreRefused) {
  Give(40943, kGoodsKind);
  // One filled pocket is enough to bar the pouch; once the pocket's id is 0 again, the same piece
  // passes.
  role().pocket[3].id = 28001;
  Window().TabClick(3);
  Drag(Cell::kBagCell, 0, 0);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"请先卸下霹雳腰包上的东西"});
  EXPECT_TRUE(TakeRequests().empty());
  role().pocket[3].id = 0;
  EXPECT_EQ(TradeRefusal(3, 40943), "");

  DefineItem(58276, kGoodsKind);
  // The flag stands for things still in the extra bag and holds this one item back until it is
  // cleared.
  role().family.extraBagFlag = true;
  EXPECT_EQ(TradeRefusal(3, 58276), "请先取出百纳袋所有物品");
  role().family.extraBagFlag = false;
  EXPECT_EQ(TradeRefusal(3, 58276), "");

  DefineItem(37148, kGoodsKind, kBarredClass);
  // Although its class is barred, this item is judged by its stall timer: frozen refuses it with a
  // notice of its own, running lets it go.
  BarStall().timers[0].state = kStallTimerFrozen;
  EXPECT_EQ(TradeRefusal(3, 37148), "摆摊时间冻结中，无法交易");
  BarStall().timers[0].state = kStallTimerRunning;
  EXPECT_EQ(TradeRefusal(3, 37148), "");
}

TEST_F(PlayerTradeTest, MoneyIsGivenBackWhileAsked) {
  role().money = 400;
  Trade().OwnMoneyOffer = 100;
  // The 100 on offer return to the role before the question, so the range reads up to 400 + 100 =
  // 500 and a new amount is measured against all the money.
  Window().MoneyClick();
  EXPECT_EQ(role().money, 500u);
  EXPECT_EQ(Trade().OwnMoneyOffer, 0u);
  EXPECT_EQ(TextInputForm->Prompt, Prompt("请输入金额", 7, "0~500两"));
  CancelNumber();
  // Cancelling sends an amount of 0, because the earlier offer has already been taken back on this
  // side.
  EXPECT_EQ(TakeRequests(), Requests{Amount(4, 0)});
  EXPECT_EQ(MenuHandler->Modal, &Window());

  Window().MoneyClick();
  AnswerNumber(500);  // all of it
  EXPECT_EQ(TakeRequests(), Requests{Amount(4, 500)});
  // The offer is noted at once, but the money is not deducted here; that waits for the echo.
  EXPECT_EQ(Trade().OwnMoneyOffer, 500u);
  EXPECT_EQ(role().money, 500u);  // until the server echoes it
}

TEST_F(PlayerTradeTest, MoneyAboveTheOwnRestoresThePreviousOffer) {
  role().money = 400;  // 100 of 500 already offered and echoed
  Trade().OwnMoneyOffer = 100;
  Window().MoneyClick();
  // One more than 400 + 100. The click had moved the 100 back to the role, so the refusal must
  // undo that move, or this side would differ from what the server last echoed.
  AnswerNumber(501);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Trade().OwnMoneyOffer, 100u);
  EXPECT_EQ(role().money, 400u);
  EXPECT_EQ(MenuHandler->Modal, &Window());
}

TEST_F(PlayerTradeTest, PointsAndCoinsAreSentUpToWhatTheRoleHolds) {
  role().pointBalance = 30;
  role().funCoins = 70000;
  Window().TrainPointsClick();
  EXPECT_EQ(TextInputForm->Prompt, Prompt("请输入点数", 7, "0~30点"));
  AnswerNumber(31);
  Window().TrainPointsClick();
  AnswerNumber(30);
  Window().TrainPointsClick();
  // Unlike the money prompt, a cancelled points prompt sends nothing: two requests are expected
  // for five prompts.
  CancelNumber();
  Window().CoinsClick();
  EXPECT_EQ(TextInputForm->Prompt, Prompt("请输入金额", 6, "0~70000两"));
  AnswerNumber(70001);
  Window().CoinsClick();
  AnswerNumber(70000);
  // An amount one above the holding gives a notice and no request, while the exact holding is
  // sent.
  EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"你没这么多点数喔!", "你没这么多娱乐币喔!"}));
  EXPECT_EQ(TakeRequests(), (Requests{Amount(6, 30), Amount(5, 70000)}));
  EXPECT_EQ(MenuHandler->Modal, &Window());
}

TEST_F(PlayerTradeTest, ThePromptIsPaddedToTenDoubleBytePlaces) {
  struct Case {
    uint32_t most;
    // Ten places less half the range's bytes, rounded down: "0~123456789" has 11 bytes, the unit
    // makes it 13, half is 6, and 4 spaces remain.
    size_t spaces;
    const char* range;
  };
  // The range's bytes halved count its places (the unit takes two bytes).
  const Case cases[] = {{0, 8, "0~0两"},
                        {123456789, 4, "0~123456789两"},
                        {1234567890, 3, "0~1234567890两"},
                        {4000000000u, 3, "0~4000000000两"}};
  for (const Case& c : cases)
    EXPECT_EQ(NQV_PlayerTradeItemForm::AmountPrompt("请输入金额", c.most, "两"),
              Prompt("请输入金额", c.spaces, c.range));
}

TEST_F(PlayerTradeTest, TheButtonsSendTheAnswersAndTheGhostLeaves) {
  Press(325, 361);
  Press(398, 361);
  Press(510, 17);
  // Confirm, cancel and close differ in the last byte alone: 1, 2 and 0.
  EXPECT_EQ(TakeRequests(), (Requests{Raw({28, 1, 2, 1}), Raw({28, 1, 2, 2}), Raw({28, 1, 2, 0})}));
  Press(370, 330);
  EXPECT_TRUE(TextInputForm->Visible) << "the money button asks the amount";
  CancelNumber();
  EXPECT_EQ(TakeRequests(), Requests{Amount(4, 0)});
  EXPECT_TRUE(PlayerTradeWindow);  // until the server answers
  TB_DevilForm::Open();
  GhostForm->NotNamed = false;
  // The ghost leaves when two conditions meet, a given name and its item in the bag. The first two
  // confirms lack one of them each, the third has both.
  Window().ConfirmClick();  // a named ghost whose item the role does not hold stays
  Give(45030, kGoodsKind);
  GhostForm->NotNamed = true;
  Window().ConfirmClick();  // a ghost not yet named stays
  GhostForm->NotNamed = false;
  Window().ConfirmClick();
  // The confirm request goes out all three times whatever the ghost does; its leaving adds one
  // more request after the last.
  EXPECT_EQ(TakeRequests(),
            (Requests{Raw({28, 1, 2, 1}), Raw({28, 1, 2, 1}), Raw({28, 1, 2, 1}), Raw({151, 41})}));
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"小鬼离开了"});
}

TEST_F(PlayerTradeTest, EachBagScrollsByItsOwnRowsAndKeepsItsPlace) {
  struct Case {
    int32_t items, maximum;
  };
  // A row holds five pieces and the last row may be scrolled to the top, so the maximum is the
  // rows less one: 11 pieces make 3 rows and a maximum of 2.
  const Case cases[] = {{0, 0}, {5, 0}, {6, 1}, {10, 1}, {11, 2}};
  for (const Case& c : cases) {
    // Only the length is set, without pieces, since the range is worked out from it.
    role().bagLen[2] = c.items;
    Window().RefreshScrollRanges();
    EXPECT_EQ(Window().ScrollMaximum[2], c.maximum) << c.items;
  }
  for (int i = 0; i < 12; ++i) Give(uint16_t(11001 + i), kWeaponKind);
  Window().TabClick(1);
  ASSERT_EQ(Window().ScrollBar->Max, 2);
  Window().ScrollBar->SetPosition(2);
  // Called by hand after the bar is moved, so that the window takes over the new position.
  Window().ScrollChanged();
  EXPECT_EQ(CellAt(Cell::kBagCell, 1, 0).Kind, Cell::kBagCell);
  EXPECT_EQ(Window().BagSlotAt(1, 0)->id, 11012);  // row 2, column 1: slot 11
  // The two bags keep their positions apart: bag 3 opens at 0, and coming back finds bag 1 still
  // at 2.
  Window().TabClick(3);
  EXPECT_EQ(Window().ScrollBar->Position, 0);
  Window().TabClick(1);
  EXPECT_EQ(Window().ScrollBar->Position, 2);
  // Tabs count from 0 and bags from 1, so bag 1 belongs to Tabs[0].
  EXPECT_EQ(Window().Tabs[0]->Down, 1);
  EXPECT_EQ(Window().Tabs[2]->Down, 0);
}

TEST_F(PlayerTradeTest, NamesShowTheirSecondDotInItsDrawnForm) {
  struct Case {
    std::string name, drawn;
  };
  // The literals are split before the B because a hex escape takes in all hex digits that follow,
  // and B is one.
  const Case cases[] = {{"A\xA1\x40"
                         "B",
                         "A\xA1\xB7"
                         "B"},
                        {"\xB0\xA1\x40", "\xB0\xA1\x40"},  // 0xA1 ends the pair before it
                        {"\xA1", "\xA1"},
                        {"\x80\xA1\x40", "\x80\xA1\x40"},  // 0x80 starts a pair
                        {"@\xA1\x40\xA1\x40", "@\xA1\xB7\xA1\xB7"}};
  // The name is read pair by pair: a byte from 0x80 up takes the next one with it. The pair A1 40
  // becomes A1 B7 only where it starts on such a boundary, and a lone A1 at the end stays.
  for (const Case& c : cases) EXPECT_EQ(NQV_PlayerTradeItemForm::CleanName(c.name), c.drawn);
  EXPECT_EQ(TradePartyName(355), "GM355");
  EXPECT_EQ(TradePartyName(351), "GM351");
  EXPECT_EQ(TradePartyName(360), "GM360");
  // 350 and 361 lie just outside the range of 351 to 360 and give no name.
  EXPECT_EQ(TradePartyName(350), "");
  EXPECT_EQ(TradePartyName(361), "");
}

TEST_F(PlayerTradeTest, TheTradesEndFreesTheWindowAtTheNextTick) {
  Give(11001, kWeaponKind, 0, 1, 2);
  // Plays the server's echo: the piece leaves the bag for the offer, which is why the count drops
  // to 0.
  Trade().AddOwnItem(11001, 1, 2);
  EXPECT_EQ(role().CountItemById(11001), 0);
  role().money = 50;
  Trade().OwnMoneyOffer = 25;
  // Kept to look the window up by its address after the trade has ended; it is not read through
  // again.
  NQV_PlayerTradeItemForm* window = &Window();
  NQV_PlayerTradeHandle::CancelTrade();
  EXPECT_FALSE(PlayerTradeHandle);
  EXPECT_FALSE(PlayerTradeWindow);
  EXPECT_FALSE(MenuHandler->IsRegistered(window));
  // The 25 on offer come back on top of the 50, and the offered piece returns to the bag.
  EXPECT_EQ(role().money, 75u);
  EXPECT_EQ(role().CountItemById(11001), 1);
  // The window was taken out of use at once but waits in the queue; the tick empties it.
  MenuHandler->Tick();
  EXPECT_TRUE(MenuHandler->FreeQueue.empty());
  EXPECT_EQ(MenuHandler->Modal, nullptr);
}

TEST_F(PlayerTradeTest, AHoveredPieceShowsItsInformationAfterFourHundredMs) {
  ItemDef record;
  // The record is built by hand to give it picture 77, which the painted cell must take over.
  record.SetName("item40001").SetId(40001).SetKind(kGoodsKind).SetPicture(77);
  ItemTable->Add(record);
  Trade().OwnOffer[1] = {40001, 5, 3, 0};  // column 0, row 1
  Cell& cell = CellAt(Cell::kOwnCell, 0, 1);
  wb_NowTime = 1000;
  cell.MouseEnter();
  // At exactly 400 ms the cell already shows its picture and is unlocked, but the information
  // needs one millisecond more.
  wb_NowTime = 1400;
  cell.Paint();
  EXPECT_TRUE(kit->shown.empty());
  EXPECT_FALSE(cell.Locked);
  EXPECT_EQ(cell.Picture, 77);
  wb_NowTime = 1401;
  cell.Paint();
  ASSERT_EQ(kit->shown.size(), 1u);
  EXPECT_EQ(kit->shown[0].id, 40001);
  EXPECT_EQ(kit->shown[0].value, 5);
  // Offered pieces have no price to show, and -1 is passed in its place.
  EXPECT_EQ(kit->shown[0].price, -1);
  EXPECT_EQ(kit->shown[0].count, 3) << "the kind byte";
  cell.Paint();  // once per hover
  EXPECT_EQ(kit->shown.size(), 1u);
  // The piece gone, the cell holds nothing to drag or carry.
  Trade().OwnOffer[1] = {};
  // Painting looks at the offer afresh, so a piece that is gone locks the cell and clears its
  // picture.
  cell.Paint();
  EXPECT_TRUE(cell.Locked);
  EXPECT_EQ(cell.Picture, 0);
}

// Messages 172/51 and 188/93 reach the window's coin and training-point offers by side.
TEST_F(PlayerTradeTest, TheEchoedCoinsAndPointsGoToTheirSide) {
  const std::unique_ptr<TradePort> answers = MakeTradeAnswers();
  answers->ShowTradeValue(true, 900);
  answers->ShowTradeValue(false, 80);
  answers->SetTradePoints(true, 7);
  // The highest 16-bit value has to arrive whole and not turn negative.
  answers->SetTradePoints(false, 65535);
  EXPECT_EQ(Window().OwnCoins, 900);
  EXPECT_EQ(Window().PartnerCoins, 80);
  EXPECT_EQ(Window().OwnTrainPoints, 7);
  EXPECT_EQ(Window().PartnerTrainPoints, 65535);
  // Ends the trade while the answers live on; a late echo must find no window and do nothing.
  NQV_PlayerTradeHandle::Free();
  answers->ShowTradeValue(true, 1);  // no window: nothing
  EXPECT_FALSE(answers->TradeRunning());
}

}  // namespace
