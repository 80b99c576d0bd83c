// The stored-value card market: offer records, the list's rows and scrolling, buying and
// withdrawing, and the price form's checks and the offer it sends.
#include "features/trade/card_market.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/item_table.h"
#include "features/trade/card_price_form.h"
#include "features/trade/mall_store.h"
#include "net/msg_fields.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "ui/wb_scroll.h"
#include "windows/tests/store_fixture.h"
#include "world/scene/client_switches.h"

namespace {

using Requests = std::vector<std::string>;
using Strings = std::vector<std::string>;

// Offers from this seller count as the player's own; the default seller 1000 in OfferSpec is
// someone else.
constexpr int32_t kOwnId = 7;  // the fixture's role
// SetUp defines both items and gives them different classes; that of the second, 4, is one the
// price form refuses to trade.
constexpr uint16_t kTradable = 28001, kBarred = 28002;

struct OfferSpec {
  int32_t seller = 1000;
  int32_t price = 100;
  uint16_t count = 0, item = 0, value = 0;
  uint8_t kind = 0, type = 0;
  std::string name = "Ann";
};

// Packs an offer as the market reads it: 19 bytes up to the kind, a length byte at offset 19, 16
// bytes for the name and the type, 37 in all. A name may have at most 16 characters, or the record
// grows.
std::string Record(const OfferSpec& o) {
  std::string r = MsgPackInt(o.seller) + MsgPackWord(30) + MsgPackWord(31) + MsgPackInt(o.price) +
                  MsgPackWord(o.count) + MsgPackWord(o.item) + MsgPackWord(o.value) + char(o.kind);
  // Unused name bytes stay zero, so the record's length doesn't depend on the name.
  std::string name(17, '\0');
  name[0] = char(o.name.size());
  name.replace(1, o.name.size(), o.name);
  return r + name + char(o.type);
}

class CardMarketTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    DefineItem(kTradable, 20, 1);
    DefineItem(kBarred, 20, 4);
  }
  Ttal_MonthCard_info_type& Market(const std::vector<OfferSpec>& offers) {
    std::vector<std::string> records;
    for (const OfferSpec& o : offers) records.push_back(Record(o));
    // Refills the window if the market is already open, so references from earlier calls see the
    // new list. Once the market has closed they are dead.
    ShowCardMarket(records);
    return *CardMarketForm;
  }
  // The action label a (0..3) clicked on the screen.
  void Act(int32_t a) {
    // From the left: sell, which opens the price form, withdraw the own offer, buy the selected
    // one, and open the mall.
    const int32_t xs[] = {335, 470, 540, 650};
    CardMarketForm->MouseDown(kLeftButton, xs[a], 460);
  }
  static std::string Request(uint8_t sub, const std::string& fields = {}) {
    // Each market request starts with code 155 and a byte that names the action; the fields follow
    // directly.
    return std::string{char(155), char(sub)} + fields;
  }
};

TEST_F(CardMarketTest, OnlyWholeRecordsOfThirtySevenBytesAreRead) {
  const std::string whole = Record({.seller = 9,
                                    .price = -5,
                                    .count = 2,
                                    .item = kTradable,
                                    .value = 3,
                                    .kind = 4,
                                    .type = 1,
                                    .name = "Bob"});
  // Tries every shorter length, from an empty record up, and one byte too many; only exactly 37
  // bytes may parse.
  for (size_t n = 0; n <= whole.size() + 1; ++n) {
    const std::string record = n <= whole.size() ? whole.substr(0, n) : whole + "x";
    EXPECT_EQ(Ttal_MonthCardOffer::Parse(record).has_value(), n == whole.size()) << n;
  }
  const Ttal_MonthCardOffer offer = *Ttal_MonthCardOffer::Parse(whole);
  EXPECT_EQ(offer.seller, 9);
  EXPECT_EQ(offer.points, 30);
  EXPECT_EQ(offer.days, 31);
  EXPECT_EQ(offer.price, -5);
  EXPECT_EQ(offer.itemCount, 2);
  EXPECT_EQ(offer.item, kTradable);
  EXPECT_EQ(offer.itemValue, 3);
  EXPECT_EQ(offer.itemKind, 4);
  EXPECT_EQ(offer.sellerName, "Bob");
  EXPECT_EQ(offer.type, 1);
  // A name length past its field keeps to the field.
  std::string longName = whole;
  // Offset 19 is the name's length byte. 200 would reach beyond the record, so the parser has to
  // limit it to the 16 bytes the field has.
  longName[19] = char(200);
  EXPECT_LE(Ttal_MonthCardOffer::Parse(longName)->sellerName.size(), 16u);
  // A list refills the one window; a broken record is skipped.
  Market({{}, {}});
  // The list before had two offers, so a count of 1 shows both that the old ones are gone and that
  // the 20-byte record was left out.
  ShowCardMarket({Record({}), whole.substr(0, 20)});
  EXPECT_EQ(CardMarketForm->OfferCount(), 1);
  EXPECT_TRUE(MenuHandler->IsRegistered(CardMarketForm.get()));
}

TEST_F(CardMarketTest, BuyingChecksMoneyItemsAndSellerThenSendsByType) {
  // An offer can ask for money, for pieces of an item or for neither, and equality is enough: 100
  // pays a price of 100, 3 pieces meet a count of 3. A negative price needs no money. Type 0 is
  // bought with action 61 and type 1 with 67; type 2 sends and tells nothing.
  struct Case {
    const char* name;
    OfferSpec offer;
    uint32_t money;
    int32_t pieces;  // of the tradable item held
    std::string sent;
    const char* notice;
  };
  const std::string seller = MsgPackInt(1000);
  const Case cases[] = {
      {"money enough", {.price = 100}, 100, 0, Request(61, seller), nullptr},
      {"money short", {.price = 100}, 99, 0, "", "金额或所需物品数量不足"},
      {"negative price, nothing held", {.price = -1}, 0, 0, Request(61, seller), nullptr},
      {"items short",
       {.price = 0, .count = 3, .item = kTradable},
       0,
       2,
       "",
       "金额或所需物品数量不足"},
      {"items enough, type 1",
       {.price = 0, .count = 3, .item = kTradable, .type = 1},
       0,
       3,
       Request(67, seller),
       nullptr},
      {"no seller", {.seller = 0, .price = -1}, 0, 0, "", "金额或所需物品数量不足"},
      {"unknown type", {.price = -1, .type = 2}, 0, 0, "", nullptr},
  };
  for (const Case& c : cases) {
    role().money = c.money;
    // Pieces left over from the case before would otherwise help to meet this one's count.
    role().ClearItems();
    for (int32_t i = 0; i < c.pieces; ++i) role().AddItem(kTradable, 0, 0, 0);
    kit->notices.clear();
    // The list starts 80 below the window's top at 40 and its rows are 21 high, so 85 is 5 pixels
    // into row 0.
    Market({c.offer}).MouseDown(kLeftButton, 280 + 100, 40 + 85);  // row 0
    ASSERT_EQ(CardMarketForm->Selected, 0) << c.name;
    Act(2);
    const Requests sent = TakeRequests();
    EXPECT_EQ(sent, c.sent.empty() ? Requests{} : Requests{c.sent}) << c.name;
    EXPECT_EQ(NoticeTexts(), c.notice ? Strings{c.notice} : Strings{}) << c.name;
    // A refusal leaves the market open so that another offer can be chosen.
    EXPECT_EQ(bool(CardMarketForm), c.sent.empty()) << c.name << ": closed after a purchase";
  }
}

TEST_F(CardMarketTest, BuyingWithoutASelectionAsksForOne) {
  Market({{}});
  Act(2);
  EXPECT_EQ(NoticeTexts(), Strings{"请选择欲购买的储值卡"});
  Market({});
  Act(2);
  // Notices add up over the test, so a count still at 1 means that an empty market gives no
  // further one.
  EXPECT_EQ(NoticeTexts().size(), 1u);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(CardMarketTest, WithdrawingFindsTheOwnOffer) {
  Market({{.seller = 1000}});
  Act(1);
  EXPECT_EQ(NoticeTexts(), Strings{"你并未贩卖储值卡"});
  EXPECT_TRUE(TakeRequests().empty());
  for (const uint8_t type : {0, 1}) {
    // The own offer is found by its seller id with nothing selected, here behind another seller's.
    // Its type picks the action: 60 for type 0, 66 for type 1.
    Market({{.seller = 1000}, {.seller = kOwnId, .type = type}});
    Act(1);
    EXPECT_EQ(TakeRequests(), Requests{Request(type == 0 ? 60 : 66)});
    EXPECT_FALSE(CardMarketForm);
  }
}

TEST_F(CardMarketTest, TheMallLabelOpensTheMallAndClosesTheMarket) {
  Market({});
  Act(3);
  EXPECT_FALSE(CardMarketForm);
  ASSERT_TRUE(MallStore);
  EXPECT_TRUE(MallStore->Visible);
  EXPECT_EQ(TakeRequests(), Requests{"1w"});
}

TEST_F(CardMarketTest, TheListScrollsFourteenRowsAndPlacesTheThumb) {
  Ttal_MonthCard_info_type& market = Market(std::vector<OfferSpec>(20));
  EXPECT_EQ(market.RowsShown, 14);
  for (int i = 0; i < 10; ++i) market.ScrollDown();
  // 20 offers less 14 rows leave 6 as the last top line, so ten steps stop there.
  EXPECT_EQ(market.TopLine, 6);
  EXPECT_EQ(market.Thumb->Top, Ttal_MonthCard_info_type::kThumbMax);
  market.ScrollUp();
  EXPECT_EQ(market.Thumb->Top, 42 + 303 * 5 / 6);
  // Half way is 151 pixels down, and 151 * 6 / 303 is about 2.99. The line is cut down to 2 and
  // not rounded to 3, unlike in the trade list box.
  market.Thumb->Top = 42 + 303 / 2;
  market.ThumbMoved();
  EXPECT_EQ(market.TopLine, 2);
  market.MouseDown(kLeftButton, 280 + 100, 40 + 80 + 21 * 13 + 5);
  EXPECT_EQ(market.Selected, 15);
  Ttal_MonthCard_info_type& few = Market(std::vector<OfferSpec>(3));
  EXPECT_EQ(few.RowsShown, 3);
  few.ScrollDown();
  EXPECT_EQ(few.TopLine, 0);
  EXPECT_EQ(few.Thumb->Top, 42);
  few.MouseDown(kLeftButton, 280 + 100, 40 + 80 + 21 * 5 + 5);  // below the rows shown
  // A press below the last offer selects nothing, and -1 stands for that.
  EXPECT_EQ(few.Selected, -1);
}

// The first two characters stay and the digits behind them are padded with zeros to eight, so
// AB123 becomes AB00000123. Spaces around the digits don't count. An empty result means refusal:
// no digits, more than eight, or a sign or letter among them.
TEST(CardNumberTest, TwoCharactersAndTheRestInEightDigits) {
  const struct {
    const char* number;
    const char* sent;
  } cases[] = {{"AB123", "AB00000123"},
               {"AB 12 ", "AB00000012"},
               {"AB12345678", "AB12345678"},
               {"AB", ""},
               {"ABx1", ""},
               {"AB-1", ""},
               {"A", ""},
               {"AB123456789", ""}};
  for (const auto& c : cases) EXPECT_EQ(CardNumberText(c.number), c.sent) << c.number;
}

class CardPriceFormTest : public CardMarketTest {
 protected:
  void TearDown() override {
    // The switch is global and would otherwise give the following tests a privileged role, also
    // when a test stops half way.
    GmSwitch = 0;
    CardMarketTest::TearDown();
  }
  Ttal_InputPriceForm& Form(const Strings& fields) {
    Market({});
    Act(0);
    Ttal_InputPriceForm& form = *CardPriceForm;
    // The fields are card number, password, item name, pieces and money, in this order. A shorter
    // list leaves the remaining editors as they are.
    for (size_t i = 0; i < fields.size(); ++i) form.Editors[i]->SetText(fields[i]);
    return form;
  }
  static std::string Offer(uint8_t sub, const std::string& number, const std::string& password,
                           int32_t money, uint16_t count, uint16_t item, uint8_t kind) {
    // Number and password go out without lengths in front, so the expected text must already be
    // the padded number.
    return Request(sub, MsgPackInt(kOwnId) + number + password + MsgPackInt(money) +
                            MsgPackWord(count) + MsgPackWord(item) + MsgPackWord(0) + char(kind));
  }
};

TEST_F(CardPriceFormTest, AnAcceptedOfferGoesOutAndClosesBothWindows) {
  const std::string sixteen(16, '9'), pass16(16, 'p');
  // 65000 pieces and 6000000 money are the highest values let through; one more of either is
  // refused in the next test. A price in pieces sends money 0, and one in money sends item and
  // count 0. A card number of sixteen digits goes out as typed, with action 65 in place of 59.
  const struct {
    Strings fields;
    std::string sent;
  } cases[] = {
      {{"AB123", "password1", "", "", "5000"}, Offer(59, "AB00000123", "password1", 5000, 0, 0, 0)},
      {{"AB123", "password1", "item28001", "65000", ""},
       Offer(59, "AB00000123", "password1", 0, 65000, kTradable, 20)},
      {{"CD9", "0123456789abcdef", "", "", "6000000"},
       Offer(59, "CD00000009", "0123456789abcdef", 6000000, 0, 0, 0)},
      {{sixteen, pass16, "", "", "1"}, Offer(65, sixteen, pass16, 1, 0, 0, 0)},
  };
  for (const auto& c : cases) {
    Form(c.fields).OKButton->MouseDown(kLeftButton, 0, 0);
    EXPECT_EQ(TakeRequests(), Requests{c.sent}) << c.fields[0];
    // The first notice is read only when the check fails, that is, when there is one.
    EXPECT_TRUE(NoticeTexts().empty()) << NoticeTexts()[0];
    EXPECT_FALSE(CardPriceForm);
    EXPECT_FALSE(CardMarketForm);
  }
}

TEST_F(CardPriceFormTest, RefusalsTellAndFocusTheirFieldAndSendNothing) {
  // The checks run from field to field, and the first failure decides the focus. A count without a
  // name points to the name, a name without a count to the count even when money is given, and
  // with none of the three the money is asked for. A count or price that isn't a plain number or
  // is too high is also emptied; the other refusals leave the text to be corrected.
  const struct {
    Strings fields;
    const char* notice;
    int32_t focus;
    bool cleared;
  } cases[] = {
      {{"", "password1", "", "", "1"}, "请输入正确数字", 0, false},
      {{"AB1", "12345678", "", "", "1"}, "请输入正确数字", 1, false},
      {{"AB1", "password1", "nothing", "1", ""}, "无此样物品,请输入正确的物品名称", 2, false},
      {{"AB1", "password1", "item28002", "1", ""}, "此样物品不能交易", 2, false},
      {{"AB1", "password1", "", "3", ""}, "请输入物品名称", 2, false},
      {{"AB1", "password1", "item28001", "", "1"}, "请输入正确数字", 3, false},
      {{"AB1", "password1", "", "", ""}, "请输入正确数字", 4, false},
      {{"AB1", "password1", "item28001", "1a", ""}, nullptr, 3, true},
      {{"AB1", "password1", "item28001", "65001", ""}, "交易数量不能超过 65000", 3, true},
      {{"AB1", "password1", "", "", "+5"}, nullptr, 4, true},
      {{"AB1", "password1", "", "", "6000001"}, "交易金额不能超过 6000000", 4, true},
      {{"ABCDEFGHIJK", "password1", "", "", "1"}, "请输入正确数字", 0, false},
      {{"ABCD", "password1", "", "", "1"}, "请输入正确数字", 0, false},
      {{std::string(16, '9'), "password1", "", "", "1"}, "请输入正确数字", 0, false},
  };
  for (const auto& c : cases) {
    kit->notices.clear();
    Ttal_InputPriceForm& form = Form(c.fields);
    form.SubmitOffer();
    EXPECT_TRUE(TakeRequests().empty()) << c.fields[0] << c.fields[4];
    EXPECT_EQ(NoticeTexts(), c.notice ? Strings{c.notice} : Strings{}) << c.fields[3];
    EXPECT_EQ(MenuHandler->Focus, form.Editors[size_t(c.focus)]) << c.fields[3];
    EXPECT_EQ(MenuHandler->Modal, &form);
    if (c.cleared) {
      EXPECT_TRUE(form.Editors[size_t(c.focus)]->RawText.empty());
    }
    ASSERT_TRUE(CardMarketForm);
    // A refusal keeps the form open, so it is closed by hand before the next case opens a new one.
    form.CloseForm();
  }
}

TEST_F(CardPriceFormTest, APrivilegedRoleSendsItsLastOfferAgainUnchanged) {
  const Strings fields = {"AB123", "password1", "", "", "5000"};
  const std::string offer = Offer(59, "AB00000123", "password1", 5000, 0, 0, 0);
  // Not privileged: no button, and the offer is not kept.
  EXPECT_EQ(Form(fields).ResendButton, nullptr);
  CardPriceForm->SubmitOffer();
  EXPECT_EQ(TakeRequests(), Requests{offer});
  // Has to be set before the form is opened, because the button is made together with the form.
  GmSwitch = 1;
  Ttal_InputPriceForm& form = Form({});
  ASSERT_NE(form.ResendButton, nullptr);
  EXPECT_EQ(form.ResendButton->Left, 0);
  EXPECT_EQ(form.ResendButton->Top, 0);
  EXPECT_EQ(form.ResendButton->Width, 48);
  EXPECT_EQ(form.ResendButton->Height, 20);
  EXPECT_EQ(form.ResendButton->Picture, FindKitPicture("flw002"));
  // A press each time the last one has been shown.
  const auto press = [](Twb_Button* button) {
    button->State = 0;
    button->MouseDown(kLeftButton, 0, 0);
  };
  press(form.ResendButton);
  // An offer has gone out before, but from a role without the privilege, so there is nothing to
  // send again.
  EXPECT_TRUE(TakeRequests().empty()) << "nothing before the first offer";
  // The distance of f from the first element is the field's index.
  for (const std::string& f : fields) form.Editors[&f - fields.data()]->SetText(f);
  form.SubmitOffer();
  EXPECT_EQ(TakeRequests(), Requests{offer});
  // The next form sends it again, as often as pressed, and changes nothing else.
  Ttal_InputPriceForm& next = Form({"CD1"});
  press(next.ResendButton);
  press(next.ResendButton);
  EXPECT_EQ(TakeRequests(), (Requests{offer, offer}));
  EXPECT_TRUE(NoticeTexts().empty());
  // The resent offer has the old number, while the one typed here stays in its editor.
  EXPECT_EQ(next.Text(Ttal_InputPriceForm::kNumber), "CD1");
  EXPECT_TRUE(CardPriceForm);
  EXPECT_TRUE(CardMarketForm);
  // The privilege lost while the form is open: the button stays and sends nothing.
  GmSwitch = 0;
  // The switch is looked at again on each press; a button left on screen gives no right to send.
  press(next.ResendButton);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(CardPriceFormTest, FieldsKeepTheirLengthsAndOnlyFieldsTakeTheFocus) {
  Ttal_InputPriceForm& form = Form({});
  // Five digits are just enough for 65000 pieces and seven for 6000000 money. Typing 25 characters
  // goes past every limit.
  const size_t limits[] = {16, 16, 20, 5, 7};
  for (size_t i = 0; i < std::size(limits); ++i) {
    for (int k = 0; k < 25; ++k) form.Editors[i]->CharInput('1');
    EXPECT_EQ(form.Editors[i]->RawText.size(), limits[i]) << i;
  }
  form.FocusField(3);
  form.FocusField(5);  // no such field: only modal
  EXPECT_EQ(MenuHandler->Focus, form.Editors[3]);
  EXPECT_EQ(MenuHandler->Modal, &form);
}

}  // namespace
