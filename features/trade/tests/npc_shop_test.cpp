// The NPC shop: its lists and their checks, the paced trade press, the quantity prompts, the
// window's grids and its close.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "features/trade/rusk_store.h"
#include "features/trade/rusk_store_form.h"
#include "features/trade/rusk_store_prompts.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "ui/wb_scroll.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/tests/store_fixture.h"
#include "world/scene/scene_ctrl.h"

namespace {

using Strings = std::vector<std::string>;

// The requests carry these ids low byte first: 40010 is 0x9C4A and shows as "4A 9C", 40011 shows
// as "4B 9C".
constexpr uint16_t kStone = 40010, kRope = 40011, kCloth = 10010, kGem = 40012;

// Runs the shop and its window against a role with known item weights. Tests fill the shop with
// AddGoods and the bag with GiveBag3, act on the shop directly or through the window's cells, and
// then read the sent bytes with Hex and the refusals with NoticeTexts.
class NpcShopTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    // The last argument is the weight the tests count with: a stone weighs 2, a rope 3, a gem
    // nothing and a cloth 1, against the 50 the role may carry.
    DefineItem(kStone, 20, 0, 2);
    DefineItem(kRope, 20, 0, 3);
    DefineItem(kGem, 20, 0, 0);
    DefineItem(kCloth, 1, 0, 1);
    role().carryBonus = 50;
    CreateRuskStore();
  }
  // Reads the global at each call, so after a test creates the shop anew this gives the new one.
  // It must not be called once the window's Close has emptied the global.
  TRusk_Store& Shop() { return *RuskStore; }
  // The shop's bag 3 (sell bag 2) holding pieces in these state bytes, each priced at 7 x (i+1).
  void GiveBag3(const std::vector<uint8_t>& states, uint16_t id = kRope) {
    for (size_t i = 0; i < states.size(); ++i) {
      // The index goes in as the piece's value, which keeps the pieces distinct and lets a test
      // recognise a slot in a sent record. A failed assertion here leaves this helper but not the
      // calling test.
      ASSERT_TRUE(role().AddItem(id, uint16_t(i), 1, 0));
      // The piece just added is taken to be the last one of the bag, so the state and price go to
      // the slot at length minus one.
      ItemSlot& slot = role().bags[3][size_t(role().bagLen[3] - 1)];
      slot.state = states[i];
      slot.extra = 7 * int32_t(i + 1);
    }
  }
  TRusk_Store_Form& OpenForm() {
    OpenRuskStoreForm();
    return *RuskStoreForm;
  }
  // Finds a cell by walking the window's children and comparing kind and running index; gives null
  // when there is none. Click and RightClick use the result unchecked, so they need an open window
  // and an index within the grid.
  TRusk_ItemImage* Cell(int32_t kind, int32_t index) {
    TRusk_Store_Form& form = *RuskStoreForm;
    for (int32_t i = 0; i < form.Children.Count(); ++i) {
      auto* cell = dynamic_cast<TRusk_ItemImage*>(form.Children.Get(i));
      if (!cell || cell->CellKind != kind) continue;
      // The buy and sell lists are two cells wide, the goods and bag grids five: row 1, column 1
      // is index 3 in a list and 6 in a grid. The comparison relies on the list kinds being
      // numbered from kBuyCell upwards.
      const int32_t at = kind >= TRusk_ItemImage::kBuyCell ? cell->Row * 2 + cell->Column
                                                           : cell->Row * 5 + cell->Column;
      if (at == index) return cell;
    }
    return nullptr;
  }
  void Click(int32_t kind, int32_t index) { Cell(kind, index)->MouseDown(kLeftButton, 0, 0); }
  void RightClick(int32_t kind, int32_t index) {
    Cell(kind, index)->RightMouseDown(kRightButton, 0, 0);
  }
  // Takes the waiting requests and writes each as spaced hex pairs, so a second call without new
  // traffic gives an empty list.
  Strings Hex() {
    Strings out;
    for (const std::string& request : TakeRequests()) {
      std::string text;
      // Unsigned, because a signed char of 0x80 or more would be widened with its sign and print
      // as eight digits.
      for (unsigned char c : request) {
        // Room for the space, two digits and the closing zero.
        char byte[4];
        std::snprintf(byte, sizeof byte, text.empty() ? "%02X" : " %02X", c);
        text += byte;
      }
      out.push_back(text);
    }
    return out;
  }
};

// Entries of the buy list are goods numbers counted from 1, and 0 marks a free place.
TEST_F(NpcShopTest, BuyListsTakePiecesWhileTheWeightAllows) {
  Shop().AddGoods(kStone, 0, 30);
  Shop().AddGoods(kRope, 0, 10);
  // Room for exactly four stones of weight 2.
  role().carryBonus = 8;
  for (int i = 0; i < 3; ++i) Shop().AddToBuyList(1);
  EXPECT_EQ(Shop().BuyCount, 3);
  EXPECT_TRUE(NoticeTexts().empty());
  // Three stones weigh 6: a rope (3) is too much, another stone (2) just fits.
  Shop().AddToBuyList(2);
  EXPECT_EQ(NoticeTexts(), Strings{"空间或负重不足"});
  EXPECT_EQ(Shop().BuyCount, 3);
  Shop().AddToBuyList(1);
  EXPECT_EQ(Shop().BuyList[3], 1);
  Shop().SumBuyTotal();
  // Four stones at 30 each.
  EXPECT_EQ(Shop().BuyTotal, 120);
  // A removal moves the later entries forward.
  Shop().BuyList[1] = 2;
  Shop().RemoveFromBuyList(0);
  EXPECT_EQ(Shop().BuyCount, 3);
  EXPECT_EQ(Shop().BuyList[0], 2);
  EXPECT_EQ(Shop().BuyList[3], 0);
  Shop().RemoveFromBuyList(5);  // holds 0
  EXPECT_EQ(Shop().BuyCount, 3);
  // Goods outside the counted table are no goods.
  role().carryBonus = 200;
  // Two goods are in the shop, so number 3 lies past the table and 0 before it; with 200 to carry,
  // weight cannot be the reason for the refusal.
  Shop().AddToBuyList(3);
  Shop().AddToBuyList(0);
  EXPECT_EQ(Shop().BuyCount, 3);
  while (Shop().BuyCount < 12) Shop().AddToBuyList(1);
  Shop().AddToBuyList(1);
  // Twelve entries fill the list; a thirteenth is dropped although the weight would allow it.
  EXPECT_EQ(Shop().BuyCount, 12);
}

// Prices are the server's 32-bit words: the totals wrap as 32-bit numbers, the records carry the
// words unchanged, and the quantity prompt divides the money by the price taken unsigned.
TEST_F(NpcShopTest, PricesPastTheSignedRangeWrapTheTotalAndGoOutUnchanged) {
  Shop().AddGoods(kStone, 0, INT32_MAX);
  Shop().AddGoods(kRope, 0, 2);
  Shop().AddGoods(kCloth, 0, int32_t(0x90000000u));
  Shop().AddToBuyList(1);
  Shop().AddToBuyList(2);
  Shop().SumBuyTotal();
  // 0x7FFFFFFF plus 2 is 0x80000001, compared unsigned because the total itself is a signed field.
  EXPECT_EQ(uint32_t(Shop().BuyTotal), 0x80000001u);
  Shop().Trade();
  // After the leading 0A each purchase record has eight bytes: id and value in two bytes each and
  // the price in four, all low byte first.
  EXPECT_EQ(Hex(), Strings{"0A 4A 9C 00 00 FF FF FF 7F 4B 9C 00 00 02 00 00 00"});
  OpenForm();
  // 0xA0000000 divided by 0x90000000 gives one piece; with 0x8FFFFFFF the money is one short of
  // the price, the quotient is 0 and no prompt is opened.
  role().money = 0xA0000000u;
  RightClick(TRusk_ItemImage::kGoodsCell, 2);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要购买〈item10010〉的数量(1~1)");
  role().money = 0x8FFFFFFFu;
  RightClick(TRusk_ItemImage::kGoodsCell, 2);
  EXPECT_EQ(NoticeTexts().back(), "空间或负重不足");
}

TEST_F(NpcShopTest, SellListsTakeOnlyPricedFreeSlots) {
  Shop().SellBag = 2;
  // One slot that may be sold and three that may not: extra low bits in the state, no mark at all,
  // and a mark whose price is cleared on the next line. The calls count slots from 1.
  GiveBag3({0x80, 0x83, 0x00, 0x80});
  role().bags[3][3].extra = 0;  // marked without a price
  Shop().AddToSellList(2);
  Shop().AddToSellList(3);
  Shop().AddToSellList(4);
  // A number far past the bag's pieces is refused like an unmarked slot.
  Shop().AddToSellList(600);
  EXPECT_EQ(Shop().SellCount, 0);
  Shop().AddToSellList(1);
  // Listing turns the state from 0x80 to 0x90; taking the slot off the list or clearing the list
  // has to turn it back, or the slot could not be listed again.
  EXPECT_EQ(role().bags[3][0].state, 0x90);
  Shop().AddToSellList(1);  // listed already
  EXPECT_EQ(Shop().SellCount, 1);
  Shop().SumSellTotal();
  EXPECT_EQ(Shop().SellTotal, 7);
  Shop().RemoveFromSellList(0);
  EXPECT_EQ(role().bags[3][0].state, 0x80);
  EXPECT_EQ(Shop().SellCount, 0);
  Shop().AddToSellList(1);
  Shop().SumSellTotal();
  Shop().ClearSellList();
  EXPECT_EQ(role().bags[3][0].state, 0x80);
  EXPECT_EQ(Shop().SellTotal, 0);
  EXPECT_EQ(Shop().SellList[0], 0);
  // The first bag's slots as well.
  Shop().SellBag = 0;
  // SellBag counts from 0 while the role's bags count from 1 here, so sell bag 0 reads bags[1],
  // where the cloth of kind 1 lands.
  ASSERT_TRUE(role().AddItem(kCloth, 0, 1, 0));
  role().bags[1][0].state = 0x80;
  role().bags[1][0].extra = 3;
  Shop().AddToSellList(1);
  EXPECT_EQ(role().bags[1][0].state, 0x90);
}

TEST_F(NpcShopTest, ATradeSendsTheSaleFirstAndIsPaced) {
  Shop().AddGoods(kStone, 5, 30);
  Shop().SellBag = 2;
  GiveBag3({0x80, 0x80});
  Shop().AddToBuyList(1);
  // Listed in reverse on purpose: the request has to follow the list and not the slot order, so
  // price 14 (0E) comes before 7.
  Shop().AddToSellList(2);
  Shop().AddToSellList(1);
  Shop().Trade();
  // [50] and the two slots in list order: id, value, kind, price.
  EXPECT_EQ(Hex(), Strings{"32 4B 9C 01 00 01 0E 00 00 00 4B 9C 00 00 01 07 00 00 00"});
  // The sale clears Ready and leaves the buy list for a later press; until Ready is set again a
  // press sends nothing.
  EXPECT_EQ(Shop().Ready, 0);
  EXPECT_EQ(Shop().BuyCount, 1);
  Shop().Trade();
  EXPECT_TRUE(Hex().empty()) << "a reply is awaited";
  // The sale settled: the buy list alone goes, 2.5 s after the accepted press.
  Shop().Ready = 1;
  Shop().ClearSellList();
  // One millisecond short of the 2,500, then exactly on it: the press is accepted at the limit
  // itself.
  wb_NowTime += 2499;
  Shop().Trade();
  EXPECT_TRUE(Hex().empty());
  wb_NowTime += 1;
  Shop().Trade();
  EXPECT_EQ(Hex(), Strings{"0A 4A 9C 05 00 1E 00 00 00"});
  // Sending the purchase marks the prices as out of date, a state in which the window refuses to
  // close.
  EXPECT_EQ(Shop().PricesCurrent, 0);
  // Empty lists send nothing.
  Shop().ClearBuyList();
  // Well past the pacing time, so that cannot be what holds the request back.
  wb_NowTime += 5000;
  Shop().Trade();
  EXPECT_TRUE(Hex().empty());
}

TEST_F(NpcShopTest, TheBuyQuantityIsBoundByMoneyWeightAndPlaces) {
  DefineItem(40013, 20, 0, 0);
  Shop().AddGoods(kStone, 0, 30);
  Shop().AddGoods(kGem, 0, 5);
  OpenForm();
  // Money sets the limit: 100 / 30 gives 3 stones, while the free weight of 10 would carry 5.
  role().money = 100;
  role().carryBonus = 50;
  // 40 carried in one piece, 279 more pieces of no weight: 280 carried pieces.
  DefineItem(40014, 20, 0, 40);
  ASSERT_TRUE(role().AddItem(40014, 0, 1, 0));
  // The differing values keep the 279 pieces from being identical.
  for (int i = 0; i < 279; ++i) ASSERT_TRUE(role().AddItem(40013, uint16_t(i), 1, 0));
  RightClick(TRusk_ItemImage::kGoodsCell, 0);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要购买〈item40010〉的数量(1~3)");
  AnswerNumber(4);
  EXPECT_EQ(NoticeTexts().back(), "空间或负重不足");
  RightClick(TRusk_ItemImage::kGoodsCell, 0);
  AnswerNumber(0);
  EXPECT_EQ(NoticeTexts().back(), "请输入大于1的正整数");
  RightClick(TRusk_ItemImage::kGoodsCell, 0);
  AnswerNumber(2);
  EXPECT_EQ(OKCancelForm->Prompt, "本次交易金额共60两，确定吗？");
  AnswerQuestion(true);
  // Two pieces mean two equal records in one request; no count is sent.
  EXPECT_EQ(Hex(), Strings{"0A 4A 9C 00 00 1E 00 00 00 4A 9C 00 00 1E 00 00 00"});
  EXPECT_EQ(Shop().BuyCount, 0) << "the lists stay as they were";
  // A weightless goods asks nothing; money for none refuses.
  const size_t notices = NoticeTexts().size();
  TextInputForm->Prompt.clear();
  RightClick(TRusk_ItemImage::kGoodsCell, 1);
  EXPECT_TRUE(TextInputForm->Prompt.empty());
  Click(TRusk_ItemImage::kGoodsCell, 1);
  EXPECT_EQ(Shop().BuyCount, 1) << "a left click still takes it";
  // 29 / 30 gives 0 pieces, so the click ends in a notice. Counting from before the gem's clicks
  // also shows that those added none.
  role().money = 29;
  RightClick(TRusk_ItemImage::kGoodsCell, 0);
  EXPECT_EQ(NoticeTexts().size(), notices + 1);
  EXPECT_EQ(NoticeTexts().back(), "空间或负重不足");
  // The sell page's goods ask nothing.
  RuskStoreForm->ShowSellPage();
  TextInputForm->Prompt.clear();
  role().money = 100;
  RightClick(TRusk_ItemImage::kGoodsCell, 0);
  EXPECT_TRUE(TextInputForm->Prompt.empty());
}

TEST_F(NpcShopTest, SellingByQuantityTakesTheFirstSlotsOfTheId) {
  Shop().AddGoods(kRope, 0, 9);
  // The pieces are priced 7, 14, 21, 28 and 35. With the third turned into a gem, four ropes
  // remain, the listed one included, hence the 1~4 in the prompt.
  GiveBag3({0x80, 0x90, 0x80, 0x80, 0x80});
  role().bags[3][2].id = kGem;  // another item between them
  OpenForm().ShowSellPage();
  ASSERT_EQ(Shop().SellBag, 2);
  RightClick(TRusk_ItemImage::kBagCell, 3);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要卖掉〈item40011〉的数量(1~4)");
  AnswerNumber(5);
  EXPECT_EQ(NoticeTexts().back(), "数字已超过上限");
  RightClick(TRusk_ItemImage::kBagCell, 3);
  AnswerNumber(3);
  // The question multiplies the clicked slot's price, 28 x 3 = 84, whereas the records below carry
  // the own prices of the three slots: 7, 14 and 28.
  EXPECT_EQ(OKCancelForm->Prompt, "本次交易金额共84两，确定吗？");
  AnswerQuestion(true);
  // Slots 0, 1 (already listed) and 3, in slot order, one request.
  EXPECT_EQ(Hex(), Strings{"32 4B 9C 00 00 01 07 00 00 00 4B 9C 01 00 01 0E 00 00 00 "
                           "4B 9C 03 00 01 1C 00 00 00"});
  EXPECT_EQ(role().bags[3][3].state, 0x90);
  EXPECT_EQ(role().bags[3][4].state, 0x80);
  // A slot in another state asks nothing.
  TextInputForm->Prompt.clear();
  RightClick(TRusk_ItemImage::kBagCell, 1);
  EXPECT_TRUE(TextInputForm->Prompt.empty());
}

TEST_F(NpcShopTest, CellsMoveSinglePiecesOnlyWhileReady) {
  Shop().AddGoods(kRope, 0, 9);
  Shop().AddGoods(kStone, 0, 30);
  Shop().AddGoods(kGem, 0, 0);  // a zero-price record left behind the counted goods
  GiveBag3({0x80});
  OpenForm();
  Click(TRusk_ItemImage::kGoodsCell, 1);
  Click(TRusk_ItemImage::kGoodsCell, 2);
  Click(TRusk_ItemImage::kBagCell, 0);  // the buy page takes no slot
  EXPECT_EQ(Shop().BuyCount, 1);
  EXPECT_EQ(Shop().BuyTotal, 30);
  EXPECT_EQ(Shop().SellCount, 0);
  RuskStoreForm->ShowSellPage();
  EXPECT_EQ(RuskStoreForm->BuyTab->Down, 0);
  Click(TRusk_ItemImage::kBagCell, 0);
  EXPECT_EQ(Shop().SellTotal, 7);
  // Without Ready neither a click on a listed piece nor the page's clear button may change the
  // list.
  Shop().Ready = 0;
  Click(TRusk_ItemImage::kSellCell, 0);
  RuskStoreForm->ClearPage();
  EXPECT_EQ(Shop().SellCount, 1);
  Shop().Ready = 1;
  Click(TRusk_ItemImage::kSellCell, 0);
  EXPECT_EQ(Shop().SellCount, 0);
  EXPECT_EQ(Shop().SellTotal, 0);
}

TEST_F(NpcShopTest, TheWindowShowsTheBagOfTheFirstGoods) {
  struct Case {
    uint8_t kind;
    int32_t bag;
  };
  // The first goods' item kind picks the bag: the sampled kinds 1, 12 and 20 lead to bags 0, 1 and
  // 2, and both 34 and 40 to bag 3.
  for (const Case& c : {Case{1, 0}, Case{12, 1}, Case{20, 2}, Case{34, 3}, Case{40, 3}}) {
    DefineItem(40100 + c.kind, c.kind);
    CreateRuskStore().AddGoods(uint16_t(40100 + c.kind), 0, 5);
    OpenForm();
    EXPECT_EQ(Shop().SellBag, c.bag) << int(c.kind);
    EXPECT_EQ(MenuHandler->Modal, RuskStoreForm.get());
    CloseRuskStoreForm();
  }
}

TEST_F(NpcShopTest, SixGoodsScrollOneRowFiveNone) {
  struct Case {
    int32_t goods, rows, lastTop;
  };
  // The rows are the goods divided by five, rounded up, plus 3, of which four are in view: 6 goods
  // give 2 + 3 = 5 rows and one step, 200 give 43 rows and a last top of 39.
  for (const Case& c : {Case{5, 4, 0}, Case{6, 5, 1}, Case{0, 3, 0}, Case{200, 43, 39}}) {
    CreateRuskStore();
    for (int32_t i = 0; i < c.goods; ++i) Shop().AddGoods(kStone, uint16_t(i), 3);
    TRusk_Store_Form& form = OpenForm();
    EXPECT_EQ(form.GoodsRows, c.rows) << c.goods;
    // More steps than the longest case needs, so the top has to stop by itself.
    for (int32_t i = 0; i < 50; ++i) form.GoodsRowDown();
    EXPECT_EQ(form.GoodsTop, c.lastTop) << c.goods;
    if (c.rows > 4) {
      EXPECT_EQ(form.GoodsThumb->Top, TRusk_Store_Form::kThumbMax) << c.goods;
    }
    form.GoodsRowUp();
    EXPECT_EQ(form.GoodsTop, c.lastTop > 0 ? c.lastTop - 1 : 0) << c.goods;
    // The thumb released half way.
    form.GoodsThumb->Top = 198;
    form.GoodsThumbChanged();
    // Half of the range in whole numbers: 39 / 2 gives 19, and a range of one row gives 0.
    EXPECT_EQ(form.GoodsTop, c.rows > 4 ? (c.rows - 4) / 2 : 0) << c.goods;
    CloseRuskStoreForm();
  }
}

TEST_F(NpcShopTest, GridsScrolledPastTheirTablesDrawAndTakeNothing) {
  for (int32_t i = 0; i < 200; ++i) Shop().AddGoods(kStone, uint16_t(i), 3);
  GiveBag3({0x80, 0x80});
  TRusk_Store_Form& form = OpenForm();
  form.GoodsTop = 39;  // rows 39..42: entries 195..214
  form.BagTop = 200;   // far past the bag
  // Lets time pass before the cells are hovered and painted.
  wb_NowTime += 1000;
  for (int32_t index = 0; index < 20; ++index) {
    for (int32_t kind : {TRusk_ItemImage::kBagCell, TRusk_ItemImage::kGoodsCell}) {
      TRusk_ItemImage* cell = Cell(kind, index);
      cell->MouseEnter();
      cell->Paint();
      cell->MouseDown(kLeftButton, 0, 0);
      cell->RightMouseDown(kRightButton, 0, 0);
      // Row 39 starts at entry 195, so the first five goods cells show entries 195 to 199 and are
      // unlocked; the remaining goods cells and the whole bag grid are past their tables.
      EXPECT_EQ(cell->Locked, !(kind == TRusk_ItemImage::kGoodsCell && index < 5)) << index;
    }
  }
  // Only the five goods still in the table took a piece.
  EXPECT_EQ(Shop().BuyCount, 5);
  // Entry 195 is goods number 196, as the list counts from 1.
  EXPECT_EQ(Shop().BuyList[0], 196);
  EXPECT_EQ(Shop().BuyList[4], 200);
}

TEST_F(NpcShopTest, RestingOnAGridCellShowsThePricedPopUp) {
  Shop().AddGoods(kStone, 3, 30);
  OpenForm();
  TRusk_ItemImage* cell = Cell(TRusk_ItemImage::kGoodsCell, 0);
  cell->MouseEnter();
  // Exactly 400 ms is still too early; the pop-up needs one more.
  wb_NowTime += 400;
  cell->Paint();
  EXPECT_TRUE(kit->shown.empty());
  wb_NowTime += 1;
  cell->Paint();
  ASSERT_EQ(kit->shown.size(), 1u);
  EXPECT_EQ(kit->shown[0].id, kStone);
  EXPECT_EQ(kit->shown[0].value, 3);
  EXPECT_EQ(kit->shown[0].price, 30);
  EXPECT_EQ(kit->shown[0].count, 0);
}

TEST_F(NpcShopTest, CloseWaitsForTheExchangeAndEmptiesOnlyTheShownList) {
  Shop().AddGoods(kStone, 0, 30);
  GiveBag3({0x80});
  OpenForm();
  Shop().AddToBuyList(1);
  Shop().AddToSellList(1);
  Panel().pendingValue = 58204;
  SceneCtrl.Create().effectBusy = true;  // the shopkeeper's effect waits for the window
  // Either flag at 0 is enough to keep the window open, and a refused close sends nothing and
  // leaves the effect waiting.
  for (auto [ready, current] : {std::pair{0, 1}, std::pair{1, 0}}) {
    Shop().Ready = uint8_t(ready);
    Shop().PricesCurrent = uint8_t(current);
    RuskStoreForm->Close();
    ASSERT_TRUE(RuskStoreForm);
    EXPECT_TRUE(Hex().empty());
    EXPECT_TRUE(SceneCtrl->effectBusy);
  }
  Shop().PricesCurrent = 1;
  RuskStoreForm->Close();
  EXPECT_FALSE(SceneCtrl->effectBusy) << "the effect finishes with the window";
  EXPECT_FALSE(RuskStore);
  EXPECT_FALSE(RuskStoreForm);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  EXPECT_EQ(role().bags[3][0].state, 0x90) << "the sell list stays from the buy page";
  // The outer parentheses keep the comma between the two strings from splitting the macro's
  // arguments.
  EXPECT_EQ(Hex(), (Strings{"24 05 01", "A3 0F 02"}));
  EXPECT_EQ(Panel().pendingValue, 0);
}

// The smallest quantities: one piece is a sale; a confirmed purchase of none sends nothing.
TEST_F(NpcShopTest, OnePieceSellsAndNoneBuysNothing) {
  Shop().AddGoods(kRope, 0, 9);
  GiveBag3({0x80, 0x80, 0x80, 0x80});
  OpenForm().ShowSellPage();
  RightClick(TRusk_ItemImage::kBagCell, 3);
  AnswerNumber(1);
  EXPECT_EQ(OKCancelForm->Prompt, "本次交易金额共28两，确定吗？");
  // Calls the confirmation directly, because the quantity prompt itself refuses 0. The sale above
  // was asked about but never answered, so it sends nothing either.
  Shop().PromptIndex = 0;
  ShopBuyConfirmed(true, 0);
  EXPECT_TRUE(Hex().empty());
}

// Only the four shop bags' slots are read: the equipment row before them, the fifth bag after
// them and slots past the bag's end read as empty.
TEST_F(NpcShopTest, SlotsOutsideTheFourBagsReadEmpty) {
  // Puts a real piece with price 9 into the rows on both sides of the shop's four, so that an
  // index slipping over the edge would show up as a non-zero read.
  for (const size_t bag : {size_t(0), size_t(Twb_Role::kBags)}) {
    role().bags[bag][0] = ItemSlot{};
    role().bags[bag][0].id = kStone;
    role().bags[bag][0].extra = 9;
  }
  struct Case {
    int32_t bag, slot;
  };
  // Bag -1 would land on row 0 and bag 4 on row 5, since the shop's bag index is one below the
  // role's; the last case is the first slot past the end.
  for (const Case c : {Case{-1, 0}, Case{4, 0}, Case{0, -1}, Case{0, Twb_Role::kBagSlots}}) {
    const ShopSlot read = TRusk_Store::ReadBagSlot(c.bag, c.slot);
    EXPECT_EQ(read.item, 0) << c.bag << " " << c.slot;
    EXPECT_EQ(read.price, 0) << c.bag << " " << c.slot;
  }
}

}  // namespace
