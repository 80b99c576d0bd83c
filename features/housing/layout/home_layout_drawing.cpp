#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "features/housing/layout/home_layout.h"
#include "features/housing/layout/home_piece_cache.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "world/scene/archive_pictures.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/scene/services/home_handle.h"

namespace {

constexpr int32_t kHomeFrameCycle = 100;
constexpr uint8_t kUpperDoorClosed = 2;

// The decoration pictures in the order the layout keeps them.
constexpr const char* kDecorationNames[] = {"210902", "210903", "210906", "210904"};

// Over a ground floor whose upper door is closed, a house kind shows one decoration at a fixed
// map point.
struct HomeDecoration {
  uint8_t firstKind, lastKind;
  size_t picture;  // into kDecorationNames
  int32_t x, y;
};
constexpr HomeDecoration kHomeDecorations[] = {
    {1, 2, 0, 685, 210}, {7, 8, 2, 64, 198}, {12, 13, 3, 847, 61}, {17, 18, 1, 180, 47}};

int32_t OwnMap() {
  return SceneCtrl ? SceneCtrl->mapNumber : 0;
}

// An interior's ground is drawn for a view this many pixels lower, so it shows that much higher
// than the cells: 15 for the 23xxx houses, 35 for the 24xxx ground floors, 15 for their upper
// floors.
int32_t GroundLift(int32_t map) {
  if (map >= 23000 && map <= 23999) return 15;
  return map % 2 != 0 ? 35 : 15;
}

}  // namespace

void TTAL_KDraw::LoadMarkerAndDecorations() {
  const std::unique_ptr<Twb_MrgFile> pieces = OpenOptionalArchive("pic\\HomeObj.mrg");
  marker = std::make_unique<Twb_Mem8bit>();
  LoadKeyedPicture(pieces.get(), "Mark12", *marker);
  const std::unique_ptr<Twb_MrgFile> scenery = OpenOptionalArchive("pic\\Scene6.mrg");
  for (size_t i = 0; i < decorations.size(); ++i) {
    decorations[i] = std::make_unique<Twb_Mem8bit>();
    LoadKeyedPicture(scenery.get(), kDecorationNames[i], *decorations[i]);
  }
}

void TTAL_KDraw::BeginDrawingFrame(int32_t x, int32_t y) {
  animationCursor = 0;
  frameCounter = uint8_t((frameCounter + 1) % kHomeFrameCycle);
  viewX = x;
  viewY = y;
}

void TTAL_KDraw::DrawInteriorGround(int32_t x, int32_t y) {
  originCell = ScreenOriginCell(x, y);
  std::vector<std::pair<int32_t, int32_t>> unusedDepth;
  if (SceneHandle) SceneHandle->DrawScene(x, y + GroundLift(OwnMap()), unusedDepth);
}

void TTAL_KDraw::DrawAllLayers(int32_t x, int32_t y) {
  for (const Layer* layer : {&floorLayer, &furnitureLayer}) {
    const int32_t number = layer == &floorLayer ? 0 : 1;
    for (const LayoutDrawRecord& r : *layer)
      if (r.piece != 0) DrawPieceAt(x, y, 0, 0, 0, r.piece, number, r.cellY, r.cellX);
  }
}

void TTAL_KDraw::DrawInScene(int32_t x, int32_t y, std::vector<int32_t>& records) {
  BeginDrawingFrame(x, y);
  DrawInteriorGround(x, y);
  for (const LayoutDrawRecord& r : floorLayer)
    if (r.piece != 0) DrawPieceAt(x, y, r.record, 0, 0, r.piece, 0, r.cellY, r.cellX);
  records.clear();
  for (int32_t i = 0; i < kLayerRecords; ++i)
    if (furnitureLayer[size_t(i)].piece != 0) records.push_back(i);
  // The closed upper floor's decoration of the house kind, over the ground floor.
  const int32_t map = OwnMap();
  if (map % 2 == 0 || upperDoor != kUpperDoorClosed || !HomeHandle || !FramePic) return;
  const uint8_t kind = HomeHandle->HouseKind;
  for (const HomeDecoration& d : kHomeDecorations) {
    if (kind < d.firstKind || kind > d.lastKind || !decorations[d.picture]) continue;
    FramePic->DrawTo(d.x - x, d.y - y, *decorations[d.picture], 1);
  }
}

void TTAL_KDraw::DrawFurnitureRecord(int32_t x, int32_t y, int32_t tintGroup, uint16_t tintColour,
                                     int32_t position) {
  if (position < 0 || position >= kLayerRecords) return;
  const LayoutDrawRecord& r = furnitureLayer[size_t(position)];
  if (r.piece == 0 || r.record >= TTAL_KBuildingNPC::kRecords) return;
  DrawPieceAt(x, y, r.record, tintGroup, tintColour, r.piece, 1, r.cellY, r.cellX);
}
