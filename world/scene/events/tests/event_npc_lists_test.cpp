// The NPC and monster lists of the event pack, the NPC objects the server adds, and the event
// objects in the scene: made and freed with its managers, loaded on entering a map, their NPCs
// placed by the NPC manager.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/globals.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tools/content_writer/text_table_writer.h"
#include "ui/ports/shell_port.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/men/managers/player_manager.h"
#include "world/men/managers/rank_union.h"
#include "world/scene/battle_setup.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"
#include "world/scene/services/home_handle.h"
#include "world/tests/event_fixture.h"

namespace {

// Message 185 sub-code 41 after its sub-code: NPC 40001 "李四" at cell (12, 9), facing 4,
// running event 5.
const std::string kLiSi = Bytes{0x00, 0x00, 0x41, 0x9C, 0x0C, 0x00, 0x09, 0x00, 0x04, 0x00,
                                0x00, 0x04, 0xC0, 0xEE, 0xCB, 0xC4, 0x01, 0x05, 0x00};

// Shuffles reverse.
struct ReversingLink final : public ShellPort {
  int32_t Random(int32_t n) override { return n - 1; }
};

class EventListsTest : public EventTest {
 protected:
  TRusk_objArray& Load(const std::vector<EventObjectRecord>& records) {
    WriteMap("0001", EventObjectFile("Map", records), EventPackFile({}, {}, {}));
    Open();
    NpcManager.Create();
    Rusk_Objects->LoadMap(1);
    NpcManager->Clear();
    NpcManager->LoadMapNpcs();
    return *Rusk_Objects;
  }
  static std::vector<EventObjectRecord> Npcs(uint16_t first, uint16_t count, uint8_t kind = 2) {
    std::vector<EventObjectRecord> records;
    for (uint16_t i = 0; i < count; ++i) {
      records.push_back(EventNpcObject(uint16_t(first + i), uint16_t(100 + i), "人", 1, 1));
      records.back().kind = kind;
    }
    return records;
  }
};

TEST_F(EventListsTest, ListsTakeNpcsAndMonstersInSlotOrderUntilEitherIsFull) {
  EventObjectRecord monster = EventNpcObject(9, 77, "狼", 4, 5);
  monster.kind = 3;
  monster.partsA = {1, 2, 3, 4, 5};
  std::vector<EventObjectRecord> records = {EventNpcObject(3, 2, "乙", 1, 1), monster,
                                            EventNpcObject(1, 1, "甲", 1, 1)};
  records.push_back(EventNpcObject(12, 3, "区", 0, 0));
  records.back().kind = 0;
  Load(records);
  const TRusk_EventPack& pack = *Rusk_Event;
  ASSERT_EQ(pack.NpcCount, 2);
  EXPECT_EQ(pack.NpcList[0].Slot, 1);
  EXPECT_EQ(pack.NpcList[1].Slot, 3);
  ASSERT_EQ(pack.MonsterCount, 1);
  const TRusk_ListRecord& wolf = pack.MonsterList[0];
  EXPECT_EQ(wolf.Slot, 9);
  EXPECT_EQ(wolf.Id, 77);
  EXPECT_EQ(wolf.Name, "狼");
  EXPECT_EQ(wolf.X, 4);
  EXPECT_EQ(wolf.PartsA, (std::array<uint8_t, 5>{1, 2, 3, 4, 5}));
  Rusk_Objects.Free();

  Load(Npcs(0, 802));
  EXPECT_EQ(Rusk_Event->NpcCount, 801);
  EXPECT_EQ(Rusk_Event->NpcList[800].Slot, 800);
  Rusk_Objects.Free();

  std::vector<EventObjectRecord> monsters = Npcs(0, 501, 3);
  monsters.push_back(EventNpcObject(501, 1, "迟", 1, 1));
  Load(monsters);
  EXPECT_EQ(Rusk_Event->MonsterCount, 501);
  EXPECT_EQ(Rusk_Event->NpcCount, 0) << "a full monster list ends the building";
}

TEST_F(EventListsTest, TheServersNpcTakesTheLowestFreeSlotAndTheListsEnd) {
  TRusk_objArray& objects =
      Load({EventNpcObject(0, 1, "甲", 1, 1), EventNpcObject(2, 2, "乙", 3, 3)});
  TRusk_Object& stale = objects.Items[1];
  stale.X2 = 9;
  stale.PartsA[0] = 3;
  stale.Width = 40;
  Rusk_Event->AddServerObject(41, kLiSi);
  const TRusk_Object& added = objects.Items[1];
  EXPECT_EQ(added.Id, 40001);
  EXPECT_EQ(added.Name, "李四");
  EXPECT_EQ(std::vector<int32_t>({added.X, added.Y, added.NpcByte1, added.Word2, added.Kind,
                                  added.Number, added.X2, added.Width, added.PartsA[0]}),
            std::vector<int32_t>({12, 9, 4, 0, 2, 1, 0, 0, 255}));
  EXPECT_EQ(added.Events, std::vector<int32_t>{5});
  EXPECT_EQ(objects.Count, 3);
  ASSERT_EQ(Rusk_Event->NpcCount, 3);
  EXPECT_EQ(Rusk_Event->NpcList[2].Slot, 1);
  EXPECT_EQ(Rusk_Event->NpcList[2].Id, 40001);
  const Twb_NPC* npc = NpcManager->Items[2].get();
  ASSERT_NE(npc, nullptr) << "the manager places the new record";
  EXPECT_EQ(npc->Name, "李四");
  EXPECT_EQ(npc->NpcNo, 40001);
  EXPECT_EQ(npc->ObjectId, 1);
  EXPECT_EQ(npc->X, 12 * 48);
  EXPECT_EQ(npc->Y, 9 * 48);
  Rusk_Objects.Free();

  TRusk_objArray& empty = Load({});
  Rusk_Event->AddServerObject(41, kLiSi);
  EXPECT_EQ(empty.Items[0].Id, 40001) << "slot 0 when the map has no objects";
  EXPECT_EQ(Rusk_Event->NpcCount, 1);
}

TEST_F(EventListsTest, AnotherSubCodeOrACutPayloadChangesNothing) {
  const TRusk_objArray& objects = Load({EventNpcObject(0, 1, "甲", 1, 1)});
  TRusk_EventPack& pack = *Rusk_Event;
  pack.AddServerObject(42, kLiSi);
  for (size_t length = 0; length < kLiSi.size(); ++length) {
    pack.AddServerObject(41, kLiSi.substr(0, length));
  }
  EXPECT_EQ(objects.Count, 1);
  EXPECT_FALSE(objects.Items[1].Used());
  EXPECT_EQ(pack.NpcCount, 1);
  EXPECT_EQ(NpcManager->Items[1], nullptr);
  EXPECT_NE(NewErrors().find("server NPC object refused"), std::string::npos);
}

TEST_F(EventListsTest, AFullNpcListKeepsTheServersObjectWithoutAnNpcAndFullSlotsRefuseIt) {
  TRusk_objArray& objects = Load(Npcs(0, 801));
  Rusk_Event->AddServerObject(41, kLiSi);
  EXPECT_EQ(objects.Items[801].Id, 40001);
  EXPECT_EQ(Rusk_Event->NpcCount, 801);
  EXPECT_NE(NewErrors().find("full NPC list"), std::string::npos);
  Rusk_Objects.Free();

  TRusk_objArray& full = Load(Npcs(0, 3199, 0));
  Rusk_Event->AddServerObject(41, kLiSi);
  EXPECT_EQ(full.Items[3199].Id, 40001) << "the last slot";
  EXPECT_EQ(Rusk_Event->NpcCount, 1);
  Rusk_Event->AddServerObject(41, kLiSi);
  EXPECT_EQ(full.Count, 3200);
  EXPECT_EQ(Rusk_Event->NpcCount, 1);
  EXPECT_NE(NewErrors().find("no free slot"), std::string::npos);
}

TEST_F(EventListsTest, TheNpcManagerPlacesNoRecordBeyondTheListNorInZonesAndHomes) {
  Load({EventNpcObject(0, 1, "甲", 1, 1)});
  NpcManager->Clear();
  NpcManager->LoadMapNpcs();
  ASSERT_TRUE(NpcManager->Items[0]);
  for (int32_t index : {-1, 1}) NpcManager->AddFromEventObject(index);
  EXPECT_FALSE(NpcManager->Items[1]) << "outside the list's one record";
  SceneCtrl.Create();
  for (uint8_t mode : {6, 8}) {
    SceneCtrl->sceneMode = mode;
    NpcManager->AddFromEventObject(0);
    EXPECT_FALSE(NpcManager->Items[1]) << int(mode);
  }
}

TEST_F(EventListsTest, Map8206NamesItsTwoTradersItself) {
  const std::vector<EventObjectRecord> records = {EventNpcObject(0, 39003, "甲", 1, 1),
                                                  EventNpcObject(1, 39007, "乙", 2, 1),
                                                  EventNpcObject(2, 39008, "丙", 3, 1)};
  Load(records);
  SceneCtrl.Create().mapNumber = 8206;
  NpcManager->Clear();
  NpcManager->LoadMapNpcs();
  EXPECT_EQ(NpcManager->Items[0]->Name, "对对碰特使");
  EXPECT_EQ(NpcManager->Items[1]->Name, "兑换商人");
  EXPECT_EQ(NpcManager->Items[2]->Name, "丙");
  SceneCtrl->mapNumber = 8205;
  NpcManager->Clear();
  NpcManager->LoadMapNpcs();
  EXPECT_EQ(NpcManager->Items[0]->Name, "甲");
}

TEST_F(EventListsTest, WarMapsSlotTheirWarNpcsAndHideThoseWithoutTheirFlag) {
  PlayerManager.Create();
  ManManager.Create(1).AddOwnMan();
  GetOwnMan()->map = 17220;
  NpcRules.Create().warFlags[2] = 1;  // slot 3
  std::vector<EventObjectRecord> records;
  const uint16_t numbers[] = {60777, 60778, 60777, 60780, 60781, 40001};
  for (uint16_t i = 0; i < 6; ++i) records.push_back(EventNpcObject(i, numbers[i], "兵", 1, 1));
  Load(records);
  EXPECT_EQ(NpcManager->WarNpcs,
            (std::array<int32_t, 8>{60777, 60777, 60778, 0, 0, 60780, 0, 60781}));
  EXPECT_EQ(NpcManager->Items[0]->Visible, 0);
  EXPECT_EQ(NpcManager->Items[1]->Visible, 1) << "its flag is set";
  EXPECT_EQ(NpcManager->Items[3]->Visible, 0);
  EXPECT_EQ(NpcManager->Items[5]->Visible, 1) << "no war NPC";
  // Elsewhere nothing is slotted.
  GetOwnMan()->map = 9001;
  NpcManager->WarNpcs.fill(0);
  NpcManager->Clear();
  NpcManager->LoadMapNpcs();
  EXPECT_EQ(NpcManager->WarNpcs, (std::array<int32_t, 8>{}));
}

TEST_F(EventListsTest, TheGhostHuntGivesTownsfolkGhostFiguresButNotItsKeepers) {
  NpcRules.Create().ghostMode = true;
  Load({EventNpcObject(0, 40001, "甲", 1, 1), EventNpcObject(1, 55002, "乙", 2, 1)});
  const uint16_t ghost = NpcManager->Items[0]->AltPicture;
  EXPECT_GE(ghost, 10664);
  EXPECT_LE(ghost, 10667);
  EXPECT_NE(NpcManager->Items[0]->Picture, ghost) << "its own figure is kept";
  EXPECT_EQ(NpcManager->Items[1]->AltPicture, NpcManager->Items[1]->Picture);
  NpcRules->ghostMode = false;
  NpcManager->Clear();
  NpcManager->LoadMapNpcs();
  EXPECT_EQ(NpcManager->Items[0]->AltPicture, NpcManager->Items[0]->Picture);
}

TEST_F(EventListsTest, TrainingGroundSignsTakeTheIndexOfTheirSpot) {
  PlayerManager.Create();
  ManManager.Create(1).AddOwnMan();
  NpcManager.Create();
  Twb_NPC& sign = *NpcManager->Items[size_t(NpcManager->AddNpc(1, 56661))];
  sign.X = 860;
  sign.Y = 1420;
  GetOwnMan()->map = 2884;
  EXPECT_EQ(NpcManager->FindCounterSlot(sign), 0);
  GetOwnMan()->map = 2885;
  EXPECT_EQ(NpcManager->FindCounterSlot(sign), 2);
  EXPECT_EQ(sign.CounterIndex, 5);
  sign.X = 1900;
  sign.Y = 280;
  EXPECT_EQ(NpcManager->FindCounterSlot(sign), 6);
  EXPECT_EQ(sign.CounterIndex, 24);
  sign.X = 1;
  EXPECT_EQ(NpcManager->FindCounterSlot(sign), 0);
  EXPECT_EQ(sign.CounterIndex, 24) << "unchanged when no spot matches";
  Twb_NPC& other = *NpcManager->Items[size_t(NpcManager->AddNpc(2, 40001))];
  other.X = 860;
  other.Y = 1420;
  EXPECT_EQ(NpcManager->FindCounterSlot(other), 0);
  EXPECT_EQ(other.CounterIndex, 0);
}

class EventSceneTest : public EventTest {
 protected:
  void SetUp() override {
    EventTest::SetUp();
    SceneCtrl.Create();
  }
};

TEST_F(EventSceneTest, TheManagersMakeAndFreeTheObjectsThePackAndTheTester) {
  SceneCtrl->CreateManagers(7);
  EXPECT_TRUE(Rusk_Objects && Rusk_Event && Rusk_Check);
  SceneCtrl->FreeManagers();
  EXPECT_FALSE(Rusk_Objects || Rusk_Event || Rusk_Check);
}

TEST_F(EventSceneTest, EnteringMapsLoadsTheirObjectsAndPlacesTheirNpcsInTheMapsCells) {
  WriteArchive(
      "NpcMrg3.mrg",
      {{"9001", EventObjectFile("Map9001Map", {EventNpcObject(4, 40001, "张三", 12, 9)})},
       {"1001", EventObjectFile("Scene1001", {EventNpcObject(0, 40002, "王五", 10, 20)})}});
  WriteArchive("EvtMrg3.mrg", {{"9001", EventPackFile({{}}, {}, {})}});
  SceneCtrl->CreateManagers(7);
  struct Case {
    uint16_t map;
    const char* name;
    int32_t x, y;
  };
  for (const Case& c : {Case{9001, "张三", 12 * 48, 9 * 48}, Case{1000, nullptr, 0, 0},
                        Case{1001, "王五", 10 * 20, 20 * 20}}) {
    SceneCtrl->EnterMap(c.map);
    const Twb_NPC* npc = NpcManager->Items[0].get();
    if (!c.name) {
      EXPECT_EQ(npc, nullptr) << c.map;
      EXPECT_FALSE(NpcManager->Items[1]) << c.map;
      continue;
    }
    ASSERT_NE(npc, nullptr) << c.map;
    EXPECT_EQ(npc->Name, c.name);
    EXPECT_EQ(npc->X, c.x) << c.map;
    EXPECT_EQ(npc->Y, c.y) << c.map;
    EXPECT_EQ(npc->Visible, 1);
  }
  SceneCtrl->EnterMap(23015);
  EXPECT_EQ(Rusk_Objects->Items[0].Id, 40002) << "a home interior's objects come with its layout";
}

// An NPC or a roaming monster placed at a cell off the largest map (65535 cells a side) is
// skipped with a log line as the map is entered: its managers multiply the cell by the cell
// size. The map's first and last cells and -1 (no place) still load.
TEST_F(EventSceneTest, ObjectsAtCellsOffAnyMapAreSkippedAsTheMapIsEntered) {
  struct Case {
    int32_t x, y;
    bool placed;
  };
  const Case cases[] = {
      {INT32_MIN, 9, false},  {12, INT32_MIN, false}, {INT32_MAX, 9, false}, {12, INT32_MAX, false},
      {0xFFFF, 9, false},     {12, 0xFFFF, false},    {-2, 9, false},        {12, -2, false},
      {0x8000, 0xFFFE, true}, {0, 0, true},           {-1, 4, true},         {4, -1, true},
  };
  for (const uint8_t kind : {2, 3}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << int(kind) << " at " << c.x << "," << c.y);
      EventObjectRecord object = EventNpcObject(4, 40001, "张三", c.x, c.y);
      object.kind = kind;
      WriteArchive("NpcMrg3.mrg",
                   {{"9001", EventObjectFile("Map9001Map",
                                             {object, EventNpcObject(5, 40002, "李四", 3, 3)})}});
      SceneCtrl->CreateManagers(7);  // the managers open the archives written
      SceneCtrl->EnterMap(9001);
      EXPECT_EQ(Rusk_Objects->Count, c.placed ? 2 : 1);
      EXPECT_EQ(Rusk_Objects->Items[4].Used(), c.placed);
      EXPECT_EQ(Rusk_Event->NpcCount, kind == 2 && c.placed ? 2 : 1);
      EXPECT_EQ(Rusk_Event->MonsterCount, kind == 3 && c.placed ? 1 : 0);
      EXPECT_EQ(HunterManager->Count, kind == 3 && c.placed ? 1 : 0);
      if (kind == 3 && c.placed) {
        ASSERT_NE(HunterManager->GetHunter(0), nullptr);
        EXPECT_EQ(HunterManager->GetHunter(0)->X, c.x * 48);
      }
      const bool logged = NewErrors().find("event objects 9001: the record for slot 4 at cells") !=
                          std::string::npos;
      EXPECT_EQ(logged, !c.placed);
      SceneCtrl->FreeManagers();
    }
  }
}

// A house interior loads the event objects its house type names: house type 3 (state 4) gives
// 23004 on its odd ground floor and 23002 on its even upper floor.
TEST_F(EventSceneTest, AHouseInteriorLoadsTheEventObjectsOfItsHouseType) {
  WriteArchive("NpcMrg3.mrg",
               {{"23004", EventObjectFile("Home23004", {EventNpcObject(0, 40003, "赵六", 3, 3)})},
                {"23002", EventObjectFile("Home23002", {EventNpcObject(0, 40004, "孙七", 3, 3)})}});
  SceneCtrl->CreateManagers(7);
  Rmev_EmptySpace house;
  house.kind = 3;
  house.interiorMap1 = 23015;
  house.interiorMap2 = 23016;
  HomeHandle->Houses.push_back(house);
  const struct {
    uint16_t map;
    int32_t npc;
  } cases[] = {{23015, 40003}, {23016, 40004}};
  for (const auto& c : cases) {
    SceneCtrl->homeInterior = false;
    SceneCtrl->EnterMap(c.map);
    EXPECT_TRUE(SceneCtrl->homeInterior) << c.map;
    EXPECT_EQ(Rusk_Objects->Items[0].Id, c.npc) << c.map;
  }
}

TEST_F(EventSceneTest, LoadsOverwriteTheSameRecords) {
  WriteMap("9001", EventObjectFile("Map", {EventNpcObject(4, 40001, "张三", 12, 9, {0})}),
           EventPackFile({{0, {}, {0}}}, {Bytes{9, 0}}, {SpeechEffect({1, 2})}));
  SceneCtrl->CreateManagers(7);
  const TRusk_EventPack& pack = *Rusk_Event;
  const void* records[] = {pack.EventTable.Items.data(), pack.ConditionTable.Items.data(),
                           pack.EffectTable.Items.data(), Rusk_Objects->Items.data()};
  for (int load = 0; load < 10; ++load) SceneCtrl->EnterMap(9001);
  EXPECT_EQ(pack.EventTable.Items.data(), records[0]);
  EXPECT_EQ(pack.ConditionTable.Items.data(), records[1]);
  EXPECT_EQ(pack.EffectTable.Items.data(), records[2]);
  EXPECT_EQ(Rusk_Objects->Items.data(), records[3]);
  EXPECT_EQ(pack.EventTable.Items.size() + pack.ConditionTable.Items.size() +
                pack.EffectTable.Items.size(),
            7296u);
  EXPECT_EQ(pack.NpcList[0].TalkIds[1], 2);
}

TEST_F(EventSceneTest, FinishingAnEffectEndsTheWaitForTheServer) {
  SceneCtrl->CreateManagers(7);
  Rusk_Event->WaitServer = true;
  SceneCtrl->FinishEffect();
  EXPECT_FALSE(Rusk_Event->WaitServer);
}

TEST_F(EventListsTest, Map2800sStatuesShowTheChampionsAndTheOrganisationStatueTheRanking) {
  PlayerManager.Create();
  ManManager.Create(1).AddOwnMan();
  GetOwnMan()->map = 2800;
  NpcRuleState& rules = NpcRules.Create();
  rules.champions[0].look = 2;
  rules.champions[1].look = 1;
  RankUnion.Create().Kind = 2;
  const std::vector<EventObjectRecord> records = {
      EventNpcObject(38, 41288, "像", 1, 1), EventNpcObject(39, 41288, "像", 2, 1),
      EventNpcObject(36, 41288, "像", 3, 1), EventNpcObject(13, 41288, "像", 4, 2),
      EventNpcObject(40, 41287, "像", 5, 1)};
  Load(records);
  const auto picture = [](uint16_t object) { return NpcManager->FindByObjectId(object)->Picture; };
  EXPECT_EQ(picture(38), 41388);
  EXPECT_EQ(picture(39), 41386);
  EXPECT_EQ(picture(36), 0) << "a third without a look keeps the table's picture";
  EXPECT_EQ(picture(13), 41390);
  EXPECT_EQ(picture(40), 0);
  EXPECT_EQ(RankUnion->StatueX, 4 * 48);
  EXPECT_EQ(RankUnion->StatueY, 2 * 48);
  EXPECT_EQ(RankUnion->StatuePicture, 41390);

  // Map 3300 has only the organisation statue.
  GetOwnMan()->map = 3300;
  RankUnion->Kind = 1;
  NpcManager->Clear();
  NpcManager->LoadMapNpcs();
  EXPECT_EQ(picture(38), 0);
  EXPECT_EQ(picture(13), 41387);
}

TEST_F(EventListsTest, TheEventNpcsOfTheTwoMapGroupsSwapPlacesAfterTheLoad) {
  PlayerManager.Create();
  ManManager.Create(1).AddOwnMan();
  LayerAnswer<ShellPort>(std::make_unique<ReversingLink>());
  for (const uint16_t map : {15195, 15462, 15468, 15469, 15194}) {
    GetOwnMan()->map = map;
    Load({EventNpcObject(0, 41073, "牌", 1, 1), EventNpcObject(1, 41231, "牌", 5, 1),
          EventNpcObject(2, 41074, "牌", 9, 1)});
    const int32_t first = NpcManager->Items[0]->X, second = NpcManager->Items[1]->X,
                  third = NpcManager->Items[2]->X;
    if (map == 15195) {
      EXPECT_GT(first, second) << "41073 and 41074 swap";
      EXPECT_GT(second, third) << "41231 stays between them";
    } else if (map != 15469 && map != 15194) {
      EXPECT_LT(first, second) << map;
      EXPECT_LT(second, third) << "a single 41231 keeps its place";
    } else {
      EXPECT_LT(first, second) << map;
      EXPECT_LT(second, third) << map;
    }
    Rusk_Objects.Free();
  }
}

TEST_F(EventSceneTest, AnNpcsChatterLinesAreTheTenTextsFromItsFirstTalkOn) {
  // Texts "line N" for ids 1 to 9; none for 10.
  std::vector<EventTextRecord> texts;
  for (int32_t id = 1; id <= 9; ++id) texts.push_back({id, "line " + std::to_string(id)});
  WriteArchive("TextMrg.mrg", {{"Text", TextTableEntry(texts)}}, true);
  WriteMap("9001",
           EventObjectFile("Map", {EventNpcObject(4, 40001, "张三", 12, 9, {0}),
                                   EventNpcObject(5, 40002, "李四", 13, 9)}),
           EventPackFile({{0, {}, {0}}}, {Bytes{9, 0}}, {SpeechEffect({1, 2})}));
  SceneCtrl->CreateManagers(7);
  SceneCtrl->EnterMap(9001);
  const Twb_NPC& talker = *NpcManager->FindByObjectId(4);
  EXPECT_EQ(talker.ChatterTextId, 1);
  EXPECT_EQ(talker.ChatterLine, "line 1");
  EXPECT_EQ(talker.ChatterLines[0], "line 1");
  EXPECT_EQ(talker.ChatterLines[8], "line 9");
  EXPECT_TRUE(talker.ChatterLines[9].empty()) << "a text no table holds leaves the line as it was";
  const Twb_NPC& silent = *NpcManager->FindByObjectId(5);
  EXPECT_TRUE(silent.ChatterLine.empty());
  EXPECT_TRUE(silent.ChatterLines[0].empty());
}

}  // namespace
