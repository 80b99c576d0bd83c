/*
 * Feeds ship messages to HandleShips as raw bytes, with the sub-code first, and checks what
 * reaches the sea windows, the server, the notices and the role. Two recorders layered on the sea
 * port write to one shared SeaRecord, so calls to either are checked as a single ordered list. The
 * same record supplies the answers the handlers ask for, such as the own ship and the last ground
 * point. Tests therefore set it, the scene and the role before sending a message, and empty the
 * list with TakeSea between checks. SeaEntryPoint is called directly.
 */
#include "handlers/families/estate/ship_handlers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/kit_port.h"
#include "ui/ports/sea_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "windows/chat/control_form.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The 64-bit argument takes the port's small unsigned numbers, signed ids and record sizes alike.
std::string SeaNum(int64_t n) {
  return std::to_string(n);
}

// Both recorders hold a reference to this, so it has to stay alive for as long as they answer for
// the port.
struct SeaRecord {
  Strings calls;
  // Starts false, so the first ship added must create the manager. CreateBoatManager turns it
  // true, and later messages in the same test expect no second "Create".
  bool managerExists = false;
  int32_t ownShip = 0;
  std::pair<int32_t, int32_t> ground{0, 0};
};

class BoatRecorder : public SeaPort {
 public:
  explicit BoatRecorder(SeaRecord& r) : r_(r) {}
  bool BoatManagerExists() const override { return r_.managerExists; }
  void CreateBoatManager() override {
    r_.managerExists = true;
    r_.calls.push_back("Create");
  }
  int32_t OwnShipId() const override { return r_.ownShip; }
  void SetOwnShipId(int32_t ship) override { r_.ownShip = ship; }
  void AddBoat(int32_t ship, uint8_t kind, const std::string& name, int32_t x, int32_t y,
               uint16_t d, uint16_t m) override {
    r_.calls.push_back("AddBoat " + SeaNum(ship) + " " + SeaNum(kind) + " " + name + " " +
                       SeaNum(x) + " " + SeaNum(y) + " " + SeaNum(d) + " " + SeaNum(m));
  }
  void SetOwnHull(uint16_t d, uint16_t m) override {
    r_.calls.push_back("SetOwnHull " + SeaNum(d) + " " + SeaNum(m));
  }
  void SinkBoat(int32_t ship, uint16_t x, uint16_t y) override {
    r_.calls.push_back("SinkBoat " + SeaNum(ship) + " " + SeaNum(x) + " " + SeaNum(y));
  }
  void ReadBoat(const std::string& record) override {
    r_.calls.push_back("ReadBoat " + SeaNum(int64_t(record.size())));
  }

 private:
  SeaRecord& r_;
};

class ShipWindowRecorder : public SeaPort, public KitPort {
 public:
  explicit ShipWindowRecorder(SeaRecord& r) : r_(r) {}
  void OpenPanel() override { r_.calls.push_back("OpenPanel"); }
  void ShowPanel(bool visible) override { r_.calls.push_back(visible ? "ShowPanel" : "HidePanel"); }
  void ReadParts(const std::string& crew) override { r_.calls.push_back("ReadParts " + crew); }
  std::pair<int32_t, int32_t> LastGroundPoint() const override { return r_.ground; }

 private:
  SeaRecord& r_;
};

class BattleNow : public BattlePort {
 public:
  bool BattleRunning() const { return true; }
};

class ShipHandlersTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    LayerAnswer<SeaPort>(std::make_unique<BoatRecorder>(sea));
    LayerAnswer<SeaPort, KitPort>(std::make_unique<ShipWindowRecorder>(sea));
  }
  // Empties the list as it returns it, so a check sees the calls made since the one before.
  Strings TakeSea() { return std::exchange(sea.calls, {}); }

  SeaRecord sea;
};

TEST_F(ShipHandlersTest, AnInvitationInBattleIsRefusedWithoutAQuestion) {
  AddPlayer(11, "张三");
  RelayBattle(LayerAnswer<BattlePort>(std::make_unique<BattleNow>()));
  HandleShips(Bytes{17}.U32(11).Raw("飞龙").str());
  // Bytes 0B 00 00 00 are the inviter's id, 11, lowest byte first. The last byte is the answer: 02
  // refuses and 01 accepts.
  EXPECT_EQ(TakeRequests(), Strings{"9C 0E 0B 00 00 00 02"});
  EXPECT_FALSE(OKCancelForm->Visible);
  // Ends the battle, so the same message now asks the player and nothing goes out until the box is
  // answered.
  Answers<BattlePort>.Free();
  HandleShips(Bytes{17}.U32(11).Raw("飞龙").str());
  EXPECT_TRUE(BoxAsks("张三邀请你上「飞龙」号，你是否愿意跟他(她)一起冒险？"));
  AnswerBox(true);
  EXPECT_EQ(TakeRequests(), Strings{"9C 0E 0B 00 00 00 01"});
}

TEST_F(ShipHandlersTest, MoneyCasesTellTheChange) {
  // Attribute 60 sets the money to 1500. Repairs leave 1000, and the notice shows the difference,
  // 500, which the message itself does not carry.
  wb_Role1->SetAttribute(60, 1500);
  HandleShips(Bytes{42}.I32(1000).str());
  EXPECT_EQ(wb_Role1->money, 1000u);
  HandleShips(Bytes{46}.I32(900).U8(2).str());
  HandleShips(Bytes{48}.I32(950).str());
  HandleShips(Bytes{14}.str());
  EXPECT_EQ(TakeNotices(),
            (Strings{"整艘船已修复好500", "补给失败", "卖船成功", "你没有任何船只"}));
  EXPECT_EQ(wb_Role1->money, 950u);
}

TEST_F(ShipHandlersTest, TheShipListSkipsTheDockedShipOfTheHarbourSea) {
  SceneCtrl->mapNumber = 9853;
  SceneCtrl->sceneMode = 1;
  // The wire sends 300 before 200, but AddBoat receives them the other way round and records "200
  // 300".
  const auto ship = [](int32_t id, uint16_t x, uint16_t y) {
    return Bytes().U32(uint32_t(id)).U8(2).U8(1).Raw("S").U16(300).U16(200).U16(x).U16(y).str();
  };
  // Ship 7 lies at 980, 1127 and is skipped; ship 8, one step further along x, is added.
  HandleShips(Bytes{60}.Raw(ship(7, 980, 1127)).Raw(ship(8, 981, 1127)).str());
  EXPECT_EQ(TakeSea(), (Strings{"Create", "AddBoat 8 2 S 981 1127 200 300", "OpenPanel"}));
  // A cut last record keeps the whole ones before it.
  EXPECT_THROW(HandleShips(Bytes{60}.Raw(ship(9, 1, 1)).Raw(ship(10, 1, 1).substr(0, 9)).str()),
               RangeError);
  EXPECT_EQ(TakeSea(), Strings{"AddBoat 9 2 S 1 1 200 300"});
}

TEST_F(ShipHandlersTest, BoardingTheOwnShipOnLandPutsItAtTheLastGroundPoint) {
  SceneCtrl->mapNumber = 10100;
  SceneCtrl->sceneMode = 0;
  // The message has no position. On land the ship takes this point and a hull of 0 and 0, and
  // everything after the two-byte name goes to ReadParts.
  sea.ground = {321, 654};
  HandleShips(Bytes{30}.U32(500).U8(3).U8(2).Raw("Ab").Raw("crew").str());
  EXPECT_EQ(TakeSea(), (Strings{"Create", "AddBoat 500 3 Ab 321 654 0 0", "OpenPanel",
                                "ReadParts crew", "HidePanel"}));
  EXPECT_EQ(wb_Role1->shipId, 500);
  EXPECT_EQ(SceneCtrl->mapNumber, 10100) << "the scene stays";
}

TEST_F(ShipHandlersTest, BoardingAnothersShipHidesTheControlBar) {
  MenuHandler->AddForm(&ControlForm.Create());
  // The bar has to be visible first, or hiding it could not be seen. Boarding the own ship comes
  // before the other one because it must leave the bar up.
  MenuHandler->ShowForm(ControlForm.get(), true);
  SceneCtrl->mapNumber = 10100;
  HandleShips(Bytes{30}.U32(uint32_t(kOwnId)).U8(3).U8(2).Raw("Ab").Raw("crew").str());
  EXPECT_TRUE(ControlForm->Visible) << "the own ship";
  HandleShips(Bytes{30}.U32(uint32_t(kOwnId + 1)).U8(3).U8(2).Raw("Cd").Raw("crew").str());
  EXPECT_FALSE(ControlForm->Visible);
  EXPECT_EQ(TakeSea().back(), "ShowPanel");
}

TEST_F(ShipHandlersTest, SeaEntryPointsByHarbour) {
  struct Case {
    uint16_t map;
    int32_t x, y;
    uint16_t sea;
  };
  const Case cases[] = {
      {66, 1318, 4869, 9804}, {10400, 10300, 1945, 9801}, {9855, 422, 800, 9855}, {1000, 5, 6, 7}};
  for (const Case& c : cases) {
    // The starting values are the expected result for map 1000, which is no harbour and must leave
    // the point untouched.
    SeaPoint point{5, 6, 7};
    SeaEntryPoint(point, c.map);
    EXPECT_EQ(point.x, c.x) << c.map;
    EXPECT_EQ(point.y, c.y) << c.map;
    EXPECT_EQ(point.map, c.sea) << c.map;
  }
}

TEST_F(ShipHandlersTest, WrecksAndShipFlagsApplyWholeRecords) {
  sea.managerExists = true;
  sea.ownShip = 500;
  wb_Role1->shipId = 500;
  // The wrecked ship is the one the role is aboard, so besides sinking it the handler must reset
  // shipId to 0.
  HandleShips(Bytes{77}.U32(500).U8(0).U8(1).Raw("W").U16(10).U16(20).U8(0).str());
  EXPECT_EQ(TakeSea(), Strings{"SinkBoat 500 10 20"});
  EXPECT_EQ(wb_Role1->shipId, 0);
  Twb_Man& man = AddMan(11, "A");
  // The second record ends after its id. The first is applied before the exception, so the man's
  // flag is already 1.
  EXPECT_THROW(HandleShips(Bytes{82}.U32(11).U8(1).U32(12).str()), RangeError);
  EXPECT_EQ(man.shipFlag, 1);
  // Ship records take 14 bytes, so 28 make two. The 20 sent below leave 6 after the first record,
  // and the handler throws.
  HandleShips(Bytes{100}.Zeros(28).str());
  EXPECT_EQ(TakeSea(), (Strings{"ReadBoat 14", "ReadBoat 14"}));
  EXPECT_THROW(HandleShips(Bytes{100}.Zeros(20).str()), RangeError);
}

}  // namespace
