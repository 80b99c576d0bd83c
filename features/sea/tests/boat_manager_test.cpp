// The ship manager: the id rule and the slot rule, computer ships from their records and the
// server-ship table, hull pictures, cannon fire and hits, the shake, the chase of the own ship,
// the ships near a hit, and records and data files cut short.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "features/sea/ammu_fire.h"
#include "features/sea/ammunition.h"
#include "features/sea/boat_fire.h"
#include "features/sea/guarded_step.h"
#include "features/sea/tests/ships_fixture.h"
#include "gfx/wb_file.h"
#include "ui/wb_cursor.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

using Strings = std::vector<std::string>;

// Builds the 14 bytes ReadBoat takes: id, x, y, hull and target, little-endian with no padding.
// The target is the id of the ship being chased, or 0 for none.
std::string NpcRecord(int32_t id, uint16_t x, uint16_t y, uint16_t hull, int32_t target) {
  std::string r;
  AppendLe32(r, uint32_t(id));
  AppendLe16(r, x);
  AppendLe16(r, y);
  AppendLe16(r, hull);
  AppendLe32(r, uint32_t(target));
  return r;
}

// One table row is 31 bytes: the id in 4, a length byte, 22 bytes of zero-padded name, then x and
// y in 2 each. The name must not exceed 22 bytes, or the unsigned padding count wraps round.
std::string ServerShipRowBytes(int32_t id, const std::string& name, uint16_t x, uint16_t y) {
  std::string r;
  AppendLe32(r, uint32_t(id));
  r.push_back(char(name.size()));
  r += name;
  r.append(22 - name.size(), '\0');
  AppendLe16(r, x);
  AppendLe16(r, y);
  return r;
}

// Builds the 19 bytes ReadBoatMove takes. The course parts travel with 30000 added so that
// negative values fit an unsigned word: -20 goes out as 29980.
std::string MoveRecord(int32_t id, int32_t vx, int32_t vy, uint16_t x, uint16_t y, uint16_t toX,
                       uint16_t toY, uint8_t direction) {
  std::string r;
  AppendLe32(r, uint32_t(id));
  AppendLe16(r, uint16_t(vx + 30000));
  AppendLe16(r, uint16_t(vy + 30000));
  AppendLe16(r, 0);
  AppendLe16(r, x);
  AppendLe16(r, y);
  AppendLe16(r, toX);
  AppendLe16(r, toY);
  r.push_back(char(direction));
  return r;
}

// The ship tests' sea with a server-ship table of one row.
class BoatManagerTest : public ShipsTest {
 protected:
  static constexpr int32_t kListedShip = 100000024;

  // The row count is fixed when the manager is created, so the table has to be written before
  // Create runs again. Tests that need another table must write it and call Create themselves.
  void SetUp() override {
    ShipsTest::SetUp();
    WriteServerShips(ServerShipRowBytes(kListedShip, "Corsair", 12000, 9100));
    BoatManager.Create();  // again, with the table
    MapCtrl.Create();
  }
  void WriteServerShips(const std::string& rows) const { data_.Write("dat/SerShip.Dat", rows); }
  TVorn_BoatManager& Boats() { return *BoatManager; }
};

TEST_F(BoatManagerTest, IdsUpToAHundredMillionArePlayerShipsAndLargerOnesComputerShips) {
  // 100000000 itself still counts as a player ship; the computer ships begin one above it. Both
  // ships land in slot 0 here, because each kind has its own table.
  ASSERT_EQ(Boats().AddBoat(100000000, 1, "P", 100, 100, 10, 100), 0);
  ASSERT_EQ(Boats().ReadBoat(NpcRecord(100000001, 200, 200, 500, 0)), 0);
  EXPECT_EQ(Boats().IndexOfBoat(100000000), 0);
  EXPECT_EQ(Boats().IndexOfNpcBoat(100000000), -1);
  EXPECT_EQ(Boats().IndexOfNpcBoat(100000001), 0);
  EXPECT_EQ(Boats().IndexOfBoat(100000001), -1);
  // Calls that take only an id choose the table by the id rule. Both slots 0 are checked
  // afterwards, so a state set in the wrong table would show.
  Boats().SetBoatSailing(100000001, 1);
  EXPECT_EQ(Boats().npcBoats[0]->state, kBoatSailing);
  EXPECT_EQ(Boats().boats[0]->state, kBoatIdle);
  Boats().RemoveBoat(100000001);
  EXPECT_EQ(Boats().npcBoatCount, 0);
  EXPECT_EQ(Boats().boatCount, 1);
  // A computer-ship record with a player's id would never be found again: dropped.
  EXPECT_EQ(Boats().ReadBoat(NpcRecord(100000000 - 9, 0, 0, 0, 0)), -1);
}

TEST_F(BoatManagerTest, TheSlotRuleKeepsCountsAndHighMarks) {
  // The ids run one above their slots, so id 7 sits in slot 6 and the last id, kPlayerShipSlots,
  // in the top slot. The removals below rely on this.
  for (int32_t i = 0; i < kPlayerShipSlots; ++i) {
    ASSERT_EQ(Boats().AddBoat(i + 1, 1, "", 10, 10, 1, 1), i);
  }
  // A new id in a full table gets -1 and leaves both the count and the high mark alone.
  EXPECT_EQ(Boats().AddBoat(99999, 1, "", 10, 10, 1, 1), -1);
  EXPECT_EQ(Boats().boatCount, kPlayerShipSlots);
  EXPECT_EQ(Boats().boatHighMark, kPlayerShipSlots);
  // An id already held answers its slot, even with the table full.
  EXPECT_EQ(Boats().AddBoat(7, 1, "", 10, 10, 1, 1), 6);

  Boats().RemoveBoat(kPlayerShipSlots - 1);  // slot 2398, below the top
  EXPECT_EQ(Boats().boatHighMark, kPlayerShipSlots);
  Boats().RemoveBoat(kPlayerShipSlots);  // the top slot: the mark falls past the empty 2398
  EXPECT_EQ(Boats().boatHighMark, kPlayerShipSlots - 2);
  EXPECT_EQ(Boats().boatCount, kPlayerShipSlots - 2);
  // Slots 2398 and 2399 are both free here and the lower one is taken. The high mark is one past
  // the highest used slot, so it rises by one only, to 2399.
  EXPECT_EQ(Boats().AddBoat(99999, 1, "", 10, 10, 1, 1), kPlayerShipSlots - 2);
  EXPECT_EQ(Boats().boatHighMark, kPlayerShipSlots - 1);
}

// The patrol box reaches 250 by 200 and the chase box 850 by 600 to each side, both cut to
// 0..12750 by 0..9550. For x 12700 the patrol box runs from 12450 to 12750, not 12950. The last
// digit of the id picks the kind: 100000014 and 100000024 both get a maximum hull of 2000 and two
// shots a volley.
TEST_F(BoatManagerTest, AComputerShipTakesItsKindFromItsIdAndItsBoxesFromItsPlace) {
  const struct {
    int32_t id;
    uint16_t x, y;
    int32_t target;
    uint16_t hullMax;
    uint8_t volley, state;
    Rect patrol, chase;
    const char* name;
  } cases[] = {
      {100000014, 5000, 4000, 0, 2000, 2, kBoatIdle, {4750, 3800, 5250, 4200},
       {4150, 3400, 5850, 4600}, ""},
      {100000021, 100, 9500, 77, 500, 1, kBoatSailing, {0, 9300, 350, 9550}, {0, 8900, 950, 9550}, ""},
      {100000036, 12700, 50, 0, 3000, 3, kBoatIdle, {12450, 0, 12750, 250}, {11850, 0, 12750, 650},
       ""},
      // Listed in the table: the chase box lies around the home point.
      {kListedShip, 300, 300, 0, 2000, 2, kBoatIdle, {50, 100, 550, 500}, {11150, 8500, 12750, 9550},
       "Corsair"},
  };
  for (const auto& c : cases) {
    // The hull comes from the record as it stands and is not cut to the kind's maximum: the second
    // case keeps 1500 with a maximum of 500. Its non-zero target also starts it sailing instead of
    // idle.
    const int32_t slot = Boats().ReadBoat(NpcRecord(c.id, c.x, c.y, 1500, c.target));
    ASSERT_GE(slot, 0) << c.id;
    const TVorn_NpcBoat& ship = *Boats().npcBoats[size_t(slot)];
    EXPECT_EQ(ship.hull, 1500) << c.id;
    EXPECT_EQ(ship.hullMax, c.hullMax) << c.id;
    EXPECT_EQ(ship.shotsPerVolley, c.volley) << c.id;
    EXPECT_EQ(ship.state, c.state) << c.id;
    EXPECT_EQ(ship.targetId, c.target) << c.id;
    EXPECT_EQ(ship.name, c.name) << c.id;
    // The edges are compared as text, so a failure prints all four numbers of both boxes.
    const Rect p = ship.patrolBox, h = ship.chaseBox;
    EXPECT_EQ(Strings({std::to_string(p.left), std::to_string(p.top), std::to_string(p.right),
                       std::to_string(p.bottom)}),
              Strings({std::to_string(c.patrol.left), std::to_string(c.patrol.top),
                       std::to_string(c.patrol.right), std::to_string(c.patrol.bottom)}))
        << c.id;
    EXPECT_EQ(Strings({std::to_string(h.left), std::to_string(h.top), std::to_string(h.right),
                       std::to_string(h.bottom)}),
              Strings({std::to_string(c.chase.left), std::to_string(c.chase.top),
                       std::to_string(c.chase.right), std::to_string(c.chase.bottom)}))
        << c.id;
  }
  // Ids ending in 7, 0, 8 or 9 have no kind and are refused. The count of four below shows that
  // none of them took a slot.
  for (const int32_t id : {100000017, 100000010, 100000018, 100000019}) {
    EXPECT_EQ(Boats().ReadBoat(NpcRecord(id, 10, 10, 1, 0)), -1) << id;
  }
  EXPECT_EQ(Boats().npcBoatCount, 4);
}

TEST_F(BoatManagerTest, AServerShipStartsAtItsHomeWithAFullHull) {
  const int32_t slot = Boats().ReadServerShip(kListedShip);
  ASSERT_GE(slot, 0);
  const TVorn_NpcBoat& ship = *Boats().npcBoats[size_t(slot)];
  EXPECT_EQ(ship.x, 12000);
  EXPECT_EQ(ship.y, 9100);
  EXPECT_EQ(ship.hull, ship.hullMax);
  EXPECT_EQ(ship.targetId, 0);
  // An id missing from the table still makes a ship as long as its last digit names a kind; it
  // just starts at 0 with an empty name.
  const TVorn_NpcBoat& unknown = *Boats().npcBoats[size_t(Boats().ReadServerShip(100000013))];
  EXPECT_EQ(unknown.x, 0);
  EXPECT_EQ(unknown.name, "");
}

TEST_F(BoatManagerTest, TheHullPictureFollowsTheDamageAndAWreckStays) {
  const struct {
    const char* what;
    int16_t hull;
    uint16_t hullMax;
    int32_t picture;
  } steps[] = {
      {"three tenths is intact", 300, 1000, 20603},
      {"one point less is damaged", 299, 1000, 20608},
      {"no maximum keeps the picture", 999, 0, 20608},
      {"sunk", -1, 1000, 41095},
      {"a wreck keeps its picture", 1000, 1000, 41095},
  };
  Boats().AddBoat(42, 3, "", 10, 10, 1000, 1000);
  TVorn_Boat& ship = *Boats().BoatById(42);
  // The steps run in order on one ship, and each starts from the picture the last one left. With a
  // maximum of 1000 the limit is 300: a hull of 300 is still intact and 299 is damaged. Moving a
  // row changes what the later rows prove.
  for (const auto& s : steps) {
    Boats().SetHull(ship, s.hull, s.hullMax);
    EXPECT_EQ(ship.picture, s.picture) << s.what;
  }
  // UpdateHull on a wreck still stores the new hull value; only the picture stays. So a hull above
  // zero does not mean that the ship is afloat.
  Boats().UpdateHull(42, 1000);
  EXPECT_EQ(ship.picture, 41095);
  EXPECT_EQ(ship.hull, 1000);

  Boats().ReadBoat(NpcRecord(100000015, 10, 10, 2500, 0));
  TVorn_NpcBoat& npc = *Boats().npcBoats[0];
  EXPECT_EQ(npc.picture, 20605);
  // Three tenths of the 2500 given above is 750, so 749 lies one point below the limit.
  Boats().UpdateHull(100000015, 749);
  EXPECT_EQ(npc.picture, 20607);
  // Sinking also moves the ship: the wreck lies 70 pixels below the given y, so 600 becomes 670.
  Boats().SinkBoat(100000015, 500, 600);
  EXPECT_EQ(npc.picture, 41094);
  EXPECT_EQ(npc.state, kBoatSunk);
  EXPECT_EQ(npc.y, 670);
}

TEST_F(BoatManagerTest, ASunkHullShowsTheWreckOfItsSizeWithoutFrames) {
  const struct {
    uint8_t type;
    int32_t picture;
  } cases[] = {{1, 41095}, {2, 41095}, {4, 41095}, {8, 41095},
               {5, 41094}, {6, 41094}, {7, 20602}};
  for (const auto& c : cases) {
    TVorn_Boat& ship = PutBoat(0, 42, c.type, 100, 100);
    // Direction and frame are set to non-zero values first, so that the zeros checked below can
    // only come from the sinking. Type 7 has no wreck of its own and shows 20602, the picture it
    // was created with.
    ship.direction = 5;
    ship.frame = 2;
    Boats().SetHull(ship, -1, 1000);
    EXPECT_EQ(ship.picture, c.picture) << int(c.type);
    EXPECT_EQ(ship.direction, 0) << int(c.type);
    EXPECT_EQ(ship.frame, 0) << int(c.type);
    EXPECT_EQ(ship.frameCount, 0) << int(c.type);
  }
  // A type outside 1..8 makes no ship and takes no slot.
  EXPECT_EQ(Boats().AddBoat(43, 9, "", 1, 1, 1, 1), -1);
  EXPECT_EQ(Boats().IndexOfBoat(43), -1);
}

TEST_F(BoatManagerTest, OnlyTheOwnShipsDamageLightsTheDeckFires) {
  TVorn_Boat& own = PutBoat(0, kOwnId, 3, 100, 100);
  Boats().SetHull(own, 100, 1000);
  EXPECT_TRUE(Boats().ownHullLow);
  Boats().SetHull(own, 900, 1000);
  EXPECT_FALSE(Boats().ownHullLow);
  TVorn_Boat& other = PutBoat(1, 77, 3, 100, 100);
  // The hull of another ship falls below three tenths while the flag is off. If SetHull did not
  // check for the own ship, the flag would come on here.
  Boats().SetHull(other, 100, 1000);
  EXPECT_FALSE(Boats().ownHullLow);
  // The flag is lit again first, so that each of the next three calls would have something to
  // clear if it reached the flag.
  Boats().SetHull(own, 100, 1000);
  Boats().SetHull(own, 900, 0);  // no maximum: nothing changes
  EXPECT_TRUE(Boats().ownHullLow);
  Boats().SetHull(own, -1, 1000);  // sinking changes the picture only
  EXPECT_TRUE(Boats().ownHullLow);
  Boats().SetHull(own, 900, 1000);  // a wreck stays as it is
  EXPECT_TRUE(Boats().ownHullLow);
}

TEST_F(BoatManagerTest, EnteringTheDeckShowsItWithoutAMapChangeAndLightsALowHull) {
  Cursor.Create();
  const struct {
    uint8_t type;
    bool deck;
    size_t fires;
  } cases[] = {{7, false, 0}, {1, true, 14}, {2, true, 14}, {3, true, 28}, {6, true, 28}};
  for (const auto& c : cases) {
    // Fires and flags outlive a case, so they are cleared before each one; otherwise the fires of
    // the last hull would be counted again.
    for (auto& fire : Boats().shipFires) fire.reset();
    Boats().deckView = Boats().shipFiresMade = false;
    sea_->calls.clear();
    Cursor->SetCursorKind(0);
    PutBoat(0, kOwnId, c.type, 1000, 1000);
    Boats().ownHullLow = true;
    Boats().EnterDeck();
    EXPECT_EQ(Boats().deckView, c.deck) << int(c.type);
    EXPECT_EQ(Cursor->Kind, c.deck ? 11 : 0) << int(c.type);
    const Strings shown = c.deck ? Strings{"deck controls", "supply"} : Strings{};
    EXPECT_EQ(sea_->calls, shown) << int(c.type);
    EXPECT_EQ(SceneCtrl->mapNumber, 9804) << "the sea map stays the current map";
    EXPECT_FALSE(SceneCtrl->awaitingArrival) << int(c.type);
    size_t fires = 0;
    for (const auto& fire : Boats().shipFires) fires += fire != nullptr;
    EXPECT_EQ(fires, c.fires) << int(c.type);
    // The flag is set even for type 7, which gets no deck and no fires. It says that the fires
    // were dealt with, not that there are some.
    EXPECT_TRUE(Boats().shipFiresMade) << int(c.type);
  }
  // The first fire of the last (large) hull: kind 1 at the first deck point less (125, 195).
  ASSERT_TRUE(Boats().shipFires[0]);
  EXPECT_EQ(Boats().shipFires[0]->kind, 1);
  EXPECT_EQ(Boats().shipFires[0]->x, 223 - 125);
  EXPECT_EQ(Boats().shipFires[0]->y, 390 - 195);
}

TEST_F(BoatManagerTest, ACourseRecordSetsTheShipSailingAndASunkShipIgnoresIt) {
  TVorn_Boat& ship = PutBoat(0, 42, 1, 0, 0);
  Boats().ReadBoatMove(MoveRecord(42, 100, -20, 1000, 1000, 1100, 1000, 6));
  EXPECT_EQ(ship.courseX, 100);
  EXPECT_EQ(ship.courseY, -20);
  EXPECT_EQ(ship.x, 1000);
  EXPECT_EQ(ship.targetX, 1100);
  EXPECT_EQ(ship.state, kBoatSailing);
  EXPECT_EQ(ship.direction, 6);
  // The record carries no heading. The 90 set here agrees with direction 6, which is east.
  EXPECT_EQ(ship.heading, 90);
  // A step is made once 100 ms have passed since nextStepTime, so the first step comes 100 ms
  // after the record arrives.
  EXPECT_EQ(ship.nextStepTime, wb_NowTime);
  // A record for a sunk ship is ignored, which keeps the wreck in place: x stays 1000 instead of
  // becoming 50.
  ship.SetState(kBoatSunk);
  Boats().ReadBoatMove(MoveRecord(42, 5, 5, 50, 50, 60, 60, 2));
  EXPECT_EQ(ship.x, 1000);
}

TEST_F(BoatManagerTest, ALargeHullFiresFromItsMuzzleWithAFlash) {
  TVorn_Boat& shooter = PutBoat(0, 42, 3, 2000, 2000);
  shooter.direction = 0;
  const int32_t flash = Boats().FireCannon(42, 1900, 1900, 9, 1, 30, false, 2);
  ASSERT_GE(flash, 0);
  ASSERT_NE(Boats().shots[0], nullptr);
  // For direction 0 the muzzle of this hull lies 20 left of the ship's point and 10 above it. The
  // flash picture is placed a further 32 left and 40 up, which gives 1948, 1950.
  EXPECT_EQ(Boats().shots[0]->x, 1980);
  EXPECT_EQ(Boats().shots[0]->y, 1990);
  EXPECT_EQ(Boats().shots[0]->shotId, 9);
  EXPECT_FALSE(Boats().shots[0]->fromComputerShip);
  const TVorn_AmmuFire& fire = *Boats().hitEffects[size_t(flash)];
  EXPECT_EQ(fire.kind, 1);
  EXPECT_EQ(fire.x, 1948);
  EXPECT_EQ(fire.y, 1950);
  // An unknown shooter gets -1 and adds no shot, so slot 1 is still free for the computer ship's
  // shot below.
  EXPECT_EQ(Boats().FireCannon(43, 1, 1, 1, 1, 30, false, 2), -1);

  // A computer ship aiming at the own man's ship reports its shot.
  PutNpcBoat(0, 100000011, 1, 500, 500).targetId = kOwnId;
  Boats().FireCannon(100000011, 600, 600, 10, 1, 30, false, 2);
  EXPECT_TRUE(Boats().shots[1]->reporting);
  EXPECT_TRUE(Boats().shots[1]->fromComputerShip);
}

TEST_F(BoatManagerTest, AHitOnAShipShowsItsEffectsAttachedToIt) {
  PutBoat(0, 42, 3, 1000, 1000);
  Boats().ShowShipHit(5, 3, 0, 42, 1000, 1000);
  ASSERT_EQ(Boats().hitEffectCount, 2);
  const TVorn_AmmuFire& first = *Boats().hitEffects[0];
  EXPECT_EQ(first.kind, 3);
  // The effect's corner is the hit point less (105, 185). The offset keeps the 105 between ship
  // and effect, so the effect can be placed again when the ship moves.
  EXPECT_EQ(first.x, 895);
  EXPECT_EQ(first.y, 815);
  EXPECT_EQ(first.attachedSlot, 0);
  EXPECT_EQ(first.offsetX, 105);
  EXPECT_EQ(Boats().hitEffects[1]->kind, 7);
  Boats().ShowShipHit(6, 1, 1, 42, 1000, 1000);
  EXPECT_EQ(Boats().hitEffects[2]->kind, 10);
  EXPECT_EQ(Boats().hitEffectCount, 3);
  // Another target type shows nothing; an unknown ship leaves the effect unattached.
  Boats().ShowShipHit(7, 7, 0, 42, 1000, 1000);
  Boats().AddHitEffect(8, 4, 10, 10, 555);
  // Only the unattached effect was added. The call with the other target type took no slot, so the
  // new effect sits at index 3.
  EXPECT_EQ(Boats().hitEffectCount, 4);
  EXPECT_EQ(Boats().hitEffects[3]->attachedSlot, -1);
}

TEST_F(BoatManagerTest, TheShakeEndsAfterElevenStepsOfMoreThanAHundredMs) {
  Boats().shaking = true;
  Boats().lastShakeTime = wb_NowTime;
  int32_t steps = 0;
  // The limit of 20 ends the loop if the shake never stops, so the test fails on the step count
  // instead of hanging.
  while (Boats().shaking && steps < 20) {
    const int32_t x = MapCtrl->ViewX, y = MapCtrl->ViewY;
    wb_NowTime += 50;  // too soon: no step
    Boats().Tick();
    EXPECT_EQ(MapCtrl->ViewX, x);
    EXPECT_EQ(MapCtrl->ViewY, y);
    // 50 and 51 make 101 ms since the last step, the first whole number above 100, so this tick
    // does step.
    wb_NowTime += 51;
    Boats().Tick();
    ++steps;
  }
  EXPECT_EQ(steps, 11);
  EXPECT_EQ(Boats().shakeSteps, 0);
}

TEST_F(BoatManagerTest, AComputerShipChasesTheOwnShipInsideItsBoxAndGivesUpOutside) {
  wb_Role1->shipId = kOwnId;
  TVorn_Boat& own = PutBoat(0, kOwnId, 1, 5000, 4000);
  Boats().ReadBoat(NpcRecord(100000014, 5000, 4000, 1500, 0));
  // Empties the queue, so the checks below see only what Tick sends.
  TakeQueuedRequests();
  Boats().lastChaseCheck = wb_NowTime;
  Boats().Tick();
  EXPECT_TRUE(TakeQueuedRequests().empty());  // not yet 4000 ms since the last check
  wb_NowTime += 4001;
  Boats().Tick();
  // The four bytes after the first two are the ship's id, low byte first: 0x05F5E10E is 100000014.
  // The last byte is 1 when a chase starts and 2 when it is given up.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 3F 0E E1 F5 05 01"});
  EXPECT_EQ(Boats().npcBoats[0]->targetId, kOwnId);
  EXPECT_TRUE(Boats().npcBoats[0]->targetInRange);
  // The chase box around 5000, 4000 ends at 5850, 4600, so 9000, 9000 is well outside. The next
  // check clears the target and sends the release.
  own.SetPosition(9000, 9000);
  wb_NowTime += 4001;
  Boats().Tick();
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 3F 0E E1 F5 05 02"});
  EXPECT_EQ(Boats().npcBoats[0]->targetId, 0);
}

TEST_F(BoatManagerTest, SinkingAShipReleasesItsChaser) {
  PutBoat(0, 42, 1, 100, 100);
  PutNpcBoat(0, 100000011, 1, 500, 500).targetId = 42;
  PutNpcBoat(1, 100000021, 1, 500, 500).targetId = 42;
  TakeQueuedRequests();
  Boats().SinkBoat(42, 100, 100);
  // One release goes out, for the chaser in slot 0, whose id ends in byte 0B. The second ship
  // keeps its target.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 3F 0B E1 F5 05 02"});
  EXPECT_EQ(Boats().npcBoats[0]->targetId, 0);
  EXPECT_EQ(Boats().npcBoats[1]->targetId, 42);
  EXPECT_EQ(Boats().BoatById(42)->y, 170);
}

TEST_F(BoatManagerTest, AHitListsTheShipsWithinFiveHundredByFourHundred) {
  PutBoat(0, kOwnId, 1, 1000, 1000);
  PutBoat(1, 42, 1, 1499, 1399);
  PutBoat(2, 43, 1, 1500, 1000);  // the right edge lies outside
  // This ship stands exactly on the left and top edges, 1000 - 500 and 1000 - 400, and is still
  // listed: those edges count as inside, while the right one does not.
  PutNpcBoat(0, 100000011, 1, 500, 600);
  // The lists come back as packed little-endian ids of four bytes each. Testing i + 4 against the
  // size avoids subtracting from an unsigned size, which would wrap for an empty list.
  auto ids = [](const std::string& bytes) {
    std::vector<int32_t> out;
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4) out.push_back(LoadLeI32(bytes.data() + i));
    return out;
  };
  // This list leaves out the own ship and takes computer ships; the one below takes player ships
  // only, the own one included.
  EXPECT_EQ(ids(Boats().ListShipsNear(1000, 1000)), (std::vector<int32_t>{42, 100000011}));
  EXPECT_EQ(ids(Boats().ListPlayerShipsNear(1000, 1000)), (std::vector<int32_t>{kOwnId, 42}));
}

TEST_F(BoatManagerTest, LandedShotsLeaveTheirSlotsAndTheHighMarkFalls) {
  Boats().AddShot(3, 1, 30, 0, 0, 10, 10, false, false, 2);
  Boats().AddShot(4, 1, 30, 0, 0, 10, 10, false, false, 2);
  Boats().AddShot(3, 1, 30, 0, 0, 10, 10, false, false, 2);
  // Removing by id clears every shot that carries it, here slots 0 and 2. Shot 4 in slot 1 then
  // holds the high mark at 2.
  Boats().RemoveShot(3);
  EXPECT_EQ(Boats().shotCount, 1);
  EXPECT_EQ(Boats().shotHighMark, 2);
  Boats().RemoveShot(4);
  EXPECT_EQ(Boats().shotHighMark, 0);
}

TEST(GuardedStepTest, AFailingStepIsLoggedAndTheNextStepsRun) {
  int ran = 0;
  testing::internal::CaptureStderr();
  // The exception must not leave GuardedStep, or one bad ship would keep the ships after it from
  // running. The log line names the kind, the id and the exception's text.
  GuardedStep("ship", 42, [] { throw std::runtime_error("memory not load"); });
  GuardedStep("ship", 43, [&ran] { ++ran; });
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(ran, 1);
  EXPECT_NE(log.find("ship 42: step failed (memory not load)"), std::string::npos) << log;
}

TEST_F(BoatManagerTest, ShortRecordsAreDroppedWholeAndEarlierShipsKept) {
  const std::string npc = NpcRecord(100000014, 5000, 4000, 1500, 0);
  const std::string move = MoveRecord(42, 100, 0, 1000, 1000, 1100, 1000, 6);
  TVorn_Boat& ship = PutBoat(0, 42, 1, 7, 7);
  for (size_t length = 0; length < npc.size(); ++length) {
    EXPECT_EQ(Boats().ReadBoat(npc.substr(0, length)), -1) << length;
  }
  // The ship's x is complete from 12 bytes on, yet lengths up to 18 change nothing. The whole
  // record must be read before the ship is touched.
  for (size_t length = 0; length < move.size(); ++length) {
    Boats().ReadBoatMove(move.substr(0, length));
    EXPECT_EQ(ship.x, 7) << length;
  }
  EXPECT_EQ(Boats().npcBoatCount, 0);
  EXPECT_EQ(Boats().boatCount, 1);
}

TEST_F(BoatManagerTest, AServerShipFilePastFiveHundredRowsIsCutAndAPartRowLeftOut) {
  std::string rows;
  // Ids go up in tens, so each row is distinct and keeps the last digit 1.
  for (int32_t i = 0; i < 503; ++i) rows += ServerShipRowBytes(100000011 + 10 * i, "S", 1, 2);
  const struct {
    const char* what;
    std::string file;
    int32_t rows;
  } cases[] = {
      {"past 500 rows", rows, 500},
      {"a part row", rows.substr(0, 31 * 3 + 12), 3},
      {"empty", "", 0},
  };
  for (const auto& c : cases) {
    WriteServerShips(c.file);
    testing::internal::CaptureStderr();
    BoatManager.Create();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(BoatManager->serverShipCount, c.rows) << c.what;
    // A cut file is logged by name, while an empty one is accepted silently. The expected row
    // count doubles as the sign that a log line is due.
    EXPECT_EQ(log.find("SerShip.Dat") != std::string::npos, c.rows != 0) << c.what;
  }
  // The last case left an empty table, so no row from the earlier, longer files may still be
  // found.
  EXPECT_EQ(BoatManager->IndexOfServerShip(100000011), -1);
}

}  // namespace
