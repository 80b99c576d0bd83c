// A battle's field from a scene of the world: which scene and battle area the battle kind and
// map name, the field's size and cell anchors, and the cell flags with each kind's changes to
// its start and exit cells.
#include <algorithm>
#include <string>

#include "base/file_log.h"
#include "battle/engine/battle_kinds.h"
#include "battle/stage/battle_files.h"
#include "battle/stage/battle_screen.h"
#include "world/scene/scene_handle.h"

namespace {

constexpr int32_t kSceneAreas = 10;

bool Between(int32_t v, int32_t low, int32_t high) {
  return v >= low && v <= high;
}

// The kinds that take a battle area of the scene "g" + (map div 100), the area the last two
// digits of the map name.
bool NumberedAreaKind(int32_t kind) {
  return ListHas({1, 6, 7, 8, 10, 12, 14, 29, 31, 32}, kind) || Between(kind, 17, 27);
}

// The headquarters battles' start rows 20 and 93: the two sides swap, and only the gates stay
// start cells, which are the exit cells too.
void ZoneStartCell(CellFlags& cell, int32_t cellY, int32_t cellX) {
  if (cell.StartSide >= 1 && cell.StartSide <= 3) cell.StartSide = uint8_t(3 - cell.StartSide);
  if (cellY == 20) {
    if (cellX < 54 || cellX > 67 || Between(cellX, 59, 62)) cell.StartSide = 0;
    if (Between(cellX, 54, 67)) cell.ExitCell = 1;
  } else if (cellY == 93) {
    if (cellX < 54 || cellX > 74) cell.StartSide = 0;
    if (Between(cellX, 54, 74)) cell.ExitCell = 1;
  }
}

// The ship of map 990300: the deck's edge and stern are cut off, row 27 joins the deck.
void ShipDeckCell(CellFlags& cell, int32_t cellY, int32_t cellX) {
  if (cellY == 26 || (cellX < 40 && cellY > 42)) cell.Exists = 0;
  if (cellY == 27 && Between(cellX, 31, 43)) cell.Exists = 1;
  if (cellY == 27 && cellX == 34) cell.StartSide = 2;
}

}  // namespace

// The scene name by battle kind and map; empty when the kind loads none. Sets the area and the
// battle map header the kind takes from the map number.
std::string TLUMEK::FieldSceneName(int32_t map) {
  TLUMEK_Fight& state = *BattleState;
  const int32_t kind = state.BattleKind;
  if (kind == 4 || kind == 9) {
    AreaIndex = 0;
    state.FieldLayout = uint8_t(map / 1000 % 10);
    state.MapUnits = map % 100;
    state.FieldType = map / 100 % 10;
    if (state.FieldType == 3 && map / 1000 == 10) return "g" + std::to_string(map % 100 + 11300);
    if (state.FieldType == 2) return "g" + std::to_string(map / 1000 * 1000 + map % 100);
    return "g" + std::to_string(map);
  }
  if (NumberedAreaKind(kind) && !IsSiegeMap(state.MapId)) {
    AreaIndex = uint8_t(std::clamp(map % 100, 0, 255));
    return "g" + std::to_string(map / 100);
  }
  if (ListHas({5, 11, 12, 15}, kind) || (kind == 13 && IsSiegeMap(map))) {
    state.SceneMapNumber = map / 100;
    // The headquarters scenes hold their field in area 0.
    AreaIndex = 0;
    return "g" + std::to_string(map);
  }
  if (kind == 13) {
    AreaIndex = 0;
    return "g" + std::to_string(map / 100);
  }
  return {};
}

void TLUMEK::LoadFieldScene(int32_t map) {
  if (!BattleState) return;
  TLUMEK_Fight& state = *BattleState;
  const int32_t kind = state.BattleKind;
  if (kind == 6 || kind == 9) PrepareOpeningTalk();
  const std::string scene = FieldSceneName(map);
  auto noField = [&state](const std::string& why) {
    WriteClientLog("The battle field " + why + ": the field has no cells");
    ClearBattleField(state);
  };
  if (!SceneHandle) return noField("has no scene loader");
  if (!scene.empty() && !SceneHandle->LoadScene(scene))
    return noField("names the scene \"" + scene + "\", which does not load");
  if (AreaIndex >= kSceneAreas)
    return noField("names battle area " + std::to_string(AreaIndex) + " of map " +
                   std::to_string(map));
  if (AreaIndex >= SceneHandle->placeCount)
    return noField("names battle area " + std::to_string(AreaIndex) + ", which the scene lacks");
  const SceneBattlePlace& area = SceneHandle->Place(AreaIndex);
  if (!TakeAreaEdges(state, area)) return;
  if (kind == 14 && map == 819100) {
    state.FieldWidth += 30;
    state.FieldHeight += 30;
    if (state.FieldHeight >= kMaxFieldHeight)
      return noField("of map 819100 is 4096 pixels high or more");
  }
  // The set-up that follows anchors the cells on this grid.
  state.GridSize = TLUMEK_Fight::GridSizeFor(state.FieldHeight);
  const int32_t last = state.GridSize;
  CopyAreaCells(state, area, last);
  AdjustStartCells(area);
}

// Each kind's changes to the copied start and exit cells, then the restoring of the start area
// when thinning left too few start cells.
void TLUMEK::AdjustStartCells(const SceneBattlePlace& area) {
  TLUMEK_Fight& state = *BattleState;
  const int32_t kind = state.BattleKind, map = state.MapId, last = state.GridSize;
  const bool zoneKind = IsZoneBattle(kind, map);
  const bool fieldKind =
      (ListHas({1, 4, 9, 12, 13, 14, 17, 29, 31}, kind) || Between(kind, 20, 27)) &&
      !IsSiegeMap(map);
  const bool thinnedKind = ListHas({1, 14, 17, 29, 31}, kind) || Between(kind, 20, 27);
  for (int32_t y = 0; y <= last; ++y) {
    for (int32_t x = 0; x <= last; ++x) {
      CellFlags& cell = state.CellFlagsAt(y, x);
      if (kind == 20) {
        if (cell.ExitCell == 1) cell.ExitCell = 0;
        if (y == 90 && Between(x, 74, 81)) cell.ExitCell = 1;
      }
      if (!state.IsStartCellAllowed(y, x)) continue;
      if (zoneKind) ZoneStartCell(cell, y, x);
      if (kind == 7 && cell.StartSide != 0) cell.StartSide = uint8_t(3 - cell.StartSide);
      if (kind == 8 && map == 990300) ShipDeckCell(cell, y, x);
      if (!fieldKind) continue;
      if (state.FieldType == 2) {
        if ((state.FieldLayout == 0 && y == 19 && x == 31) ||
            (state.FieldLayout == 1 && y == 31 && x == 19)) {
          cell.Exists = 0;
        }
      }
      const bool sided = cell.StartSide == 1 || cell.StartSide == 2;
      const uint8_t draw = uint8_t(y + 2 * x);
      if (state.RosterMode == 2) {
        if (thinnedKind && cell.ExitCell != 0) cell.ExitCell = state.BattleRandom(draw, 2);
        if (kind == 4 && sided) {
          cell.ExitCell = state.BattleRandom(draw, 3);
          if (cell.ExitCell == 2) cell.ExitCell = 0;
        }
      } else if (state.RosterMode <= 1 && (kind == 4 || kind == 9) && sided) {
        cell.ExitCell = 1;
      }
    }
  }
  const bool restoredKind =
      ListHas({1, 4, 12, 14, 17, 19}, kind) || (kind == 13 && !IsSiegeMap(map));
  if (!restoredKind) return;
  int32_t startCells = 0;
  for (int32_t y = 0; y <= last; ++y)
    for (int32_t x = 0; x <= last; ++x)
      if (state.IsStartCellAllowed(y, x) && state.CellFlagsAt(y, x).ExitCell == 1) ++startCells;
  if (startCells > 4) return;
  for (int32_t y = 0; y <= last; ++y) {
    for (int32_t x = 0; x <= last; ++x) {
      if (!state.IsStartCellAllowed(y, x)) continue;
      CellFlags& cell = state.CellFlagsAt(y, x);
      cell = AreaCell(area, y, x);
      if (cell.StartSide == 1 || cell.StartSide == 2) cell.ExitCell = 1;
    }
  }
}
