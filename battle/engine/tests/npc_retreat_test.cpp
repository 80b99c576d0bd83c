// NPC kind 60393 turns to flee once its life is down to a fifth, and takes the fleeing profile.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/engine/battle_state.h"

namespace npc_retreat_test {

TEST(NpcRetreatTest, OnlyKind60393FleesAtAFifthOfItsLife) {
  struct Case {
    int32_t kind, life, maxLife;
    uint8_t stance;
    bool flees;
  } cases[] = {
      {60393, 200, 1000, 0, true}, {60393, 0, 1000, 3, true},    {60393, 201, 1000, 0, false},
      {60392, 10, 1000, 0, false}, {60393, 100, 1000, 7, false},  // already fleeing: no rebuild
      {60393, 0, 4, 2, true},                                     // a fifth of 4 is 0
  };
  for (const Case& c : cases) {
    auto fight = std::make_unique<TLUMEK_Fight>();
    Human& npc = fight->Npcs[4];
    npc.InUse = 1;
    npc.NpcKind = c.kind;
    npc.Life = c.life;
    npc.MaxLife = c.maxLife;
    npc.AiBehaviour = c.stance;
    npc.AiProfileCopy.fill(9);
    fight->CheckNpcRetreat(4);
    const std::string label = std::to_string(c.kind) + " " + std::to_string(c.life);
    EXPECT_EQ(npc.AiBehaviour, c.flees ? 7 : c.stance) << label;
    if (c.flees) {
      EXPECT_EQ(npc.AiProfileCopy, fight->AiProfiles[4]) << label;
      EXPECT_EQ(npc.AiProfileCopy[kAiPassive], 1) << label;
      EXPECT_EQ(npc.AiProfileCopy[kAiTargets], 0) << label;
    } else {
      EXPECT_EQ(npc.AiProfileCopy[kAiPassive], 9) << label;
    }
  }
}

}  // namespace npc_retreat_test
