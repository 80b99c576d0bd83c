// A thinking NPC's turn carried out: whether it strikes (reported as 215), closes in (a walk
// reported as 212) or only turns, by reach, distance, shape and its profile's gates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/shared_random.h"
#include "battle/engine/ai_action_choice.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/npc_table_file.h"
#include "battle/engine/tests/sender_fixture.h"
#include "platform/clock.h"
#include "world/scene/scene_ctrl.h"
#include "world/skills/kf_manager.h"

namespace {

// Runs an NPC's turn through AiExecuteAction and checks what it leaves behind: the message codes
// sent and the action, skill, gauge, aim and facing stored in the NPC. Facing lays out one NPC
// with the own fighter as its target, a case then adjusts single fields, and Turn plays the action
// and collects the codes. Cases of a test share one fight, so an action left running has to be
// cleared before the next turn. The second fixture adds an art and an NPC table, which makes the
// choice between a normal and a special attack visible.
constexpr size_t kSlot = 3;
constexpr int32_t kPlainKind = 38100;
constexpr uint8_t kRow = 20, kColumn = 20;

class AiStrikesTest : public SenderTest {
 protected:
  // The seed and the constant clock make the turns repeatable: the tick stays at 77 for the whole
  // test, so no time passes between two turns.
  void SetUp() override {
    SenderTest::SetUp();
    OpenField(*fight, 60);
    SeedSharedRandom(7);
    platform::SetTickSource([] { return 77u; });
  }
  // Puts an empty source in place of the frozen clock, so tick 77 does not carry over into later
  // tests.
  void TearDown() override {
    platform::SetTickSource({});
    SenderTest::TearDown();
  }
  // The NPC on (20, 20) with its target, the own fighter, on the cell given.
  Human& Facing(uint8_t targetRow, uint8_t targetColumn, uint8_t reach, int32_t shape) {
    // The own fighter is player 0, which the target index and kind below refer to. Only its place
    // is set here; its inner power and statuses keep what a test gave them.
    Human& own = fight->Players[0];
    own.CellY = targetRow;
    own.CellX = targetColumn;
    // Keeps the pixel position in step with the cell: the cell's pixel point less a fixed offset
    // and less the view's position. The NPC below uses the same offsets.
    own.PosX = fight->CellRecordAt(targetRow, targetColumn).PixelX - 81 - fight->ViewX;
    own.PosY = fight->CellRecordAt(targetRow, targetColumn).PixelY - 91 - fight->ViewY;
    Human& n = Npc(kSlot, kPlainKind, 2);
    n.Life = 100;
    n.MoveRange = 3;
    n.LinkIndex = -1;
    n.CellY = kRow;
    n.CellX = kColumn;
    n.Arrived = 1;
    n.PosX = fight->CellRecordAt(kRow, kColumn).PixelX - 81 - fight->ViewX;
    n.PosY = fight->CellRecordAt(kRow, kColumn).PixelY - 91 - fight->ViewY;
    n.ReachShape = shape;
    // Starts above zero so that a strike shows, because striking sets the gauge to 0.
    n.Gauge = 50;
    n.TargetIndex = 0;
    n.TargetKind = TLUMEK_Fight::kPlayerTarget;
    fight->AiProfiles[kSlot][kAiAttackReach] = reach;
    // Copied after the reach is written. Copying the whole profile also wipes the bytes an earlier
    // case changed in the copy, so a gate set for one case does not reach the next.
    n.AiProfileCopy = fight->AiProfiles[kSlot];
    // Comes last, once both fighters stand on their cells.
    fight->RebuildFighterList();
    return n;
  }
  // The codes of the messages the turn sent.
  std::vector<int> Turn() {
    // 99 is beyond the longest reach used here, 5, so a strike can come only from a distance the
    // turn measures itself.
    int32_t distance = 99;
    fight->AiExecuteAction(int32_t(kSlot), 0, distance);
    std::vector<int> codes;
    // The first byte is the code. It is read as unsigned because 215 would be negative in a signed
    // char; an empty message shows as -1, which matches no expected code.
    for (const std::string& m : Sent()) codes.push_back(m.empty() ? -1 : uint8_t(m[0]));
    return codes;
  }
};

// A target on (20, 22) is 2 from the NPC and within reach 2, one on (20, 23) is 3 away and out.
// Shape is a second condition: (21, 21) is struck with shape 0 and refused with shape 3 at the
// same reach. The NPC's own cell is refused although its distance is 0.
TEST_F(AiStrikesTest, ReachDistanceAndShapeDecideBetweenStrikeAndCloseIn) {
  struct Case {
    uint8_t row, column, reach;
    int32_t shape;
    bool strikes;
  };
  const Case cases[] = {
      {20, 20, 2, 0, false},  // on the NPC's own cell: never a strike
      {21, 21, 2, 0, true},   // two away diagonally, any-direction shape
      {21, 21, 2, 3, false},  // the same with a shape bound to rows and columns
      {20, 22, 2, 3, true},   // on its row: the bound shape strikes
      {22, 20, 2, 3, true},   // on its column
      {20, 23, 2, 0, false},  // one past the reach
      {20, 25, 5, 5, true},   // shape 5 is any-direction too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column) + " shape " +
                 std::to_string(c.shape));
    Human& n = Facing(c.row, c.column, c.reach, c.shape);
    const std::vector<int> sent = Turn();
    if (c.strikes) {
      EXPECT_EQ(sent, std::vector<int>{215});
      // A walk is action 1, so a strike of whichever sort is 2 or above; later tests settle which
      // one.
      EXPECT_GE(n.CurrentAction, 2);
      EXPECT_EQ(n.Gauge, 0);
      EXPECT_EQ(n.ActionPhase, 1);
      EXPECT_EQ(n.TargetCellY, c.row);
      EXPECT_EQ(n.TargetCellX, c.column);
    } else {
      // Only the strike code is ruled out, since the walk sends a message of its own.
      EXPECT_EQ(std::count(sent.begin(), sent.end(), 215), 0);
      EXPECT_EQ(n.CurrentAction, 1) << "it walks toward the target";
    }
    // A running action is not started again, so one left over would make the next case look like a
    // turn without a strike.
    n.CurrentAction = 0;
    n.ActionPhase = 0;
  }
}

// The target is 2 away with reach 2 and an any-direction shape, so only the gate of the case can
// prevent the strike. Gate value 1 depends on HurtEffect, while value 2 holds the NPC back even
// when it is hurt.
TEST_F(AiStrikesTest, ProfileGatesTurnTheNpcWithoutAStrike) {
  struct Case {
    size_t byte;
    uint8_t value, hurt;
    bool strikes;
  };
  const Case cases[] = {
      {kAiPassive, 1, 0, false},
      {kAiStrikeGate, 1, 0, false},
      {kAiStrikeGate, 1, 1, true},  // gate 1 lets a hurt NPC strike
      {kAiStrikeGate, 2, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.byte) + "=" + std::to_string(c.value));
    Human& n = Facing(20, 22, 2, 0);
    // Has to follow Facing, which refills the copy and would overwrite the value.
    n.AiProfileCopy[c.byte] = c.value;
    n.HurtEffect = c.hurt;
    // Starting from 0 shows that the turn set the facing, also in the cases where no strike
    // follows.
    n.Direction = 0;
    const std::vector<int> sent = Turn();
    EXPECT_EQ(sent, c.strikes ? std::vector<int>{215} : std::vector<int>{});
    EXPECT_NE(n.Direction, 0) << "it faces the target on its right";
    EXPECT_EQ(n.CurrentAction != 0, c.strikes);
    n.CurrentAction = 0;
  }
}

// The target is 10 columns off with reach 2, where a free NPC would close in. Each of the two
// bytes is tried alone, because Facing refills the profile copy between the passes.
TEST_F(AiStrikesTest, AStationaryNpcOutOfReachStaysAndSendsNothing) {
  for (const size_t byte : {kAiStationary, kAiAnchored}) {
    Human& n = Facing(20, 30, 2, 0);
    n.AiProfileCopy[byte] = 1;
    EXPECT_TRUE(Turn().empty());
    EXPECT_EQ(n.CurrentAction, 0);
    EXPECT_EQ(n.CellX, kColumn);
  }
}

// The target is on the NPC's row and 2 away, which suits all three shapes on foot, so a refusal
// can come only from HorseFleeing.
TEST_F(AiStrikesTest, AnNpcFleeingOnItsHorseStrikesOnlyAlongItsRowOrColumn) {
  struct Case {
    int32_t shape;
    bool strikes;
  };
  // The any-direction test refuses a fleeing rider; the row-and-column test does not ask.
  for (const Case& c : {Case{0, false}, Case{5, false}, Case{3, true}}) {
    SCOPED_TRACE(c.shape);
    Human& n = Facing(20, 22, 2, c.shape);
    n.HorseFleeing = 1;
    const std::vector<int> sent = Turn();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 215), c.strikes ? 1 : 0);
    // Facing does not set this field, so the case takes its own flag back.
    n.HorseFleeing = 0;
    n.CurrentAction = 0;
    n.ActionPhase = 0;
  }
}

// Object and fighter share index 0, so only TargetKind tells them apart. With the fighter 10 rows
// and 15 columns off and reach 2, measuring to the wrong one costs the expected strike.
TEST_F(AiStrikesTest, AnObjectTargetIsMeasuredAimedAndFacedByItsOwnCell) {
  struct Case {
    const char* name;
    uint8_t kind;  // 3 a battle object, 4 a large object
    uint16_t row, column;
    int32_t shape;
    bool strikes;
  };
  // The own fighter, merged entry 0 like the objects' index 0, stands far off: only the
  // object's own cell may count.
  const Case cases[] = {
      {"an object on the NPC's row, a bound shape", TLUMEK_Fight::kObjectTarget, 20, 22, 3, true},
      {"an object two away diagonally, a bound shape", TLUMEK_Fight::kObjectTarget, 22, 22, 3,
       false},
      {"a large object on the NPC's column", TLUMEK_Fight::kLargeObjectTarget, 22, 20, 3, true},
      {"a large object one past the reach", TLUMEK_Fight::kLargeObjectTarget, 20, 23, 0, false},
      {"an object on the top row", TLUMEK_Fight::kObjectTarget, 0, 20, 0, false},
      {"a large object on the first column", TLUMEK_Fight::kLargeObjectTarget, 20, 0, 0, false},
      {"an object on the last row and column", TLUMEK_Fight::kObjectTarget, 250, 250, 0, false},
      {"an object anchored below the field", TLUMEK_Fight::kObjectTarget, 251, 22, 0, false},
      {"an object anchored right of the field", TLUMEK_Fight::kObjectTarget, 22, 251, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uint8_t towardFighter = 0;
    // For a strike the turn is first played against a fighter on the object's cell, and the
    // direction it gives is the yardstick for the object. The casts lose nothing, as the striking
    // cases use only 20 and 22.
    if (c.strikes) {
      Human& n = Facing(uint8_t(c.row), uint8_t(c.column), 2, c.shape);
      n.Direction = 0;
      Turn();
      towardFighter = n.Direction;
      // Otherwise the second turn would find an action still running and send nothing.
      n.CurrentAction = 0;
    }
    // Moves the fighter away, but also makes it the target again, so the object's kind must be set
    // after this call.
    Human& n = Facing(30, 35, 2, c.shape);
    n.Direction = 0;
    n.TargetKind = c.kind;
    fight->BattleObjects[0].Row = fight->LargeObjects[0].Row = c.row;
    fight->BattleObjects[0].Col = fight->LargeObjects[0].Col = c.column;
    const std::vector<int> sent = Turn();
    if (c.strikes) {
      EXPECT_EQ(sent, std::vector<int>{215});
      EXPECT_EQ(n.TargetCellY, c.row);
      EXPECT_EQ(n.TargetCellX, c.column);
      EXPECT_EQ(n.AimCellY, c.row) << "a normal attack is centred on the object";
      EXPECT_EQ(n.AimCellX, c.column);
      EXPECT_EQ(n.Direction, towardFighter) << "as toward a fighter on the object's cell";
    } else {
      EXPECT_EQ(std::count(sent.begin(), sent.end(), 215), 0);
      // No strike follows either way, but the walk depends on the object's cell lying on the grid.
      // By the cases 250 is still on it and 251 is not, and then the NPC starts no action.
      const bool onField = c.row < kGridSide && c.column < kGridSide;
      EXPECT_EQ(n.CurrentAction, onField ? 1 : 0) << "it walks toward a cell it knows";
    }
    n.CurrentAction = 0;
    n.ActionPhase = 0;
  }
}

// The three rules run in the order poison, hidden weapon, normal attack, and a later one wins a
// tie: 30, 30, 30 gives action 2. Kind 57000 skips the last rule, so the same numbers give action
// 4.
TEST_F(AiStrikesTest, WithoutTableSkillsProficienciesEightThirteenAndFourteenPickTheAction) {
  struct Case {
    int32_t kind;
    uint16_t p8, p13, p14;
    uint8_t action;
    int32_t skill;
  };
  const Case cases[] = {
      {38100, 50, 10, 10, 5, 800901},  // poison: proficiency 8 the largest
      {38100, 10, 10, 50, 4, 801401},  // hidden weapon: 14 the largest
      {38100, 10, 50, 10, 2, 800101},  // normal attack: 13 the largest, weapon kind 1
      {38100, 30, 30, 30, 2, 800101},  // all equal: the last rule wins
      {57000, 30, 30, 30, 4, 801401},  // above 56000 the normal-attack rule is skipped
      {57000, 30, 20, 30, 4, 801401},  // 14 ties 8: hidden weapon over poison
  };
  TempDir dir;
  std::vector<NpcRecord> records;
  for (const Case& c : cases) {
    // The reference is good only until the next emplace_back, which may move the records.
    NpcRecord& r = records.emplace_back();
    // Numbers start at 1, because size() is read after the record was added; NpcRow below uses the
    // matching i + 1.
    StoreLe16(r.bytes.data(), uint16_t(records.size()));
    r.bytes[81] = 1;
    // Proficiencies are 16-bit little-endian values from byte 93 on: number 8 lies at 93 + 16 =
    // 109, 13 at 119 and 14 at 121.
    StoreLe16(r.bytes.data() + 93 + 2 * 8, c.p8);
    StoreLe16(r.bytes.data() + 93 + 2 * 13, c.p13);
    StoreLe16(r.bytes.data() + 93 + 2 * 14, c.p14);
  }
  LoadNpcTableFile(dir, records);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    Human& n = Facing(20, 21, 2, 0);
    n.NpcKind = c.kind;
    n.NpcRow = int32_t(i + 1);
    n.AiProfileCopy[kAiPreferredAction] = 3;  // asks for the special attack: no skills refuse it
    EXPECT_EQ(Turn(), std::vector<int>{215});
    EXPECT_EQ(n.CurrentAction, c.action);
    EXPECT_EQ(n.AttackSkill, c.skill);
    n.CurrentAction = 0;
  }
}

// The target is within reach, so without the running action this turn would strike, pick a skill
// anew and empty the gauge.
TEST_F(AiStrikesTest, AnActionStillRunningIsNeitherRepeatedNorReportedAgain) {
  Human& n = Facing(20, 22, 2, 0);
  n.CurrentAction = 2;
  n.AttackSkill = 800101;
  n.Direction = 0;
  EXPECT_TRUE(Turn().empty());
  EXPECT_EQ(n.AttackSkill, 800101);
  EXPECT_EQ(n.Gauge, 50) << "the running action keeps its gauge";
  EXPECT_NE(n.Direction, 0) << "it still turns toward the target";
}

// The rule has to run before the distance is measured; in the other order map 136 would also be
// judged by 99 and miss its strike.
TEST_F(AiStrikesTest, ATargetRuleSetsTheStoredTargetTheDistanceIsMeasuredTo) {
  struct Case {
    int32_t map;
    bool strikes;
  };
  // Battle kind 13 on map 136 goes after the own fighter, one cell away; elsewhere the stored
  // target stays none and the handed-in distance (99) holds.
  for (const Case& c : {Case{136, true}, Case{137, false}}) {
    SCOPED_TRACE(c.map);
    Human& n = Facing(20, 21, 2, 0);
    fight->BattleKind = 13;
    fight->MapId = c.map;
    // Undoes the target Facing stored, so index 0 afterwards can come only from the rule.
    n.TargetIndex = -1;
    const std::vector<int> sent = Turn();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 215), c.strikes ? 1 : 0);
    EXPECT_EQ(n.TargetIndex, c.strikes ? 0 : -1);
    n.CurrentAction = 0;
  }
}

// From 88 to 89 both rows are outside the zone; from 89 to 90 the target's row alone forbids the
// strike. Battle kind 1 repeats 95 to 94 to show that the battle kind, not the place, makes the
// difference.
TEST_F(AiStrikesTest, NeitherEndOfAStrikeMayStandOnASafeZoneRow) {
  struct Case {
    uint8_t battleKind;
    uint8_t npcRow, targetRow;
    bool strikes;
  };
  // Battle kind 13 keeps rows 90 and down safe; battle kind 1 has no safe rows.
  const Case cases[] = {
      {13, 88, 89, true}, {13, 89, 90, false}, {13, 95, 94, false}, {1, 95, 94, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.battleKind) + ": " + std::to_string(c.npcRow) + " to " +
                 std::to_string(c.targetRow));
    // Gives each case a fresh fight. The calls stay paired: the first TearDown closes gtest's own
    // SetUp, and gtest's final TearDown closes the last SetUp.
    TearDown();
    SetUp();
    // Rows up to 95 need a larger field than the 60 opened by SetUp.
    OpenField(*fight, 120);
    Human& n = Facing(c.targetRow, 20, 2, 0);
    fight->BattleKind = c.battleKind;
    // Facing puts the NPC on row 20, so it is moved afterwards and the fighter list is built
    // again.
    n.CellY = c.npcRow;
    fight->RebuildFighterList();
    const std::vector<int> sent = Turn();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 215), c.strikes ? 1 : 0);
  }
}

// The first choice of the action, seen through NPCs whose one table skill (art 1202) the AI may
// use and whose proficiency 13 makes any other choice a normal attack.
class AiActionChoiceTest : public AiStrikesTest {
 protected:
  static constexpr int32_t kArt = 1202;
  // Record 1 knows the art and record 2 has no skill. Both have 50 in proficiency 13 and nothing
  // written in 8 and 14, so a refused special attack ends as action 2 for kinds up to 56000.
  void SetUp() override {
    AiStrikesTest::SetUp();
    KFAtrRec art;
    art.id = kArt;
    // Makes the art one the AI may use; a later test sets it to 0 to have it refused.
    art.fightKind = 1;
    KFAtr.Create().push_back(art);
    std::vector<NpcRecord> records(2);
    for (size_t i = 0; i < records.size(); ++i) {
      NpcRecord& r = records[i];
      StoreLe16(r.bytes.data(), uint16_t(i + 1));
      r.bytes[81] = 1;
      StoreLe16(r.bytes.data() + 93 + 2 * 13, 50);
      if (i == 0) {
        // Skill entries begin right behind proficiency 14, which fills bytes 121 and 122: the art
        // first, then its level.
        StoreLe16(r.bytes.data() + 123, kArt);
        StoreLe16(r.bytes.data() + 125, 90);
      }
    }
    LoadNpcTableFile(dir, records);
  }
  TempDir dir;
};

// Distance can overrule the preference: with reach 5 a target 4 away gets the special attack, one
// 2 away does not. The kind ranges are tried at both ends while preferring the normal attack, so
// the special has to come from the kind. Kind 44001, the seal and the empty skill row turn a
// preferred special into a normal attack.
TEST_F(AiActionChoiceTest, KindStateAndReachSettleNormalOrSpecial) {
  struct Case {
    const char* name;
    int32_t kind;
    uint8_t preferred, reach, targetColumn;
    int16_t sealed;
    int32_t row;  // NPC table row: 1 has the skill, 2 none
    uint8_t action;
  };
  const Case cases[] = {
      {"the preferred special attack", kPlainKind, 3, 2, 21, 0, 1, 3},
      {"the preferred normal attack", kPlainKind, 2, 2, 21, 0, 1, 2},
      {"a long reach and a far target: special", kPlainKind, 2, 5, 24, 0, 1, 3},
      {"a long reach and a near target: as preferred", kPlainKind, 2, 5, 22, 0, 1, 2},
      {"kind 44001 strikes normally", 44001, 3, 2, 21, 0, 1, 2},
      {"kind 44003 always special", 44003, 2, 2, 21, 0, 1, 3},
      {"kind 44999 always special", 44999, 2, 2, 21, 0, 1, 3},
      {"kind 41391 always special", 41391, 2, 2, 21, 0, 1, 3},
      {"kind 41399 always special", 41399, 2, 2, 21, 0, 1, 3},
      {"a sealed NPC strikes normally", kPlainKind, 3, 2, 21, 1, 1, 2},
      {"no table skill: normal", kPlainKind, 3, 2, 21, 0, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Human& n = Facing(20, c.targetColumn, c.reach, 0);
    n.NpcKind = c.kind;
    n.NpcRow = c.row;
    // Written in each case, 0 included, so one case's seal is gone in the next.
    n.Statuses[2] = c.sealed;
    n.AiProfileCopy[kAiPreferredAction] = c.preferred;
    Turn();  // the gate kinds' strikes are not reported
    EXPECT_EQ(n.Gauge, 0) << "it struck";
    EXPECT_EQ(n.CurrentAction, c.action);
    // A skill number is the art times 100 plus the grade, so the division leaves the art.
    if (c.action == 3) EXPECT_EQ(n.AttackSkill / 100, kArt);
    n.CurrentAction = 0;
  }
}

// NPC and target differ in both row and column, so the aim shows whose cell it was taken from: 20,
// 20 for the special attack and 21, 21 for the normal one.
TEST_F(AiActionChoiceTest, ASpecialAttackIsCentredOnTheNpcAnyOtherActionOnItsTarget) {
  for (const uint8_t preferred : {kAiNormalAttack, kAiSpecialAttack}) {
    SCOPED_TRACE(int(preferred));
    Human& n = Facing(21, 21, 2, 0);
    n.NpcRow = 1;
    n.AiProfileCopy[kAiPreferredAction] = preferred;
    EXPECT_EQ(Turn(), std::vector<int>{215});
    ASSERT_EQ(n.CurrentAction, preferred);
    EXPECT_EQ(std::vector<int>({n.TargetCellY, n.TargetCellX, n.TargetCellY2, n.TargetCellX2}),
              std::vector<int>({21, 21, 21, 21}));
    const uint8_t aim = preferred == kAiSpecialAttack ? kRow : 21;
    EXPECT_EQ(n.AimCellY, aim);
    EXPECT_EQ(n.AimCellX, aim);
    n.CurrentAction = 0;
  }
}

// The table offers a refused art first and the usable 1202 second. A shooter stops after the first
// and drops to the normal attack through proficiency 13.
TEST_F(AiActionChoiceTest, ASiegeShooterTriesOnlyItsFirstTableSkill) {
  constexpr int32_t kRefusedArt = 1204;  // an art the AI may not use, first in the table
  KFAtrRec refused;
  refused.id = kRefusedArt;
  KFAtr->push_back(refused);
  std::vector<NpcRecord> records(1);
  NpcRecord& r = records[0];
  StoreLe16(r.bytes.data(), 1);
  r.bytes[81] = 1;
  StoreLe16(r.bytes.data() + 93 + 2 * 13, 50);
  // An entry takes 4 bytes, art and level, so the second one starts at 127.
  StoreLe16(r.bytes.data() + 123, kRefusedArt);
  StoreLe16(r.bytes.data() + 125, 90);
  StoreLe16(r.bytes.data() + 127, kArt);
  StoreLe16(r.bytes.data() + 129, 90);
  LoadNpcTableFile(dir, records);
  struct Case {
    int32_t kind;
    uint8_t action;
  };
  // 44008 is no shooter: like any NPC its second try takes the second table skill.
  for (const Case& c : {Case{44003, 2}, Case{44999, 2}, Case{41391, 2}, Case{41399, 2},
                        Case{44008, 3}, Case{kPlainKind, 3}}) {
    SCOPED_TRACE(c.kind);
    Human& n = Facing(20, 21, 2, 0);
    n.NpcKind = c.kind;
    n.NpcRow = 1;
    n.AiProfileCopy[kAiPreferredAction] = 3;
    Turn();
    EXPECT_EQ(n.Gauge, 0) << "it struck";
    EXPECT_EQ(n.CurrentAction, c.action);
    // Slots count from 0, so 1 is the entry holding 1202.
    if (c.action == 3) EXPECT_EQ(n.SkillSlot, 1);
    n.CurrentAction = 0;
  }
}

// The NPC still has a skill in its table here, unlike row 2, but the skill fails the check on its
// art.
TEST_F(AiActionChoiceTest, ASkillTheAiMayNotUseFallsBackToTheBasicAction) {
  (*KFAtr)[0].fightKind = 0;
  struct Case {
    int32_t kind;
    uint8_t action;
  };
  // Proficiency 13 is strictly the largest: the normal attack for kinds up to 56000; above,
  // none of the basic rules holds and the special attack keeps its last skill tried.
  for (const Case& c : {Case{kPlainKind, 2}, Case{57000, 3}}) {
    SCOPED_TRACE(c.kind);
    Human& n = Facing(20, 21, 2, 0);
    n.NpcKind = c.kind;
    n.NpcRow = 1;
    n.AiProfileCopy[kAiPreferredAction] = 3;
    EXPECT_EQ(Turn(), std::vector<int>{215});
    EXPECT_EQ(n.CurrentAction, c.action);
    // The normal attack 800101 divides to 8001; 1202 shows that the refused art is still the one
    // stored.
    EXPECT_EQ(n.AttackSkill / 100, c.action == 3 ? kArt : 8001);
    n.CurrentAction = 0;
  }
}

TEST_F(AiActionChoiceTest, OnTheKillRaceScenesTableSkillsShowAtGradeOne) {
  SceneCtrl.Create();
  // Without this difference the scenes could not be told apart by the grade.
  ASSERT_NE(SkillData().ShowGrade(kArt, 90), 1) << "elsewhere level 90 shows above grade 1";
  for (const int32_t scene : {1750, 1751, 1752}) {
    SCOPED_TRACE(scene);
    SceneCtrl->mapNumber = scene;
    Human& n = Facing(20, 21, 2, 0);
    n.NpcRow = 1;
    n.AiProfileCopy[kAiPreferredAction] = 3;
    Turn();
    ASSERT_EQ(n.CurrentAction, 3);
    const int32_t gradeOne = kArt * 100 + 1;
    // Scene 1752 lies just past the two special ones and keeps the usual grade, while 1750 and
    // 1751 give 120201.
    if (scene == 1752)
      EXPECT_EQ(n.AttackSkill, kArt * 100 + SkillData().ShowGrade(kArt, 90));
    else
      EXPECT_EQ(n.AttackSkill, gradeOne);
    n.CurrentAction = 0;
  }
}

// Two arts show where a special came from: 1203 is in the own list, 1202 in the NPC's table. A
// mercenary lacking list or inner power does not turn to its table skill but strikes normally.
TEST_F(AiActionChoiceTest, TheOwnMercenarysSpecialNeedsTheListAndItsMastersInnerPower) {
  constexpr int32_t kListedArt = 1203;  // the own special-attack list's art, not the table's
  KFAtrRec listed;
  listed.id = kListedArt;
  listed.fightKind = 1;
  KFAtr->push_back(listed);
  struct Case {
    const char* name;
    int32_t kind;
    bool listed;
    int32_t innerPower;
    uint8_t action;
    int32_t art = kListedArt;
    bool ownLink = true;
  };
  const Case cases[] = {
      {"special list and inner power", Human::kMercenaryKind, true, 100, 3},
      {"no special list", Human::kMercenaryKind, false, 100, 2},
      {"the master has no inner power left", Human::kMercenaryKind, true, 0, 2},
      {"the own double needs no inner power", 38520, true, 0, 3},
      {"another player's double takes its table skill", 38520, true, 0, 3, kArt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Human& own = fight->Players[0];
    own.InnerPower = c.innerPower;
    fight->Commands[3].SkillCount = c.listed ? 1 : 0;
    fight->Commands[3].Skills[0].SkillId = kListedArt;
    Human& n = Facing(20, 21, 2, 0);
    n.NpcKind = c.kind;
    // LinkIndex is 0 for the other player's double too, so only LinkId against the own ManId
    // separates the two.
    n.LinkId = c.ownLink ? own.ManId : own.ManId + 1;
    n.LinkIndex = 0;
    n.NpcRow = 1;
    n.AiProfileCopy[kAiPreferredAction] = 3;
    Turn();  // outside match battles the mercenary's strike is not reported
    EXPECT_EQ(n.Gauge, 0) << "it struck";
    EXPECT_EQ(n.CurrentAction, c.action);
    if (c.action == 3) EXPECT_EQ(n.AttackSkill / 100, c.art);
    n.CurrentAction = 0;
  }
}

// List and inner power are in order, so the missing specials are due to the master's status. The
// margin accepts 160 to 240 specials in 800 turns around the expected 200, and the seed makes the
// count repeatable.
TEST_F(AiActionChoiceTest, AConfusedMasterLeavesItsMercenaryASpecialOnlyOneTimeInFour) {
  fight->Commands[3].SkillCount = 1;
  fight->Commands[3].Skills[0].SkillId = kArt;
  Human& own = fight->Players[0];
  own.InnerPower = 100;
  own.Statuses[10] = 5;
  int specials = 0;
  constexpr int kTurns = 800;
  for (int i = 0; i < kTurns; ++i) {
    Human& n = Facing(20, 21, 2, 0);
    n.NpcKind = Human::kMercenaryKind;
    n.LinkId = own.ManId;
    n.LinkIndex = 0;
    n.NpcRow = 1;
    n.AiProfileCopy[kAiPreferredAction] = 3;
    // An action 3 left from the last pass would block a new choice and be counted again.
    n.CurrentAction = 0;
    Turn();
    specials += n.CurrentAction == 3 ? 1 : 0;
  }
  EXPECT_NEAR(double(specials) / kTurns, 0.25, 0.05);
}

}  // namespace
