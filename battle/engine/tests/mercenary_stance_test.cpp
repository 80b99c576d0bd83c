/*
 * Checks that giving the own mercenary a stance reaches exactly one NPC: the lowest slot in use
 * whose LinkId is the own fighter's ManId. The fake port records the slot asked for and marks its
 * shared profile with 33, which must then turn up in that NPC's AiProfileCopy.
 */
#include "battle/engine/mercenary_stance.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"

namespace {

struct ProfileCalls final : BattlePort {
  void SetupAiProfile(int32_t npc) override {
    slots.push_back(npc);
    BattleState->AiProfiles[size_t(npc)][0] = 33;  // the rebuilt profile
  }
  std::vector<int32_t> slots;
};

TEST(MercenaryStanceTest, TheFirstNpcLinkedToTheOwnFighterTakesTheStance) {
  ProfileCalls& calls = LayerAnswer<BattlePort>(std::make_unique<ProfileCalls>());
  SetOwnMercenaryBehaviour(2);  // no battle: nothing
  EXPECT_TRUE(calls.slots.empty());

  TLUMEK_Fight& fight = BattleState.Create();
  fight.Players[0].ManId = 4000;
  // Slots 1 and 2 both end up linked to 4000, so an answer of 1 alone shows that the search stops
  // at the first match.
  const int32_t links[] = {5000, 4000, 4000};
  for (size_t i = 0; i < 3; ++i) {
    fight.Npcs[i].InUse = 1;
    fight.Npcs[i].LinkId = links[i];
  }
  fight.Npcs[0].LinkId = 4000;
  fight.Npcs[0].InUse = 0;  // a free slot does not count
  fight.NpcCount = 3;
  SetOwnMercenaryBehaviour(2);
  EXPECT_EQ(calls.slots, (std::vector<int32_t>{1}));
  EXPECT_EQ(fight.Npcs[1].AiBehaviour, 2);
  EXPECT_EQ(fight.Npcs[1].AiProfileCopy[0], 33);
  EXPECT_EQ(fight.Npcs[2].AiBehaviour, 0);
  EXPECT_EQ(fight.Npcs[0].AiBehaviour, 0);
  FreeAllGlobals();
}

}  // namespace
