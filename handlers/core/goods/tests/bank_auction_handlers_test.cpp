// The money house's messages with the storage fee question, and the auction house's.
#include "handlers/core/goods/bank_auction_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/errors.h"
#include "base/file_log.h"
#include "features/trade/rusk_store.h"
#include "features/trade/sells_handle.h"
#include "features/trade/sells_main_form.h"
#include "handlers/core/vorn_forms_181.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/families/family_state.h"
#include "handlers/tests/item_fixture.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/temp_dir.h"
#include "ui/wb_dialogs.h"
#include "world/role/own_role.h"

namespace {

class BankTest : public ItemHandlerTest {
 protected:
  Twb_Role& Role() { return *wb_Role1; }
};

// The payload is kind, amount, new balance and, for kinds 2 and 3, a name. Kind 3 reports through
// a chat line instead of a notice, and kind 4 reports nothing, yet each kind sets the money and
// frees the bank.
TEST_F(BankTest, MoneyResultsByKindSetTheMoneyAndEndTheVisit) {
  struct Case {
    std::string payload;
    Strings notices, lines;
  };
  const Case cases[] = {
      {Bytes{0}.I32(50).I32(150).str(), {"您已经成功存入50元"}, {}},
      {Bytes{1}.I32(20).I32(130).str(), {"您已经成功提出20元"}, {}},
      {Bytes{2}.I32(30).I32(100).Raw("Wu").str(), {"你已成功汇款给Wu  30元，目前余额：100"}, {}},
      {Bytes{3}.I32(40).I32(140).Raw("Wu").str(), {}, {"你收到Wu汇给你 40元@12"}},
      {Bytes{4}.I32(0).I32(7).str(), {}, {}},
  };
  for (const Case& c : cases) {
    // The handler ends the visit on every pass, so the bank has to be put back before the next
    // case.
    bank->exists = true;
    HandleBankResult(c.payload);
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_EQ(std::exchange(link->lines, {}), c.lines);
    // The balance sits behind the kind byte and the four-byte amount, at offset 1 + 4 = 5.
    EXPECT_EQ(Role().money, LoadLe32(c.payload.data() + 5));
    EXPECT_EQ(Calls(), Strings{"FreeBank"});
  }
}

// Kind 0 stores, kind 1 takes out and kind 2 does nothing visible here. Storing carries the
// piece's variant as a last byte; taking out has none, so the item's default variant 3 is expected
// in the bag.
TEST_F(BankTest, StoringRemovesFreePiecesFirstAndTakingOutAsksTheListAgain) {
  DefineTestItem({.id = 58099, .kind = 20, .defaultVariant = 3});
  Give(58099, 3, 20, 1, 2);  // held only in a quick-use slot
  Role().AddMedicine(28001, 2);
  HandleMoneyHouseDeposit(Bytes{0}.U16(58099).U16(1).U16(1).I32(70).U8(2).str());
  EXPECT_EQ(Role().CountItemById(58099), 0);
  // Storing this item also empties the medicine chest, which held two medicines before the
  // message.
  EXPECT_TRUE(Role().MedicineChestEmpty());
  EXPECT_EQ(Role().money, 70u);
  EXPECT_EQ(link->lines, Strings{"钱庄老板:您的i099已经成功存入钱庄@10"});
  link->lines.clear();
  HandleMoneyHouseDeposit(Bytes{1}.U16(58099).U16(1).U16(2).I32(70).str());
  EXPECT_EQ(Role().CountFreeItemById(58099), 2);
  EXPECT_EQ(Role().bags[3][0].variant, 3);
  EXPECT_EQ(link->lines, Strings{"钱庄老板:您已经成功提出i099@10"});
  // The one request sent across both messages is the new query for the list, since taking out has
  // made the old one stale.
  EXPECT_EQ(Sent(), Strings{"23"});
  HandleMoneyHouseDeposit(Bytes{2}.str());
  EXPECT_TRUE(Sent().empty());
}

// The message is a deposit of four bytes followed by records of item, value, variant and count,
// seven bytes each. Mode 1 looks at the items and mode 0 at the deposit, so the same empty message
// ends in different calls.
TEST_F(BankTest, TheStoredListIsOrderedByItsTextsAndShownByMode) {
  bank->mode = 1;
  HandleBankList(Bytes().I32(0).U16(9).U16(1).U8(2).U16(3).U16(10000).U16(4).U8(5).U16(6).str());
  ASSERT_EQ(bank->stored.size(), 2u);
  // The order is that of text, not of numbers: "10000" sorts before "9" because '1' comes before
  // '9', although the message carried them the other way round.
  EXPECT_EQ(bank->stored[0].item, 10000);
  EXPECT_EQ(bank->stored[0].count, 6);
  EXPECT_EQ(bank->stored[1].item, 9);
  EXPECT_EQ(bank->stored[1].value, 1);
  EXPECT_EQ(bank->stored[1].variant, 2);
  EXPECT_EQ(Calls(), (Strings{"ClearReceiveList", "Deposit 0", "ShowStoredItems"}));
  HandleBankList(Bytes().I32(0).str());
  EXPECT_EQ(Calls(), (Strings{"ClearReceiveList", "Deposit 0", "CloseReceiveWindow"}));
  EXPECT_EQ(Notices(), Strings{"您没有任何物品"});
  bank->mode = 0;
  HandleBankList(Bytes().I32(25).str());
  EXPECT_EQ(Calls(), (Strings{"ClearReceiveList", "Deposit 25", "AskWithdraw"}));
  HandleBankList(Bytes().I32(0).str());
  // With neither a deposit nor the item mode there is nothing left to do at the bank, so the visit
  // ends and the talk is hidden.
  EXPECT_EQ(Calls(), (Strings{"ClearReceiveList", "Deposit 0", "FreeBank", "HideTalk"}));
  EXPECT_EQ(Notices(), Strings{"您在钱庄没有任何存款"});
  HandleBankList(Bytes().I32(0).str());  // no handle: nothing
  EXPECT_TRUE(Calls().empty());
}

// The limit is tested from both sides: 1002 records throw and 1001 are stored.
TEST_F(BankTest, AListOfMoreThan1001RecordsIsDroppedBeforeAnythingChanges) {
  Bytes list;
  list.I32(5);
  for (int i = 0; i < 1002; ++i) list.U16(uint16_t(i)).U16(0).U8(0).U16(1);
  EXPECT_THROW(HandleBankList(list), RangeError);
  EXPECT_TRUE(Calls().empty());
  // 1000 whole records and 3 bytes of the next: the count is within the limit, but the broken
  // record must reject the whole list, so not even the whole ones are stored.
  EXPECT_THROW(HandleBankList(list.str().substr(0, 4 + 7 * 1000 + 3)), RangeError);  // cut
  EXPECT_TRUE(bank->stored.empty());
  HandleBankList(list.str().substr(0, 4 + 7 * 1001));
  EXPECT_EQ(bank->stored.size(), 1001u);
}

// A dragged piece is asked for directly as a count of 1; otherwise a quantity is asked first and
// the fee question follows with the total.
TEST_F(BankTest, TheStorageFeeIsAskedForOnePieceOrForACount) {
  DefineTestItem({.id = 40001, .kind = 20});
  bank->dragging = true;
  HandleStorageFeeQuestion(Bytes().U16(40001).U16(1).U8(2).I32(15).str());
  EXPECT_EQ(Calls(), (Strings{"GetBankHandle", "StoreRequest 40001/1/2", "Fee 15"}));
  EXPECT_EQ(OKCancelForm->NumberValue, 1);
  EXPECT_NE(OKCancelForm->Prompt.find("i001 此物品储存的费用共要15元请问您愿意储存吗"),
            std::string::npos);
  OKCancelForm->Confirm();
  EXPECT_EQ(Calls(), Strings{"Store 1"});

  bank->dragging = false;
  HandleStorageFeeQuestion(Bytes().U16(40001).U16(1).U8(2).I32(15).str());
  EXPECT_EQ(TextInputForm->Prompt, "您将存入i001  请输入数量 1..5");
  TextInputForm->Cancel();
  // Reading the recorded calls also empties them, so the cases below start from a clean record.
  Calls();
  struct Case {
    bool ok;
    int32_t number;
    Strings calls;
    Strings notices;
  };
  // The allowed range is 1 to 5. Cancelling, 0 and -1 clear the work lists silently, while 6 also
  // tells the player why. Only the valid 4 keeps the lists, because the fee question that follows
  // still needs them.
  const Case cases[] = {
      {false, 3, {"ItemWindowModal", "ClearWorkLists"}, {}},
      {true, 0, {"ItemWindowModal", "ClearWorkLists"}, {}},
      {true, -1, {"ItemWindowModal", "ClearWorkLists"}, {}},
      {true, 6, {"ItemWindowModal", "ClearWorkLists"}, {"您没有那么多 i001 请重新输入"}},
      {true, 4, {"ItemWindowModal"}, {}},
  };
  for (const Case& c : cases) {
    StorageQuantityEntered(c.ok, c.number);
    EXPECT_EQ(Calls(), c.calls) << c.number;
    EXPECT_EQ(Notices(), c.notices) << c.number;
  }
  EXPECT_EQ(OKCancelForm->NumberValue, 4);
  // The fee in the message is per piece: 15 times the 4 entered makes 60.
  EXPECT_NE(OKCancelForm->Prompt.find("共要60元"), std::string::npos);
  // A negative fee is rejected before any question is asked about it.
  EXPECT_THROW(HandleStorageFeeQuestion(Bytes().U16(40001).U16(1).U8(2).I32(-1).str()), RangeError);
}

// Starts each test with an open auction house and one known item, 40001, which shows as "i001".
// Its helpers build the two main messages and a pop-up with a single rank line.
class AuctionTest : public ItemHandlerTest {
 protected:
  void SetUp() override {
    ItemHandlerTest::SetUp();
    DefineTestItem({.id = 40001, .kind = 20});
    NQV_SellsHandle::Open();
    // Opening the house may send requests of its own; they are discarded so that the tests see
    // only what the handlers send.
    Sent();
  }
  Twb_Role& Role() { return *wb_Role1; }
  // Channels are numbered from 1 in the messages and from 0 in the array, so channel 3 is
  // Sales[2].
  NQV_SellsSale& Sale(int32_t channel) { return SellsHandle->Sales[size_t(channel - 1)]; }
  // Message 56 of a kind: [kind][channel][item][value][variant][count][money].
  static std::string Result(uint8_t kind, uint16_t item, uint8_t count, int32_t money = 0) {
    // The channel is fixed at 2, the value at 1 and the variant at 2, matching the pieces the
    // tests put in the bag. A test of another channel has to write the bytes out.
    return Bytes{kind, 2}.U16(item).U16(1).U8(2).U8(count).I32(money).str();
  }
  // Message 55: the sale of a channel, then its queued items.
  static Bytes State(uint8_t channel, uint8_t saleState, int32_t bidder, int queued) {
    // The sale takes 16 bytes with the channel, and each queued item 6 more. Queued items get the
    // values 1, 2, 3 and so on, so a check can tell which one landed in which slot.
    Bytes state{channel};
    state.U16(40001).U16(7).U8(1).U8(saleState).I32(bidder).U8(4).I32(900);
    for (int i = 1; i <= queued; ++i) state.U16(40001).U16(uint16_t(i)).U8(0).U8(1);
    return state;
  }
  // The pop-up with one rank line of channel 2, open.
  NQV_SellsMainForm& RanksShown(int32_t rank) {
    NQV_SellsMainForm& window = *SellsMainWindow;
    window.ClearRanks();
    window.AddRank(2, "i001", rank);
    window.ShowRankPopup();
    MenuHandler->Tick();
    return window;
  }
};

// A state message is the full truth about its channel: whatever it does not carry is emptied, not
// kept from the message before.
TEST_F(AuctionTest, AChannelStateReplacesTheSaleAndItsWholeQueue) {
  HandleAuctionState(State(3, 2, kOtherId, 6));
  const NQV_SellsSale& sale = Sale(3);
  EXPECT_EQ(sale.Item, 40001);
  EXPECT_EQ(sale.Value, 7);
  EXPECT_EQ(sale.Kind, 1);
  EXPECT_EQ(sale.SaleState, 2);
  EXPECT_EQ(sale.ItemName, "i001");
  EXPECT_EQ(sale.BidderName, "Li");
  EXPECT_EQ(sale.SaleCounter, 4);
  EXPECT_EQ(sale.Price, 900);
  EXPECT_EQ(sale.Queue[4].Value, 5) << "the sixth queued item is not the channel's";
  EXPECT_EQ(sale.Queue[4].Spare, 1);
  EXPECT_EQ(sale.Queue[4].ItemName, "i001");

  HandleAuctionState(State(3, 2, 999, 1));
  EXPECT_EQ(sale.BidderName, "") << "a bidder the client does not know has no name";
  EXPECT_EQ(sale.Queue[0].Value, 1);
  EXPECT_EQ(sale.Queue[1].Item, 0) << "queue entries the message does not carry are empty";
  EXPECT_EQ(sale.Queue[1].ItemName, "");

  // A cut queue record or a channel outside 1..4 drops the message and changes nothing.
  const std::string full = State(3, 5, kOtherId, 2);
  // The first queued record is whole and the second is cut. The old sale state 2 survives instead
  // of the new 5, so the message is parsed completely before anything is written.
  EXPECT_THROW(HandleAuctionState(full.substr(0, full.size() - 3)), RangeError);
  EXPECT_EQ(sale.SaleState, 2);
  EXPECT_EQ(sale.Queue[1].Item, 0);
  const std::string channel5 = State(5, 0, kOtherId, 5);
  EXPECT_THROW(HandleAuctionState(channel5), RangeError);
  for (int32_t channel : {1, 2, 4}) EXPECT_EQ(Sale(channel).Item, 0) << channel;

  NQV_SellsMainForm::CloseAuction();
  Sent();
  HandleAuctionState(full);  // no auction house: ignored
  HandlePlayerRecord(Bytes().I32(kOtherId).U8(1).I32(5).str());
  HandleAuctionSlot(Bytes{1, 9}.str());
  EXPECT_TRUE(Sent().empty());
}

// Only sale state 0 counts as a start: state 1 leaves rank 4 alone, state 0 moves it to 3, and the
// same message with the pop-up hidden moves nothing.
TEST_F(AuctionTest, ASaleStartingAdvancesTheRanksOnlyWhileThePopupIsOpen) {
  NQV_SellsMainForm& window = RanksShown(4);
  HandleAuctionState(State(2, 1, kOtherId, 0));
  EXPECT_EQ(window.ChannelRanks[1], Strings{NQV_SellsMainForm::RankLine("i001", 4)});
  HandleAuctionState(State(2, 0, kOtherId, 0));
  EXPECT_EQ(window.ChannelRanks[1], Strings{NQV_SellsMainForm::RankLine("i001", 3)});
  window.RankPop->Visible = false;
  HandleAuctionState(State(2, 0, kOtherId, 0));
  EXPECT_EQ(window.ChannelRanks[1], Strings{NQV_SellsMainForm::RankLine("i001", 3)});
}

TEST_F(AuctionTest, AnOwnItemAboutToBeAuctionedRanksFirst) {
  NQV_SellsMainForm& window = RanksShown(3);
  // Written out by hand because Result is fixed at channel 2. The notice still appears for channel
  // 5; only the rank change needs a valid channel.
  HandleAuctionListing(Bytes{8, 5}.U16(40001).U16(1).U8(2).U8(0).I32(0).str());
  EXPECT_EQ(window.ChannelRanks[1], Strings{NQV_SellsMainForm::RankLine("i001", 3)})
      << "a channel outside 1..4 changes no rank";
  window.RankPop->Visible = false;
  HandleAuctionListing(Result(8, 40001, 0));
  EXPECT_EQ(window.ChannelRanks[1], Strings{NQV_SellsMainForm::RankLine("i001", 3)})
      << "only while the pop-up shows";
  window.RankPop->Visible = true;
  HandleAuctionListing(Result(8, 40001, 0));
  EXPECT_EQ(window.ChannelRanks[1], Strings{NQV_SellsMainForm::RankLine("i001", 1)});
  // The merged list shown in the pop-up has to follow the channel's own list, or the player would
  // see the old rank.
  EXPECT_EQ(window.MergedRanks.back(), NQV_SellsMainForm::RankLine("i001", 1));
  // Three messages give three notices, although only the last one changed a rank.
  EXPECT_EQ(Notices(), (Strings{"您的i001将在第5频道拍卖", "您的i001将在第2频道拍卖",
                                "您的i001将在第2频道拍卖"}));
}

// After the leading 32, each record is channel, item and rank. The channels come as 4, 2, 9 and 4:
// channel 9 is left out, and the two lines of channel 4 are brought together in the order they
// arrived.
TEST_F(AuctionTest, TheOwnRanksAnswerFillsThePopupByChannel) {
  DefineTestItem({.id = 40002, .kind = 20});
  HandleMiscVornForms(Bytes{32, 4}.U16(40002).U8(3).U8(2).U16(40001).U8(0).U8(9).U16(40001).U8(1)
                          .U8(4).U16(40001).U8(5).str());
  const NQV_SellsMainForm& window = *SellsMainWindow;
  // Two headers and three rank lines. HeaderIndex gives each channel's header position, 0 for
  // channel 2 and 2 for channel 4, with -1 for channels without lines.
  EXPECT_EQ(window.MergedRanks.size(), 5u);
  EXPECT_EQ(window.HeaderIndex, (std::array<int32_t, 4>{-1, 0, -1, 2}));
  EXPECT_EQ(window.MergedRanks[1], NQV_SellsMainForm::RankLine("i001", 0));
  EXPECT_EQ(window.MergedRanks[3], NQV_SellsMainForm::RankLine("i002", 3));
  EXPECT_EQ(window.MergedRanks[4], NQV_SellsMainForm::RankLine("i001", 5));
  EXPECT_EQ(window.RankPop->Count, 5);
  // A cut answer changes no list.
  EXPECT_THROW(HandleMiscVornForms(Bytes{32, 1}.U16(40001).U8(1).U8(2).U16(40001).str()),
               RangeError);
  EXPECT_EQ(window.MergedRanks.size(), 5u);
}

// Pieces offered for auction wait in state 21. Kinds 2 and 5 release them back to state 0, kind 4
// takes them away and sets the money; after an interruption, a final result also closes the house.
TEST_F(AuctionTest, ResultsReleaseOrTakeTheOfferedPiecesAndEndAnInterruption) {
  DefineTestItem({.id = 40943, .kind = 20});
  for (int i = 0; i < 3; ++i) Give(40001, 3, 21, 1, 2);
  Give(40943, 3, 21, 1, 2);
  HandleAuctionListing(Result(2, 40001, 1));
  EXPECT_EQ(Role().bags[3][0].state, 0);
  EXPECT_EQ(Role().bags[3][1].state, 21) << "one piece released per piece of the batch";
  HandleAuctionListing(Result(4, 40001, 2, 500));
  // Three pieces were given and a batch of two was sold, so one is left.
  EXPECT_EQ(Role().CountItemById(40001), 1);
  EXPECT_EQ(Role().money, 500u);
  HandleAuctionListing(Result(5, 40943, 1));
  EXPECT_EQ(Role().bags[3][3].state, 0);
  EXPECT_EQ(Calls(), Strings{"PouchLayout"});
  EXPECT_EQ(Notices(), (Strings{"该频道的拍卖物品已满", "您的i001已经拍卖成功", "拍卖失败"}));
  EXPECT_TRUE(SellsHandle) << "no forced close: the house stays";

  // The flag stands for a forced close whose last results are still to come. Kind 8 only announces
  // an auction, so it must leave both the flag and the house alone.
  FamilyStates().auctionInterrupted = true;
  HandleAuctionListing(Result(8, 40001, 1));  // not a final result
  EXPECT_TRUE(SellsHandle);
  HandleAuctionListing(Result(4, 40001, 0, 600));
  EXPECT_FALSE(FamilyStates().auctionInterrupted);
  EXPECT_FALSE(SellsHandle) << "a house opened since the forced close goes";
  EXPECT_FALSE(SellsMainWindow) << "with its window";
  EXPECT_EQ(Sent(), Strings{"24 02"});
  // The interruption has ended by now, so another final result must not send the closing request a
  // second time.
  HandleAuctionListing(Result(7, 40001, 0));
  EXPECT_TRUE(Sent().empty());
}

// Kind 1 has a longer layout of its own, so it is written out; the others share Result. The money
// column is the role's balance after each case and carries over, which is why the unknown kinds 12
// and 0 still expect 20, not the 10 they carry.
TEST_F(AuctionTest, ListingsPurchasesAndTheirNotices) {
  struct Case {
    std::string payload;
    Strings notices;
    uint32_t money;
  };
  const Case cases[] = {
      {Bytes{1, 2}.U16(40001).U16(1).U16(0).I32(1).I32(2).str(),
       {"您的i001已经列入第2拍卖频道"},
       0},
      {Result(3, 40001, 0), {"您的钱不够喔"}, 0},
      {Result(6, 40001, 0), {"拍卖失败您的物品将存放于镖局"}, 0},
      {Result(8, 40001, 0), {"您的i001将在第2频道拍卖"}, 0},
      {Result(9, 40001, 2, 40), {"您已经成功买到i001"}, 40},
      {Result(10, 40001, 2, 30), {"您已经成功买到i001您的物品将存放于镖局"}, 30},
      {Result(11, 40001, 2, 20), {"您已经成功买到"}, 20},
      {Result(12, 40001, 2, 10), {}, 20},
      {Result(0, 40001, 2, 10), {}, 20},
  };
  for (const Case& c : cases) {
    HandleAuctionListing(c.payload);
    EXPECT_EQ(Notices(), c.notices) << int(c.payload[0]);
    EXPECT_EQ(Role().money, c.money) << int(c.payload[0]);
  }
  // Three purchases of two pieces each were reported, but only two pieces are in the bag: kind 10,
  // for one, tells the player that the goods are kept elsewhere.
  EXPECT_EQ(Role().CountFreeItemById(40001), 2);
  EXPECT_THROW(HandleAuctionListing(Bytes{1, 2}.U16(40001).U16(1).U16(0).I32(-1).I32(2).str()),
               RangeError);
}

// A bid carries bidder, channel and price; the counter message carries channel and counter. Either
// one may touch only its own channel's sale.
TEST_F(AuctionTest, ANewBidAndTheCounterByChannel) {
  Sale(4).SaleCounter = 30;
  HandlePlayerRecord(Bytes().I32(kOtherId).U8(4).I32(77).str());
  EXPECT_EQ(Sale(4).BidderName, "Li");
  EXPECT_EQ(Sale(4).Price, 77);
  EXPECT_EQ(Sale(4).SaleCounter, 0) << "a new bid resets the counter";
  HandlePlayerRecord(Bytes().I32(999).U8(1).I32(5).str());
  EXPECT_EQ(Sale(1).BidderName, "");
  HandleAuctionSlot(Bytes{2, 9}.str());
  EXPECT_EQ(Sale(2).SaleCounter, 9);
  FamilyStates().auctionInterrupted = true;
  HandleAuctionSlot(Bytes{2, 12}.str());
  EXPECT_EQ(Sale(2).SaleCounter, 9) << "ignored after a forced close";
  // The interruption flag is still set here, so the channel is checked before the flag: an
  // impossible channel throws even when the message would otherwise be ignored.
  EXPECT_THROW(HandleAuctionSlot(Bytes{0, 9}.str()), RangeError);
  EXPECT_THROW(HandlePlayerRecord(Bytes().I32(1).U8(5).I32(5).str()), RangeError);
}

// Each message cut before its end is dropped.
TEST_F(AuctionTest, EachMessageCutShortIsDropped) {
  // Item mode is needed for the list case, and the bank is set up again by the function at the end
  // because a bank result ends the visit. The 4 marks a length that is no cut: a deposit without
  // records is a complete list.
  bank->mode = 1;
  ExpectCutsDropped(
      {
          {HandleBankResult, Bytes{0}.I32(1).I32(2).str(), {}},
          {HandleMoneyHouseDeposit, Bytes{0}.U16(1).U16(1).U16(0).I32(1).U8(0).str(), {}},
          {HandleMoneyHouseDeposit, Bytes{1}.U16(1).U16(1).U16(0).I32(1).str(), {}},
          {HandleBankList, Bytes().I32(1).U16(1).U16(1).U8(0).U16(1).str(), {4}},
          {HandleStorageFeeQuestion, Bytes().U16(1).U16(1).U8(0).I32(1).str(), {}},
          {HandleAuctionState, Bytes{1}.Zeros(15).str(), {}},
          {HandleAuctionListing, Result(9, 1, 0), {}},
          {HandleAuctionListing, Bytes{1, 2}.U16(1).U16(1).U16(0).I32(1).I32(2).str(), {}},
          {HandlePlayerRecord, Bytes().I32(1).U8(1).I32(1).str(), {}},
          {HandleAuctionSlot, Bytes{1, 1}.str(), {}},
      },
      [this] { bank->exists = true; });
}

// The tick's guard drops a cut message with its line in the error log; the records before the
// cut stay.
TEST_F(AuctionTest, TheGuardLogsADroppedStoreMessage) {
  TempDir folder;
  OpenClientLogs(folder.Path() + "/");
  CreateRuskStore();
  Bytes goods{0};
  // One record more than the shop holds: 201 records of 8 bytes and the leading byte make the 1609
  // bytes named in the log line, and 200 goods remain.
  for (int i = 0; i < 201; ++i) goods.U16(1).U16(0).I32(5);
  DispatchLogged(9, goods);
  DispatchLogged(40, Bytes().I32(1).U16(1).str());
  // The name is taken while the log object is still there, and the file is read only after the
  // logs are closed.
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  EXPECT_EQ(RuskStore->GoodsCount, 200);
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  EXPECT_NE(log.find("message 9, first byte 0 (1609 bytes) dropped: message 9: the goods list is "
                     "full"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("message 40, first byte 1 (6 bytes) dropped"), std::string::npos) << log;
}

}  // namespace
