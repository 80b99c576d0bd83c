// The headquarters battles: buildings loaded as battle objects, their guards, life, fire and
// the end countdown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/protocol/tests/message_fixture.h"
#include "ui/ports/housing_port.h"

namespace headquarters_messages_test {

// Stands in for the housing port: ZoneObjects hands back whatever a test put into buildings, and
// the calls the receiver makes are recorded in order. Expectations compare whole vectors, so an
// extra call fails a test just as a missing one does.
struct Zone final : HousingPort {
  void LoadZoneSlot(int32_t slot) override { slots.push_back(slot); }
  std::vector<ZoneObject> ZoneObjects() const override { return buildings; }
  // The third argument is dropped, so no test here can check it.
  void SetObjectState(int32_t building, uint8_t state, int32_t) override {
    states.emplace_back(building, state);
  }
  void ClearDrawBuildingFlag() override { ++animationResets; }
  std::vector<int32_t> slots;
  std::vector<ZoneObject> buildings;
  std::vector<std::pair<int32_t, uint8_t>> states;
  int32_t animationResets = 0;
};

class HeadquartersTest : public message_fixture::MessageTest {
 protected:
  void SetUp() override {
    // The base SetUp has to run first: it creates the battle that fight points to, and the MapId
    // line below writes through that pointer.
    MessageTest::SetUp();
    zone = &LayerAnswer<HousingPort>(std::make_unique<Zone>());
    // 9605 is one of the maps that load a zone slot, so tests that set no map of their own still
    // get their buildings from message 240.
    fight->MapId = 9605;
  }
  // Packs the table index and the building's number into one id: ObjectId(4, 5) is 200000000 +
  // 400000 + 5 = 200400005. sub has to stay below 100,000, or it would spill into the index.
  static int32_t ObjectId(int32_t n, int32_t sub) { return 200000000 + n * 100000 + sub; }
  // Object n of the kind standing on the 2 x 2 cells up and left of (8, 9), whole.
  BattleObject& Object(int32_t n, uint16_t kind) {
    BattleObject& o = fight->BattleObjects[size_t(n)];
    // Clears what an earlier pass of a loop left, a fallen state above all, so that one slot can
    // serve several cases.
    o = {};
    o.InUse = 1;
    o.Kind = kind;
    o.Number = 5;
    o.Id = ObjectId(n, 5);
    o.Row = 8;
    o.Col = 9;
    // Row and Col name the last covered cell, and the extent runs back from it: 2 x 2 at (8, 9)
    // covers rows 7 to 8 and columns 8 to 9.
    o.Rows = o.Cols = 2;
    o.Health = 35;
    // The fixture opens every cell with cost 1. Raising these four to 30 lets a test see a fall,
    // which sets them back to 1.
    for (int32_t r = 7; r <= 8; ++r)
      for (int32_t c = 8; c <= 9; ++c) fight->CellFlagsAt(r, c).MoveCost = 30;
    return o;
  }
  // Gives 0 while the building blocks its ground and 4 once it has fallen; a count between them
  // means that only part of the extent was opened.
  int32_t OpenCells() const {
    int32_t open = 0;
    for (int32_t r = 7; r <= 8; ++r)
      for (int32_t c = 8; c <= 9; ++c) open += fight->CellFlagsAt(r, c).MoveCost == 1;
    return open;
  }
  Zone* zone = nullptr;
};

TEST_F(HeadquartersTest, OnlyHeadquartersMapsLoadTheirZoneSlot) {
  // The slot is twice the map's place in its hundred: 9605 gives 10, 9613 gives 26, and 9705 gives
  // 10 again. Maps 9600, 9614 and 9706 lie just outside the ranges, and -1 marks that nothing may
  // be loaded.
  const std::pair<int32_t, int32_t> cases[] = {{9601, 2},  {9605, 10}, {9613, 26}, {9701, 2},
                                               {9705, 10}, {9614, -1}, {9600, -1}, {9706, -1}};
  zone->buildings = {{45025, 3, 0}};
  for (const auto& [map, slot] : cases) {
    zone->slots.clear();
    // Without this reset the object loaded for one map would still be counted when the next map is
    // expected to load none.
    fight->ObjectCount = 0;
    fight->MapId = map;
    HandleBattleMessage(240, Bytes().U8(1));
    EXPECT_EQ(zone->slots, slot < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{slot}) << map;
    EXPECT_EQ(fight->ObjectCount, slot < 0 ? 0 : 1) << map;
  }
}

TEST_F(HeadquartersTest, BuildingsBecomeWholeObjectsOfTheCamp) {
  zone->buildings = {{45025, 3, 0}, {46500, 8, 2}};
  HandleBattleMessage(240, Bytes().U8(2));
  ASSERT_EQ(fight->ObjectCount, 2);
  // The second building is the one checked, since its index 1 shows up in the id (200100008);
  // index 0 would not tell whether the table position is used at all.
  const BattleObject& b = fight->BattleObjects[1];
  EXPECT_EQ(b.InUse, 1);
  EXPECT_EQ(b.Kind, 46500);
  EXPECT_EQ(b.Number, 8);
  EXPECT_EQ(b.Id, ObjectId(1, 8));
  EXPECT_EQ(b.State, 2);
  // The zone object carries kind, number and state but no life, so 35 is the whole life that
  // loading itself gives.
  EXPECT_EQ(b.Health, 35);
  EXPECT_EQ(b.Camp, 2);
  EXPECT_EQ(fight->RosterChanged, 1);
}

TEST_F(HeadquartersTest, LifeOnLoadingShowsDamageAndDestroys) {
  struct Case {
    uint16_t kind;
    uint8_t life;
    int32_t look;  // the state the zone view is told, -1 none
    uint8_t state;
  };
  // For 45025 the look is 4 up to life 12, 3 from 13 to 25, and none from 26. 45029 changes
  // already between 15 and 16, and 45022 shows no damage even at 5. Damage only goes to the zone
  // view; life 0 alone also sets the object's own State to 2.
  const Case cases[] = {
      {45023, 12, 4, 0}, {45028, 25, 3, 0},
      {45025, 12, 4, 0}, {45025, 13, 3, 0},  {45025, 25, 3, 0}, {45025, 26, -1, 0},
      {45029, 15, 3, 0}, {45029, 16, -1, 0}, {45022, 5, -1, 0}, {45025, 0, 2, 2},
  };
  for (const Case& c : cases) {
    zone->states.clear();
    zone->buildings = {{c.kind, 4, 0}};
    // After the camp byte come records of an id and a life byte. The id is built from index 0 and
    // number 4, as loading builds it for the single building above.
    HandleBattleMessage(240, Bytes().U8(1).I32(ObjectId(0, 4)).U8(c.life));
    const std::string at = std::to_string(c.kind) + " life " + std::to_string(c.life);
    const auto told = c.look < 0 ? std::vector<std::pair<int32_t, uint8_t>>{}
                                 : std::vector<std::pair<int32_t, uint8_t>>{{0, uint8_t(c.look)}};
    EXPECT_EQ(zone->states, told) << at;
    EXPECT_EQ(fight->BattleObjects[0].Health, c.life) << at;
    EXPECT_EQ(fight->BattleObjects[0].State, c.state) << at;
  }
}

// A record naming an object the layout did not fill (id 0 of an empty table) destroys nothing.
TEST_F(HeadquartersTest, LifeOnLoadingForAnObjectPastTheLayoutIsSkipped) {
  HandleBattleMessage(240, Bytes().U8(1).I32(0).U8(0));
  EXPECT_EQ(fight->BattleObjects[0].State, 0);
  EXPECT_TRUE(zone->states.empty());
}

// Every hall, the pavilions 41391-41399 too, is guarded by the first NPC of a hall kind; an
// NPC of another kind keeps its own link (here a mercenary's master).
TEST_F(HeadquartersTest, GuardsTakeTheirObjectsIdFromTheBase) {
  Human& mercenary = Npc(0, Human::kMercenaryKind);
  mercenary.LinkId = 1234;
  mercenary.LinkIndex = 0;
  // None of the kinds in slots 0 to 2 guards a hall, so the search has to pass all three before it
  // reaches slot 3.
  Npc(1, 44008);
  Npc(2, 45000);
  Npc(3, 44050);
  // The base must arrive before the buildings, because message 240 uses it while it makes the ids.
  // The halls then carry index 7 in place of their own: object 0 becomes 200700004.
  HandleBattleMessage(241, Bytes().U16(7));
  EXPECT_EQ(fight->LinkedObjectIndex, 7);
  zone->buildings = {{44010, 4, 0}, {41395, 6, 0}, {44008, 9, 0}, {45000, 3, 0}};
  HandleBattleMessage(240, Bytes().U8(1));
  struct Case {
    int32_t object, id;
  } objects[] = {{0, ObjectId(7, 4)}, {1, ObjectId(7, 6)}, {2, ObjectId(2, 9)}, {3, ObjectId(3, 3)}};
  for (const Case& c : objects)
    EXPECT_EQ(fight->BattleObjects[size_t(c.object)].Id, c.id) << "object " << c.object;
  EXPECT_EQ(fight->Npcs[3].LinkId, ObjectId(7, 6)) << "the last hall linked names the guard";
  EXPECT_EQ(fight->Npcs[3].LinkIndex, 7);
  // Held in a signed 16-bit field, 44050 would read back as -21486.
  EXPECT_EQ(fight->LinkedNpcKind, 44050) << "the objective keeps a kind above 32,767";
  EXPECT_EQ(mercenary.LinkId, 1234) << "a pavilion leaves a mercenary's master alone";
  EXPECT_EQ(mercenary.LinkIndex, 0);
  EXPECT_EQ(fight->Npcs[1].LinkId, 0) << "44008 guards nothing";
  EXPECT_EQ(fight->Npcs[2].LinkId, 0) << "45000 is no hall";

  HandleBattleMessage(241, Bytes().U16(1500));
  EXPECT_EQ(fight->LinkedObjectIndex, 1500);
  HandleBattleMessage(241, Bytes().U16(1501));
  EXPECT_EQ(fight->LinkedObjectIndex, 1500) << "an index past the table is refused";
  // Only one of the two bytes is there. The failed read is stored as 0 and does not leave the 1500
  // from before.
  HandleBattleMessage(241, Bytes().U8(9));
  EXPECT_EQ(fight->LinkedObjectIndex, 0) << "a cut base reads 0";
}

TEST_F(HeadquartersTest, LifeUpdatesDestroyAndLowerTheKeyBuildings) {
  struct Case {
    uint16_t kind;
    int32_t towersBefore, towersAfter;
  };
  // 45006 and 45026 lower the tower count, which stops at 0 and does not wrap round. 45030 falls
  // in the same way but leaves the count alone.
  for (const Case& c :
       {Case{45006, 3, 2}, Case{45006, 0, 0}, Case{45026, 1, 0}, Case{45030, 3, 3}}) {
    Object(4, c.kind);
    zone->states.clear();
    fight->RosterChanged = 0;
    fight->TowerCount = c.towersBefore;
    HandleBattleMessage(242, Bytes().I32(ObjectId(4, 5)).U8(0));
    const std::string at = std::to_string(c.kind);
    EXPECT_EQ(fight->TowerCount, c.towersAfter) << at;
    EXPECT_EQ(fight->BattleObjects[4].State, 2) << at;
    EXPECT_EQ(OpenCells(), 4) << at;
    // The zone view is told the table index 4, not the building's number 5.
    EXPECT_EQ(zone->states, (std::vector<std::pair<int32_t, uint8_t>>{{4, 2}})) << at;
    EXPECT_EQ(fight->RosterChanged, 1) << at;
  }
}

// A second report of a fall neither counts a tower again nor tells the layout again.
TEST_F(HeadquartersTest, ABuildingFallsOnce) {
  Object(4, 45006);
  fight->TowerCount = 3;
  HandleBattleMessage(242, Bytes().I32(ObjectId(4, 5)).U8(0));
  HandleBattleMessage(242, Bytes().I32(ObjectId(4, 5)).U8(0));
  EXPECT_EQ(fight->TowerCount, 2);
  EXPECT_EQ(zone->states, (std::vector<std::pair<int32_t, uint8_t>>{{4, 2}}));
}

// A layout extent far past the field opens the cells down to row and column 0 and no more.
TEST_F(HeadquartersTest, AFallOfAHugeExtentOpensOnlyTheField) {
  BattleObject& o = Object(4, 45001);
  // Counting back from row 8 by this extent goes far below zero, so the fall has to stop at row
  // and column 0 both to stay in the table and to finish.
  o.Rows = o.Cols = 1000000000;
  fight->CellFlagsAt(0, 0).MoveCost = 30;
  // One cell beyond the anchor in both directions: the extent only runs back from the anchor, so
  // this cell must stay closed.
  fight->CellFlagsAt(9, 10).MoveCost = 30;
  HandleBattleMessage(242, Bytes().I32(ObjectId(4, 5)).U8(0));
  EXPECT_EQ(OpenCells(), 4);
  EXPECT_EQ(fight->CellFlagsAt(0, 0).MoveCost, 1);
  EXPECT_EQ(fight->CellFlagsAt(9, 10).MoveCost, 30);
}

TEST_F(HeadquartersTest, ABurningBuildingBurnsAgainAndStands) {
  BattleObject& o = Object(4, 46500);
  // A frame other than 0, so that the restart of the animation can be seen.
  o.AnimFrame = 6;
  // Life 0 does not bring kind 46500 down: its fire starts over, the port is told once, and the
  // cells stay closed.
  HandleBattleMessage(242, Bytes().I32(ObjectId(4, 5)).U8(0));
  EXPECT_EQ(o.FireState, 2);
  EXPECT_EQ(o.AnimFrame, 0);
  EXPECT_EQ(zone->animationResets, 1);
  EXPECT_EQ(o.State, 0);
  EXPECT_EQ(OpenCells(), 0);
  EXPECT_TRUE(zone->states.empty());
}

TEST_F(HeadquartersTest, LifeForAnotherIdOrAnUnusedObjectIsSkipped) {
  Object(4, 45025).InUse = 0;
  Object(5, 45025);
  // Both records are skipped for different reasons: object 4 is not in use, and the second id
  // names index 5 with number 6 where the object holds 5.
  HandleBattleMessage(242, Bytes().I32(ObjectId(4, 5)).U8(0).I32(ObjectId(5, 6)).U8(0));
  EXPECT_EQ(fight->BattleObjects[4].Health, 35);
  EXPECT_EQ(fight->BattleObjects[5].Health, 35);
  HandleBattleMessage(242, Bytes().I32(ObjectId(5, 5)).U8(9).I32(ObjectId(1501, 5)).U8(0));
  EXPECT_EQ(fight->BattleObjects[5].Health, 9) << "the record before object 1501 kept";
  // The order of the last message is turned round. Records are applied one by one as they are
  // read, so what stands before a bad index is kept and what follows it is lost.
  HandleBattleMessage(242, Bytes().I32(ObjectId(1501, 5)).U8(0).I32(ObjectId(5, 5)).U8(4));
  EXPECT_EQ(fight->BattleObjects[5].Health, 9) << "object 1501 stops the message";
}

TEST_F(HeadquartersTest, FireBytesGoOnlyToAnObjectInUse) {
  BattleObject& o = Object(4, 46500);
  HandleBattleMessage(243, Bytes().I32(ObjectId(4, 77)).U8(1).U8(2).U8(3));
  EXPECT_EQ(o.FireState, 1) << "the id is not compared";
  EXPECT_EQ(o.TargetRow, 2);
  EXPECT_EQ(o.TargetCol, 3);
  o.InUse = 0;
  HandleBattleMessage(243, Bytes().I32(ObjectId(4, 5)).U8(9).U8(9).U8(9));
  EXPECT_EQ(o.FireState, 1);
  o.InUse = 1;
  // The first fire byte did arrive, yet it is not stored: the message has to be read whole before
  // the object is changed.
  HandleBattleMessage(243, Bytes().I32(ObjectId(4, 5)).U8(9).U8(9));
  EXPECT_EQ(o.FireState, 1) << "a cut message changes nothing";
}

TEST_F(HeadquartersTest, TheCountdownStartsOnceAndOnlyItsKindChanges) {
  fight->ResultTimer.Increment = 0;
  HandleBattleMessage(244, Bytes().U8(4));
  EXPECT_EQ(fight->EventEnding, 1);
  EXPECT_EQ(fight->EventKind, 4);
  EXPECT_EQ(fight->ResultTimer.Increment, 1) << "the result timer counts the countdown";
  // Cleared by hand, so that a second start of the timer would show as 1.
  fight->ResultTimer.Increment = 0;
  HandleBattleMessage(244, Bytes().U8(2));
  EXPECT_EQ(fight->EventKind, 2);
  EXPECT_EQ(fight->ResultTimer.Increment, 0) << "the first countdown keeps running";
  HandleBattleMessage(244, Bytes());
  EXPECT_EQ(fight->EventKind, 2);
}

TEST_F(HeadquartersTest, ASetResultKeepsItsTimer) {
  fight->SetResultCode(3);
  // Cleared after the result is set, so that a value of 1 below could only come from the countdown
  // message.
  fight->ResultTimer.Increment = 0;
  HandleBattleMessage(244, Bytes().U8(1));
  EXPECT_EQ(fight->EventEnding, 1);
  EXPECT_EQ(fight->ResultTimer.Increment, 0);
}

TEST_F(HeadquartersTest, MoreBuildingsThanTheFieldHoldsStopTheMessage) {
  // One more than the 1500 the field takes; indexes 0 to 1499 are filled, and entry 1500 exists
  // but must stay free.
  zone->buildings.assign(1501, ZoneObject{45025, 1, 0});
  HandleBattleMessage(240, Bytes().U8(1).I32(ObjectId(0, 1)).U8(0));
  EXPECT_EQ(fight->ObjectCount, 1500);
  EXPECT_EQ(fight->BattleObjects[1499].InUse, 1);
  EXPECT_EQ(fight->BattleObjects[1500].InUse, 0);
  EXPECT_EQ(fight->BattleObjects[0].Health, 35) << "the message stopped before its records";
}

}  // namespace headquarters_messages_test
