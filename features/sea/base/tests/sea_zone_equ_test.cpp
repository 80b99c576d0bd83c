// The sea base's facilities and mark: kinds, pictures by strength, frames, cannon shots and
// effects, fort entry, the gates that ships open and the scout's contact regions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/sea/ammu_manager.h"
#include "features/sea/base/sea_zone_equ.h"
#include "features/sea/base/sea_zone_mark.h"
#include "features/sea/hit_num_jump.h"
#include "features/sea/tests/ships_fixture.h"
#include "world/scene/map/map_ctrl.h"

namespace {

using Strings = std::vector<std::string>;

class SeaZoneEquTest : public ShipsTest {
 protected:
  // The facility's number is its slot plus one. AddFacility returns null for a slot outside the
  // list and the result is dereferenced here, so the slot must be a valid one.
  Tmev_SeaZoneEqu& Put(int32_t slot, uint8_t kind, uint16_t x, uint16_t y, int32_t strength) {
    return *BoatManager->AddFacility(slot, uint16_t(slot + 1), kind, x, y, strength);
  }
};

TEST_F(SeaZoneEquTest, TheKindSetsNameFullStrengthPictureAndNumber) {
  // The kinds are the same codes that the editor stores in its records. Mines have no full
  // strength and no jumping number, and the mark has a number field in neither sense but simply no
  // picture.
  const struct {
    uint8_t kind;
    const char* name;
    int32_t maxStrength, picture;
    bool number;
  } cases[] = {{10, "总坛标志", 50000, 0, false}, {20, "水闸门", 10000, 41195, true},
               {30, "炮台碉堡", 5000, 41201, true}, {40, "炮台", 2000, 41200, true},
               {50, "大水雷", 0, 41193, false},     {60, "小水雷", 0, 41194, false}};
  for (const auto& c : cases) {
    Tmev_SeaZoneEqu facility;
    facility.SetKind(c.kind);
    EXPECT_EQ(facility.name, c.name) << int(c.kind);
    EXPECT_EQ(facility.maxStrength, c.maxStrength) << int(c.kind);
    EXPECT_EQ(facility.picture, c.picture) << int(c.kind);
    EXPECT_EQ(bool(facility.jumpNumber), c.number) << int(c.kind);
    EXPECT_EQ(facility.frameInterval, 250);
  }
  // An unknown kind is kept as given but gets no picture.
  Tmev_SeaZoneEqu unknown;
  unknown.SetKind(70);
  EXPECT_EQ(unknown.kind, 70);
  EXPECT_EQ(unknown.picture, 0);
}

TEST_F(SeaZoneEquTest, ThePictureFollowsTheStrengthByKind) {
  const struct {
    uint8_t kind;
    int32_t before, strength, after;
  } cases[] = {
      {20, 41199, 7000, 41195}, {20, 41195, 6999, 41197}, {20, 41195, 1, 41197},
      {20, 41195, 0, 41199},    {20, 41195, -5, 41199},   {30, 41203, 4000, 41201},
      {30, 41201, 3999, 41202}, {30, 41201, 1, 41202},    {30, 41201, 0, 41203},
      {40, 41200, 1, 41200},    {40, 41200, 0, 0},        {40, 41200, -1, 0},
      {50, 41193, 0, 0},        {50, 41193, -1, 41193},   {60, 41194, 0, 0},
      {10, 0, 0, 0},            {10, 77, 0, 77},
  };
  for (const auto& c : cases) {
    Tmev_SeaZoneEqu facility;
    facility.picture = c.before;
    facility.UpdateLook(c.kind, c.strength);
    EXPECT_EQ(facility.picture, c.after) << int(c.kind) << " at " << c.strength;
  }
}

TEST_F(SeaZoneEquTest, TheFrameAdvancesEveryIntervalAndWrapsAfterSeven) {
  Tmev_SeaZoneEqu facility;
  facility.frameTime = uint32_t(wb_NowTime);
  wb_NowTime += 250;
  facility.Animate();
  // The interval has to be exceeded: 250 ms after the last change is too early, 251 is enough.
  EXPECT_EQ(facility.frame, 0);  // not more than the interval yet
  for (uint8_t expected : {1, 2, 3, 4, 5, 6, 7, 0}) {
    wb_NowTime += 251;
    facility.Animate();
    EXPECT_EQ(facility.frame, expected);
    // The time is set to now and not moved on by one interval, so a late tick advances a single
    // frame and does not catch up.
    EXPECT_EQ(facility.frameTime, uint32_t(wb_NowTime));
  }
}

TEST_F(SeaZoneEquTest, OnlyACannonFiresThroughItsOwnManagerWithItsMuzzleFlash) {
  Tmev_SeaZoneEqu& fort = Put(0, 30, 3000, 2000, 5000);
  fort.FireCannon(3500, 2500);
  EXPECT_FALSE(fort.shots);
  EXPECT_FALSE(fort.effects[0]);

  Tmev_SeaZoneEqu& cannon = Put(1, 40, 3000, 2000, 2000);
  cannon.FireCannon(3500, 2500);
  ASSERT_TRUE(cannon.shots);
  ASSERT_EQ(cannon.shots->liveShots, 1);
  const TVorn_Ammunition& shot = *cannon.shots->shots[0];
  EXPECT_EQ(shot.shotId, 1);
  EXPECT_EQ(shot.kind, 13);
  EXPECT_EQ(shot.shooterClass, 5);
  EXPECT_EQ(shot.startX, 3000);
  // The shot starts 100 above the facility's own point, 2000 - 100 = 1900. The muzzle flash lies
  // 15 to the left and 110 above it, at 2985,1890.
  EXPECT_EQ(shot.startY, 1900);
  EXPECT_EQ(shot.targetX, 3500);
  EXPECT_EQ(shot.targetY, 2500);
  EXPECT_TRUE(shot.reporting);
  EXPECT_EQ(cannon.targetX, 3500);
  EXPECT_EQ(cannon.targetY, 2500);
  ASSERT_TRUE(cannon.effects[0]);
  EXPECT_EQ(cannon.effects[0]->kind, 1);
  EXPECT_EQ(cannon.effects[0]->x, 2985);
  EXPECT_EQ(cannon.effects[0]->y, 1890);
  EXPECT_FALSE(cannon.effects[1]);
  // A second shot keeps the same manager.
  const TVorn_AmmuManager* first = cannon.shots.get();
  cannon.FireCannon(100, 100);
  EXPECT_EQ(cannon.shots.get(), first);
  EXPECT_EQ(cannon.shots->liveShots, 2);
}

TEST_F(SeaZoneEquTest, AFinishedEffectIsFreedByTheTick) {
  Tmev_SeaZoneEqu& cannon = Put(0, 40, 3000, 2000, 2000);
  // The arguments are the effect's kind, its slot, x and y. Slot 0 is the one the muzzle flash
  // uses.
  cannon.AddEffect(16, 1, 10, 20);
  ASSERT_TRUE(cannon.effects[1]);
  EXPECT_EQ(cannon.effects[1]->kind, 16);
  EXPECT_GT(cannon.effects[1]->frameCount, 0);  // made by its kind
  EXPECT_EQ(cannon.effects[1]->x, 10);
  cannon.AddEffect(2, 5, 0, 0);  // no such slot
  // This tick finds the effect unfinished and must leave it; only the one after finished is set
  // may free it.
  BoatManager->Tick();
  EXPECT_TRUE(cannon.effects[1]);
  cannon.effects[1]->finished = true;
  BoatManager->Tick();
  EXPECT_FALSE(cannon.effects[1]);
}

TEST_F(SeaZoneEquTest, AFortTakesTheOwnShipOnlyWhenItMaySailIn) {
  const struct {
    const char* what;
    uint8_t kind, type, side;
    int16_t hull;
    bool hidden;
    Strings sent;
  } cases[] = {
      {"a fort", 30, 1, 1, 100, false, {"9E 43 88 13 00 00 02 00"}},
      {"a water gate", 20, 1, 0, 100, false, {}},
      {"a cannon", 40, 1, 0, 100, false, {}},
      {"a sunk ship", 30, 1, 0, 0, false, {}},
      {"a scout ship", 30, 8, 0, 100, false, {}},
      {"an attacker", 30, 1, 2, 100, false, {}},
      {"a hidden ship", 30, 1, 0, 100, true, {}},
      {"no own ship", 30, 0, 0, 100, false, {}},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh world, because entering a fort changes the own ship and leaves
    // a request queued.
    FreeAllGlobals();
    SetUp();
    // A gate fills slot 0 so that the tested facility has number 2, which can be told apart from
    // its slot, 1.
    Put(0, 20, 10, 10, 10000);
    if (c.type == 0) {  // type 0: the manager holds no own ship
      Put(1, c.kind, 3000, 2000, 5000).Enter();
      EXPECT_TRUE(TakeQueuedRequests().empty()) << c.what;
      continue;
    }
    TVorn_Boat& own = PutBoat(0, kOwnId, c.type, 1000, 1000);
    own.hull = c.hull;
    own.zoneSide = c.side;
    own.hidden = c.hidden;
    Put(1, c.kind, 3000, 2000, 5000).Enter();
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << c.what;
    // Where nothing is sent, the ship must not be marked as inside a fort either.
    EXPECT_EQ(own.fort, c.sent.empty() ? 0 : 2) << c.what;
  }
}

TEST_F(SeaZoneEquTest, SeaMinesAreHiddenFromAnAttackingOwnShip) {
  TVorn_Boat& own = PutBoat(0, kOwnId, 1, 1000, 1000);
  const struct {
    int32_t picture;
    uint8_t side;
    bool hidden;
  } cases[] = {{41192, 2, true},  {41193, 2, true},  {41194, 2, true}, {41193, 1, false},
               {41193, 3, false}, {41191, 2, false}, {41195, 2, false}};
  Tmev_SeaZoneEqu& facility = Put(0, 50, 10, 10, 1);
  for (const auto& c : cases) {
    // The picture is changed while the kind stays 50, so the answer rests on the picture, 41192 to
    // 41194, together with side 2.
    facility.picture = c.picture;
    own.zoneSide = c.side;
    EXPECT_EQ(facility.HiddenFromOwnShip(), c.hidden) << c.picture << " side " << int(c.side);
  }
}

TEST_F(SeaZoneEquTest, AShipInARegionOpensItsGateAndClosesItOnLeaving) {
  Tmev_SeaZoneEqu& gateA = Put(0, 20, 5344, 5584, 10000);
  Tmev_SeaZoneEqu& gateB = Put(1, 20, 4816, 5966, 5000);
  // Gate B gets its damaged picture, so both pairs are tested: 41195 opens to 41196, and 41197
  // opens to 41198. Each flag moves one gate, and a gate whose flag is false closes again.
  gateB.UpdateLook(20, 5000);
  Tmev_SeaZoneEqu& fort = Put(2, 30, 5344, 100, 5000);
  BoatManager->ShowGateShips(true, false);
  EXPECT_EQ(gateA.picture, 41196);
  EXPECT_EQ(gateB.picture, 41197);
  EXPECT_EQ(fort.picture, 41201);
  BoatManager->ShowGateShips(false, true);
  EXPECT_EQ(gateA.picture, 41195);
  EXPECT_EQ(gateB.picture, 41198);
  gateA.UpdateLook(20, 0);
  BoatManager->ShowGateShips(true, false);
  EXPECT_EQ(gateA.picture, 41199);  // a destroyed gate stays down
  EXPECT_EQ(gateB.picture, 41197);
}

TEST_F(SeaZoneEquTest, ContactRegionsAreTheMarkAndTheStandingGates) {
  Tmev_SeaZoneEqu& gate = Put(0, 20, 5344, 5584, 10000);
  EXPECT_TRUE(BoatManager->BaseContactAt(7344, 3900));  // inside the mark
  EXPECT_FALSE(BoatManager->BaseContactAt(6900, 3900));
  EXPECT_FALSE(BoatManager->BaseContactAt(5400, 5500));  // no region made yet
  // A gate has no contact region until one is made for it, and the region counts only while the
  // gate has strength. The number chooses between the two gates' regions.
  gate.MakeGateRegion(1);
  EXPECT_TRUE(BoatManager->BaseContactAt(5400, 5500));
  EXPECT_FALSE(BoatManager->BaseContactAt(5000, 5500));
  gate.strength = 0;
  EXPECT_FALSE(BoatManager->BaseContactAt(5400, 5500));
  Tmev_SeaZoneEqu& second = Put(1, 20, 4816, 5966, 10000);
  second.MakeGateRegion(2);
  EXPECT_TRUE(second.InGateRegion(4800, 5900));
  EXPECT_FALSE(second.InGateRegion(5400, 5500));
}

TEST_F(SeaZoneEquTest, FacilitiesNearTheViewJoinTheDepthOrderOnlyInModeZero) {
  MapCtrl.Create();
  Put(0, 30, 1200, 900, 5000);
  Put(1, 30, 5000, 5000, 5000);  // far from the view
  BoatManager->AddToDrawList(1000, 600);
  EXPECT_EQ(MapCtrl->DrawCount(), 1);
  // The draw list is searched by the MapDrawable pointer, so the facility is cast to that base
  // first.
  const TDrawItem* item = MapCtrl->FindDrawItem(static_cast<MapDrawable*>(BoatManager->Facility(0)));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Kind, MapObjectKind::kSeaZoneEqu);
  // Emptied so that the count of 0 below speaks for the second call alone.
  MapCtrl->ClearDrawList();
  SceneCtrl->sceneMode = 12;
  BoatManager->AddToDrawList(1000, 600);
  EXPECT_EQ(MapCtrl->DrawCount(), 0);
}

TEST_F(SeaZoneEquTest, ClearingEmptiesTheListAndANewMarkReplacesTheOld) {
  Put(0, 30, 1, 1, 1);
  Put(4, 40, 1, 1, 1);
  // The count is the highest used slot plus one, not the number of facilities: slots 0 and 4 give
  // 5, with the slots between left empty.
  EXPECT_EQ(BoatManager->facilityCount, 5);
  EXPECT_EQ(BoatManager->Facility(4)->number, 5);
  EXPECT_EQ(BoatManager->Facility(5), nullptr);
  EXPECT_EQ(BoatManager->AddFacility(1000, 1001, 30, 1, 1, 1), nullptr);
  BoatManager->ClearFacilities();
  EXPECT_EQ(BoatManager->facilityCount, 0);
  EXPECT_EQ(BoatManager->Facility(0), nullptr);
  ASSERT_TRUE(BoatManager->seaZoneMark);
  // Kept for the comparison only; the mark it points to has been replaced by then and must not be
  // read through it.
  const Tmev_SeaZoneMark* old = BoatManager->seaZoneMark.get();
  BoatManager->NewSeaZoneMark();
  EXPECT_NE(BoatManager->seaZoneMark.get(), old);
  ASSERT_TRUE(BoatManager->seaZoneMark->number);
}

}  // namespace
