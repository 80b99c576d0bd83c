// The NPC store's messages and the safe trade between two players.
#include "handlers/core/goods/store_trade_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "base/errors.h"
#include "features/trade/player_trade_form.h"
#include "features/trade/player_trade_handle.h"
#include "features/trade/rusk_store.h"
#include "features/trade/rusk_store_form.h"
#include "handlers/tests/item_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "ui/wb_dialogs.h"
#include "world/role/own_role.h"

namespace {

// Sends store and trade messages to their handlers and checks the bags, the money, the shop's
// tables, the offers, the notices and the bytes sent back. In the store, a price list marks what
// can be sold and opens the window, and purchase and sale results settle record by record before
// the lists are cleared and prices asked for again. A trade has to be started first, which creates
// its handle and window together. Offers then change on the server's echoes, until a completion or
// a cancellation ends the trade and frees both.
class StoreTest : public ItemHandlerTest {
 protected:
  void SetUp() override {
    ItemHandlerTest::SetUp();
    CreateRuskStore();
  }
  Twb_Role& Role() { return *wb_Role1; }
  TRusk_Store& Shop() { return *RuskStore; }
};

TEST_F(StoreTest, APriceListMarksThePiecesAndOpensTheWindowOnce) {
  // The piece at place 0 equals the record in id, value and variant and so gets its mark and
  // price. The one at place 1 is in no record, so its old mark has to go.
  Give(40001, 3, 0, 1, 2);
  Give(40002, 3);
  Role().bags[3][1].state = Twb_Role::kStoreMark;  // an old mark
  Shop().PricesCurrent = 0;
  // One record takes nine bytes: id, value, variant and a four-byte price.
  const std::string records = Bytes().U16(40001).U16(1).U8(2).I32(350).str();
  HandleStoreOpen(records);
  EXPECT_EQ(Role().bags[3][0].state, Twb_Role::kStoreMark);
  EXPECT_EQ(Role().bags[3][0].extra, 350);
  EXPECT_EQ(Role().bags[3][1].state, 0);
  ASSERT_TRUE(RuskStoreForm);
  TRusk_Store_Form* window = RuskStoreForm.get();
  EXPECT_EQ(MenuHandler->Modal, window);
  EXPECT_EQ(Shop().PricesCurrent, 1);
  // Sent() hands over what has gathered and starts anew, so the same bytes expected again below
  // mean that they were sent a second time.
  EXPECT_EQ(Sent(), Strings{"24 05 02"});
  // A later price list keeps the window; bytes after the last whole record are no record.
  Shop().PricesCurrent = 0;
  HandleStoreOpen(records + std::string(3, '\x07'));
  EXPECT_EQ(RuskStoreForm.get(), window);
  EXPECT_EQ(Role().bags[3][0].extra, 350);
  EXPECT_EQ(Shop().PricesCurrent, 1);
  EXPECT_EQ(Sent(), Strings{"24 05 02"});
}

TEST_F(StoreTest, APriceListWithoutAShopOpensNothing) {
  // Without a shop there is no table to fill, so the goods and the purchase result must pass
  // without effect too; not even the price request that normally follows a purchase goes out.
  RuskStore.Free();
  HandleStoreOpen(Bytes().U16(40001).U16(1).U8(2).I32(350).str());
  EXPECT_FALSE(RuskStoreForm);
  EXPECT_TRUE(Sent().empty());
  HandleTradeRefused(Bytes{0}.U16(1).U16(2).I32(30).str());
  HandleBuyResult(Bytes{3}.U16(40001).U16(1).I32(999).str());
  EXPECT_EQ(Sent(), Strings{});
}

TEST_F(StoreTest, RefusalsShowTheirNoticeAndZeroPricedGoodsTakeNoPlace) {
  // Codes 1 and 2 stand alone and only tell a reason. Code 0 is followed by goods of eight bytes
  // each: id, value and price.
  HandleTradeRefused(Bytes{1}.str());
  HandleTradeRefused(Bytes{2}.str());
  EXPECT_EQ(Notices(), (Strings{"物价更改中,无法交易", "善恶度不符,无法交易"}));
  EXPECT_EQ(Shop().GoodsCount, 0);
  EXPECT_FALSE(RuskStoreForm);
  // (A, price 0) then (B, 100) and a trailing byte: B lands in entry 0.
  HandleTradeRefused(Bytes{0}.U16(1).U16(2).I32(0).U16(3).U16(4).I32(100).U8(9).str());
  EXPECT_EQ(Shop().GoodsCount, 1);
  EXPECT_EQ(Shop().Goods[0].item, 3);
  EXPECT_EQ(Shop().Goods[0].value, 4);
  EXPECT_EQ(Shop().Goods[0].price, 100);
}

TEST_F(StoreTest, TheGoodsTableKeepsTwoHundred) {
  Bytes full{0};
  // The prices are above zero because a good priced 0 would take no place, and the table would
  // never fill.
  for (int i = 1; i <= 201; ++i) full.U16(uint16_t(i)).U16(0).I32(5);
  // The message throws at its 201st record, but the 200 before it stay. Numbering starts at 1, so
  // entry 199 holds item 200.
  EXPECT_THROW(HandleTradeRefused(full), RangeError);
  EXPECT_EQ(Shop().GoodsCount, 200);
  EXPECT_EQ(Shop().Goods[199].item, 200);
  // The record itself refuses a 201st as well.
  Shop().AddGoods(201, 0, 5);
  EXPECT_EQ(Shop().GoodsCount, 200);
  EXPECT_EQ(Shop().Goods[199].item, 200);
}

TEST_F(StoreTest, PurchasesSettleThenTheBuyListIsClearedAndThePricesAsked) {
  // A purchase record carries no variant, so the bought piece takes the 7 from its definition.
  DefineTestItem({.id = 40001, .kind = 20, .defaultVariant = 7});
  Shop().AddGoods(40001, 1, 80);
  Shop().BuyList[0] = 1;
  Shop().BuyCount = 1;
  Shop().Ready = 0;
  // One record refused for money, the next one bought: one notice, one piece.
  HandleBuyResult(Bytes{3}.U16(40001).U16(1).I32(999).U8(1).U16(40001).U16(1).I32(80).str());
  EXPECT_EQ(Notices(), Strings{"钱不够"});
  // The amount in the bought record becomes the role's money; the 999 of the refused record is not
  // taken over.
  EXPECT_EQ(Role().money, 80u);
  EXPECT_EQ(Role().CountItemById(40001), 1);
  EXPECT_EQ(Role().bags[3][0].variant, 7);
  EXPECT_EQ(Shop().Ready, 1);
  EXPECT_EQ(Shop().BuyCount, 0);
  EXPECT_EQ(Shop().BuyList[0], 0);
  // The price request goes out once for the whole message, not once for each record.
  EXPECT_EQ(Sent(), Strings{"2B"});
}

TEST_F(StoreTest, SalesSettleThenThePricesAndTheBuyListGoOut) {
  DefineTestItem({.id = 40003, .kind = 20});
  // The piece has the value 1 and variant 2 that the sale record names; without that match it
  // would not be found and no money would come.
  Give(40001, 3, 16, 1, 2);
  Shop().AddGoods(40003, 0, 20);
  Shop().SellBag = 2;
  Shop().SellList[0] = 1;
  Shop().SellCount = 1;
  // This purchase waits for the sale to settle. It then goes out behind the price request as 0A,
  // the id 40003 (43 9C, low byte first), the value 0 and the price 20 (14 00 00 00).
  Shop().BuyList[0] = 1;
  Shop().BuyCount = 1;
  Shop().Ready = 0;
  // Two records of ten bytes: code, id, value, variant and money. Code 2 only raises its notice,
  // and code 0 then takes the piece and sets the money to 55.
  HandleSellResult(Bytes{2}.U16(1).U16(1).U8(0).I32(0).U8(0).U16(40001).U16(1).U8(2).I32(55).str());
  EXPECT_EQ(Notices(), Strings{"物价更改中,无法交易"});
  EXPECT_EQ(Role().money, 55u);
  EXPECT_EQ(Role().CountItemById(40001), 0);
  EXPECT_EQ(Shop().SellCount, 0);
  EXPECT_EQ(Shop().Ready, 1);
  // The prices count as out of date until the next price list sets this back to 1.
  EXPECT_EQ(Shop().PricesCurrent, 0);
  // The refresh, then the buy list that waited for the sale.
  EXPECT_EQ(Sent(), (Strings{"2B", "0A 43 9C 00 00 14 00 00 00"}));
  // A sale of a piece no longer held keeps the money.
  HandleSellResult(Bytes{0}.U16(40001).U16(1).U8(2).I32(99).str());
  EXPECT_EQ(Role().money, 55u);
  HandleSellResult(Bytes{3}.U16(40001).U16(1).U8(2).I32(99).str());
  EXPECT_EQ(Notices(), Strings{"东西不足,无法交易"});
}

// Garbage bodies of every length up to three records: each is taken or dropped whole (a
// RangeError), never read past its end, and the shop's tables stay within their bounds.
TEST_F(StoreTest, GarbageBodiesAreTakenOrDropped) {
  // The fixed seed gives the same bodies on each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (const auto handler : {HandleStoreOpen, HandleTradeRefused, HandleBuyResult, HandleSellResult}) {
    // Thirty bytes hold three sale records of ten bytes, the longest record among these messages.
    for (size_t length = 0; length <= 30; ++length) {
      for (int round = 0; round < 16; ++round) {
        std::string body(length, '\0');
        for (char& c : body) c = char(random());
        // Only RangeError is caught; another exception leaves the loop and fails the test.
        try {
          handler(body);
        } catch (const RangeError&) {
        }
        // The shop is not rebuilt between bodies, so later ones also meet tables that earlier ones
        // have partly filled.
        ASSERT_TRUE(RuskStore);
        ASSERT_LE(Shop().GoodsCount, TRusk_Store::kGoodsLimit);
        ASSERT_LE(Shop().BuyCount, TRusk_Store::kListLimit);
        ASSERT_LE(Shop().SellCount, TRusk_Store::kListLimit);
      }
    }
  }
}

class TradeTest : public ItemHandlerTest {
 protected:
  // Each trade test starts with 1000 money and two free pieces in bag 3; 40001 has the value 1 and
  // variant 2 that the echoes must repeat to match it.
  void SetUp() override {
    ItemHandlerTest::SetUp();
    Give(40001, 3, 0, 1, 2);
    Give(40002, 3);
    wb_Role1->money = 1000;
  }
  // The first id is the one who asks, the second the one asked. Trade() may be used only while a
  // started trade runs, as it dereferences the handle.
  void Start() { HandleSafeTradeRequest(Bytes().I32(kOtherId).I32(kOwnId).str()); }
  // An item message 32 for the owner: [1][1][owner][kind][item text][variant][spare].
  static std::string Item(int32_t owner, uint8_t kind, uint16_t id, uint16_t value,
                          uint8_t variant) {
    // The 4 is the length of the item text that follows, two bytes of id and two of value.
    return Bytes{1, 1}.I32(owner).U8(kind).U16(4).U16(id).U16(value).U8(variant).U8(0).str();
  }
  Twb_Role& Role() { return *wb_Role1; }
  NQV_PlayerTradeHandle& Trade() { return *PlayerTradeHandle; }
};

TEST_F(TradeTest, AStartOpensTheModalWindowAndNamesThePartner) {
  Start();
  ASSERT_TRUE(PlayerTradeHandle);
  ASSERT_TRUE(PlayerTradeWindow);
  EXPECT_EQ(MenuHandler->Modal, PlayerTradeWindow.get());
  EXPECT_TRUE(MenuHandler->IsRegistered(PlayerTradeWindow.get()));
  EXPECT_EQ(Trade().PartnerName, "Li");
  struct Case {
    int32_t from, to;
    const char* partner;
  };
  // A game master is named by his id; a player who is not held has no name.
  const Case cases[] = {{kOwnId, 351, "GM351"},
                        {kOwnId, 360, "GM360"},
                        {kOwnId, 361, ""},
                        {355, kOwnId, "GM355"},
                        {kOwnId, kOtherId, "Li"}};
  // The partner is whichever id is not the own one. The rows 360 and 361 show where the game
  // masters' ids end, and a partner without a name still gets a trade.
  for (const Case& c : cases) {
    HandleSafeTradeRequest(Bytes().I32(c.from).I32(c.to).str());
    ASSERT_TRUE(PlayerTradeHandle) << c.from;
    EXPECT_EQ(Trade().PartnerName, c.partner) << c.from << " " << c.to;
  }
}

TEST_F(TradeTest, ARefusedStartTellsWhy) {
  // The notice depends on who asked: a request from another player is told with his name, while
  // the own request is answered with the partner having no time.
  trade->switchOn = false;
  HandleSafeTradeRequest(Bytes().I32(kOtherId).I32(kOwnId).str());
  HandleSafeTradeRequest(Bytes().I32(kOwnId).I32(kOtherId).str());
  HandleSafeTradeRequest(Bytes().I32(999).I32(kOwnId).str());  // no held player: no name
  HandleSafeTradeRequest(Bytes().I32(355).I32(kOwnId).str());
  EXPECT_EQ(Notices(),
            (Strings{"Li要求进行安全交易", "对方没空进行安全交易", "GM355要求进行安全交易"}));
  trade->switchOn = true;
  trade->inlayOpen = true;  // the inlay window blocks the start alone
  HandleSafeTradeRequest(Bytes().I32(kOwnId).I32(kOtherId).str());
  EXPECT_EQ(Notices(), Strings{"对方没空进行安全交易"});
  EXPECT_FALSE(PlayerTradeHandle);
}

TEST_F(TradeTest, ANewStartGivesTheRunningTradesOfferBack) {
  Start();
  HandleTradeData(Item(kOwnId, 1, 40001, 1, 2));
  // The offer and the money are set by hand as if 300 of the 1000 had been offered, so giving it
  // back must make 700 + 300 = 1000.
  Trade().OwnMoneyOffer = 300;
  Role().money = 700;
  Start();
  EXPECT_EQ(Role().money, 1000u);
  EXPECT_EQ(Role().CountFreeItemById(40001), 1);
  EXPECT_EQ(Trade().OwnCount, 0);
  EXPECT_EQ(Trade().OwnMoneyOffer, 0u);
}

TEST_F(TradeTest, ItemsMoveBetweenTheBagsAndTheOffersOnTheEchoes) {
  Start();
  // The own bag changes on the server's echo: kind 1 moves a matching piece from the bag into the
  // offer, and kind 2 moves it back.
  HandleTradeData(Item(kOwnId, 1, 40001, 1, 2));
  EXPECT_EQ(Role().CountItemById(40001), 0);
  EXPECT_EQ(Trade().OwnCount, 1);
  EXPECT_EQ(Trade().OwnOffer[0].item, 40001);
  EXPECT_EQ(Trade().OwnOffer[0].kind, 2);
  HandleTradeData(Item(kOwnId, 2, 40001, 1, 3));  // not equal in the kind byte: nothing
  EXPECT_EQ(Trade().OwnCount, 1);
  HandleTradeData(Item(kOwnId, 2, 40001, 1, 2));
  EXPECT_EQ(Role().CountFreeItemById(40001), 1);
  EXPECT_EQ(Trade().OwnCount, 0);
  HandleTradeData(Item(kOwnId, 2, 40001, 1, 2));  // not offered: nothing comes back
  EXPECT_EQ(Role().CountFreeItemById(40001), 1);

  // Two items come in and the first goes out again. The count falls to 1, but 50002 stays in entry
  // 1, as the entries do not move up.
  HandleTradeData(Item(kOtherId, 1, 50001, 3, 4));
  HandleTradeData(Item(kOtherId, 1, 50002, 3, 4));
  HandleTradeData(Item(kOtherId, 2, 50001, 3, 4));
  HandleTradeData(Item(kOtherId, 7, 50003, 3, 4));  // no such step
  EXPECT_EQ(Trade().PartnerCount, 1);
  EXPECT_EQ(Trade().PartnerOffer[0].item, 0);  // the freed entry is taken next
  EXPECT_EQ(Trade().PartnerOffer[1].item, 50002);
  HandleTradeData(Bytes{1, 2}.I32(kOwnId).str());  // not the item form: nothing
  // An id of 0 is refused, since 0 is what marks a free entry in an offer.
  EXPECT_THROW(HandleTradeData(Item(kOwnId, 1, 0, 1, 2)), RangeError);
  trade->switchOn = false;
  HandleTradeData(Item(kOwnId, 1, 40002, 0, 0));
  EXPECT_EQ(Role().CountItemById(40002), 1);
}

TEST_F(TradeTest, AFullOfferTakesNoThirteenthItem) {
  // With the piece from SetUp this makes 13, one more than an offer holds.
  for (int i = 0; i < 12; ++i) Give(40002, 3);
  Start();
  for (int i = 0; i < 13; ++i) {
    HandleTradeData(Item(kOwnId, 1, 40002, 0, 0));
    HandleTradeData(Item(kOtherId, 1, 50001, 0, 0));
  }
  EXPECT_EQ(Trade().OwnCount, 12);
  EXPECT_EQ(Trade().PartnerCount, 12);
  EXPECT_EQ(Role().CountItemById(40002), 1);  // the thirteenth stays in the bag
}

TEST_F(TradeTest, MoneyOffersAndTheCompletion) {
  Start();
  // The offered money leaves the role at once: 1000 - 400 = 600.
  HandleTradeItems(Bytes().I32(kOwnId).I32(400).str());
  EXPECT_EQ(Role().money, 600u);
  // 601 is one more than the role has left, while 600 is just allowed. Offers add up: 600 - 600 =
  // 0, where replacing the first offer would have left 400.
  EXPECT_THROW(HandleTradeItems(Bytes().I32(kOwnId).I32(601).str()), RangeError);
  HandleTradeItems(Bytes().I32(kOwnId).I32(600).str());  // all the role holds
  EXPECT_EQ(Role().money, 0u);
  HandleTradeItems(Bytes().I32(kOtherId).I32(250).str());
  EXPECT_EQ(Trade().PartnerMoneyOffer, 250u);
  // The completion turns this offer entry into a piece in the bags, so the item is defined here;
  // merely offering it, as in the tests above, does without.
  DefineTestItem({.id = 50001, .kind = 20});
  HandleTradeData(Item(kOtherId, 1, 50001, 3, 4));
  HandleTradeData(Item(kOwnId, 1, 40001, 1, 2));
  HandleTradeDone({});
  // The partner's 250 is added to the 0 left after the own offers, which do not come back.
  EXPECT_EQ(Role().money, 250u);
  EXPECT_EQ(Role().CountFreeItemById(50001), 1);
  EXPECT_EQ(Role().CountItemById(40001), 0);  // the own offer went to the partner
  EXPECT_FALSE(PlayerTradeHandle);
  EXPECT_FALSE(PlayerTradeWindow);
  EXPECT_EQ(Notices(), Strings{"交易完成"});
  HandleTradeDone({});  // no trade runs: nothing
  EXPECT_TRUE(Notices().empty());
}

TEST_F(TradeTest, ConfirmationsAndCancellationsByKind) {
  Start();
  // Kinds 1 and 3 are told only when they come from the partner; the own ones pass silently. Kind
  // 5 changes the status text alone, and kind 9 does nothing.
  HandleTradeConfirm(Bytes{1}.I32(kOwnId).str());
  HandleTradeConfirm(Bytes{1}.I32(kOtherId).str());
  HandleTradeConfirm(Bytes{3}.I32(kOwnId).str());
  HandleTradeConfirm(Bytes{3}.I32(kOtherId).str());
  HandleTradeConfirm(Bytes{5}.str());
  HandleTradeConfirm(Bytes{9}.str());
  EXPECT_EQ(Notices(), (Strings{"对方已经确认交易", "对方已经取消确认交易"}));
  EXPECT_EQ(Trade().StatusText, "对方已经再度确认了");

  HandleTradeData(Item(kOwnId, 1, 40001, 1, 2));
  Trade().OwnMoneyOffer = 200;
  Role().money = 800;
  // Kind 0 gives the offered piece and the 200 back, making 800 + 200 = 1000, and then frees the
  // trade with its window.
  HandleTradeConfirm(Bytes{0}.I32(kOtherId).str());
  EXPECT_EQ(Notices(), Strings{"交易取消"});  // once
  EXPECT_EQ(Role().money, 1000u);
  EXPECT_EQ(Role().CountFreeItemById(40001), 1);
  EXPECT_FALSE(PlayerTradeHandle);
  EXPECT_FALSE(PlayerTradeWindow);

  Start();
  HandleTradeConfirm(Bytes{2}.I32(kOtherId).str());
  EXPECT_EQ(Notices(), Strings{"Server取消交易"});
  EXPECT_FALSE(PlayerTradeHandle);
  // Without an open final question a cancellation is not answered to the server; the next test
  // shows the case where it is.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(TradeTest, TheFinalQuestionSendsTheAnswerAndANoCancelsLocally) {
  Start();
  HandleTradeConfirm(Bytes{4}.str());
  EXPECT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->NumberValue, 929);
  EXPECT_EQ(OKCancelForm->Prompt, "你确认要完成此交易吗？");
  // A yes only sends the answer. The trade goes on, its window modal again, until the server
  // reports the completion.
  OKCancelForm->Confirm();
  EXPECT_EQ(Sent(), Strings{"1C 01 02 03"});
  EXPECT_EQ(MenuHandler->Modal, PlayerTradeWindow.get());

  HandleTradeData(Item(kOwnId, 1, 40001, 1, 2));
  HandleTradeConfirm(Bytes{4}.str());
  // A no does not wait for the server: besides the answer, the trade ends here and the offered
  // piece is back in the bag.
  OKCancelForm->Cancel();
  EXPECT_EQ(Sent(), Strings{"1C 01 02 04"});
  EXPECT_FALSE(PlayerTradeHandle);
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
  // Each flag is flipped alone and flipped back at the end of the round, so each one is shown to
  // block the messages without the other.
  for (bool* off : {&trade->blocking, &trade->switchOn}) {
    *off = !*off;
    HandleTradeData(Item(kOwnId, 1, 40001, 1, 2));
    HandleTradeItems(Bytes().I32(kOwnId).I32(10).str());
    HandleTradeDone({});
    HandleTradeConfirm(Bytes{0}.I32(kOtherId).str());
    HandleTradeConfirm(Bytes{1}.I32(kOtherId).str());
    EXPECT_EQ(Role().money, 1000u);
    EXPECT_EQ(Trade().OwnCount, 0);
    EXPECT_TRUE(Notices().empty());
    EXPECT_TRUE(PlayerTradeHandle);
    *off = !*off;
  }
}

// Each message cut before its end is dropped; the cuts at record ends are whole messages.
TEST_F(TradeTest, EachMessageCutShortIsDropped) {
  // Both a trade and a shop are set up, because handlers leave early without them and the short
  // bodies would not be read.
  Start();
  Role().money = 0;
  CreateRuskStore();
  // The trade messages accept no shorter length, not even a kind byte alone. The refusal needs at
  // least its code byte, and the purchase and sale results, being lists, may even be empty.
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
  // The record has its full nine bytes, so here it is the negative price that is refused.
  EXPECT_THROW(HandleStoreOpen(Bytes().U16(1).U16(2).U8(3).I32(-4).str()), RangeError);
}

}  // namespace
