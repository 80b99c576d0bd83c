// Formations the server sets (236) and their members' values (238), and its question for the
// movement lag (237).
#include "base/port.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/formation_table.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/fighter_lookups.h"
#include "ui/ports/chat_port.h"

namespace {

constexpr size_t kFormationRecord = 8, kMemberRecord = 14;
constexpr uint8_t kMoveLag = 237;
constexpr int32_t kFormationMarks = 4;  // the range-marking mode of a formation's cells

int32_t ListedPlayer(const TLUMEK_Fight& state, int32_t id) {
  return FindPlayerSlot(state, id, 0, int32_t(state.PlayerCount) - 1);
}

}  // namespace

void Receive236(TLUMEK_Fight& state, const BattleMessage& m) {
  for (size_t at = 0; at + kFormationRecord <= m.Size(); at += kFormationRecord) {
    const int32_t slot = ListedPlayer(state, m.Long(at));
    if (slot < 0) continue;
    Human& p = state.Players[size_t(slot)];
    const int32_t skill = m.Long(at + 4);
    // A leader laying anew (turned, or the same formation chosen again) gives up his old cells
    // first: they would otherwise stand in the new cells' way and the formation would fail.
    if (p.FormationSkill != 0 && skill != 0) {
      p.FormationSkill = 0;
      state.MarkRange(kFormationMarks, slot);
    }
    p.FormationSkill = skill;
    if (p.FormationSkill == 0) {
      state.ReleaseFormation(slot);
      continue;
    }
    // The formation's room around its leader, then its cells marked.
    state.FloodMoveCost(p.CellY, p.CellX, p.Camp, 0, p.MoveRange);
    state.FormationShort = 0;
    state.MarkRange(kFormationMarks, slot);
    if (slot != 0) continue;
    state.CountFormationCells();
    if (state.FormationShort) {
      Reach<ChatPort>().AddNotice("空间不足,布阵失败", 0);
      // The cells it marked go with it.
      state.BreakOwnFormation();
    } else {
      Reach<ChatPort>().AddNotice("布阵成功", 0);
    }
  }
  state.PlayersMoved = 1;
}

void Receive237(TLUMEK_Fight&, const BattleMessage&) {
  SendBattleCommand(kMoveLag, 0, 0);
}

void Receive238(TLUMEK_Fight& state, const BattleMessage& m) {
  for (size_t at = 0; at + kMemberRecord <= m.Size(); at += kMemberRecord) {
    const int32_t slot = ListedPlayer(state, m.Long(at));
    if (slot < 0) continue;
    Human& p = state.Players[size_t(slot)];
    p.FormationSlotSkills[0] = 0;
    p.FormationSlotSkills[2] = m.Word(at + 4);
    p.FormationSlotSkills[3] = m.Word(at + 6);
    p.FormationSlotSkills[4] = m.Word(at + 8);
    p.FormationSlotSkills[11] = FormationBareHandSkill(m.Word(at + 10));
    p.FormationId = int32_t(m.Word(at + 12)) * 100 + 1;
    if (slot == 0 && p.FormationSkill != p.FormationId) state.BreakOwnFormation();
  }
  state.PlayersMoved = 1;
}
