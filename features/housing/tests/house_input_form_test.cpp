// The housing text input window: each mode's checks, refusals and request bytes, when it stays
// open, the follow-up questions (tenant then rent, buyer then price), the cancel of an empty
// sign, and the prompt each mode shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/housing/house_input_form.h"
#include "tests/support/bytes.h"
#include "tests/support/queued_requests.h"
#include "ui/form_drop.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "windows/tests/choice_fixture.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/services/home_handle.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int32_t kOwnId = 5, kBobId = 77;
// The sign limit is counted in bytes, so this text just fits and one more letter, 17 bytes, is
// refused. It relies on two bytes for each character; in UTF-8 the same text would take 24.
constexpr char kEightHan[] = "一二三四五六七八";  // 16 bytes

// Tests set the fields of Home(), let Type open and confirm the window, then compare what was
// sent, what was reported and whether the window is still modal. Reset clears the remains before
// the next case.
class HouseInputFormTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    HomeHandle.Create();
    wb_Role1->roleId = kOwnId;
    // The own role is listed as a player too, so that its name can be found and refused as a buyer
    // instead of counting as unknown.
    AddPlayer(kOwnId, "Me");
    AddPlayer(kBobId, "Bob");
  }
  static void AddPlayer(int32_t id, const std::string& name) {
    // The value that the manager returns for the new id is what GetPlayer takes, so the two calls
    // are chained rather than looking the player up by id.
    SetPlayerName(*PlayerManager->GetPlayer(PlayerManager->AddPlayer(id)), name);
  }
  Tmev_homeHandle& Home() { return *HomeHandle; }
  // The window opened in the mode, the text typed and confirmed with Enter.
  void Type(uint8_t mode, const std::string& text) {
    Home().InputMode = mode;
    OpenHousingInput();
    // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
    ASSERT_TRUE(InPutForm);
    InPutForm->Editor->SetText(text);
    InPutForm->Editor->OnEnter();
  }
  // Asks for both: the window exists and it is the one that holds the modal place.
  bool OpenModal() { return InPutForm && Handler().Modal == InPutForm.get(); }
  // Takes the requests out of the queue, so a second call returns only what was queued in between.
  static Strings Sent() { return TakeQueuedRequests(); }
  // Closes what stayed open and lets the window manager free what closed.
  void Reset() {
    // The window goes first and the tick then frees it; the last two calls are made only to throw
    // away what they return, so that nothing spills into the next case.
    if (InPutForm) DropForm(InPutForm);
    Handler().Tick();
    Sent();
    Notices();
  }
};

TEST_F(HouseInputFormTest, EachModeChecksItsTextAndSendsItsRequest) {
  // The rows are filled by position, so a new field must be added to all of them in the same
  // place. The first byte of the requests is 158, or 157 for furniture names.
  struct Case {
    const char* what;
    // The sign is sent as its number plus one, 2 as 3 and 5 as 6, but 6 is sent as 0. The goods
    // count also goes out plus one: 29 is sent as 30, and a count of 30 is refused as full.
    // Furniture kinds 7 and 8 send their fee with 32, kind 22 with 31, and kind 3 sends nothing.
    uint8_t mode, menuKind, subMode, sign, goods, furnitureKind;
    // Furniture names are split at commas and each is sent with its length before it, empty ones
    // included: "a,,b" becomes 1 a 0 1 b, and "ab," ends with a 0 for the empty name after the
    // comma. A single authorised name is sent without a length.
    std::string text;
    Strings sent;
    Strings notices;
    // Not the same as being refused: a good price of 6000001 is reported and closes the window,
    // while an empty list of furniture names keeps it open without a notice.
    bool staysOpen;
  } cases[] = {
      {"authorise by name", 2, 0, 0, 0, 0, 0, "Bob", {Hex(Bytes{158, 4}.Raw("Bob"))}, {}, false},
      {"withdraw by name", 2, 1, 0, 0, 0, 0, "Bob", {Hex(Bytes{158, 5}.Raw("Bob"))}, {}, false},
      {"furniture names, an empty one between", 2, 3, 1, 0, 0, 0, "a,,b",
       {Hex(Bytes{157, 11, 4, 1, 'a', 0, 1, 'b'})}, {}, false},
      {"furniture names withdrawn", 2, 3, 2, 0, 0, 0, "ab,",
       {Hex(Bytes{157, 12, 4, 2, 'a', 'b', 0})}, {}, false},
      {"no furniture names", 2, 3, 1, 0, 0, 0, "", {}, {}, true},
      {"furniture without a sub-mode", 2, 3, 0, 0, 0, 0, "a", {}, {}, true},
      {"a sign of 16 bytes", 4, 0, 0, 2, 0, 0, kEightHan, {Hex(Bytes{158, 9, 3}.Raw(kEightHan))},
       {}, false},
      {"a sign of 17 bytes", 4, 0, 0, 2, 0, 0, std::string(kEightHan) + "a", {},
       {"输入错误 最多8个中文字"}, true},
      {"an empty sign, once", 4, 0, 0, 5, 0, 0, "", {Hex(Bytes{158, 9, 6})}, {}, false},
      {"no sign, whatever the text", 4, 0, 0, 6, 0, 0, "x", {Hex(Bytes{158, 9, 0})}, {}, false},
      {"the highest good price", 5, 0, 0, 0, 29, 0, "6000000",
       {Hex(Bytes{158, 21, 30, 0x61, 0xC1, 0x22, 0x11, 4}.I32(6'000'000))}, {}, false},
      {"a good price too high", 5, 0, 0, 0, 3, 0, "6000001", {}, {"贩卖摊单一物品最多卖6百万"},
       false},
      {"a full stall", 5, 0, 0, 0, 30, 0, "100", {}, {"贩卖摊已经超重 无法再放置东西"}, true},
      {"a good price not a number", 5, 0, 0, 0, 3, 0, "1e5", {}, {"请输入正确数字"}, true},
      {"an empty good price", 5, 0, 0, 0, 3, 0, "", {}, {"请输入正确数字"}, true},
      {"a bed's fee", 6, 0, 0, 0, 0, 7, "250", {Hex(Bytes{158, 32}.I32(250))}, {}, false},
      {"a table's fee", 6, 0, 0, 0, 0, 8, "0", {Hex(Bytes{158, 32}.I32(0))}, {}, false},
      {"a stall's fee", 6, 0, 0, 0, 0, 22, "9", {Hex(Bytes{158, 31}.I32(9))}, {}, false},
      {"a fee for a kind without one", 6, 0, 0, 0, 0, 3, "9", {}, {}, false},
      {"a fee not a number", 6, 0, 0, 0, 0, 7, "-9", {}, {"请输入正确数字"}, true},
      {"the highest rent", 3, 0, 0, 0, 0, 0, "2147483647",
       {Hex(Bytes{158, 11}.I32(kBobId).I32(2147483647))}, {}, false},
      {"a rent past 32 bits", 3, 0, 0, 0, 0, 0, "2147483648", {}, {"请输入正确数字"}, true},
      {"a rent with letters", 3, 0, 0, 0, 0, 0, "12ab", {}, {"请输入正确数字"}, true},
      {"an empty rent", 3, 0, 0, 0, 0, 0, "", {}, {"请输入正确数字"}, true},
      {"a plot price", 8, 0, 0, 0, 0, 0, "5000",
       {Hex(Bytes{158, 26}.U16(21003).U8(7).I32(kBobId).I32(5000))}, {}, false},
      {"a negative plot price", 8, 0, 0, 0, 0, 0, "-1", {}, {"请输入正确数字"}, true},
      {"an unknown tenant", 0, 0, 0, 0, 0, 0, "Nobody", {}, {"查无此人或此人不在线上"}, false},
      {"no tenant name", 0, 0, 0, 0, 0, 0, "", {}, {"查无此人或此人不在线上"}, false},
      {"an unknown buyer", 7, 0, 0, 0, 0, 0, "Nobody", {}, {"查无此人或此人不在线上"}, false},
      {"the own name as buyer", 7, 0, 0, 0, 0, 0, "ME", {}, {"输入错误 不能卖地给自己"}, false},
  };
  for (const Case& c : cases) {
    // The fields are set again for each case because the handler lives through the whole loop and
    // closing a window may change them, as it does with the furniture slot.
    Home().MenuKind = c.menuKind;
    Home().InputSubMode = c.subMode;
    Home().SignChoice = c.sign;
    Home().GoodsCount = c.goods;
    Home().FurnitureKind = c.furnitureKind;
    Home().FurnitureSlot = 4;
    // The two bytes of each value differ, so the expected 61 C1 22 11 also proves the low byte
    // first order.
    Home().GoodsItemId = 0xC161;
    Home().GoodsValue = 0x1122;
    Home().GoodsKind = 4;
    // Modes 3 and 8 are opened here without the name question before them, so the id that they
    // send must already be in place.
    Home().NamedRoleId = Home().LandBuyerId = kBobId;
    Home().SelectedMap = 21003;
    // Only the low byte goes into the request: 0x0307 is sent as 7.
    Home().SelectedPlot = 0x0307;
    Type(c.mode, c.text);
    EXPECT_EQ(Sent(), c.sent) << c.what;
    EXPECT_EQ(Notices(), c.notices) << c.what;
    EXPECT_EQ(OpenModal(), c.staysOpen) << c.what;
    // Text that is no valid number is wiped for another try. That covers letters, a minus sign,
    // empty text and 2147483648, which is one more than a signed 32-bit value holds.
    if (c.staysOpen && !c.notices.empty() && c.notices[0] == "请输入正确数字") {
      EXPECT_EQ(InPutForm->Editor->RawText, "") << c.what << ": the editor is cleared";
    }
    if (!c.staysOpen) {
      EXPECT_EQ(Handler().Modal, nullptr) << c.what;
    }
    if (c.mode == 6) {
      // The slot goes back to 0 once the fee window closes, even for the kind that sends nothing,
      // and stays 4 while the player can still correct the fee.
      EXPECT_EQ(Home().FurnitureSlot, c.staysOpen ? 4 : 0) << c.what << ": the furniture let go";
    }
    Reset();
  }
}

TEST_F(HouseInputFormTest, ANameOpensAFreshWindowForThePriceThatFollows) {
  struct Case {
    const char* what;
    uint8_t nameMode, priceMode;
    // The lower case "bob" must find the player "Bob", so names are matched without regard to
    // case.
    std::string name;
    Bytes request;
  } cases[] = {
      {"the tenant, then the rent", 0, 3, "bob", Bytes{158, 11}.I32(kBobId).I32(1234)},
      {"the buyer, then the plot's price", 7, 8, "Bob",
       Bytes{158, 26}.U16(22001).U8(12).I32(kBobId).I32(1234)},
  };
  for (const Case& c : cases) {
    // Starting from 0, the 77 in the request can only come from the name typed in the first
    // window.
    Home().NamedRoleId = Home().LandBuyerId = 0;
    Home().SelectedMap = 22001;
    Home().SelectedPlot = 12;
    Type(c.nameMode, c.name);
    // Confirming the name moves the mode on itself, from 0 to 3 and from 7 to 8, and the new
    // window works by that mode.
    EXPECT_EQ(Home().InputMode, c.priceMode) << c.what;
    ASSERT_TRUE(OpenModal()) << c.what;
    EXPECT_EQ(InPutForm->Editor->RawText, "") << c.what << ": the price starts empty";
    EXPECT_TRUE(Sent().empty()) << c.what;
    InPutForm->Editor->SetText("1234");
    // The price is confirmed with the button here, while Type uses Enter; both must lead to the
    // same request.
    InPutForm->OkButton->OnClick();
    EXPECT_EQ(Sent(), Strings{Hex(c.request)}) << c.what;
    // No tick has run yet: the pointer is empty as soon as the window closes, and only the freeing
    // waits for the window manager.
    EXPECT_FALSE(InPutForm) << c.what;
    Reset();
  }
  // Each case leaves its price in its own field, and Reset does not touch them, so both can be
  // read after the loop.
  EXPECT_EQ(Home().RentPrice, 1234);
  EXPECT_EQ(Home().LandPrice, 1234);
}

// Only mode 4 with an empty text sends on cancel, using the same sign numbers as a confirmed sign:
// 0 goes as 1, 5 as 6, and 6 as 0. A typed text is dropped, and mode 5 sends nothing.
TEST_F(HouseInputFormTest, CancelPutsAnEmptySignUpWithoutAName) {
  struct Case {
    uint8_t mode, sign;
    std::string text;
    Strings sent;
  } cases[] = {
      {4, 0, "", {Hex(Bytes{158, 9, 1})}},
      {4, 5, "", {Hex(Bytes{158, 9, 6})}},
      {4, 6, "", {Hex(Bytes{158, 9, 0})}},
      {4, 2, "x", {}},
      {5, 2, "", {}},
  };
  for (const Case& c : cases) {
    Home().SignChoice = c.sign;
    Home().InputMode = c.mode;
    OpenHousingInput();
    InPutForm->Editor->SetText(c.text);
    InPutForm->CancelButton->OnClick();
    // The modes are cast because a uint8_t would be printed as a character.
    EXPECT_EQ(Sent(), c.sent) << int(c.mode) << "/" << int(c.sign) << " '" << c.text << "'";
    EXPECT_FALSE(InPutForm);
    EXPECT_EQ(Handler().Modal, nullptr);
    Reset();
  }
}

// No window is needed, since the prompt is worked out from the housing fields alone. In mode 2
// menu kinds 0 and 1 settle the text, kind 3 needs sub-mode 1 or 2, and kind 2 has none.
TEST_F(HouseInputFormTest, ThePromptFollowsTheModeAndForNamesTheMenu) {
  struct Case {
    uint8_t mode, menuKind, subMode;
    std::string text;
    // The width is 24 for each character of the prompt: 8 characters give 192 and 11 give 264. An
    // empty prompt has 0 for both numbers.
    int32_t x, width;
  } cases[] = {
      {0, 0, 0, "请输入租贷人姓名", 33, 192},       {1, 0, 0, "", 0, 0},
      {2, 0, 0, "请输入被授权人姓名", 27, 216},     {2, 3, 1, "请输入被授权人姓名", 27, 216},
      {2, 1, 0, "请输入取消被授权人姓名", 11, 264}, {2, 3, 2, "请输入取消被授权人姓名", 11, 264},
      {2, 3, 0, "", 0, 0},                          {2, 2, 1, "", 0, 0},
      {3, 0, 0, "请输入欲租贷价钱", 40, 192},       {4, 0, 0, "请输入招牌名称", 40, 168},
      {5, 0, 0, "请输入欲卖出价钱", 40, 192},       {6, 0, 0, "请设定使用价钱", 40, 168},
      {7, 0, 0, "请输入买家姓名", 33, 168},         {8, 0, 0, "请输入欲售出价钱", 33, 192},
      {9, 0, 0, "", 0, 0},
  };
  for (const Case& c : cases) {
    Home().InputMode = c.mode;
    Home().MenuKind = c.menuKind;
    Home().InputSubMode = c.subMode;
    const HousingInputPrompt prompt = HousingInputPromptOf(Home());
    const std::string what = std::to_string(c.mode) + "/" + std::to_string(c.menuKind) + "/" +
                             std::to_string(c.subMode);
    EXPECT_EQ(std::string(prompt.text), c.text) << what;
    EXPECT_EQ(prompt.x, c.x) << what;
    EXPECT_EQ(prompt.width, c.width) << what;
  }
}

TEST_F(HouseInputFormTest, OneWindowAtATimeModalOverWhatOpenedIt) {
  Home().InputMode = 4;
  OpenHousingInput();
  Tmev_InPutForm* first = InPutForm.get();
  // Opening while a window is up keeps that window, so the pointer must not change.
  OpenHousingInput();
  EXPECT_EQ(InPutForm.get(), first);
  EXPECT_TRUE(Handler().IsRegistered(first));
  EXPECT_EQ(Handler().Modal, first);
  EXPECT_EQ(Handler().Focus, first->Editor);
  EXPECT_EQ(first->Left, 300);
  EXPECT_EQ(first->Top, 200);
  Frame();
  // The tenant found, the rent asks in a new window; the old one leaves the window manager
  // and is freed at its next tick, after the Enter that closed it has returned.
  Home().InputMode = 0;
  first->Editor->SetText("Bob");
  // The mode was changed after the window opened, and Enter follows the new one, so the mode is
  // read when the text is confirmed.
  first->Editor->OnEnter();
  Tmev_InPutForm* second = InPutForm.get();
  ASSERT_NE(second, first);
  EXPECT_FALSE(Handler().IsRegistered(first));
  // The old window is out of the manager's list but still waits in the queue, so its address
  // cannot be reused yet and comparing it with the second one is meaningful.
  EXPECT_EQ(Handler().FreeQueue, std::vector<Twb_GrBasic*>{first});
  EXPECT_TRUE(Handler().IsRegistered(second));
  EXPECT_EQ(Handler().Modal, second);
  Handler().Tick();
  EXPECT_TRUE(Handler().FreeQueue.empty());
  // The tick has freed the window that first pointed to, so the pointer is moved to the living one
  // before it is used again.
  first = second;
  // With the handler gone while a window is still up, opening, confirming and closing must each
  // cope without it. No tick runs in between, so the window outlives both calls.
  HomeHandle.Free();
  OpenHousingInput();
  first->Confirm();
  first->Close();
  EXPECT_TRUE(Sent().empty()) << "without the housing handler nothing is asked or sent";
}

}  // namespace
