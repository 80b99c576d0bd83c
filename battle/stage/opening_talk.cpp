// The lines spoken before a duel (battle kind 6) or a kind-9 field battle begins.
#include <algorithm>
#include <iterator>

#include "base/port.h"
#include "battle/stage/battle_screen.h"
#include "world/role/own_role_id.h"

namespace {

constexpr uint8_t kDuel = 6, kFieldBattleWithTalk = 9;
constexpr int32_t kNoSpeaker = -1;

// Kind 9: the narrator, then NPC 38520.
constexpr TalkLine kFieldBattleTalk[] = {{uint16_t(kNoSpeaker), 50475, {}}, {38520, 50476, {}}};

}  // namespace

void TLUMEK::PrepareOpeningTalk() {
  if (!BattleState) return;
  TLUMEK_Fight& state = *BattleState;
  if (state.BattleKind == kFieldBattleWithTalk) {
    for (size_t i = 0; i < std::size(kFieldBattleTalk); ++i)
      state.TalkLines[i] = kFieldBattleTalk[i];
    return;
  }
  if (state.BattleKind != kDuel) return;
  state.RebuildFighterList();
  const int32_t own = OwnRoleId();
  const Human* own0 = state.PlayerCount > 0 ? &state.Players[0] : nullptr;
  const int32_t limit = std::min<int32_t>(state.SlotCount, state.MergedCount());
  for (int32_t i = 0; i < limit; ++i) {
    const Human& f = state.Fighters[size_t(i)];
    if (f.InUse && f.NpcKind != 0 && f.NpcKind != own && (!own0 || f.Camp != own0->Camp)) {
      state.DuelOpponent = uint8_t(i);
      break;
    }
  }
  // The lines name each side's sect through the battle drawing's sect speakers and texts.
  NotBuilt("SectSpeaker");
}
