/*
 * Drives the shipyard, harbour, service and market desks and the new-ship order through direct
 * mouse presses and typed names, then checks the request bytes, the notices and which windows are
 * left open. The fixture owns a DeskWorld that the port fakes read and write, so a test steers
 * their answers by changing that struct. TakeRequests hands over what was sent since its last
 * call, so a test that skips it sees old requests in its next check. Windows live in globals such
 * as MainSelForm and DoNewBoat, and a desk left open refuses the next OpenMainSelection, so loops
 * close what a case leaves behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/sea/sea_supply.h"
#include "features/sea/yard/build_ship.h"
#include "features/sea/yard/do_new_boat.h"
#include "features/sea/yard/main_sel_form.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/tests/store_fixture.h"

namespace {

// Everything starts false, so a test that sets nothing has no companion, horse or sailing panel in
// play.
struct DeskWorld {
  bool pet = false, mercenary = false, horse = false, panel = false;
  // One string for each list asked for: code, sub and data parted by spaces. Empty data leaves a
  // trailing space, as in "255 105 ".
  std::vector<std::string> serverLists;
};

// One object answers for four ports and keeps no state of its own. It holds a reference, so the
// DeskWorld must outlive it.
class DeskFakes : public MenPort, public ShellPort, public ChatPort, public SeaPort {
 public:
  explicit DeskFakes(DeskWorld& w) : w_(w) {}
  bool PetWithYou() override { return w_.pet; }
  bool MercenaryWithYou() override { return w_.mercenary; }
  bool HasHorse() override { return w_.horse; }
  // Exactly one name is refused, which gives tests a way into the refusal path.
  bool CheckNameAllowed(std::string_view name) const override { return name != "Bad"; }
  void ShowServerList(uint8_t code, uint8_t sub, const std::string& data) override {
    w_.serverLists.push_back(std::to_string(code) + " " + std::to_string(sub) + " " + data);
  }
  bool PanelExists() const override { return w_.panel; }

 private:
  DeskWorld& w_;
};

// A ship record as the market's messages carry it.
std::string ShipRecord(uint8_t id, uint8_t type, int32_t price, const std::string& name) {
  // The name length travels in one byte, so a name may have at most 255 bytes. "Hailong" makes a
  // record of 1 + 1 + 4 + 1 + 7 = 14 bytes.
  return Bytes{}.U8(id).U8(type).I32(price).U8(uint8_t(name.size())).Raw(name).str();
}

class YardDeskTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    LayerAnswer<MenPort, ShellPort, ChatPort, SeaPort>(std::make_unique<DeskFakes>(world));
  }
  // The press goes straight to the window's own handler in screen coordinates, so modal routing
  // plays no part in it.
  static void ClickRow(Twb_Form& window, int32_t x, int32_t y) { window.MouseDown({}, x, y); }
  // A press on a desk row (0-based).
  static void ClickDeskRow(int32_t row) {
    TVorn_MainSelForm& desk = *MainSelForm;
    // The press lands 5 pixels into the text column, which starts at Left + 135, and 2 pixels into
    // the row. On the shipyard desk row 1 is pressed at Top + 135 + 63 + 2 = Top + 200.
    ClickRow(desk, desk.Left + 140, desk.Top + desk.FirstRowOffset + row * desk.RowPitch + 2);
  }
  // With ok false the text is still filled in, so a cancel is tested with a usable name in the
  // box.
  static void Type(const std::string& text, bool ok = true) {
    TextInputForm->TextEditor->SetText(text);
    if (ok) {
      TextInputForm->Confirm();
    } else {
      TextInputForm->Cancel();
    }
  }
  // Slot 9 is the level behind the fishing notices; the craftsman level sits in slot 1.
  void SetFishing(uint8_t level) { role().lifeSkills[9].level = level; }

  DeskWorld world;
};

TEST_F(YardDeskTest, TheDesksListTheirPlacesServices) {
  struct Case {
    uint8_t kind, place, pitch;
    std::vector<std::string> rows;
  };
  // The expected pitches equal 190 divided by the number of rows, rounded down: 190 / 3 = 63, 190
  // / 4 = 47, 190 / 2 = 95, 190 / 5 = 38.
  const Case cases[] = {
      {1, 2, 63, {"造 新 船", "改    造", "修    理"}},
      {2, 3, 47, {"领船出海", "买    船", "卖    船", "补    给"}},
      {2, 4, 95, {"补    给", "修    理"}},
      {2, 5, 38, {"领船出海", "买    船", "卖    船", "补    给", "寄卖船只"}},
  };
  for (const Case& c : cases) {
    OpenMainSelection(c.kind, c.place);
    ASSERT_TRUE(MainSelForm);
    EXPECT_EQ(MainSelForm->RowTexts, c.rows) << int(c.place);
    EXPECT_EQ(MainSelForm->RowPitch, c.pitch);
    EXPECT_EQ(MenuHandler->Modal, MainSelForm.get());
    OpenMainSelection(1, 2);  // refused while one is open
    EXPECT_EQ(MainSelForm->PlaceCode, c.place);
    MainSelForm->Close();
    EXPECT_FALSE(MainSelForm);
  }
  EXPECT_TRUE(TakeRequests().empty()) << "a desk sends nothing when it closes";
}

TEST_F(YardDeskTest, TheShipyardDeskClosesThenOrdersRefitsOrRepairs) {
  struct Case {
    int32_t row;
    std::vector<std::string> sent;
    bool orderOpen;
  };
  // Row 0 opens the order window and sends nothing; the other two send a two-byte request and open
  // no order.
  const Case cases[] = {{0, {}, true}, {1, {"\x9C\x09"}, false}, {2, {"\x9C\x16"}, false}};
  for (const Case& c : cases) {
    OpenMainSelection(1, 2);
    ClickDeskRow(c.row);
    EXPECT_FALSE(MainSelForm) << c.row;
    EXPECT_EQ(TakeRequests(), c.sent) << c.row;
    EXPECT_EQ(bool(DoNewBoat), c.orderOpen) << c.row;
    // An order window left open would fail the next case, which expects none.
    if (DoNewBoat) DoNewBoat->Close();
  }
}

TEST_F(YardDeskTest, BuyingAtTheHarbourChecksMoneyThenFishingThenAsksTheName) {
  struct Case {
    uint32_t money;
    uint8_t fishing;
    const char* notice;  // nullptr: the name is asked
  };
  // Each limit is met exactly or missed by one. 199999 stops at the money although the skill is
  // enough, 200000 with level 4 stops at the skill, and 200000 with level 5 passes both.
  const Case cases[] = {{199999, 5, "钱不够"}, {200000, 4, "捕鱼技能不足"}, {200000, 5, nullptr}};
  for (const Case& c : cases) {
    OpenMainSelection(2, 3);
    // Money and skill change while the desk is already open, so the check has to read them at the
    // press.
    role().money = c.money;
    SetFishing(c.fishing);
    // Cleared so that a prompt from an earlier case can't pass for a new one.
    TextInputForm->Prompt.clear();
    const size_t notices = NoticeTexts().size();
    ClickDeskRow(1);
    EXPECT_TRUE(MainSelForm) << "the desk stays open";
    if (c.notice) {
      EXPECT_EQ(NoticeTexts().back(), c.notice);
      EXPECT_TRUE(TextInputForm->Prompt.empty());
      // A refusal leaves the desk open, and the next case could not open its own.
      MainSelForm->Close();
    } else {
      EXPECT_EQ(NoticeTexts().size(), notices);
      EXPECT_EQ(TextInputForm->Prompt, "请输入船名");
    }
  }
  const std::string name = "abcdefghijklmnopqrst";  // 20 bytes go out whole
  // This answers the prompt that the last case left standing.
  Type(name);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{"\x9C\x33" + name});
  EXPECT_FALSE(MainSelForm);
  // A refused name sends nothing and closes the desk too.
  OpenMainSelection(2, 3);
  ClickDeskRow(1);
  Type("Bad");
  EXPECT_EQ(NoticeTexts().back(), "请输入适当的文字");
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(MainSelForm);
}

TEST_F(YardDeskTest, TakingAShipOutRefusesCompanionsAndClosesEitherWay) {
  struct Case {
    bool pet, mercenary, horse;
    const char* notice;
  };
  // One flag drops from case to case, which shows the order of the tests: with all three set only
  // the pet is named, then the mercenary, then the horse.
  const Case cases[] = {{true, true, true, "宠物不能带上船"},
                        {false, true, true, "佣兵不能带上船"},
                        {false, false, true, "带马不能上船"},
                        {false, false, false, nullptr}};
  for (const Case& c : cases) {
    world.pet = c.pet;
    world.mercenary = c.mercenary;
    world.horse = c.horse;
    OpenMainSelection(2, 5);
    ClickDeskRow(0);
    EXPECT_FALSE(MainSelForm);
    if (c.notice) {
      EXPECT_EQ(NoticeTexts().back(), c.notice);
      EXPECT_TRUE(TakeRequests().empty()) << c.notice;
    } else {
      EXPECT_EQ(TakeRequests(), std::vector<std::string>{"\x9C\x0B"});
    }
  }
}

TEST_F(YardDeskTest, HarbourRowsSellSupplyConsignAndTheServiceDeskSupplies) {
  struct Case {
    uint8_t place;
    int32_t row;
    bool panel;
    std::vector<std::string> sent;
    size_t lists;
  };
  // Place 5 row 4 asks for a server list instead of sending a request. Place 4 row 0 appears
  // twice: without the panel it sends a request, with the panel it opens the supply window and
  // sends nothing.
  const Case cases[] = {
      {3, 2, false, {"\x9C\x1B"}, 0}, {3, 3, false, {"\x9C\x18"}, 0}, {5, 4, false, {}, 1},
      {4, 0, false, {"\x9C\x18"}, 0}, {4, 1, false, {"\x9C\x16"}, 0}, {4, 0, true, {}, 0},
  };
  for (const Case& c : cases) {
    world.panel = c.panel;
    world.serverLists.clear();
    OpenMainSelection(2, c.place);
    ClickDeskRow(c.row);
    EXPECT_FALSE(MainSelForm) << int(c.place) << " " << c.row;
    EXPECT_EQ(TakeRequests(), c.sent) << int(c.place) << " " << c.row;
    EXPECT_EQ(world.serverLists.size(), c.lists);
    if (c.lists) {
      EXPECT_EQ(world.serverLists[0], "255 105 ");
    }
    EXPECT_EQ(bool(SeaSupply), c.panel) << "the supply window opens beside the sailing panel";
    // Only the last case gets here. The steps below need to start without a supply window.
    if (SeaSupply) CloseSeaSupply();
  }
  // A supply window left open closes before the service desk asks the server instead.
  world.panel = false;
  OpenSeaSupply(4, {});
  ASSERT_TRUE(SeaSupply);
  OpenMainSelection(2, 4);
  ClickDeskRow(0);
  EXPECT_FALSE(SeaSupply);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{"\x9C\x18"});
}

TEST_F(YardDeskTest, MarketRowsJoinNameTypeAndPrice) {
  OpenShipMarket(ShipRecord(3, 1, 5000, "Hailong") + ShipRecord(4, 6, 123456789, "Iron") +
                 ShipRecord(9, 9, 7, "Odd"));
  ASSERT_TRUE(MainSelForm);
  // Each line is 38 bytes: the name padded to 18, the type padded to 10 and the price
  // right-aligned in 10. Hailong gets 11 spaces, its 4-byte type gets 6, and 5000 has 6 more in
  // front.
  const std::vector<std::string> rows{
      // GBK: two bytes a character, padded by bytes.
      "Hailong           小艇            5000", "Iron              铁甲大战船 123456789",
      "Odd                                  7"};
  EXPECT_EQ(MainSelForm->RowTexts, rows) << "a type outside 1..8 shows no name";
  EXPECT_EQ(MainSelForm->ShipIds, (std::vector<uint8_t>{3, 4, 9}));
  // The lengths leave out the padding, since the row text alone doesn't tell where a name ends.
  EXPECT_EQ(MainSelForm->NameLengths, (std::vector<int32_t>{7, 4, 3}));
  EXPECT_EQ(MainSelForm->ScrollBar->Count, 3);
  EXPECT_EQ(MenuHandler->Modal, MainSelForm.get());
}

TEST_F(YardDeskTest, MarketMessagesCutAtEveryLengthKeepTheWholeRecordsOnly) {
  const std::string first = ShipRecord(3, 1, 5000, "Hailong"), second = ShipRecord(4, 2, 9, "Xy");
  const std::string whole = first + second;
  // The first record has 14 bytes and the second 9. Cuts of 0 to 13 bytes give no row, 14 to 22
  // give one, and only the full 23 give two.
  for (size_t n = 0; n <= whole.size(); ++n) {
    OpenShipMarket(whole.substr(0, n));
    const size_t rows = n == whole.size() ? 2 : n >= first.size() ? 1 : 0;
    EXPECT_EQ(MainSelForm->RowTexts.size(), rows) << n;
    EXPECT_EQ(MainSelForm->ShipIds.size(), rows) << n;
    EXPECT_EQ(MainSelForm->ScrollBar->Count, int32_t(rows)) << n;
    // An added record cut short adds nothing.
    MainSelForm->AddShip(second.substr(0, n % second.size()));
    // n % 9 yields at most 8 of the second record's 9 bytes, so the piece just added was never
    // whole.
    EXPECT_EQ(MainSelForm->RowTexts.size(), rows) << n;
  }
  MainSelForm->Close();
}

TEST_F(YardDeskTest, AMarketRowIsPickedNamedAndSentWithItsListedName) {
  OpenShipMarket(ShipRecord(3, 1, 5000, "Hailong"));
  TVorn_MainSelForm& market = *MainSelForm;
  // Twenty bytes overrun the 18-byte name column, so the request below also shows that the listed
  // name isn't cut to the column.
  const std::string longName(20, 'n');
  market.AddShip(ShipRecord(8, 2, 9000, longName));
  EXPECT_EQ(market.ScrollBar->Count, 2);
  market.ScrollBar->ShownLines = 10;
  // Market rows start 100 pixels below Top and are 21 apart, so this presses 3 pixels into row 1.
  ClickRow(market, market.Left + 60, market.Top + 100 + 21 + 3);
  EXPECT_EQ(market.SelectedRow, 1);
  // Picking a row already sends a request, ending in the ship's id, before any name is typed.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{"\x9C\x44\x08"});
  EXPECT_TRUE(market.OfferStands());
  market.OnBoughtShipNamed(true, "   ");
  EXPECT_TRUE(TakeRequests().empty()) << "a blank name does nothing";
  market.OnBoughtShipNamed(true, "abcdefghijklmnopqrst");
  // After the id 08 comes hex 14, the 20 bytes of the listed name. The typed name has no length of
  // its own and keeps a to p, 16 of its 20 letters.
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{"\x9C\x43\x08\x14" + longName + "abcdefghijklmnop"})
      << "the listed name whole, the typed one cut to 16 bytes";
  EXPECT_EQ(MenuHandler->Modal, &market);
}

TEST_F(YardDeskTest, ASoldRowNoLongerStandsAndClosingTheMarketTellsTheServer) {
  OpenShipMarket(ShipRecord(3, 1, 5000, "Hailong") + ShipRecord(5, 2, 10, "Other"));
  TVorn_MainSelForm& market = *MainSelForm;
  market.ScrollBar->ShownLines = 10;
  ClickRow(market, market.Left + 60, market.Top + 100 + 3);
  // Drops the request sent by the pick, so the later checks see only what follows.
  TakeRequests();
  EXPECT_TRUE(market.OfferStands());
  market.RemoveShip(77);  // not listed: nothing changes
  EXPECT_EQ(market.RowTexts.size(), 2u);
  market.RemoveShip(3);
  // Ship 5 has moved up from row 1 to row 0, the row that is still selected.
  EXPECT_EQ(market.ShipIds, std::vector<uint8_t>{5});
  EXPECT_EQ(market.ScrollBar->Count, 1);
  EXPECT_EQ(market.SelectedRow, 0) << "the selection keeps its index";
  EXPECT_FALSE(market.OfferStands()) << "another ship stands there now";
  market.RemoveShip(5);
  EXPECT_FALSE(market.OfferStands());
  // The name itself is acceptable; it is the vanished offer that turns it into a notice.
  market.OnBoughtShipNamed(true, "Name");
  EXPECT_EQ(NoticeTexts().back(), "船已售出");
  EXPECT_TRUE(TakeRequests().empty());
  market.Close();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{"\x9C\x45"});
  // An empty market closes with the same request.
  OpenShipMarket({});
  EXPECT_EQ(MainSelForm->ScrollBar->Count, 0);
  MainSelForm->Close();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{"\x9C\x45"});
}

TEST_F(YardDeskTest, MarketPartNamesComeFromTheFirstRecordOfTheId) {
  OpenShipMarket({});
  MainSelForm->PartTable.resize(3);
  MainSelForm->PartTable[0].id = 4;
  MainSelForm->PartTable[0].name = "mast";
  MainSelForm->PartTable[1].id = 9;
  MainSelForm->PartTable[1].name = "cannon";
  // A second record with id 9. Its name would come back only if the search ran on past the first
  // match.
  MainSelForm->PartTable[2].id = 9;
  MainSelForm->PartTable[2].name = "later";
  EXPECT_EQ(MainSelForm->PartName(9), "cannon");
  EXPECT_EQ(MainSelForm->PartName(4), "mast");
  EXPECT_EQ(MainSelForm->PartName(5), "");
}

// ---- The new-ship order ----

class NewBoatTest : public YardDeskTest {
 protected:
  void SetUp() override {
    YardDeskTest::SetUp();
    // The notices and requirement lines below show these items as "item" followed by the id, so
    // they are defined before the order opens.
    for (uint16_t id : {44155, 44154, 44153, 44152, 44019}) DefineItem(id);
    OpenNewBoatOrder();
  }
  // A failed ASSERT_TRUE leaves this helper only; the calling test carries on with fewer items.
  void Give(uint16_t item, int32_t n) {
    for (int32_t i = 0; i < n; ++i) ASSERT_TRUE(role().AddItem(item, 0, 0, 0));
  }
  // A press on the type's row (1-based).
  static void ClickType(int32_t type) {
    TVorn_DoNewBoat& order = *DoNewBoat;
    const size_t i = size_t(type - 1);
    // Names are centred, so the left edge differs by type and the press goes one pixel inside it.
    // Type 3 is pressed at Left + 69, Top + 90 + 52 + 1.
    ClickRow(order, order.Left + order.NameOffsets[i] + 1,
             order.Top + order.FirstRowOffset + order.RowPitch * int32_t(i) + 1);
  }
  // These are the exact minimums: the refusal cases show that 49999 money, 9 items or level 19 is
  // turned down.
  void MeetTypeOne() {
    role().money = 50000;
    Give(44155, 10);
    SetFishing(20);
  }
};

TEST_F(NewBoatTest, OnlyTheFirstSixTypesAreOfferedCentredInTheirColumn) {
  const std::vector<std::string> names{"小艇",     "快艇", "虎级战船",
                                       "龙级战船", "楼船", "铁甲大战船"};
  EXPECT_EQ(DoNewBoat->TypeNames, names);
  // At 8 pixels a byte every name is centred on 100: 4 bytes give 84 + 16, 8 bytes give 68 + 32,
  // 10 bytes give 60 + 40.
  EXPECT_EQ(DoNewBoat->NameOffsets, (std::vector<int32_t>{84, 84, 68, 68, 84, 60}));
  EXPECT_EQ(MenuHandler->Modal, DoNewBoat.get());
}

TEST_F(NewBoatTest, ATypeRowIsAsWideAsItsNameAndSixteenHigh) {
  TVorn_DoNewBoat& order = *DoNewBoat;
  const int32_t left = order.Left + 68, top = order.Top + 90 + 26 * 2;  // type 3, 8 bytes
  // Eight bytes make the row 64 pixels wide, so left + 63 is the last column inside and top + 15
  // the last line.
  EXPECT_EQ(order.RowAt(left, top), 2);
  EXPECT_EQ(order.RowAt(left + 63, top + 15), 2);
  EXPECT_EQ(order.RowAt(left - 1, top), -1);
  EXPECT_EQ(order.RowAt(left + 64, top), -1);
  EXPECT_EQ(order.RowAt(left, top + 16), -1);
  EXPECT_EQ(order.RowAt(left, top - 1), -1);
}

TEST_F(NewBoatTest, RefusalsComeInOrderAndDropTheChoice) {
  struct Case {
    int32_t type;
    uint32_t money;
    int32_t wood;
    uint8_t fishing, craftsman;
    const char* notice;
  };
  // Money is tested first, then materials, then fishing. The fourth case is short of both 44152
  // and craftsman level, and the material is the one named.
  const Case cases[] = {
      {1, 49999, 10, 20, 0, "钱不够"},  // and nothing else is tested
      {1, 50000, 9, 20, 0, "item44155数量不够"},
      {1, 50000, 10, 19, 0, "捕鱼技能等级不足"},
      {3, 150000, 20, 40, 9, "item44152数量不够"},
  };
  for (const Case& c : cases) {
    // Without this the 10 items of the first case would add to the 9 of the second and meet the
    // need.
    role().ClearItems();
    role().money = c.money;
    Give(c.type == 1 ? 44155 : 44153, c.wood);
    SetFishing(c.fishing);
    role().lifeSkills[1].level = c.craftsman;
    const size_t notices = NoticeTexts().size();
    TextInputForm->Prompt.clear();
    ClickType(c.type);
    ASSERT_EQ(NoticeTexts().size(), notices + 1) << c.notice;
    EXPECT_EQ(NoticeTexts().back(), c.notice);
    EXPECT_EQ(DoNewBoat->ChosenRow, -1);
    EXPECT_TRUE(TextInputForm->Prompt.empty());
  }
  // Type 3 with every material and fishing but craftsman 9.
  Give(44152, 10);
  // The last case's money, fishing level and 20 of 44153 still stand, so only the craftsman level,
  // 9 where 10 is needed, is short.
  Give(44019, 20);
  ClickType(3);
  EXPECT_EQ(NoticeTexts().back(), "工匠技能等级不足");
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(NewBoatTest, AMetOrderIsNamedSentAndLeavesTheTypePending) {
  MeetTypeOne();
  ClickType(1);
  EXPECT_EQ(TextInputForm->Prompt, "请为你的「小艇」命名");
  // ChosenRow holds the type, counted from 1 with -1 for none, whereas RowAt counts from 0.
  EXPECT_EQ(DoNewBoat->ChosenRow, 1);
  Type("Boat", false);
  EXPECT_EQ(DoNewBoat->ChosenRow, -1) << "a cancel drops the choice";
  EXPECT_EQ(MenuHandler->Modal, DoNewBoat.get());
  ClickType(1);
  Type("Bad");
  EXPECT_EQ(NoticeTexts().back(), "请输入适当的文字");
  EXPECT_TRUE(DoNewBoat);
  EXPECT_TRUE(TakeRequests().empty());
  // The refused name kept the choice, so a second answer goes through without another press on the
  // row.
  Type("Boat");
  // The literal is split because the B of Boat would otherwise be read as a further hex digit of
  // the escape.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{"\x9C\x01\x01"
                                                     "Boat"});
  EXPECT_EQ(Panel().pendingValue, 1);
  EXPECT_FALSE(DoNewBoat);
  EXPECT_TRUE(Shipyard) << "the shipyard screen waits for the server";
}

TEST_F(NewBoatTest, RequirementLinesPlaceDurabilityBelowTheCraftsmanLine) {
  // Gives the height of the first line whose text matches exactly, or -1 when there is none.
  auto find = [](const std::vector<NewBoatLine>& lines, const std::string& text) {
    for (const NewBoatLine& line : lines)
      if (line.text == text) return line.y;
    return -1;
  };
  for (uint8_t type : {1, 2}) {
    const std::vector<NewBoatLine> lines = DoNewBoat->RequirementLines(type);
    // Types 1 and 2 have no craftsman line, so durability takes its place at 112. For type 3 it
    // moves down 20, to 132.
    EXPECT_EQ(find(lines, "船耐久度："), 112) << int(type);
    EXPECT_EQ(find(lines, "工匠："), -1);
    EXPECT_EQ(find(lines, "铁："), -1);
    EXPECT_EQ(lines.size(), 11u) << "no second or third material";
  }
  const std::vector<NewBoatLine> third = DoNewBoat->RequirementLines(3);
  EXPECT_EQ(find(third, "船耐久度："), 132);
  EXPECT_EQ(find(third, "工匠："), 112);
  const NewBoatLine& crew = third.back();
  EXPECT_EQ(crew.x, 415);
  EXPECT_EQ(third[third.size() - 2].x, 335) << "the crew label";
  EXPECT_EQ(find(third, "10 级"), 112);
  EXPECT_EQ(find(third, "item44152 10"), 223);
  EXPECT_EQ(find(third, "item44019 20"), 253);
  EXPECT_EQ(find(third, "4人"), 152);
  // 150000, the sum that passes the money test for type 3, is shown in units of ten thousand.
  EXPECT_EQ(find(third, "15万"), 183);
  EXPECT_TRUE(DoNewBoat->RequirementLines(7).empty());
}

}  // namespace

namespace {

TEST_F(YardDeskTest, ANewMarketTakesThePlaceOfAnOpenWindowWithoutItsRequest) {
  OpenMainSelection(2, 3);
  TVorn_MainSelForm* desk = MainSelForm.get();
  OpenShipMarket(ShipRecord(3, 1, 5000, "Hailong"));
  // The old window still waits in the free queue, so the new one can't have been given the same
  // address.
  EXPECT_NE(MainSelForm.get(), desk);
  EXPECT_FALSE(MenuHandler->IsRegistered(desk));
  ASSERT_FALSE(MenuHandler->FreeQueue.empty());
  EXPECT_EQ(MenuHandler->FreeQueue.back(), desk) << "freed by the manager after the message";
  EXPECT_TRUE(MenuHandler->IsRegistered(MainSelForm.get()));
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(YardDeskTest, AnOfferStandsOnlyWhileTheSelectedRowHoldsTheSameIdAndName) {
  // Name, type and price are alike, so only the id can tell the two offers apart.
  OpenShipMarket(ShipRecord(3, 1, 5000, "Same") + ShipRecord(5, 1, 5000, "Same"));
  TVorn_MainSelForm& market = *MainSelForm;
  EXPECT_FALSE(market.OfferStands()) << "nothing clicked yet";
  market.ScrollBar->ShownLines = 10;
  ClickRow(market, market.Left + 60, market.Top + 100 + 3);
  EXPECT_TRUE(market.OfferStands());
  market.RemoveShip(3);
  EXPECT_FALSE(market.OfferStands()) << "the same name under another id";
}

TEST_F(YardDeskTest, ADeskRowIsSixteenPixelsHighFromItsTextColumn) {
  OpenMainSelection(1, 2);
  TVorn_MainSelForm& desk = *MainSelForm;
  const int32_t top = desk.Top + 135 + 63;  // row 1
  // The column takes 90 pixels, from 135 to 224 with both ends inside.
  EXPECT_EQ(desk.RowAt(desk.Left + 135, top), 1);
  EXPECT_EQ(desk.RowAt(desk.Left + 224, top + 15), 1);
  EXPECT_EQ(desk.RowAt(desk.Left + 134, top), -1);
  EXPECT_EQ(desk.RowAt(desk.Left + 225, top), -1);
  EXPECT_EQ(desk.RowAt(desk.Left + 140, top + 16), -1);
  EXPECT_EQ(desk.RowAt(desk.Left + 140, top - 1), -1);
}

}  // namespace
