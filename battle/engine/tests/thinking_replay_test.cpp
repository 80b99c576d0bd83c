// A battle of kind 1 on the thinking client replayed step by step: 200 NPCs, half of each camp,
// all thinking (targets, closing in, strikes, wandering), with the own fighter among camp 1.
// Each step's state text must match the stored digests, and two runs agree, the state and the
// messages sent alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/port.h"
#include "base/shared_random.h"
#include "battle/engine/battle_answers.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/battle_replay.h"
#include "battle/engine/tests/stored_replay.h"
#include "battle/engine/tests/thinking_npcs.h"
#include "battle/stage/battle_screen.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kThinkingOwnId = 10001;
constexpr int32_t kThinkingNpcs = 200, kBlockSide = 10;
constexpr int32_t kThinkingStartMs = 5000;
constexpr int32_t kThinkingSteps = 400;
constexpr uint8_t kThinkingGrid = 60;

// The own fighter beside camp 1; the camps' 10 x 10 blocks five columns apart.
void SetUpThinkingBattle(TLUMEK_Fight& fight) {
  OpenField(fight, kThinkingGrid);
  fight.BattleKind = 1;
  fight.ResetView();
  fight.NpcThinker = 1;
  fight.PlayerCount = 1;
  fight.NpcCount = kThinkingNpcs;
  PlaceOwnFighter(fight, 500, 25, 14);
  PlaceFacingCamps(fight, 100, 20, kBlockSide, 17, 32);
  FinishThinkingField(fight);
}

std::string ThinkingReplayPath() {
  return std::string(WB_BATTLE_REPLAYS) + "/kind1_thinking_npcs.txt";
}

class ThinkingReplayTest : public ::testing::Test {
 protected:
  std::vector<std::string> Run() {
    FakeClock clock;
    TempDir dir;
    LoadThinkingNpcRow(dir);
    InstallBattleAnswers();
    wb_Role1.Create().roleId = kThinkingOwnId;
    ManManager.Create(kThinkingOwnId).AddOwnMan();
    Commute.Create().connected = true;
    MsgSender.Create();
    BattleScreen.Create().ObjectsPlaced = 1;
    TLUMEK_Fight& fight = BattleState.Create();
    SetUpThinkingBattle(fight);
    clock.Advance(kThinkingStartMs);
    SeedSharedRandom(92);
    std::vector<std::string> texts = RunReplay(clock, fight, {}, kThinkingSteps);
    sent = TakeRawQueuedRequests();
    FreeAllGlobals();
    return texts;
  }

  static uint32_t Long(const std::string& m, size_t at) {
    return uint32_t(uint8_t(m[at])) | uint32_t(uint8_t(m[at + 1])) << 8 |
           uint32_t(uint8_t(m[at + 2])) << 16 | uint32_t(uint8_t(m[at + 3])) << 24;
  }
  // The camp of an NPC by its id's slot (camp 1 below 100); 0 for another id.
  static int32_t CampOf(uint32_t id) {
    const int64_t slot = (int64_t(id) - BattleFighters::kNpcIdBase) / BattleFighters::kNpcSlotSpan;
    return slot < 0 || slot >= kThinkingNpcs ? 0 : slot < kThinkingNpcs / 2 ? 1 : 2;
  }

  // The NPCs of the camp that sent messages of the code ([code][id:4] ...).
  std::set<uint32_t> Senders(uint8_t code, int32_t camp) const {
    std::set<uint32_t> ids;
    for (const std::string& m : sent)
      if (m.size() >= 5 && uint8_t(m[0]) == code && CampOf(Long(m, 1)) == camp)
        ids.insert(Long(m, 1));
    return ids;
  }

  std::vector<std::string> sent;
};

TEST_F(ThinkingReplayTest, EveryStepMatchesTheStoredDigests) {
  ExpectStoredReplay(ThinkingReplayPath(), StoredReplayForm(Run(), {kThinkingSteps - 1}));
}

TEST_F(ThinkingReplayTest, TwoRunsAgreeAndTheNpcsCloseInAndStrike) {
  const std::vector<std::string> first = Run();
  const std::vector<std::string> firstSent = sent;
  const std::vector<std::string> second = Run();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "step " << i;
  EXPECT_EQ(firstSent, sent);
  // Many NPCs of both camps walked (212) and struck (215) on their own.
  for (const int32_t camp : {1, 2}) {
    EXPECT_GE(Senders(212, camp).size(), size_t(kThinkingNpcs / 10)) << camp;
    EXPECT_GE(Senders(215, camp).size(), size_t(kThinkingNpcs / 20)) << camp;
  }
}

}  // namespace
