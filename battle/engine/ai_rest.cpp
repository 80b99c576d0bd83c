// Whether an NPC rests instead of acting, and the rest itself (reported as the rest command).
#include <algorithm>
#include <cstdint>

#include "base/id_ranges.h"
#include "base/list_has.h"
#include "base/shared_random.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_state.h"
#include "world/role/own_role.h"

namespace {

constexpr size_t kConfused = 10, kNoRestA = 2, kNoRestB = 8;
constexpr uint8_t kStateReport = 222, kRestCommand = 9;
constexpr double kMinVitalShare = 0.2;
constexpr uint8_t kAlwaysRestsStance = 3;
constexpr uint8_t kNoRestBattle = 19;
constexpr IdRange kNeverRest[] = {{Human::kMercenaryKind, Human::kMercenaryKind},
                                  {48004, 48004},
                                  {44003, 44007},
                                  {44009, 44999},
                                  {41391, 41399},
                                  {40000, 40999}};

// The own role is too drained to spare the rest: a maximum of 0 counts as drained.
bool OwnRoleDrained() {
  if (!wb_Role1) return true;
  const auto share = [](double value, double max) { return max > 0 ? value / max : 0.0; };
  return share(wb_Role1->jing, wb_Role1->jingMax) < kMinVitalShare ||
         share(wb_Role1->shen, wb_Role1->shenMax) < kMinVitalShare;
}

}  // namespace

bool TLUMEK_Fight::AiMercenaryWantsRest(int32_t slot) {
  const Human& n = Npcs[size_t(slot)];
  if (n.NpcKind != Human::kMercenaryKind) return false;
  const Human& own = Players[0];
  const bool confused = own.Statuses[kConfused] != 0;
  // While its master keeps a clear head the master's own mercenary turn is always a rest.
  if (n.LinkId == own.ManId && n.LinkIndex != -1 && !confused) return true;
  if (!confused || n.LinkIndex == -1 || SharedRandom(10) != 0) return false;
  if (OwnRoleDrained() || SharedRandom(2) != 0) return false;
  if (n.LinkIndex < 0 || n.LinkIndex >= MergedCount()) return false;
  const int32_t r = SharedRandom(5) + 1;
  const Human& master = Fighters[size_t(n.LinkIndex)];
  return r < master.MaxLife / std::max(master.Life + 1, 1);
}

bool TLUMEK_Fight::AiWantsRest(int32_t slot) {
  const Human& n = Npcs[size_t(slot)];
  if (InRanges(kNeverRest, n.NpcKind)) return false;
  if (n.Statuses[kNoRestA] != 0 || n.Statuses[kNoRestB] != 0) return false;
  if (SharedRandom(6) != 0 && n.AiBehaviour != kAlwaysRestsStance) return false;
  const int32_t r = SharedRandom(9) + 1;
  // A life below 0 would divide by 0: it counts as the lowest life.
  return r < n.MaxLife / std::max(n.Life + 1, 1);
}

void TLUMEK_Fight::AiRest(int32_t slot) {
  Human& n = Npcs[size_t(slot)];
  Human& own = Players[0];
  if (n.NpcKind == Human::kMercenaryKind) {
    // The mercenary's rest is its master's: the master's state carries the rest command.
    own.ActionCode = kRestCommand;
    SendBattleCommand(kStateReport, 0, 0);
    own.ActionCode = 0;
    n.Gauge = 0;
    own.Gauge = 0;
    return;
  }
  if (ListHas(kSiegePieceKinds, n.NpcKind) || BattleKind == kNoRestBattle) return;
  n.ActionCode = kRestCommand;
  SendBattleCommand(kStateReport, 1, slot);
  n.ActionCode = 0;
  n.Gauge = 0;
}
