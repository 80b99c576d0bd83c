/*
 * Puts field objects and fighters into one list so that they can be drawn from back to front.
 * BuildDrawList chooses a single object source from battle kind and map, writes its objects to the
 * front of the fight's DrawList and the fighters right behind them, each with the screen height of
 * its foot line as key. OrderDrawList must follow: it leaves that list in place and sorts only the
 * indices in DrawOrder. Both work on the fight's own arrays, and object details lie in DrawCells
 * under the same index.
 */
#include "battle/stage/depth_order.h"

#include <algorithm>
#include <numeric>

#include "base/list_has.h"
#include "battle/engine/battle_state.h"
#include "ui/ports/housing_port.h"

namespace {

constexpr uint8_t kCellKinds[] = {4, 9};
constexpr uint8_t kZoneKinds[] = {5, 11, 13, 15};
constexpr uint8_t kSceneKinds[] = {1,  3,  6,  7,  8,  10, 12, 14, 17, 18, 19,
                                   20, 21, 22, 23, 24, 25, 26, 27, 29, 31, 32};
// On the three gate-siege maps kind 12 draws the layout's pieces, not the scene's.
bool GateSiegeMap(int32_t mapId) {
  return mapId >= 9601 && mapId <= 9603;
}
constexpr uint8_t kStandingObject = 2;  // the cell kind that stands in the depth list
// The foot line below a fighter's drawn position, by the kind's object source.
int32_t FighterFoot(ObjectSource source) {
  // The larger the offset, the later the fighter is drawn. With cells as the source, PosY 400 and
  // ViewY -50 give the key 450. Kinds without any objects use 143 as well.
  return source == ObjectSource::kCells ? 100 : source == ObjectSource::kZone ? 90 : 143;
}

// The reference kObjectRef + n sets an object apart from a fighter, whose reference is his plain
// index. The caller keeps n below kDrawObjects.
void PutObjectEntry(TLUMEK_Fight& fight, int32_t n, int32_t x, int32_t key, const DepthCell& cell) {
  fight.DrawList[size_t(n)] = {x, key, kObjectRef + n};
  fight.DrawCells[size_t(n)] = cell;
}

int32_t AddCellObjects(TLUMEK_Fight& fight) {
  int32_t n = 0;
  const int32_t last = fight.LastCell();
  for (int32_t y = 0; y <= last; ++y)
    for (int32_t x = 0; x <= last && n < kDrawObjects; ++x) {
      if (!fight.CellFlagsAt(y, x).Exists) continue;
      const CellRecord& c = fight.CellRecordAt(y, x);
      // Relies on the OnScreen flag already stored in the record, though the position is worked
      // out anew.
      if (!c.OnScreen || c.Terrain != kStandingObject) continue;
      const int32_t sx = c.BaseX + fight.ViewX, sy = c.BaseY + fight.ViewY;
      PutObjectEntry(fight, n, sx, sy + 16, {sx, sy, c.TerrainVariant, c.Terrain});
      ++n;
    }
  return n;
}

int32_t AddSceneElements(TLUMEK_Fight& fight) {
  int32_t n = 0;
  for (const auto& [element, footY] : fight.FieldElements) {
    // Elements past kDrawObjects are dropped, and a full list leaves no room for the markers
    // below.
    if (n == kDrawObjects) break;
    PutObjectEntry(fight, n, element + fight.ViewX, footY + fight.ViewY + fight.AreaShiftY,
                   {0, 0, 0, 0, element});
    ++n;
  }
  if (!IsMarkerArena(fight.MapId)) return n;
  // The animated markers of list 1 on the screen's cells.
  const int32_t last = fight.LastCell();
  for (int32_t y = 0; y <= last; ++y)
    for (int32_t x = 0; x <= last && n < kDrawObjects; ++x) {
      if (!fight.CellFlagsAt(y, x).Exists) continue;
      const CellRecord& c = fight.CellRecordAt(y, x);
      if (!c.OnScreen || fight.FindMapMarker(1, x, y) < 0) continue;
      const int32_t sx = c.BaseX + fight.ViewX, sy = c.BaseY + fight.ViewY;
      // For a marker the third and fourth values are its column and row; AddCellObjects stores the
      // terrain variant and terrain there.
      PutObjectEntry(fight, n, sx, sy + 24, {sx, sy, uint8_t(x), uint8_t(y)});
      ++n;
    }
  return n;
}

int32_t AddLayoutPieces(TLUMEK_Fight& fight, std::span<const HeadquartersListEntry> layout) {
  const int32_t count = std::min<int32_t>(int32_t(layout.size()), kDrawObjects);
  for (int32_t n = 0; n < count; ++n) {
    const HeadquartersListEntry& piece = layout[size_t(n)];
    PutObjectEntry(fight, n, piece.x + fight.ViewX, piece.y + fight.ViewY,
                   {0, 0, 0, 0, piece.object});
  }
  return count;
}

}  // namespace

ObjectSource ObjectSourceOf(uint8_t battleKind, int32_t mapId) {
  if (ListHas(kCellKinds, battleKind)) return ObjectSource::kCells;
  // Has to stand before the scene test, because kind 12 is also in kSceneKinds and would otherwise
  // never reach the layout on the gate-siege maps.
  if (ListHas(kZoneKinds, battleKind) || (battleKind == 12 && GateSiegeMap(mapId)))
    return ObjectSource::kZone;
  if (ListHas(kSceneKinds, battleKind)) return ObjectSource::kScene;
  return ObjectSource::kNone;
}

bool IsMarkerArena(int32_t mapId) {
  return mapId == 1736603 || mapId == 1739700 || mapId == 1739900;
}

void BuildDrawList(TLUMEK_Fight& fight, std::span<const HeadquartersListEntry> layout) {
  const ObjectSource source = ObjectSourceOf(fight.BattleKind, fight.MapId);
  int32_t objects = 0;
  switch (source) {
    case ObjectSource::kCells:
      objects = AddCellObjects(fight);
      break;
    case ObjectSource::kScene:
      objects = AddSceneElements(fight);
      break;
    case ObjectSource::kZone:
      // The training ground 136 of kind 13 stands no pieces.
      if (!(fight.BattleKind == 13 && fight.MapId == 136)) objects = AddLayoutPieces(fight, layout);
      break;
    case ObjectSource::kNone:
      break;
  }
  // OrderDrawList takes its length from this count, and the fighters start at this index: with 3
  // objects, fighter 0 sits in slot 3 with reference 0.
  fight.DrawObjectCount = objects;
  const int32_t foot = FighterFoot(source);
  const auto fighters = fight.MergedFighters();
  for (int32_t i = 0; i < int32_t(fighters.size()); ++i) {
    const Human& h = fighters[size_t(i)];
    fight.DrawList[size_t(objects + i)] = {h.PosX + fight.ViewX, h.PosY + fight.ViewY + foot, i};
  }
}

void OrderDrawList(TLUMEK_Fight& fight) {
  // The number of merged fighters must be the same as when the list was built, or the indices miss
  // entries or reach stale ones.
  const int32_t count = fight.DrawObjectCount + fight.MergedCount();
  std::vector<int32_t>& order = fight.DrawOrder;
  order.resize(size_t(count));
  std::iota(order.begin(), order.end(), 0);
  // Stable, so equal keys keep list order: objects before fighters, fighters by index. Keys 500,
  // 450, 500 give the order 1, 0, 2.
  std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
    return fight.DrawList[size_t(a)].Key < fight.DrawList[size_t(b)].Key;
  });
}
