// The fixed target rules of particular kinds, battle kinds and maps: those of the target choice
// (which fighter the NPC goes after) and those a strike applies to the stored target.
#include "battle/engine/ai_target_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/sender_fixture.h"

namespace ai_target_rules_cases {

// Checks two sets of target rules on small scenes that Place lays out from a table. One test
// family asks AiChooseAction which fighter the NPC goes after; the other stores a target, runs
// ApplyAiTargetRules and reads back index and kind. Results are merged indexes, so the number of
// players in a scene fixes which index an NPC has. The scenes of a test share the fixture, and
// Reset has to run before each one.
constexpr size_t kDecider = 5;
constexpr int32_t kRow = 22, kColumn = 30;
constexpr int32_t kPlainKind = 38100;

// A fighter beside the decider: players are man 4000 + slot; `dcol` columns to its right.
struct Other {
  bool player;
  size_t slot;
  int32_t kind;  // NPCs only
  uint8_t camp;
  int32_t dcol;
  // The arena rules read this as strikes made; 0 means the player has not struck yet.
  int32_t actionCount = 0;
  uint8_t hidden = 0, tally = 0;
  int32_t row = kRow;
};

struct Scene {
  const char* name;
  uint8_t battleKind;
  int32_t map;
  int32_t deciderKind;
  uint8_t deciderCamp;
  std::vector<Other> others;
  int32_t expected;  // merged index, -1 none
  // With 0 the nearest search runs, with 1 the weakest.
  uint8_t stance = 0;
  // The master's man number, not an index: 4002 is the player in slot 2.
  int32_t linkId = 0;
  uint8_t followOff = 0;
};

class AiTargetRulesTest : public SenderTest {
 protected:
  void SetUp() override {
    SenderTest::SetUp();
    OpenField(*fight, 120);
  }
  // Ends the running fight and sets up a new one, so players, tallies and profiles of the last
  // scene do not leak into the next. Calls stay paired with gtest's own SetUp and TearDown.
  void Reset() {
    TearDown();
    SetUp();
  }
  // Gives all fighters life 100 and the decider a sight and pursuit range of 60, so that the
  // scene's own values make the difference. The scene's expected index is not read here.
  Human& Place(const Scene& s) {
    fight->BattleKind = s.battleKind;
    fight->MapId = s.map;
    // Takes the own fighter out of play; a scene that lists player slot 0 puts it back in.
    fight->Players[0].InUse = 0;
    for (const Other& o : s.others) {
      Human& h = o.player ? fight->Players[o.slot] : Npc(o.slot, o.kind, o.camp);
      h.InUse = 1;
      h.Camp = o.camp;
      if (o.player) {
        h.ManId = h.NpcKind = int32_t(4000 + o.slot);
        // Has to cover the highest slot listed, whatever the order: with player slot 1 in the
        // scene the count is 2, and NPC slot 0 becomes merged index 2.
        fight->PlayerCount = uint8_t(std::max<size_t>(fight->PlayerCount, o.slot + 1));
      }
      h.CellY = uint8_t(o.row);
      // A negative dcol places the fighter to the left: -10 gives column 20.
      h.CellX = uint8_t(kColumn + o.dcol);
      h.Life = h.MaxLife = 100;
      h.ActionCount = o.actionCount;
      h.Hidden = o.hidden;
      h.HoldsTally = o.tally;
    }
    Human& n = Npc(kDecider, s.deciderKind, s.deciderCamp);
    n.CellY = kRow;
    n.CellX = kColumn;
    n.Life = n.MaxLife = 100;
    n.AiBehaviour = s.stance;
    n.LinkId = s.linkId;
    n.FollowOff = s.followOff;
    n.AiProfileCopy[kAiSightRange] = 60;
    n.AiProfileCopy[kAiTargets] = 1;
    n.AiProfileCopy[kAiPursuitRange] = 60;
    // No kept target, so the choice starts from nothing; a test that needs a stored one sets it
    // after Place.
    n.TargetIndex = -1;
    fight->RebuildFighterList();
    return n;
  }
  int32_t Choose(const Scene& s) {
    Place(s);
    int32_t distance = 0;
    return fight->AiChooseAction(int32_t(kDecider), distance);
  }
};

// Rules are set against what a plain search would find: on map 136 player 1 stands 1 away and
// player 0 stands 10 away, yet 0 is expected, while kind 58130 in the same layout gives 1. In the
// arena the last player with a count above 0 wins, not the highest count: 5 and 1 give index 1. On
// map 1733600 the nearest search passes over player 0 at 6 cells for player 1 at 10, but stance 1
// takes player 0.
TEST_F(AiTargetRulesTest, TheChoicesFixedRulesOverrideTheSearch) {
  // Merged indexes: the players first, then NPC slot s at PlayerCount + s.
  // clang-format off
  const Scene scenes[] = {
      {"battle 13 on map 136: the own fighter", 13, 136, kPlainKind, 2,
       {{true, 0, 0, 1, 10}, {true, 1, 0, 1, 1}}, 0},
      {"battle 13 on map 136: kind 58130 searches", 13, 136, 58130, 2,
       {{true, 0, 0, 1, 10}, {true, 1, 0, 1, 1}}, 1},
      {"an escort goes after its master", 1, 1, 60236, 1,
       {{true, 0, 0, 1, 6}, {false, 0, kPlainKind, 2, 1}}, 0, 0, 4000},
      {"an escort released from its master fights", 1, 1, 60236, 1,
       {{true, 0, 0, 1, 6}, {false, 0, kPlainKind, 2, 1}}, 1, 0, 4000, 1},
      {"battle 27: the first player of another camp", 27, 1, kPlainKind, 2,
       {{true, 0, 0, 1, 9}, {false, 0, kPlainKind, 1, 1}}, 0},
      {"kind 60444 follows kind 60442", 1, 1, 60444, 2,
       {{true, 0, 0, 1, 1}, {false, 0, 60442, 2, 7}}, 1},
      {"map 127501: 58189 goes after 58191", 14, 127501, 58189, 2,
       {{true, 0, 0, 1, 1}, {false, 0, 58191, 2, 9}}, 1},
      {"map 127501: an unpaired kind searches", 14, 127501, 58190, 2,
       {{true, 0, 0, 1, 1}, {false, 0, 58191, 2, 9}}, 0},
      {"map 127502: 58204 goes after 58197", 14, 127502, 58204, 2,
       {{true, 0, 0, 1, 1}, {false, 0, 58197, 2, 9}}, 1},
      {"map 127505: 58189 goes after 58198", 14, 127505, 58189, 2,
       {{true, 0, 0, 1, 1}, {false, 0, 58198, 2, 9}}, 1},
      {"map 211600: 60705 goes after 60698", 14, 211600, 60705, 2,
       {{true, 0, 0, 1, 1}, {false, 0, 60698, 2, 9}}, 1},
      {"map 211600: a quarry absent changes nothing", 14, 211600, 60714, 2,
       {{true, 0, 0, 1, 1}, {false, 0, 60698, 2, 9}}, 0},
      {"map 1739900: 25038 goes after 34024", 14, 1739900, 25038, 2,
       {{true, 0, 0, 1, 1}, {false, 0, 34024, 2, 9}}, 1},
      {"map 645500: 58153 goes after 58143", 14, 645500, 58153, 2,
       {{true, 0, 0, 1, 1}, {false, 0, 58143, 2, 9}}, 1},
      {"arena: the last player who struck", 14, 380200, kPlainKind, 2,
       {{true, 0, 0, 1, 2, 5}, {true, 1, 0, 1, 20, 1}}, 1},
      {"arena: nobody struck yet, the nearest", 14, 380200, kPlainKind, 2,
       {{true, 0, 0, 1, 2}, {true, 1, 0, 1, 20}}, 0},
      {"arena: a hidden striker is not chased", 14, 380900, kPlainKind, 2,
       {{true, 0, 0, 1, 2, 5}, {true, 1, 0, 1, 20, 1, 1}}, 0},
      {"map 1713400: the wanderers choose nobody", 14, 1713400, 60730, 2,
       {{true, 0, 0, 1, 1}}, -1},
      {"battle 3 on map 19002: the tally holder", 3, 19002, kPlainKind, 2,
       {{true, 0, 0, 1, 1}, {true, 1, 0, 1, 9, 0, 0, 1}}, 1},
      {"a safe-zone row is never chosen", 13, 1, kPlainKind, 2,
       {{true, 0, 0, 1, 1, 0, 0, 0, 95}, {true, 1, 0, 1, 9}}, 1},
      {"the nearest search passes over a wall line", 1, 1733600, kPlainKind, 2,
       {{true, 0, 0, 1, 6}, {true, 1, 0, 1, -10}}, 1},
      {"the weakest search takes a wall-line enemy", 1, 1733600, kPlainKind, 2,
       {{true, 0, 0, 1, 6}, {true, 1, 0, 1, -10}}, 0, 1},
  };
  // clang-format on
  for (const Scene& s : scenes) {
    SCOPED_TRACE(s.name);
    Reset();
    EXPECT_EQ(Choose(s), s.expected);
  }
}

// The limit works on both sides: 9 columns to the left or right is too far, 8 is not. Within it
// the guard picks the player 3 away, merged 0, and its passive byte is cleared.
TEST_F(AiTargetRulesTest, AGuardTooFarFromItsChargeWalksBackWithoutStriking) {
  struct Case {
    int32_t dcol;
    int32_t expected;
    uint8_t passive;
  };
  // The charge (kind 60445, merged 1) 9 cells away is the target; 8 away the guard fights.
  for (const Case& c : {Case{9, 1, 1}, Case{8, 0, 0}, Case{-9, 1, 1}}) {
    SCOPED_TRACE(c.dcol);
    Reset();
    Human& n = Place({"", 1, 1, 60442, 2, {{true, 0, 0, 1, 3}, {false, 0, 60445, 2, c.dcol}}, 0});
    // Starts from the opposite of the expected value in both the copy and the profile, so a choice
    // that wrote neither or only one of them would fail.
    n.AiProfileCopy[kAiPassive] = 1 - c.passive;
    fight->AiProfiles[kDecider][kAiPassive] = 1 - c.passive;
    int32_t distance = 0;
    EXPECT_EQ(fight->AiChooseAction(int32_t(kDecider), distance), c.expected);
    EXPECT_EQ(n.AiProfileCopy[kAiPassive], c.passive);
    EXPECT_EQ(fight->AiProfiles[kDecider][kAiPassive], c.passive);
  }
}

// The starting values keep the outcomes apart: index 1 with kind 2 means nothing changed, kind 1
// means a rule put in a player, and index 0 with kind 2 means the handed-in index was taken and
// the kind left alone. Unlike the choice, the arena rule here compares the counts: 5 beats 3
// within camp 1, and the 9 is ignored because it belongs to camp 2.
TEST_F(AiTargetRulesTest, AStrikeAppliesItsRulesToTheStoredTarget) {
  struct Case {
    Scene scene;
    int32_t chosenTally;  // the lead of the tally table of kinds 60720..60723
    int32_t handed;       // the target the turn chose
    int32_t index;        // stored target after the rules: merged index
    uint8_t kind;
  };
  // Before the rules the stored target is merged 1 as an NPC (kind 2); the turn chose merged 0.
  // clang-format off
  const Case cases[] = {
      {{"battle 13 on map 136: the own fighter", 13, 136, kPlainKind, 2,
        {{true, 0, 0, 1, 4}, {true, 1, 0, 1, 1}}, 0}, 0, 0, 0, 1},
      {{"battle 13 on map 136: kind 58130 keeps it", 13, 136, 58130, 2,
        {{true, 0, 0, 1, 4}, {true, 1, 0, 1, 1}}, 0}, 0, 0, 1, 2},
      {{"an escort: its master", 1, 1, 60237, 2,
        {{true, 0, 0, 1, 4}, {true, 1, 0, 1, 1}, {true, 2, 0, 2, 1}}, 0, 0, 4002}, 0, 0, 2, 1},
      {{"a guard never strikes its charge", 1, 1, 60443, 2,
        {{true, 0, 0, 1, 4}, {false, 0, 60445, 2, 1}}, 0}, 0, 0, -1, 2},
      {{"a guard strikes anyone else", 1, 1, 60443, 2,
        {{true, 0, 0, 1, 4}, {false, 0, kPlainKind, 1, 1}}, 0}, 0, 0, 1, 2},
      {{"battle 31: the first shown player of another camp", 31, 1, kPlainKind, 2,
        {{true, 0, 0, 1, 4, 0, 1}, {true, 1, 0, 2, 1}, {true, 2, 0, 1, 1}}, 0}, 0, 0, 2, 1},
      {{"arena: no player struck, the last arena NPC", 14, 380300, kPlainKind, 2,
        {{true, 0, 0, 1, 4}, {false, 0, 56963, 1, 1}, {false, 1, 56968, 1, 2}}, 0}, 0, 0, 2, 2},
      {{"arena: the camp-1 player who struck most", 14, 380300, kPlainKind, 2,
        {{true, 0, 0, 1, 4, 5}, {true, 1, 0, 1, 1, 3}, {true, 2, 0, 2, 1, 9},
         {false, 0, 56963, 1, 1}}, 0}, 0, 0, 0, 1},
      {{"map 1713400: the first camp-1 wanderer", 14, 1713400, kPlainKind, 2,
        {{true, 0, 0, 1, 4}, {false, 0, 60725, 2, 1}, {false, 1, 60734, 1, 2}}, 0}, 0, 0, 2, 2},
      {{"map 1713400 without a wanderer: the target handed in", 14, 1713400, kPlainKind, 2,
        {{true, 0, 0, 1, 4}, {false, 0, 60725, 2, 1}}, 0}, 0, 0, 0, 2},
      {{"battle 3 on map 19003: the tally holder", 3, 19003, kPlainKind, 2,
        {{true, 0, 0, 1, 4}, {true, 1, 0, 1, 1}, {true, 2, 0, 1, 1, 0, 0, 1}}, 0}, 0, 0, 2, 1},
      {{"map 127502: 58203 goes after 58198", 14, 127502, 58203, 2,
        {{true, 0, 0, 1, 4}, {true, 1, 0, 1, 1}, {false, 0, 58198, 2, 1}}, 0}, 0, 0, 2, 2},
      {{"map 1739900 is no pairing of the strike", 14, 1739900, 25038, 2,
        {{true, 0, 0, 1, 4}, {true, 1, 0, 1, 1}, {false, 0, 34024, 2, 1}}, 0}, 0, 0, 1, 2},
      {{"map 1713200: the fighter its tally leads with", 14, 1713200, 60721, 2,
        {{true, 0, 0, 1, 4}, {true, 1, 0, 1, 1}, {true, 2, 0, 1, 1}}, 0}, 4002, 0, 2, 1},
      {{"map 1713200: no lead yet", 14, 1713200, 60721, 2,
        {{true, 0, 0, 1, 4}, {true, 1, 0, 1, 1}, {true, 2, 0, 1, 1}}, 0}, 0, 0, 1, 2},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene.name);
    Reset();
    // Holds a man number: 4002 leads to player slot 2, so merged index 2 is expected, and 0 means
    // no lead. Written after Reset, which sets the fight up again.
    fight->Tallies[1][0].Spare = c.chosenTally;
    Human& n = Place(c.scene);
    // Comes after Place, which stores -1.
    n.TargetIndex = 1;
    n.TargetKind = TLUMEK_Fight::kNpcTarget;
    ApplyAiTargetRules(*fight, int32_t(kDecider), c.handed);
    EXPECT_EQ(n.TargetIndex, c.index);
    EXPECT_EQ(n.TargetKind, c.kind);
  }
}

}  // namespace ai_target_rules_cases
