// End to end, an NPC the client thinks for: in a battle of kind 1 whose entry makes this client
// the thinker, an enemy NPC closes in on the own fighter (212) and then strikes him (215). The
// server reads both as it would: the check byte and stamp (the request checker), the NPC's id,
// its cell under the battle's mask, and the strike's cells against the own fighter's cell.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "net/battle_wire.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

constexpr int32_t kOwnId = 10001, kNpcId = 100040001;
constexpr int kMoveRange = 4, kDefaultReach = 2;

int32_t Long(const std::string& m, size_t at) {
  return int32_t(uint32_t(uint8_t(m[at])) | uint32_t(uint8_t(m[at + 1])) << 8 |
                 uint32_t(uint8_t(m[at + 2])) << 16 | uint32_t(uint8_t(m[at + 3])) << 24);
}

struct Cell {
  int row, column;
};

int Distance(Cell a, Cell b) {
  return std::abs(a.row - b.row) + std::abs(a.column - b.column);
}

// Battle kind 1 on map 100100, this client thinking for the NPCs (random base 0); the own
// fighter of camp 1 placed on (10, 10) and NPC 100,040,001 (kind 40001) of camp 2 on (10, 16);
// both gauges fill at 10 ms a point, both move 4 cells. Kind 1 then stands each side on its
// start cells: the own fighter reports his (227), the NPC's first step leaves from its own.
const std::string kThinkingBattle =
    kLoginSteps +
    "enter-world 51 1001 800 600\narrive\n"
    "send 209 w:7 l:0 b:1 b:1 b:0 b:1 b:0 b:0 l:100100 l:0 w:0 w:0\n"
    "send 220 w:2 l:10001 b:1 b:10 b:10 b:0 l:500 w:0 b:0 b:0 l:0"
    " l:100040001 b:2 b:10 b:16 b:4 l:300 w:0 b:0 b:0 l:0\n"
    "send 213 w:2 l:10001 b:10 b:4 l:100040001 b:10 b:4\n";

class ClientBattleAiTest : public ClientTest {};

TEST_F(ClientBattleAiTest, TheThinkingClientsNpcClosesInThenStrikes) {
  const int exitCode =
      Play(kThinkingBattle + "expect 227\nexpect 212\nexpect 215\nwait 500\n", {{600, "quit"}});
  ASSERT_EQ(exitCode, 0) << ClientLogs();
  const BattleMasks masks = BattleMasksFor(kOwnId, 0);

  // 227 of the own fighter: [id:4][row][column][facing][check], unmasked.
  const std::vector<std::string> placed = Received(227);
  ASSERT_FALSE(placed.empty()) << ClientLogs();
  ASSERT_EQ(Long(placed[0], 1), kOwnId);
  const Cell own{uint8_t(placed[0][5]), uint8_t(placed[0][6])};

  // 212: [id:4][row ^ mask][column ^ mask][check][tick:4]; every step nearer the own fighter,
  // each within the move range of the one before.
  std::vector<Cell> steps;
  for (const std::string& m : Received(212)) {
    ASSERT_EQ(m.size(), 12u);
    EXPECT_EQ(Long(m, 1), kNpcId);
    steps.push_back({uint8_t(m[5]) ^ masks.cellY, uint8_t(m[6]) ^ masks.cellX});
  }
  ASSERT_FALSE(steps.empty()) << ClientLogs();
  for (size_t i = 1; i < steps.size(); ++i) {
    EXPECT_LE(Distance(steps[i - 1], steps[i]), kMoveRange) << "step " << i;
    EXPECT_LT(Distance(steps[i], own), Distance(steps[i - 1], own)) << "step " << i;
  }
  const Cell stands = steps.back();
  EXPECT_LE(Distance(stands, own), kDefaultReach)
      << "the NPC stands on (" << stands.row << ", " << stands.column << ")";

  // 215: [id:4][action][phase][skill:4][shape][aim row][aim column][target row][target
  // column][facing][item:2][item value:2][item kind][stamp:4][level:2][check]: the NPC's own
  // attack, begun, on the own fighter's cell; an NPC's target cell goes unmasked.
  const std::vector<std::string> strikes = Received(215);
  ASSERT_FALSE(strikes.empty()) << ClientLogs();
  const std::string& s = strikes[0];
  ASSERT_EQ(s.size(), 29u);
  EXPECT_EQ(Long(s, 1), kNpcId);
  EXPECT_GE(uint8_t(s[5]), 2) << "an attack action";
  EXPECT_LE(uint8_t(s[5]), 6) << "an attack action";
  EXPECT_EQ(uint8_t(s[6]), 1) << "the action's first phase";
  EXPECT_EQ(uint8_t(s[14]), own.row);
  EXPECT_EQ(uint8_t(s[15]), own.column);
  // Only a special attack is centred on the striker itself.
  const Cell aim{uint8_t(s[12]), uint8_t(s[13])};
  EXPECT_EQ(Distance(aim, uint8_t(s[5]) == 3 ? stands : own), 0);
}

// With the NPC's gauge at 1 ms a point its turns come while its strike still shows: each
// strike is still reported once (215), its hit (216: [striker ^ mask:4][count ^ mask][target ^
// mask:4]... [stamp:4][check]) naming the own fighter before the next strike.
TEST_F(ClientBattleAiTest, EachStrikeIsReportedOnceWithItsHitBeforeTheNext) {
  std::string battle = kThinkingBattle;
  battle.replace(battle.find("l:100040001 b:10 b:4"), 20, "l:100040001 b:1 b:4");
  const int exitCode =
      Play(battle + "expect 227\nexpect 212\nexpect 215\nexpect 216\nexpect 215\nwait 1000\n",
           {{900, "quit"}});
  ASSERT_EQ(exitCode, 0) << ClientLogs();
  const BattleMasks masks = BattleMasksFor(kOwnId, 0);
  std::string order;
  int strikes = 0;
  for (const ReceivedMessage& r : received_) {
    const std::string& m = r.message;
    const int code = m.empty() ? 0 : uint8_t(m[0]);
    if (code != 215 && code != 216) continue;
    order += std::to_string(code) + " ";
    if (code == 215) {
      ++strikes;
      continue;
    }
    ASSERT_EQ(m.size(), 15u) << order;
    EXPECT_EQ(uint32_t(Long(m, 1)) ^ masks.id, uint32_t(kNpcId));
    EXPECT_EQ(uint8_t(m[5]) ^ masks.count, 1);
    EXPECT_EQ(uint32_t(Long(m, 6)) ^ masks.id, uint32_t(kOwnId));
  }
  EXPECT_GE(strikes, 2) << order;
  EXPECT_EQ(order.find("215 215"), std::string::npos)
      << "a strike reported again before its hit: " << order;
}

// The same battle entered with the thinker byte 0: the server thinks for the NPC, so this client
// reports its own placement and sends nothing for the NPC.
TEST_F(ClientBattleAiTest, AClientThatDoesNotThinkSendsNothingForTheNpc) {
  std::string battle = kThinkingBattle;
  battle.replace(battle.find("l:0 b:1 b:1 b:0 b:1"), 19, "l:0 b:0 b:1 b:0 b:1");
  const int exitCode = Play(battle + "expect 227\nwait 3000\n", {{600, "quit"}});
  ASSERT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_TRUE(Received(212).empty()) << ClientLogs();
  EXPECT_TRUE(Received(215).empty()) << ClientLogs();
}

}  // namespace
