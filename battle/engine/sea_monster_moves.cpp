// Where the large sea monsters start on the two monster maps, and how they walk: only along
// their own row, toward a column set off from their target's.
#include <algorithm>
#include <array>

#include "battle/engine/battle_state.h"
#include "battle/engine/sea_monsters.h"

namespace {

constexpr int32_t kFighterTarget1 = 1, kFighterTarget2 = 2;

// A start cell: the row and a column, plus the NPC slot when `bySlot`.
struct StartCell {
  int32_t row, column;
  bool bySlot;
};
struct MonsterStart {
  int32_t kind;
  uint16_t parts;  // NPC slots 0..8 as a mask; 0 every slot
  StartCell westMap, eastMap;
};
constexpr int32_t kWestMap = 990200, kEastMap = 990300;

constexpr std::array kStarts{
    MonsterStart{kShipMonster, 0, {68, 49, true}, {53, 50, true}},
    MonsterStart{kSerpentMonster, 0, {68, 49, true}, {53, 50, true}},
    MonsterStart{kOctopusMonster, 1u << 0, {35, 37, false}, {27, 34, false}},
    MonsterStart{kOctopusMonster, 1u << 1, {68, 52, false}, {53, 48, false}},
    MonsterStart{kOctopusMonster, 1u << 2 | 1u << 4 | 1u << 6 | 1u << 7, {68, 49, true},
                 {53, 46, true}},
    MonsterStart{kOctopusMonster, 1u << 3 | 1u << 5 | 1u << 8, {35, 40, true}, {27, 34, true}},
};


}  // namespace

void TLUMEK_Fight::PlaceMonster(int32_t npc) {
  if (npc < 0 || npc >= kSlots || (MapId != kWestMap && MapId != kEastMap)) return;
  Human& n = Npcs[size_t(npc)];
  for (const MonsterStart& s : kStarts) {
    if (s.kind != n.NpcKind || !PartMatches(s.parts, npc)) continue;
    const StartCell& c = MapId == kWestMap ? s.westMap : s.eastMap;
    const int32_t column = c.column + (c.bySlot ? npc : 0);
    // A slot far down the list would start past the grid: it keeps its cell.
    if (c.row > LastCell() || column > LastCell()) return;
    n.CellY = uint8_t(c.row);
    n.CellX = uint8_t(column);
    return;
  }
}

void TLUMEK_Fight::AdjustMonsterStep(int32_t npc, uint8_t& row, uint8_t& column) {
  if (BattleKind != kSeaBattle || npc < 0 || npc >= kSlots) return;
  const Human& n = Npcs[size_t(npc)];
  if (!HasHull(n.NpcKind)) return;
  if (n.TargetIndex != -1) {
    const bool atFighter = n.TargetKind == kFighterTarget1 || n.TargetKind == kFighterTarget2;
    const bool atObject = n.TargetKind == kLargeObjectTarget;
    const bool fighterKnown = atFighter && n.TargetIndex >= 0 && n.TargetIndex < MergedCount();
    const bool objectKnown = atObject && n.TargetIndex >= 0 && n.TargetIndex < kLargeObjects;
    const int32_t targetColumn =
        fighterKnown  ? Fighters[size_t(n.TargetIndex)].CellX
        : objectKnown ? LargeObjects[size_t(n.TargetIndex)].Col
                      : -1;
    int32_t offset = n.NpcKind == kSerpentMonster ? 3 : 8;
    // The octopus's upper parts keep on the far side of a fighter; the middle row stays.
    const bool upperTentacle = n.NpcKind == kOctopusMonster && n.CellY <= 36;
    if (n.NpcKind == kOctopusMonster && n.CellY == 37) offset = 0;
    if (upperTentacle && fighterKnown) offset = targetColumn >= 8 ? -8 : 0;
    if (targetColumn >= 0 && offset != 0)
      column = uint8_t(std::clamp(targetColumn + offset, 0, LastCell()));
  }
  row = n.CellY;
}
