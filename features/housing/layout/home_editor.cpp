// Rearranging a house: the editing list, placing, deleting and moving pieces under the rules
// of the floor (the placement rectangle, overlaps, the house's fixed area, one stall of each
// kind on the ground floor), undo, and the layout sent to the server.
#include "features/housing/layout/home_editor.h"

#include <string>
#include <utility>

#include "features/housing/layout/home_arrangement_window.h"
#include "features/housing/layout/home_layout.h"
#include "features/housing/layout/layout_editing.h"
#include "net/requests_home.h"
#include "ui/ports/chat_port.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"

namespace {

constexpr uint8_t kArrangementData = 2;
constexpr uint8_t kAskArrangement = 1;
constexpr int32_t kLowestUnaskedValue = 23;
// A press with type 2 or 3 puts nothing down; PlacementTest turns to the next variant instead.
// Type 7 may share cells with furniture.
constexpr uint8_t kTypeUnplaceable1 = 2, kTypeUnplaceable2 = 3, kTypeFloor = 7;

// The area of the ground floor that the house kind keeps free of furniture.
struct FixedArea {
  uint8_t kindA, kindB;
  FootprintArea area;
};
constexpr FixedArea kFixedAreas[] = {
    {1, 2, {17, 24, 18, 25}},
    {7, 8, {22, 18, 23, 19}},
    {12, 13, {18, 26, 20, 29}},
    {17, 18, {24, 19, 27, 21}},
};

bool InFixedArea(const FootprintArea& footprint) {
  // Even map numbers are the upper floor, as in PlaceAt, and have no fixed area. Without
  // HomeHandle the house kind is unknown, so no area applies.
  if (!HomeHandle || OwnManMap() % 2 == 0) return false;
  const uint8_t kind = HomeHandle->HouseKind;
  for (const FixedArea& fixed : kFixedAreas) {
    if ((kind == fixed.kindA || kind == fixed.kindB) && Intersects(footprint, fixed.area)) {
      return true;
    }
  }
  return false;
}

bool OnGrid(int32_t x, int32_t y) {
  return x >= 0 && x < TTAL_KDraw::kGrid && y >= 0 && y < TTAL_KDraw::kGrid;
}

// The ground floor takes one stall of each kind; the upper floor none.
struct StallRule {
  uint16_t firstModel, lastModel;
  // Names the TTAL_KDraw counter of this stall kind, so one rule serves to test, raise, lower and
  // recount it.
  int32_t TTAL_KDraw::*count;
  const char* upstairs;
  const char* secondOne;
};
constexpr StallRule kStallRules[] = {
    {17, 20, &TTAL_KDraw::buyUpStalls, "二楼不能布置收购摊", "一楼收购摊只能布置一个"},
    {21, 24, &TTAL_KDraw::salesStalls, "二楼不能布置贩卖摊", "一楼贩卖摊只能布置一个"},
};

const StallRule* StallRuleOf(uint16_t model) {
  for (const StallRule& rule : kStallRules) {
    if (model >= rule.firstModel && model <= rule.lastModel) return &rule;
  }
  return nullptr;
}

// The stall counts are what the editing list holds: an undo swaps whole lists, and counting
// only presses would let a stall brought back by undo be followed by a second one.
void RecountStalls(TTAL_KDraw& layout) {
  for (const StallRule& rule : kStallRules) {
    int32_t placed = 0;
    for (const PlacedItemRecord& record : layout.building->editing)
      placed += record.model >= rule.firstModel && record.model <= rule.lastModel;
    layout.*(rule.count) = placed;
  }
}

// These models get blocking 0 in AddEditingRecord, while OverlapsPlaced chooses by model.type. The
// two must agree for floor pieces to be tested against each other.
bool IsRug(uint16_t model) {
  return model >= 69 && model <= 74;
}

TTAL_HomeWorkForm* WorkForm() {
  return HomeWorkForm.get();
}

bool FreeToEdit(const PlacedItemRecord& record) {
  return !WorkForm() || WorkForm()->IsFreeToEdit(record.model, record.x, record.y);
}

}  // namespace

bool OnHouseMap() {
  const uint16_t map = OwnManMap();
  return map >= 23000 && map <= 24999;
}

void HomeEditorNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

void SetHouseSceneMode(uint8_t mode) {
  if (SceneCtrl) SceneCtrl->sceneMode = mode;
}

// The window's constructor already lists the kinds, but with the counts of that moment.
// CountPlacedKinds then replaces them, so the list has to be written again.
void OpenArrangement() {
  OpenHomeWorkForm();
  if (HomeLayout) HomeLayout->building->CountPlacedKinds();
  if (HomeWorkForm) HomeWorkForm->RefreshKindList();
}

// ---- the catalogue kinds ----

uint16_t TTAL_KDraw::KindOf(uint16_t model) const {
  // Off the house maps this gives 0, which GiveBackToKind treats as no kind.
  return OnHouseMap() ? catalogue.FirstModelHolding(model) : 0;
}

void TTAL_KDraw::FindKindOf(uint16_t model) {
  currentKindFirstModel = catalogue.FirstModelHolding(model);
}

// ---- placing ----

bool TTAL_KDraw::OverlapsPlaced(int32_t x, int32_t y) const {
  const FootprintArea footprint = FootprintOf(x, y, model.width, model.height);
  // A floor piece may lie under furniture but not on another floor piece, and the other way round.
  const uint8_t clashing = model.type == kTypeFloor ? 0 : 1;
  for (const PlacedItemRecord& record : building->editing) {
    // Model 0 marks a free record; after a removal its old position and size still stand and must
    // not count.
    if (record.model == 0 || record.blocking != clashing) continue;
    if (Intersects(footprint, FootprintOf(record.x, record.y, record.width, record.height))) {
      return true;
    }
  }
  return false;
}

// More than a test: for types 2 and 3 it also moves the window on to the next variant. Otherwise
// the whole footprint must lie within the placement rectangle, edges included, clear of clashing
// pieces and of the fixed area.
bool TTAL_KDraw::PlacementTest(int32_t x, int32_t y) {
  if (model.type == kTypeUnplaceable1 || model.type == kTypeUnplaceable2) {
    if (WorkForm()) WorkForm()->NextVariant();
    return false;
  }
  const FootprintArea footprint = FootprintOf(x, y, model.width, model.height);
  if (footprint.left < placement.left || footprint.right > placement.right ||
      footprint.top < placement.top || footprint.bottom > placement.bottom) {
    return false;
  }
  if (OverlapsPlaced(x, y)) return false;
  return !InFixedArea(footprint);
}

// Position, stall rule and the kind's count are all checked before a record is made, so a refusal
// leaves the counts as they were. BeginHomeArrangement comes through here too and therefore needs
// the window open: without it no piece can be taken and none is put back.
void TTAL_KDraw::PlaceAt(int32_t x, int32_t y) {
  if (currentModelNumber == 0 || !OnGrid(x, y) || !PlacementTest(x, y)) return;
  const uint16_t placed = currentModelNumber;
  const StallRule* stall = StallRuleOf(placed);
  if (stall) {
    if (OwnManMap() % 2 == 0) return HomeEditorNotice(stall->upstairs);
    if (this->*(stall->count) >= 1) return HomeEditorNotice(stall->secondOne);
  }
  if (!WorkForm() || !WorkForm()->TakeFromKind(placed)) {
    LoadModel(0);
    return;
  }
  const int32_t record = building->AddEditingRecord(placed, x, y, model.width, model.height);
  if (record < 0) {
    // The piece has already been taken from its kind, so a full list must return it or the count
    // would end one short.
    WorkForm()->GiveBackToKind(HomeCatalogue::KindFirstModel(placed));
    return;
  }
  if (stall) ++(this->*(stall->count));
  StampModel(x, y, record);
  if (showBlocked) RebuildEditMask();
}

// ---- deleting and moving ----

void TTAL_KDraw::FindHits(int32_t x, int32_t y) {
  // Several pieces may cover one cell, such as a table on a rug, so every hit is kept, in record
  // order.
  hitCount = 0;
  hitList.fill(-1);
  for (int32_t i = 0; i < TTAL_KBuildingNPC::kRecords; ++i) {
    const PlacedItemRecord& record = building->editing[size_t(i)];
    if (record.model == 0) continue;
    if (!Holds(FootprintOf(record.x, record.y, record.width, record.height), x, y)) continue;
    hitList[size_t(hitCount++)] = i;
  }
}

// Removes at most one piece per press, the first hit that is free to edit. A locked piece brings a
// notice and the search goes on, so a rug beneath it can still be deleted.
void TTAL_KDraw::RemoveAt(int32_t x, int32_t y) {
  FindHits(x, y);
  for (int32_t h = 0; h < hitCount; ++h) {
    const int32_t hit = hitList[size_t(h)];
    if (!FreeToEdit(building->editing[size_t(hit)])) {
      HomeEditorNotice("此家俱内尚有物品,不能删除");
      continue;
    }
    building->RemoveEditingRecord(hit);
    building->RebuildFromEditing();
    if (showBlocked) RebuildEditMask();
    return;
  }
}

// A move is a removal followed by a placing: the piece returns to its kind's count here, and
// PlaceAt takes it out again when it is put down.
void TTAL_KDraw::PickUpAt(int32_t x, int32_t y) {
  FindHits(x, y);
  for (int32_t h = 0; h < hitCount; ++h) {
    const int32_t hit = hitList[size_t(h)];
    // Read before RemoveEditingRecord, which sets the record's model to 0.
    const uint16_t picked = building->editing[size_t(hit)].model;
    if (!FreeToEdit(building->editing[size_t(hit)])) {
      HomeEditorNotice("此家俱内尚有物品,不能编辑");
      continue;
    }
    if (WorkForm()) WorkForm()->tool = TTAL_HomeWorkForm::kMoving;
    building->RemoveEditingRecord(hit);
    building->RebuildFromEditing();
    LoadModel(picked);  // it follows the pointer until put down
    if (showBlocked) RebuildEditMask();
    return;
  }
}

// ---- undo and the copy taken at every press ----

void TTAL_KDraw::SaveLayoutCopy() {
  building->backup = building->editing;
  building->backupCount = building->editingCount;
}

// Because the lists are swapped, a second undo with no new copy in between brings back the state
// before the first.
void TTAL_KDraw::UndoLastEdit() {
  std::swap(building->editing, building->backup);
  std::swap(building->editingCount, building->backupCount);
  RecountStalls(*this);
  building->RebuildFromEditing();
  if (showBlocked) RebuildEditMask();
}

// ---- the protocol ----

void TTAL_KDraw::RequestArrange(int32_t value) {
  if (!OnHouseMap()) return HomeEditorNotice("需在家中才能布置");
  if (value >= kLowestUnaskedValue) return;
  if (HomeRequests* sender = HomeSender()) sender->SendHomeLayoutCommand(kAskArrangement);
}

// Each piece goes out as three bytes: model 70 at x 30, y 41 gives 70, 30, 41. Free records are
// left out. The string carries its own length, so a zero coordinate does not end the data.
void TTAL_KDraw::SendArrangement() {
  RebuildEditMask();
  std::string triples;
  for (const PlacedItemRecord& record : building->editing) {
    if (record.model == 0) continue;
    triples += char(record.model & 0xFF);
    triples += char(record.x & 0xFF);
    triples += char(record.y & 0xFF);
  }
  if (buyUpStalls > 0) --buyUpStalls;
  if (salesStalls > 0) --salesStalls;
  if (HomeRequests* sender = HomeSender()) sender->SendHomeCommand157(kArrangementData, triples);
}

// ---- the editing list ----

void TTAL_KBuildingNPC::CountPlacedKinds() {
  // Sets each kind's count to the pieces lying in the shown slot, so anything AddStoredCount added
  // earlier is lost. Placing those pieces again takes them back out: four chairs of a kind in the
  // slot and three placed leave one available.
  if (!HomeLayout) return;
  HomeCatalogue& catalogue = HomeLayout->catalogue;
  for (HomeFurnitureKind& kind : catalogue.kinds) kind.available = 0;
  for (const PlacedItemRecord& record : slots[size_t(shownSlot)]) {
    if (record.model < 1 || record.model > 77) continue;
    const int32_t index = catalogue.IndexOfFirstModel(catalogue.FirstModelHolding(record.model));
    if (index >= 0) ++catalogue.kinds[size_t(index)].available;
  }
}

// Refills the editing list by putting each piece of the slot down through PlaceAt, so the rules of
// a press hold here too and a refused piece stays out. Numbers above 255 are skipped, as
// SendArrangement has one byte for each.
void TTAL_KBuildingNPC::BeginHomeArrangement() {
  editingCount = 0;
  editing.fill({});
  // The slot is copied first: placing may not change it, but the loop must not depend on that.
  const Slot placed = slots[size_t(TTAL_KDraw::SlotOfMap(OwnManMap()))];
  for (const PlacedItemRecord& record : placed) {
    if (record.model == 0 || record.model > 255 || record.x > 255 || record.y > 255) continue;
    PlaceForEditing(record.model, record.x, record.y);
  }
  RebuildFromEditing();
}

void TTAL_KBuildingNPC::PlaceForEditing(uint16_t model, int32_t x, int32_t y) {
  if (!HomeLayout) return;
  // PlaceAt works with the size and type of the loaded model, so the right one must be in place
  // first; one already loaded is not loaded again.
  if (HomeLayout->currentModelNumber != model) HomeLayout->LoadModel(model);
  HomeLayout->PlaceAt(x, y);
}

// Fills the first free record, so a gap left by a removal is used again. Returns -1 when none is
// free, and PlaceAt then gives the piece back.
int32_t TTAL_KBuildingNPC::AddEditingRecord(uint16_t model, int32_t x, int32_t y, int32_t width,
                                            int32_t height) {
  for (int32_t i = 0; i < kRecords; ++i) {
    PlacedItemRecord& record = editing[size_t(i)];
    if (record.model != 0) continue;
    record = {model, uint16_t(x), uint16_t(y), uint8_t(IsRug(model) ? 0 : 1), 0, width, height};
    ++editingCount;
    return i;
  }
  HomeEditorNotice("布置物不能超过120件物品");
  return -1;
}

// Reverses what PlaceAt booked: the stall counter goes down, the piece returns to its kind and
// model 0 frees the record. Callers follow with RebuildFromEditing, which is not done here.
void TTAL_KBuildingNPC::RemoveEditingRecord(int32_t index) {
  if (index < 0 || index >= kRecords) return;
  PlacedItemRecord& record = editing[size_t(index)];
  const uint16_t removed = record.model;
  if (HomeLayout) {
    if (const StallRule* stall = StallRuleOf(removed)) --((*HomeLayout).*(stall->count));
    if (WorkForm()) WorkForm()->GiveBackToKind(HomeLayout->KindOf(removed));
  }
  record.model = 0;
  if (removed != 0) --editingCount;
}
