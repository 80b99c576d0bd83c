// The home buy-up stall: its catalogue from the item table, paging, the keeper's clicks and the
// order window's checks with the order's bytes, and closing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "features/housing/buy_up_catalogue.h"
#include "features/housing/buy_up_quantity.h"
#include "features/housing/buy_up_stall_form.h"
#include "features/housing/furniture_item_image.h"
#include "features/housing/home_stalls.h"
#include "features/housing/house_confirm_form.h"
#include "features/housing/housing_answers.h"
#include "tests/support/queued_requests.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "ui/wb_scroll.h"
#include "windows/tests/choice_fixture.h"
#include "world/role/own_role.h"
#include "world/scene/services/home_handle.h"

namespace {

using Strings = std::vector<std::string>;

// Serves as both the house owner's id and the own role's id, so each test begins as the stall's
// keeper; kKeeper + 1 turns the own role into a visitor.
constexpr int32_t kKeeper = 4242;
// 30001 is 0x7531, so an order for the first good carries the bytes 31 75, low byte first, and the
// next good carries 32 75.
constexpr uint16_t kFirstGood = 30001;  // a long run of ids a stall may buy

// Starts every test with an empty item table and the own role as owner of the house. Goods must be
// added before OpenStall, because opening builds the catalogue from the table.
class BuyUpStallTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    ItemTable.Create();
    HomeHandle.Create();
    HomeHandle->HouseOwnerId = kKeeper;
    wb_Role1->roleId = kKeeper;
    // Covers the largest amount an order may name, 6000000, so money refuses an order only where a
    // test lowers it.
    wb_Role1->money = 10000000;
  }
  static void Good(uint16_t id, const std::string& name, uint8_t itemClass = 1) {
    // The max count of 7 comes back as the catalogue's itemByte and as a listed order's flag, and
    // the price repeats the id, so good 30003 shows the value 30003.
    ItemTable->Add(
        ItemDef{}.SetId(id).SetName(name).SetItemClass(itemClass).SetPrice(id).SetMaxCount(7));
  }
  // `count` goods the stall may buy, the table's only ones.
  static void Goods(int count) {
    for (int i = 0; i < count; ++i) Good(uint16_t(kFirstGood + i), "G" + std::to_string(i));
  }
  Tmev_RegraterForm& OpenStall() {
    Tmev_RegraterForm& stall = RegraterStall();
    stall.Open();
    return stall;
  }
  // A press on the catalogue's row `row` of the page shown.
  void ClickRow(Tmev_RegraterForm& stall, int32_t row) {
    // Rows begin 87 pixels below the window's top and repeat every 27; 5 more lands inside the
    // row's clickable band, and x 150 lies between its edges at 134 and 224.
    stall.MouseDown({}, stall.Left + 150, stall.Top + 87 + 27 * row + 5);
  }
  static void Choose(int32_t count) {
    // Writes straight into the catalogue, so the stall must be open and hold at least `count`
    // entries.
    for (int32_t i = 0; i < count; ++i) HomeStalls->catalogue[size_t(i)].chosen = 1;
  }
  // Both numbers typed and OK pressed.
  void Order(const std::string& count, const std::string& amount) {
    // Needs a ClickRow that opened the order window. A failed assertion leaves only this helper,
    // and the calling test goes on.
    ASSERT_TRUE(InPutQForm);
    InPutQForm->CountEditor->SetText(count);
    InPutQForm->AmountEditor->SetText(amount);
    InPutQForm->Confirm();
    Handler().Tick();
  }
};

TEST_F(BuyUpStallTest, TheIdRangesBoundWhatAStallBuys) {
  // Pairs each tested end of a range with its neighbour outside: 11001 and 11126 are allowed while
  // 11000 and 11127 are not. 0 and 65535 are the extremes of the id type.
  const struct {
    uint16_t id;
    bool allowed;
  } cases[] = {{11000, false}, {11001, true},  {11126, true},  {11127, false}, {13034, false},
               {13061, true},  {13062, false}, {34006, true},  {34007, false}, {40515, true},
               {40516, false}, {55717, true},  {55718, false}, {0, false},     {65535, false}};
  for (const auto& c : cases) EXPECT_EQ(BuyUpItemAllowed(c.id), c.allowed) << c.id;
}

TEST_F(BuyUpStallTest, DisplayNamesDropTheirPrefixesAndKeepTwelveBytes) {
  // An underscore takes the byte after it along, so ab_cdef leaves def, while ab_c would be left
  // with nothing and stays whole. A bracket drops only up to itself, and no second prefix follows:
  // a)b_cd keeps b_cd. Seven two-byte characters are cut from 14 bytes to 12, but with a leading x
  // the cut falls back to 11 rather than split a character.
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {{"(上)铁剑", "铁剑"},       {"ab_cdef", "def"},         {"ab_c", "ab_c"},
               {"ab_", "ab_"},           {"a)b_cd", "b_cd"},         {"长长长长长长长", "长长长长长长"},
               {"x长长长长长长", "x长长长长长"}, {"plain", "plain"}};
  for (const auto& c : cases) EXPECT_EQ(BuyUpDisplayName(c.name), c.shown) << c.name;
}

TEST_F(BuyUpStallTest, TheCatalogueTakesGoodsOfTheRangesAndMarksTheOrders) {
  Good(30001, "甲");
  Good(30002, "乙", 3);  // a class the stall does not trade
  Good(10001, "丙");     // outside the ranges
  Good(30003, "(x)丁丁", 2);
  HomeStallLists& stalls = HomeStalls.Create();
  // The order sits at index 0 but names slot 5, which keeps list position and slot number apart:
  // the mark checked below must land in buyMarks[5].
  BuyUpEntry& order = stalls.buy[0];
  order.slot = 5;
  order.item = 30003;
  order.count = 9;
  order.price = 700;
  stalls.buyCount = 1;
  BuildBuyUpCatalogue(stalls);
  BuildBuyUpCatalogue(stalls);  // a second opening lists every kind once
  ASSERT_EQ(stalls.catalogueCount, 2);
  EXPECT_EQ(stalls.catalogue[0].name, "甲");
  EXPECT_EQ(stalls.catalogue[0].chosen, 0);
  // Entries follow the table's order without gaps for refused goods, so 30003 comes right after
  // 30001. The stall's order supplies its count, amount and chosen mark.
  const BuyUpCatalogueEntry& ordered = stalls.catalogue[1];
  EXPECT_EQ(ordered.name, "丁丁");
  EXPECT_EQ(ordered.itemByte, 7);
  EXPECT_EQ(ordered.itemValue, 30003);
  EXPECT_EQ(ordered.count, 9);
  EXPECT_EQ(ordered.amount, 700);
  EXPECT_EQ(ordered.chosen, 1);
  EXPECT_EQ(stalls.buy[0].name, "丁丁");
  EXPECT_EQ(stalls.buy[0].flag, 7);
  EXPECT_EQ(stalls.buy[0].value, 30003);
  EXPECT_EQ(stalls.buyMarks[5], 5);
  EXPECT_EQ(stalls.catalogue[2].itemId, 0);
}

TEST_F(BuyUpStallTest, TheCatalogueHoldsTwentyFiveHundredKinds) {
  // A hundred more than the catalogue holds: filling must stop at index 2499, which is id 32500,
  // and drop the rest.
  Goods(2600);
  HomeStallLists& stalls = HomeStalls.Create();
  BuildBuyUpCatalogue(stalls);
  EXPECT_EQ(stalls.catalogueCount, 2500);
  EXPECT_EQ(stalls.catalogue[2499].itemId, kFirstGood + 2499);
}

TEST_F(BuyUpStallTest, TwentyFiveEntriesPageByTensAndTheLastRowsAreEmpty) {
  Goods(25);
  Tmev_RegraterForm& stall = OpenStall();
  EXPECT_EQ(Handler().Modal, &stall);
  EXPECT_EQ(HomeHandle->CellMode, Tmev_FurnitureItemImage::kBuyUpStallCells);
  EXPECT_EQ(stall.CatalogueSize, 25);
  EXPECT_EQ(stall.RowCount, 10);
  // Pages start at 0, 10 and 20. The third press finds no entry 30 to start from and stays at 20,
  // where only five of the ten rows hold goods.
  const int32_t steps[] = {10, 20, 20};
  for (const int32_t first : steps) {
    stall.PageDown();
    EXPECT_EQ(stall.FirstRow, first);
  }
  EXPECT_EQ(stall.RowCount, 10);
  EXPECT_EQ(stall.Thumb->Top, Tmev_RegraterForm::kThumbBottom) << "the thumb stays on its track";
  // Rows 26 to 30 hold nothing to order.
  ClickRow(stall, 5);
  EXPECT_FALSE(InPutQForm);
  ClickRow(stall, 4);
  EXPECT_TRUE(InPutQForm) << "row 25 orders";
  // Row 4 of the page starting at 20 is catalogue index 24, counted from 0.
  EXPECT_EQ(HomeStalls->selectedCatalogue, 24);
  stall.PageUp();
  EXPECT_EQ(stall.FirstRow, 10);
  // A drag is imitated by moving the thumb and then calling ThumbMoved, which works FirstRow out
  // from its position. The result, 15, is a start that paging by tens never reaches.
  stall.Thumb->Top = Tmev_RegraterForm::kThumbTop + 199;
  stall.ThumbMoved();
  EXPECT_EQ(stall.FirstRow, 15);
}

TEST_F(BuyUpStallTest, OnlyTheKeeperOrdersAndTwelveOrdersStopEveryClick) {
  Goods(14);
  Tmev_RegraterForm& stall = OpenStall();
  wb_Role1->roleId = kKeeper + 1;
  // This point lies outside the catalogue's rows, yet a visitor is still told off: the keeper
  // check comes before the row is looked up.
  stall.MouseDown({}, stall.Left + 10, stall.Top + 10);
  HomeHandle->HouseTenantId = kKeeper;  // a let house: its tenant keeps the stall
  ClickRow(stall, 0);
  EXPECT_FALSE(InPutQForm);
  // The own role is now the tenant as well as the owner, so the keeper check passes and the next
  // presses reach the order limit.
  wb_Role1->roleId = kKeeper;
  Choose(12);
  stall.MouseDown({}, stall.Left + 10, stall.Top + 10);
  EXPECT_FALSE(InPutQForm);
  // Eleven orders are under the limit again, but row 0 is itself still chosen, so the press gets
  // the notice for a good already picked.
  HomeStalls->catalogue[11].chosen = 0;
  ClickRow(stall, 0);
  EXPECT_FALSE(InPutQForm);
  EXPECT_EQ(Notices(), (Strings{"你不是收购摊主人 无法点选此栏位", "你不是收购摊主人 无法点选此栏位",
                                "你已经超过收购数量",
                                "此物品已经点选过 若要更改数量或金钱请先删除此物品 再点选"}));
}

TEST_F(BuyUpStallTest, AnOrderIsCheckedAgainstTheLimitsAndTheMoney) {
  // The request holds 9E 11, the slot, the item, two bytes of count and four of amount: C8 00 is
  // 200 and 80 8D 5B 00 is 6000000. Both limits are inclusive, and the money is compared with the
  // amount alone, not with count times amount. The last amount is 2^64 + 500, which would pass as
  // 500 if parsing wrapped around.
  const struct {
    uint32_t money;
    const char *count, *amount;
    Strings sent, notices;
    bool stays;
  } cases[] = {
      {6000000, "200", "6000000", {"9E 11 01 31 75 C8 00 80 8D 5B 00"}, {}, false},
      {10000000, "201", "100", {}, {"你的金钱不足或超过收购数量(最多200个)或超过收购金额(最多6百万), 收购失败"}, true},
      {10000000, "1", "6000001", {}, {"你的金钱不足或超过收购数量(最多200个)或超过收购金额(最多6百万), 收购失败"}, true},
      {499, "1", "500", {}, {"你的金钱不足或超过收购数量(最多200个)或超过收购金额(最多6百万), 收购失败"}, true},
      {500, "0", "500", {"9E 11 01 31 75 00 00 F4 01 00 00"}, {}, false},
      {500, "1a", "500", {}, {"请输入正确数字"}, true},
      {500, "", "500", {}, {"请输入正确数字"}, true},
      {500, "9999999999999999", "5", {}, {"你的金钱不足或超过收购数量(最多200个)或超过收购金额(最多6百万), 收购失败"}, true},
      {500, "1", "18446744073709552116", {}, {"你的金钱不足或超过收购数量(最多200个)或超过收购金额(最多6百万), 收购失败"}, true},
  };
  Goods(3);
  Tmev_RegraterForm& stall = OpenStall();
  for (const auto& c : cases) {
    // An accepted order marks its slot as taken; clearing the marks gives every case slot 1 and so
    // the same third byte.
    HomeStalls->buyMarks = {};
    wb_Role1->money = c.money;
    // The same row opens again after an accepted order, since sending one marks a slot but does
    // not set the entry's chosen flag.
    ClickRow(stall, 0);
    Order(c.count, c.amount);
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << c.count << " for " << c.amount;
    EXPECT_EQ(Notices(), c.notices) << c.count << " for " << c.amount;
    EXPECT_EQ(bool(InPutQForm), c.stays) << c.count << " for " << c.amount;
    if (InPutQForm && c.notices == Strings{"请输入正确数字"}) {
      EXPECT_TRUE(InPutQForm->CountEditor->RawText.empty()) << "the editors cleared";
      EXPECT_TRUE(InPutQForm->AmountEditor->RawText.empty()) << "the editors cleared";
    }
    // A refused order leaves its window open, so it is closed here for the next case to open its
    // own.
    if (InPutQForm) InPutQForm->Close();
    Handler().Tick();
  }
}

TEST_F(BuyUpStallTest, OrdersTakeTheLowestFreeSlotAndNoneWhenAllAreTaken) {
  Goods(3);
  Tmev_RegraterForm& stall = OpenStall();
  // Slots run from 1 to 12 and a taken one holds its own number. Index 0 is 0 as well but is no
  // slot, so the lowest free one is 2.
  HomeStalls->buyMarks = {0, 1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  ClickRow(stall, 1);
  Order("2", "20");
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9E 11 02 32 75 02 00 14 00 00 00"});
  EXPECT_EQ(HomeStalls->buyMarks[2], 2);
  ClickRow(stall, 1);
  Order("2", "20");
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "no slot is free";
  // With no free slot the window closes without a request, unlike a refusal over limits, which
  // keeps it open.
  EXPECT_FALSE(InPutQForm);
}

TEST_F(BuyUpStallTest, ClosingGivesTheCellsBackAndTellsTheServer) {
  Goods(1);
  OpenStall();
  CloseRegraterStall();
  Handler().Tick();
  EXPECT_FALSE(RegraterForm);
  EXPECT_EQ(Handler().Modal, nullptr);
  EXPECT_EQ(HomeHandle->CellMode, Tmev_FurnitureItemImage::kHouseCardCells);
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9E 1D"});
  CloseRegraterStall();
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "a closed stall closes once";
}

TEST_F(BuyUpStallTest, PagingStopsAtTheLastFullPageAndShortCataloguesKeepTheThumbUp) {
  // The last page starts at the highest multiple of ten that still has an entry: 20 goods stop at
  // 10, while 21 stop at 20 with a single filled row.
  const struct {
    int goods;
    int32_t rows, lastFirst, thumb;
  } cases[] = {{5, 5, 0, Tmev_RegraterForm::kThumbTop},
               {10, 10, 0, Tmev_RegraterForm::kThumbTop},
               {20, 10, 10, Tmev_RegraterForm::kThumbBottom},
               {21, 10, 20, Tmev_RegraterForm::kThumbBottom}};
  for (const auto& c : cases) {
    ItemTable.Create();
    Goods(c.goods);
    // Cleared first, so that the check below proves that opening the stall sets it.
    HomeHandle->CellsReady = false;
    Tmev_RegraterForm& stall = OpenStall();
    EXPECT_EQ(HomeStalls->selectedCatalogue, -1) << "no row chosen yet";
    EXPECT_TRUE(HomeHandle->CellsReady) << "the cells serve the stall";
    EXPECT_EQ(stall.RowCount, c.rows) << c.goods;
    for (int i = 0; i < 3; ++i) stall.PageDown();
    EXPECT_EQ(stall.FirstRow, c.lastFirst) << c.goods;
    stall.PlaceThumb();
    EXPECT_EQ(stall.Thumb->Top, c.thumb) << c.goods;
    CloseRegraterStall();
    Handler().Tick();
    TakeQueuedRequests();
  }
}

TEST_F(BuyUpStallTest, ARowTakesClicksFromItsTopEdgeToSixteenBelow) {
  Goods(3);
  Tmev_RegraterForm& stall = OpenStall();
  // Takes row 1, whose top edge is 87 + 27 = 114. The pixel above it belongs to no row, so row 0
  // does not reach down to row 1; the side edges 134 and 224 both count.
  const int32_t x = stall.Left + 134, top = stall.Top + 87 + 27;
  EXPECT_EQ(stall.RowAt(x, top), 1);
  EXPECT_EQ(stall.RowAt(x, top + 16), 1);
  EXPECT_EQ(stall.RowAt(x, top - 1), -1);
  EXPECT_EQ(stall.RowAt(x - 1, top), -1);
  EXPECT_EQ(stall.RowAt(stall.Left + 224, top), 1);
  EXPECT_EQ(stall.RowAt(stall.Left + 225, top), -1);
}

// A visitor's sale through an order's cell: the confirmation sends the order's line, then the
// stall closes as its close button does.
TEST_F(BuyUpStallTest, AVisitorsSaleConfirmsTheLineAndClosesTheStall) {
  InstallHousingAnswers();
  Goods(2);
  Tmev_RegraterForm& stall = OpenStall();
  BuyUpEntry& order = HomeStalls->buy[0];
  order.slot = 3;
  order.item = kFirstGood;
  order.count = 2;
  order.price = 40;
  HomeStalls->buyCount = 1;
  wb_Role1->roleId = kKeeper + 1;
  // Cell 0 stands for buy[0]. The confirmed request carries that order's slot, 3, not its index in
  // the list.
  stall.Cells[0]->MouseDown({}, 0, 0);
  ASSERT_TRUE(HousingConfirmForm);
  HousingConfirmForm->OkButton->OnClick();
  Handler().Tick();
  EXPECT_EQ(TakeQueuedRequests(), (Strings{"9E 13 03", "9E 1D"}));
  EXPECT_FALSE(RegraterForm);
  EXPECT_FALSE(HousingConfirmForm);
}

}  // namespace
