/*
 * Checks how an NPC's behaviour profile is built from its kind, its table record, its stance, the
 * battle kind and the map. The fixture writes a small NPC table file and loads it, then most tests
 * prepare one NPC slot, run SetupAiProfile on it and compare the first 13 bytes of that slot's
 * profile. The inputs must be in place before the build, because the result is fixed at that
 * moment. The last two tests go through the ports and PrepareNpcs instead, and look at the copy
 * each fighter carries. They work on the global battle state and free it at the end, while the
 * others use the fixture's own fight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "base/byte_order.h"
#include "base/globals.h"
#include "battle/engine/battle_answers.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/tests/npc_table_file.h"
#include "battle/stage/battle_stage_answers.h"
#include "ui/ports/battle_stage_port.h"
#include "world/role/own_role.h"

namespace {

using FirstBytes = std::array<uint8_t, 13>;

// What the builder leaves when no rule applies. The table rows that expect exactly this prove that
// a near miss changes nothing.
constexpr FirstBytes kDefaults = {20, 1, 2, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100};

// Table rows: kind, rating, the proficiency all 15 share, the level all 3 skills share.
struct TableRow {
  int32_t kind, rating;
  uint16_t proficiency, level;
};
// The levels stand at the grade limits: 130, 165, 175 and 180 each reach a new grade, and 129 just
// misses the first. Row 30003 has level 200 but proficiency 29, one short of the 30 that lets
// levels count.
constexpr TableRow kRows[] = {
    {30001, 5000, 0, 0},      {30002, 20000, 0, 0},     {30003, 20000, 29, 200},
    {30004, 5000, 30, 130},   {30005, 5000, 30, 165},   {30006, 5000, 30, 175},
    {30007, 5000, 30, 180},   {30008, 5000, 31, 129},
};

class AiProfilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<NpcRecord> records;
    for (const TableRow& row : kRows) {
      NpcRecord& r = records.emplace_back();
      uint8_t* b = r.bytes.data();
      // The record is packed and little-endian: kind at 0, rating at 73, fifteen 16-bit
      // proficiencies from 93 to 122, then three pairs of skill id and level from 123, the last
      // level at 133. An offset moved here without the reader would feed the rules wrong values.
      StoreLe16(b, uint16_t(row.kind));
      StoreLe32(b + 73, uint32_t(row.rating));
      for (size_t i = 0; i < 15; ++i) StoreLe16(b + 93 + 2 * i, row.proficiency);
      for (size_t i = 0; i < 3; ++i) {
        StoreLe16(b + 123 + 4 * i, uint16_t(1001 + i));
        StoreLe16(b + 125 + 4 * i, row.level);
      }
    }
    LoadNpcTableFile(dir_, records);
  }
  // The table and the role are globals, so they would otherwise carry over into the next test.
  void TearDown() override {
    NpcTable.Free();
    wb_Role1.Free();
  }
  // Runs the real build on the slot and returns only the bytes it is responsible for. The slot
  // must already hold a prepared NPC.
  FirstBytes Built(int32_t slot = 3) {
    fight->SetupAiProfile(slot);
    FirstBytes b{};
    std::copy_n(fight->AiProfiles[size_t(slot)].begin(), 13, b.begin());
    return b;
  }
  // Wipes the slot first, so no stance, link or move range survives from an earlier case. Only
  // kinds 30001 to 30008 are in the test table and are looked up; the others get row 0.
  Human& Npc(int32_t kind, int32_t slot = 3) {
    Human& n = fight->Npcs[size_t(slot)];
    n = Human{};
    n.NpcKind = kind;
    n.NpcRow = kind >= 30001 && kind <= 30008 ? NpcTable->FindNpcRecord(uint16_t(kind)) : 0;
    return n;
  }
  TempDir dir_;
  std::unique_ptr<TLUMEK_Fight> fight = std::make_unique<TLUMEK_Fight>();
};

TEST_F(AiProfilesTest, TheProfileFollowsKindTableStanceBattleKindAndMap) {
  struct Case {
    const char* what;
    uint8_t battleKind;
    int32_t map, kind, linkId;
    uint8_t followOff, stance;
    FirstBytes profile;
  };
  // Many rows come in pairs that differ in one input. Kind 50002 gets 23 on map 990200 but 20 on
  // 990300, 60735 is special on map 1713400 and plain on 1713401, and 57015 is a dummy in battle
  // kind 13 only. A rule that forgets one of its conditions breaks the partner row.
  const Case cases[] = {
      {"no rule", 1, 1, 1, 0, 0, 0, kDefaults},
      {"rated low", 1, 1, 30001, 0, 0, 0, {20, 1, 1, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}},
      {"rated high", 1, 1, 30002, 0, 0, 0, kDefaults},
      {"proficiency 29", 1, 1, 30003, 0, 0, 0, kDefaults},
      {"levels 130", 1, 1, 30004, 0, 0, 0, {20, 1, 5, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}},
      {"levels 165", 1, 1, 30005, 0, 0, 0, {20, 1, 6, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}},
      {"levels 175", 1, 1, 30006, 0, 0, 0, {20, 1, 7, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}},
      {"levels 180", 1, 1, 30007, 0, 0, 0, {20, 1, 8, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}},
      {"levels 129", 1, 1, 30008, 0, 0, 0, {20, 1, 1, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}},
      {"50001 on 990300", 1, 990300, 50001, 0, 0, 0, {22, 1, 20, 0, 0, 0, 0, 0, 1, 0, 22, 0, 100}},
      {"50002 on 990200", 1, 990200, 50002, 0, 0, 0, {23, 1, 23, 0, 0, 0, 0, 0, 1, 0, 23, 0, 100}},
      {"50002 on 990300", 1, 990300, 50002, 0, 0, 0, {20, 20, 20, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}},
      {"50003 elsewhere", 1, 5, 50003, 0, 0, 0, kDefaults},
      {"mercenary, stance 5", 1, 1, 38179, 0, 0, 5, {4, 1, 1, 0, 0, 0, 0, 0, 1, 0, 4, 0, 100}},
      {"horse without master", 1, 1, 40117, 0, 0, 0, kDefaults},
      {"captured horse", 1, 1, 40122, 9, 0, 0, {20, 1, 2, 0, 1, 0, 0, 0, 1, 1, 20, 0, 100}},
      {"40116", 1, 1, 40116, 9, 0, 0, kDefaults},
      {"44008 own row", 1, 1, 44008, 0, 0, 0, {60, 1, 6, 0, 0, 0, 0, 0, 1, 0, 10, 0, 100}},
      {"tower", 1, 1, 44005, 0, 0, 0, {20, 1, 17, 0, 1, 0, 0, 0, 1, 0, 20, 0, 100}},
      {"escort", 1, 1, 60236, 0, 0, 0, {30, 1, 1, 0, 0, 1, 0, 0, 1, 0, 20, 0, 100}},
      {"escort off", 1, 1, 60237, 0, 1, 0, kDefaults},
      {"post", 1, 1, 60679, 0, 0, 0, {1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 100}},
      {"stance 6 moves", 1, 1, 39783, 0, 0, 6, {2, 1, 1, 0, 0, 0, 0, 0, 1, 1, 2, 0, 100}},
      {"stance 9", 1, 1, 1, 0, 0, 9, kDefaults},
      {"island guard", 13, 1, 58070, 0, 0, 0, {35, 1, 5, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}},
      {"dummy in kind 13", 13, 1, 57015, 0, 0, 0, {1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 100}},
      {"dummy in kind 14", 14, 1, 57015, 0, 0, 0, kDefaults},
      {"58120 in kind 14", 14, 1, 58120, 0, 0, 0, {20, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 100}},
      {"58140 in kind 14", 14, 1, 58140, 0, 0, 3, {20, 1, 8, 0, 1, 0, 0, 0, 1, 0, 20, 0, 100}},
      {"60735 on map", 14, 1713400, 60735, 0, 0, 0, {40, 1, 5, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}},
      {"60735 elsewhere", 14, 1713401, 60735, 0, 0, 0, kDefaults},
      {"60725 passive", 14, 1713400, 60725, 0, 0, 0, {20, 1, 2, 0, 0, 1, 0, 0, 1, 0, 20, 0, 100}},
      {"60701 on 211600", 14, 211600, 60701, 0, 0, 0, {20, 1, 2, 0, 1, 1, 0, 0, 1, 0, 20, 0, 100}},
      {"60701 in kind 1", 1, 211600, 60701, 0, 0, 0, kDefaults},
      {"60852 in kind 19", 19, 1, 60852, 0, 0, 0, {20, 1, 2, 0, 1, 1, 0, 0, 1, 0, 20, 0, 100}},
      {"far caster 22074", 1, 1, 22074, 0, 0, 0, {13, 0, 12, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}},
      {"hall guard 41391", 1, 1, 41391, 0, 0, 0, {20, 1, 17, 0, 1, 0, 0, 0, 1, 0, 20, 0, 100}},
      {"60881 in kind 19", 19, 1, 60881, 0, 0, 0, {1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 100}},
      {"kind 29", 29, 1, 60328, 0, 0, 8, {40, 0, 0, 0, 1, 1, 0, 0, 0, 0, 40, 0, 100}},
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.battleKind;
    fight->MapId = c.map;
    Human& npc = Npc(c.kind);
    npc.LinkId = c.linkId;
    npc.FollowOff = c.followOff;
    npc.AiBehaviour = c.stance;
    // The 7s are a marker: a byte among the first 13 that the builder failed to write would still
    // be 7 and differ from the expected profile, while byte 13 must keep its 7.
    fight->AiProfiles[3].fill(7);
    EXPECT_EQ(Built(), c.profile) << c.what;
    EXPECT_EQ(fight->AiProfiles[3][13], 7) << c.what << ": bytes past 12 are not written";
  }
}

TEST_F(AiProfilesTest, SomeKindsSetTheStanceOrTheMoveRange) {
  struct Case {
    uint8_t battleKind;
    int32_t kind;
    uint8_t stance;
  };
  // Each NPC enters with stance 4. Kind 58120 leaves with 8 in battle kind 14 but keeps 4 in kind
  // 13, and 58070 gets 1 in kind 13 but keeps 4 in 14, so both conditions are needed.
  const Case cases[] = {{13, 58070, 1}, {13, 58059, 1}, {14, 58120, 8},
                        {14, 58136, 0}, {13, 58120, 4}, {14, 58070, 4}};
  for (const Case& c : cases) {
    fight->BattleKind = c.battleKind;
    Human& npc = Npc(c.kind);
    npc.AiBehaviour = 4;
    Built();
    EXPECT_EQ(npc.AiBehaviour, c.stance) << int(c.battleKind) << " " << c.kind;
  }
  // BattleKind is still 14 from the last row above.
  Human& trap = Npc(39036);
  Built();
  EXPECT_EQ(trap.MoveRange, 2);
  EXPECT_EQ(fight->AiProfiles[3][kAiTargets], 0);
}

TEST_F(AiProfilesTest, TheOwnDoubleReachesByTheOwnLevelInTheLastSpecialSkill) {
  Twb_Role& role = wb_Role1.Create();
  // The role holds the two skills in the opposite order to the command. Its last entry, 1400, must
  // therefore be found by id and gives level 10; matching by position, or taking the first entry,
  // would give level 200.
  role.skills[role.skillCount++] = {0, 10, 0, 1400};
  role.skills[role.skillCount++] = {0, 200, 0, 1500};
  fight->Commands[3].SkillCount = 2;
  fight->Commands[3].Skills[0].SkillId = 1500;
  fight->Commands[3].Skills[1].SkillId = 1400;
  Npc(38520);
  EXPECT_EQ(Built()[kAiAttackReach], 4) << "level 10 grades 4";
  fight->Commands[3].SkillCount = 0;
  EXPECT_EQ(Built()[kAiAttackReach], 1) << "no special skill: level 0";
}

// The stance the server confirms for the own mercenary reaches its profile through the ports.
TEST_F(AiProfilesTest, TheOwnMercenarysNewStanceRebuildsTheCopyItFightsBy) {
  // The stance is sent through a port below, so the answers have to be installed before Reach can
  // deliver it.
  InstallBattleAnswers();
  InstallBattleStageAnswers();
  TLUMEK_Fight& state = BattleState.Create();
  state.Players[0].ManId = 4000;
  state.NpcCount = 2;
  Human& mercenary = state.Npcs[1];
  mercenary.InUse = 1;
  mercenary.NpcKind = 38179;
  // The link id equals the own ManId, which makes this the own mercenary. It sits in slot 1, not
  // 0, so taking the first NPC would miss it.
  mercenary.LinkId = 4000;
  Reach<BattleStagePort>().SetOwnMercenaryBehaviour(5);
  const FirstBytes expected = {4, 1, 1, 0, 0, 0, 0, 0, 1, 0, 4, 0, 100};
  // The same bytes as the stance 5 row of the big table, but read from the fighter's copy:
  // rebuilding the slot's profile without copying it again would fail here.
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), mercenary.AiProfileCopy.begin()));
  FreeAllGlobals();
}

// The set-up builds the profile where the NPCs are the opponents and copies the slot's profile in
// every kind: elsewhere the fighter fights by what the slot holds (the map's profile file).
TEST_F(AiProfilesTest, TheSetUpBuildsInTheOpponentKindsAndCopiesInEvery) {
  InstallBattleAnswers();
  struct Case {
    uint8_t battleKind, sight, camp;
  } cases[] = {{2, 7, 0}, {4, 20, 2}, {9, 20, 2}};
  // The slot is filled with 7 before the set-up. In kind 2 the fighter keeps sight 7, so the
  // profile was copied but not built; in kinds 4 and 9 it gets the built 20 and stands in camp 2.
  for (const Case& c : cases) {
    TLUMEK_Fight& state = BattleState.Create();
    state.BattleKind = c.battleKind;
    state.CellFlagsAt(20, 20) = {1, 2, 0, 1};  // one start cell of the opponents' side
    state.OpponentTotal = 1;
    state.Npcs[0].NpcKind = 1;
    state.AiProfiles[0].fill(7);
    state.PrepareNpcs();
    EXPECT_EQ(state.Npcs[0].AiProfileCopy[kAiSightRange], c.sight) << int(c.battleKind);
    EXPECT_EQ(state.Npcs[0].Camp, c.camp) << int(c.battleKind);
  }
  // The state and the installed answers would otherwise outlive this test.
  FreeAllGlobals();
}

}  // namespace
