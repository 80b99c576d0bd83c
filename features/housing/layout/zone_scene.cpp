// The scene of a headquarters zone map: its ground, its rectangles, the banners and fixed
// objects every zone carries, and the walk mask with the open ground of the fortress maps.
#include <cstdint>
#include <string>

#include "battle/engine/battle_state.h"
#include "features/housing/layout/zone_layout.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_handle.h"

namespace {

constexpr const char* kZoneOutdoorScene = "1234";
constexpr const char* kZoneHallScene = "1235";
constexpr CellRect kZoneOutdoorPlacement{21, 45, 86, 84}, kZoneOutdoorFree{20, 45, 93, 84};
constexpr CellRect kZoneHallPlacement{62, 60, 77, 81}, kZoneHallFree{62, 60, 79, 81};
constexpr int32_t kZoneBoundsMargin = 100;
constexpr int32_t kFirstFortress = 9606, kLastFortress = 9613;

bool IsFortressMap(int32_t map) {
  return map >= kFirstFortress && map <= kLastFortress;
}

// ---- Banners ----

constexpr uint16_t kZoneBanner = 42;
constexpr int32_t kZoneBannerStep = 5;
struct ZoneBannerColumn {
  int32_t firstSlot, lastSlot;
  int32_t x, firstY, lastY;
};
// Even slots only; the first row that holds the slot chooses.
constexpr ZoneBannerColumn kZoneBanners[] = {
    {0, 11, 90, 45, 84},    {12, 12, 148, 87, 122}, {14, 14, 152, 96, 120},
    {16, 16, 150, 92, 122}, {24, 24, 150, 92, 122}, {18, 18, 151, 93, 116},
    {26, 26, 151, 93, 116}, {20, 20, 146, 96, 116}, {22, 22, 146, 96, 116},
};

// ---- Fixed objects, by the own map ----

struct ZoneFixedObject {
  uint16_t model;
  int32_t x, y;
};
constexpr ZoneFixedObject k9606[] = {{126, 81, 100}, {93, 83, 102},  {122, 110, 123},
                                     {123, 89, 120}, {124, 78, 106}, {125, 77, 98}};
constexpr ZoneFixedObject k9607[] = {{127, 82, 101},  {153, 83, 104},  {94, 83, 101},
                                     {128, 146, 121}, {129, 128, 122}, {130, 107, 121},
                                     {131, 86, 121}};
constexpr ZoneFixedObject k9608Hall[] = {
    {133, 117, 125}, {134, 104, 128}, {135, 95, 128}, {136, 84, 123}};
constexpr ZoneFixedObject k9609Hall[] = {{137, 143, 118}, {138, 130, 117}, {139, 111, 117},
                                         {140, 92, 117},  {141, 86, 107},  {142, 86, 97}};
constexpr ZoneFixedObject k9610Hall[] = {{144, 150, 118}, {145, 140, 118}, {147, 129, 117},
                                         {148, 99, 118},  {149, 92, 117},  {150, 76, 118},
                                         {151, 88, 100},  {152, 114, 119}, {154, 84, 108}};
constexpr ZoneFixedObject kBeast93[] = {{93, 32, 64}}, kBeast94[] = {{94, 32, 64}},
                          kBeast95[] = {{95, 32, 64}}, kBeast97[] = {{97, 32, 64}},
                          kBeast96[] = {{96, 32, 64}};
constexpr ZoneFixedObject kBeast95At[] = {{95, 88, 106}}, kBeast97At[] = {{97, 83, 101}},
                          kBeast96At[] = {{96, 83, 101}}, kBeast160[] = {{160, 83, 101}},
                          kBeast161[] = {{161, 88, 106}}, kBeast162[] = {{162, 83, 101}};

struct ZoneFixedRun {
  const ZoneFixedObject* objects;
  size_t count;
};
template <size_t N>
constexpr ZoneFixedRun ZoneRun(const ZoneFixedObject (&objects)[N]) {
  return {objects, N};
}
struct ZoneFixedSet {
  int32_t map;
  ZoneFixedRun beast, hall;  // in this order
};
constexpr ZoneFixedSet kZoneFixed[] = {
    {9601, ZoneRun(kBeast93), {}},
    {9602, ZoneRun(kBeast94), {}},
    {9603, ZoneRun(kBeast95), {}},
    {9604, ZoneRun(kBeast97), {}},
    {9605, ZoneRun(kBeast96), {}},
    {9606, ZoneRun(k9606), {}},
    {9607, ZoneRun(k9607), {}},
    {9608, ZoneRun(kBeast95At), ZoneRun(k9608Hall)},
    {9609, ZoneRun(kBeast97At), ZoneRun(k9609Hall)},
    {9610, ZoneRun(kBeast96At), ZoneRun(k9610Hall)},
    {9611, ZoneRun(kBeast160), ZoneRun(k9610Hall)},
    {9612, ZoneRun(kBeast161), ZoneRun(k9608Hall)},
    {9613, ZoneRun(kBeast162), ZoneRun(k9609Hall)},
};

// ---- Fortress ground ----

// A fortress map's open ground: one run of cells per row from its first to its last row, the
// run's ends following straight lines between the key points (row, x).
struct ZoneEdgePoint {
  int32_t y, x;
};
struct ZoneFortressOutline {
  int32_t firstMap, secondMap;  // maps sharing one outline (0: none)
  int32_t firstY, lastY;
  std::initializer_list<ZoneEdgePoint> left, right;
};
// The outlines open towards the left edge (x 74 to 77), where the entrances join them, and
// reach x 166 at rows 105 and 106.
const ZoneFortressOutline kZoneOutlines[] = {
    {9606,
     0,
     87,
     122,
     {{87, 74}, {106, 74}, {120, 108}, {122, 110}},
     {{87, 148}, {105, 166}, {106, 166}, {122, 150}}},
    {9607,
     0,
     91,
     122,
     {{91, 75}, {120, 75}, {122, 84}},
     {{91, 150}, {105, 166}, {106, 166}, {122, 150}}},
    {9608,
     9612,
     91,
     128,
     {{91, 77}, {98, 74}, {110, 74}, {122, 76}, {128, 90}},
     {{91, 150}, {105, 166}, {106, 166}, {122, 150}, {128, 140}}},
    {9609,
     9613,
     92,
     119,
     {{92, 77}, {101, 74}, {110, 74}, {119, 90}},
     {{92, 151}, {105, 166}, {106, 166}, {119, 152}}},
    {9610,
     9611,
     89,
     116,
     {{89, 74}, {116, 74}},
     {{89, 83}, {90, 86}, {91, 95}, {96, 146}, {105, 166}, {106, 166}, {116, 150}}},
};

int32_t ZoneEdgeAt(std::initializer_list<ZoneEdgePoint> edge, int32_t y) {
  const ZoneEdgePoint* previous = edge.begin();
  for (const ZoneEdgePoint& p : edge) {
    if (p.y >= y) {
      if (p.y == previous->y) return p.x;
      return previous->x + (p.x - previous->x) * (y - previous->y) / (p.y - previous->y);
    }
    previous = &p;
  }
  return previous->x;
}

// A rectangle of cells opened (false) or blocked again (true), by map.
struct ZoneCellRect {
  int32_t firstMap, secondMap;
  CellRect cells;
  bool blocked;
};
// Cells of the fortress buildings blocked again after the runs.
constexpr ZoneCellRect kZoneFortressBlocks[] = {
    {9606, 0, {81, 100, 88, 106}, true},      {9606, 0, {77, 98, 78, 99}, true},
    {9606, 0, {77, 106, 78, 107}, true},      {9606, 0, {92, 92, 92, 92}, true},
    {9606, 0, {94, 92, 94, 92}, true},        {9606, 0, {96, 92, 96, 92}, true},
    {9607, 0, {75, 119, 108, 119}, true},     {9607, 0, {75, 120, 132, 120}, true},
    {9607, 0, {82, 99, 88, 107}, true},       {9608, 9612, {86, 104, 94, 113}, true},
    {9608, 9612, {88, 93, 88, 93}, true},     {9608, 9612, {119, 93, 119, 93}, true},
    {9609, 9613, {81, 99, 88, 106}, true},    {9609, 9613, {85, 97, 88, 98}, true},
    {9609, 9613, {86, 107, 88, 109}, true},   {9609, 9613, {86, 110, 87, 111}, true},
    {9609, 9613, {105, 115, 109, 115}, true}, {9609, 9613, {105, 116, 110, 116}, true},
    {9610, 9611, {82, 100, 88, 108}, true},
};
// The ways in from the left edge, open only outside battles.
constexpr ZoneCellRect kZoneEntrances[] = {
    {9606, 0, {68, 99, 73, 101}, false},     {9606, 0, {71, 102, 73, 102}, false},
    {9606, 0, {68, 101, 69, 101}, true},     {9607, 0, {68, 100, 74, 103}, false},
    {9607, 0, {71, 104, 74, 104}, false},    {9607, 0, {68, 103, 70, 103}, true},
    {9608, 9612, {75, 99, 76, 102}, false},  {9608, 9612, {73, 99, 74, 101}, false},
    {9608, 9612, {71, 98, 72, 100}, false},  {9608, 9612, {69, 97, 70, 99}, false},
    {9608, 9612, {68, 97, 68, 98}, false},   {9608, 9612, {66, 96, 67, 97}, false},
    {9608, 9612, {65, 95, 65, 97}, false},   {9608, 9612, {64, 94, 64, 96}, false},
    {9609, 9613, {67, 101, 76, 106}, false}, {9610, 9611, {70, 101, 73, 104}, false},
    {9610, 9611, {69, 100, 69, 103}, false},
};

bool ZoneMapIs(int32_t map, int32_t first, int32_t second) {
  return map == first || (second != 0 && map == second);
}

// The passages through the gates stay open: the cells two rows above the anchor.
struct ZoneGatePassage {
  uint16_t model;
  int32_t cells;  // x, x - 1, ... at y - 2
};
constexpr ZoneGatePassage kZoneGatePassages[] = {{76, 1}, {78, 4}};
constexpr int32_t kZoneGateRowsUp = 2;

}  // namespace

// ---- TRusk_KDraw ----

void TRusk_KDraw::SetupZoneMap(int32_t map) {
  const char* scene = nullptr;
  std::string fortressScene;
  if (TRusk_KBuildingNPC::SiegeBattleMap() != 0 || (map >= 9601 && map <= 9605)) {
    scene = kZoneOutdoorScene;
    placement = kZoneOutdoorPlacement;
    freeRect = kZoneOutdoorFree;
  } else if (IsFortressMap(map)) {
    fortressScene = std::to_string(map);
    scene = fortressScene.c_str();
  } else if (map / 100 == 97) {
    scene = kZoneHallScene;
    placement = kZoneHallPlacement;
    freeRect = kZoneHallFree;
  }
  if (SceneHandle) {
    if (scene) SceneHandle->LoadScene(scene);
    // The scene handler keeps its bounds from (0, 0) to its map size.
    gridW = SceneHandle->mapWidth + kZoneBoundsMargin;
    gridH = SceneHandle->mapHeight + kZoneBoundsMargin;
  }
  building->RebuildFromZone();
}

void TRusk_KDraw::BuildWalkMask() {
  FillMask(0xFF);
  const int32_t map = OwnManMap();
  if (!IsFortressMap(map)) SetRect(freeRect, false);
  OpenFortressArea(map);
  if (!BattleState) OpenFortressGate(map);
  BlockObjects(building->slots[size_t(TRusk_KBuildingNPC::CurrentSlot())]);
}

void TRusk_KDraw::BlockObjects(const TRusk_KBuildingNPC::Slot& records) {
  for (const ZoneObjRd& r : records) {
    if (r.model == 0 || r.layer != kObjectLayer) continue;
    SetRect({r.x - r.width + 1, r.y - r.depth + 1, r.x, r.y}, true);
  }
  for (const ZoneObjRd& r : records) {
    if (r.model == 0 || r.layer != kObjectLayer) continue;
    for (const ZoneGatePassage& gate : kZoneGatePassages)
      if (gate.model == r.model)
        SetRect({r.x - gate.cells + 1, r.y - kZoneGateRowsUp, r.x, r.y - kZoneGateRowsUp}, false);
  }
}

void TRusk_KDraw::OpenFortressArea(int32_t map) {
  for (const ZoneFortressOutline& outline : kZoneOutlines) {
    if (!ZoneMapIs(map, outline.firstMap, outline.secondMap)) continue;
    for (int32_t y = outline.firstY; y <= outline.lastY; ++y)
      SetRect({ZoneEdgeAt(outline.left, y), y, ZoneEdgeAt(outline.right, y), y}, false);
  }
  for (const ZoneCellRect& r : kZoneFortressBlocks)
    if (ZoneMapIs(map, r.firstMap, r.secondMap)) SetRect(r.cells, r.blocked);
}

void TRusk_KDraw::OpenFortressGate(int32_t map) {
  for (const ZoneCellRect& r : kZoneEntrances)
    if (ZoneMapIs(map, r.firstMap, r.secondMap)) SetRect(r.cells, r.blocked);
}

// ---- TRusk_KBuildingNPC ----

// A fixed object already standing in the slot is not placed again: rebuilding a zone whose
// last record is no beast, and a race laid out over a zone, would otherwise double them.
void TRusk_KBuildingNPC::SetupZoneScene() {
  const int32_t battleMap = SiegeBattleMap();
  const bool besieged = battleMap != 0;
  int32_t slot = besieged ? battleMap % 100 * 2 : SlotOfMap(OwnManMap());
  if (slot >= kSlots) slot = 0;
  if (!besieged && slot % 2 == 0) {
    for (const ZoneBannerColumn& column : kZoneBanners) {
      if (slot < column.firstSlot || slot > column.lastSlot) continue;
      layout_.LoadModel(kZoneBanner);
      for (int32_t y = column.firstY; y <= column.lastY; y += kZoneBannerStep)
        if (!HoldsAt(kZoneBanner, column.x, y)) layout_.PlaceInZone(column.x, y);
      break;
    }
  }
  const int32_t map = OwnManMap();
  for (const ZoneFixedSet& set : kZoneFixed) {
    if (set.map != map) continue;
    for (const ZoneFixedRun& run : {set.beast, set.hall}) {
      for (size_t i = 0; i < run.count; ++i) {
        const ZoneFixedObject& fixed = run.objects[i];
        if (HoldsAt(fixed.model, fixed.x, fixed.y)) continue;
        layout_.LoadModel(fixed.model);
        layout_.PlaceInZone(fixed.x, fixed.y);
      }
    }
  }
  counts[size_t(slot)] = counts[0];
}
