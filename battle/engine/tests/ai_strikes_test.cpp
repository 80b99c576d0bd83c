// A thinking NPC's turn carried out: whether it strikes (reported as 215), closes in (a walk
// reported as 212) or only turns, by reach, distance, shape and its profile's gates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/shared_random.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/npc_table_file.h"
#include "battle/engine/tests/sender_fixture.h"
#include "platform/clock.h"

namespace {

constexpr size_t kSlot = 3;
constexpr int32_t kPlainKind = 38100;
constexpr uint8_t kRow = 20, kColumn = 20;

class AiStrikesTest : public SenderTest {
 protected:
  void SetUp() override {
    SenderTest::SetUp();
    OpenField(*fight, 60);
    SeedSharedRandom(7);
    platform::SetTickSource([] { return 77u; });
  }
  void TearDown() override {
    platform::SetTickSource({});
    SenderTest::TearDown();
  }
  // The NPC on (20, 20) with its target, the own fighter, on the cell given.
  Human& Facing(uint8_t targetRow, uint8_t targetColumn, uint8_t reach, int32_t shape) {
    Human& own = fight->Players[0];
    own.CellY = targetRow;
    own.CellX = targetColumn;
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
    n.Gauge = 50;
    n.TargetIndex = 0;
    n.TargetKind = TLUMEK_Fight::kPlayerTarget;
    fight->AiProfiles[kSlot][kAiAttackReach] = reach;
    n.AiProfileCopy = fight->AiProfiles[kSlot];
    fight->RebuildFighterList();
    return n;
  }
  // The codes of the messages the turn sent.
  std::vector<int> Turn() {
    int32_t distance = 99;
    fight->AiExecuteAction(int32_t(kSlot), 0, distance);
    std::vector<int> codes;
    for (const std::string& m : Sent()) codes.push_back(m.empty() ? -1 : uint8_t(m[0]));
    return codes;
  }
};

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
      EXPECT_GE(n.CurrentAction, 2);
      EXPECT_EQ(n.Gauge, 0);
      EXPECT_EQ(n.ActionPhase, 1);
      EXPECT_EQ(n.TargetCellY, c.row);
      EXPECT_EQ(n.TargetCellX, c.column);
    } else {
      EXPECT_EQ(std::count(sent.begin(), sent.end(), 215), 0);
      EXPECT_EQ(n.CurrentAction, 1) << "it walks toward the target";
    }
    n.CurrentAction = 0;
    n.ActionPhase = 0;
  }
}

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
    n.AiProfileCopy[c.byte] = c.value;
    n.HurtEffect = c.hurt;
    n.Direction = 0;
    const std::vector<int> sent = Turn();
    EXPECT_EQ(sent, c.strikes ? std::vector<int>{215} : std::vector<int>{});
    EXPECT_NE(n.Direction, 0) << "it faces the target on its right";
    EXPECT_EQ(n.CurrentAction != 0, c.strikes);
    n.CurrentAction = 0;
  }
}

TEST_F(AiStrikesTest, AStationaryNpcOutOfReachStaysAndSendsNothing) {
  for (const size_t byte : {kAiStationary, kAiAnchored}) {
    Human& n = Facing(20, 30, 2, 0);
    n.AiProfileCopy[byte] = 1;
    EXPECT_TRUE(Turn().empty());
    EXPECT_EQ(n.CurrentAction, 0);
    EXPECT_EQ(n.CellX, kColumn);
  }
}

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
    NpcRecord& r = records.emplace_back();
    StoreLe16(r.bytes.data(), uint16_t(records.size()));
    r.bytes[81] = 1;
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

}  // namespace
