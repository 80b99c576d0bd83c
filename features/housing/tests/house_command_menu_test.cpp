// The house command menu through the housing answers: its six contents, the lines under the
// mouse, what each line sends, asks or hands over, the tax checks, and the menu's life between
// its openers, the own plot list and its close.
#include "features/housing/house_command_menu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "features/housing/house_input_form.h"
#include "features/housing/housing_answers.h"
#include "features/housing/mercenary_form.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/housing_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/commands/command_form.h"
#include "windows/tests/choice_fixture.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"
#include "world/scene/services/house_plots.h"

namespace {

using Strings = std::vector<std::string>;

// Requests carry 16-bit numbers low byte first, so the deed's item number 40840 (hex 9F88) appears
// as "88 9F" in the expected tax requests.
constexpr uint16_t kDeed = 40840, kYearlyTaxItem = 63063;
constexpr const char kMoneyShort[] = "你的金钱不足, 缴税失败";

// Drives the menu through the port, as the rest of the game does, and reads back the queued
// requests and notices. CommandForm has to exist because its LandFlag takes part in the house tax
// and is cleared when the menu closes. Map 23001 is a ground floor, where the organisation can be
// authorised.
class HouseCommandMenuTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    InstallHousingAnswers();
    HomeHandle.Create();
    CommandForm.Create();
    SceneCtrl->mapNumber = 23001;
  }
  HousingPort& Port() { return Reach<HousingPort>(); }
  Tmev_homeHandle& Home() { return *HomeHandle; }
  // The kind must be in the home handle before the port is called, since the menu takes it from
  // there. The returned reference lasts only until the window manager's first tick after the menu
  // closes.
  Tmev_PickUpForm& Open(uint8_t kind) {
    Home().MenuKind = kind;
    Port().OpenHouseCommandMenu();
    return *HouseCommandMenu;
  }
  // A left press on the middle of line `line`'s first character.
  void Choose(uint8_t kind, int32_t line) {
    struct Rows {
      int32_t first, pitch;
    };
    // The first row's offset and the row pitch, indexed by menu kind; they must agree with the
    // menu's own layout.
    constexpr Rows kRows[] = {{45, 25}, {42, 25}, {45, 23}, {45, 23}, {45, 25}, {45, 25}};
    Tmev_PickUpForm& menu = *HouseCommandMenu;
    // Another kind has other rows, so a press worked out for the wrong menu could land on a
    // different line.
    ASSERT_EQ(menu.MenuKind, kind);
    menu.MouseDown(0, menu.Left + 24, menu.Top + kRows[kind].first + kRows[kind].pitch * line + 8);
  }
  void Pick(uint8_t kind, int32_t line) {
    Open(kind);
    Choose(kind, line);
  }
  // Bag 3 in slot order.
  void Bag3(const std::vector<std::pair<uint16_t, uint16_t>>& pieces) {
    Twb_Role& role = *wb_Role1;
    for (size_t i = 0; i < pieces.size(); ++i) {
      role.bags[3][i] = ItemSlot{pieces[i].first, pieces[i].second, 0, 1, 0, 0};
    }
    role.bagLen[3] = int32_t(pieces.size());
  }
  struct OwnPlot {
    uint16_t map;
    uint8_t plot, kind;
  };
  // Plays the arrival of the own plot list: fills the handle's table, then passes both counts to
  // the port. Kind 0 is a plot without a house, which counts as a plot but not as a house. The
  // table is emptied first so that a shorter list leaves no old plots behind.
  void OwnPlots(const std::vector<OwnPlot>& plots) {
    Home().OwnPlots.fill({});
    uint8_t houses = 0;
    for (size_t i = 0; i < plots.size(); ++i) {
      Rmev_EmptySpace& own = Home().OwnPlots[i];
      own.map = plots[i].map;
      own.plot = plots[i].plot;
      own.kind = plots[i].kind;
      own.interiorMap1 = Tmev_homeHandle::InteriorMapOf(own.map, own.plot);
      houses += own.kind != 0;
    }
    Home().MenuKind = 4;
    Port().CreatePickUpMenu(uint8_t(plots.size()), houses);
  }
  static Strings Sent() { return TakeQueuedRequests(); }
  // SelectedPlotIndex is one-based, with 0 for no plot, hence the + 1. A plot the table lacks
  // leaves the index as it was.
  void SelectPlot(uint16_t map, uint8_t plot) {
    const std::vector<HousePlotPlace>& table = HousePlotTable();
    for (size_t i = 0; i < table.size(); ++i) {
      if (table[i].map == map && table[i].plot == plot) Home().SelectedPlotIndex = int32_t(i) + 1;
    }
    Home().SelectedMap = map;
    Home().SelectedPlot = plot;
  }
};

// ---- The six contents ----

TEST_F(HouseCommandMenuTest, EachKindHasItsTitleLinesBackgroundAndButton) {
  struct Case {
    uint8_t kind;
    int32_t lines;
    const char* last;
    int32_t buttonLeft, buttonTop;
  } cases[] = {
      {0, 3, "3. 查看授权名单", 80, 156},         {1, 4, "4. 查看授权名单", 80, 156},
      {2, 7, "7. 不放置招牌", 90, 198},           {3, 6, "6. 查看授权名单", 90, 198},
      {5, 4, "4. 我要卖掉此空地给他人", 80, 156},
  };
  // Kind 4 is not among the cases because its lines come from the own plot list; it has a test of
  // its own below.
  for (const Case& c : cases) {
    Tmev_PickUpForm& menu = Open(c.kind);
    EXPECT_EQ(menu.LineCount(), c.lines) << int(c.kind);
    EXPECT_EQ(menu.LineText(c.lines - 1), c.last) << int(c.kind);
    EXPECT_EQ(menu.CancelButton->Left, c.buttonLeft) << int(c.kind);
    EXPECT_EQ(menu.CancelButton->Top, c.buttonTop) << int(c.kind);
    EXPECT_EQ(menu.GetBoundsRect().right, 300 + 254);
    EXPECT_TRUE(menu.Visible);
    EXPECT_EQ(Handler().Modal, &menu);
    Frame();
    menu.CancelButton->OnClick();
    EXPECT_FALSE(HouseCommandMenu) << int(c.kind);
    Handler().Tick();
  }
}

// A line is hit from x 18 to 12 pixels a byte from the window's edge, from its row to 16 (19 for
// the withdraw menu's first row) pixels lower; elsewhere a press does nothing.
TEST_F(HouseCommandMenuTest, LinesAreHitInsideTheirRectanglesOnly) {
  Tmev_PickUpForm& menu = Open(1);
  // The line has 23 bytes, 3 for "1. " and two for each of its ten characters, so its right edge
  // is 300 + 12 x 23 = 576. Pixel 575 still hits and 576 does not.
  const int32_t right = 300 + 12 * int32_t(std::string("1. 取消授权给组织所有人").size());
  struct Case {
    int32_t x, y, line;
  } cases[] = {
      {318, 242, 0},  {317, 242, -1}, {right - 1, 260, 0}, {right, 250, -1}, {318, 241, -1},
      {318, 261, -1}, {318, 267, 1},  {318, 317, 3},       {318, 336, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(menu.LineAt(c.x, c.y), c.line) << c.x << "," << c.y;
  menu.MouseDown(0, 317, 242);
  EXPECT_TRUE(HouseCommandMenu) << "a press beside the lines leaves the menu";
  EXPECT_TRUE(Sent().empty());
}

// ---- What the lines do ----

TEST_F(HouseCommandMenuTest, EveryLineClosesTheMenuAndSendsOrHandsOver) {
  // The slot comes back as the byte 07 in the furniture requests that start with 9D.
  Home().FurnitureSlot = 7;
  // Without an organisation the first line of menu 0 would give a notice instead of its request.
  wb_Role1->SetOrgId(12);
  struct Case {
    uint8_t kind;
    int32_t line;
    Strings sent;
    uint8_t inputMode, subMode;
    const char* question;  // the input window's, nullptr when none opens
  } cases[] = {
      {0, 0, {"9E 08 01"}, 0, 0, nullptr},
      {0, 1, {}, 2, 0, "请输入被授权人姓名"},
      {0, 2, {"9E 07"}, 0, 0, nullptr},
      {1, 0, {"9E 08 02"}, 0, 0, nullptr},
      {1, 1, {}, 2, 0, "请输入取消被授权人姓名"},
      {1, 2, {"9E 06"}, 0, 0, nullptr},
      {1, 3, {"9E 07"}, 0, 0, nullptr},
      {3, 0, {}, 2, 1, "请输入被授权人姓名"},
      {3, 1, {}, 2, 2, "请输入取消被授权人姓名"},
      {3, 2, {"9D 09 07 01"}, 0, 0, nullptr},
      {3, 3, {"9D 09 07 02"}, 0, 0, nullptr},
      {3, 4, {"9D 0D 07"}, 0, 0, nullptr},
      {3, 5, {"9D 0A 07"}, 0, 0, nullptr},
      {5, 3, {}, 7, 0, "请输入买家姓名"},
  };
  for (const Case& c : cases) {
    // Both modes are cleared for each case, so a 0 in the table means that the line left them
    // alone. Sub-modes 1 and 2 mark names asked for a piece of furniture; the house's own name
    // lines use 0.
    Home().InputMode = Home().InputSubMode = 0;
    Pick(c.kind, c.line);
    EXPECT_EQ(Sent(), c.sent) << int(c.kind) << "/" << c.line;
    EXPECT_EQ(Home().InputMode, c.inputMode) << int(c.kind) << "/" << c.line;
    EXPECT_EQ(Home().InputSubMode, c.subMode) << int(c.kind) << "/" << c.line;
    EXPECT_FALSE(HouseCommandMenu) << int(c.kind) << "/" << c.line;
    EXPECT_TRUE(Notices().empty());
    ASSERT_EQ(bool(InPutForm), c.question != nullptr) << int(c.kind) << "/" << c.line;
    if (c.question) {
      EXPECT_EQ(HousingInputPromptOf(Home()).text, c.question) << int(c.kind) << "/" << c.line;
      EXPECT_TRUE(Handler().IsRegistered(InPutForm.get()));
      EXPECT_EQ(Handler().Modal, InPutForm.get());
      // The input window is modal and has to go before the next case opens its menu.
      InPutForm->Close();
    }
    Handler().Tick();
  }
}

// An own plot list arriving while another menu is shown sets the handler's kind to the tax
// list's; a names line of the shown menu still asks the input window for that menu's names.
TEST_F(HouseCommandMenuTest, ANamesLineAsksForItsOwnMenusNamesAfterAnOwnPlotList) {
  // The list finds a menu already there, so it changes the counts and leaves the shown kind at 1,
  // while the handle's MenuKind becomes 4. The line must go by the kind of the menu itself.
  Open(1);
  OwnPlots({{21000, 1, 1}});
  ASSERT_EQ(HouseCommandMenu->MenuKind, 1);
  // Choose and not Pick, because Pick would set MenuKind and open the menu again, and the mismatch
  // under test would be gone.
  Choose(1, 1);
  ASSERT_TRUE(InPutForm);
  EXPECT_EQ(HousingInputPromptOf(Home()).text, "请输入取消被授权人姓名");
  InPutForm->Editor->SetText("abc");
  InPutForm->Confirm();
  EXPECT_EQ(Sent(), Strings{"9E 05 61 62 63"}) << "the house's withdraw, not a furniture order";
}

TEST_F(HouseCommandMenuTest, TheSignLinesAskForTheTextAndTheLastPutsUpNoSign) {
  Pick(2, 6);
  EXPECT_EQ(Home().SignChoice, 6);
  EXPECT_EQ(Sent(), Strings{"9E 09 00"}) << "the single byte 0, no text";
  EXPECT_FALSE(InPutForm) << "no text is asked";
  Handler().Tick();
  Pick(2, 3);
  EXPECT_EQ(Home().InputMode, 4);
  EXPECT_EQ(Home().SignChoice, 3);
  EXPECT_TRUE(Sent().empty()) << "the text is asked first";
  ASSERT_TRUE(InPutForm);
  EXPECT_EQ(HousingInputPromptOf(Home()).text, "请输入招牌名称");
  InPutForm->Editor->SetText("ab");
  InPutForm->Confirm();
  EXPECT_EQ(Sent(), Strings{"9E 09 04 61 62"}) << "the fourth sign with its text";
}

// The floor is checked before the organisation: on the upper floor, 23002, a role without one gets
// the floor's notice and not the one about the organisation.
TEST_F(HouseCommandMenuTest, TheOrganisationIsAuthorisedOnTheGroundFloorOnly) {
  struct Case {
    uint16_t map, org;
    Strings sent, notices;
  } cases[] = {
      {23002, 12, {}, {"2楼无法授权给组织"}},
      {23002, 0, {}, {"2楼无法授权给组织"}},
      {23001, 0, {}, {"你并无任何组织 无法使用此指令"}},
      {23001, 12, {"9E 08 01"}, {}},
  };
  for (const Case& c : cases) {
    SceneCtrl->mapNumber = c.map;
    wb_Role1->SetOrgId(c.org);
    Pick(0, 0);
    EXPECT_EQ(Sent(), c.sent) << c.map << " " << c.org;
    EXPECT_EQ(Notices(), c.notices) << c.map << " " << c.org;
    Handler().Tick();
  }
}

// The request holds the map, low byte first, and then the plot: 21003 is hex 520B, so plot 9 of it
// reads "0B 52 09". Nothing may be sent before the answer, since a refusal must leave the plot
// unsold.
TEST_F(HouseCommandMenuTest, SellingThePlotToTheSystemIsAskedFirst) {
  SelectPlot(21003, 9);
  Pick(5, 0);
  EXPECT_EQ(OKCancelForm->Prompt, "你确定要卖掉此空地吗?");
  Answer(false);
  EXPECT_TRUE(Sent().empty());
  Handler().Tick();
  Pick(5, 0);
  Answer(true);
  EXPECT_EQ(Sent(), Strings{"9E 19 0B 52 09"});
}

TEST_F(HouseCommandMenuTest, TheBuildLineOpensTheHousePurchaseView) {
  SelectPlot(22000, 13);
  Pick(5, 1);
  ASSERT_TRUE(MercenaryForm);
  EXPECT_EQ(MercenaryForm->Mode, 6);
  EXPECT_EQ(MercenaryForm->ShownIndex, 17) << "town plots from 13 begin at kind 17";
  EXPECT_FALSE(HouseCommandMenu);
}

// ---- Taxes ----

// The plot tax passes at money equal to it; the town plots' tax is 1,600,000.
TEST_F(HouseCommandMenuTest, ThePlotTaxPassesWithMoneyEqualToIt) {
  SelectPlot(22000, 1);
  struct Case {
    uint32_t money;
    Strings sent, notices;
  } cases[] = {
      {1599999, {}, {kMoneyShort}},
      {1600000, {"9E 1E F0 55 01"}, {}},
  };
  // Unlike the monthly house tax below, this check accepts equality, so the two amounts lie one
  // apart on either side of the limit.
  for (const Case& c : cases) {
    wb_Role1->money = c.money;
    Pick(5, 2);
    EXPECT_EQ(Sent(), c.sent) << c.money;
    EXPECT_EQ(Notices(), c.notices) << c.money;
    Handler().Tick();
  }
}

// The monthly tax wants more money than the tax, the yearly-tax item twelve times the tax and
// the house's deed; the request names the ground floor and the house class.
TEST_F(HouseCommandMenuTest, TheHouseTaxChecksMoneyTheYearlyItemAndTheDeed) {
  // The request is the same for a month and for a year. What tells them apart here is the state of
  // the tax item, which becomes 3 when the yearly tax goes out.
  const Strings kTownBigTax = {"9E 0F 88 9F C1 5D 05"};  // 40840, 24001, class 5
  struct Case {
    const char* what;
    uint32_t money;
    bool taxItemUsed;
    std::vector<std::pair<uint16_t, uint16_t>> bag;
    Strings sent, notices;
    uint8_t itemState;
  } cases[] = {
      {"monthly at the tax", 40000, false, {}, {}, {kMoneyShort}, 0},
      {"monthly above the tax", 40001, false, {}, kTownBigTax, {}, 0},
      {"the item but no flag", 40001, false, {{kYearlyTaxItem, 0}}, kTownBigTax, {}, 0},
      {"the flag but no item", 40001, true, {{kDeed, 24001}}, kTownBigTax, {}, 0},
      {"yearly below 12 months",
       479999,
       true,
       {{kDeed, 24001}, {kYearlyTaxItem, 0}},
       {},
       {kMoneyShort},
       0},
      {"yearly without a deed",
       480000,
       true,
       {{kYearlyTaxItem, 0}},
       {},
       {"房贷尚未缴完前 不用缴税"},
       0},
      {"yearly with another house's deed",
       480000,
       true,
       {{kDeed, 24003}, {kDeed, 23001}, {kYearlyTaxItem, 0}},
       {},
       {"房贷尚未缴完前 不用缴税"},
       0},
      {"yearly at 12 months",
       480000,
       true,
       {{kYearlyTaxItem, 0}, {kDeed, 24002}},
       kTownBigTax,
       {},
       3},
  };
  // House kind 12 pays 40,000 a month. The monthly path refuses exactly 40,000 and takes 40,001;
  // the yearly path refuses 479,999 and takes 12 x 40,000 = 480,000. It is followed only with both
  // the flag and the item, and one without the other pays by the month. A deed may name either
  // floor: 24002 serves the house whose ground floor is 24001, while 24003 belongs to the next
  // plot.
  for (const Case& c : cases) {
    OwnPlots({{22000, 1, 12}});
    Bag3(c.bag);
    wb_Role1->money = c.money;
    CommandForm->LandFlag = c.taxItemUsed;
    Open(4);
    Choose(4, 0);
    EXPECT_EQ(Sent(), c.sent) << c.what;
    EXPECT_EQ(Notices(), c.notices) << c.what;
    // Holds for the refused cases too, because choosing a line closes the menu and the closing
    // clears the flag; each case therefore sets it again.
    EXPECT_FALSE(CommandForm->LandFlag) << c.what;
    for (size_t i = 0; i < c.bag.size(); ++i) {
      if (c.bag[i].first == kYearlyTaxItem) {
        EXPECT_EQ(wb_Role1->bags[3][i].state, c.itemState) << c.what;
      }
    }
    Handler().Tick();
  }
}

// A kind the table lacks has no tax: any money above 0 passes, with class 1.
TEST_F(HouseCommandMenuTest, AHouseOfAnUnknownKindPaysNoTax) {
  // With a tax of 0 the strict comparison still refuses 0 money, and 1 passes. Notices and
  // requests are read after both rounds, so one of each is expected.
  for (uint32_t money : {0u, 1u}) {
    OwnPlots({{21000, 2, 25}});
    wb_Role1->money = money;
    Open(4);
    Choose(4, 0);
    Handler().Tick();
  }
  EXPECT_EQ(Notices(), Strings{kMoneyShort});
  EXPECT_EQ(Sent(), Strings{"9E 0F 88 9F DB 59 01"}) << "23003, class 1";
}

// The yearly-tax item needs the deed of the very house: a village deed names a village house,
// and a value outside both deed ranges names none, even where its digits would fit.
TEST_F(HouseCommandMenuTest, TheYearlyTaxItemNeedsTheDeedThatNamesTheHouse) {
  const Strings kNoTaxYet = {"房贷尚未缴完前 不用缴税"};
  struct Case {
    uint16_t map;
    uint8_t plot;
    uint16_t deed;
    Strings sent, notices;
  } cases[] = {
      {21000, 1, 23001, {"9E 0F 88 9F D9 59 05"}, {}},
      {21003, 9, 23317, {"9E 0F 88 9F 15 5B 05"}, {}},
      {21003, 9, 24317, {}, kNoTaxYet},
      {22000, 1, 24000, {}, kNoTaxYet},
      {22000, 1, 1, {}, kNoTaxYet},
  };
  for (const Case& c : cases) {
    OwnPlots({{c.map, c.plot, 12}});
    Bag3({{kYearlyTaxItem, 0}, {kDeed, c.deed}});
    wb_Role1->money = 480000;
    CommandForm->LandFlag = true;
    Open(4);
    Choose(4, 0);
    EXPECT_EQ(Sent(), c.sent) << c.map << "/" << int(c.plot) << " " << c.deed;
    EXPECT_EQ(Notices(), c.notices) << c.map << "/" << int(c.plot) << " " << c.deed;
    Handler().Tick();
  }
}

// A house tax line outside the own plot list, or a plot tax with no plot of the table chosen,
// does nothing: no notice, no request.
TEST_F(HouseCommandMenuTest, ATaxLineWithoutItsHouseOrPlotDoesNothing) {
  OwnPlots({{22000, 1, 12}});
  // With no money a tax check that did run would give the notice of too little money, so an empty
  // list shows that the line stopped before it.
  wb_Role1->money = 0;
  for (int32_t line : {-1, int32_t(Tmev_homeHandle::kOwnPlots)}) {
    // Called directly, since a press on the menu cannot produce a line outside its rows.
    RunHouseMenuLine(4, line, false);
    EXPECT_TRUE(Notices().empty()) << line;
    EXPECT_TRUE(Sent().empty()) << line;
  }
  // The index counts from 1, so these are the nearest values outside the table at either end.
  for (int32_t index : {0, int32_t(HousePlotTable().size()) + 1}) {
    Home().SelectedPlotIndex = index;
    RunHouseMenuLine(5, 2, false);
    EXPECT_TRUE(Notices().empty()) << index;
    EXPECT_TRUE(Sent().empty()) << index;
  }
}

// ---- The tax list and the menu's life ----

TEST_F(HouseCommandMenuTest, TheTaxListLeavesTheRowOfAPlotWithoutAHouseEmpty) {
  OwnPlots({{21000, 1, 1}, {21000, 2, 0}, {22000, 3, 14}});
  Tmev_PickUpForm& menu = Open(4);
  EXPECT_EQ(menu.HouseCount, 3);
  EXPECT_EQ(menu.BuiltHouseCount, 2);
  EXPECT_FALSE(menu.LineText(0).empty());
  EXPECT_EQ(menu.LineText(1), "");
  EXPECT_FALSE(menu.LineText(2).empty());
  EXPECT_EQ(menu.LineAt(330, 200 + 45 + 25 + 8), -1) << "the empty row is not hit";
  // The press falls on the empty row: it sends nothing and the menu stays open for the next one.
  Choose(4, 1);
  EXPECT_TRUE(HouseCommandMenu);
  wb_Role1->money = 30000;
  Choose(4, 2);
  EXPECT_EQ(Sent(), Strings{"9E 0F 88 9F C5 5D 04"}) << "24005, class 4";
}

// The list may arrive before anyone asks for the menu, so creating it and showing it are separate
// steps: only the pop-up registers it and makes it modal. CreatePickUpMenu returns true when it
// made a menu. Opening another kind replaces the menu but keeps the counts, here still 3 plots.
TEST_F(HouseCommandMenuTest, TheListsMenuIsRegisteredOnlyWhenShownAndAnOtherKindIsMadeAnew) {
  EXPECT_TRUE(Port().CreatePickUpMenu(2, 1));
  Tmev_PickUpForm* listMenu = HouseCommandMenu.get();
  EXPECT_FALSE(Handler().IsRegistered(listMenu));
  EXPECT_FALSE(Port().CreatePickUpMenu(3, 2)) << "the menu is there: only the counts change";
  EXPECT_EQ(listMenu->HouseCount, 3);
  Home().MenuKind = 4;
  Port().PopupPickUpMenu();
  EXPECT_EQ(HouseCommandMenu.get(), listMenu);
  EXPECT_TRUE(Handler().IsRegistered(listMenu));
  EXPECT_EQ(Handler().Modal, listMenu);

  Tmev_PickUpForm& sign = Open(2);
  EXPECT_NE(&sign, listMenu);
  EXPECT_EQ(sign.CancelButton->Top, 198) << "the sign menu's own button place";
  EXPECT_EQ(sign.HouseCount, 3);
  EXPECT_TRUE(Handler().IsRegistered(&sign));
  EXPECT_FALSE(Handler().IsRegistered(listMenu));
  Handler().Tick();
}

// Closing clears the panel's tax-item flag; the menu goes from its global at once and is freed
// at the window manager's next tick; a second close does nothing.
TEST_F(HouseCommandMenuTest, ClosingClearsTheTaxItemFlagAndFreesThroughTheQueue) {
  Tmev_PickUpForm& menu = Open(0);
  CommandForm->LandFlag = true;
  Frame();
  menu.CancelButton->OnClick();
  EXPECT_FALSE(CommandForm->LandFlag);
  EXPECT_FALSE(HouseCommandMenu);
  EXPECT_EQ(Handler().Modal, nullptr);
  EXPECT_FALSE(Handler().IsRegistered(&menu));
  // A new menu opens while the old one still awaits the tick. The old one's second close must
  // touch neither the global, which now holds the new menu, nor the flag set again for it.
  Tmev_PickUpForm& next = Open(1);
  CommandForm->LandFlag = true;
  menu.Close();
  EXPECT_EQ(HouseCommandMenu.get(), &next) << "the old menu's second close leaves the new one";
  EXPECT_TRUE(CommandForm->LandFlag);
  // Must stay below the last use of `menu`, which is freed here.
  Handler().Tick();
  Port().FreePickUpMenu();
  Port().FreePickUpMenu();
  EXPECT_FALSE(HouseCommandMenu);
}

// Two port calls raise the same request flag, so it is lowered between them to prove that each one
// sets it. The third call takes back the tax item's flag when the list turns out empty.
TEST_F(HouseCommandMenuTest, ThePanelAndTheItemAskForTheListsMenuAndAnEmptyListClearsTheFlag) {
  Port().SetTaxWait();
  EXPECT_TRUE(Home().MenuOnPlotList);
  Home().MenuOnPlotList = false;
  Port().SetHomeRequestFlag();
  EXPECT_TRUE(Home().MenuOnPlotList);
  CommandForm->LandFlag = true;
  Port().ClearHouseCommandFlag();
  EXPECT_FALSE(CommandForm->LandFlag);
}

// The title and the lines are blue, the line under the mouse red.
class HouseCommandMenuDrawTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    InstallHousingAnswers();
    HomeHandle.Create();
  }
};

TEST_F(HouseCommandMenuDrawTest, TheLineUnderTheMouseIsRed) {
  HomeHandle->MenuKind = 0;
  Reach<HousingPort>().OpenHouseCommandMenu();
  // The window's top is at 200, so this is the middle of the second row, the same offsets that a
  // press uses.
  MoveMouse(330, 200 + 45 + 25 + 8);
  Frame();
  const std::string first = "1. 授权给组织所有人", second = "2. 输入被授权人姓名";
  // Colours are 16-bit with five bits of red on top and five of blue below: 31 is full blue and
  // 0xF800 full red. The lines start at 300 + 18 = 318, on rows 200 + 45 and 25 further down.
  EXPECT_TRUE(ShowsText("请选择授权方式", 31, 333, 220, 0, 168));
  EXPECT_TRUE(ShowsText(first, 31, 318, 245, 0, 12 * int32_t(first.size())));
  EXPECT_TRUE(ShowsText(second, 0xF800, 318, 270, 0, 12 * int32_t(second.size())));
}

}  // namespace
