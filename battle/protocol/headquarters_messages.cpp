// The headquarters battles: the buildings loaded onto the field as battle objects (240), the
// base of the guards' object ids (241), building life (242), a building's fire (243) and the
// event's end countdown (244).
#include <algorithm>
#include <string>

#include "base/file_log.h"
#include "base/id_ranges.h"
#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/npc_table_values.h"
#include "battle/engine/siege_kinds.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "ui/ports/housing_port.h"

namespace {

constexpr int32_t kHqIdBase = 200000000, kHqIdSpan = 100000;
constexpr size_t kObjectLifeRecord = 5;
constexpr IdRange kZoneMaps[] = {{9601, 9613}, {9701, 9705}};

// The object an id names; one past the table fails the message.
int32_t ObjectIndexOf(const BattleMessage& m, int32_t id) {
  const int32_t n = (id % kHqIdBase) / kHqIdSpan;
  if (n < 0 || n > TLUMEK_Fight::kBuildings)
    m.Fail("battle object " + std::to_string(n) + " out of the table");
  return n;
}

// The damaged looks of the towers: states 4 and 3 by the life left; other life changes nothing.
void ShowDamage(const BattleObject& o, int32_t n, int32_t life) {
  uint8_t look = 0;
  if (o.Kind >= 45023 && o.Kind <= 45028)
    look = life >= 1 && life <= 12 ? 4 : life >= 13 && life <= 25 ? 3 : 0;
  if (o.Kind == 45029 && life >= 1 && life <= 15) look = 3;
  if (look) Reach<HousingPort>().SetObjectState(n, look, n);
}

void LoadBuildings(TLUMEK_Fight& state, const BattleMessage& m) {
  const uint8_t camp = m.Byte(0);
  Reach<HousingPort>().LoadZoneSlot((state.MapId % 100) * 2);
  const auto buildings = Reach<HousingPort>().ZoneObjects();
  state.ObjectCount = int32_t(std::min<size_t>(buildings.size(), TLUMEK_Fight::kBuildings));
  for (int32_t i = 0; i < state.ObjectCount; ++i) {
    const ZoneObject& z = buildings[size_t(i)];
    // A hall's guard is the first NPC of a hall kind, whatever kind of hall it is: linking
    // another NPC would take over its own link (a mercenary's master, a mount's owner).
    state.TakeLayoutObject(i, z.kind, z.second, z.state);
    BattleObject& o = state.BattleObjects[size_t(i)];
    o.NpcRow = NpcTableValuesOf(o.Kind).Row;
    o.Camp = camp;
  }
  if (buildings.size() > size_t(TLUMEK_Fight::kBuildings))
    m.Fail(std::to_string(buildings.size()) + " buildings, the field holds 1500");
}

}  // namespace

void Receive240(TLUMEK_Fight& state, const BattleMessage& m) {
  if (!InRanges(kZoneMaps, state.MapId)) return;
  LoadBuildings(state, m);
  for (size_t at = 1; at + kObjectLifeRecord <= m.Size(); at += kObjectLifeRecord) {
    const int32_t id = m.Long(at);
    const int32_t n = ObjectIndexOf(m, id);
    BattleObject& o = state.BattleObjects[size_t(n)];
    // An object past the layout's count holds no building (its id may still be 0).
    if (!o.InUse || o.Id != id) continue;
    o.Health = m.Byte(at + 4);
    ShowDamage(o, n, o.Health);
    if (o.Health < 1) state.DestroyBattleObject(n, n);
  }
  state.RosterChanged = 1;
}

// An index past the object table would name no hall (and overflow the guards' ids): refused.
void Receive241(TLUMEK_Fight& state, const BattleMessage& m) {
  const int32_t index = m.Word(0);
  if (index > TLUMEK_Fight::kBuildings)
    m.Fail("hall object " + std::to_string(index) + " off the table");
  state.LinkedObjectIndex = index;
}

void Receive242(TLUMEK_Fight& state, const BattleMessage& m) {
  for (size_t at = 0; at + kObjectLifeRecord <= m.Size(); at += kObjectLifeRecord) {
    const int32_t id = m.Long(at);
    const int32_t n = ObjectIndexOf(m, id);
    BattleObject& o = state.BattleObjects[size_t(n)];
    if (!o.InUse || o.Id != id) continue;
    o.Health = m.Byte(at + 4);
    const bool burns = IsTrapKind(o.Kind);
    if (burns) {
      // A burning building is never destroyed here: its fire starts again.
      o.AnimFrame = 0;
      Reach<HousingPort>().ClearDrawBuildingFlag();
      o.FireState = 2;
    }
    ShowDamage(o, n, o.Health);
    if (o.Health >= 1 || burns) continue;
    state.DestroyBattleObject(n, n);
    state.RosterChanged = 1;
  }
}

void Receive243(TLUMEK_Fight& state, const BattleMessage& m) {
  BattleObject& o = state.BattleObjects[size_t(ObjectIndexOf(m, m.Long(0)))];
  const uint8_t burning = m.Byte(4), argA = m.Byte(5), argB = m.Byte(6);
  if (!o.InUse) return;
  o.FireState = burning;
  o.TargetRow = argA;
  o.TargetCol = argB;
}

void Receive244(TLUMEK_Fight& state, const BattleMessage& m) {
  state.EventKind = m.Byte(0);
  if (state.EventEnding) return;
  state.EventEnding = 1;
  if (state.ResultCode() == 0) state.ResultTimer.Reset();
}
