// The fixed cell sets of the battle maps and the war scenes: each a list of runs of cells, keyed
// by the map or scene number.
#pragma once

#include <cstdint>
#include <span>

// Rows top..bottom by columns left..right.
struct CellRun {
  uint8_t top, bottom, left, right;
};
// The runs of one map or scene; a second number shares them (0: none).
struct KeyedCells {
  int32_t key, alsoKey;
  std::span<const CellRun> runs;
};
// Cells of a war scene closed only while the NPC of the kind lives; farSide also closes the
// columns behind the wall on the side away from the own fighter.
struct GatedCells {
  int32_t scene;
  uint16_t npcKind;
  std::span<const CellRun> runs;
  bool farSide;
};

enum class MapCellSet : uint8_t {
  HqClosedArea,
  NpcBarrierA,
  NpcBarrierB,
  WarNpcBarrier,
  WarOwnBarrier,
  WallLine,
  EscapeA,
  MarkedTeleport,
  MarkedEscape,
  TeleportA,
  TeleportB,
  TeleportC,
};

bool InRuns(std::span<const CellRun> runs, int32_t row, int32_t column);
// False for a number the set has no entry for.
bool InCellSet(MapCellSet set, int32_t key, int32_t row, int32_t column);
// The gated cells of the NPCs' barrier or of the own fighter's.
std::span<const GatedCells> GatedWarCells(bool ownBarrier);
