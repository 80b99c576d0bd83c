// The furniture records of the home interiors and the two draw layers stamped from them.
#include <algorithm>
#include <cstdint>

#include "features/housing/layout/home_layout.h"
#include "world/men/man_manager.h"

namespace {

// RefreshVisibility never marks these models visible, so DrawAmongCharacters draws them without an
// object for the pointer to hit.
bool IsHomeRug(uint16_t model) {
  return model >= 69 && model <= 74;
}

}  // namespace

// ---- TTAL_KBuildingNPC ----

int32_t TTAL_KBuildingNPC::OwnSlot() {
  return TTAL_KDraw::SlotOfMap(OwnManMap());
}

// Fills the first record whose model is 0 in the own map's slot and returns its index, the number
// StampModel then writes into the draw records. A full slot gives -1 and changes nothing.
int32_t TTAL_KBuildingNPC::AddSlotRecord(uint16_t model, uint16_t x, uint16_t y, int32_t width,
                                         int32_t height) {
  const int32_t slot = OwnSlot();
  Slot& records = slots[size_t(slot)];
  const auto free = std::find_if(records.begin(), records.end(),
                                 [](const PlacedItemRecord& r) { return r.model == 0; });
  if (free == records.end()) return -1;
  *free = {model, x, y, uint8_t(TTAL_KDraw::ModelBlocks(model) ? 1 : 0), 0, width, height};
  const auto index = free - records.begin();
  // Slot 0 mirrors the record at the same index; when the own slot is itself 0, the test below
  // keeps it from being counted twice.
  slots[0][size_t(index)] = *free;
  ++slotCounts[size_t(slot)];
  if (slot != 0) ++slotCounts[0];
  return int32_t(index);
}

// Rebuilds both layers from nothing: each used item becomes the current model and is stamped under
// its own index, gaps included, so the draw records point back at the right item. The last item's
// model stays current, and the mask cleared here is for the caller to build afterwards.
int32_t TTAL_KBuildingNPC::StampItems(const Slot& items) {
  layout_.ClearLayers();
  layout_.FillMask(0);
  int32_t stamped = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].model == 0) continue;
    layout_.LoadModel(items[i].model);
    layout_.StampModel(items[i].x, items[i].y, int32_t(i));
    ++stamped;
  }
  return stamped;
}

void TTAL_KBuildingNPC::RebuildFromSlot() {
  const int32_t slot = OwnSlot();
  slotCounts[size_t(slot)] = slotCounts[0] = StampItems(slots[size_t(slot)]);
  layout_.BuildWalkMask();
}

void TTAL_KBuildingNPC::RebuildFromEditing() {
  editingCount = StampItems(editing);
  layout_.RebuildEditMask();
}

void TTAL_KBuildingNPC::ClearLayout() {
  layout_.ClearLayers();
  layout_.FillMask(0);
  const int32_t slot = OwnSlot();
  // Model 0 alone frees a record; the other fields keep their old values until the record is
  // filled again.
  for (PlacedItemRecord& record : slots[size_t(slot)]) record.model = 0;
  for (PlacedItemRecord& record : slots[0]) record.model = 0;
  slotCounts[size_t(slot)] = slotCounts[0] = 0;
}

void TTAL_KBuildingNPC::KeepFloorStamp() {
  slotCounts[size_t(OwnSlot())] = slotCounts[0];
}

void TTAL_KBuildingNPC::RefreshVisibility() {
  const Slot& shown = slots[size_t(shownSlot)];
  for (size_t i = 0; i < modules.size(); ++i)
    modules[i].visible = shown[i].model != 0 && !IsHomeRug(shown[i].model);
}

// Packs the used records together: records 0, 3 and 7 become entries 0, 1 and 2. Entries from
// compactCount on keep older content.
void TTAL_KBuildingNPC::SaveCompactCopy() {
  compactCount = 0;
  for (const PlacedItemRecord& record : slots[size_t(shownSlot)]) {
    if (record.model == 0) continue;
    compact[size_t(compactCount++)] = {record.model, record.x, record.y};
  }
}

// Empties the shown slot first, so furniture removed while editing disappears, then copies each
// used record to its same index, which keeps the record numbers in already stamped draw records
// valid.
void TTAL_KBuildingNPC::CommitEditing() {
  Slot& shown = slots[size_t(shownSlot)];
  shown = Slot{};
  slotCounts[size_t(shownSlot)] = 0;
  for (size_t i = 0; i < editing.size(); ++i) {
    if (editing[i].model == 0) continue;
    // The whole record, so that the walk mask built next still blocks the furniture.
    shown[i] = editing[i];
    ++slotCounts[size_t(shownSlot)];
  }
}

// ---- TTAL_KDraw: the current model and the draw layers ----

void TTAL_KDraw::LoadModel(uint16_t number) {
  tables.LoadModel(number, model);
  currentModelNumber = model.number;
  FindKindOf(currentModelNumber);
}

void TTAL_KDraw::ClearLayers() {
  floorLayer.fill({});
  furnitureLayer.fill({});
  floorCount = furnitureCount = 0;
}

void TTAL_KDraw::SelectHouseModel(uint16_t number, uint16_t x, uint16_t y) {
  if (number != currentModelNumber) LoadModel(number);
  PlaceInShownSlot(x, y);
}

void TTAL_KDraw::PlaceInShownSlot(int32_t x, int32_t y) {
  if (!InGrid(x) || !InGrid(y) || currentModelNumber == 0) return;
  const int32_t record = building->AddSlotRecord(currentModelNumber, uint16_t(x), uint16_t(y),
                                                 model.width, model.height);
  if (record >= 0) StampModel(x, y, record);
}

void TTAL_KDraw::StampModel(int32_t x, int32_t y, int32_t record) {
  const int32_t layer = LayerOfModel(currentModelNumber);
  for (size_t i = 0; i < model.pieceCount; ++i) {
    const ModelPiece& piece = model.pieces[i];
    // Summed wide: a model file's offsets may be anything.
    const int64_t cx = int64_t(x) + piece.dx, cy = int64_t(y) + piece.dy;
    // Tested per piece, so a model near the edge loses only the pieces that fall outside the grid.
    if (InGrid(cx) && InGrid(cy)) StampPiece(piece.piece, int32_t(cx), int32_t(cy), record, layer);
  }
}

void TTAL_KDraw::StampPiece(uint16_t piece, int32_t cellX, int32_t cellY, int32_t record,
                            int32_t layer) {
  // Piece 0 marks a free draw record.
  if (piece == 0) return;
  const int32_t width = PieceWidth(piece);
  Layer& list = LayerAt(layer);
  int32_t& count = CountOf(layer);
  // A full layer drops the piece; the check also leaves the one free place that the shift below
  // moves into.
  if (count >= kLayerRecords) return;
  const LayoutDrawRecord stamped =
      DrawRecordOf(piece, width, tables.Piece(piece), cellX, cellY, record);
  // Ordered by depth, then pixel x; an equal one goes after those stamped before it.
  const auto end = list.begin() + count;
  // With (depth, pixelX) of (10, 5), (20, 30) and (20, 40) stored, a new (20, 30) goes to index 2
  // and (20, 40) moves to index 3.
  const auto at = std::upper_bound(
      list.begin(), end, stamped, [](const LayoutDrawRecord& a, const LayoutDrawRecord& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.pixelX < b.pixelX;
      });
  std::move_backward(at, end, end + 1);
  *at = stamped;
  ++count;
}
