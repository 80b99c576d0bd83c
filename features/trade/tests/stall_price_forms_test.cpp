/*
 * Follows a stall's sale prices from the list of goods to the server and back. A line picked in
 * the price window opens the input window; confirmed fields go out as a request and wait as a
 * pending record, and the line turns red when that record is applied. The trade-skill stall and
 * the rented stall take the same steps with their own windows, records and request numbers. A
 * plain form takes the goods window's place, so the tests can see who gets modality back. The
 * slogan lines are checked on the same fixture.
 */
#include "features/trade/stall_price_forms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/gb_big5.h"
#include "features/trade/b_list_box.h"
#include "features/trade/stall_hawk_form.h"
#include "features/trade/stall_input_price_form.h"
#include "features/trade/stall_pending_prices.h"
#include "gfx/text_setting.h"
#include "tests/support/port_layers.h"
#include "ui/ports/role_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/tests/store_fixture.h"

namespace {

constexpr uint16_t kPriceGoodsA = 45000, kPriceGoodsB = 45001, kPriceGoodsC = 45002;
constexpr uint16_t kPriceBarter = 45010, kPriceUntradable = 45011;
constexpr uint16_t kPricedRed = 0xF800;

class StallTradeLevel : public RolePort {
 public:
  uint16_t TradingLevel() const override { return level; }
  uint16_t level = 0;
};

class StallPriceFormsTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    for (const uint16_t id : {kPriceGoodsA, kPriceGoodsB, kPriceGoodsC})
      DefineItem(id, 20, 1, 0, 3);
    DefineItem(kPriceBarter, 20, 10);
    DefineItem(kPriceUntradable, 20, 4);
    trade = &LayerAnswer<RolePort>(std::make_unique<StallTradeLevel>());
    // High enough for the three goods to be priced together, so the limit shows just in the test
    // that lowers it.
    trade->level = 50;
    goodsWindow = new Twb_Form;
    MenuHandler->AddForm(goodsWindow);
    // Modality starts with the goods window, which is where closing a price or slogan window is
    // expected to return it.
    MenuHandler->SetModal(1, goodsWindow);
  }
  void TearDown() override {
    // Out of the handler before it is freed, and both before the base class clears up, so that the
    // handler keeps no dead pointer.
    MenuHandler->RemoveForm(goodsWindow);
    delete goodsWindow;
    StoreWindowTest::TearDown();
  }
  // Goods in the stall's place `place`, priced when a price is given.
  void Stock(size_t place, uint16_t id, uint16_t count, uint16_t barter = 0,
             uint16_t barterCount = 0, uint32_t money = 0) {
    // Written straight into the given place, replacing what was there, so a test can leave gaps or
    // restock the same goods.
    StallEntry e;
    e.id = id;
    e.variant = 3;
    e.count = count;
    e.price1 = barter;
    e.price2 = barterCount;
    e.price3 = money;
    role().stallEntries[place] = e;
  }
  StallPriceForm& PriceWindow(bool rented = false) {
    OpenStallPriceForm(rented);
    return *StallPriceWindow(rented);
  }
  // Gives back the input window already open with its contents, or opens one. Tests rely on both:
  // they read what EditPrice filled in, and also call this just to close whatever is there.
  static StallInputPriceForm& Input(bool rented = false) { return OpenStallInputPriceForm(rented); }
  static void Type(StallInputPriceForm& input, const char* name, const char* count,
                   const char* money) {
    input.NameEditor->SetText(name);
    input.CountEditor->SetText(count);
    input.MoneyEditor->SetText(money);
  }
  static std::string PriceRequest(uint8_t sub, uint16_t id, uint16_t barter, uint16_t count,
                                  uint32_t money) {
    // Numbers travel low byte first: id 45000 is 0xAFC8 and gives 0xC8, 0xAF. The two zeros after
    // it are the goods' value, and the money takes four bytes.
    return Raw({160, sub, id & 0xFF, id >> 8, 0, 0, barter & 0xFF, barter >> 8, count & 0xFF,
                count >> 8, int(money & 0xFF), int((money >> 8) & 0xFF), int((money >> 16) & 0xFF),
                int(money >> 24)});
  }

  StallTradeLevel* trade = nullptr;
  Twb_Form* goodsWindow = nullptr;
};

TEST_F(StallPriceFormsTest, TradeLevelsAllowOnePricedKindPerTenLevels) {
  // From 1 to 100 the count is level / 10 + 1, held at 10: 15 gives 2, 89 gives 9, and 100 would
  // give 11 but stays at 10. Outside that range nothing may be priced, 65535 included.
  const std::pair<int32_t, int32_t> cases[] = {{0, 0},    {1, 1},   {9, 1},  {10, 2},
                                               {15, 2},   {19, 2},  {89, 9}, {90, 10},
                                               {100, 10}, {101, 0}, {-1, 0}, {65535, 0}};
  for (const auto& [level, kinds] : cases) EXPECT_EQ(MaxPricedKinds(level), kinds) << level;
}

TEST_F(StallPriceFormsTest, TheListShowsTheGoodsAndRedForPricedOnes) {
  Stock(3, kPriceGoodsA, 12);
  Stock(7, kPriceGoodsB, 1, 0, 0, 5);
  StallPriceForm& w = PriceWindow();
  ASSERT_EQ(w.List->Count, 2);
  EXPECT_EQ(w.List->GetItem(0).Text, "item45000 X 12");
  EXPECT_EQ(w.List->GetItem(0).Color, 0);
  EXPECT_EQ(w.List->GetItem(1).Color, kPricedRed);
  EXPECT_EQ(w.FindEntry(kPriceGoodsB, 0), 1);
  EXPECT_EQ(w.FindEntry(kPriceGoodsC, 0), -1);
  EXPECT_EQ(MenuHandler->Modal, &w);
}

TEST_F(StallPriceFormsTest, TheTradeSkillStallPricesNoMoreKindsThanItsLevelAllows) {
  Stock(0, kPriceGoodsA, 1, 0, 0, 5);
  Stock(1, kPriceGoodsB, 1, 0, 0, 5);
  Stock(2, kPriceGoodsC, 1);
  const char* const kFull = "可贩卖的物品种类已达上限，请先取消一样可贩卖的物品";
  struct Case {
    bool rented;
    uint16_t level;
    int32_t line;
    bool asks;
  };
  const Case cases[] = {{false, 15, 2, false}, {false, 15, 0, true}, {false, 20, 2, true},
                        {true, 0, 2, true},    {false, 0, 2, false}, {false, 101, 2, false}};
  for (const Case& c : cases) {
    trade->level = c.level;
    StallPriceForm& w = PriceWindow(c.rented);
    const size_t notices = NoticeTexts().size();
    w.EditPrice(c.line);
    EXPECT_EQ(StallInputPriceFormShown(c.rented), c.asks) << c.level << " line " << c.line;
    if (c.asks) {
      EXPECT_EQ(NoticeTexts().size(), notices) << c.level;
    } else {
      EXPECT_EQ(NoticeTexts().back(), kFull) << c.level;
    }
    // Closed so that the next case does not find the window still shown from this one; after a
    // refusal the call opens it first.
    Input(c.rented).CloseForm();
  }
}

TEST_F(StallPriceFormsTest, TheInputWindowShowsTheGoodsPrice) {
  Stock(0, kPriceGoodsA, 1);
  Stock(1, kPriceGoodsB, 1, kPriceBarter, 4, 250);
  StallPriceForm& w = PriceWindow();
  w.EditPrice(0);
  EXPECT_EQ(Input().Title, "《请输入item45000的单价》");
  EXPECT_EQ(Input().NameEditor->RawText, "");
  EXPECT_EQ(Input().CountEditor->RawText, "0");
  EXPECT_EQ(Input().MoneyEditor->RawText, "0");
  EXPECT_EQ(MenuHandler->Focus, Input().NameEditor);
  w.EditPrice(1);
  EXPECT_EQ(Input().NameEditor->RawText, "item45010");
  EXPECT_EQ(Input().CountEditor->RawText, "4");
  EXPECT_EQ(Input().MoneyEditor->RawText, "250");
  EXPECT_EQ(Input().CountEditor->MaxLength, 4);
  EXPECT_EQ(Input().MoneyEditor->MaxLength, 7);
}

// The price item's name comes as the item table holds it; a client showing simplified
// characters converts it first. An empty title keeps the one shown.
TEST_F(StallPriceFormsTest, TheNameIsConvertedWhenSimplifiedCharactersAreShown) {
  const std::string big5 = "\xA4\x40";
  // Were the conversion to change nothing, both passes below would expect the same text and prove
  // nothing.
  ASSERT_NE(Big5ToGBText(big5), big5);
  for (const int32_t traditional : {0, 1}) {
    TraditionalTextSetting = traditional;
    Input().Ask(0, traditional ? "" : "《x》", 0, 0, big5, nullptr);
    EXPECT_EQ(Input().NameEditor->RawText, traditional ? big5 : Big5ToGBText(big5));
    EXPECT_EQ(Input().Title, "《x》") << traditional;
  }
  TraditionalTextSetting = 0;
}

TEST_F(StallPriceFormsTest, OkChecksTheFieldsAndSendsOnlyAChangedPrice) {
  struct Case {
    const char* name;
    const char* count;
    const char* money;
    const char* notice;  // nullptr: accepted
    bool sends = false;
    uint16_t barter = 0, barterCount = 0;
    uint32_t money32 = 0;
  };
  // Empty and zero both mean no price, and since the goods have none, nothing is sent. Money must
  // be digits alone, so a sign or a blank is refused. A count without a name, or a name without a
  // count, is refused too, each with its own notice.
  const Case cases[] = {
      {"", "0", "0", nullptr, false},
      {"", "", "0000000", nullptr, false},
      {"", "0", "", nullptr, false},
      {"", "0", "+5", "请输入大于1的整数"},
      {"", "0", " 5", "请输入大于1的整数"},
      {"", "x", "5", "请输入大于1的整数"},
      {"", "3", "5", "请输入物品名称"},
      {"nothing", "1", "", "无此样物品,请输入正确的物品名称"},
      {"item45011", "1", "", "此样物品不能交易"},
      {"item45010", "", "", "请输入物品数量"},
      {"item45010", "0", "", "请输入大于1的整数"},
      {"item45010", "2", "50", nullptr, true, kPriceBarter, 2, 50},
      {"", "0", "9999999", nullptr, true, 0, 0, 9999999},
  };
  for (const Case& c : cases) {
    // Restocked without a price each time, because a request goes out just when the typed price
    // differs from the entry's.
    Stock(0, kPriceGoodsA, 1);
    StallPriceForm& w = PriceWindow();
    w.EditPrice(0);
    Type(Input(), c.name, c.count, c.money);
    const size_t notices = NoticeTexts().size();
    Input().OkClick();
    const std::vector<std::string> sent = TakeRequests();
    if (c.notice) {
      EXPECT_EQ(NoticeTexts().back(), c.notice) << c.name << "|" << c.count << "|" << c.money;
      EXPECT_TRUE(StallInputPriceFormShown(false)) << "kept open";
      EXPECT_EQ(Input().CountEditor->RawText, c.count) << "what was typed stays";
      Input().CloseForm();
    } else {
      EXPECT_EQ(NoticeTexts().size(), notices) << c.name << "|" << c.money;
      EXPECT_FALSE(StallInputPriceFormB) << c.name << "|" << c.money;
    }
    if (c.sends) {
      EXPECT_EQ(sent, std::vector<std::string>{
                          PriceRequest(22, kPriceGoodsA, c.barter, c.barterCount, c.money32)});
    } else {
      EXPECT_TRUE(sent.empty()) << c.name << "|" << c.count << "|" << c.money;
    }
  }
}

TEST_F(StallPriceFormsTest, ClearingAPriceSendsZerosWhichCancelsTheSale) {
  Stock(0, kPriceGoodsA, 1, kPriceBarter, 2, 40);
  PriceWindow().EditPrice(0);
  Type(Input(), "", "", "0");
  Input().OkClick();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{PriceRequest(22, kPriceGoodsA, 0, 0, 0)});
}

TEST_F(StallPriceFormsTest, APriceShowsOnlyAfterTheServerAcceptsIt) {
  Stock(0, kPriceGoodsA, 1);
  // The server answers each request; its handler drops the answered record afterwards.
  const auto answer = [](bool rented) {
    // Applying comes first because it reads the pending record that the next call removes.
    ApplyPendingPriceToPriceForm(rented, kPriceGoodsA, 0);
    RemovePendingPrice(rented, kPriceGoodsA, 0);
  };
  for (const bool rented : {false, true}) {
    StallPriceForm& w = PriceWindow(rented);
    for (const uint32_t money : {30u, 40u}) {
      w.PriceEntered(0, 0, money, 0);
      EXPECT_EQ(w.List->GetItem(0).Color, 0) << "unanswered";
    }
    TakeRequests();
    // The trade-skill stall keeps one record a goods, the rented stall one a request.
    const std::vector<StallPriceRecord> pending = PendingPriceList(rented);
    ASSERT_EQ(pending.size(), rented ? 2u : 1u);
    // The trade-skill stall's 40 replaced its 30. The rented stall is answered in the order of
    // asking, so 30 comes first and the second answer brings 40.
    EXPECT_EQ(pending[0].price3, rented ? 30u : 40u);
    answer(rented);
    EXPECT_EQ(w.List->GetItem(0).Color, kPricedRed);
    EXPECT_EQ(w.Copy[0].price3, rented ? 30u : 40u);
    if (rented) answer(rented);
    EXPECT_EQ(w.Copy[0].price3, 40u);
    // An accepted cancellation turns the line back.
    w.CancelConfirmed(true, 0);
    EXPECT_EQ(TakeRequests(),
              std::vector<std::string>{PriceRequest(rented ? 43 : 22, kPriceGoodsA, 0, 0, 0)});
    answer(rented);
    EXPECT_EQ(w.List->GetItem(0).Color, 0);
    EXPECT_EQ(w.Copy[0].price3, 0u);
  }
  // Goods the window does not list, or without a pending record, change nothing.
  StallPriceForm& w = *StallPriceWindow(false);
  AddPendingPrice(false, {kPriceGoodsB, 0, 0, 0, 9});
  ApplyPendingPriceToPriceForm(false, kPriceGoodsB, 0);
  // Set by hand as a mark: goods A is listed but its record is gone, so the 12 must stay.
  w.Copy[0].price3 = 12;
  ApplyPendingPriceToPriceForm(false, kPriceGoodsA, 0);
  EXPECT_EQ(w.Copy[0].price3, 12u);
}

TEST_F(StallPriceFormsTest, CancellingASaleAsksFirstAndOnlyForPricedGoods) {
  Stock(0, kPriceGoodsA, 1, 0, 0, 5);
  Stock(1, kPriceGoodsB, 1);
  for (const bool rented : {false, true}) {
    StallPriceForm& w = PriceWindow(rented);
    w.AskCancelSale(1);
    EXPECT_EQ(MenuHandler->Modal, &w) << "nothing asked";
    w.AskCancelSale(0);
    EXPECT_EQ(OKCancelForm->Prompt,
              rented ? "确定要取消贩卖item45000_" : "确定要取消贩卖item45000？");
    AnswerQuestion(false);
    EXPECT_TRUE(TakeRequests().empty());
    // Asked again because declining ended the first question. Confirming leaves the role's entry
    // priced at 5, which lets the rented pass start from the same goods.
    w.AskCancelSale(0);
    AnswerQuestion(true);
    EXPECT_EQ(TakeRequests(),
              std::vector<std::string>{PriceRequest(rented ? 43 : 22, kPriceGoodsA, 0, 0, 0)});
    const std::vector<StallPriceRecord> pending = PendingPriceList(rented);
    ASSERT_FALSE(pending.empty());
    EXPECT_EQ(pending.back().price3, 0u);
  }
}

TEST_F(StallPriceFormsTest, HoveringALineShowsItsPriceUnlessTheInputWindowIsOpen) {
  Stock(0, kPriceGoodsA, 1, kPriceBarter, 2, 50);
  Stock(1, kPriceGoodsB, 1);
  Stock(2, kPriceGoodsC, 1, 0, 0, 7);
  StallPriceForm& w = PriceWindow();
  MenuHandler->SetMousePos(400, 222);
  const std::pair<int32_t, std::pair<const char*, const char*>> cases[] = {
      {0, {"单价=", "item45010 X 2 金钱 50"}},
      {1, {"尚未设定", ""}},
      {2, {"单价=", "金钱 7"}},
      {-1, {"", ""}}};
  for (const auto& [line, texts] : cases) {
    w.HoverEntry(line);
    EXPECT_EQ(w.PriceCaption, texts.first) << line;
    EXPECT_EQ(w.PriceText, texts.second) << line;
  }
  // Line -1 clears the texts but shows no piece, so four hovers make three.
  ASSERT_EQ(kit->shown.size(), 3u);
  EXPECT_EQ(kit->shown[0].id, kPriceGoodsA);
  EXPECT_EQ(kit->shown[0].x, w.Left + 29 - 150);
  EXPECT_EQ(kit->shown[0].y, 222);
  // Three matches the variant Stock sets, not the entry's count, which is 1.
  EXPECT_EQ(kit->shown[0].count, 3);
  w.HoverEntry(-1);
  EXPECT_EQ(kit->shown.size(), 3u) << "the same line again";
  w.EditPrice(1);
  w.HoverEntry(0);
  EXPECT_EQ(kit->shown.size(), 3u);
  EXPECT_EQ(w.PriceText, "");
}

TEST_F(StallPriceFormsTest, ClosingGivesModalityBackToTheGoodsWindow) {
  Stock(0, kPriceGoodsA, 1);
  StallPriceForm& w = PriceWindow();
  EXPECT_TRUE(StallPriceFormsShown(false));
  EXPECT_FALSE(StallPriceFormsShown(true));
  w.CloseForm();
  EXPECT_FALSE(StallPriceFormB);
  EXPECT_EQ(MenuHandler->Modal, goodsWindow);
  // The input window closes without giving it back.
  PriceWindow().EditPrice(0);
  Input().CloseForm();
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  // A goods window gone meanwhile is left alone.
  PriceWindow();
  // The form still exists and is just out of the handler, so closing has to notice that it is no
  // longer listed there. It is added again below because TearDown removes it.
  MenuHandler->RemoveForm(goodsWindow);
  StallPriceWindow(false)->CloseForm();
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  MenuHandler->AddForm(goodsWindow);
}

TEST_F(StallPriceFormsTest, TheListsPressesEditAndCancel) {
  Stock(0, kPriceGoodsA, 1, 0, 0, 5);
  StallPriceForm& w = PriceWindow();
  const Rect row = w.List->Rows[0];
  // A row's place counts from the list and the list's from the window, so both are added to reach
  // the screen point; 2 more pixels land inside the row.
  MenuHandler->SetMousePos(w.Left + w.List->Left + row.left + 2, w.Top + w.List->Top + row.top + 2);
  w.List->RightMouseDown(kRightButton, MouseX, MouseY);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要取消贩卖item45000？");
  AnswerQuestion(false);
  w.List->MouseDown(kLeftButton, MouseX, MouseY);
  EXPECT_TRUE(StallInputPriceFormShown(false));
}

class StallHawkFormTest : public StallPriceFormsTest {};

TEST_F(StallHawkFormTest, OnlyChangedLinesAreSentButTheCountIsAlwaysSet) {
  for (const bool rented : {false, true}) {
    RoleFamilyValues& family = role().family;
    family.stallPhrases = {"a", "b", "", "d", ""};
    // Starting from 0 shows that confirming sets the count even with no line changed: a, b and d
    // make 3.
    family.stallPhraseCount = 0;
    OpenHawkStringForm(rented);
    StallHawkForm& w = *StallHawkWindow(rented);
    EXPECT_EQ(w.Editors[1]->RawText, "b");
    EXPECT_EQ(MenuHandler->Focus, w.Editors[0]);
    w.OkClick();
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(family.stallPhraseCount, 3);
    EXPECT_EQ(MenuHandler->Modal, goodsWindow);

    OpenHawkStringForm(rented);
    StallHawkForm& again = *StallHawkWindow(rented);
    again.Editors[1]->SetText("new two");
    again.Editors[3]->SetText("");
    again.OkClick();
    const uint8_t sub = rented ? 44 : 23;
    // Lines are numbered from 1 in the request, so editors 1 and 3 go as 2 and 4. A cleared line
    // is sent as its number with no text after it.
    EXPECT_EQ(TakeRequests(),
              (std::vector<std::string>{Raw({160, sub, 2}) + "new two", Raw({160, sub, 4})}));
    EXPECT_EQ(family.stallPhrases[1], "new two");
    EXPECT_EQ(family.stallPhrases[3], "");
    EXPECT_EQ(family.stallPhraseCount, 2);
    EXPECT_FALSE(StallHawkWindow(rented));
  }
}

TEST_F(StallHawkFormTest, CancelSendsNothingAndTheEditorsKeepTwentyBytes) {
  role().family.stallPhrases[0] = "old";
  OpenHawkStringForm(false);
  StallHawkForm& w = *StallHawkWindow(false);
  EXPECT_TRUE(StallPriceFormsShown(false));
  EXPECT_EQ(w.Editors[4]->MaxLength, 20);
  // What is typed stays in the editor until confirmed, so closing leaves the role's line as it
  // was.
  w.Editors[0]->SetText("changed");
  w.CloseForm();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(role().family.stallPhrases[0], "old");
  EXPECT_EQ(MenuHandler->Modal, goodsWindow);
}

}  // namespace
