// Message 188's houses: the house list and its plot objects, a changed house, the own houses,
// the door, the stalls, the paid services and the porter.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/errors.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "features/housing/buy_up_stall_form.h"
#include "features/housing/home_stalls.h"
#include "features/housing/sales_stall_keeper_form.h"
#include "features/housing/sales_stall_visitor_form.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/families/estate/house_lists.h"
#include "handlers/families/family_state.h"
#include "handlers/tests/martial_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/role_port.h"
#include "ui/wb_dialogs.h"
#include "world/ports/trade_port.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/services/home_handle.h"

namespace {

using Strings = std::vector<std::string>;

// One object answers for two ports and writes to one list, so the order of calls across both can
// be checked.
class RecordingHousing : public HousingPort, public ChatPort {
 public:
  // The result tells the handler whether this call made the menu. When it is false, an unasked
  // list that holds a house records "Menu 1/1" and no FreeMenu, since the open menu is not the
  // list's to free.
  bool CreatePickUpMenu(uint8_t plots, uint8_t houses) override {
    Call("Menu " + std::to_string(plots) + "/" + std::to_string(houses));
    return madeMenu;
  }
  void FreePickUpMenu() override { Call("FreeMenu"); }
  void PopupPickUpMenu() override { Call("Popup"); }
  void ClearHouseCommandFlag() override { Call("ClearFlag"); }
  void OpenGameBoard() override { Call("Board"); }
  void Call(const std::string& call) { calls.push_back(call); }
  Strings calls;
  bool madeMenu = true;  // no menu was open when the list came
};

// A second layer on HousingPort that keeps door states apart from the menu calls. Both recorders
// stay reachable through the port, so a door change leaves the list in RecordingHousing as it was.
class RecordingEditor : public HousingPort {
 public:
  void SetDoorState(uint8_t state) override { doors.push_back(state); }
  std::vector<uint8_t> doors;
};

// Writes a fill as the item id, an x and the count, for example "28007x400".
class RecordingQuickSlots : public ShellPort {
 public:
  void FillQuickSlots(uint16_t id, int32_t count) override {
    calls.push_back(std::to_string(id) + "x" + std::to_string(count));
  }
  Strings calls;
};

// The two maps differ in their tables: a list for 21006 fills 100 plot objects and one for 22001
// fills 87.
constexpr uint16_t kVillage = 21006, kTown = 22001;

// A wire house record.
std::string House(int32_t owner, uint8_t plot, uint8_t kind, uint8_t lowerDoor = 1,
                  const std::string& name = "", int32_t tenant = 0, uint8_t upperDoor = 1,
                  uint8_t sign = 0) {
  // The wire order differs from the argument order: the tenant follows the owner here but is the
  // sixth argument. Counting from zero, the plot is byte 8, the kind byte 9, the two doors bytes
  // 10 and 11 and the sign byte 12, with the name after them.
  return Bytes()
      .I32(owner)
      .I32(tenant)
      .U8(plot)
      .U8(kind)
      .U8(lowerDoor)
      .U8(upperDoor)
      .U8(sign)
      .ShortText(name, 17)
      .str();
}

// Holds the recorders and the state that the house, stall and service tests share. The recorder
// pointers do not own their objects, which were moved into LayerAnswer.
class HousingListsTest : public MartialHandlerTest {
 protected:
  void SetUp() override {
    MartialHandlerTest::SetUp();
    housing = &LayerAnswer<HousingPort, ChatPort>(std::make_unique<RecordingHousing>());
    editor = &LayerAnswer<HousingPort>(std::make_unique<RecordingEditor>());
    quick = &LayerAnswer<ShellPort>(std::make_unique<RecordingQuickSlots>());
    home = &HomeHandle.Create();
    HomeStalls.Create();
    OKCancelForm.Create();
    // Scene mode 1 is the world view, in which a house list also fills the plot objects. Tests
    // that want the records alone set it to 0.
    scene->sceneMode = 1;
    role->money = 900;
  }
  // The plot objects live in FamilyStateHolder, outside this fixture. Without freeing it, a test
  // that expects no objects could find those of an earlier test.
  void TearDown() override {
    FamilyStateHolder.Free();
    HomeStalls.Free();
    MartialHandlerTest::TearDown();
  }
  void Send(uint8_t sub, const std::string& body) {
    Dispatch(188, std::string(1, char(sub)) + body);
  }
  // Returns the live vector, not a snapshot. A comparison of before and after has to copy it
  // first.
  const std::vector<int32_t>& Slots() { return FamilyStates().plotObjects; }

  RecordingHousing* housing = nullptr;
  RecordingEditor* editor = nullptr;
  RecordingQuickSlots* quick = nullptr;
  Tmev_homeHandle* home = nullptr;
};

TEST_F(HousingListsTest, AnEmptyVillageListShowsTheMapsOwnObjectsOnly) {
  // A leftover house shows that a list replaces the old records, even when it brings none.
  home->Houses.push_back({});
  Send(16, Bytes().U16(kVillage).str());
  EXPECT_TRUE(home->Houses.empty());
  ASSERT_EQ(Slots().size(), 100u);
  int shown = 0;
  for (int32_t v : Slots()) {
    EXPECT_TRUE(v == 2 || v == 5) << v;
    // Counts the objects with value 2. Of the 100 slots 31 hold it and the other 69 hold 5.
    shown += v == 2;
  }
  EXPECT_EQ(shown, 31);
  EXPECT_EQ(Slots()[99], 2);
  EXPECT_EQ(Slots()[0], 5);
}

TEST_F(HousingListsTest, RecordsPutHousesDoorsAndSignsOnTheirPlots) {
  // Plot 2 carries a house of kind 12 with lower door 2 and sign 3. The record for plot 13 has
  // kind 0, yet as the last record it still supplies lastPlotOwner, 8.
  Send(16, Bytes().U16(kTown).Raw(House(7, 2, 12, 2, "", 0, 1, 3)).Raw(House(8, 13, 0, 1)).str());
  ASSERT_EQ(Slots().size(), 87u);
  EXPECT_EQ(Slots()[7], 2200001);
  EXPECT_EQ(Slots()[10], 2200601);
  EXPECT_EQ(Slots()[13], 21033);
  EXPECT_EQ(Slots()[1], 5200806);  // the special plot without a house
  EXPECT_EQ(Slots()[4], 5200606);
  EXPECT_EQ(scene->lastPlotOwner, 8);
  ASSERT_EQ(home->Houses.size(), 2u);
  // Interior maps come in pairs, one pair per plot. Town plot 2 has 24103 and 24104; three plots
  // further on, plot 5 begins at 24103 + 6 = 24109, as the test of the cut plot list expects.
  EXPECT_EQ(home->Houses[0].interiorMap1, 24103);
  EXPECT_EQ(home->Houses[0].interiorMap2, 24104);

  // The village list follows the town list with no reset, so it must rebuild the objects for the
  // new map. Plot 1 has kind 0 and still moves slot 0 away from the 5 of an empty list.
  Send(16, Bytes().U16(kVillage).Raw(House(7, 1, 0)).Raw(House(7, 3, 4, 2)).str());
  EXPECT_GE(Slots()[0], 5100000);
  EXPECT_EQ(Slots()[7], 2100304);
  EXPECT_EQ(Slots()[11], 2100604);
  EXPECT_EQ(Slots()[12], 5);  // no signboard
}

TEST_F(HousingListsTest, ListsOutsideTheWorldViewChangeTheRecordsOnly) {
  // Outside the world view the house and board records are still filled, and the object table
  // stays empty because no earlier list built one.
  scene->sceneMode = 0;
  Send(16, Bytes().U16(kVillage).Raw(House(7, 1, 3)).str());
  EXPECT_TRUE(Slots().empty());
  EXPECT_EQ(home->Houses.size(), 1u);
  EXPECT_EQ(home->BoardRecords.size(), 1u);
}

TEST_F(HousingListsTest, AListKeepsAtMost255Houses) {
  std::string body = Bytes().U16(kVillage).str();
  // Sends one house more than the limit. The plots run from 1 to 23 and then repeat, so records
  // that share a plot each count towards the 255.
  for (int i = 0; i < 256; ++i) body += House(i + 1, uint8_t(i % 23 + 1), 1);
  Send(16, body);
  EXPECT_EQ(home->Houses.size(), 255u);
  EXPECT_EQ(home->ServerRecords.size(), 255u);
}

TEST_F(HousingListsTest, OneChangedHouseUpdatesRemovesOrAddsItsRecord) {
  Send(16, Bytes().U16(kVillage).Raw(House(1, 1, 1)).Raw(House(2, 2, 1)).Raw(House(3, 3, 1)).str());
  // A record with owner 0 and kind 0 removes the house on its plot. The rest close up in order, so
  // plot 3 moves from index 2 to index 1.
  Send(34, Bytes().U16(kVillage).Raw(House(0, 2, 0)).str());
  ASSERT_EQ(home->Houses.size(), 2u);
  EXPECT_EQ(home->Houses[1].plot, 3);
  EXPECT_EQ(Slots()[1], 5100200);  // plot 2's house slot shows no house now

  // Removing a house that the list does not hold changes nothing.
  Send(34, Bytes().U16(kVillage).Raw(House(0, 9, 0)).str());
  EXPECT_EQ(home->Houses.size(), 2u);
  // Added and updated records keep their names whole.
  Send(34, Bytes().U16(kVillage).Raw(House(5, 9, 2, 1, "\xC3\xB7\xB4\xE5")).str());
  ASSERT_EQ(home->Houses.size(), 3u);
  EXPECT_EQ(home->Houses[2].name, "\xC3\xB7\xB4\xE5");
  // Plot 1 is already listed, so its record is overwritten in place at index 0 and not added at
  // the end.
  Send(34, Bytes().U16(kVillage).Raw(House(6, 1, 2, 1, "ab")).str());
  EXPECT_EQ(home->Houses[0].ownerId, 6);
  EXPECT_EQ(home->Houses[0].name, "ab");

  // With the list empty, one changed house must still be added as the first record.
  home->Houses.clear();
  Send(34, Bytes().U16(kVillage).Raw(House(4, 5, 1, 1, "xy")).str());
  ASSERT_EQ(home->Houses.size(), 1u);
  EXPECT_EQ(home->Houses[0].name, "xy");

  // Neither the world view nor arranging: the records change, the objects do not.
  scene->sceneMode = 0;
  // A copy, because Slots returns a reference and comparing it with itself would prove nothing.
  const std::vector<int32_t> before = Slots();
  Send(34, Bytes().U16(kVillage).Raw(House(4, 5, 3, 2)).str());
  EXPECT_EQ(Slots(), before);
  EXPECT_EQ(home->Houses[0].kind, 3);
  EXPECT_TRUE(editor->doors.empty());
}

TEST_F(HousingListsTest, ArrangingTakesTheUpperDoorOfTheOwnInteriorsPlot) {
  // Scene mode 8 is arranging. The lower door is sent as 1 and the upper as 2, so the recorded 2
  // shows which was taken. Plot 4 is not the plot of this interior, and its record sends no door
  // state.
  GetOwnMan()->map = 23005;  // plot 3's ground floor
  scene->sceneMode = 8;
  Send(34, Bytes().U16(kVillage).Raw(House(4, 3, 3, 1, "", 0, 2)).str());
  EXPECT_EQ(editor->doors, (std::vector<uint8_t>{2}));
  Send(34, Bytes().U16(kVillage).Raw(House(4, 4, 3, 1, "", 0, 2)).str());
  EXPECT_EQ(editor->doors.size(), 1u);
}

TEST_F(HousingListsTest, TheOwnHousesFeedTheHouseMenu) {
  std::string body;
  // Seven entries are sent and six are kept, hence "Menu 6". Entry 2 alone has a kind other than
  // 0, which makes the house count 1 and MenuKind 4.
  for (uint8_t i = 1; i <= 7; ++i) body += Bytes().U16(kVillage).U8(i).U8(i == 2 ? 4 : 0).str();
  home->MenuOnPlotList = true;
  Send(31, body);
  EXPECT_EQ(home->OwnPlots[5].plot, 6);
  EXPECT_EQ(home->OwnPlots[1].interiorMap1, 23603);
  EXPECT_EQ(home->MenuKind, 4);
  EXPECT_EQ(housing->calls, (Strings{"Menu 6/1", "Popup"}));
  EXPECT_FALSE(home->MenuOnPlotList);

  housing->calls.clear();
  home->MenuOnPlotList = true;
  // The list holds a plot without a house. It was asked for, so the player is told, the command
  // flag is cleared and the menu is freed. OwnPlots[1] returns to 0, so nothing of the longer list
  // before it remains.
  Send(31, Bytes().U16(kVillage).U8(1).U8(0).str());
  EXPECT_EQ(OneNotice(), "目前你没有任何房子 无法使用此指令");
  EXPECT_EQ(housing->calls, (Strings{"Menu 1/0", "ClearFlag", "FreeMenu"}));
  EXPECT_EQ(home->OwnPlots[1].plot, 0);
}

// A list nobody asked to see (a free plot's click asks for it) shows no menu: the menu made for
// it goes again, one already open stays.
TEST_F(HousingListsTest, AnUnaskedPlotListFreesOnlyTheMenuItMade) {
  const std::string house = Bytes().U16(kVillage).U8(1).U8(3).str();
  Send(31, house);
  EXPECT_EQ(housing->calls, (Strings{"Menu 1/1", "FreeMenu"}));
  housing->calls.clear();
  // From here on CreatePickUpMenu reports that a menu was already open.
  housing->madeMenu = false;
  Send(31, house);
  EXPECT_EQ(housing->calls, (Strings{"Menu 1/1"}));
  housing->calls.clear();
  // madeMenu is still false, yet FreeMenu is expected: a list without a house frees the menu even
  // when it did not make it.
  Send(31, Bytes().U16(kVillage).U8(1).U8(0).str());
  EXPECT_EQ(housing->calls, (Strings{"Menu 1/0", "FreeMenu"})) << "no house: no notice, no flag";
  EXPECT_TRUE(net->notices.empty());
}

// Cut anywhere, the list keeps its whole entries and drops a cut one.
TEST_F(HousingListsTest, TheOwnPlotListCutAtEveryLengthKeepsItsWholeEntries) {
  const std::string whole = Bytes{31}
                                .U16(kVillage).U8(1).U8(3)
                                .U16(kTown).U8(2).U8(0)
                                .U16(kTown).U8(5).U8(12)
                                .str();
  // Houses counted after 0, 1, 2 and 3 whole entries. The second entry has kind 0, so it adds a
  // plot but no house.
  const uint8_t housesAfter[] = {0, 1, 1, 2};
  for (size_t length = 1; length <= whole.size(); ++length) {
    housing->calls.clear();
    net->notices.clear();
    // Set again for every length, because the handler clears it after each list.
    home->MenuOnPlotList = true;
    Dispatch(188, whole.substr(0, length));
    // An entry takes four bytes after the sub-code. Lengths 9 to 12 all give two entries, and 13,
    // the whole message, gives three.
    const size_t entries = (length - 1) / 4;
    const uint8_t houses = housesAfter[entries];
    const std::string menu = "Menu " + std::to_string(entries) + "/" + std::to_string(houses);
    const Strings calls =
        houses == 0 ? Strings{menu, "ClearFlag", "FreeMenu"} : Strings{menu, "Popup"};
    EXPECT_EQ(housing->calls, calls) << length << " bytes";
    // The line after the last whole entry must be empty, so a cut entry leaves no half-written
    // plot behind.
    EXPECT_EQ(home->OwnPlots[entries].plot, 0) << length << " bytes";
    EXPECT_FALSE(home->MenuOnPlotList);
  }
  EXPECT_EQ(home->OwnPlots[2].interiorMap1, 24109);
}

TEST_F(HousingListsTest, TheDoorFollowsTheFloorOfTheMap) {
  // Byte 8 is the plot and byte 9 the kind, both 1; the door bytes start at 0, so either door
  // shows a change.
  home->Houses.push_back(Tmev_homeHandle::HouseFromWire(kVillage, [] {
    HouseWireRecord r{};
    r[8] = 1;
    r[9] = 1;
    return r;
  }()));
  // The floor comes from the scene's map and not from the message, whose first number is 0
  // throughout: 23602 is the second floor and 23601 the first.
  scene->mapNumber = 23602;
  Send(10, Bytes().U16(0).U8(1).str());
  EXPECT_EQ(OneNotice(), "你已经把2楼房子的门打开");
  EXPECT_EQ(home->Houses[0].upperDoor, 1);
  EXPECT_EQ(home->UpperDoor, 1);
  EXPECT_EQ(editor->doors.back(), 1);
  scene->mapNumber = 23601;
  Send(10, Bytes().U16(0).U8(2).str());
  EXPECT_EQ(OneNotice(), "你已经把1楼房子的门关闭");
  EXPECT_EQ(home->Houses[0].lowerDoor, 2);
  // State 7 is neither open nor closed, so no notice appears, but LowerDoor still stores it.
  Send(10, Bytes().U16(0).U8(7).str());
  EXPECT_TRUE(net->notices.empty());
  EXPECT_EQ(home->LowerDoor, 7);
}

// ---- Stalls ----

TEST_F(HousingListsTest, TheSalesStallOpensTheSideOfTheResident) {
  // The tenant decides before the owner. With tenant 55 the owner sees the visitor's window, and
  // further down, as tenant of a house owned by 9, the player gets the keeper's window.
  home->HouseOwnerId = kOwnId;
  home->HouseTenantId = 55;
  const std::string record = Bytes().U16(28007).U16(3).U8(4).I32(100).str();
  Send(24, record + record);
  EXPECT_TRUE(housing->calls.empty()) << "the visitor's window is the handler's own";
  ASSERT_TRUE(ChandleryBuyerForm);
  EXPECT_EQ(ChandleryBuyerForm->GoodsCount, 2);
  EXPECT_EQ(home->GoodsCount, 2);
  // Slots count from one: the second good, at index 1, has slot 2.
  EXPECT_EQ(HomeStalls->visitor[1].slot, 2);
  EXPECT_EQ(HomeStalls->visitor[1].value, 3);
  EXPECT_EQ(HomeStalls->visitor[1].kind, 4);
  EXPECT_EQ(HomeStalls->visitor[1].price, 100);

  // Goods sent again while the window is open refill it from the first line; the marks, the
  // total and the picks stay.
  const Tmev_Chandlery_BuyerForm* open = ChandleryBuyerForm.get();
  HomeStalls->visitor[1].marked = 1;
  HomeStalls->visitorTotal = 100;
  HomeStalls->visitorPickCount = 1;
  Send(24, Bytes().U16(28009).U16(1).U8(2).I32(40).str());
  EXPECT_EQ(ChandleryBuyerForm.get(), open) << "no second window";
  EXPECT_EQ(ChandleryBuyerForm->GoodsCount, 1);
  EXPECT_EQ(ChandleryBuyerForm->ShownLines, 1);
  EXPECT_EQ(HomeStalls->visitor[0].item, 28009);
  EXPECT_EQ(HomeStalls->visitor[0].price, 40);
  EXPECT_EQ(HomeStalls->visitor[1].marked, 1);
  EXPECT_EQ(HomeStalls->visitorTotal, 100);
  EXPECT_EQ(HomeStalls->visitorPickCount, 1);

  housing->calls.clear();
  home->HouseTenantId = kOwnId;
  home->HouseOwnerId = 9;
  std::string many;
  // One good more than the 30 the stall holds. The keeper's window shows 10 lines at a time.
  for (int i = 0; i < 31; ++i) many += record;
  Send(24, many);
  EXPECT_TRUE(housing->calls.empty()) << "the keeper's window is the handler's own";
  ASSERT_TRUE(ChandleryForm);
  EXPECT_EQ(home->GoodsCount, 30) << "the 31st good is dropped";
  EXPECT_EQ(home->SalesStallOpen, 1);
  EXPECT_EQ(HomeStalls->owner[29].slot, 30);
  EXPECT_EQ(ChandleryForm->ShownLines, 10);
  ChandleryForm.Free();
}

TEST_F(HousingListsTest, TheKeepersGoodsAreAddedAndTakenBackInItsWindow) {
  home->HouseOwnerId = kOwnId;
  const std::string record = Bytes().U16(28007).U16(3).U8(0).I32(100).str();
  const std::string priced = Bytes().U8(0).U16(28007).U16(2).U8(6).I32(50).str();
  // Result 1 reports a good put on sale, but it is added only while the keeper's window is open.
  Send(26, Bytes().U8(1).str() + priced);
  EXPECT_EQ(home->GoodsCount, 0) << "no window holds the good";

  std::string fourteen;
  for (int i = 0; i < 14; ++i) fourteen += record;
  Send(24, fourteen);
  ASSERT_TRUE(ChandleryForm);
  Send(26, Bytes().U8(1).str() + priced);
  EXPECT_EQ(home->GoodsCount, 15);
  const SalesStallEntry& added = HomeStalls->owner[14];
  EXPECT_EQ(added.price, 50);
  EXPECT_EQ(added.value, 2);
  EXPECT_EQ(added.kind, 6);
  EXPECT_EQ(added.slot, 15);
  uint16_t index = 0;
  // The list price comes from the item's definition, while the asking price of 50 comes from the
  // message.
  EXPECT_EQ(added.listPrice, GetItemDef(28007, index).Price());
  EXPECT_EQ(ChandleryForm->LineCount, 15);
  Send(26, Bytes().U8(2).str() + priced);
  EXPECT_EQ(OneNotice(), "设置贩卖物品失败");
  EXPECT_EQ(home->GoodsCount, 15);

  // Marks two neighbours so the removal can be followed. GoodsLine 4 counts from one and takes out
  // index 3; the good at index 4 moves down and is renumbered to slot 4.
  HomeStalls->owner[3].item = 3;
  HomeStalls->owner[4].item = 4;
  home->GoodsLine = 4;
  Send(27, std::string(6, '\0'));
  EXPECT_EQ(HomeStalls->owner[3].item, 4) << "line 4 is the fourth good";
  EXPECT_EQ(HomeStalls->owner[3].slot, 4);
  EXPECT_EQ(home->GoodsCount, 14);
  home->GoodsLine = 31;
  Send(27, std::string(6, '\0'));
  EXPECT_EQ(home->GoodsCount, 14) << "no line 31";
  ChandleryForm.Free();
}

TEST_F(HousingListsTest, TheBuyUpListTakesTwelveAndItsResultsSetTheMoney) {
  std::string records;
  for (uint8_t i = 1; i <= 13; ++i) records += Bytes().U8(i).U16(28007).U16(1).I32(5).str();
  Send(17, records);
  EXPECT_EQ(HomeStalls->buyCount, 12) << "the thirteenth order dropped";
  ASSERT_TRUE(RegraterForm) << "the stall window opened";

  // A result other than 1 clears the mark for the slot it names and sets the money, but adds no
  // order. The marks are indexed by the slot number itself, so slot 4 is buyMarks[4].
  HomeStalls->buyMarks[4] = 4;
  Send(18, Bytes().U8(2).U8(4).U16(28007).U16(1).I32(700).str());
  EXPECT_EQ(HomeStalls->buyMarks[4], 0);
  EXPECT_EQ(role->money, 700u);
  EXPECT_EQ(HomeStalls->buyCount, 12);

  home->StallItemId = 28007;
  // Removing order 1 moves the others up and empties the last entry. Unlike the sales stall, the
  // orders keep their slot numbers, so index 0 now holds slot 2.
  Send(19, Bytes().U8(1).I32(650).str());
  EXPECT_EQ(HomeStalls->buyCount, 11);
  EXPECT_EQ(HomeStalls->buy[0].slot, 2);
  EXPECT_EQ(HomeStalls->buy[11].item, 0);
  EXPECT_EQ(role->money, 650u);
  // An order the list does not hold leaves the list whole.
  Send(19, Bytes().U8(99).I32(640).str());
  EXPECT_EQ(HomeStalls->buyCount, 11);
  EXPECT_EQ(HomeStalls->buy[10].slot, 12);
  EXPECT_EQ(role->money, 640u);

  HomeStalls->selectedCatalogue = 3;
  HomeStalls->catalogue[8].itemId = 28007;
  HomeStalls->catalogue[8].extra = 77;
  Send(18, Bytes().U8(1).U8(12).U16(28007).U16(4).I32(600).str());
  EXPECT_EQ(HomeStalls->buyCount, 12);
  EXPECT_EQ(HomeStalls->buy[11].word, 77);
  EXPECT_EQ(HomeStalls->catalogue[3].amount, 40);
  EXPECT_EQ(HomeStalls->catalogue[3].count, 4);
}

// The money a posting took is the held money less the money after it, whole for every held
// amount the 32-bit money holds.
TEST_F(HousingListsTest, ThePostingsMoneyIsWholeForEveryHeldAmount) {
  HomeStalls->selectedCatalogue = 2;
  const struct {
    uint32_t held;
    int32_t after;
    // Needs 64 bits with a sign. The rows reach from -2147483647 to 4294967295, and no 32-bit type
    // holds both.
    int64_t took;
  } rows[] = {{0x80000000u, 1, 0x7FFFFFFF},
              {0xFFFFFFFFu, 0, 0xFFFFFFFF},
              {0, INT32_MAX, -int64_t(INT32_MAX)},
              {900, 100, 800}};
  for (const auto& row : rows) {
    role->money = row.held;
    Send(18, Bytes().U8(1).U8(3).U16(28007).U16(2).I32(row.after).str());
    EXPECT_EQ(HomeStalls->catalogue[2].amount, row.took) << row.held;
    EXPECT_EQ(role->money, uint32_t(row.after)) << row.held;
  }
}

// The stall entries hold ten bytes of a name, cut between characters: those the sales stall
// lists, those put on sale and those the buy-up list copies from its catalogue.
TEST_F(HousingListsTest, StallEntriesKeepTenBytesOfTheirNames) {
  constexpr uint16_t kLongNamed = 45123;
  const std::string name = "烤肉串香喷喷的";
  ItemDef def;
  // The definition keeps its id at byte 130. Its name starts with a length byte, followed by the
  // text.
  StoreLe16(def.bytes + 130, kLongNamed);
  def.bytes[0] = uint8_t(name.size());
  std::memcpy(def.bytes + 1, name.data(), name.size());
  if (!ItemTable) ItemTable.Create();
  ItemTable->Add(def);
  ASSERT_EQ(ItemName(kLongNamed), name);
  const std::string cut = "烤肉串香喷";
  // Five characters must come to ten bytes, two for each, or the expected cuts below would not fit
  // the limit.
  ASSERT_EQ(cut.size(), 10u);

  home->HouseOwnerId = kOwnId;
  Send(24, Bytes().U16(kLongNamed).U16(3).U8(0).I32(100).str());
  EXPECT_EQ(HomeStalls->owner[0].name, cut);
  Send(26, Bytes().U8(1).U8(0).U16(kLongNamed).U16(2).U8(0).I32(50).str());
  EXPECT_EQ(HomeStalls->owner[1].name, cut);

  HomeStalls->catalogue[0].itemId = kLongNamed;
  // The leading A shifts the characters by one byte. A and four characters take 9 bytes; a fifth
  // would need 11, so the copy stops at 9.
  HomeStalls->catalogue[0].name = "A" + name;
  Send(18, Bytes().U8(1).U8(1).U16(kLongNamed).U16(4).I32(600).str());
  EXPECT_EQ(HomeStalls->buy[0].name, "A烤肉串香") << "a character is not split";
}

TEST_F(HousingListsTest, TradesNameTheirPartiesAndItems) {
  DefineTestItem({.id = 28007});
  Know(77, "Mei");
  const std::string item = ItemName(28007);
  for (uint8_t busy : {20, 25}) {
    Send(busy, Bytes().I32(77).str());
    EXPECT_EQ(OneNotice(), "Mei正在使用此摊位, 其他人不能使用") << int(busy);
  }
  Send(25, Bytes().I32(78).str());
  EXPECT_EQ(OneNotice(), "正在使用此摊位, 其他人不能使用") << "a player not held has no name";
  Send(23, Bytes().I32(77).U16(28007).U16(3).I32(90).str());
  EXPECT_EQ(OneNotice(), "你要收购数量3金额90两的" + item + "已成功向Mei收购");
  std::string sold = Bytes().I32(77).I32(1234).str();
  // Fourteen goods are sold and twelve are named in the notice.
  for (int i = 0; i < 14; ++i) sold += Bytes().U16(28007).U16(1).U8(0).str();
  Send(30, sold);
  std::string expected = "Mei已成功向你买入";
  for (int i = 0; i < 12; ++i) expected += item + " ";
  EXPECT_EQ(OneNotice(), expected);
  EXPECT_EQ(role->money, 1234u);

  // A purchase answered: the visitor's window closes first, and only an open one tells.
  ChandleryBuyerForm.Free();
  Send(28, "");
  EXPECT_TRUE(net->notices.empty());
  Send(24, Bytes().U16(28007).U16(3).U8(0).I32(100).str());
  Send(28, "");
  EXPECT_EQ(OneNotice(), "你已成功买入点选物品");
  EXPECT_FALSE(ChandleryBuyerForm);

  // A refused purchase: each named marked good leaves the total; other slots change nothing.
  HomeStallLists& stalls = *HomeStalls;
  // Slots in the message count from one, so slot 5 is visitor[4]. Its price of 30 leaves the total
  // once: the repeated entry at the end finds the mark already cleared. Slot 1 is unmarked, and
  // taking off its 7 would have left -7.
  stalls.visitor[4].marked = 1;
  stalls.visitor[4].price = 30;
  stalls.visitor[0].price = 7;
  stalls.visitorTotal = 30;
  stalls.visitorPickCount = 1;
  stalls.visitorPicks[0].item = 28007;
  const auto entry = [](uint8_t slot) { return Bytes().U8(slot).U16(1).U16(1).U8(0).str(); };
  Send(29, Bytes().U8(1).str() + entry(5) + entry(1) + entry(0) + entry(31) + entry(5));
  EXPECT_EQ(OneNotice(), "你的金钱不足, 购买失败");
  EXPECT_EQ(stalls.visitor[4].marked, 0);
  EXPECT_EQ(stalls.visitorTotal, 0) << "slot 1 was not marked, 0 and 31 name no good";
  EXPECT_EQ(stalls.visitorPickCount, 0);
  EXPECT_EQ(stalls.visitorPicks[0].item, 0);
  Send(29, Bytes().U8(2).str() + entry(1));
  EXPECT_EQ(OneNotice(), "你的物品太多放不下 交易失败");
  // Result 3 has no text of its own and leaves the notices empty.
  Send(29, Bytes().U8(3).str());
  EXPECT_TRUE(net->notices.empty());
}

// ---- Paid services and the porter ----

TEST_F(HousingListsTest, TheFeeQuestionsSendOnlyOnOk) {
  Send(39, Bytes().I32(30).str());
  EXPECT_EQ(OKCancelForm->Prompt, "休息要花银两 30 两是否要休息？");
  // Cancelling closes the matter without a request, so the question has to be sent again before it
  // can be confirmed.
  OKCancelForm->Cancel();
  EXPECT_TRUE(Sent().empty());
  Send(39, Bytes().I32(30).str());
  OKCancelForm->Confirm();
  EXPECT_EQ(Sent(), (Strings{"9E 23"}));
  Send(38, Bytes().I32(8).str());
  EXPECT_EQ(OKCancelForm->Prompt, "小游戏,需要要花银两 8 两是否要使用？");
  OKCancelForm->Cancel();
  EXPECT_TRUE(Sent().empty());
  Send(38, Bytes().I32(8).str());
  OKCancelForm->Confirm();
  EXPECT_EQ(Sent(), (Strings{"9E 24"}));
}

TEST_F(HousingListsTest, TheRestStartsOrFailsAndBothSetTheMoney) {
  Send(42, Bytes().U8(2).I32(40).str());
  EXPECT_EQ(OneNotice(), "钱不够休息失败");
  EXPECT_EQ(role->money, 40u);
  EXPECT_TRUE(Sent().empty());
  Send(42, Bytes().U8(1).I32(5000).str());
  EXPECT_EQ(OneNotice(), "过夜休息...");
  EXPECT_EQ(role->money, 5000u);
  const Strings sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Only the start of the request is compared. A successful rest also switches the cursor to
  // command mode.
  EXPECT_EQ(sent[0].substr(0, 3), "57 ");
  EXPECT_TRUE(Cursor->CommandMode);
  // Result 3 is neither started nor failed, so its amount of 1 must not reach the money.
  Send(42, Bytes().U8(3).I32(1).str());
  EXPECT_EQ(role->money, 5000u);

  // A paid game opens the board with no notice checked here, while the failure below tells the
  // player and also sets the money, to 70.
  Send(43, Bytes().U8(1).I32(77).str());
  EXPECT_EQ(housing->calls, (Strings{"Board"}));
  EXPECT_EQ(role->money, 77u);
  Send(43, Bytes().U8(2).I32(70).str());
  EXPECT_EQ(OneNotice(), "钱不够,不能使用");
  EXPECT_EQ(role->money, 70u);
}

TEST_F(HousingListsTest, ThePorterBringsTheTablesCount) {
  DefineTestItem({.id = 28007});
  DefineTestItem({.id = 45010});
  DefineTestItem({.id = 12345});
  // The message carries the item id alone and the count comes from a table: 0 for an item it
  // lacks, 3 for 45010, 5 for 28007. Of the three, 28007 alone fills the quick slots, with 400 and
  // not with the 5 in the notice.
  Send(45, Bytes().U16(12345).str());
  EXPECT_EQ(OneNotice(), "脚夫帮你送来0个" + ItemName(12345));
  EXPECT_TRUE(quick->calls.empty());
  Send(45, Bytes().U16(45010).str());
  EXPECT_EQ(OneNotice(), "脚夫帮你送来3个" + ItemName(45010));
  EXPECT_TRUE(quick->calls.empty());
  Send(45, Bytes().U16(28007).str());
  EXPECT_EQ(OneNotice(), "脚夫帮你送来5个" + ItemName(28007));
  EXPECT_EQ(quick->calls, (Strings{"28007x400"}));
}

TEST_F(HousingListsTest, PricesReportTheirResult) {
  // The result byte follows the price here, whereas sub-codes 42 and 43 send it first. Success
  // repeats the price in the notice and failure leaves it out.
  Send(40, Bytes().I32(60).U8(1).str());
  EXPECT_EQ(OneNotice(), "设定棋盘价格成功 一次60 两");
  Send(41, Bytes().I32(60).U8(2).str());
  EXPECT_EQ(OneNotice(), "设定床的价格失败");
}

}  // namespace
