#include "world/scene/events/event_objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/globals.h"
#include "tests/support/bytes.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"
#include "world/tests/event_fixture.h"

namespace {

class EventObjectsTest : public EventTest {
 protected:
  // Loads map 1 of those objects and that pack.
  TRusk_objArray& Load(const std::vector<EventObjectRecord>& records,
                       const std::string& pack = EventPackFile({}, {}, {}),
                       const std::string& header = "TestMap") {
    WriteMap("0001", EventObjectFile(header, records), pack);
    Open();
    Rusk_Objects->LoadMap(1);
    return *Rusk_Objects;
  }
};

TEST(EventEntryNameTest, MapNumbersHaveAtLeastFourDigits) {
  EXPECT_EQ(EventEntryName(12), "0012");
  EXPECT_EQ(EventEntryName(21001), "21001");
  EXPECT_EQ(EventEntryName(0), "0000");
}

// The own man, in slot 0 of a new character manager, with this id.
void OwnManWithId(int32_t id) {
  PlayerManager.Create();
  ManManager.Create(id).AddOwnMan();
}

TEST_F(EventObjectsTest, ARecordFillsItsSlotWithEveryField) {
  EventObjectRecord npc = EventNpcObject(7, 40001, "张三", 12, 9, {5, 6});
  npc.byte1 = 3;
  npc.word2 = 65000;
  npc.width = 48;
  npc.height = 96;
  npc.byte2 = 2;
  npc.x2 = 14;
  npc.y2 = 11;
  npc.rate = 30;
  npc.value96 = 96;
  npc.partsA = {1, 2, 3, 4, 5};
  npc.partsB = {6, 7, 8, 9, 10};
  const TRusk_objArray& objects = Load({npc});
  ASSERT_EQ(objects.Count, 1);
  const TRusk_Object& o = objects.Items[7];
  EXPECT_EQ(std::vector<int32_t>({o.X, o.Y, o.NpcByte1, o.Id, o.Word2, o.Kind, o.Width, o.Height,
                                  o.NpcByte2, o.X2, o.Y2, o.Rate, o.Value96, o.Number}),
            std::vector<int32_t>({12, 9, 3, 40001, 65000, 2, 48, 96, 2, 14, 11, 30, 96, 7}));
  EXPECT_EQ(o.Name, "张三");
  EXPECT_EQ(o.PartsA, (std::array<uint8_t, 5>{1, 2, 3, 4, 5}));
  EXPECT_EQ(o.PartsB, (std::array<uint8_t, 5>{6, 7, 8, 9, 10}));
  EXPECT_TRUE(o.Shown);
  EXPECT_EQ(o.Events, (std::vector<int32_t>{5, 6}));
  EXPECT_FALSE(objects.Items[6].Used());
  EXPECT_EQ(objects.FindFreeSlot(), 0);
  EXPECT_EQ(NewErrors(), "") << "a whole file loads without a fault";
}

TEST_F(EventObjectsTest, TheHeaderChoosesTheCells) {
  struct Case {
    const char* header;
    bool sceneCells;
  };
  for (const Case& c : {Case{"Map9001Map", false}, Case{"town map", false}, Case{"TOWNMAP", true},
                        Case{"Scene1001", true}, Case{"ap", true}}) {
    Load({}, EventPackFile({}, {}, {}), c.header);
    EXPECT_EQ(Rusk_Event->SceneCells, c.sceneCells) << c.header;
    Rusk_Objects.Free();
  }
}

TEST_F(EventObjectsTest, ALaterRecordForASlotWinsAndBothCount) {
  EventObjectRecord monster = EventNpcObject(3, 500, "狼", 1, 1);
  monster.kind = 3;
  monster.requirements = {43, 0, 100, 0, 0, 0, 44, 1, 5, 0, 0, 0};
  const TRusk_objArray& objects =
      Load({EventNpcObject(7, 1, "甲", 1, 1), monster, EventNpcObject(7, 2, "乙", 2, 2)});
  EXPECT_EQ(objects.Count, 3);
  EXPECT_EQ(objects.Items[7].Id, 2);
  EXPECT_EQ(objects.Items[7].Name, "乙");
  const TRusk_Object& read = objects.Items[3];
  EXPECT_EQ(read.Requirements[0].code, 43);
  EXPECT_EQ(read.Requirements[0].value, 100);
  EXPECT_EQ(read.Requirements[1].code, 44);
  EXPECT_EQ(read.Requirements[1].op, 1);
  EXPECT_EQ(read.Requirements[1].value, 5);
}

TEST_F(EventObjectsTest, ARecordBeyondTheSlotsIsSkippedAndLogged) {
  const TRusk_objArray& objects =
      Load({EventNpcObject(65535, 1, "甲", 1, 1), EventNpcObject(3200, 2, "乙", 1, 1),
            EventNpcObject(3199, 3, "丙", 1, 1)});
  EXPECT_EQ(objects.Count, 1);
  EXPECT_EQ(objects.Items[3199].Id, 3);
  EXPECT_NE(NewErrors().find("a record for slot 65535 is skipped"), std::string::npos);
}

TEST_F(EventObjectsTest, AMapWithoutObjectsKeepsNoneAndNoNpcs) {
  WriteArchive("NpcMrg2.mrg",
               {{"0001", EventObjectFile("Map", {EventNpcObject(0, 40001, "甲", 1, 1)})}});
  WriteArchive("NpcMrg3.mrg",
               {{"0001", EventObjectFile("Map", {EventNpcObject(0, 40002, "乙", 1, 1)})}});
  WriteArchive("EvtMrg3.mrg", {{"0001", EventPackFile({{}}, {}, {})}});
  Open();
  TRusk_objArray& objects = *Rusk_Objects;
  objects.LoadMap(1);
  EXPECT_EQ(objects.Items[0].Id, 40002) << "the newer archive wins";
  ASSERT_EQ(Rusk_Event->NpcCount, 1);
  objects.LoadMap(2);
  EXPECT_EQ(objects.Count, 0);
  EXPECT_FALSE(objects.Items[0].Used());
  EXPECT_EQ(Rusk_Event->NpcCount, 0);
  EXPECT_EQ(Rusk_Event->EventTable.Count, 1) << "no pack is loaded; the last one is reset";
}

TEST_F(EventObjectsTest, AreasHoldTheirPixels) {
  Open();
  wb_Role1.Create();
  OwnManWithId(1);
  TRusk_Object area;
  area.X = 2;
  area.Y = 3;
  area.Width = 48;
  area.Height = 96;
  struct Case {
    int32_t x, y;
    bool inside;
  };
  for (const Case& c : {Case{96, 144, true}, Case{143, 239, true}, Case{144, 144, false},
                        Case{95, 144, false}, Case{96, 240, false}, Case{96, 143, false}}) {
    EXPECT_EQ(area.Contains(c.x, c.y), c.inside) << "trigger " << c.x << "," << c.y;
  }
  area.Kind = TRusk_Object::kEncounter;
  area.Width = area.Height = 100;
  for (const Case& c : {Case{47, 144, true}, Case{145, 144, true}, Case{46, 144, false},
                        Case{146, 144, false}, Case{96, 95, true}, Case{96, 194, false}}) {
    EXPECT_EQ(area.Contains(c.x, c.y), c.inside) << "encounter " << c.x << "," << c.y;
  }
  Rusk_Event->SceneCells = true;
  EXPECT_TRUE(area.Contains(40 + 49, 60)) << "20-pixel cells";
  EXPECT_FALSE(area.Contains(40 + 50, 60));
  Rusk_Event->SceneCells = false;
  area.X = -1;
  EXPECT_FALSE(area.Contains(0, 0)) << "no place";
  area.X = 0x7FFFFFFF;
  EXPECT_FALSE(area.Contains(96, 144)) << "a far cell";
}

TEST_F(EventObjectsTest, TheRingsAndTheBlockingFlagKeepTheOwnRoleFromAllButTriggers) {
  Open();
  Twb_Role& role = wb_Role1.Create();
  OwnManWithId(1);
  TRusk_Object area;
  area.X = 2;
  area.Y = 3;
  area.Width = area.Height = 100;
  for (uint8_t kind : {0, 1, 2, 3}) {
    area.Kind = kind;
    for (uint16_t ring : {23045, 23046}) {
      role.equip[8].id = ring;
      EXPECT_EQ(area.Contains(96 + 10 * (kind == 0), 144 + 10 * (kind == 0)), kind == 0)
          << int(kind) << " " << ring;
    }
    role.equip[8].id = 23047;
    GetOwnMan()->blocking = 1;
    EXPECT_EQ(area.Contains(96 + 10 * (kind == 0), 144 + 10 * (kind == 0)), kind == 0);
    GetOwnMan()->blocking = 0;
    EXPECT_TRUE(area.Contains(96 + 10 * (kind == 0), 144 + 10 * (kind == 0))) << int(kind);
  }
  area.Kind = 4;
  EXPECT_FALSE(area.Contains(96, 144)) << "no other kind has an area";
}

TEST_F(EventObjectsTest, FightsNeedAnOwnIdOutsideTheGuardsAndTheRequirements) {
  EventObjectRecord monster = EventNpcObject(3, 500, "狼", 1, 1);
  monster.kind = 3;
  monster.requirements = {43, 0, 100, 0, 0, 0, 0, 1, 5, 0, 0, 0};
  Load({EventNpcObject(0, 502, "猫", 1, 1), monster, EventNpcObject(4, 501, "狗", 1, 1)});
  TRusk_EventPack& pack = *Rusk_Event;
  wb_Role1.Create();
  OwnManWithId(300);
  EXPECT_FALSE(pack.CanObjectFight(4)) << "own id 300";
  for (int32_t id : {90, 400}) {
    OwnManWithId(id);
    EXPECT_FALSE(pack.CanObjectFight(4)) << id;
  }
  OwnManWithId(401);
  EXPECT_TRUE(pack.CanObjectFight(4));
  EXPECT_TRUE(pack.CanObjectFight(0));
  EXPECT_FALSE(pack.CanObjectFight(3)) << "the own combat experience 0 is below 100";
  static std::vector<std::string> asked;
  asked.clear();
  pack.compareAttribute = [](int32_t code, int32_t op, int32_t value) {
    asked.push_back(std::to_string(code) + " " + std::to_string(op) + " " + std::to_string(value));
    return true;
  };
  EXPECT_TRUE(pack.CanObjectFight(3));
  EXPECT_EQ(asked, std::vector<std::string>{"43 0 100"}) << "a requirement without a code holds";
  wb_Role1->equip[8].id = 23045;
  EXPECT_FALSE(pack.CanObjectFight(3));
  EXPECT_FALSE(pack.CanObjectFight(-1));
  EXPECT_FALSE(pack.CanObjectFight(3200));
}

TEST_F(EventObjectsTest, TheFirstSceneChangeOfAnEventNamesItsMap) {
  Load({}, EventPackFile({{1, {}, {1}}, {1, {}, {0}}, {1, {}, {}}}, {},
                         {SceneChangeEffect(1001, 5, 6, 4), SpeechEffect({1})}));
  const TRusk_EventPack& pack = *Rusk_Event;
  struct Case {
    int32_t event, map;
  };
  for (const Case& c : {Case{1, 1001}, Case{0, 0}, Case{2, 0}, Case{-1, 0}, Case{2048, 0}}) {
    EXPECT_EQ(pack.EventTable.FirstSceneMap(c.event, pack.EffectTable), c.map) << c.event;
  }
}

TEST_F(EventObjectsTest, DoorsOnAVillageSceneMapHoverTheirHouseAndHideUnbuiltOnes) {
  // Events 0..3 change the scene to a built house, an unbuilt plot, a map of a hundred and say
  // something.
  Load({}, EventPackFile({{1, {}, {0}}, {1, {}, {1}}, {1, {}, {2}}, {1, {}, {3}}}, {},
                         {SceneChangeEffect(23003, 5, 6, 4), SceneChangeEffect(23005, 5, 6, 4),
                          SceneChangeEffect(23100, 5, 6, 4), SpeechEffect({1})}));
  Rusk_Event->SceneCells = true;
  Twb_SceneCtrl& scene = SceneCtrl.Create();
  scene.homeMap = true;
  scene.sceneMode = kSceneMapMode;
  Tmev_homeHandle& home = HomeHandle.Create();
  Rmev_EmptySpace built;
  built.map = 21000;
  built.plot = 2;
  built.kind = 5;
  built.interiorMap1 = 23003;
  home.Houses = {built};
  TRusk_Object door;
  door.X = 2;
  door.Y = 3;
  door.Width = door.Height = 20;
  struct Case {
    std::vector<int32_t> events;
    bool homeMap, hit, hovered;
    uint16_t hoveredMap;
  };
  for (const Case& c : {Case{{0}, true, true, true, 23003}, Case{{1, 0}, true, false, true, 23005},
                        Case{{2}, true, true, true, 23100}, Case{{3}, true, true, true, 0},
                        Case{{}, true, true, false, 0}, Case{{1}, false, true, false, 0}}) {
    scene.homeMap = c.homeMap;
    home.HouseHovered = false;
    home.HoveredMap = 0;
    door.Events = c.events;
    EXPECT_EQ(door.Contains(45, 65), c.hit) << c.events.size() << " " << c.homeMap;
    EXPECT_EQ(home.HouseHovered, c.hovered) << c.events.size() << " " << c.homeMap;
    EXPECT_EQ(home.HoveredMap, c.hoveredMap) << c.events.size() << " " << c.homeMap;
  }
  home.HouseHovered = false;
  door.Events = {0};
  EXPECT_FALSE(door.Contains(40 + 20, 60)) << "outside the area";
  EXPECT_FALSE(home.HouseHovered);
}

TEST_F(EventObjectsTest, NpcsTalkWithTheirFirstEventsSingleSpeech) {
  std::vector<int32_t> lines = {100, -1};
  for (int32_t id = 102; id <= 110; ++id) lines.push_back(id);
  const std::string pack =
      EventPackFile({{0, {}, {0}}, {1, {}, {0}}, {0, {0}, {0}}, {0, {}, {0, 0}}, {0, {}, {1}}},
                    {Bytes{9, 0}}, {SpeechEffect(lines), Bytes{21}.I32(1).I32(7)});
  EventObjectRecord unplaced = EventNpcObject(6, 6, "无处", -1, 4);
  unplaced.byte2 = 3;
  Load({EventNpcObject(0, 1, "说", 1, 2, {0}), EventNpcObject(1, 2, "开", 1, 2, {1}),
        EventNpcObject(2, 3, "条件", 1, 2, {2}), EventNpcObject(3, 4, "两个", 1, 2, {3}),
        EventNpcObject(4, 5, "换地", 1, 2, {4}), EventNpcObject(5, 7, "无事", 1, 2), unplaced},
       pack);
  const TRusk_EventPack& events = *Rusk_Event;
  ASSERT_EQ(events.NpcCount, 7);
  EXPECT_EQ(events.NpcList[0].TalkIds,
            (std::array<int32_t, 9>{100, 0, 102, 103, 104, 105, 106, 107, 108}));
  for (int32_t i = 1; i < 7; ++i) {
    EXPECT_EQ(events.NpcList[size_t(i)].TalkIds, (std::array<int32_t, 9>{})) << i;
  }
  const TRusk_NpcRecord& first = events.NpcList[0];
  EXPECT_EQ(first.Slot, 0);
  EXPECT_EQ(first.Id, 1);
  EXPECT_EQ(first.Name, "说");
  EXPECT_EQ(first.Shown, 1);
  const TRusk_NpcRecord& last = events.NpcList[6];
  EXPECT_EQ(last.Slot, 6);
  EXPECT_EQ(last.X, -1);
  EXPECT_EQ(last.Shown, 0);
  EXPECT_EQ(last.NpcByte2, 0) << "an NPC without a place stands still";
}

TEST_F(EventObjectsTest, ArchivesThatCannotBeOpenedOrReadLeaveTheMapEmptyAndAreLogged) {
  WriteMap("0001", EventObjectFile("Map", {EventNpcObject(0, 40001, "甲", 1, 1)}),
           EventPackFile({{}}, {}, {}));
  MakeDirectory("pic/NpcMrg2.mrg");  // no archive can be opened there
  Open();
  EXPECT_NE(NewErrors().find("NpcMrg2.mrg cannot be opened"), std::string::npos);
  TruncateArchive("NpcMrg3.mrg", 5);  // the open archive loses its entry's last bytes
  Rusk_Objects->LoadMap(1);
  EXPECT_NE(NewErrors().find("entry 0001 cannot be read"), std::string::npos);
  EXPECT_FALSE(Rusk_Objects->Items[0].Used());
  EXPECT_EQ(Rusk_Event->EventTable.Count, 0) << "no pack is loaded for a map without objects";
}

}  // namespace
