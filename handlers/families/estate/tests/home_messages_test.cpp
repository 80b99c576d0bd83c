// Message 187, the inside of a house: arranging, the interior, the storage, cabinets and
// bookcases, permissions and the tax reminders, against a recording home editor.
#include "handlers/families/estate/home_messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "features/housing/home_cabinet_form.h"
#include "features/housing/home_cabinet_handle.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/families/family_state.h"
#include "handlers/tests/martial_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/wb_scroll.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/services/home_handle.h"

namespace {

using Strings = std::vector<std::string>;

// Stands in for the home editor. Void calls are appended to one list as text, so a test can
// compare arguments and order together, while the two queries answer from fields the test sets and
// leave no trace in the list.
class RecordingHomeEditor : public HousingPort {
 public:
  // A number missing from the map answers 0, the same as an empty place. The lookup also checks
  // that the handler asked for the slot of the map the own man stands in.
  uint16_t FurnitureKind(uint8_t slot, uint8_t number) const override {
    const auto found = kinds.find(number);
    // The method returns a value, so the fatal ASSERT form would not compile here; a wrong slot
    // marks the test failed and the lookup still answers.
    EXPECT_EQ(slot, expectedSlot);
    return found == kinds.end() ? 0 : found->second;
  }
  void CountPlacedKinds() override { Call("Count"); }
  void AddStoredCount(uint8_t kind, uint16_t count) override {
    Call("Stock " + std::to_string(kind) + "x" + std::to_string(count));
  }
  void ClearListEntries() override { Call("ClearList"); }
  void AddLockedItem(uint16_t model, uint8_t x, uint8_t y) override {
    Call("Locked " + std::to_string(model) + "/" + std::to_string(x) + "/" + std::to_string(y));
  }
  void BeginHomeArrangement() override { Call("Begin"); }
  void SaveLayoutCopy() override { Call("SaveCopy"); }
  void CommitEditing() override { Call("Commit"); }
  void RebuildFromSlot() override { Call("Rebuild"); }
  // The query is not recorded, so the expected call lists never mention it.
  bool StoreWindowExists() const override { return storeOpen; }
  void AddRecord(uint8_t kind, uint16_t total) override {
    Call("Record " + std::to_string(kind) + ":" + std::to_string(total));
  }
  void RefreshList() override { Call("RefreshList"); }
  void ClearLayout(uint8_t slot) override { Call("ClearLayout " + std::to_string(slot)); }
  void SelectHouseModel(uint8_t model, uint8_t x, uint8_t y) override {
    Call("Model " + std::to_string(model) + "@" + std::to_string(x) + "," + std::to_string(y));
  }
  void RefreshVisibility() override { Call("Refresh"); }
  void SetupHouseInterior(uint16_t map, uint8_t style) override {
    Call("Interior " + std::to_string(map) + " style " + std::to_string(style));
  }
  // The names follow the two words in message order, each behind a space, which gives for example
  // "Permits flag show Ann Bo".
  void FillPermitList(bool flag, const Strings& names, bool show) override {
    std::string call =
        std::string("Permits ") + (flag ? "flag" : "-") + (show ? " show" : " hidden");
    for (const std::string& name : names) call += " " + name;
    Call(call);
  }
  void Call(const std::string& call) { calls.push_back(call); }

  std::map<uint8_t, uint16_t> kinds;
  // StandIn keeps this in step with the own map; a test that changes the map by hand would make
  // FurnitureKind report a wrong slot.
  uint8_t expectedSlot = 0;
  bool storeOpen = false;
  Strings calls;
};

// Registered as an item in SetUp. The next id, kBook + 1, stays undefined and serves as the
// unknown item.
constexpr uint16_t kBook = 40001;

// Messages go in through Send, and their effects come out through Notices, Calls and the inherited
// Sent. Notices and Calls empty what they return, so each expectation covers only what happened
// since the previous read.
class HomeMessagesTest : public MartialHandlerTest {
 protected:
  void SetUp() override {
    MartialHandlerTest::SetUp();
    // The layer receives the unique_ptr and the fixture keeps a plain pointer to the same object.
    // It has to be set before StandIn, which writes through it.
    editor = &LayerAnswer<HousingPort>(std::make_unique<RecordingHomeEditor>());
    HomeHandle.Create();
    DefineTestItem({.id = kBook, .kind = 20});
    StandIn(23005);
  }
  // The own man stands in a house interior; the editor expects its slot.
  void StandIn(uint16_t map) {
    Own().map = map;
    // Maps 23xxx take the even slots and maps 24xxx the odd ones: 23005 gives 5 * 2 = 10, and
    // 24003 gives 3 * 2 + 1 = 7. Other maps expect slot 0.
    editor->expectedSlot = map / 1000 == 23   ? map % 100 * 2
                           : map / 1000 == 24 ? map % 100 * 2 + 1
                                              : 0;
  }
  // The sub-code becomes the first byte of the message. A body given as a string literal ends at
  // its first zero byte, so bodies holding zeros are built with Bytes or with an explicit length.
  void Send(uint8_t sub, const std::string& body) {
    Dispatch(187, std::string(1, char(sub)) + body);
  }
  Strings Notices() {
    Strings out;
    // Swapping with an empty list returns the notices and clears them in one step.
    out.swap(net->notices);
    return out;
  }
  Strings Calls() {
    Strings out;
    out.swap(editor->calls);
    return out;
  }

  RecordingHomeEditor* editor = nullptr;
};

TEST_F(HomeMessagesTest, RemindersAndSeizuresNameTheVillageThePlotAndTheDays) {
  struct Case {
    uint8_t sub;
    uint16_t map;
    bool days;
    const char* notice;
  };
  // Maps 21010 and 22007 have no village name, so their notices start at the plot number.
  // Sub-codes 18 and 19 put the number straight after the name, without the 号 the others use.
  const Case cases[] = {
      {14, 21006, true, "梅村12 号  此地请赶快缴交地税, 还剩3 天到期"},
      {15, 22006, true, "莞香镇12 号  此屋请赶快缴交房税, 还剩3 天到期"},
      {16, 21000, true, "百花村12 号  此屋请赶快缴交房贷, 还剩3 天到期"},
      {14, 21010, true, "12 号  此地请赶快缴交地税, 还剩3 天到期"},
      {17, 22007, false, "12 号  因为地税没缴,地被没收"},
      {18, 21009, false, "青郎村12  因为房税没缴,地和房子被没收"},
      {19, 22000, false, "大理镇12  因为房贷没缴,地和房子被没收"},
  };
  for (const Case& c : cases) {
    Bytes body;
    body.U16(c.map).U8(12);
    if (c.days) body.U8(3);
    Send(c.sub, body.str());
    EXPECT_EQ(Notices(), Strings{c.notice}) << int(c.sub) << " " << c.map;
    if (c.days) {
      // The same body without its last byte must be refused before a notice is built; half a
      // reminder is never shown.
      EXPECT_THROW(Send(c.sub, Bytes().U16(c.map).U8(12).str()), RangeError) << "days cut off";
      EXPECT_TRUE(Notices().empty());
    }
  }
  Send(20, Bytes().U16(21006).U8(12).str());
  Send(0, "");
  EXPECT_TRUE(Notices().empty()) << "the integrity check and unknown sub-codes change nothing";
}

TEST_F(HomeMessagesTest, ArrangingFollowsTheServersAnswer) {
  // Furniture numbers lead to models here. The triple for number 1 is therefore recorded as model
  // 5 and the one for number 3 as model 17; number 2 is not in the message, so its 300 shows up
  // nowhere.
  editor->kinds = {{1, 5}, {2, 300}, {3, 17}};
  scene->sceneMode = 8;
  // After the map come the answer 1 for a grant, the number of stored kinds (2), two entries of a
  // kind byte and a 16-bit count, and then triples of number, x and y up to the end of the
  // message.
  Send(1, Bytes()
              .U16(23005)
              .U8(1)
              .U8(2)
              .U8(4)
              .U16(3)
              .U8(22)
              .U16(1)
              .U8(1)
              .U8(10)
              .U8(11)
              .U8(3)
              .U8(7)
              .U8(8)
              .str());
  EXPECT_EQ(Calls(), (Strings{"Count", "Stock 4x3", "Stock 22x1", "ClearList", "Locked 5/10/11",
                              "Locked 17/7/8", "Begin", "SaveCopy"}));
  // Only the grant moves the scene from mode 8 to 9. The answer that somebody else is arranging
  // sets mode 8, as checked further down.
  EXPECT_EQ(scene->sceneMode, 9);
  EXPECT_EQ(Notices(), Strings{"警告!重新布置或搬移,家俱授权使用名单需重新设定"});

  Send(1, Bytes().U16(23004).U8(3).str());
  EXPECT_TRUE(Notices().empty()) << "another map than the own is dropped";

  // Starting from 0 shows that answer 2 sets the mode by itself, even when the player id has no
  // known name and the notice is left out.
  scene->sceneMode = 0;
  Send(1, Bytes().U16(23005).U8(2).I32(77).str());
  EXPECT_TRUE(Notices().empty()) << "an unknown player gives no notice";
  EXPECT_EQ(scene->sceneMode, 8);
  Know(77, "Mei");
  Send(1, Bytes().U16(23005).U8(2).I32(77).str());
  EXPECT_EQ(Notices(), Strings{"Mei正在布置家"});
  Send(1, Bytes().U16(23005).U8(3).str());
  EXPECT_EQ(Notices(), Strings{"您并非屋主及租主,无权布置"});
}

// The result rebuilds the shown interior either way, after taking the editing list on success.
TEST_F(HomeMessagesTest, TheArrangementResultRebuildsTheInterior) {
  Send(2, "\x01");
  EXPECT_EQ(Notices(), Strings{"布置玩家的家成功"});
  EXPECT_EQ(Calls(), (Strings{"Commit", "Rebuild"}));
  Send(2, "\x02");
  EXPECT_EQ(Notices(), Strings{"布置玩家的家失败"});
  EXPECT_EQ(Calls(), Strings{"Rebuild"});
  // A result other than 1 or 2 does nothing at all; it is not treated as a failure, which would
  // still rebuild.
  Send(2, "\x03");
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(Calls().empty());
}

// The grant is read whole first: a cut stored list drops the message before anything changes;
// a cut last triple, kinds and record numbers out of range and entries past 120 are left out.
TEST_F(HomeMessagesTest, ABadArrangementGrantChangesNothingOrKeepsItsWholeRecords) {
  // Only numbers 1 and 120, the two ends of the valid range, have a model. The triples for 0 and
  // 121 lie just outside it and must leave no call.
  editor->kinds = {{1, 5}, {120, 9}};
  scene->sceneMode = 8;
  // The header takes 4 bytes and the two stored entries 6, so triples begin at offset 10. Stored
  // kind 23 is skipped, whereas the test above accepts 22. The last byte starts a triple that
  // never completes.
  const std::string full = Bytes()
                               .U16(23005)
                               .U8(1)
                               .U8(2)
                               .U8(4)
                               .U16(3)
                               .U8(23)
                               .U16(1)
                               .U8(1)
                               .U8(10)
                               .U8(11)
                               .U8(0)
                               .U8(1)
                               .U8(1)
                               .U8(121)
                               .U8(1)
                               .U8(1)
                               .U8(120)
                               .U8(2)
                               .U8(3)
                               .U8(1)
                               .str();
  // Every cut inside the header or the stored list.
  for (size_t length = 0; length < 10; ++length) {
    EXPECT_THROW(Send(1, full.substr(0, length)), RangeError) << length;
    EXPECT_TRUE(Calls().empty()) << length;
  }
  EXPECT_EQ(scene->sceneMode, 8);
  // Cut inside the triples: the whole ones are kept, the arrangement begins.
  for (size_t length = 10; length < full.size(); ++length) {
    Send(1, full.substr(0, length));
    const Strings calls = Calls();
    ASSERT_FALSE(calls.empty()) << length;
    EXPECT_EQ(calls.front(), "Count") << length;
    EXPECT_EQ(calls.back(), "SaveCopy") << length;
    // Five calls are there without any triple: count, one stock, clear, begin and copy. The triple
    // for number 1 is whole at 10 + 3 = 13 bytes and adds the sixth. Those for 0 and 121 add
    // nothing, and the one for 120 is whole at 22 bytes and adds the seventh.
    EXPECT_EQ(calls.size(), length < 13 ? 5u : length < 22 ? 6u : 7u) << length;
  }
  Send(1, full);
  EXPECT_EQ(Calls(), (Strings{"Count", "Stock 4x3", "ClearList", "Locked 5/10/11",
                              "Locked 9/2/3", "Begin", "SaveCopy"}));

  Bytes many;
  many.U16(23005).U8(1).U8(0);
  // The x byte carries the running index, so the recorded call shows which triple it came from.
  for (int i = 0; i < 121; ++i) many.U8(1).U8(uint8_t(i)).U8(0);
  Send(1, many.str());
  const Strings calls = Calls();
  EXPECT_EQ(calls.size(), 124u) << "count, clear, 120 locked pieces, begin and the copy";
  // Calls 0 and 1 are the count and the clear, so the locked pieces fill 2 to 121. The last of
  // them has x = 119, which shows that the 121st triple was the one dropped.
  EXPECT_EQ(calls[121], "Locked 5/119/0");
}

TEST_F(HomeMessagesTest, TheInteriorTakesItsStyleAndSceneFromTheHouseTypeAndFloor) {
  struct Case {
    uint16_t map;
    uint8_t type;
    uint8_t style;
    uint16_t scene;
  };
  // The scene depends on the map as well as on the type: type 9 gives 23006 on map 23005 but 23038
  // on map 23004, with style 4 both times.
  const Case cases[] = {
      {23005, 9, 4, 23006},  {23004, 9, 4, 23038},  {23005, 1, 1, 23001},  {23005, 3, 4, 23004},
      {23002, 6, 4, 23002},  {23005, 7, 1, 23037},  {24003, 12, 5, 24001}, {24003, 14, 7, 24003},
      {24002, 16, 7, 24002}, {24003, 17, 5, 24025}, {24003, 20, 7, 24007}, {24002, 18, 5, 24026},
  };
  for (const Case& c : cases) {
    StandIn(c.map);
    // The body holds the house type, the loan periods left, and then items of model, x and y.
    Send(3, Bytes().U8(c.type).U8(4).U8(2).U8(30).U8(40).str());
    EXPECT_EQ(FamilyStates().interiorScene, c.scene) << int(c.type) << " on " << c.map;
    EXPECT_EQ(
        Calls(),
        (Strings{"ClearLayout " + std::to_string(editor->expectedSlot), "Model 2@30,40", "Refresh",
                 "Interior " + std::to_string(c.map) + " style " + std::to_string(c.style)}));
  }
  // The second byte of the body ends up in the home handle, not in the editor.
  EXPECT_EQ(HomeHandle->LoanPeriodsLeft, 4);
  StandIn(23005);
  // The scene 24026 expected below comes from the last table row. The interior is still set up for
  // this type, with style 0.
  Send(3, Bytes().U8(21).U8(0).str());
  EXPECT_EQ(FamilyStates().interiorScene, 24026)
      << "a type without an interior keeps the last scene";
  EXPECT_EQ(Calls().back(), "Interior 23005 style 0");
}

// The layout message keeps its whole items: cut in its head it is dropped, cut in an item the
// whole items before lay the interior out and the cut is logged; 121 items all reach the layout,
// which keeps the first 120 (logged here).
TEST_F(HomeMessagesTest, TheInteriorKeepsTheWholeItemsOfACutMessage) {
  TempDir logs;
  OpenClientLogs(logs.Path());
  StandIn(23005);
  const std::string whole = Bytes().U8(1).U8(0).U8(2).U8(30).U8(40).U8(3).U8(31).U8(41).str();
  const Strings items{"Model 2@30,40", "Model 3@31,41"};
  // The two head bytes are required and items take three bytes each, so (length - 2) / 3 items are
  // whole: none at 4 bytes, one at 5 to 7, two at 8. The 2-byte remainder at 4 or 7 gives the
  // cut-item line looked for in the log.
  for (size_t length = 0; length <= whole.size(); ++length) {
    if (length < 2) {
      EXPECT_THROW(Send(3, whole.substr(0, length)), RangeError) << length;
      EXPECT_TRUE(Calls().empty()) << length;
      continue;
    }
    Send(3, whole.substr(0, length));
    Strings expected{"ClearLayout 10"};
    expected.insert(expected.end(), items.begin(), items.begin() + ptrdiff_t((length - 2) / 3));
    expected.insert(expected.end(), {"Refresh", "Interior 23005 style 1"});
    EXPECT_EQ(Calls(), expected) << length;
  }
  Bytes many;
  many.U8(1).U8(0);
  for (int i = 0; i < 121; ++i) many.U8(1).U8(uint8_t(i)).U8(5);
  Send(3, many.str());
  // One clear, all 121 items, then the refresh and the interior. The handler does not trim the
  // list; the limit of 120 shows only in the log.
  EXPECT_EQ(Calls().size(), 1u + 121 + 2);
  // The name is taken while the log object is still open, and the log is closed before the file is
  // read back.
  const std::string logFile = ClientLogFile->FileName();
  CloseClientLogs();
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  EXPECT_NE(log.find("home layout: 2 bytes of a cut item left out"), std::string::npos) << log;
  EXPECT_NE(log.find("home layout: 121 items, the first 120 kept"), std::string::npos) << log;
}

// Entries are a kind byte and a 16-bit total. They become records only while no store window
// exists; once it does, the same message just refreshes the list, so no totals are added a second
// time.
TEST_F(HomeMessagesTest, TheStorageIsFilledOnceAndRefreshedAlways) {
  Send(4, Bytes().U16(23004).U8(17).U16(2).str());
  EXPECT_TRUE(Calls().empty()) << "another map";
  Send(4, Bytes().U16(23005).U8(17).U16(2).U8(69).U16(9).str());
  EXPECT_EQ(Calls(), (Strings{"Record 17:2", "Record 69:9", "RefreshList"}));
  editor->storeOpen = true;
  Send(4, Bytes().U16(23005).U8(1).U16(4).str());
  EXPECT_EQ(Calls(), Strings{"RefreshList"});
}

// A storage list cut anywhere keeps its whole entries.
TEST_F(HomeMessagesTest, ACutStorageListKeepsItsWholeEntries) {
  const std::string full = Bytes().U16(23005).U8(17).U16(2).U8(69).U16(9).str();
  // The index is the number of whole entries: lengths 2 to 4 give 0 and lengths 5 to 7 give 1. The
  // loop must stop before the full 8 bytes, which would index past the end.
  const Strings expected[] = {{"RefreshList"}, {"Record 17:2", "RefreshList"}};
  for (size_t length = 0; length < full.size(); ++length) {
    if (length < 2) {
      EXPECT_THROW(Send(4, full.substr(0, length)), RangeError);
      EXPECT_TRUE(Calls().empty());
      continue;
    }
    Send(4, full.substr(0, length));
    EXPECT_EQ(Calls(), expected[(length - 2) / 3]) << length;
  }
}

// Models 3 and 6 open as cabinets and model 10 as a bookcase. Each kind has its own handler, so
// the two can be open side by side.
TEST_F(HomeMessagesTest, UsingFurnitureReplacesOnlyTheHandlerOfItsKind) {
  editor->kinds = {{1, 3}, {2, 6}, {3, 10}, {4, 14}, {5, 17}};
  Send(5, "\x01\x01");
  ASSERT_TRUE(PlayerBoxHandle && PlayerBoxItemForm);
  EXPECT_EQ(Sent(), Strings{"9D 06 01"}) << "the cabinet asks for its items";
  Send(5, "\x03\x01");
  // The address is remembered to prove later that opening another cabinet did not recreate the
  // bookcase handler.
  TAL_PlayerBookHandle* book = PlayerBookHandle.get();
  ASSERT_TRUE(book && PlayerBookItemForm);
  EXPECT_EQ(FamilyStates().furnitureNumber, 3);
  EXPECT_EQ(Sent(), Strings{"9D 06 03"});
  // A count set by hand makes the replacement visible: after number 2 opens, it must be back at 0.
  PlayerBoxHandle->Count = 7;
  Send(5, "\x02\x01");
  EXPECT_EQ(Sent(), (Strings{"9D 0E 01", "9D 06 02"})) << "the open cabinet is closed first";
  EXPECT_EQ(PlayerBoxHandle->Count, 0);
  EXPECT_EQ(PlayerBoxHandle->Number, 2);
  EXPECT_EQ(PlayerBookHandle.get(), book) << "a new cabinet leaves the bookcase";
  Send(5, "\x05\x01");
  EXPECT_EQ(FamilyStates().furnitureNumber, 5);
  EXPECT_TRUE(Sent().empty()) << "model 17 holds no items";

  Know(77, "Mei");
  Send(5, Bytes().U8(1).U8(2).I32(77).str());
  // Unlike the arranging answer, an unknown player here still gives a notice, only without the
  // name.
  Send(5, Bytes().U8(1).U8(2).I32(78).str());
  Send(5, "\x01\x03");
  EXPECT_EQ(Notices(), (Strings{"Mei正在使用此家俱", "正在使用此家俱", "您无权使用此柜"}));

  // Number 6 is in range, but its model 256 does not fit in a byte. Together with the numbers 0
  // and 121 it must be refused without touching the open cabinet.
  editor->kinds[6] = 256;
  for (const char* bad : {"\x00\x01", "\x79\x01", "\x06\x01"}) {
    // The explicit length keeps the first case whole, as its leading zero byte would otherwise end
    // the string.
    EXPECT_THROW(Send(5, std::string(bad, 2)), RangeError);
  }
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(PlayerBoxHandle->Number, 2);
}

// One five-byte entry of the item list: the item, then 2 for the cell's Value and 1 for its Extra.
Bytes Record(uint16_t item) {
  return Bytes().U16(item).U16(2).U8(1);
}

TEST_F(HomeMessagesTest, TheItemListFillsTheCellsRowByRow) {
  editor->kinds = {{1, 5}, {2, 12}};
  EXPECT_THROW(Send(6, Bytes().U8(1).Raw(Record(1).str()).str()), RangeError) << "no open cabinet";
  Send(5, "\x01\x01");
  Send(5, "\x02\x01");
  Bytes seven;
  seven.U8(1);
  for (uint16_t item = 1; item <= 7; ++item) seven.Raw(Record(item).str());
  seven.Raw("\x08\x00\x02");  // a cut eighth record
  Send(6, seven.str());
  const auto& cells = PlayerBoxHandle->Cells;
  // Cells are indexed by column and then row, five columns to a row. Entry n, counted from 0,
  // lands in column n % 5 and row n / 5, so the seventh item (n = 6) sits at [1][1].
  for (int column = 0; column < 5; ++column) EXPECT_EQ(cells[column][0].Item, column + 1);
  EXPECT_EQ(cells[0][1].Item, 6);
  EXPECT_EQ(cells[1][1].Item, 7);
  EXPECT_EQ(cells[1][1].Value, 2);
  EXPECT_EQ(cells[1][1].Extra, 1);
  EXPECT_EQ(cells[2][1].Item, 0) << "the cut record is not kept";
  EXPECT_EQ(PlayerBoxHandle->Count, 7);
  EXPECT_EQ(PlayerBoxItemForm->ShelfBar->Max, 0) << "model 5 shows rows 0-3 only";

  // Scrolled down beforehand, to show that filling the shelf returns it to the first row.
  PlayerBookItemForm->ShelfFirstRow = 3;
  Bytes full;
  full.U8(2);
  for (uint16_t item = 1; item <= 41; ++item) full.Raw(Record(item).str());
  Send(6, full.str());
  EXPECT_EQ(PlayerBookHandle->Count, 40) << "the 41st record is not taken";
  // The 40th item has n = 39, so column 4 and row 7, the last cell. With four rows in view out of
  // eight, the bar ends at 8 - 4 = 4.
  EXPECT_EQ(PlayerBookHandle->Cells[4][7].Item, 40);
  EXPECT_EQ(PlayerBookItemForm->ShelfBar->Max, 4) << "model 12 scrolls to row 4";
  EXPECT_EQ(PlayerBookItemForm->ShelfFirstRow, 0);
}

TEST_F(HomeMessagesTest, StoringAndTakingOutCountAndNameTheItem) {
  editor->kinds = {{1, 5}, {2, 12}, {3, 20}};
  const std::string name = ItemName(kBook);
  Send(7, "\x01");
  EXPECT_TRUE(Notices().empty()) << "nothing after the furniture number";
  Send(5, "\x02\x01");
  PlayerBookHandle->BagBooks = {};
  PlayerBookHandle->Count = 1;
  // Storing only reports the item by name; the count is not raised here.
  Send(7, Bytes().U8(2).U16(kBook).str());
  EXPECT_EQ(PlayerBookHandle->Count, 1) << "a store confirmation counts nothing";
  Send(8, Bytes().U8(2).U16(kBook).U16(3).U8(9).str());
  // The count has already reached 0 with the message before. This one still gives its notice, but
  // the count must not wrap below 0 and no second book is listed.
  Send(8, Bytes().U8(2).U16(kBook).U16(4).U8(9).str());
  EXPECT_EQ(PlayerBookHandle->Count, 0);
  const CabinetCell& listed = PlayerBookHandle->BagBooks[0][0];
  EXPECT_EQ(listed.Item, kBook);
  EXPECT_EQ(listed.Value, 3);
  EXPECT_EQ(listed.Extra, 9);
  EXPECT_EQ(listed.Flag, 0) << "a book taken out is listed with state 0";
  EXPECT_EQ(PlayerBookHandle->BagBooks[1][0].Item, 0) << "an empty bookcase gives no manual";
  // Number 3 has model 20 and nothing opened for it, yet the notice appears. Number 1 below has a
  // cabinet model and is refused because no cabinet is open.
  Send(8, Bytes().U8(3).U16(kBook).U16(3).U8(9).str());
  EXPECT_EQ(Notices(), (Strings{"您已经成功存入" + name, "您已经成功提出" + name,
                                "您已经成功提出" + name, "您已经成功提出" + name}));
  EXPECT_THROW(Send(8, Bytes().U8(1).U16(kBook).U16(3).U8(9).str()), RangeError) << "no cabinet";
  EXPECT_THROW(Send(7, Bytes().U8(2).U16(kBook + 1).str()), RangeError) << "no such item";
  EXPECT_TRUE(Notices().empty());
}

// A cut furniture message is dropped whole: no notice, no request, no count changed.
TEST_F(HomeMessagesTest, ACutFurnitureMessageChangesNothing) {
  editor->kinds = {{1, 5}};
  Send(5, "\x01\x01");
  // Discards the request sent on opening, so that the empty check at the end sees only the cut
  // messages.
  Sent();
  PlayerBoxHandle->Count = 3;
  Know(77, "Mei");
  struct Case {
    uint8_t sub;
    std::string full;
  };
  const Case cases[] = {{5, Bytes().U8(1).U8(2).I32(77).str()},
                        {6, Bytes().U8(1).Raw(Record(9).str()).str()},
                        {8, Bytes().U8(1).U16(kBook).U16(3).U8(9).str()}};
  for (const Case& c : cases) {
    for (size_t length = 0; length < c.full.size(); ++length) {
      const std::string cut = c.full.substr(0, length);
      // With the furniture number present, a cut list is valid and simply has no whole entry. It
      // leaves the count at 3 and does not reset it to 0.
      if (c.sub == 6 && length >= 1) {
        Send(c.sub, cut);  // the whole records of a list are kept, here none
      } else {
        EXPECT_THROW(Send(c.sub, cut), RangeError) << int(c.sub) << " cut at " << length;
      }
    }
  }
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(PlayerBoxHandle->Count, 3);
  EXPECT_EQ(PlayerBoxHandle->Cells[0][0].Item, 0);
}

TEST_F(HomeMessagesTest, PermissionsListAndNameThePlayers) {
  editor->kinds = {{1, 24}, {2, 25}};
  // Each name is a length byte followed by that many characters, repeated to the end of the
  // message.
  Send(9, Bytes().U8(1).U8(1).U8(3).Raw("Ann").U8(2).Raw("Bo").str());
  Send(9, Bytes().U8(2).U8(0).U8(2).Raw("Bo").str());
  EXPECT_EQ(Calls(), (Strings{"Permits flag show Ann Bo", "Permits - hidden Bo"}));
  Send(10, Bytes().U8(1).U8(9).U8(3).Raw("Ann").U8(2).Raw("Bo").str());
  Send(11, Bytes().U8(1).U8(9).U8(3).Raw("Ann").str());
  Send(12, "\x01\x01");
  Send(12, "\x01\x02");
  // Answers 1 and 2 report success and failure; 3 gives no notice, which is why five notices are
  // expected from six messages.
  Send(12, "\x01\x03");
  Send(13, "\x01");
  EXPECT_EQ(Notices(), (Strings{"授权给AnnBo成功", "取消授权给Ann成功", "授权给组织使用此家俱成功",
                                "授权给组织使用此家俱失败", "取消授权给组织使用此家俱成功"}));
  Bytes many;
  many.U8(1).U8(0);
  // The 102nd name is the first one over the limit and is left out without dropping the message.
  for (int i = 0; i < 102; ++i) many.U8(1).Raw("x");
  Send(10, many.str());
  EXPECT_EQ(Notices(), Strings{"授权给" + std::string(101, 'x') + "成功"}) << "at most 101 names";
  // The length byte promises three characters and two follow. Unlike a cut item list, this drops
  // the whole message, including any notice.
  EXPECT_THROW(Send(10, Bytes().U8(1).U8(0).U8(3).Raw("An").str()), RangeError) << "a cut name";
  EXPECT_TRUE(Notices().empty());
}

// Every sub-code's whole body is handled; cut at any length it is handled or dropped with a
// RangeError; the guard keeps going.
TEST_F(HomeMessagesTest, EveryBodyCutAtEveryLengthIsHandledOrDropped) {
  editor->kinds = {{1, 5}, {2, 12}};
  // The first byte of each entry is the sub-code itself, so the bodies go to Dispatch directly and
  // length 0 covers a message without even a sub-code.
  const std::string whole[] = {
      Bytes{1}.U16(23005).U8(1).U8(1).U8(2).U16(1).U8(1).U8(2).U8(3).str(),
      Bytes{1}.U16(23005).U8(2).I32(7).str(),
      Bytes{2, 1}.str(),
      Bytes{3, 9, 1}.U8(1).U8(2).U8(3).str(),
      Bytes{4}.U16(23005).U8(1).U16(kBook).str(),
      Bytes{5, 1, 1}.str(),
      Bytes{5, 1, 2}.I32(7).str(),
      Bytes{6, 1}.Raw(Record(kBook).str()).str(),
      Bytes{7, 2}.U16(kBook).str(),
      Bytes{8, 2}.U16(kBook).U16(1).U8(0).str(),
      Bytes{9, 1, 1, 1}.Raw("a").str(),
      Bytes{10, 1, 0, 1}.Raw("a").str(),
      Bytes{11, 1, 0, 1}.Raw("a").str(),
      Bytes{12, 1, 1}.str(),
      Bytes{13, 1}.str(),
      Bytes{14}.U16(21006).U8(1).U8(2).str(),
      Bytes{19}.U16(21006).U8(1).str(),
  };
  // Cabinet 1 and bookcase 2 must be open first, or the whole bodies of sub-codes 6 and 8 would be
  // refused for want of a handler.
  Send(5, "\x01\x01");
  Send(5, "\x02\x01");
  for (const std::string& message : whole) {
    for (size_t length = 0; length <= message.size(); ++length) {
      try {
        Dispatch(187, message.substr(0, length));
      } catch (const RangeError&) {
        // A RangeError is acceptable only for a shortened message; at full length the comparison
        // fails and names the sub-code. Other exceptions are not caught here and fail the test.
        EXPECT_LT(length, message.size()) << "whole sub-code " << int(message[0]) << " dropped";
      }
    }
  }
}

}  // namespace
