/*
 * Drives the auction choice window through its cells, buttons and number dialog, and checks what
 * becomes of the pieces. An offered piece lives in two places: its bag slot carries state 21 and
 * the shared SellsHandle lists it in Offers, counted by OfferCount. The tests compare both sides,
 * since a piece given back must be free in the bag and gone from the batch. Requests and notices
 * are caught by the store fixture and read back as bytes and texts.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/item_table.h"
#include "base/now_time.h"
#include "features/trade/auction_choice_form.h"
#include "features/trade/auction_item_image.h"
#include "features/trade/sells_handle.h"
#include "features/trade/sells_main_form.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "windows/tests/store_fixture.h"

namespace {

constexpr uint16_t kLotCloth = 30001, kLotSilk = 30002;  // bag 3
constexpr uint16_t kLotSword = 10001;                 // bag 1

class AuctionChoiceTest : public StoreWindowTest {
 protected:
  // The items must be defined before a test adds them, and SellsHandle exists before the window is
  // made. The final TakeRequests empties the request list, so a test sees only what it caused
  // itself.
  void SetUp() override {
    StoreWindowTest::SetUp();
    DefineItem(kLotCloth);
    DefineItem(kLotSilk);
    DefineItem(kLotSword, 1);
    SellsHandle.Create();
    window = &SellsSelectObjWindow.Create();
    MenuHandler->AddForm(window);
    window->ShowBag(3);
    TakeRequests();
  }
  // n pieces of the item, one per slot of its bag.
  void Give(uint16_t item, int32_t n, uint16_t value = 0) {
    // A failed ASSERT leaves only this helper, not the test that called it. The bag range is
    // updated afterwards because adding straight to the role bypasses the window.
    for (int32_t i = 0; i < n; ++i) ASSERT_TRUE(role().AddItem(item, value, 0, 0));
    window->UpdateBagRange();
  }
  // Searches the window's children for the cell at this place in the grid of the given kind. It
  // throws when there is none, so a wrong position fails the test instead of handing out a bad
  // reference.
  NQV_SellsItemImage& Cell(NQV_SellsItemImage::CellKind kind, int32_t column, int32_t row) {
    for (int32_t i = 0; i < window->Children.Count(); ++i) {
      auto* cell = dynamic_cast<NQV_SellsItemImage*>(window->Children.Get(i));
      if (cell && cell->Kind == kind && cell->Column == column && cell->Row == row) return *cell;
    }
    throw std::logic_error("no such cell");
  }
  // A press and release on a cell, after a frame drew it.
  static void Click(NQV_SellsItemImage& cell) {
    cell.Paint();
    cell.MouseDown({}, 0, 0);
    cell.MouseUp({}, 0, 0);
  }
  // 0 is a free piece and 21 one offered in the batch; the tests also write other values to stand
  // for a slot held elsewhere.
  uint8_t State(int32_t bag, int32_t slot) { return role().bags[size_t(bag)][size_t(slot)].state; }
  NQV_SellsHandle& handle() { return *SellsHandle; }

  NQV_SellsSelectObjForm* window = nullptr;
};

// The batch takes 24 pieces, so after 20 single offers the question allows min(10 free, 24 - 20) =
// 4.
TEST_F(AuctionChoiceTest, TwentyOfferedLeaveRoomForFourOfAStackOfTen) {
  Give(kLotCloth, 30);
  for (int32_t slot = 0; slot < 20; ++slot) window->OfferSlot(3, slot);
  ASSERT_EQ(handle().OfferCount, 20);
  window->TopRow[3] = 4;  // slot 20 in the grid's first cell
  Cell(NQV_SellsItemImage::kBagCell, 0, 0).RightMouseDown({}, 0, 0);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要拍卖item30001的数量(1..4)");
  // 9 is above the offered range and is cut to 4: slots 20 to 23 join the batch and slot 24 stays
  // free.
  AnswerNumber(9);
  EXPECT_EQ(handle().OfferCount, 24);
  for (int32_t slot = 20; slot < 24; ++slot) EXPECT_EQ(State(3, slot), 21) << slot;
  EXPECT_EQ(State(3, 24), 0);
  EXPECT_EQ(handle().Offers[23].Item, kLotCloth);
}

// Of four pieces one is held, which leaves 3 to ask for. An answer of 2 takes slots 0 and 2,
// stepping over slot 1, and leaves slot 3 free.
TEST_F(AuctionChoiceTest, AQuantityOfferTakesOnlyFreePiecesInSlotOrder) {
  Give(kLotCloth, 4);
  role().bags[3][1].state = 17;  // held by another window: it keeps its state
  window->AskOfferCount(3, 0);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要拍卖item30001的数量(1..3)");
  AnswerNumber(2);
  EXPECT_EQ(State(3, 0), 21);
  EXPECT_EQ(State(3, 1), 17);
  EXPECT_EQ(State(3, 2), 21);
  EXPECT_EQ(State(3, 3), 0);
  window->AskOfferCount(3, 3);
  // An answer of 0 offers nothing, so the count stays at the earlier 2.
  AnswerNumber(0);
  EXPECT_EQ(handle().OfferCount, 2);
}

TEST_F(AuctionChoiceTest, AQuantityOfferListsTwentyFourAtMostAndNoneIntoAFullBatch) {
  Give(kLotCloth, 30);
  // The clicked slot only names the item. Although slot 29 is asked for, the batch fills from slot
  // 0 to slot 23.
  window->AskOfferCount(3, 29);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要拍卖item30001的数量(1..24)");
  AnswerNumber(30);
  EXPECT_EQ(handle().OfferCount, 24);
  EXPECT_EQ(State(3, 23), 21);
  EXPECT_EQ(State(3, 24), 0);
  // Cleared by hand, because the text of the first question would otherwise hide that the full
  // batch asks no second one.
  TextInputForm->Prompt.clear();
  window->AskOfferCount(3, 29);
  EXPECT_EQ(TextInputForm->Prompt, "");
  EXPECT_EQ(State(3, 29), 0);
}

// The first offer fixes item and value for the batch. The silk and the cloth of value 5 each get a
// notice, so the expected list holds the same text twice.
TEST_F(AuctionChoiceTest, AnotherItemThanTheBatchsIsRefusedAndStaysInTheBag) {
  Give(kLotCloth, 1);
  Give(kLotSilk, 1);
  Give(kLotCloth, 1, 5);
  window->OfferSlot(3, 0);
  window->OfferSlot(3, 1);
  window->OfferSlot(3, 2);  // same item, another value
  EXPECT_EQ(NoticeTexts(), (std::vector<std::string>(2, "同一批之拍卖物品必须完全相同")));
  EXPECT_EQ(State(3, 1), 0);
  EXPECT_EQ(State(3, 2), 0);
  EXPECT_EQ(handle().OfferCount, 1);
}

// Each bag checks in its own order, so a piece failing two checks shows the first one's notice.
TEST_F(AuctionChoiceTest, EachBagChecksInItsOwnOrder) {
  const std::string kNotAuctionable = "此物品不可拍卖", kOtherBatch = "同一批之拍卖物品必须完全相同",
                    kInUse = "该物品已启用，无法执行此动作", kBelt = "请先卸下霹雳腰包上的东西";
  // Where a piece fails two checks, the expected notice tells which came first. In bag 1 a piece
  // of class 9 with price -1 gets 此物品不可拍卖, while the price failure alone is silent, so the class
  // is checked before the price.
  struct Case {
    const char* what;
    uint16_t item;
    uint8_t kind, itemClass;
    int32_t price;
    bool otherBatch;
    bool pocketFull;
    std::string notice;  // empty: refused silently or taken
    bool taken;
  } const cases[] = {
      {"bag 1: kind before price", 10001, 1, 9, -1, false, false, kNotAuctionable, false},
      {"bag 1: a kind never auctioned", 10003, 1, 9, 10, false, false, kNotAuctionable, false},
      {"bag 1: price before batch", 10001, 1, 0, -1, true, false, "", false},
      {"bag 1: batch before use", 26098, 1, 0, 10, true, false, kOtherBatch, false},
      {"bag 3: no price check", 30001, 20, 0, -1, false, false, "", true},
      {"bag 3: use before batch", 26099, 20, 0, 10, true, false, kInUse, false},
      {"bag 3: belt before kind", 40943, 20, 9, 10, false, true, kBelt, false},
      {"bag 3: belt with a full pocket", 40943, 20, 0, 10, false, true, kBelt, false},
      {"bag 3: belt with an empty pocket", 40943, 20, 0, 10, false, false, "", true},
      {"bag 4: use before price", 26098, 34, 0, -1, false, false, kInUse, false},
      {"bag 4: price before batch", 45001, 34, 0, -1, true, false, "", false},
      {"bag 4: all pass", 45001, 34, 0, 10, false, false, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Defined anew for each case, because ids such as 40943 and 26098 return with another class,
    // kind or price.
    ItemTable->Add(ItemDef{}.SetId(c.item).SetName("x").SetKind(c.kind).SetItemClass(c.itemClass)
                       .SetPrice(c.price));
    role().ClearItems();
    role().pocket[0].id = c.pocketFull ? kLotCloth : 0;
    // Entries and count both start empty, as an offer left from the previous case could trip the
    // batch check in this one.
    handle().ClearOffers();
    handle().OfferCount = 0;
    if (c.otherBatch) {
      // Puts a silk entry straight into the batch, with no silk in the bag, so that the case's own
      // item differs from it.
      ASSERT_TRUE(window->AddOffer(kLotSilk, 0, 0));
    }
    ASSERT_TRUE(role().AddItem(c.item, 0, 0, 0));
    // Follows the kinds used in the table: 1 goes to bag 1, 34 to bag 4 and the remaining 20 to
    // bag 3.
    const int32_t bag = c.kind == 1 ? 1 : c.kind == 34 ? 4 : 3;
    kit->notices.clear();
    window->OfferSlot(bag, 0);
    EXPECT_EQ(NoticeTexts(), c.notice.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{c.notice});
    EXPECT_EQ(State(bag, 0), c.taken ? 21 : 0);
  }
}

// The limits are exclusive: 1 and 11999999 are sent, 0 and 12000000 are refused. Both outcomes
// empty the offer list, but only a refusal frees the bag slots.
TEST_F(AuctionChoiceTest, PricesBelowTwelveMillionSendTheBatchOthersGiveItBack) {
  struct Case {
    int32_t price;
    bool sent;
  } const cases[] = {{11999999, true}, {1, true}, {12000000, false}, {0, false}, {-5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    // Removes the pieces that a sent batch of the previous case still holds, so that slots 0 and 1
    // are free to be offered again.
    role().ClearItems();
    Give(kLotCloth, 3, 0x0102);
    handle().Channel = 2;
    window->OfferSlot(3, 0);
    window->OfferSlot(3, 1);
    kit->notices.clear();
    NQV_SellsSelectObjForm::AuctionPriceEntered(true, c.price);
    const std::vector<std::string> sent = TakeRequests();
    if (c.sent) {
      ASSERT_EQ(sent.size(), 1u);
      // Numbers go low byte first: 0x31 0x75 is item 30001 (0x7531) and 0x02 0x01 is the value
      // 0x0102 given above. The price follows as its four bytes in memory.
      const std::string head = Raw({53, 3, 0x31, 0x75, 0x02, 0x01, 0, 2}) +
                               std::string(reinterpret_cast<const char*>(&c.price), 4);
      EXPECT_EQ(sent[0].substr(0, head.size()), head);
      EXPECT_EQ(sent[0].size(), head.size() + 1);  // the check byte
      EXPECT_EQ(State(3, 0), 21);                   // until the server settles the batch
      EXPECT_EQ(handle().SentCount, 2);
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"数目不能太大或零"});
      EXPECT_EQ(State(3, 0), 0);
      EXPECT_EQ(State(3, 1), 0);
    }
    EXPECT_EQ(handle().OfferCount, 0);
    EXPECT_EQ(handle().Offers[0].Item, 0);
  }
}

// Asking the price hides the window but keeps the batch; it is the cancelled question that returns
// the pieces, without a request.
TEST_F(AuctionChoiceTest, ConfirmHidesTheWindowAndCancellingThePriceReturnsEveryPiece) {
  Give(kLotCloth, 2);
  window->OfferSlot(3, 0);
  window->OfferSlot(3, 1);
  window->AskPrice();
  EXPECT_EQ(TextInputForm->Prompt, "请输入拍卖金额");
  EXPECT_FALSE(window->Visible);
  CancelNumber();
  EXPECT_EQ(State(3, 0), 0);
  EXPECT_EQ(State(3, 1), 0);
  EXPECT_EQ(handle().OfferCount, 0);
  EXPECT_TRUE(TakeRequests().empty());
}

// The window keeps the focus while hidden when nothing else took it: the next offer button
// must still bring it back.
TEST_F(AuctionChoiceTest, AnOfferButtonShowsTheHiddenWindowThatKeptTheFocus) {
  MenuHandler->SetFocus(window);
  window->SetVisible(false);
  handle().OpenOfferChoice(2);
  EXPECT_TRUE(window->Visible);
  EXPECT_EQ(handle().Channel, 2);
}

TEST_F(AuctionChoiceTest, DroppingCellsMovesPiecesInAndOutOfTheBatch) {
  Give(kLotCloth, 25);
  for (int32_t slot = 0; slot < 25; ++slot) {
    // The grid is five cells wide, so slot 7 is reached as column 2 with row 1 on top, and slot 24
    // as column 4 with row 4 on top.
    window->TopRow[3] = slot / 5;
    Click(Cell(NQV_SellsItemImage::kBagCell, slot % 5, 0));
  }
  EXPECT_EQ(handle().OfferCount, 24);
  EXPECT_EQ(State(3, 24), 0);  // a full batch takes no more
  // Batch entries run down the columns, six to a column: column 1, row 2 is 1 * 6 + 2 = 8.
  NQV_SellsItemImage& batch = Cell(NQV_SellsItemImage::kBatchCell, 1, 2);  // entry 8
  Click(batch);
  EXPECT_EQ(handle().OfferCount, 23);
  EXPECT_EQ(handle().Offers[8].Item, 0);
  // All pieces of a batch are alike, so removing entry 8 need not free slot 8.
  EXPECT_EQ(State(3, 0), 0);  // the first held piece comes back
  Click(Cell(NQV_SellsItemImage::kBatchCell, 0, 0));
  EXPECT_EQ(handle().Offers[0].Item, 0);
  EXPECT_EQ(State(3, 1), 0);
  Click(batch);  // an empty entry cannot be pressed
  EXPECT_EQ(handle().OfferCount, 22);
  // Cancelling frees the slots still held, up to slot 23, the last one offered.
  window->AuctionChoiceCancel();
  EXPECT_EQ(State(3, 23), 0);
  EXPECT_EQ(handle().OfferCount, 0);
}

TEST_F(AuctionChoiceTest, AHeldBagSlotShowsNothingAndCannotBeDragged) {
  Give(kLotCloth, 21);
  Give(kLotSword, 6);
  // 21 pieces in rows of five end in row 4, and 6 swords end in row 1; the last used row may be
  // scrolled to the top.
  EXPECT_EQ(window->LargestTopRow[3], 4);
  EXPECT_EQ(window->ScrollBar->Max, 4);
  // Each bag keeps its own scroll row: bag 1 opens at 0, and going back to bag 3 finds row 2
  // again.
  window->TopRow[3] = 2;
  window->ShowBag(1);
  EXPECT_EQ(window->ScrollBar->Max, 1);
  EXPECT_EQ(window->ScrollBar->Position, 0);
  window->ShowBag(3);
  EXPECT_EQ(window->ScrollBar->Position, 2);
  window->TopRow[3] = 0;
  // A state of 16 marks the slot as held, though its item is still there. Neither a click nor a
  // right press may then offer it.
  role().bags[3][0].state = 16;
  NQV_SellsItemImage& cell = Cell(NQV_SellsItemImage::kBagCell, 0, 0);
  Click(cell);
  EXPECT_TRUE(cell.Locked);
  EXPECT_FALSE(cell.Dragging);
  EXPECT_EQ(handle().OfferCount, 0);
  cell.RightMouseDown({}, 0, 0);
  EXPECT_EQ(TextInputForm->Prompt, "") << "a held slot asks no count";
  role().bags[3][0].state = 0x85;  // the shop's price mark alone does not hold it
  Click(cell);
  EXPECT_EQ(handle().OfferCount, 1);
  // Written straight into the slot without updating the range, so the bag still ends at slot 20.
  // With row 4 on top, column 1 is slot 21.
  role().bags[3][21].id = kLotCloth;  // past the bag's used slots: never shown
  window->TopRow[3] = 4;
  NQV_SellsItemImage& past = Cell(NQV_SellsItemImage::kBagCell, 1, 0);
  Click(past);
  EXPECT_TRUE(past.Locked);
  EXPECT_EQ(handle().OfferCount, 1);
}

TEST_F(AuctionChoiceTest, ASalePictureShowsItsChannelsItemAfterTheMouseRests) {
  handle().Sales[1].Item = kLotSilk;
  handle().Sales[1].Value = 9;
  // Made without a parent window; column 1 selects Sales[1], the entry filled above.
  NQV_SellsItemImage picture(nullptr, NQV_SellsItemImage::kSaleCell, 1, 0);
  picture.SetBounds(335, 98, 36, 36);
  picture.MouseEnter();
  // The wait counts from the mouse entering and must exceed 400: a paint at exactly 400 shows
  // nothing, one at 401 shows the item.
  wb_NowTime += 400;
  picture.Paint();
  EXPECT_TRUE(kit->shown.empty());
  wb_NowTime += 1;
  picture.Paint();
  ASSERT_EQ(kit->shown.size(), 1u);
  EXPECT_EQ(kit->shown[0].id, kLotSilk);
  EXPECT_EQ(kit->shown[0].x, 335);
  // A sale without an item locks its picture at the next paint.
  handle().Sales[1].Item = 0;
  picture.Paint();
  EXPECT_TRUE(picture.Locked);
}

// Slots outside the bag, past its used length or empty put nothing in and ask nothing.
TEST_F(AuctionChoiceTest, SlotsOutsideTheBagOfferNothing) {
  Give(kLotCloth, 2);
  role().bags[3][5].id = kLotCloth;  // past the bag's used slots
  // Slot 1 is emptied but lies within the used length of two, so it is a gap in the bag and not a
  // slot past its end.
  role().bags[3][1] = {};
  // In order: a negative slot, one past the used length, the emptied one, two bag numbers that
  // offer nothing, and the first index past the bag's array.
  for (auto [bag, slot] : {std::pair{3, -1}, {3, 5}, {3, 1}, {0, 0}, {5, 0},
                           {3, Twb_Role::kBagSlots}}) {
    SCOPED_TRACE(std::to_string(bag) + "/" + std::to_string(slot));
    window->OfferSlot(bag, slot);
    window->AskOfferCount(bag, slot);
    EXPECT_EQ(handle().OfferCount, 0);
    EXPECT_EQ(TextInputForm->Prompt, "");
    EXPECT_TRUE(NoticeTexts().empty());
  }
  EXPECT_EQ(State(3, 5), 0);
}

// The cancel button gives every piece back and leaves the window up; the close button also
// hands modality back to the house's main window.
TEST_F(AuctionChoiceTest, CancelAndCloseButtonsGiveEveryPieceBack) {
  // Finds a button by its position in the window and throws when none is there.
  auto button = [this](int32_t left, int32_t top) -> Twb_Button& {
    for (int32_t i = 0; i < window->Children.Count(); ++i) {
      auto* b = dynamic_cast<Twb_Button*>(window->Children.Get(i));
      if (b && b->Left == left && b->Top == top) return *b;
    }
    throw std::logic_error("no such button");
  };
  Give(kLotCloth, 2);
  window->OfferSlot(3, 0);
  window->OfferSlot(3, 1);
  button(405, 342).OnClick();
  EXPECT_EQ(State(3, 0), 0);
  EXPECT_EQ(State(3, 1), 0);
  EXPECT_EQ(handle().OfferCount, 0);
  EXPECT_TRUE(window->Visible);
  ASSERT_TRUE(SellsMainWindow);  // the handle made it
  NQV_SellsMainForm& main = *SellsMainWindow;
  // Makes the choice window modal first, so that finding the main window modal at the end can only
  // come from the close button.
  MenuHandler->SetModal(1, window);
  // Offered again because the cancel button has just freed it; the close button needs a piece to
  // give back.
  window->OfferSlot(3, 1);
  button(484, 38).OnClick();
  EXPECT_EQ(State(3, 1), 0);
  EXPECT_EQ(handle().Offers[0].Item, 0);
  EXPECT_EQ(MenuHandler->Modal, &main);
}

}  // namespace
