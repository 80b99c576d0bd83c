// Message 186's ship records through the sea's own answers into the ship manager: a shot's
// muzzle and flash, a splash on water or land, and every ship record cut at every length, which
// drops only what was cut.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/errors.h"
#include "features/sea/ammu_fire.h"
#include "features/sea/ammunition.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/npc_boat.h"
#include "features/sea/sea_answers.h"
#include "handlers/families/estate/ship_handlers.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "tools/content_writer/mrg_writer.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"

namespace {

// A ship of the list (sub 60): id, type, name "S", hull 1500 of 1500, at (x, y).
std::string ListedShip(int32_t id, uint8_t type, uint16_t x, uint16_t y) {
  return Bytes().U32(uint32_t(id)).U8(type).U8(1).Raw("S").U16(1500).U16(1500).U16(x).U16(y).str();
}

class ShipManagerMessagesTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    for (const char* name : {"pic/Rusk_J5.mrg", "pic/Rusk_J4.mrg", "pic/Rusk_J.mrg",
                             "pic/workpic2.mrg"}) {
      data.Write(name, MrgWriter().Build());
    }
    InstallSeaAnswers();
    MapCtrl.Create();
    GroundDrawer.Create();
  }
  // The manager's holdings in one line, to compare a cut message's outcome with a whole one's.
  static std::string Holdings() {
    if (!BoatManager) return "none";
    const TVorn_BoatManager& m = *BoatManager;
    std::string line = std::to_string(m.boatCount) + " ships " + std::to_string(m.npcBoatCount) +
                       " computer " + std::to_string(m.shotCount) + " shots " +
                       std::to_string(m.hitEffectCount) + " effects";
    if (const TVorn_Boat* ship = m.BoatById(7001)) {
      line += " 7001 at " + std::to_string(ship->x) + "," + std::to_string(ship->y) + " hull " +
              std::to_string(ship->hull) + " state " + std::to_string(ship->state);
    }
    if (const TVorn_NpcBoat* ship = m.NpcBoatById(100000014)) {
      line += " npc target " + std::to_string(ship->targetId);
    }
    return line;
  }
};

TEST_F(ShipManagerMessagesTest, AShotLeavesTheMuzzleOfALargeHullWithAFlash) {
  HandleShips(Bytes{60}.Raw(ListedShip(7001, 3, 2000, 2000)).str());
  ASSERT_TRUE(BoatManager);
  BoatManager->BoatById(7001)->direction = 0;
  // [shooter][gun][shot][target x][target y][elevation][kind][class]
  HandleShips(Bytes{51}.U32(7001).U8(1).U16(9).U16(1900).U16(1900).U8(30).U8(1).U8(2).str());
  ASSERT_NE(BoatManager->shots[0], nullptr);
  EXPECT_EQ(BoatManager->shots[0]->x, 1980);
  EXPECT_EQ(BoatManager->shots[0]->y, 1990);
  EXPECT_EQ(BoatManager->shots[0]->kind, 1);
  ASSERT_NE(BoatManager->hitEffects[0], nullptr);
  EXPECT_EQ(BoatManager->hitEffects[0]->kind, 1);
  EXPECT_EQ(BoatManager->hitEffects[0]->x, 1948);
  EXPECT_EQ(BoatManager->hitEffects[0]->y, 1950);
}

TEST_F(ShipManagerMessagesTest, ASplashWithoutATargetShowsOnWaterOrOnLand) {
  HandleShips(Bytes{60}.str());
  ASSERT_TRUE(BoatManager);
  const auto splash = [](uint16_t shot, int32_t x, int32_t y) {
    HandleShips(Bytes{52}.U16(shot).U16(uint16_t(x + 30000)).U16(uint16_t(y + 30000)).U32(0).U8(0)
                    .U8(0).str());
  };
  splash(4, 500, 400);
  const TVorn_AmmuFire& water = *BoatManager->hitEffects[0];
  EXPECT_EQ(water.kind, 4);
  EXPECT_EQ(water.x, 475);
  EXPECT_EQ(water.y, 320);
  // The 48-pixel sea cell under (700, 300) is land.
  GroundDrawer->map.seaBlockBits[size_t(700 / 48 / 8) * 480 + size_t(300 / 48)] |=
      uint8_t(1 << (700 / 48 % 8));
  splash(5, 700, 300);
  const TVorn_AmmuFire& land = *BoatManager->hitEffects[1];
  EXPECT_EQ(land.kind, 2);
  EXPECT_EQ(land.x, 595);
  EXPECT_EQ(land.y, 115);
  // Out of view: nothing.
  splash(6, 5000, 5000);
  EXPECT_EQ(BoatManager->hitEffectCount, 2);
}

TEST_F(ShipManagerMessagesTest, ACutShipRecordDropsOnlyWhatWasCut) {
  const std::string move = Bytes().U32(7001).U16(30100).U16(30000).U16(0).U16(2100).U16(2000)
                               .U16(2400).U16(2000).U8(6).str();
  const std::string npc = Bytes().U32(100000014).U16(5000).U16(4000).U16(1500).U32(0).str();
  const struct {
    const char* what;
    std::string payload;
    size_t record;  // the size of one record of a repeated list; 0 for a single record
  } cases[] = {
      {"course", Bytes{27}.Raw(move).str(), 0},
      {"boarding", Bytes{30}.U32(7001).U8(3).U8(2).Raw("AB").str(), 0},
      {"shot", Bytes{51}.U32(7001).U8(1).U16(9).U16(1900).U16(1900).U8(30).U8(1).U8(2).str(), 0},
      {"hit", Bytes{52}.U16(9).U16(30500).U16(30400).U32(7001).U8(3).U8(0).str(), 0},
      {"hull", Bytes{53}.U32(7001).U16(100).str(), 0},
      {"list", Bytes{60}.Raw(ListedShip(7002, 1, 10, 10)).Raw(ListedShip(7003, 1, 20, 20)).str(),
       ListedShip(0, 1, 0, 0).size()},
      {"removal", Bytes{62}.U32(7001).str(), 0},
      {"sailing", Bytes{75}.U32(7001).U8(0).str(), 0},
      {"wrecks", Bytes{77}.U32(7001).U8(0).U8(1).Raw("W").U16(10).U16(20).U8(0).str(), 0},
      {"computer ships", Bytes{100}.Raw(npc).Raw(npc.substr(0, 4)).U16(1).U16(1).U16(1).U32(0).str(),
       14},
      {"server ships", Bytes{101}.U32(100000021).U32(100000031).str(), 4},
      {"computer target", Bytes{102}.U32(100000014).U32(7001).str(), 0},
  };
  for (const auto& c : cases) {
    for (size_t cut = 1; cut < c.payload.size(); ++cut) {
      // The same sea before each message: ship 7001 in the list, computer ship 14 idle.
      BoatManager.Free();
      HandleShips(Bytes{60}.Raw(ListedShip(7001, 3, 500, 400)).str());
      HandleShips(Bytes{100}.Raw(npc).str());
      const size_t whole = c.record ? (cut - 1) / c.record * c.record : 0;
      // What the whole records before the cut do, against what the cut message does.
      if (whole > 0) {
        HandleShips(c.payload.substr(0, 1 + whole));
      }
      const std::string expected = Holdings();
      BoatManager.Free();
      HandleShips(Bytes{60}.Raw(ListedShip(7001, 3, 500, 400)).str());
      HandleShips(Bytes{100}.Raw(npc).str());
      try {
        HandleShips(c.payload.substr(0, cut));
      } catch (const RangeError&) {
      }
      EXPECT_EQ(Holdings(), expected) << c.what << " cut at " << cut;
    }
  }
}

}  // namespace
