// The current model of the headquarters layout and the picture pieces its objects stamp into
// the three draw layers and the wall table.
#include <algorithm>
#include <cstdint>

#include "base/shared_random.h"
#include "features/housing/layout/zone_layout.h"
#include "features/housing/layout/zone_pictures.h"
#include "gfx/wb_pic.h"

namespace {

constexpr uint16_t kStoneWall = 1, kWoodWall = 2;
constexpr uint16_t kStoneWallFirstPiece = 1, kWoodWallFirstPiece = 4;
constexpr int32_t kWallVariants = 3;
constexpr uint16_t kFirstBeastSprite = 1006;  // models 160, 161, 162 draw 1006, 1007, 1008
constexpr uint16_t kFirstSpriteBeast = 160, kLastSpriteBeast = 162;

// Where a sprite beast's one piece stands relative to its anchor (models 160, 161, 162), by the
// way it is stamped (ZoneStamp's order).
struct ZoneSpriteOffset {
  int32_t dx, dy;
};
constexpr ZoneSpriteOffset kZoneSpriteOffsets[][3] = {
    {{0, 1}, {1, 1}, {1, 2}},  // placing in the zone
    {{0, 1}, {0, 1}, {0, 2}},  // rebuilding
    {{0, 1}, {0, 1}, {0, 1}},  // the editor's placing
    {{0, 1}, {0, 1}, {0, 0}},  // placing in the editing list
};

bool ZoneDrawsBefore(const LayoutDrawRecord& a, const LayoutDrawRecord& b) {
  // Free records go after every used one.
  if ((a.piece == 0) != (b.piece == 0)) return b.piece == 0;
  return a.depth != b.depth ? a.depth < b.depth : a.pixelX < b.pixelX;
}

}  // namespace

int32_t TRusk_KDraw::LayerOfType(uint8_t type) {
  if (type <= 3) return kObjectLayer;
  if (type <= 5) return kTopLayer;
  return kFloorLayer;
}

void TRusk_KDraw::LoadModel(uint16_t number) {
  tables.LoadModel(number, model);
  currentModelNumber = model.number;
  FindKindOf(currentModelNumber);
}

void TRusk_KDraw::ClearLayers() {
  for (Layer& layer : layers) layer.fill({});
  layerCounts.fill(0);
  layerSorted.fill(true);
  freeHints.fill(0);
  std::fill(walls.begin(), walls.end(), WallEntry{});
}

TRusk_KDraw::WallEntry* TRusk_KDraw::WallAt(int32_t x, int32_t y, int32_t layer) {
  if (!InGrid(x) || !InGrid(y) || layer < 0 || layer >= kLayers) return nullptr;
  return &walls[(size_t(x) * kGrid + size_t(y)) * kLayers + size_t(layer)];
}

void TRusk_KDraw::SelectZoneModel(uint16_t number, uint16_t x, uint16_t y) {
  if (number != currentModelNumber) LoadModel(number);
  PlaceInZone(x, y);
}

void TRusk_KDraw::PlaceInZone(int32_t x, int32_t y) {
  if (!InGrid(x) || !InGrid(y) || currentModelNumber == 0) return;
  const int32_t layer = LayerOfType(model.type);
  const int32_t record = building->AddZoneRecord(currentModelNumber, uint16_t(x), uint16_t(y),
                                                 model.height, model.width, uint8_t(layer));
  // A full slot stamps nothing: the pieces would belong to no record.
  if (record < 0) return;
  StampPieces(x, y, record, ZoneStamp::kPlaceInZone);
}

void TRusk_KDraw::StampModel(int32_t x, int32_t y, int32_t record) {
  StampPieces(x, y, record, ZoneStamp::kStampModel);
}

void TRusk_KDraw::StampPieces(int32_t x, int32_t y, int32_t record, ZoneStamp how) {
  const bool sort = how != ZoneStamp::kStampModel;
  const uint16_t number = currentModelNumber;
  const int32_t layer = LayerOfType(model.type);
  if (number == kStoneWall || number == kWoodWall) {
    const uint16_t first = number == kStoneWall ? kStoneWallFirstPiece : kWoodWallFirstPiece;
    const uint16_t piece = uint16_t(first + SharedRandom(kWallVariants));
    if (WallEntry* wall = WallAt(x, y, layer)) *wall = {piece, record};
    StampPiece(piece, x, y, record, layer, sort);
    return;
  }
  if (number >= kFirstSpriteBeast && number <= kLastSpriteBeast) {
    const size_t beast = size_t(number - kFirstSpriteBeast);
    const ZoneSpriteOffset at = kZoneSpriteOffsets[size_t(how)][beast];
    StampPiece(uint16_t(kFirstBeastSprite + beast), x + at.dx, y + at.dy, record, kObjectLayer,
               false);
    return;
  }
  for (size_t i = 0; i < model.pieceCount; ++i) {
    const ModelPiece& piece = model.pieces[i];
    // Summed wide: a model file's offsets may be anything.
    const int64_t cx = int64_t(x) + piece.dx, cy = int64_t(y) + piece.dy;
    if (InGrid(cx) && InGrid(cy))
      StampPiece(piece.piece, int32_t(cx), int32_t(cy), record, layer, sort);
  }
}

int32_t TRusk_KDraw::FirstFree(int32_t layer) {
  const Layer& list = layers[size_t(layer)];
  const auto isFree = [](const LayoutDrawRecord& r) { return r.piece == 0; };
  // The records below the hint were in use when it was set; one freed since is taken once every
  // record above it is in use.
  int32_t& hint = freeHints[size_t(layer)];
  auto free = std::find_if(list.begin() + hint, list.end(), isFree);
  if (free == list.end()) {
    free = std::find_if(list.begin(), list.begin() + hint, isFree);
    if (free == list.begin() + hint) return -1;
  }
  hint = int32_t(free - list.begin()) + 1;
  return hint - 1;
}

void TRusk_KDraw::StampPiece(uint16_t piece, int32_t cellX, int32_t cellY, int32_t record,
                             int32_t layer, bool sort) {
  // Piece 0 marks a free draw record.
  if (piece == 0 || layer < 0 || layer >= kLayers) return;
  const int32_t width = PieceWidth(piece);
  const int32_t free = FirstFree(layer);
  if (free < 0) return;
  Layer& list = layers[size_t(layer)];
  int32_t& count = layerCounts[size_t(layer)];
  list[size_t(free)] = DrawRecordOf(piece, width, tables.Piece(piece), cellX, cellY, record);
  const bool appended = free == count;
  ++count;
  if (!sort) {
    layerSorted[size_t(layer)] = count <= 1;
    return;
  }
  if (!appended || !layerSorted[size_t(layer)]) return SortLayer(layer);
  // Into a sorted run: after the equal ones stamped before it.
  const auto end = list.begin() + free;
  std::rotate(std::upper_bound(list.begin(), end, list[size_t(free)], ZoneDrawsBefore), end,
              end + 1);
}

void TRusk_KDraw::SortLayer(int32_t layer) {
  if (layer < 0 || layer >= kLayers) return;
  Layer& list = layers[size_t(layer)];
  std::stable_sort(list.begin(), list.end(), ZoneDrawsBefore);
  layerSorted[size_t(layer)] = true;
  freeHints[size_t(layer)] = layerCounts[size_t(layer)];
}

int32_t TRusk_KDraw::PieceWidth(uint16_t piece) {
  return cache ? cache->Picture(cache->GetPicture(piece)).Width : 0;
}

void TRusk_KDraw::PickSlotObjectsAt(int32_t x, int32_t y) {
  hitList.fill(-1);
  hitCount = 0;
  const TRusk_KBuildingNPC::Slot& shared = building->slots[0];
  for (size_t i = 0; i < shared.size() && hitCount < kHitsInUse; ++i) {
    const ZoneObjRd& r = shared[i];
    if (r.model == 0) continue;
    if (x > r.x - r.width && x <= r.x && y > r.y - r.depth && y <= r.y)
      hitList[size_t(hitCount++)] = int32_t(i);
  }
}
