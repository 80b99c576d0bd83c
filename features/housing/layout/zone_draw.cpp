// The headquarters zone on the screen: wall pieces joined with their neighbours, the layers of
// the layout-alone view, the frame of scene mode 6 with the object layer handed to the map's
// depth list, and each object drawn by its state (whole, ruined, damaged) in the scene and in
// the battle.
#include <utility>
#include <vector>

#include "features/housing/layout/zone_draw_tables.h"
#include "features/housing/layout/zone_layout.h"
#include "features/housing/layout/zone_pictures.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"

namespace {

constexpr uint8_t kZoneFrameCycle = 100;
constexpr uint8_t kZoneSiegeMode = 2;
constexpr uint16_t kZoneRuinPiece = 916;
constexpr uint8_t kZoneFallenState = 2;
constexpr uint16_t kFirstStonePiece = 1, kLastStonePiece = 3;
constexpr uint16_t kFirstWoodenPiece = 4, kLastWoodenPiece = 6;
// The object layer reaches the map's depth list only this near the view.
constexpr int32_t kListLeft = 400, kListRight = 1200, kListAbove = 600, kListBelow = 1200;

bool IsStonePiece(uint16_t piece) {
  return piece >= kFirstStonePiece && piece <= kLastStonePiece;
}
bool IsWoodenPiece(uint16_t piece) {
  return piece >= kFirstWoodenPiece && piece <= kLastWoodenPiece;
}

int32_t OwnZoneMap() {
  return SceneCtrl ? SceneCtrl->mapNumber : 0;
}

// The battle screen's visibility test on an object's anchor cell: the fortress maps are two
// screens high.
bool AnchorOnScreen(int32_t x, int32_t y, int32_t height, bool oneScreen) {
  const int32_t map = OwnZoneMap();
  const int32_t screens = !oneScreen && map >= 9606 && map <= 9613 ? 2 : 1;
  return x >= -296 && x < 1000 && y >= -32 && y < 600 * screens + 32 * height;
}

}  // namespace

int32_t TRusk_KDraw::DrawPieceAt(const ZonePieceDraw& d) {
  if (!cache) return -1;
  const bool stone = IsStonePiece(d.piece);
  if (!stone && !IsWoodenPiece(d.piece)) return cache->DrawPiece(d);
  // A neighbour is a piece of the same wall kind in the same layer; a siege's fallen walls
  // (state 2 of slot 0) leave a gap.
  const auto neighbour = [&](int32_t x, int32_t y) {
    const WallEntry* wall = WallAt(x, y, d.layer);
    if (!wall || (stone ? !IsStonePiece(wall->piece) : !IsWoodenPiece(wall->piece))) return false;
    const bool siege = SceneCtrl && SceneCtrl->sceneMode == kZoneSiegeMode;
    return !(siege && building && wall->record >= 0 &&
             wall->record < TRusk_KBuildingNPC::kRecords &&
             building->slots[0][size_t(wall->record)].state == kZoneFallenState);
  };
  const int32_t x = d.cellX, y = d.cellY;
  std::vector<WallStroke> strokes;
  if (stone) {
    strokes = StoneWallStrokes(
        d.piece, uint8_t((neighbour(x + 1, y) ? 2 : 0) | (neighbour(x, y + 1) ? 1 : 0)));
  } else {
    strokes = {WoodenWallStroke(
        d.piece, uint8_t((neighbour(x + 1, y) ? 4 : 0) | (neighbour(x, y + 1) ? 2 : 0) |
                         (neighbour(x - 1, y) ? 1 : 0) | (neighbour(x, y - 1) ? 8 : 0)))};
  }
  int32_t result = -1;
  for (const WallStroke& stroke : strokes) {
    ZonePieceDraw part = d;
    part.piece = stroke.piece;
    part.viewY += stroke.lift;  // drawn that many pixels higher
    result = cache->DrawPiece(part);
  }
  return result;
}

void TRusk_KDraw::DrawAllLayers(int32_t x, int32_t y) {
  for (int32_t layer = 0; layer < kLayers; ++layer) {
    for (const LayoutDrawRecord& r : layers[size_t(layer)]) {
      if (r.piece == 0) continue;
      DrawPieceAt({x, y, 0, r.record, 0, 0, r.piece, layer, r.cellY, r.cellX});
    }
  }
}

void TRusk_KDraw::DrawEditing(int32_t x, int32_t y) {
  animationCursor = 0;
  frameCounter = uint8_t((frameCounter + 1) % kZoneFrameCycle);
  // The editor's view moves with the pointer at the screen's edges before anything is drawn.
  viewX = x;
  viewY = y;
  EdgeScroll();
  originCell = ScreenOriginCell(viewX, viewY);
  std::vector<std::pair<int32_t, int32_t>> unusedDepth;
  if (SceneHandle) SceneHandle->DrawScene(viewX, viewY, unusedDepth);
  DrawAllLayers(viewX, viewY);
  DrawEditorMarks();
}

void TRusk_KDraw::DrawInScene(int32_t x, int32_t y, std::vector<int32_t>& objects) {
  animationCursor = 0;
  frameCounter = uint8_t((frameCounter + 1) % kZoneFrameCycle);
  viewX = x;
  viewY = y;
  originCell = ScreenOriginCell(x, y);
  // The zone scene's ground under everything.
  std::vector<std::pair<int32_t, int32_t>> unusedDepth;
  if (SceneHandle) SceneHandle->DrawScene(x, y, unusedDepth);
  for (const LayoutDrawRecord& r : layers[kFloorLayer])
    if (r.piece != 0)
      DrawPieceAt({x, y, 0, r.record, 0, 0, r.piece, kFloorLayer, r.cellY, r.cellX});
  objects.clear();
  const Layer& objectLayer = layers[kObjectLayer];
  for (int32_t i = 0; i < kLayerRecords; ++i) {
    const LayoutDrawRecord& r = objectLayer[size_t(i)];
    if (r.piece == 0) continue;
    const MapPoint p = CellToPixel(r.cellX, r.cellY);
    if (p.x >= x - kListLeft && p.x <= x + kListRight && p.y >= y - kListAbove &&
        p.y <= y + kListBelow) {
      objects.push_back(i);
    }
  }
}

void TRusk_KDraw::DrawZoneObject(int32_t x, int32_t y, int32_t tens, int32_t units,
                                 int32_t position) {
  if (position < 0 || position >= kLayerRecords || !building) return;
  const LayoutDrawRecord& e = layers[kObjectLayer][size_t(position)];
  if (e.piece == 0 || e.record >= TRusk_KBuildingNPC::kRecords) return;
  ZonePieceDraw d{x, y, 0, e.record, tens, units, e.piece, kObjectLayer, e.cellY, e.cellX};
  // Besieged: the battle's slot; a fallen object lies in ruins, a damaged one is not shown.
  if (TRusk_KBuildingNPC::SiegeBattleMap() != 0) {
    const uint8_t state = building->slots[size_t(TRusk_KBuildingNPC::CurrentSlot())][e.record].state;
    d.state = state;
    if (state == 1 || state == 2) d.piece = kZoneRuinPiece;
    if (state <= 2) DrawPieceAt(d);
    return;
  }
  const ZoneObjRd& o = building->slots[size_t(TRusk_KBuildingNPC::CurrentSlot())][e.record];
  const MapPoint anchor = CellToPixel(o.x, o.y);
  if (!AnchorOnScreen(anchor.x - x, anchor.y - y, o.height, false)) return;
  d.state = o.state;
  if (o.state == 1 || o.state == 2) d.piece = kZoneRuinPiece;
  if (o.state == 3 || o.state == 4) {
    const DamagedPiece damaged = DamagedPieceOf(o.kindCode, o.state, e.piece);
    if (!damaged.drawn) return;
    d.piece = damaged.piece;
    d.viewX -= damaged.dx;  // the picture moves right and down
    d.viewY -= damaged.dy;
  } else if (o.state > 4) {
    return;
  }
  DrawPieceAt(d);
}

void TRusk_KDraw::DrawZoneTopPiece(int32_t x, int32_t y, int32_t tens, int32_t units,
                                   int32_t position) {
  if (position < 0 || position >= kLayerRecords || !building) return;
  const LayoutDrawRecord& e = layers[kTopLayer][size_t(position)];
  if (e.piece == 0 || e.record >= TRusk_KBuildingNPC::kRecords) return;
  const ZoneObjRd& o = building->slots[size_t(TRusk_KBuildingNPC::CurrentSlot())][e.record];
  const MapPoint anchor = CellToPixel(o.x, o.y);
  if (o.state != 0 || !AnchorOnScreen(anchor.x - x, anchor.y - y, o.height, true)) return;
  DrawPieceAt({x, y, 0, e.record, tens, units, e.piece, kObjectLayer, e.cellY, e.cellX});
}

uint16_t TRusk_KDraw::TopPieceOf(int32_t record) const {
  uint16_t piece = 0;
  for (const LayoutDrawRecord& r : layers[kTopLayer])
    if (r.piece != 0 && r.record == record) piece = r.piece;
  return piece;
}

void TRusk_KDraw::DrawTopPieceOf(int32_t x, int32_t y, int32_t tens, int32_t units, int32_t cellY,
                                 int32_t cellX, int32_t record) {
  if (const uint16_t piece = TopPieceOf(record); piece != 0)
    DrawPieceAt({x, y, 0, record, tens, units, piece, kObjectLayer, cellY, cellX});
}

void TRusk_KDraw::DrawRecordPieces(int32_t record, int32_t offsetX, int32_t offsetY) {
  for (const LayoutDrawRecord& r : layers[kObjectLayer]) {
    if (r.piece == 0 || r.record != record) continue;
    DrawPieceAt({-offsetX, -offsetY, 0, record, 0, 0, r.piece, kObjectLayer, r.cellY, r.cellX});
  }
}
