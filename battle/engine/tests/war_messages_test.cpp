// The war mode's mini-map strike and the NPC roster message.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "net/check_bytes.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/war_port.h"

namespace {

struct WarWindow final : WarPort {
  // Handing the choice over empties it, as std::exchange leaves nullopt behind. The counter tells
  // a test whether the choice was asked for at all, which the emptied value alone could not show.
  std::optional<WarItemChoice> TakePendingItemChoice() override {
    ++taken;
    return std::exchange(pending, std::nullopt);
  }
  std::optional<WarHeroTargeting> HeroTargeting() const override { return hero; }
  std::optional<WarItemChoice> pending;
  std::optional<WarHeroTargeting> hero;
  int taken = 0;
};

class WarMessagesTest : public ::testing::Test {
 protected:
  // The port answer is kept in war so that a test can set the waiting item and the hero's
  // targeting between calls. The own fighter's cell 12, 34 and skill 408901 turn up again in the
  // expected messages.
  void SetUp() override {
    fight = &BattleState.Create();
    Commute.Create();
    MsgSender.Create();
    war = &LayerAnswer<WarPort>(std::make_unique<WarWindow>());
    Human& hero = fight->Players[0];
    hero.ManId = 4000;
    hero.AttackSkill = 408901;
    hero.CellY = 12;
    hero.CellX = 34;
  }
  void TearDown() override {
    // The clock is a plain global that some tests set, so it is put back here along with freeing
    // the created ones.
    wb_NowTime = 0;
    FreeAllGlobals();
  }

  TLUMEK_Fight* fight = nullptr;
  WarWindow* war = nullptr;
};

TEST_F(WarMessagesTest, TheStrikeNamesTheBandOfTheMiniMap) {
  fight->BattleKind = 19;
  struct Case {
    int32_t x, y, band;
  };
  // The strike's last byte is one of four numbers belonging to the band, 4 * band - 3 to 4 * band:
  // band 22 allows 85 to 88. The point 60, 190 is the far corner that still counts.
  const Case cases[] = {{45, 14, 22}, {30, 14, 21}, {0, 0, 23}, {60, 190, 2}, {31, 138, 2}};
  for (const Case& c : cases) {
    // The choice among the four numbers is random, so several seeds are tried and only the range
    // is checked.
    for (uint32_t seed = 0; seed < 8; ++seed) {
      SeedSharedRandom(seed);
      fight->SendMapStrike(c.x, c.y);
      const std::vector<std::string> sent = TakeRawQueuedRequests();
      ASSERT_EQ(sent.size(), 2u);
      // The hero message goes before the strike. It carries the skill without its last two digits,
      // 408901 becoming 4089, and the own cell twice.
      EXPECT_EQ(
          sent[0],
          Bytes().U8(0xD1).U8(0x07).I32(4000).U16(4089).U16(12).U16(34).U16(12).U16(34).str());
      ASSERT_EQ(sent[1].size(), 3u);
      EXPECT_EQ(sent[1].substr(0, 2), "\xD1\x0E");
      const int32_t last = uint8_t(sent[1][2]);
      EXPECT_GE(last, 4 * c.band - 3) << c.x << "," << c.y;
      EXPECT_LE(last, 4 * c.band) << c.x << "," << c.y;
    }
  }
}

TEST_F(WarMessagesTest, APendingItemGoesFirstAndOnlyInTheWarMode) {
  war->pending = WarItemChoice{3, 51000};
  fight->BattleKind = 1;
  fight->SendMapStrike(45, 14);
  EXPECT_TRUE(TakeRawQueuedRequests().empty());
  EXPECT_EQ(war->taken, 0) << "the pending choice is kept";
  fight->BattleKind = 19;
  // x 61 and y 191 lie one past the last valid point. Neither call may use up the item, or the
  // strike that follows would send two messages instead of three.
  fight->SendMapStrike(61, 14);
  fight->SendMapStrike(5, 191);
  EXPECT_TRUE(TakeRawQueuedRequests().empty()) << "off the mini-map";
  fight->SendMapStrike(45, 14);
  const std::vector<std::string> sent = TakeRawQueuedRequests();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], Bytes().U8(0xD1).U8(0x06).U8(3).U16(51000).I32(0).str()) << "no own man: id 0";
  EXPECT_FALSE(war->pending);
}

TEST_F(WarMessagesTest, TheHerosClassAndSlotDecideWhatHeMayAimAt) {
  fight->BattleKind = 19;
  wb_NowTime = 50000;
  struct Case {
    WarHeroTargeting hero;
    int32_t skill;
    uint8_t row, column;
    bool allowed;
  };
  // The first value is the slot, the third the last use in milliseconds, the fourth the cooldown
  // in seconds and the last the targeting code. At time 50000 a last use of 44000 is exactly 6 s
  // old, which is enough.
  const Case cases[] = {
      {{1, 2, 45000, 6, 0}, 0, 1, 1, false},      // still cooling down: 5 s of 6
      {{1, 2, 44000, 6, 0}, 0, 1, 1, true},       // cooled down
      {{2, 0, 0, 0, 1}, 0, 12, 34, false},        // class 1, slot 2, own cell
      {{3, 0, 0, 0, 1}, 0, 12, 34, true},         // another slot
      {{1, 0, 0, 0, 3}, 408901, 12, 34, false},   // a mini-map skill on the own cell
      {{1, 0, 0, 0, 3}, 408901, 12, 35, true},    // elsewhere
      {{1, 0, 0, 0, 14}, 413601, 12, 34, false},  // the second skill of code 14
      {{1, 0, 0, 0, 15}, 0, 12, 34, true},        // no skill: not the listed one
      {{1, 0, 0, 0, 9}, 413901, 12, 34, true},    // a code without a rule
  };
  for (const Case& c : cases) {
    war->hero = c.hero;
    fight->Players[0].AttackSkill = c.skill;
    EXPECT_EQ(fight->HeroTargetAllowed(c.row, c.column), c.allowed)
        << int(c.hero.targetingCode) << " " << c.skill;
  }
  // Only 3 s have passed since time 0, less than the cooldown of 6, so the first answer can be
  // true only because a last use of 0 is treated as never used.
  wb_NowTime = 3000;
  war->hero = WarHeroTargeting{1, 2, 0, 6, 0};
  EXPECT_TRUE(fight->HeroTargetAllowed(1, 1)) << "a last use of 0: never used, not cooling";
  war->hero = WarHeroTargeting{1, 2, 1000, 6, 0};
  EXPECT_FALSE(fight->HeroTargetAllowed(1, 1));
  // The hero set above is still cooling down, so this also shows that the battle kind is asked
  // before the cooldown.
  fight->BattleKind = 1;
  EXPECT_TRUE(fight->HeroTargetAllowed(12, 34)) << "only the war mode has heroes";
}

// The check functions as the client answers them: here the function's number itself.
uint8_t Numbered(int k) {
  return uint8_t(k);
}

TEST_F(WarMessagesTest, TheRosterSumsTheBytesAfterItsSum) {
  fight->RandomBase = 13;
  SendBattleCommand(218, 0, 0);
  std::vector<std::string> sent = TakeRawQueuedRequests();
  ASSERT_EQ(sent.size(), 1u);
  const uint8_t proof = BattleProofByte(13, CheckByteByNumber);
  // With no entries the bytes after the sum are the count 0 and the proof byte, so the sum equals
  // the proof.
  EXPECT_EQ(sent[0], Bytes().U8(218).U32(proof).U8(0).U8(proof).str()) << "no NPC";

  fight->NpcCount = 3;
  // Slot 1 stays unused between two used ones: the roster must skip it and count 2, not 3.
  for (const size_t slot : {0u, 2u}) {
    Human& npc = fight->Npcs[slot];
    npc.InUse = 1;
    npc.ManId = 100000000 + int32_t(slot) * 100000 + 60001;
    npc.Camp = 2;
    npc.NameIndex = uint16_t(700 + slot);
  }
  fight->Npcs[3].InUse = 1;  // past NpcCount
  fight->SendNpcRoster(218);
  sent = TakeRawQueuedRequests();
  ASSERT_EQ(sent.size(), 1u);
  const std::string& message = sent[0];
  // One byte of message number, four of sum, then count and proof, then ten per entry: id 4, camp
  // 1, checks 3, name index 2.
  ASSERT_EQ(message.size(), 1u + 4 + 2 + 2 * 10);
  uint32_t sum = 0;
  // The sum starts at byte 5, after the message number and the sum's own four bytes.
  for (size_t i = 5; i < message.size(); ++i) sum += uint8_t(message[i]);
  EXPECT_EQ(message.substr(1, 4), Bytes().U32(sum).str());
  EXPECT_EQ(uint8_t(message[5]), 2);
  const std::array<uint8_t, 3> checks = RosterEntryChecks(100260001, 2, CheckByteByNumber);
  // The header takes 7 bytes and the first entry 10, so the second entry starts at 17. It is the
  // NPC of slot 2, with id 100000000 + 200000 + 60001.
  EXPECT_EQ(message.substr(17),
            Bytes().I32(100260001).U8(2).U8(checks[0]).U8(checks[1]).U8(checks[2]).U16(702).str());
}

TEST(RosterChecks, EachByteIsAFunctionPickedByTheEntry) {
  // The id 0x01020304 sums to 10: function 1 + 10 mod 6; camp 2: function 7 + 2.
  const std::array<uint8_t, 3> checks = RosterEntryChecks(0x01020304, 2, Numbered);
  EXPECT_EQ(checks[0], 5);
  EXPECT_EQ(checks[1], 9);
  // The third check takes in the first two, so it has to be computed last: 10 + 2 + 5 + 9 = 26, 26
  // mod 12 = 2, which picks function 3.
  EXPECT_EQ(checks[2], 1 + (10 + 2 + 5 + 9) % 12);
  EXPECT_EQ(BattleProofByte(25, Numbered), 2);
}

}  // namespace
