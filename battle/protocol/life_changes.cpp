// Message 216: fighters' new life: the change shown over them, deaths checked, the own role's
// life kept with the own fighter's and the money gained told.
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_fields.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/fighter_lookups.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr size_t kLifeFirstRecordAt = 1, kLifeRecordSize = 8, kLifeValueAt = 4;
constexpr uint8_t kLifeBlinkingEffect = 20;
constexpr int32_t kLifePlayers = 1, kLifeNpcs = 2;

// A difference that leaves 32 bits fails the message.
int32_t LifeDifference(const BattleMessage& message, int64_t a, int64_t b) {
  const int64_t d = a - b;
  if (d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max())
    message.Fail("life difference out of range");
  return int32_t(d);
}

// The blinking effect goes out at every second change, in the merged copy too.
void ToggleBlink(TLUMEK_Fight& state, Human& h) {
  if (h.EffectKind != kLifeBlinkingEffect) return;
  h.EffectToggle = h.EffectToggle ? 0 : 1;
  if (h.EffectToggle) return;
  h.EffectKind = 0;
  if (const int32_t merged = state.FindFighterById(h.ManId); merged >= 0)
    state.Fighters[size_t(merged)].EffectKind = 0;
}

// A living fighter takes the new life and shows the change; a dead one keeps its record.
void ShowLifeChange(TLUMEK_Fight& state, const BattleMessage& message, Human& h, int32_t life,
                    bool player) {
  if (h.Life <= 0) return;
  if (life < h.Life) h.HurtEffect = 1;
  if (life > h.Life) h.HealEffect = 1;
  h.DamagePending = LifeDifference(message, h.Life, life);
  for (size_t j = 0; player && j < h.DamagePart.size(); ++j) {
    if (!h.DamagePartSet[j]) continue;
    h.DamagePending = LifeDifference(message, h.DamagePending, h.DamagePart[j]);
    h.DamagePart[j] = 0;
  }
  h.Life = life;
  if (player && h.Life > h.MaxLife) h.MaxLife = h.Life;
  h.DamageColumnStep = 1;
  ToggleBlink(state, h);
}

// False when the message ends here (battle kind 31 reports a player's life 0 first).
bool SetPlayerLife(TLUMEK_Fight& state, const BattleMessage& message, int32_t id, int32_t life) {
  const int32_t slot = FindListedPlayer(state, id);
  if (slot < 0) return true;
  Human& h = state.Players[size_t(slot)];
  if (life == 0 && state.BattleKind == 26) life = h.Life;
  if (life == 0 && state.BattleKind == 31) return false;
  if (h.Life > 0) {
    ShowLifeChange(state, message, h, life, true);
    Reach<BattlePort>().CheckDeath(kLifePlayers, slot);
  }
  const uint8_t kind = state.BattleKind;
  if (slot == 0 && kind != 11 && kind != 13 && kind != 15) {
    if (wb_Role1) wb_Role1->qi = life;
    if (Twb_Man* own = GetOwnMan()) own->recordValue = uint32_t(life);
  }
  state.SyncPending = 1;
  return true;
}

void SetNpcLife(TLUMEK_Fight& state, const BattleMessage& message, int32_t id, int32_t life) {
  const int32_t slot = NpcSlotOf(message, id);
  if (BattleTraceWanted()) {
    char line[40];
    std::snprintf(line, sizeof line, "%d %d", state.Npcs[size_t(slot)].ManId, life);
    AppendBattleLog(line);
  }
  Human* npc = FindNpcFighter(state, message, id);
  if (!npc || npc->Life <= 0) return;
  ShowLifeChange(state, message, *npc, life, false);
  state.UpdateObjectHealth(slot, life);
  state.CheckNpcRetreat(slot);
  Reach<BattlePort>().CheckDeath(kLifeNpcs, slot);
}

// The money the own role gained since the last notice.
void TellMoneyGained(Human& own) {
  if (!wb_Role1) return;
  const uint32_t money = wb_Role1->money;
  if (own.MoneySeen == 0 || own.MoneySeen >= money || own.Dead) return;
  char text[48];
  std::snprintf(text, sizeof text, "得到金钱%u两", money - own.MoneySeen);
  Reach<ChatPort>().AddNotice(text, 0);
  own.MoneySeen = money;
}


}  // namespace

void Receive216(TLUMEK_Fight& state, const BattleMessage& message) {
  if (message.Size() == 0) return;
  const size_t count = (message.Size() - kLifeFirstRecordAt) / kLifeRecordSize;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kLifeFirstRecordAt + kLifeRecordSize * i;
    const int32_t id = message.Long(at), life = message.Long(at + kLifeValueAt);
    if (IsNpcFighterId(id)) {
      SetNpcLife(state, message, id, life);
    } else if (!SetPlayerLife(state, message, id, life)) {
      return;
    }
  }
  TellMoneyGained(state.Players[0]);
  // The race-like battles' results are the result rules' own.
  if (!state.IsRaceBattle()) state.ResultCheckRequest = 1;
}
