/*
 * Checks how a battle is entered and left, reading the results from what the fixture's services
 * record and from the bytes sent. Event battles go through PrepareEventBattle with an entry of the
 * event pack, race battles through PrepareRaceBattle with layout files in a temporary folder. Each
 * helper returns the state recorded last. Sent() and Calls() hand over what has gathered since
 * they were last asked, so the order of the checks within a test matters.
 */
#include <gtest/gtest.h>

#include "base/byte_order.h"
#include "base/now_time.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"
#include "ui/wb_cursor.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/npc_table.h"
#include "world/tests/services_fixture.h"

namespace {

using BattleEntryTest = ServicesTest;

// An event battle whose entry is effect 5 of the pack: camp rules in both term lists, three
// opponents and both follow-up events.
class EventBattleTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    TRusk_EventPack& pack = Rusk_Event.Create();
    TRusk_War& war = pack.EffectTable.Items[5].War;
    // A term's first number selects which part of the camp's rule it fills. The second time term,
    // 70000, is too large to be taken and must leave the 300 before it standing.
    war.ListA = {{1, 21001, 0, 0, 0}, {2, 0, 300, 0, 0}, {2, 0, 70000, 0, 0}};
    war.ListB = {{1, 22001, 0, 0, 0},
                 {2, 0, 9, 0, 0},
                 {3, 120, 0, 0, 0},
                 {4, 0, 0, 1, 2},
                 {5, 23001, 500, 0, 0}};
    for (int16_t id : {21001, 21002, 21003}) {
      TRusk_WarFighter f;
      f.id = id;
      f.bytes = {7, 2, 0};
      war.Fighters.push_back(f);
    }
    war.Flag1 = 3;
    war.Flag2 = 1;
    war.Flag3 = 9;
    war.OnSuccess = 11;
    war.OnFailure = 12;
    values.battleValue = 5;
    values.battleKind = 1;
    values.battleMap = 1000;
    values.ownSide = 1;
    values.objectIndex = 5;
    values.finalValue = 77;
    // High enough for a role without a group to meet all three fighters; at 500 it meets only one.
    role->level = 600;
  }
  // The reference points into the services' recorded states, so a test that needs a state beyond
  // the next set-up takes a copy.
  const BattleStateSetup& Prepare() {
    scene->PrepareEventBattle(values);
    EXPECT_FALSE(services->states.empty());
    return services->states.back();
  }
  EnterBattleValues values;
};

// The target is changed in place. With 0 as the fourth argument it becomes 100000000 + 5012 =
// 100005012; with 1 it stays as given. The ground checks look at the second set-up, the one made
// on map 1801.
TEST_F(BattleEntryTest, AnNpcTargetIsOffsetAndMap1801FightsOnTheFixedGround) {
  int32_t target = 5012;
  scene->StartBattleAt(target, 1, 2, 0, 3, 4);
  EXPECT_EQ(target, 100005012);
  int32_t man = 77;
  scene->mapNumber = 1801;
  scene->StartBattleAt(man, 1, 2, 1, 3, 4);
  EXPECT_EQ(man, 77);
  ASSERT_EQ(services->setups.size(), 2u);
  const BattleSetup& s = services->setups[1];
  EXPECT_EQ(s.groundSource, 8);
  EXPECT_EQ(s.groundPicture, 990200);
  EXPECT_EQ(s.setupByte2, 3);
  EXPECT_EQ(s.setupByte3, 4);
  EXPECT_GE(s.seed, 0);
  EXPECT_LT(s.seed, 113465536);
}

// The request leaves the effect busy and the battle pending. Only the return clears the pending
// mark and takes the effect off the list. The second message begins with hexadecimal 30, which is
// command 48.
TEST_F(BattleEntryTest, AnEventBattleAsksTheServerAndWaitsForItsEnd) {
  Own().SetMap(1000);
  TRusk_Effect& battle = Push(2);
  battle.Id = 33;
  battle.EventId = 7;
  Run();
  EXPECT_TRUE(scene->effectBusy);
  EXPECT_TRUE(scene->battleRequestPending);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u) << "the event answer, then the battle";
  EXPECT_EQ(sent[1].substr(0, 2), "30");
  scene->ReturnFromBattle();
  EXPECT_EQ(services->battlesLeft, 1);
  EXPECT_FALSE(scene->battleRequestPending);
  EXPECT_EQ(scene->EffectCount(), 0);
}

TEST_F(BattleEntryTest, ReturningFromTheRideScenesEntersSceneMode) {
  Own().SetMap(6457);
  scene->sceneMode = 2;
  scene->ReturnFromBattle();
  EXPECT_EQ(scene->sceneMode, 1);
  EXPECT_FALSE(scene->awaitingArrival);
}

// ListA rules camp 0 and ListB camp 1. The numbers 5 and 77 come from the entry values, the
// follow-up events 11 and 12 from the pack's entry.
TEST_F(EventBattleTest, TheEntrysTermsRuleTheCampsAndItsFightersMakeTheRoster) {
  const BattleStateSetup s = Prepare();
  EXPECT_EQ(s.OpponentNumber, 5);
  EXPECT_EQ(s.RandomBase, 77);
  EXPECT_EQ(s.CampRules[0].EliminationRule, 1);
  EXPECT_EQ(s.CampRules[1].EliminationRule, 0);
  EXPECT_EQ(s.CampRules[0].KillNpcKind, 21001);
  EXPECT_EQ(s.CampRules[0].TimeLimitSec, 300) << "a time of 65536 or more is not taken";
  // After the two zeros the numbers follow ListB's terms in order: 22001 from term 1, 9 from term
  // 2, 120 from term 3, 1 and 2 from term 4, 23001 and 500 from term 5.
  const CampRule other{0, 0, 22001, 9, 120, 1, 2, 23001, 500};
  EXPECT_EQ(s.CampRules[1], other);
  EXPECT_EQ(s.FighterCount, 3);
  EXPECT_EQ(s.FighterFlagByte, 9);
  ASSERT_EQ(s.Roster.size(), 3u);
  EXPECT_EQ(s.Roster[2].FighterId, 21003);
  EXPECT_EQ(s.Roster[2].Kind, 7);
  // The total is not the roster's size: three fighters, whose second byte is 2, come to 6.
  EXPECT_EQ(s.OpponentTotal, 6);
  EXPECT_EQ(Rusk_Event->OnWin, 11);
  EXPECT_EQ(Rusk_Event->OnLose, 12);
  EXPECT_TRUE(Rusk_Event->WaitResult);
  EXPECT_EQ(Sent(), std::vector<std::string>{"24 05 02"}) << "the result is awaited";
}

// The cases run on one fixture, so each change stays until it is set back. That is why sideByte
// returns to 0 before the kinds are tried and the fighters are cleared last.
TEST_F(EventBattleTest, ALowRoleAloneMeetsOneOpponentAndOtherKindsNone) {
  role->level = 500;
  EXPECT_EQ(Prepare().Roster.size(), 1u);
  EXPECT_EQ(services->states.back().OpponentTotal, 1);
  values.sideByte = 1;
  EXPECT_TRUE(Prepare().Roster.empty()) << "side 1 fills no roster";
  values.sideByte = 0;
  values.battleKind = 12;
  // The level is still 500, so a single opponent is the most this role can get.
  EXPECT_EQ(Prepare().Roster.size(), 1u) << "kinds 1, 4, 8 and 12 have opponents";
  values.battleKind = 3;
  const BattleStateSetup s = Prepare();
  EXPECT_TRUE(s.Roster.empty());
  EXPECT_EQ(s.FighterCount, 0);
  Rusk_Event->EffectTable.Items[5].War.Fighters.clear();
  values.battleKind = 1;
  EXPECT_TRUE(Prepare().Roster.empty()) << "an entry without fighters";
}

TEST_F(EventBattleTest, WatchersAndMembersLeaveTheResultToOthers) {
  struct Case {
    uint8_t subKind;
    int32_t map;
    const char* sent;
    bool result;
  };
  // Sub-kind 6 inside the match maps, and sub-kind 5 outside them, report nothing.
  for (const Case c : {Case{6, 5650, "24 05 01", false},
                       {5, 1000, "24 05 01", false},
                       {5, 5708, "24 05 02", true},
                       {0, 1000, "24 05 02", true}}) {
    values.subKind = c.subKind;
    values.battleMap = c.map;
    Prepare();
    EXPECT_EQ(Rusk_Event->WaitResult, c.result) << int(c.subKind) << " " << c.map;
    // Taking the messages empties the list, so each case sees its own one message. Its last byte
    // is 2 when the result is awaited and 1 when it is not.
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], c.sent);
  }
  // The values still hold the last case, sub-kind 0 on map 1000, which did await the result. The
  // silence that follows is therefore due to the group alone.
  GroupManager.Create().AddGroup(77, "team");
  GroupManager->AddMemberToGroup(77, &Own());
  Prepare();
  EXPECT_FALSE(Rusk_Event->WaitResult);
  EXPECT_TRUE(Sent().empty()) << "a member who does not lead";
  // A watcher of a match without follow-up events says so even as a member.
  TRusk_War& war = Rusk_Event->EffectTable.Items[5].War;
  // The group remains in place, so the message sent below shows that this case goes ahead of the
  // silence of a member.
  war.OnSuccess = war.OnFailure = -1;
  values.subKind = 5;
  values.battleMap = 5601;
  Prepare();
  EXPECT_EQ(Sent(), std::vector<std::string>{"24 05 01"});
}

// The race battles read their layout from the program's data folder.
class RaceBattleTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Names a program inside the temporary folder, so the race set-up looks for its dat folder
    // there.
    platform::SetProgramPathOverride(dir_.Path() + "client");
  }
  void TearDown() override {
    // The override does not belong to the fixture and would otherwise carry over into later tests.
    platform::SetProgramPathOverride("");
    ServicesTest::TearDown();
  }
  const BattleStateSetup& Race(uint8_t kind, int32_t map) {
    EnterBattleValues v;
    v.battleKind = kind;
    v.battleMap = map;
    v.battleValue = 1234567;
    v.kindValue = 3;
    scene->PrepareRaceBattle(v);
    EXPECT_FALSE(services->states.empty());
    return services->states.back();
  }
  // Empties the recorded calls as it returns them, so each check covers only the races since the
  // one before.
  std::vector<std::string> Calls() { return std::exchange(services->calls, {}); }
  TempDir dir_;
};

TEST_F(RaceBattleTest, KindAndMapChooseTheLayoutFileWhoseModelsArePlacedInOrder) {
  std::string npcRace(12000, '\0');
  // Records are four bytes long, so offset 8 is the third record and 4000 the one at index 1000.
  // Byte 4002 stays zero, which gives the last 0 of "SelectZoneModel 4 5 0". The file is number 2
  // because map 999912 has layout map 9602, and 9602 modulo 9600 is 2.
  npcRace[8] = 9, npcRace[9] = 1, npcRace[10] = 2;
  npcRace[4000] = 4, npcRace[4001] = 5;
  dir_.Write("dat/NpcRace2.dat", npcRace);
  std::string bomb(13000, '\0');
  bomb[0] = 6;
  bomb[12000] = 8;  // beyond what is read
  dir_.Write("dat/Bomb4.dat", bomb);
  const BattleStateSetup& s = Race(11, 999912);
  EXPECT_EQ(s.MapId, 9602);
  EXPECT_EQ(s.OwnerId, Own().Id());
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"LoadZoneLayout 9602", "SelectZoneModel 9 1 2",
                                      "SelectZoneModel 4 5 0", "SetupZoneScene", "BuildWalkMask"}));
  Race(15, 999914);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"LoadZoneLayout 9604", "SelectZoneModel 6 0 0",
                                               "SetupZoneScene", "BuildWalkMask"}));
  // Map 999912 has a layout map, but kind 12 is not given one there, so the map number stays
  // unchanged and no zone call is made.
  EXPECT_EQ(Race(12, 999912).MapId, 999912) << "kind 12 lays out only the first three maps";
  EXPECT_TRUE(Calls().empty());
  Race(12, 999903);
  EXPECT_EQ(Calls().front(), "LoadZoneLayout 9603") << "a missing file places no models";
}

// Kind 13 loads the zone without placing models from a file. Of the maps tried, 999902 and 999903
// become 9602 and 9603, and 13600 becomes 136; the neighbours 999904 and 13601 stay as they are.
TEST_F(RaceBattleTest, KindThirteenTakesTheZoneOrMapOneThirtySix) {
  EXPECT_EQ(Race(13, 999902).MapId, 9602);
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"LoadZoneLayout 9602", "SetupZoneScene", "BuildWalkMask"}));
  EXPECT_EQ(Race(13, 999903).MapId, 9603);
  EXPECT_EQ(Race(13, 999904).MapId, 999904);
  // Drops the calls of the races above, so the empty list at the end speaks only for the last two
  // maps.
  Calls();
  EXPECT_EQ(Race(13, 13600).MapId, 136);
  EXPECT_EQ(Race(13, 13601).MapId, 13601);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(RaceBattleTest, ParticipantsTakeTheirGridCellsAndTheOpponentIsTheBattleValuesNpc) {
  // A participant is given as id and two coordinates, and its ground cell holds the coordinates
  // the other way round: {501, 10, 20} becomes {20, 10, 501}. 250 is still on the grid, 251 is
  // not, and the empty entry between is skipped.
  StageTables->raceParticipants[1] = {501, 10, 20};
  StageTables->raceParticipants[3] = {503, 250, 250};
  StageTables->raceParticipants[4] = {504, 251, 3};  // off the grid
  const BattleStateSetup& s = Race(11, 999901);
  const std::vector<GroundCell> cells = {{20, 10, 501}, {250, 250, 503}};
  EXPECT_EQ(s.GroundItems, cells);
  EXPECT_TRUE(s.MultiRacer);
  EXPECT_TRUE(s.SingleSide);
  EXPECT_EQ(s.KindValue, 3);
  ASSERT_EQ(s.Roster.size(), 1u);
  // Both numbers come from the battle value 1234567: the fighter id is 100000000 + 1234567, the
  // NPC kind its last five digits, 34567.
  EXPECT_EQ(s.Roster[0].FighterId, 101234567);
  EXPECT_EQ(s.Roster[0].NpcKind, 34567);
  EXPECT_EQ(s.Roster[0].Name, "");
  EXPECT_EQ(s.OpponentTotal, 1);
  StageTables->raceParticipants = {};
  StageTables->raceParticipants[1] = {501, 10, 20};
  EXPECT_FALSE(Race(11, 999901).MultiRacer) << "the first racer alone";
}

TEST_F(RaceBattleTest, TheOpponentTakesItsNameFromTheNpcTable) {
  NpcRecord racer;
  // 34567 is the NPC kind that Race's battle value leads to. The name is stored as a length byte
  // followed by its characters.
  StoreLe16(racer.bytes.data(), 34567);
  racer.bytes[NpcRecord::kNameAt] = 5;
  std::string("Racer").copy(reinterpret_cast<char*>(racer.bytes.data()) + NpcRecord::kNameAt + 1,
                            5);
  // Comes after the fields are filled, since the table file holds its records scrambled.
  ScrambleNpcRecord(racer);
  std::string file(NpcRecord::kSize, '\0');
  file.append(reinterpret_cast<const char*>(racer.bytes.data()), NpcRecord::kSize);
  dir_.Write("dat/Npc3.Dat", file);
  const std::string savedRoot = DataRoot;
  // The data root is shared by the whole program, so it is changed only for the load and put back
  // at once.
  DataRoot = dir_.Path();
  NpcTable.Create().LoadNpcTable(1);
  DataRoot = savedRoot;
  EXPECT_EQ(Race(11, 999901).Roster.at(0).Name, "Racer");
}

TEST_F(BattleEntryTest, ClickingASchoolNpcWithAFightCursorAsksForTheFight) {
  NpcManager.Create();
  Cursor.Create();
  Twb_NPC& npc = *NpcManager->Items[size_t(NpcManager->AddNpc(9, 41001))];
  npc.School = 12;
  npc.Visible = 1;
  Cursor->Kind = 1;
  Own().SetMap(1801);
  scene->mapNumber = 1801;
  npc.DoSelect();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // [48][100,041,001][kind 1][byte 1][an NPC][ground source 8][0][1][ground 990200]...
  EXPECT_EQ(sent[0].substr(0, 44), "30 29 81 F6 05 01 01 00 08 00 01 F8 1B 0F 00");
  // ...[seed:4][event 0][the NPC's object 9]
  EXPECT_EQ(sent[0].substr(57, 11), "00 00 09 00");
  // The clock moves on before each further click, so a missing request cannot be blamed on clicks
  // at the same moment. First the school is changed, then the NPC number, and neither click may
  // send anything.
  wb_NowTime += 1000;
  npc.School = 41;
  npc.DoSelect();
  npc.School = 12;
  npc.NpcNo = 9999;
  wb_NowTime += 1000;
  npc.DoSelect();
  EXPECT_TRUE(Sent().empty());
}

// The battle is drawn while it runs; the tick that answers "over" leaves it, and no frame of it
// is drawn after.
TEST_F(BattleEntryTest, TheTickInBattleModeLeavesTheBattleWhenItIsOver) {
  Own().SetMap(6457);
  scene->sceneMode = 2;
  scene->Tick();
  scene->Draw();
  EXPECT_EQ(scene->sceneMode, 2);
  EXPECT_EQ(services->battlesLeft, 0);
  EXPECT_EQ(services->battleFrames, 1);
  // From here the services report the battle as over. The second tick leaves it, and the unchanged
  // frame count shows that the draw after it no longer reaches the battle.
  services->battleOver = 1;
  scene->Tick();
  scene->Draw();
  EXPECT_EQ(services->battlesLeft, 1);
  EXPECT_EQ(scene->sceneMode, 1) << "back to the ride scene";
  EXPECT_EQ(services->battleFrames, 1);
}

// The thinker flag of the entry reaches the battle whichever set-up it takes.
TEST_F(EventBattleTest, TheEventSetUpKeepsWhetherThisClientThinksForTheNpcs) {
  // Both values are tried, because a set-up that dropped the flag would still pass for one of
  // them.
  for (const uint8_t thinker : {0, 1}) {
    values.kindValue = thinker;
    EXPECT_EQ(Prepare().KindValue, thinker);
  }
}

}  // namespace
