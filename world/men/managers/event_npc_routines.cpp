/*
 * Turns a click on certain NPC kinds into a field action request, tests the own map against a
 * recorded side, and permutes the places of a few NPCs. The first two look their number up in
 * constant range tables and compare the row found with the event mode or side held in NpcRules.
 * Without NpcRules the mode counts as 0 and no side matches. The shuffle works directly on the
 * manager's NPC objects.
 */
#include "world/men/managers/event_npc_routines.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/shared_random.h"
#include "net/requests_role.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/role/role_routines.h"

namespace {

struct EventEffectRange {
  uint16_t first, last;
  uint8_t mode;
  int32_t effect;
  bool paired;  // the coin adds 0 or 1
};

constexpr EventEffectRange kEventEffects[] = {
    {60028, 60028, 2, 18003, false}, {60029, 60029, 2, 18004, false},
    {60032, 60034, 2, 18011, true},  {60035, 60037, 2, 18014, true},
    {60044, 60053, 2, 18018, false}, {60030, 60030, 1, 18001, false},
    {60031, 60031, 1, 18002, false}, {60038, 60040, 1, 18005, true},
    {60041, 60043, 1, 18008, true},  {60054, 60063, 1, 18017, false},
};

struct MapSide {
  int32_t first, last;
  uint8_t side;
};

constexpr MapSide kMapSides[] = {
    {3300, 3305, 1}, {3307, 3307, 1}, {3309, 3317, 1}, {3320, 3321, 1},
    {1300, 1306, 2}, {1309, 1317, 2}, {2800, 2805, 3}, {2822, 2829, 3},
    {8100, 8107, 4}, {8115, 8117, 4}, {8120, 8124, 4},
};

bool Selected(int32_t selector, uint16_t kind) {
  return selector == 1 ? kind == 41231 : kind == 41073 || kind == 41074;
}

}  // namespace

// The ranges do not overlap, so a kind's one row settles the answer, even when its mode differs.
// Kind 60033 with coin 1 gives 18011 + 1 = 18012 under mode 2, and 0 under mode 1.
int32_t NpcEventEffect(uint16_t kind, uint8_t eventMode, int32_t coin) {
  for (const EventEffectRange& range : kEventEffects) {
    if (kind < range.first || kind > range.last) continue;
    if (range.mode != eventMode) return 0;
    return range.effect + (range.paired ? coin : 0);
  }
  return 0;
}

void PickNpcEventEffect(uint16_t kind, uint16_t x, uint8_t mode, uint16_t y) {
  // Drawn ahead of the checks, so a click that sends nothing uses up a draw too.
  const int32_t coin = SharedRandom(2);
  const int32_t effect = NpcEventEffect(kind, NpcRules ? NpcRules->huntKind : 0, coin);
  if (effect == 0 || !RoleSender()) return;
  RoleRequests::FieldAction action;
  action.opponent = 0;
  action.s1 = 1;
  action.s2 = 1;
  // The kind travels in two bytes, the low one here and the high one in s3: 60033 becomes 129 and
  // 234.
  action.opponentIsMan = uint8_t(kind & 0xFF);
  action.battleKind = 3;
  action.s3 = uint8_t(kind >> 8);
  action.battleType = mode;
  action.ground = effect;
  action.random = SharedRandom(99999);
  action.eventNumber = x;
  action.extra = y;
  RoleSender()->SendFieldAction(action);
}

bool MapSideMatches() {
  const int32_t map = NpcOwnMap();
  // Gaps between the ranges belong to no side: map 3306 gives false although 3305 and 3307 are on
  // side 1.
  for (const MapSide& range : kMapSides) {
    if (map >= range.first && map <= range.last) {
      return NpcRules && NpcRules->huntMapGroup == range.side;
    }
  }
  return false;
}

void ShuffleEventNpcs(int32_t selector) {
  if (!NpcManager || (selector != 1 && selector != 2)) return;
  const size_t wanted = selector == 1 ? 4 : 5;
  std::vector<Twb_NPC*> npcs;
  for (const auto& npc : NpcManager->Items) {
    if (npcs.size() == wanted) break;
    if (npc && Selected(selector, npc->NpcNo)) npcs.push_back(npc.get());
  }
  // A permutation of the NPCs found; with fewer than wanted, each keeps to the places found.
  std::vector<int32_t> order;
  // Digits count from 1, and those beyond the NPCs found are skipped. With three NPCs, "3142"
  // gives the order 2, 0, 1.
  for (char digit : ShuffleNumberText(int32_t(wanted), 0)) {
    const int32_t k = digit - '1';
    if (k >= 0 && size_t(k) < npcs.size()) order.push_back(k);
  }
  // The loop below indexes order once per NPC, so a shorter order must stop here.
  if (order.size() != npcs.size()) return;
  // All places are copied out before any NPC is written; swapping in place would overwrite places
  // still needed.
  std::vector<std::pair<int32_t, int32_t>> places(npcs.size());
  for (size_t k = 0; k < npcs.size(); ++k) places[size_t(order[k])] = {npcs[k]->X, npcs[k]->Y};
  for (size_t j = 0; j < npcs.size(); ++j) {
    npcs[j]->X = npcs[j]->HomeX = places[j].first;
    npcs[j]->Y = npcs[j]->HomeY = places[j].second;
  }
}
