// The child manager's slots and records: adding, removing, the map list, the own child's detail
// record, names, skills, and putting children beside their owners.
#include "features/society/children/child_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "base/byte_order.h"
#include "features/society/children/tests/child_fixture.h"
#include "tests/support/item_defs.h"
#include "tools/content_writer/map_writer.h"
#include "world/men/managers/npc_record.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/npc_table.h"
#include "world/scene/place_routines.h"
#include "world/tests/map_fixture.h"

namespace {

// Exercises the table of children on the map through the records that fill it and the calls that
// place, dress, rename and remove its children. A child's id is its owner's id plus 30,000,000,
// which is how a child and its owner find each other. One child, the player's own, is also reached
// through OwnChild, and the manager keeps that child's parents, skills, bags and lists beside the
// table. A record makes a child only if its id is not held yet; for a held child it changes much
// less. The plain fixture has no ground loaded, so children stand exactly on their points; the
// second fixture adds a map and an NPC table.
class ChildManagerTest : public ChildFixture {};

// AddChild gives back the slot it used, or -1 for an id already held. Adding kOwnChild also points
// OwnChild at that slot.
TEST_F(ChildManagerTest, AHeldIdIsRefusedAndTheOwnChildIsKnownByItsId) {
  TVorn_ChildManager& m = Children();
  EXPECT_EQ(m.AddChild(30'000'001), 0);
  EXPECT_EQ(m.AddChild(kOwnChild), 1);
  EXPECT_EQ(m.AddChild(30'000'001), -1);
  EXPECT_EQ(m.Top, 2);
  EXPECT_EQ(m.OwnChild, m.GetChild(1));
  EXPECT_EQ(m.IndexOfChild(kOwnChild), 1);
  EXPECT_EQ(m.IndexOfChild(30'000'002), -1);
  const TVorn_ChildMan& fresh = *m.GetChild(0);
  EXPECT_EQ(fresh.Id, 30'000'001);
  EXPECT_EQ(fresh.FrameTime, kStart);
  EXPECT_EQ(fresh.Speed, 260);
  // 255 means the child walks no city list.
  EXPECT_EQ(fresh.CityList, 255);
  EXPECT_EQ(fresh.Visible, 1);
  EXPECT_EQ(m.GetChild(2), nullptr);
  EXPECT_EQ(m.GetChild(-1), nullptr);
}

TEST_F(ChildManagerTest, RemovingTheTopChildLowersTopPastEmptySlots) {
  TVorn_ChildManager& m = Children();
  for (int32_t id = 1; id <= 4; ++id) m.AddChild(30'000'000 + id);
  m.RemoveChild(30'000'002);
  m.RemoveChild(30'000'003);
  EXPECT_EQ(m.Top, 4) << "the highest slot is still in use";
  // Slots 1 and 2 are empty by now, so Top drops from 4 past both of them to 1.
  m.RemoveChild(30'000'004);
  EXPECT_EQ(m.Top, 1);
  m.RemoveChild(30'000'009);  // not held
  EXPECT_EQ(m.Top, 1);
  EXPECT_EQ(m.AddChild(30'000'005), 1) << "the first empty slot";
}

TEST_F(ChildManagerTest, RemovingTheOwnChildEmptiesItsBags) {
  TVorn_ChildManager& m = Children();
  m.AddChild(kOwnChild);
  // One entry at the very start of the first bag and one far into the last used here, so that
  // clearing only part of the bags would show.
  m.Bags[0][0] = {100, 1, 2, 0};
  m.Bags[3][309] = {200, 1, 2, 0};
  m.AddChild(30'000'001);
  m.Bags[1][5] = {300, 1, 2, 0};
  m.RemoveChild(30'000'001);
  EXPECT_EQ(m.Bags[1][5].item, 300) << "another child leaves the bags alone";
  m.RemoveChild(kOwnChild);
  EXPECT_EQ(m.OwnChild, nullptr);
  EXPECT_EQ(m.Top, 0);
  for (const auto& bag : m.Bags)
    for (const ChildBagEntry& e : bag) ASSERT_EQ(e.item, 0);
}

TEST_F(ChildManagerTest, AFullTableRefusesTheNextChild) {
  TVorn_ChildManager& m = Children();
  for (int32_t i = 0; i < TVorn_ChildManager::kSlots; ++i) ASSERT_EQ(m.AddChild(i + 1), i);
  // The own child gets no special slot: in a full table it is refused like the others, and
  // OwnChild must stay null rather than point at nothing.
  EXPECT_EQ(m.AddChild(kOwnChild), -1);
  EXPECT_EQ(m.OwnChild, nullptr);
  EXPECT_EQ(m.Top, TVorn_ChildManager::kSlots);
}

TEST_F(ChildManagerTest, ANewSceneKeepsOnlyTheOwnChild) {
  TVorn_ChildManager& m = Children();
  m.AddChild(30'000'001);
  m.AddChild(kOwnChild);
  m.AddChild(30'000'003);
  m.KeepOnlyOwnChild();
  // The own child is not moved down: it stays in slot 1 with slot 0 empty, so pointers to it still
  // hold and Top is 2, not 1.
  EXPECT_EQ(m.Top, 2);
  EXPECT_EQ(m.GetChild(0), nullptr);
  EXPECT_EQ(m.GetChild(1), m.OwnChild);
  EXPECT_EQ(m.IndexOfChild(30'000'003), -1);
  m.RemoveChild(kOwnChild);
  m.AddChild(30'000'004);
  // With no own child held, the same call empties the whole table.
  m.KeepOnlyOwnChild();
  EXPECT_EQ(m.Top, 0);
  EXPECT_EQ(m.GetChild(0), nullptr);
}

TEST_F(ChildManagerTest, TheMapListMakesChildrenButNotOfThoseAway) {
  // Owner 7 must be on the map and known as a player beforehand, since loading child 30,000,007
  // marks both: childFollows on the man, childMark on the player.
  Twb_Man& owner = AddMan(7);
  PlayerManager.Create().AddPlayer(7);
  MapChild a{.id = 30'000'007, .worn = {11, 33, 66}, .name = std::string(20, 'n'), .x = 640,
             .y = 480};
  // States 5 and 6 are children away. They get no slot here; state 4, a child at work, does.
  MapChild away5{.id = 30'000'008, .state = 5}, away6{.id = 30'000'009, .state = 6};
  MapChild working{.id = 30'000'010, .state = 4, .workItem = 45014, .workSpot = 3};
  const std::string cut = Record({.id = 30'000'011}).substr(0, 30);
  // The cut record comes last because records are read one after another; the whole ones before it
  // must still count.
  Children().LoadChildList(Record(a) + Record(away5) + Record(away6) + Record(working) + cut);

  TVorn_ChildManager& m = Children();
  EXPECT_EQ(m.Top, 2);
  EXPECT_EQ(m.IndexOfChild(30'000'008), -1);
  EXPECT_EQ(m.IndexOfChild(30'000'009), -1);
  EXPECT_EQ(m.IndexOfChild(30'000'011), -1) << "a cut record makes no child";
  const TVorn_ChildMan& c = *m.GetChild(m.IndexOfChild(30'000'007));
  EXPECT_EQ(c.Name, std::string(16, 'n'));
  EXPECT_EQ(c.Look, 3);
  EXPECT_EQ(c.SexAge, 0x82);
  EXPECT_EQ(c.Wear[0].item, 11);
  EXPECT_EQ(c.Wear[1].item, 33);
  EXPECT_EQ(c.Wear[2].item, 66);
  EXPECT_EQ(c.X, 640) << "no free spot without a ground: on the point";
  EXPECT_EQ(c.Y, 480);
  EXPECT_EQ(c.Facing, 4);
  EXPECT_EQ(c.MapId, kMap);
  EXPECT_EQ(c.Working, 0);
  EXPECT_EQ(owner.childFollows, 1);
  EXPECT_EQ(PlayerManager->GetPlayer(PlayerManager->GetIndexById(7))->childMark, 1);
  EXPECT_GE(KidManager->IndexOfKid(30'000'007), 0) << "followers are in the registry too";

  const TVorn_ChildMan& w = *m.GetChild(m.IndexOfChild(30'000'010));
  EXPECT_EQ(w.State, 4);
  EXPECT_EQ(w.Working, 1);
  EXPECT_EQ(w.WorkItem, 45014);
  EXPECT_EQ(w.WorkSpot, 3);
  // Work is counted from the moment the record arrives, so the ticks start at 0 and the time is
  // the fixture's current one.
  EXPECT_EQ(w.WorkTicks, 0);
  EXPECT_EQ(w.WorkTime, kStart);
}

TEST_F(ChildManagerTest, AHeldChildOnlyTakesItsStateAndLooks) {
  Children().UpdateChild(Record({.id = 30'000'007, .name = "First", .x = 100, .y = 120}));
  Children().UpdateChild(Record({.id = 30'000'007,
                                 .look = 9,
                                 .sexAge = 4,
                                 .worn = {5, 5, 5},
                                 .name = "Second",
                                 .state = 2,
                                 .x = 900,
                                 .y = 700}));
  // Had the cut record been used, the state would now be 3 instead of 2.
  Children().UpdateChild(Record({.id = 30'000'007, .state = 3}).substr(0, 38));  // cut: left out
  const TVorn_ChildMan& c = *Children().GetChild(0);
  EXPECT_EQ(Children().Top, 1);
  EXPECT_EQ(c.State, 2);
  // Look and sexAge follow the second record, while name, clothes and place keep what the first
  // one gave, so a repeated map list does not make a walking child jump.
  EXPECT_EQ(c.Look, 9);
  EXPECT_EQ(c.SexAge, 4);
  EXPECT_EQ(c.Name, "First");
  EXPECT_EQ(c.Wear[0].item, 0);
  EXPECT_EQ(c.X, 100);
  EXPECT_EQ(c.Y, 120);
}

// The detail record of the own child, byte by byte.
struct Detail {
  int32_t id = ChildFixture::kOwnChild;
  int32_t mother = 501, father = 500, guardian = 500;
  uint8_t look = 6, sexAge = 3;
  uint16_t x = 1000, y = 800, map = 9001;
  std::string name = "Own", fatherName = "Dad", motherName = "Mum";
  uint32_t birthday = 34'560;
  // Lays out 1,777 bytes in the order the loader reads them. The id is at 11, the place at 38, the
  // three names at 44, 61 and 78, the birthday at 95, nine equipment entries at 99, the 308 bag
  // entries at 144, the skills at 1684 and the two lists at 1708 and 1728. Other tests cut and
  // patch the record by these offsets, so a field added here moves them.
  std::string Bytes() const {
    ::Bytes b;
    b.Zeros(11).I32(id).I32(mother).I32(father).I32(guardian).Zeros(1).U8(look).U8(sexAge);
    b.Zeros(8).U16(x).U16(y).U16(map);
    b.ShortText(name, 17).ShortText(fatherName, 17).ShortText(motherName, 17).U32(birthday);
    // Each entry is five bytes: item, value and kind. All three follow from the slot number, so a
    // test can tell which slot an entry was read from.
    for (uint16_t slot = 1; slot <= 9; ++slot) b.U16(uint16_t(1000 + slot)).U16(slot).U8(uint8_t(slot));
    b.Zeros(308 * 5);
    for (uint8_t skill = 0; skill < 4; ++skill) b.U8(skill).U8(uint8_t(10 + skill)).U32(100u * skill);
    // The two lists start at 2001 and 3001, so one read in place of the other, or shifted by one,
    // gives a wrong number.
    for (uint16_t i = 1; i <= 10; ++i) b.U16(uint16_t(2000 + i));
    for (uint16_t i = 1; i <= 10; ++i) b.U16(uint16_t(3000 + i));
    b.U8(1).U8(0).I32(250).I32(120).Zeros(19);
    return b.str();
  }
};

TEST_F(ChildManagerTest, TheDetailRecordMakesTheOwnChildBesideItsPlace) {
  // Set before loading, because the child takes its speed from the own man's step when it is made.
  OwnMan().step = 330;
  Children().LoadOwnChildDetail(Detail{}.Bytes());
  const TVorn_ChildManager& m = Children();
  ASSERT_NE(m.OwnChild, nullptr);
  const TVorn_ChildMan& c = *m.OwnChild;
  EXPECT_EQ(c.Id, kOwnChild);
  EXPECT_EQ(c.Name, "Own");
  EXPECT_EQ(c.Look, 6);
  EXPECT_EQ(c.SexAge, 3);
  EXPECT_EQ(c.MapId, 9001);
  EXPECT_EQ(c.Speed, 330);
  EXPECT_EQ(c.Facing, 4);
  EXPECT_EQ(c.X, 1000);
  EXPECT_EQ(c.Y, 800);
  // The child visibly wears only equipment slots 1, 3 and 6, in that order, hence items 1001, 1003
  // and 1006.
  EXPECT_EQ(c.Wear[0].item, 1001);
  EXPECT_EQ(c.Wear[1].item, 1003);
  EXPECT_EQ(c.Wear[2].item, 1006);
  EXPECT_EQ(c.Wear[2].value, 6);
  EXPECT_EQ(c.Wear[2].kind, 6);
  EXPECT_EQ(m.MotherId, 501);
  EXPECT_EQ(m.FatherId, 500);
  EXPECT_EQ(m.GuardianId, 500);
  EXPECT_EQ(m.FatherName, "Dad");
  EXPECT_EQ(m.MotherName, "Mum");
  EXPECT_EQ(m.Birthday, 34'560u);
  EXPECT_EQ(m.Equipment[9].item, 1009);
  EXPECT_EQ(m.Skills[3].level, 13);
  EXPECT_EQ(m.Skills[3].proficiency, 300u);
  // KeepList, PickList and Equipment are indexed from 1, so the first of the ten numbers is at 1
  // and the last at 10.
  EXPECT_EQ(m.KeepList[1], 2001);
  EXPECT_EQ(m.KeepList[10], 2010);
  EXPECT_EQ(m.PickList[10], 3010);
  EXPECT_EQ(m.KeepAll, 1);
  EXPECT_EQ(m.PickAll, 0);
  EXPECT_EQ(m.MinLife, 250);
  EXPECT_EQ(m.MinInnerForce, 120);
  EXPECT_EQ(OwnMan().childFollows, 1);
}

TEST_F(ChildManagerTest, AHeldChildsDetailRecordChangesOnlyTheManager) {
  Children().LoadOwnChildDetail(Detail{}.Bytes());
  // The guardian belongs to the manager and is taken over; look, name and place belong to the
  // child itself, which is already held and keeps them.
  Detail again{.guardian = 501, .look = 1, .x = 50, .y = 60, .name = "Renamed"};
  Children().LoadOwnChildDetail(again.Bytes());
  const TVorn_ChildMan& c = *Children().OwnChild;
  EXPECT_EQ(Children().GuardianId, 501);
  EXPECT_EQ(c.Name, "Own");
  EXPECT_EQ(c.Look, 6);
  EXPECT_EQ(c.X, 1000);
  EXPECT_EQ(Children().Top, 1);
}

TEST_F(ChildManagerTest, ShortDetailAndSkillRecordsKeepWhatWasThere) {
  Children().LoadOwnChildDetail(Detail{}.Bytes());
  // One byte short of the 1,777 the record needs, so all of it is refused and guardian 777 never
  // arrives.
  Children().LoadOwnChildDetail(Detail{.guardian = 777}.Bytes().substr(0, 1776));
  EXPECT_EQ(Children().GuardianId, 500);
  // Skills: a whole table replaces them; a short one keeps its whole entries, the rest zero.
  Children().SetOwnSkills(Bytes().U8(1).U8(5).U32(70).U8(2).U8(6).str());
  // Entries go by position, not by the skill number in their first byte: skill 1 comes first and
  // lands at index 0. The second entry has only two of its six bytes, so index 1 is zero, and
  // index 3 loses the 300 it had from the detail record.
  EXPECT_EQ(Children().Skills[0].level, 5);
  EXPECT_EQ(Children().Skills[0].proficiency, 70u);
  EXPECT_EQ(Children().Skills[1].level, 0);
  EXPECT_EQ(Children().Skills[3].proficiency, 0u);
}

TEST_F(ChildManagerTest, NamesKeepTheirFirstSixteenBytesAndNeedAHeldChild) {
  Children().AddChild(30'000'001);
  Children().SetChildName(30'000'001, "abcdefghijklmnopqrst");
  EXPECT_EQ(Children().GetChild(0)->GetName(), "abcdefghijklmnop");
  Children().SetChildName(30'000'002, "nobody");  // not held: nothing
  EXPECT_EQ(Children().Top, 1);
}

TEST_F(ChildManagerTest, AChildComingBackStandsBesideItsOwner) {
  Twb_Man& owner = AddMan(7);
  owner.SetX(700);
  owner.SetY(500);
  owner.shipFlag = 3;
  const int32_t slot = Children().AddChild(30'000'007);
  // The map changes after the child was added, so MapId 2801 below shows that it is taken when the
  // child is placed.
  SceneCtrl->mapNumber = 2801;
  // With -1 in place of the owner's index, the owner is found from the child's id. The child also
  // takes over his ship flag and his place as its boat's.
  EXPECT_EQ(Children().PlaceNearOwner(30'000'007, -1), slot);
  const TVorn_ChildMan& c = *Children().GetChild(slot);
  EXPECT_EQ(c.X, 700);
  EXPECT_EQ(c.Y, 500);
  EXPECT_EQ(c.OnBoat, 3);
  EXPECT_EQ(c.BoatX, 700);
  EXPECT_EQ(c.MapId, 2801);
  // Not held and not known to the registry: still not held.
  EXPECT_EQ(Children().PlaceNearOwner(30'000'099, -1), -1);
}

TEST_F(ChildManagerTest, EnteringASceneBringsTheOwnChildWithTheOwnMan) {
  OwnMan().step = 400;
  TVorn_ChildMan& own = *Children().GetChild(Children().AddChild(kOwnChild));
  // The child is walking as the scene changes. Entry must stop it and move its target and leg
  // start along with its place, or the old leg would lead it away from the new point.
  own.Action = 1;
  Children().PlaceOwnChildOnEntry(2801, 320, 240, 6);
  EXPECT_EQ(own.X, 320);
  EXPECT_EQ(own.TargetY, 240);
  EXPECT_EQ(own.LegStartX, 320);
  EXPECT_EQ(own.LegTime, kStart);
  EXPECT_EQ(own.Action, 0);
  EXPECT_EQ(own.Facing, 6);
  EXPECT_EQ(own.MapId, 2801);
  EXPECT_EQ(own.Speed, 400);
  // A child away on a trip stays where it walks.
  own.State = 5;
  Children().PlaceOwnChildOnEntry(9001, 10, 10, 2);
  EXPECT_EQ(own.X, 320);
  EXPECT_EQ(own.MapId, 2801);
}

TEST_F(ChildManagerTest, ACostumeNeedsAHeldChild) {
  Children().AddChild(30'000'001);
  EXPECT_TRUE(Children().SetCostume(30'000'001, 41087));
  EXPECT_EQ(Children().GetChild(0)->HasCostume, 1);
  EXPECT_EQ(Children().GetChild(0)->CostumeSprite, 41087);
  // Sprite 0 takes the costume off. The call still returns true, since the result only tells
  // whether the child is held.
  EXPECT_TRUE(Children().SetCostume(30'000'001, 0));
  EXPECT_EQ(Children().GetChild(0)->HasCostume, 0);
  EXPECT_FALSE(Children().SetCostume(30'000'002, 5));
}

// A flat, open map 9001 under the children and an NPC table whose NPC 3001 is drawn with
// picture 4321.
class ChildOnGroundTest : public ChildManagerTest {
 protected:
  // The order matters: the map file has to be written before GroundDrawer loads it, and the NPC's
  // number and picture have to be in the record before it is scrambled, since the file holds the
  // scrambled form. A blank record goes ahead of NPC 3001.
  void SetUp() override {
    ChildManagerTest::SetUp();
    content_.maps["9001"] = NormalMapWriter(60, 60).Packed();
    content_.Write(root_.Dir());
    GroundDrawer.Create().LoadMap("9001");
    NpcRecord npc;
    StoreLe16(npc.bytes.data(), 3001);
    StoreLe16(npc.bytes.data() + NpcRecord::kPictureAt, 4321);
    ScrambleNpcRecord(npc);
    root_.Dir().Write("dat/Npc3.Dat",
                      std::string(NpcRecord::kSize, '\0') +
                          std::string(reinterpret_cast<const char*>(npc.bytes.data()), NpcRecord::kSize));
    NpcTable.Create().LoadNpcTable(1);
  }
  // The free ring spot beside (x, y); the open map always has one.
  static MapPoint Ring(int32_t x, int32_t y, int32_t distance, uint8_t facing) {
    // Expected places come from the game's own search, so these tests check which point, distance
    // and facing a call uses, not how a spot is found. A failed search is reported, and the bare
    // point is returned so that the test can go on.
    const std::optional<MapPoint> spot = FindFreeSpotNear(x, y, distance, facing);
    EXPECT_TRUE(spot.has_value());
    return spot.value_or(MapPoint{x, y});
  }
  static void ExpectAt(const TVorn_ChildMan& c, MapPoint p, const char* what) {
    EXPECT_EQ(c.X, p.x) << what;
    EXPECT_EQ(c.Y, p.y) << what;
    // Guards against a match at 0, 0, where a child that was never placed could agree with an
    // equally empty expectation.
    EXPECT_FALSE(c.X == 0 && c.Y == 0) << what;
  }

  map_fixtures::MapDataRoot root_;
  map_fixtures::MapContent content_;
};

// Beside a point the child stands on the ring: 60 px away, in the order of the facing given
// (the map list and the detail record: facing 4; beside its owner: his facing); on entering a
// scene 90 px away in the own man's facing.
TEST_F(ChildOnGroundTest, ChildrenStandOnTheFreeRingSpotBesideTheirPoint) {
  Children().UpdateChild(Record({.id = 30'000'007, .x = 400, .y = 300}));
  const TVorn_ChildMan& listed = *Children().GetChild(Children().IndexOfChild(30'000'007));
  ExpectAt(listed, Ring(400, 300, 60, 4), "a child of the map list");
  // Makes sure the ring spot really differs from the point in the record, which a child without
  // ground under it would get.
  EXPECT_NE(listed.X, 400);

  Children().LoadOwnChildDetail(Detail{.x = 500, .y = 420}.Bytes());
  ExpectAt(*Children().OwnChild, Ring(500, 420, 60, 4), "the own child of the detail record");

  Twb_Man& owner = AddMan(7);
  owner.SetX(600);
  owner.SetY(500);
  owner.facing = 2;
  const MapPoint beside = Ring(600, 500, 60, 2);
  // If facings 2 and 4 led to the same spot, the check below would pass even with the owner's
  // facing ignored.
  ASSERT_NE(beside.x, Ring(600, 500, 60, 4).x) << "the facing must choose another spot";
  // The held child is moved in its own slot, so the reference taken at the start sees its new
  // place.
  Children().PlaceNearOwner(30'000'007, -1);
  ExpectAt(listed, beside, "back beside its owner");

  Children().PlaceOwnChildOnEntry(kMap, 320, 240, 6);
  ExpectAt(*Children().OwnChild, Ring(320, 240, 90, 6), "entering a scene");
}

// A costume NPC of the map list draws the child with that NPC's picture; one the table does
// not hold leaves the child in its own clothes.
TEST_F(ChildOnGroundTest, AListedCostumeTakesTheNpcsPicture) {
  // The record names an NPC, not a picture: 3001 is looked up in the table and gives sprite 4321,
  // while 3002 is not found and leaves the sprite at 0.
  Children().UpdateChild(Record({.id = 30'000'007, .costume = 3001}));
  Children().UpdateChild(Record({.id = 30'000'008, .costume = 3002}));
  const TVorn_ChildMan& dressed = *Children().GetChild(0);
  EXPECT_EQ(dressed.HasCostume, 1);
  EXPECT_EQ(dressed.CostumeSprite, 4321);
  EXPECT_EQ(Children().GetChild(1)->HasCostume, 0);
  EXPECT_EQ(Children().GetChild(1)->CostumeSprite, 0);
}

// The detail record's 308 item entries fill the bags when the own child is made; a second
// record for the held child leaves the bags as they are.
TEST_F(ChildManagerTest, TheDetailRecordsItemsFillTheBagsOnlyWhenTheChildIsMade) {
  DefineTestItem({.id = 45014, .kind = 20});
  std::string first = Detail{}.Bytes();
  const std::string item = Bytes().U16(45014).U16(3).U8(1).str();
  // 144 is where the bag entries begin, after nine equipment entries of five bytes from 99. The
  // patch is five bytes as well, so it replaces exactly one entry and the record keeps its length.
  first.replace(144, item.size(), item);
  // The last of the 308 entries, at byte 1679; together with the first it shows that the whole
  // range is read.
  first.replace(144 + 307 * 5, item.size(), item);
  Children().LoadOwnChildDetail(first);
  EXPECT_EQ(Children().CountItems(45014, 1), 2);
  // This record's bag entries are all zero, so using them would empty the bags and bring the count
  // from 2 to 0.
  Children().LoadOwnChildDetail(Detail{}.Bytes());
  EXPECT_EQ(Children().CountItems(45014, 1), 2);
}

}  // namespace
