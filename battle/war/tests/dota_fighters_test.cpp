// The fighter a war-mode record names: listed players in use, NPCs by the slot in their id.
#include "battle/war/dota_fighters.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/engine/battle_state.h"

namespace {

// Checks how FindDotaFighter turns an id into a player or NPC with its index. The fixture holds
// one valid player, one valid NPC and near misses: entries not in use and a player beyond
// SlotCount.
class DotaFightersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TLUMEK_Fight& fight = BattleState.Create();
    fight.SlotCount = 3;
    fight.Players[1] = {};
    fight.Players[1].InUse = 1;
    fight.Players[1].ManId = 10001;
    fight.Players[2].ManId = 10002;  // not in use
    fight.Players[5].InUse = 1;
    fight.Players[5].ManId = 10005;  // past the listed ones
    fight.Npcs[7].InUse = 1;
    fight.Npcs[7].ManId = 100760328;
    fight.Npcs[8].ManId = 100860329;  // not in use
  }
  void TearDown() override { FreeAllGlobals(); }
};

TEST_F(DotaFightersTest, IdsFindTheirFighters) {
  TLUMEK_Fight& fight = *BattleState;
  // A miss gives a null fighter and index -1. 100760329 points at slot 7, which holds another id,
  // and 124960328 points at slot 249, which is empty.
  const struct {
    int32_t id;
    bool found, npc;
    int32_t index;
  } cases[] = {
      {10001, true, false, 1},       {10002, false, false, -1},     {10005, false, false, -1},
      {0, false, false, -1},         {-5, false, false, -1},        {100760328, true, true, 7},
      {100760329, false, false, -1}, {100860329, false, false, -1}, {124960328, false, false, -1}};
  for (const auto& c : cases) {
    const DotaFighter f = FindDotaFighter(fight, c.id);
    EXPECT_EQ(f.fighter != nullptr, c.found) << c.id;
    EXPECT_EQ(f.npc, c.npc) << c.id;
    EXPECT_EQ(f.index, c.index) << c.id;
  }
  EXPECT_EQ(FindDotaFighter(fight, 10001).fighter, &fight.Players[1]);
  // 125060328 gives slot 250, one past the last accepted, so the lookup throws instead of
  // reporting a miss.
  EXPECT_THROW(FindDotaFighter(fight, 125060328), RangeError);
  EXPECT_THROW(FindDotaFighter(fight, 199999999), RangeError);
}

}  // namespace
