// The NPC store's messages and the safe trade between two players.
#include "handlers/core/goods/store_trade_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/errors.h"
#include "handlers/tests/item_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "ui/wb_dialogs.h"
#include "world/role/own_role.h"

namespace {

class StoreTest : public ItemHandlerTest {
 protected:
  Twb_Role& Role() { return *wb_Role1; }
};

TEST_F(StoreTest, APriceListMarksThePiecesAndOpensTheWindowOnce) {
  Give(40001, 3, 0, 1, 2);
  Give(40002, 3);
  Role().bags[3][1].state = Twb_Role::kStoreMark;  // an old mark
  const std::string records = Bytes().U16(40001).U16(1).U8(2).I32(350).str();
  HandleStoreOpen(records);
  EXPECT_EQ(Role().bags[3][0].state, Twb_Role::kStoreMark);
  EXPECT_EQ(Role().bags[3][0].extra, 350);
  EXPECT_EQ(Role().bags[3][1].state, 0);
  EXPECT_EQ(Calls(), (Strings{"OpenWindow", "PricesCurrent"}));
  EXPECT_EQ(Sent(), Strings{"24 05 02"});
  store->exists = false;
  HandleStoreOpen(records);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(Sent(), Strings{"24 05 02"});
  // Bytes after the last whole record are not a record: the list still goes through.
  HandleStoreOpen(records + std::string(3, '\x07'));
  EXPECT_EQ(Role().bags[3][0].extra, 350);
  EXPECT_EQ(Sent(), Strings{"24 05 02"});
}

TEST_F(StoreTest, GoodsAreAddedUntilTheListIsFull) {
  HandleTradeRefused(Bytes{1}.str());
  HandleTradeRefused(Bytes{2}.str());
  EXPECT_EQ(Notices(), (Strings{"物价更改中,无法交易", "善恶度不符,无法交易"}));
  // Two whole records and a trailing byte.
  HandleTradeRefused(Bytes{0}.U16(1).U16(2).I32(30).U16(3).U16(4).I32(0).U8(9).str());
  EXPECT_EQ(Calls(), (Strings{"Goods 1/2/30", "Goods 3/4/0"}));
  Bytes full{0};
  for (int i = 0; i < 201; ++i) full.U16(uint16_t(i)).U16(0).I32(5);
  EXPECT_THROW(HandleTradeRefused(full), RangeError);
  EXPECT_EQ(store->goods, 200);
  EXPECT_EQ(Calls().size(), 199u);  // the first counted goods was the one before
}

TEST_F(StoreTest, PurchasesSettleThenTheBuyListIsClearedAndThePricesAsked) {
  DefineTestItem({.id = 40001, .kind = 20, .defaultVariant = 7});
  HandleBuyResult(Bytes{3}.U16(40001).U16(1).I32(999).str());
  EXPECT_EQ(Notices(), Strings{"钱不够"});
  EXPECT_EQ(Calls(), (Strings{"Ready", "ClearBuyList"}));
  EXPECT_EQ(Sent(), Strings{"2B"});
  EXPECT_EQ(Role().money, 0u);
  store->windowOpen = true;
  HandleBuyResult(Bytes{1}.U16(40001).U16(1).I32(80).U8(2).str());
  EXPECT_EQ(Role().money, 80u);
  EXPECT_EQ(Role().bags[3][0].variant, 7);
  EXPECT_EQ(Calls(), (Strings{"Ready", "ClearBuyList", "UpdateBagRows"}));
  EXPECT_EQ(Sent(), Strings{"2B"});
}

TEST_F(StoreTest, SalesSettleThenThePricesAndTheBuyListGoOut) {
  Give(40001, 3, 16, 1, 2);
  HandleSellResult(Bytes{2}.U16(1).U16(1).U8(0).I32(0).U8(0).U16(40001).U16(1).U8(2).I32(55).str());
  EXPECT_EQ(Notices(), Strings{"物价更改中,无法交易"});
  EXPECT_EQ(Role().money, 55u);
  EXPECT_EQ(Role().CountItemById(40001), 0);
  EXPECT_EQ(Sent(), (Strings{"2B", "0A"}));
  EXPECT_EQ(Calls(), (Strings{"Ready", "ClearSellList", "SendBuyList"}));
  // A sale of a piece no longer held keeps the money.
  HandleSellResult(Bytes{0}.U16(40001).U16(1).U8(2).I32(99).str());
  EXPECT_EQ(Role().money, 55u);
  HandleSellResult(Bytes{3}.U16(40001).U16(1).U8(2).I32(99).str());
  EXPECT_EQ(Notices(), Strings{"东西不足,无法交易"});
  EXPECT_EQ(Sent(), (Strings{"0A", "0A"}));  // no price changed: the buy lists alone
}

class TradeTest : public ItemHandlerTest {
 protected:
  void SetUp() override {
    ItemHandlerTest::SetUp();
    Give(40001, 3, 0, 1, 2);
    Give(40002, 3);
    wb_Role1->money = 1000;
  }
  void Start() {
    HandleSafeTradeRequest(Bytes().I32(kOtherId).I32(kOwnId).str());
    Calls();
  }
  // An item message 32 for the owner: [1][1][owner][kind][item text][variant][spare].
  static std::string Item(int32_t owner, uint8_t kind, uint16_t id, uint16_t value,
                          uint8_t variant) {
    return Bytes{1, 1}.I32(owner).U8(kind).U16(4).U16(id).U16(value).U8(variant).U8(0).str();
  }
  Twb_Role& Role() { return *wb_Role1; }
};

TEST_F(TradeTest, AStartNamesThePartnerAndARefusedOneTellsWhy) {
  Start();
  EXPECT_TRUE(trade->running);
  trade->running = false;
  for (const int32_t gm : {351, 360, 361}) {
    trade->running = false;
    HandleSafeTradeRequest(Bytes().I32(kOwnId).I32(gm).str());
  }
  EXPECT_EQ(Calls(), (Strings{"Start /GM351", "Start /GM360", "Start /"}));
  trade->running = false;
  trade->switchOn = false;
  HandleSafeTradeRequest(Bytes().I32(kOtherId).I32(kOwnId).str());
  HandleSafeTradeRequest(Bytes().I32(kOwnId).I32(kOtherId).str());
  HandleSafeTradeRequest(Bytes().I32(999).I32(kOwnId).str());  // no held player: no name
  EXPECT_EQ(Notices(), (Strings{"Li要求进行安全交易", "对方没空进行安全交易"}));
  trade->switchOn = true;
  trade->inlayOpen = true;  // the inlay window blocks the start alone
  HandleSafeTradeRequest(Bytes().I32(kOwnId).I32(kOtherId).str());
  EXPECT_EQ(Notices(), Strings{"对方没空进行安全交易"});
  EXPECT_TRUE(Calls().empty());
}

TEST_F(TradeTest, ANewStartGivesTheRunningTradesOfferBack) {
  Start();
  HandleTradeData(Item(kOwnId, 1, 40001, 1, 2));
  trade->ownMoney = 300;
  Role().money = 700;
  Start();
  EXPECT_EQ(Role().money, 1000u);
  EXPECT_EQ(Role().CountFreeItemById(40001), 1);
  EXPECT_TRUE(trade->running);
}

TEST_F(TradeTest, ItemsMoveBetweenTheBagsAndTheOffers) {
  Start();
  HandleTradeData(Item(kOwnId, 1, 40001, 1, 2));
  EXPECT_EQ(Role().CountItemById(40001), 0);
  ASSERT_EQ(trade->own.size(), 1u);
  HandleTradeData(Item(kOwnId, 2, 40001, 1, 2));
  EXPECT_EQ(Role().CountFreeItemById(40001), 1);
  HandleTradeData(Item(kOwnId, 2, 40001, 1, 2));  // not offered: nothing comes back
  EXPECT_EQ(Role().CountFreeItemById(40001), 1);
  HandleTradeData(Item(kOtherId, 1, 50001, 3, 4));
  HandleTradeData(Item(kOtherId, 2, 50001, 3, 4));
  HandleTradeData(Item(kOtherId, 7, 50001, 3, 4));
  EXPECT_EQ(trade->partner.size(), 1u);
  EXPECT_EQ(Calls(), Strings{"RemovePartner 50001/3/4"});
  HandleTradeData(Bytes{1, 2}.I32(kOwnId).str());  // not the item form: nothing
  trade->switchOn = false;
  HandleTradeData(Item(kOwnId, 1, 40002, 0, 0));
  EXPECT_EQ(Role().CountItemById(40002), 1);
}

TEST_F(TradeTest, MoneyOffersAndTheCompletion) {
  Start();
  HandleTradeItems(Bytes().I32(kOwnId).I32(400).str());
  EXPECT_EQ(Role().money, 600u);
  EXPECT_THROW(HandleTradeItems(Bytes().I32(kOwnId).I32(601).str()), RangeError);
  HandleTradeItems(Bytes().I32(kOwnId).I32(600).str());  // all the role holds
  EXPECT_EQ(Role().money, 0u);
  HandleTradeItems(Bytes().I32(kOtherId).I32(250).str());
  EXPECT_EQ(Calls(), (Strings{"ConfirmedOwnMoney 400", "ConfirmedOwnMoney 600"}));
  DefineTestItem({.id = 50001, .kind = 20});
  HandleTradeData(Item(kOtherId, 1, 50001, 3, 4));
  HandleTradeDone({});
  EXPECT_EQ(Role().money, 250u);
  EXPECT_EQ(Role().CountFreeItemById(50001), 1);
  EXPECT_EQ(Calls(), Strings{"Close"});
  EXPECT_EQ(Notices(), Strings{"交易完成"});
  HandleTradeDone({});  // no trade runs: nothing
  EXPECT_TRUE(Notices().empty());
}

TEST_F(TradeTest, ConfirmationsAndCancellationsByKind) {
  Start();
  HandleTradeConfirm(Bytes{1}.I32(kOwnId).str());
  HandleTradeConfirm(Bytes{1}.I32(kOtherId).str());
  HandleTradeConfirm(Bytes{3}.I32(kOtherId).str());
  HandleTradeConfirm(Bytes{5}.str());
  HandleTradeConfirm(Bytes{9}.str());
  EXPECT_EQ(Notices(), (Strings{"对方已经确认交易", "对方已经取消确认交易"}));
  EXPECT_EQ(Calls(),
            (Strings{"PartnerConfirmed", "PartnerUnconfirmed", "Status 对方已经再度确认了"}));

  HandleTradeData(Item(kOwnId, 1, 40001, 1, 2));
  trade->ownMoney = 200;
  Role().money = 800;
  HandleTradeConfirm(Bytes{0}.I32(kOtherId).str());
  EXPECT_EQ(Notices(), Strings{"交易取消"});
  EXPECT_EQ(Role().money, 1000u);
  EXPECT_EQ(Role().CountFreeItemById(40001), 1);
  EXPECT_EQ(Calls(), (Strings{"PartnerUnconfirmed", "Close"}));

  Start();
  HandleTradeConfirm(Bytes{2}.I32(kOtherId).str());
  EXPECT_EQ(Notices(), Strings{"Server取消交易"});
  EXPECT_EQ(Calls(), (Strings{"PartnerUnconfirmed", "Close"}));
}

TEST_F(TradeTest, TheFinalQuestionSendsTheAnswerAndANoCancelsLocally) {
  Start();
  HandleTradeConfirm(Bytes{4}.str());
  EXPECT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->NumberValue, 929);
  OKCancelForm->Confirm();
  EXPECT_EQ(Sent(), Strings{"1C 01 02 03"});
  EXPECT_EQ(Calls(), Strings{"Modal"});

  HandleTradeData(Item(kOwnId, 1, 40001, 1, 2));
  HandleTradeConfirm(Bytes{4}.str());
  OKCancelForm->Cancel();
  EXPECT_EQ(Sent(), Strings{"1C 01 02 04"});
  EXPECT_EQ(Calls(), (Strings{"PartnerUnconfirmed", "Close"}));
  EXPECT_EQ(Role().CountFreeItemById(40001), 1);

  // A cancel from the server answers an open final question with no.
  Start();
  HandleTradeConfirm(Bytes{4}.str());
  HandleTradeConfirm(Bytes{0}.I32(kOtherId).str());
  EXPECT_EQ(Sent(), Strings{"1C 01 02 04"});
  EXPECT_EQ(Notices(), Strings{"交易取消"});
}

TEST_F(TradeTest, BlockedOrSwitchedOffTradeMessagesAreIgnored) {
  Start();
  trade->blocking = true;
  HandleTradeData(Item(kOwnId, 1, 40001, 1, 2));
  HandleTradeItems(Bytes().I32(kOwnId).I32(10).str());
  HandleTradeDone({});
  HandleTradeConfirm(Bytes{0}.I32(kOtherId).str());
  EXPECT_EQ(Role().money, 1000u);
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(trade->running);
}

// Each message cut before its end is dropped; the cuts at record ends are whole messages.
TEST_F(TradeTest, EachMessageCutShortIsDropped) {
  Start();
  Role().money = 0;
  store->exists = false;
  ExpectCutsDropped({
      // A price list counts whole records: a trailing part is no record.
      {HandleStoreOpen, Bytes().U16(1).U16(2).U8(3).I32(4).str(), {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {HandleTradeRefused, Bytes{0}.U16(1).U16(2).I32(3).str(), {1, 2, 3, 4, 5, 6, 7, 8}},
      {HandleBuyResult, Bytes{3}.U16(1).U16(2).I32(3).str(), {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {HandleSellResult, Bytes{3}.U16(1).U16(2).U8(0).I32(3).str(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {HandleSafeTradeRequest, Bytes().I32(kOtherId).I32(kOwnId).str(), {}},
      {HandleTradeData, Item(kOtherId, 1, 50001, 3, 4), {}},
      {HandleTradeItems, Bytes().I32(kOtherId).I32(1).str(), {}},
      {HandleTradeConfirm, Bytes{3}.I32(kOtherId).str(), {}},
  });
  // The item text must hold the id and the value.
  EXPECT_THROW(HandleTradeData(Bytes{1, 1}.I32(kOtherId).U8(1).U16(3).U16(1).U8(2).U16(0).str()),
               RangeError);
  EXPECT_THROW(HandleStoreOpen(Bytes().U16(1).U16(2).U8(3).I32(-4).str()), RangeError);
}

}  // namespace
