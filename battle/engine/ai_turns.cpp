// An NPC's AI turn: who may think for it, whether it acts this step, and whether it rests,
// goes after a target or wanders.
#include <climits>
#include <cstdint>

#include "base/id_ranges.h"
#include "base/list_has.h"
#include "base/shared_random.h"
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/sea_monsters.h"

namespace {

constexpr int32_t kNeverDecides = 42102;
constexpr uint16_t kResultOver = 6;
constexpr uint16_t kLifeRuleEnds[] = {11, 22, 111, 222};
constexpr uint8_t kMinGauge = 43;
constexpr IdRange kWanderOnly[] = {{60725, 60734}};

// Who acts how often in a battle kind; the first row of the kind whose NPC matches decides.
struct ActChance {
  uint8_t battleKind;
  int32_t map;  // 0: any map
  int32_t first, last;  // the kinds
  int32_t extraKind;  // a kind outside the range the row also covers, 0: none
  int32_t range;      // acts when random(range) < 2; 0 never, -1 always
};
constexpr ActChance kActChances[] = {
    {14, 1739900, 38779, 38779, 0, 0},
    {14, 1713400, 60735, 60738, 0, 8},
    {14, 1713400, 60725, 60734, 0, 3},
    {19, 0, 60266, 60266, 0, 8},
    {19, 0, 60268, 60268, 0, 8},
    {19, 0, 60272, 60272, 0, 8},
    {19, 0, 60318, 60326, 0, 20},
    {20, 0, 60393, 60399, 60979, 8},
    {27, 0, 60393, 60399, 60979, 8},
    {21, 0, 60450, 60455, 0, 8},
    {29, 0, 60991, 60991, 0, -1},
    {29, 0, 0, INT32_MAX, 0, 0},
};

bool Draws(int32_t range) {
  if (range == 0) return false;
  return range < 0 || SharedRandom(range) < 2;
}

}  // namespace

bool TLUMEK_Fight::AiShouldAct(int32_t slot) {
  const Human& n = Npcs[size_t(slot)];
  for (const ActChance& c : kActChances) {
    if (c.battleKind != BattleKind || (c.map != 0 && c.map != MapId)) continue;
    if (n.NpcKind != c.extraKind && (n.NpcKind < c.first || n.NpcKind > c.last)) continue;
    return Draws(c.range);
  }
  return SharedRandom(NpcCount / 10 + 5) < 2;
}

void TLUMEK_Fight::AiDecide(int32_t slot) {
  Human& n = Npcs[size_t(slot)];
  if (n.PlayerControlled != 0 || n.NpcKind == kNeverDecides || ResultCode() == kResultOver) return;
  const Human& own = Players[0];
  // Every client thinks for its own mercenary; the host thinks for all other NPCs.
  if (n.NpcKind == Human::kMercenaryKind) {
    if (n.LinkId != own.ManId || own.Life <= 1) return;
  } else if (NpcThinker == 0) {
    return;
  }
  const uint8_t mode = CampRules[0].RuleMode;
  if (mode == 1 && (n.Life <= 1 || ListHas(kLifeRuleEnds, ResultCode()))) return;
  if (mode > 1) return;
  if (n.Gauge < kMinGauge || !AiShouldAct(slot)) return;
  if (AiMercenaryWantsRest(slot) || AiWantsRest(slot)) {
    AiRest(slot);
    return;
  }
  int32_t distance = 0;
  int32_t target = -1;
  const bool largeMonster = IsLargeSeaMonster(n.NpcKind);
  const bool objectSeeker = n.NpcKind >= 47001 && n.NpcKind <= 49999;
  if (ListHas(kSiegePieceKinds, n.NpcKind)) {
    target = ChooseObjectTarget(slot, distance);
    if (target == -1) target = AiChooseAction(slot, distance);
  } else if (objectSeeker) {
    target = AiChooseAction(slot, distance);
    if (target == -1) target = ChooseObjectTarget(slot, distance);
  } else if (largeMonster) {
    target = ChooseLargeObjectTarget(slot, distance);
    if (target == -1) target = AiChooseAction(slot, distance);
  } else {
    target = AiChooseAction(slot, distance);
  }
  if (InRanges(kWanderOnly, n.NpcKind)) target = -1;
  // The NPCs that choose between fighters and objects: the action reads the stored target with
  // the kind the choice just set, so it is stored first, or last turn's index would be read as
  // another kind's (another object's column, or a fighter's index as an object's).
  if (largeMonster || objectSeeker || ListHas(kSiegePieceKinds, n.NpcKind)) n.TargetIndex = target;
  if (target != -1)
    AiExecuteAction(slot, target, distance);
  else
    AiIdle(slot);
  n.TargetIndex = target;
}
