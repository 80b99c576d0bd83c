/*
 * Tests the stall purchase window against a role whose money, goods and strength are set per case.
 * Each test builds a StallEntry with Offer, shows it with ShowStallTradeOffer, then reads the
 * window or drives its editor and buy button. The flag picks one of two separate window globals,
 * StallTradeFormK for a rented stall and StallTradeFormB otherwise. An offer must be shown before
 * Window is called, since Window dereferences that global.
 */
#include "features/trade/stall_trade_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "windows/tests/store_fixture.h"

namespace {

constexpr uint16_t kOfferGoods = 45000, kOfferBarter = 45001, kOfferHeavyGoods = 45002,
                   kOfferFiller = 45003;
constexpr uint16_t kOfferPouch = 40943;
// The variant given to the offers and to the pieces that count as payment; a barter piece of
// variant 6 pays for nothing.
constexpr uint8_t kOfferIntact = 7;

class StallTradeFormTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    DefineItem(kOfferGoods, 20, 1, 0, kOfferIntact);
    DefineItem(kOfferBarter, 20, 1, 0, kOfferIntact);
    DefineItem(kOfferHeavyGoods, 20, 1, 10, kOfferIntact);
    DefineItem(kOfferFiller);
    DefineItem(kOfferPouch, 20, 1, 0, kOfferIntact);
    role().strength = 200;
    role().viewedStallOwner = 0x01020304;
    role().viewedStallSlot = 6;
  }
  // The price of one piece has two parts: barterCount pieces of item barter, and money. Zeros
  // leave a part out, and an offer with neither cannot be bought.
  static StallEntry Offer(uint16_t id, uint16_t stock, uint16_t barter, uint16_t barterCount,
                          uint32_t money) {
    StallEntry e;
    e.id = id;
    e.value = 2;
    e.variant = kOfferIntact;
    e.count = stock;
    e.price1 = barter;
    e.price2 = barterCount;
    e.price3 = money;
    return e;
  }
  // Adds the pieces one by one, and each takes one of the 300 places: 297 fillers leave room for
  // 3.
  void Carry(uint16_t id, int32_t pieces, uint8_t variant = 0) {
    for (int32_t k = 0; k < pieces; ++k) role().AddItem(id, 0, variant, 0);
  }
  StallTradeForm& Window(bool rented = false) {
    if (rented) return *StallTradeFormK;
    return *StallTradeFormB;
  }
};

// The prompt's upper number is the smallest of the limits: 950 money at 100 each gives 9, and 450
// money with 7 barter pieces at 100 and 1 each gives 4, not 7. When a limit falls to 0, the
// refusal replaces the prompt and the editor and buy button are hidden.
TEST_F(StallTradeFormTest, TheOfferIsBoundByMoneyStockBarterRoomAndWeight) {
  struct Case {
    const char* what;
    StallEntry offer;
    uint32_t money;
    int32_t intactBarter, usedBarter, carried, strength;
    const char* prompt;
  };
  const char* const kNothing = "没有足够的金钱或物品可购买或负重不足";
  const Case cases[] = {
      {"money", Offer(kOfferGoods, 300, 0, 0, 100), 950, 0, 0, 0, 200, "请问要买几个？(1..9)"},
      {"stock", Offer(kOfferGoods, 5, 0, 0, 100), 950, 0, 0, 0, 200, "请问要买几个？(1..5)"},
      {"barter", Offer(kOfferGoods, 300, kOfferBarter, 2, 0), 0, 7, 4, 0, 200,
       "请问要买几个？(1..3)"},
      {"both", Offer(kOfferGoods, 300, kOfferBarter, 1, 100), 450, 7, 0, 0, 200,
       "请问要买几个？(1..4)"},
      {"weight", Offer(kOfferHeavyGoods, 300, 0, 0, 1), 950, 0, 0, 0, 5, "请问要买几个？(1..2)"},
      {"room", Offer(kOfferGoods, 300, 0, 0, 1), 950, 0, 0, 297, 200, "请问要买几个？(1..3)"},
      {"full", Offer(kOfferGoods, 300, 0, 0, 1), 950, 0, 0, 300, 200, kNothing},
      {"no price", Offer(kOfferGoods, 300, 0, 0, 0), 950, 0, 0, 0, 200, kNothing},
      {"poor", Offer(kOfferGoods, 300, 0, 0, 100), 99, 0, 0, 0, 200, kNothing},
      {"overloaded", Offer(kOfferHeavyGoods, 300, 0, 0, 1), 950, 0, 0, 0, 0, kNothing},
  };
  for (const Case& c : cases) {
    role().ClearItems();
    role().money = c.money;
    role().strength = uint8_t(c.strength);
    Carry(kOfferBarter, c.intactBarter, kOfferIntact);
    // Worn pieces do not pay: in the barter case 7 intact ones at 2 each give 3, while counting
    // these 4 as well would give 5.
    Carry(kOfferBarter, c.usedBarter, kOfferIntact - 1);
    Carry(kOfferFiller, c.carried);
    ShowStallTradeOffer(false, c.offer);
    const StallTradeForm& w = Window();
    EXPECT_EQ(w.Prompt, c.prompt) << c.what;
    // Compares pointers, not text, so a refused case has to name kNothing itself and not repeat
    // its wording.
    const bool buys = c.prompt != kNothing;
    EXPECT_EQ(w.CountEditor->Visible, buys) << c.what;
    EXPECT_EQ(w.BuyButton->Visible, buys) << c.what;
    EXPECT_EQ(MenuHandler->Modal, &w) << c.what;
  }
}

// Carrying more than the 300 places leaves no room, not a negative count.
TEST_F(StallTradeFormTest, RoomBelowNothingCountsAsNone) {
  role().money = 950;
  Carry(kOfferFiller, 305);
  EXPECT_EQ(StallTradeForm::MaxPurchase(Offer(kOfferGoods, 300, 0, 0, 1)), 0);
  role().ClearItems();
  Carry(kOfferFiller, 290);
  EXPECT_EQ(StallTradeForm::MaxPurchase(Offer(kOfferGoods, 300, 0, 0, 1)), 10);
}

// The price text joins both parts with a plus sign and drops a part that is zero.
TEST_F(StallTradeFormTest, TheOfferShowsItsStockAndPrice) {
  struct Case {
    StallEntry offer;
    const char* price;
  };
  const Case cases[] = {{Offer(kOfferGoods, 5, kOfferBarter, 2, 100), "item45001 x 2 + 金钱 100"},
                        {Offer(kOfferGoods, 5, kOfferBarter, 2, 0), "item45001 x 2"},
                        {Offer(kOfferGoods, 5, 0, 0, 100), "金钱 100"}};
  for (const Case& c : cases) {
    ShowStallTradeOffer(true, c.offer);
    EXPECT_EQ(Window(true).StockText, "还剩5个");
    EXPECT_EQ(Window(true).PriceText, c.price);
  }
  EXPECT_FALSE(StallTradeFormB) << "the rented stall's offer opens its own window";
}

TEST_F(StallTradeFormTest, BuyingSendsTheCountWithinTheOfferAndCloses) {
  struct Case {
    bool rented;
    const char* typed;
    uint16_t sent;
  };
  const Case cases[] = {{false, "50", 9}, {false, "3", 3}, {true, "99999", 9}, {true, "9", 9}};
  for (const Case& c : cases) {
    role().money = 950;
    ShowStallTradeOffer(c.rented, Offer(kOfferGoods, 300, 0, 0, 100));
    Window(c.rented).CountEditor->SetText(c.typed);
    Window(c.rented).BuyClick();
    // After the two command bytes come the stall owner, low byte first, the slot 6, and the count
    // as low and high byte.
    EXPECT_EQ(TakeRequests(),
              std::vector<std::string>{Raw({160, c.rented ? 48 : 27, 4, 3, 2, 1, 6, c.sent, 0})})
        << c.typed;
    EXPECT_FALSE(StallTradeFormB) << c.typed;
    EXPECT_FALSE(StallTradeFormK) << c.typed;
    EXPECT_EQ(MenuHandler->Modal, nullptr);
  }
}

// "+5", " 5" and "5a" would pass a lenient conversion such as strtol, so the text has to be digits
// throughout. A refusal leaves the window open for another try.
TEST_F(StallTradeFormTest, ACountThatIsNoPositiveNumberIsRefused) {
  role().money = 950;
  ShowStallTradeOffer(false, Offer(kOfferGoods, 300, 0, 0, 100));
  for (const char* typed : {"", "0", "00", "+5", " 5", "5a"}) {
    Window().CountEditor->SetText(typed);
    Window().BuyClick();
    EXPECT_TRUE(TakeRequests().empty()) << typed;
    EXPECT_EQ(NoticeTexts().back(), "请输入大于1的整数") << typed;
    EXPECT_TRUE(StallTradeFormB) << typed;
  }
  // The editor keeps five digits: a typed count stays within the request's 16 bits.
  EXPECT_EQ(Window().CountEditor->MaxLength, 5);
}

TEST_F(StallTradeFormTest, PayingWithTheBeltPouchNeedsItEmpty) {
  // Four intact pouches cover the price, so the refusal comes from the occupied pocket and not
  // from a lack of payment.
  Carry(kOfferPouch, 4, kOfferIntact);
  role().pocket[0].id = kOfferGoods;
  for (const uint16_t bought : {kOfferGoods, kOfferPouch}) {
    StallEntry offer = Offer(bought, 300, kOfferPouch, 1, 0);
    ShowStallTradeOffer(false, offer);
    Window().CountEditor->SetText("1");
    Window().BuyClick();
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(NoticeTexts().back(), "请先卸下霹雳腰包上的东西");
  }
  // Buying the pouch itself with money is not held back.
  role().money = 10;
  ShowStallTradeOffer(false, Offer(kOfferPouch, 300, 0, 0, 1));
  Window().CountEditor->SetText("1");
  Window().BuyClick();
  EXPECT_EQ(TakeRequests().size(), 1u);
}

TEST_F(StallTradeFormTest, TheGoodsPictureShowsTheItemPopupWhileTheMouseIsOverIt) {
  role().money = 950;
  ShowStallTradeOffer(false, Offer(kOfferGoods, 5, 0, 0, 100));
  StallTradeForm& w = Window();
  MenuHandler->SetMousePos(w.Left + 30, w.Top + 149);
  w.Paint();
  w.Paint();
  ASSERT_EQ(kit->shown.size(), 1u) << "once on entering";
  EXPECT_EQ(kit->shown[0].id, kOfferGoods);
  EXPECT_EQ(kit->shown[0].value, 2);
  EXPECT_EQ(kit->shown[0].price, -1);
  EXPECT_EQ(kit->shown[0].x, w.Left - 120);
  EXPECT_EQ(kit->shown[0].y, w.Top);
  // The popup's count receives the offer's variant, 7, not its stock of 5.
  EXPECT_EQ(kit->shown[0].count, kOfferIntact);
  MenuHandler->SetMousePos(w.Left + 150, w.Top + 100);
  w.Paint();
  EXPECT_FALSE(w.ItemInfoShown);
  EXPECT_EQ(kit->shown.size(), 1u);
}

TEST_F(StallTradeFormTest, ANewOfferReplacesTheShownOneAndClosingLeavesTheTarget) {
  role().money = 950;
  ShowStallTradeOffer(false, Offer(kOfferGoods, 5, 0, 0, 100));
  StallTradeForm* first = StallTradeFormB.get();
  // The shown window is reused and its limit worked out again: stock 2 is now below the 9 that
  // money allows.
  ShowStallTradeOffer(false, Offer(kOfferGoods, 2, 0, 0, 100));
  EXPECT_EQ(StallTradeFormB.get(), first);
  EXPECT_EQ(first->Prompt, "请问要买几个？(1..2)");
  CloseStallTradeForm(false);
  // No rented window is open, so this call has nothing to close and must do no harm.
  CloseStallTradeForm(true);
  EXPECT_FALSE(StallTradeFormB);
  EXPECT_EQ(role().viewedStallOwner, 0x01020304);
}

}  // namespace
