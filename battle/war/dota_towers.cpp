/*
 * Links NPC kinds to tower numbers and maps to the towers they show, and builds the HUD bars from
 * both. A caller writes each NPC's life, passes the NPC to Note, then asks for the map's bars and
 * draws them. Only slots are remembered; the life in a bar is read from the battle state when the
 * bars are built.
 */
#include "battle/war/dota_towers.h"

#include <array>

#include "battle/engine/battle_state.h"
#include "battle/war/war_base_damage.h"

namespace {

struct DotaTowerKind {
  int32_t kind, tower;
};
constexpr DotaTowerKind kDotaTowerKinds[] = {{60328, 1}, {60329, 2}, {60330, 3}, {60331, 4},
                                             {60332, 5}, {60880, 6}, {60881, 7}};
constexpr int32_t kDotaFirstTowerMap = 17001, kDotaLastTowerMap = 17003, kDotaTwinTowerMap = 17340;
constexpr int32_t kDotaLastMainTower = 5;

struct DotaTowerMap {
  int32_t map;
  std::array<int32_t, 2> towers;
  size_t count;
};
// The 0 beside tower 1 is padding that count keeps out of the span.
constexpr DotaTowerMap kDotaTowerMaps[] = {
    {17001, {1, 0}, 1}, {17002, {2, 3}, 2}, {17003, {4, 5}, 2}, {17340, {6, 7}, 2}};

bool OnMainTowerMap(int32_t map) {
  return map >= kDotaFirstTowerMap && map <= kDotaLastTowerMap;
}

}  // namespace

int32_t DotaTowerOfKind(int32_t kind) {
  for (const DotaTowerKind& t : kDotaTowerKinds)
    if (t.kind == kind) return t.tower;
  return 0;
}

bool IsDotaTowerMap(int32_t map) {
  return OnMainTowerMap(map) || map == kDotaTwinTowerMap;
}

int32_t DotaTowerOnMap(int32_t map, int32_t kind) {
  const int32_t tower = DotaTowerOfKind(kind);
  if (tower == 0) return 0;
  const bool mainTower = tower <= kDotaLastMainTower;
  // Kind 60880 is tower 6, so map 17340 gives 6 and map 17001 gives 0.
  return (mainTower ? OnMainTowerMap(map) : map == kDotaTwinTowerMap) ? tower : 0;
}

std::span<const int32_t> DotaTowersShown(int32_t map) {
  for (const DotaTowerMap& m : kDotaTowerMaps)
    if (m.map == map) return {m.towers.data(), m.count};
  return {};
}

void DotaTowersPresent::Note(const Human& npc, int32_t slot) {
  if (const int32_t tower = DotaTowerOfKind(npc.NpcKind); tower != 0 && npc.Life >= 1)
    slots[size_t(tower - 1)] = slot;
}

std::vector<DotaTowerBar> DotaTowerBars(const TLUMEK_Fight& state, int32_t map,
                                        const DotaTowersPresent& present) {
  std::vector<DotaTowerBar> bars;
  for (const int32_t tower : DotaTowersShown(map)) {
    const int32_t slot = present.slots[size_t(tower - 1)];
    // An absent tower still gets a bar: on 17002 with only tower 3 noted, in slot 9, the bars are
    // (0, 0) for tower 2, then slot 9 for tower 3.
    if (slot < 0) bars.push_back({0, 0, tower});
    else bars.push_back({slot, state.Npcs[size_t(slot)].Life, tower});
  }
  return bars;
}

void DrawTowerMarks(const DotaTowerBar& bar) {
  ShowBaseDamage(bar.slot, bar.life, bar.tower);
}
