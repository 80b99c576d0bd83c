// The headquarters storage window's lines and the cabinet menu's three lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/housing/layout/zone_edit.h"
#include "features/housing/layout/zone_store_form.h"
#include "features/housing/layout/zone_store_menu.h"
#include "features/housing/tests/zone_store_fixture.h"
#include "features/trade/bank_item_form.h"
#include "features/trade/trade_answers.h"
#include "tests/support/port_layers.h"
#include "ui/ports/housing_port.h"
#include "world/ports/trade_port.h"

namespace {

using Strings = std::vector<std::string>;

// A storage line: the name padded to 20 bytes, the two counts to 14.
std::string StoreLine(const std::string& name, int32_t total, int32_t left) {
  // Padding counts bytes, not characters, so a Chinese name uses up more than one column per sign.
  // The name must fit in 20 bytes: the difference is unsigned, and a longer name would wrap it to
  // a huge length.
  std::string line = name + std::string(20 - name.size(), ' ');
  // A minus sign counts as part of the text: -3 takes two bytes and gets 12 spaces.
  for (int32_t count : {total, left}) {
    const std::string text = std::to_string(count);
    line += text + std::string(14 - text.size(), ' ');
  }
  return line;
}

// One expected list is built per map from the same table, so a name that depended on the map the
// player stands on would fail on at least one of the three.
TEST_F(ZoneStoreTest, StockKindsAreNamedByTheFortressListFirstAndUnknownKindsLeftOut) {
  struct Case {
    uint8_t kind;
    const char* name;  // empty: not shown
  };
  const Case cases[] = {
      {1, "石柱"},       {78, "石门"},   {77, "石门"},     {75, "木制城门"}, {98, "石墙"},
      {2, "木墙"},       {42, "幡"},     {73, "无锁柜子"}, {72, "有锁柜子"}, {91, "茶几"},
      {48, "气震山河"}, {155, ""},      {43, ""},         {200, ""},
  };
  for (uint16_t map : {kFortress, kOuterZone, kHall}) {
    StandOn(map);
    std::vector<HeadquartersStoreEntry> entries;
    Strings expected;
    for (const Case& c : cases) {
      // The entry holds the total and the number used, while the line shows the total and what is
      // left: 7 and 2 become 7 and 5.
      entries.push_back({c.kind, 7, 2});
      // Kinds 155, 43 and 200 add no expected line. A blank line for one of them would make the
      // list longer than expected and fail the comparison.
      if (*c.name) expected.push_back(StoreLine(c.name, 7, 5));
    }
    HousingPort& port = Reach<HousingPort>();
    port.OpenStoreWindow(entries);
    port.ShowStoreList();
    ASSERT_TRUE(port.ZoneStoreWindowOpen());
    EXPECT_EQ(ZoneStoreForm->list->Lines, expected) << "the same names on map " << map;
    // Entries add up over repeated OpenStoreWindow calls, as the next test shows, so the window is
    // closed before the next map's entries arrive.
    CloseZoneStoreForm();
  }
}

TEST_F(ZoneStoreTest, TheStorageKeepsSeventyOneKindsAndShowsWhatIsUsedBeyondTheTotal) {
  HousingPort& port = Reach<HousingPort>();
  EXPECT_FALSE(port.ZoneStoreWindowOpen());
  // Total 2 with 5 used gives the -3 checked below: the difference is neither clamped at 0 nor
  // hidden.
  port.OpenStoreWindow({{1, 2, 5}});
  // With the entry already held, 81 are offered in all. The first 70 of these 80 fit, so index 70
  // is the last line and still shows kind 98.
  std::vector<HeadquartersStoreEntry> more(80, {98, 1, 0});
  port.OpenStoreWindow(more);
  port.ShowStoreList();
  TRusk_ZoneStoreForm& store = *ZoneStoreForm;
  EXPECT_TRUE(Handler().IsRegistered(&store));
  EXPECT_TRUE(store.Visible);
  ASSERT_EQ(store.list->Lines.size(), 71u) << "71 entries, the rest ignored";
  EXPECT_EQ(store.list->Lines[0], StoreLine("石柱", 2, -3));
  EXPECT_EQ(store.list->Lines[70], StoreLine("石墙", 1, 1));

  // Two steps down reach page 2. Three steps up would lead to -1, and the last one must have no
  // effect.
  store.ScrollDown();
  store.ScrollDown();
  EXPECT_EQ(store.Page(), 2);
  store.ScrollUp();
  store.ScrollUp();
  store.ScrollUp();
  EXPECT_EQ(store.Page(), 0) << "not below the first page";
  CloseZoneStoreForm();
  EXPECT_FALSE(port.ZoneStoreWindowOpen());
  EXPECT_FALSE(Handler().IsRegistered(&store));
}

// Adds the trade answers to the zone fixture, because the menu's first line opens the bank window
// and the cleanup goes through TradePort.
class ZoneCabinetMenuTest : public ZoneStoreTest {
 protected:
  void SetUp() override {
    ZoneStoreTest::SetUp();
    LayerAnswer<TradePort>(MakeTradeAnswers());
  }
  // A press on a line of the menu's list as the window manager hands it on.
  void PressLine(int32_t line) {
    TRusk_ListBox7& list = *BoxSelectMenu->list;
    const Point at = list.ScreenPos();
    list.MouseDown(0, at.x + 4, at.y + 10 + line * list.LineHeight + 4);
  }
};

TEST_F(ZoneCabinetMenuTest, TheMenuOpensAtTheLayoutsMousePointWithItsThreeLines) {
  Layout().pointerX = 300;
  Layout().pointerY = 210;
  Reach<HousingPort>().OpenCabinetMenu();
  ASSERT_TRUE(BoxSelectMenu);
  // The raw pointer outlives the swap below, when BoxSelectMenu holds the second menu, so that the
  // first one's registration can still be asked about.
  TRusk_BoxSelectMenu* first = BoxSelectMenu.get();
  EXPECT_EQ(first->Left, 300);
  EXPECT_EQ(first->Top, 210);
  EXPECT_TRUE(first->Visible);
  EXPECT_TRUE(Handler().IsRegistered(first));
  EXPECT_EQ(first->list->Lines, (Strings{"储存物品", "领取物品", "取消"}));

  Layout().pointerX = 10;
  Reach<HousingPort>().OpenCabinetMenu();
  EXPECT_FALSE(Handler().IsRegistered(first)) << "one menu at a time";
  EXPECT_EQ(BoxSelectMenu->Left, 10);
}

// From the press on a cabinet: its request names the cabinet, the server's consent opens the
// menu, and taking items out names the cabinet the other way round.
TEST_F(ZoneCabinetMenuTest, EachLineDoesItsPartAndEveryClickEndsTheMenu) {
  struct Case {
    int32_t line;
    uint16_t cabinet;  // the model pressed
    const char* asked;
    Strings requests;
    bool bankWindow;
  };
  const Case cases[] = {
      {0, 72, "93 09 00", {}, true},
      {1, 72, "93 09 00", {"93 0A 01"}, false},
      {1, 80, "93 09 00", {"93 0A 01"}, false},
      {1, 73, "93 09 01", {"93 0A 00"}, false},
      {1, 74, "93 09 01", {"93 0A 00"}, false},
      {2, 72, "93 09 00", {}, false},
      {5, 72, "93 09 00", {}, false},  // beside the lines
  };
  for (const Case& c : cases) {
    ClickZoneObject(c.cabinet);
    // Reading the requests also empties the queue, so the check after the press sees only what the
    // press sent.
    EXPECT_EQ(Requests(), Strings{c.asked}) << c.cabinet;
    Reach<HousingPort>().OpenCabinetMenu();
    TRusk_BoxSelectMenu* menu = BoxSelectMenu.get();
    PressLine(c.line);
    EXPECT_EQ(Requests(), c.requests) << c.line;
    EXPECT_EQ(bool(BankItemWindow), c.bankWindow) << c.line;
    if (c.bankWindow) {
      EXPECT_TRUE(Handler().IsRegistered(BankItemWindow.get()));
    }
    EXPECT_FALSE(BoxSelectMenu) << c.line;
    EXPECT_FALSE(Handler().IsRegistered(menu));
    // The first case leaves the bank window open while the second expects none, so each round lets
    // go of it and runs a handler tick before the next.
    Reach<TradePort>().FreeBankHandle();
    Handler().Tick();
  }
}

}  // namespace
