// The AI's target choice: the nearest, weakest and siege searches, the life rule, and the
// checks on a kept target.
#include <gtest/gtest.h>

#include <vector>

#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/sender_fixture.h"

namespace {

// Lets one NPC pick a target among a few fighters on its own row and compares the merged index it
// returns. Choose builds the scene from a table entry and calls AiChooseAction; the decider's kind
// and stance select the search, and a kept target can end the choice before a search finds anyone.
constexpr size_t kDecider = 5;
constexpr uint8_t kDeciderRow = 12, kDeciderColumn = 20;

struct Placed {
  bool player;
  size_t slot;
  int32_t kind;
  uint8_t camp;
  int32_t distance;  // columns to the right of the decider
  int32_t life;
  bool dead;
};

struct TargetCase {
  const char* name;
  int32_t deciderKind;
  uint8_t stance;
  uint8_t ruleMode;
  std::vector<Placed> others;
  int32_t oldTarget;  // merged index of the kept fighter target, -1 none
  uint8_t pursuit;
  int32_t expected;   // merged index, -1 none
};

class AiTargetsTest : public SenderTest {
 protected:
  void SetUp() override {
    SenderTest::SetUp();
    OpenField(*fight, 60);
  }
  int32_t Choose(const TargetCase& c) {
    // Mode 1 turns on the life rule, which leaves out an enemy at 1 life.
    fight->CampRules[0].RuleMode = c.ruleMode;
    // The fixture's own fighter is no candidate unless the case lists player slot 0.
    fight->Players[0].InUse = 0;
    for (const Placed& p : c.others) {
      Human& h = p.player ? fight->Players[p.slot] : Npc(p.slot, p.kind, p.camp);
      h.InUse = 1;
      h.Camp = p.camp;
      h.NpcKind = p.kind;
      if (p.player) {
        h.ManId = int32_t(4000 + p.slot);
        fight->PlayerCount = uint8_t(std::max<size_t>(fight->PlayerCount, p.slot + 1));
      }
      h.CellY = kDeciderRow;
      // Negative distances lie to the left: -9 gives column 11.
      h.CellX = uint8_t(kDeciderColumn + p.distance);
      h.Life = h.MaxLife = p.life;
      h.Dead = p.dead;
    }
    Human& n = Npc(kDecider, c.deciderKind, 2);
    n.CellY = kDeciderRow;
    n.CellX = kDeciderColumn;
    n.Life = n.MaxLife = 100;
    n.AiBehaviour = c.stance;
    n.AiProfileCopy[kAiSightRange] = 60;
    n.AiProfileCopy[kAiTargets] = 1;
    n.AiProfileCopy[kAiPursuitRange] = c.pursuit;
    // A case with a kept target names it as an NPC, so its index has to belong to one: slot 0 is
    // merged 1.
    n.TargetIndex = c.oldTarget;
    n.TargetKind = c.oldTarget < 0 ? 0 : TLUMEK_Fight::kNpcTarget;
    fight->RebuildFighterList();
    int32_t distance = 0;
    return fight->AiChooseAction(int32_t(kDecider), distance);
  }
};

// Ties go opposite ways: at 4 cells on either side the nearest search takes the higher index,
// while siege at 3 and 3 takes the lower. Stances weigh life only for a nearer enemy: 800 life at
// 3 cells displaces 500 at 4 for the strongest search, not for the weakest. The sea monster at 9
// cells counts as 9 - 8 = 1 and beats the player at 2. After the old target's death the result is
// -1 even with a living player 1 cell away.
TEST_F(AiTargetsTest, ChoosesByTheSearchOfItsKindAndStance) {
  // One player (merged 0), so NPC slot s is merged index s + 1.
  const TargetCase cases[] = {
      {"nearest: a tie goes to the higher index", 38100, 0, 0,
       {{true, 0, 4000, 1, 4, 100, false}, {false, 0, 38100, 1, -4, 100, false}}, -1, 60, 1},
      {"siege: the first NPC slot beats a nearer player", 44001, 0, 0,
       {{true, 0, 4000, 1, 3, 100, false}, {false, 0, 38100, 1, 15, 100, false}}, -1, 60, 1},
      {"siege: an NPC in a later slot loses to the player met next", 44001, 0, 0,
       {{true, 0, 4000, 1, 3, 100, false}, {false, 3, 38100, 1, 15, 100, false}}, -1, 60, 0},
      {"siege: a tie goes to the lower index", 44001, 0, 0,
       {{false, 0, 38100, 1, 3, 100, false}, {false, 1, 38100, 1, -3, 100, false}}, -1, 60, 1},
      {"siege: a mercenary is never its target", 44001, 0, 0,
       {{false, 0, 38179, 1, 2, 100, false}}, -1, 60, -1},
      {"weakest: a nearer but stronger enemy does not displace", 38100, 1, 0,
       {{true, 0, 4000, 1, 4, 500, false}, {false, 0, 38100, 1, 3, 800, false}}, -1, 60, 0},
      {"strongest: a nearer and stronger enemy displaces", 38100, 2, 0,
       {{true, 0, 4000, 1, 4, 500, false}, {false, 0, 38100, 1, 3, 800, false}}, -1, 60, 1},
      {"strongest: a nearer but weaker enemy does not", 38100, 2, 0,
       {{true, 0, 4000, 1, 4, 800, false}, {false, 0, 38100, 1, 3, 500, false}}, -1, 60, 0},
      {"life rule: an enemy at 1 life is no candidate", 38100, 0, 1,
       {{true, 0, 4000, 1, 4, 1, false}}, -1, 60, -1},
      {"the old target died: nothing this turn", 38100, 0, 0,
       {{true, 0, 4000, 1, 1, 100, false}, {false, 0, 38100, 1, 3, 0, true}}, 1, 60, -1},
      {"a target beyond the pursuit range is dropped", 38100, 0, 0,
       {{false, 0, 38100, 1, 30, 100, false}}, 1, 20, -1},
      {"a sea monster counts 8 cells nearer", 38100, 0, 0,
       {{true, 0, 4000, 1, 2, 100, false}, {false, 0, 50001, 1, -9, 100, false}}, -1, 60, 1},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A dead fighter, a raised player count or a rule mode from one case would otherwise change
    // the next.
    TearDown();
    SetUp();
    EXPECT_EQ(Choose(c), c.expected);
  }
}

}  // namespace
