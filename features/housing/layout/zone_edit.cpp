// Rearranging a headquarters zone: the editing list, placing under the zone's rules and the
// kinds' limits, removing and lifting, undo, the edit mask, and the layout sent to the server.
#include "features/housing/layout/zone_edit.h"

#include <string>
#include <utility>

#include "features/housing/layout/layout_editing.h"
#include "features/housing/layout/zone_layout.h"
#include "features/housing/layout/zone_work_form.h"
#include "net/requests_work.h"
#include "ui/ports/chat_port.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kSendLayout = 5;
constexpr uint8_t kTypeUnplaceableA = 2, kTypeUnplaceableB = 3, kTypeFloor = 7;
// Maps from 9606 to 9613 follow the fortress rules for placing, masking and sending.
constexpr int32_t kFirstFortressMap = 9606, kLastFortressMap = 9613;
constexpr uint16_t kBanner = 42, kBannerColumn = 90;
// The cells before the guardian beasts of 9603 and 9604 that nothing may cover.
constexpr FootprintArea kBeastFront{30, 62, 33, 65};

// A kind's limit: the models counted together and the count at which placing stops. The text
// names the fortress list's entry.
struct ZoneKindLimit {
  uint16_t kind;
  // Both hold the same number when a single model counts; kind 99 counts models 99 and 156
  // together.
  uint16_t modelA, modelB;
  int32_t most;
  int32_t fortressEntry;
};
constexpr ZoneKindLimit kZoneKindLimits[] = {
    {1, 1, 1, 50, 8},       {78, 78, 78, 50, 7},    {100, 100, 100, 30, 2},
    {101, 101, 101, 20, 3}, {102, 102, 102, 20, 4}, {103, 103, 103, 15, 5},
    {104, 104, 104, 15, 6}, {99, 99, 156, 80, 1},   {98, 98, 155, 50, 0},
};

// Null means that the kind has no limit.
const ZoneKindLimit* LimitOf(uint16_t kind) {
  for (const ZoneKindLimit& limit : kZoneKindLimits)
    if (limit.kind == kind) return &limit;
  return nullptr;
}

bool OnFortressMap(int32_t map) {
  return map >= kFirstFortressMap && map <= kLastFortressMap;
}

// Cabinets and guardian beasts stay where they are.
bool Removable(uint16_t model) {
  // Model 0 marks a free record, so it can never be hit.
  return model != 0 && !(model >= 72 && model <= 74) && model != 80 &&
         !TRusk_KBuildingNPC::IsBeast(model);
}

// What the server keeps of a layout: no beasts, no fixed banners of column 90 and, on the
// fortress zones, none of their fixed buildings and banners.
bool SentInLayout(const ZoneObjRd& record, bool fortress) {
  if (record.model == 0 || TRusk_KBuildingNPC::IsBeast(record.model)) return false;
  if (record.model == kBanner && (record.x == kBannerColumn || fortress)) return false;
  return !(fortress && record.model >= 105 && record.model <= 154);
}

// While one of these models is in the editing list, OverlapsPlaced keeps kBeastFront clear of
// everything but floor covers.
bool GuardsBeastFront(uint16_t model) {
  return model == 95 || model == 97 || model == 161 || model == 162;
}

FootprintArea FootprintOfRecord(const ZoneObjRd& record) {
  return FootprintOf(record.x, record.y, record.width, record.depth);
}

TRusk_ZoneWorkForm* ZoneWindow() {
  return ZoneWorkForm.get();
}

}  // namespace

void SetZoneSceneMode(uint8_t mode) {
  if (SceneCtrl) SceneCtrl->sceneMode = mode;
}

void ZoneEditNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

void StartZoneLayoutEdit() {
  const uint16_t map = OwnManMap();
  // Integer division takes the maps 9600 to 9799.
  if (map / 100 != 96 && map / 100 != 97) return ZoneEditNotice("在总坛内才能布置");
  if (WorkRequests* sender = WorkSender()) sender->SendComposeRequest(4, map);
}

void SendLeaveZoneEditing() {
  if (WorkRequests* sender = WorkSender()) sender->SendComposeRequest(7);
}

// ---- the editing list ----

void TRusk_KBuildingNPC::BeginZoneArrangement() {
  // The list is emptied, filled again record by record through PlaceForEditing, and then stamped
  // afresh by RebuildFromEditing, which also sets the final count.
  counts[kEditingCount] = 0;
  editing.fill({});
  // A copy: placing for editing must not depend on the slot staying as it is.
  const Slot placed = slots[size_t(CurrentSlot())];
  for (const ZoneObjRd& record : placed) {
    // SendLayout writes model, x and y as one byte each, so a record with a larger value could not
    // be sent back unchanged.
    if (record.model == 0 || record.model > 255 || record.x > 255 || record.y > 255) continue;
    PlaceForEditing(record.model, record.x, record.y);
  }
  RebuildFromEditing();
}

void TRusk_KBuildingNPC::PlaceForEditing(uint16_t model, int32_t x, int32_t y) {
  // Neighbouring records of the same model share one load.
  if (layout_.currentModelNumber != model) layout_.LoadModel(model);
  layout_.PlaceInEditing(x, y);
}

// Takes the first free record, so gaps left by removals are filled again and the list order is not
// the order of placing. The index is what gets stamped into the cells; -1 means the list is full.
// Depth comes before width here, and callers pass model.height and model.width in that order.
int32_t TRusk_KBuildingNPC::AddEditingRecord(uint16_t model, int32_t x, int32_t y, int32_t depth,
                                             int32_t width, uint8_t layer) {
  for (int32_t i = 0; i < kEditingLimit; ++i) {
    ZoneObjRd& record = editing[size_t(i)];
    if (record.model != 0) continue;
    // Removal only sets the model to 0, so the other fields may still hold old values.
    record = {};
    record.kindCode = KindCodeOf(model);
    record.model = model;
    record.x = uint16_t(x);
    record.y = uint16_t(y);
    record.layer = layer;
    record.width = width;
    record.depth = depth;
    ++counts[kEditingCount];
    return i;
  }
  ZoneEditNotice("布置物不能超过1400个物品");
  return -1;
}

// Only frees the record. The cells keep their stamps until RebuildFromEditing, which RemoveAt and
// PickUpAt call right after.
void TRusk_KBuildingNPC::RemoveEditingRecord(int32_t index) {
  if (index < 0 || index >= kRecords) return;
  ZoneObjRd& record = editing[size_t(index)];
  if (record.model == 0) return;
  // The kind is looked up from the model, so this has to come before the model is cleared.
  if (ZoneWindow()) ZoneWindow()->GiveBackToKind(layout_.KindOf(record.model));
  record.model = 0;
  --counts[kEditingCount];
}

// Stamping loads each record's model; the model the player holds comes back afterwards, so an
// undo or a removal does not swap it for the last record's.
void TRusk_KBuildingNPC::RebuildFromEditing() {
  const uint16_t held = layout_.currentModelNumber, kind = layout_.currentKind;
  const uint8_t variant = layout_.variantIndex;
  layout_.ClearLayers();
  layout_.FillMask(0);
  int32_t stamped = 0;
  for (size_t i = 0; i < editing.size(); ++i) {
    if (editing[i].model == 0) continue;
    layout_.LoadModel(editing[i].model);
    // The list position is stamped, not a running number, so gaps do not shift the link from cell
    // to record.
    layout_.StampModel(editing[i].x, editing[i].y, int32_t(i));
    ++stamped;
  }
  // Counted anew from the records, which corrects whatever count was there before.
  counts[kEditingCount] = stamped;
  layout_.LoadModel(held);
  // Set after LoadModel, so that the saved kind and variant have the last word.
  layout_.currentKind = kind;
  layout_.variantIndex = variant;
  layout_.RebuildEditMask();
}

// ---- placing ----

int32_t TRusk_KDraw::LastPlaceableColumn(int32_t map) {
  switch (map) {
    case 9606:
      return 148;
    case 9607:
      return 152;
    case 9608:
    case 9612:
      return 150;
    case 9609:
    case 9613:
      return 151;
    case 9610:
    case 9611:
      return 146;
    default:
      return kGrid - 1;
  }
}

// Compares like with like: covers against covers, other objects against other objects. The rule
// for the cells before the beasts does not apply to covers either.
bool TRusk_KDraw::OverlapsPlaced(int32_t x, int32_t y, uint8_t placementType) const {
  const FootprintArea footprint = FootprintOf(x, y, model.width, model.height);
  const bool floor = placementType == kTypeFloor;
  for (const ZoneObjRd& record : building->editing) {
    if (record.model == 0) continue;
    // A floor cover may lie under objects but not on another cover, and the other way round.
    if ((record.layer == kFloorLayer) == floor && Intersects(footprint, FootprintOfRecord(record)))
      return true;
    if (!floor && GuardsBeastFront(record.model) && Intersects(footprint, kBeastFront)) return true;
  }
  return false;
}

bool TRusk_KDraw::PlacementTest(int32_t x, int32_t y) const {
  const int32_t map = OwnManMap();
  const FootprintArea footprint = FootprintOf(x, y, model.width, model.height);
  // The zones below 9606 refuse two types outright and want the whole footprint inside the
  // `placement` rectangle. The fortress zones test the pressed column and each cell of the
  // footprint instead. Both end with the overlap test.
  if (map < kFirstFortressMap) {
    if (model.type == kTypeUnplaceableA || model.type == kTypeUnplaceableB) return false;
    if (footprint.left < placement.left || footprint.right > placement.right ||
        footprint.top < placement.top || footprint.bottom > placement.bottom) {
      return false;
    }
    return !OverlapsPlaced(x, y, model.type);
  }
  if (x > LastPlaceableColumn(map)) return false;
  for (int32_t cx = footprint.left; cx <= footprint.right; ++cx) {
    for (int32_t cy = footprint.top; cy <= footprint.bottom; ++cy)
      if (IsCellBlocked(cx, cy)) return false;
  }
  return !OverlapsPlaced(x, y, model.type);
}

// The tests that change nothing come first: model, grid, placement rules, then the kind's limit.
// Only then is a piece taken from the window, recorded and stamped, so a refusal up to there has
// nothing to undo.
void TRusk_KDraw::PlaceAt(int32_t x, int32_t y) {
  if (currentModelNumber == 0 || !InGrid(x) || !InGrid(y) || !PlacementTest(x, y)) return;
  if (const ZoneKindLimit* limit = LimitOf(currentKind)) {
    int32_t placed = 0;
    for (const ZoneObjRd& record : building->editing)
      placed +=
          record.model != 0 && (record.model == limit->modelA || record.model == limit->modelB);
    // For kind 98 the 50th piece of models 98 and 155 together is still placed; the next press
    // finds 50 and is refused.
    if (placed >= limit->most) {
      const std::string name = KindName(ZoneList::kFortress, limit->fortressEntry);
      return ZoneEditNotice((name + "布置数量已达上限").c_str());
    }
  }
  TRusk_ZoneWorkForm* window = ZoneWindow();
  const uint16_t kind = currentKind;
  // Without a piece to take, the held model is dropped, so further presses end at the first test.
  if (!window || !window->TakeFromKind(kind)) {
    LoadModel(0);
    return;
  }
  const int32_t record = building->AddEditingRecord(currentModelNumber, x, y, model.height,
                                                    model.width, uint8_t(LayerOfType(model.type)));
  // The piece taken for a place the list has no room for goes back.
  if (record < 0) return window->GiveBackToKind(kind);
  StampPieces(x, y, record, ZoneStamp::kEditorPlace);
  if (showBlocked) RebuildEditMask();
}

// Used for records that are already part of the layout, so it skips the placement test and the
// limits and takes nothing from the window.
void TRusk_KDraw::PlaceInEditing(int32_t x, int32_t y) {
  if (currentModelNumber == 0 || !InGrid(x) || !InGrid(y)) return;
  const int32_t record = building->AddEditingRecord(currentModelNumber, x, y, model.height,
                                                    model.width, uint8_t(LayerOfType(model.type)));
  if (record >= 0) StampPieces(x, y, record, ZoneStamp::kPlaceInEditing);
}

// ---- removing and lifting ----

void TRusk_KDraw::AddHit(int32_t record) {
  for (int32_t h = 0; h < kHitsInUse; ++h) {
    if (hitList[size_t(h)] != -1) continue;
    hitList[size_t(h)] = record;
    return;
  }
}

// Records are walked from the lowest index, so hitList[0] is the lowest one covering the cell.
// RemoveAt and PickUpAt act on that one alone, one object per press.
void TRusk_KDraw::FindHits(int32_t x, int32_t y) {
  hitList.fill(-1);
  hitCount = 0;
  for (int32_t i = 0; i < TRusk_KBuildingNPC::kRecords; ++i) {
    const ZoneObjRd& record = building->editing[size_t(i)];
    if (!Removable(record.model) || !Holds(FootprintOfRecord(record), x, y)) continue;
    AddHit(i);
    ++hitCount;
  }
}

void TRusk_KDraw::RemoveAt(int32_t x, int32_t y) {
  FindHits(x, y);
  if (hitCount == 0) return;
  building->RemoveEditingRecord(hitList[0]);
  building->RebuildFromEditing();
  if (showBlocked) RebuildEditMask();
}

void TRusk_KDraw::PickUpAt(int32_t x, int32_t y) {
  FindHits(x, y);
  if (hitCount == 0) return;
  if (ZoneWindow()) ZoneWindow()->tool = kToolPutDown;
  // Read before the removal, which sets the record's model to 0.
  const uint16_t lifted = building->editing[size_t(hitList[0])].model;
  building->RemoveEditingRecord(hitList[0]);
  // The rebuild brings back the model held before, so the lifted one must be loaded after it.
  building->RebuildFromEditing();
  LoadModel(lifted);  // it follows the pointer until put down
  if (showBlocked) RebuildEditMask();
}

// ---- the edit mask ----

void TRusk_KDraw::RebuildEditMask() {
  // The whole mask starts closed and is then opened by area. The order matters: the cells before
  // the beasts are closed after the free rectangle is opened, and the objects come last, so that
  // opening an area cannot uncover the cells they block.
  FillMask(0xFF);
  const int32_t map = OwnManMap();
  if (!OnFortressMap(map)) {
    SetRect(freeRect, false);
    if (map == 9603 || map == 9604) {
      SetRect({kBeastFront.left, kBeastFront.top, kBeastFront.right, kBeastFront.bottom}, true);
    }
  }
  OpenFortressArea(map);
  BlockObjects(building->editing);
}

bool TRusk_KDraw::ClosedToPlacing(int32_t x, int32_t y) const {
  if (IsCellBlocked(x, y)) return true;
  const int32_t map = OwnManMap();
  // The same column limit as in PlacementTest, taken from the same function so that the two agree.
  return OnFortressMap(map) && x > LastPlaceableColumn(map);
}

// ---- undo and the copy taken at every press ----

void TRusk_KDraw::SaveLayoutCopy() {
  building->backup = building->editing;
  building->counts[TRusk_KBuildingNPC::kBackupCount] =
      building->counts[TRusk_KBuildingNPC::kEditingCount];
}

void TRusk_KDraw::UndoLastEdit() {
  // List and count are swapped, not copied, so a second undo brings the edit back. There is one
  // step only, and the cells are stamped again because they hold indexes into the list.
  std::swap(building->editing, building->backup);
  std::swap(building->counts[TRusk_KBuildingNPC::kEditingCount],
            building->counts[TRusk_KBuildingNPC::kBackupCount]);
  building->RebuildFromEditing();
  if (showBlocked) RebuildEditMask();
}

// ---- the protocol ----

void TRusk_KDraw::SendLayout() {
  RebuildEditMask();
  const uint16_t map = OwnManMap();
  const bool fortress = OnFortressMap(map);
  std::string triples;
  for (const ZoneObjRd& record : building->editing) {
    if (!SentInLayout(record, fortress)) continue;
    // Three bytes per record: model 99 at (120, 7) adds 99, 120 and 7. A coordinate of 0 adds a
    // zero byte, so the text must be handled by its length.
    triples += char(record.model & 0xFF);
    triples += char(record.x & 0xFF);
    triples += char(record.y & 0xFF);
  }
  if (WorkRequests* sender = WorkSender()) sender->SendComposeRequest(kSendLayout, map, triples);
}
