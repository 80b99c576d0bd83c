/*
 * Holds the facilities being arranged, tests and carries out additions and removals, and sends the
 * result. The first count entries of facilities are the list, and grid_ flags the cells they
 * cover; the two must change together. PlaceAt runs CheckPlacement, which leaves the map point and
 * footprint in pointX, pointY and pending for CommitAdd to insert. Gates take another path, from
 * GateDecision through PlaceGate to the same CommitAdd. Additions and removals set changed, which
 * decides whether SendLayout sends the list.
 */
#include "features/sea/base/sea_zone_edit.h"

#include <algorithm>

#include "base/file_log.h"
#include "base/shared_random.h"
#include "features/sea/base/sea_build_link.h"
#include "features/sea/base/sea_zone_data.h"
#include "features/sea/base/sea_zone_kinds.h"
#include "net/requests_family_misc.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"

namespace {

constexpr uint8_t kSeaZoneLayoutSub = 1, kSeaZoneUnchangedSub = 3;
constexpr uint8_t kRefusedAtSea = 2, kRefusedOnLand = 3, kRefusedTaken = 4;

const char* RefusalText(uint8_t reason) {
  switch (reason) {
    case kRefusedAtSea:
      return "该设施只能建设于海洋";
    case kRefusedOnLand:
      return "该设施只能建设于陆地";
    case kRefusedTaken:
      return "这个地方太小了";
    default:
      return "别逆天! 尺寸不合啦!";
  }
}

void SeaZoneNotice(const char* text) { Reach<ChatPort>().AddNotice(text, 0); }

bool Undamaged(const TZUL_SZ_Element& element) {
  const SeaZoneKind* kind = SeaZoneKindOfEditorKind(element.kind);
  return kind && element.value == kind->fullValue;
}

// Order of the list: by bottom, then by right.
bool KeyBefore(const SeaZoneRect& a, const SeaZoneRect& b) {
  // Bottom 100, right 60 comes before bottom 120, right 10; right matters only when the bottoms
  // are equal.
  return a.bottom != b.bottom ? a.bottom < b.bottom : a.right < b.right;
}

// The sea bit of a 16-pixel cell and the 48-pixel block map under a pixel; without a scene the
// sea is open everywhere.
bool SeaCell(int32_t column, int32_t row) {
  return !GroundDrawer || GroundDrawer->TestCellBit(column, row);
}
bool BlockedPixel(int32_t x, int32_t y) { return GroundDrawer && GroundDrawer->IsBlockedAt(x, y); }

}  // namespace

bool TZUL_SeaZoneEdit::CellTaken(int32_t column, int32_t row) const {
  // Cells outside the grid count as free, and the test keeps the index below within grid_.
  if (column < 0 || row < 0 || column >= kGridColumns || row >= kGridRows) return false;
  return grid_[size_t(row) * kGridColumns + size_t(column)] != 0;
}

void TZUL_SeaZoneEdit::MarkCells(uint8_t kind, const SeaZoneRect& rect, uint8_t taken) {
  const int32_t left = rect.left / kSeaZoneCell, top = rect.top / kSeaZoneCell;
  for (int32_t r = 0; r < SeaZoneShapeRows(kind); ++r) {
    for (int32_t c = 0; c < SeaZoneShapeColumns(kind); ++c) {
      const int32_t column = left + c, row = top + r;
      // Only the solid cells of the shape are marked, so gaps in a footprint stay free for other
      // facilities; cells beyond the grid are skipped.
      if (!SeaZoneSolidCell(kind, c, r) || column < 0 || row < 0 || column >= kGridColumns ||
          row >= kGridRows)
        continue;
      grid_[size_t(row) * kGridColumns + size_t(column)] = taken;
    }
  }
}

void TZUL_SeaZoneEdit::LoadElements(std::string_view zoneData) {
  // Entries are appended in record order without sorting, while InsertSorted and FindGate search
  // by halves. The data must therefore already be ordered by bottom, then right.
  for (const SeaZoneRecord& record : ReadSeaZoneData(zoneData)) {
    const uint8_t kind = EditorKindOfCode(record.code);
    if (kind == 0) {
      WriteErrorLog("sea zone editor: facility code " + std::to_string(record.code) +
                    " is no kind; not placed");
      continue;
    }
    if (count >= kMaxElements) {
      WriteErrorLog("sea zone editor: more than 1000 facilities; the rest not placed");
      return;
    }
    TZUL_SZ_Element& element = facilities[size_t(count)];
    element = {record.code, record.x, record.y, record.value,
               SeaZoneEditorPicture(record.code, record.value), kind,
               SeaZoneFootprint(kind, record.x, record.y)};
    MarkCells(kind, element.rect, 1);
    ++count;
  }
}

// Takes a point relative to the view and stores the map point and footprint even when it refuses.
// The first solid cell that does not fit ends the test and sets refusalReason; an unknown kind
// returns false without a reason.
bool TZUL_SeaZoneEdit::CheckPlacement(int32_t x, int32_t y) {
  pointX = (MapCtrl ? MapCtrl->ViewX : 0) + x;
  pointY = (MapCtrl ? MapCtrl->ViewY : 0) + y;
  pending = SeaZoneFootprint(chosenKind, pointX, pointY);
  const SeaZoneKind* kind = SeaZoneKindOfEditorKind(chosenKind);
  if (!kind) return false;
  const int32_t left = pending.left / kSeaZoneCell, top = pending.top / kSeaZoneCell;
  for (int32_t r = 0; r < SeaZoneShapeRows(chosenKind); ++r) {
    for (int32_t c = 0; c < SeaZoneShapeColumns(chosenKind); ++c) {
      if (!SeaZoneSolidCell(chosenKind, c, r)) continue;
      const int32_t column = left + c, row = top + r;
      const bool terrainFits =
          kind->sea ? !BlockedPixel(pending.left + kSeaZoneCell * c,
                                    pending.top + kSeaZoneCell * r) &&
                          SeaCell(column, row)
                    : !SeaCell(column, row);
      if (!terrainFits) {
        refusalReason = kind->sea ? kRefusedAtSea : kRefusedOnLand;
        return false;
      }
      if (CellTaken(column, row)) {
        // A taken cell can be refused with two texts: reason 4 has its own, and when the draw adds
        // 1, reason 5 falls to the default in RefusalText.
        refusalReason = uint8_t(kRefusedTaken + SharedRandom(2));
        return false;
      }
    }
  }
  return true;
}

void TZUL_SeaZoneEdit::ShowRefusal() {
  SeaZoneNotice(RefusalText(refusalReason));
  refusalReason = 0;
}

void TZUL_SeaZoneEdit::PlaceAt(int32_t x, int32_t y) {
  if (count >= kMaxElements) return SeaZoneNotice("防守设施已达上限");
  const int32_t mapX = (MapCtrl ? MapCtrl->ViewX : 0) + x;
  const int32_t mapY = (MapCtrl ? MapCtrl->ViewY : 0) + y;
  if (SeaZoneForbiddenPoint(mapX, mapY)) return SeaZoneNotice("安全区域无法布置");
  if (CheckPlacement(x, y)) return CommitAdd();
  // The chosen kind is kept after a refusal, so the player can try another spot.
  mousePressed = 0;
  ShowRefusal();
}

void TZUL_SeaZoneEdit::InsertSorted(const TZUL_SZ_Element& element) {
  TZUL_SZ_Element* first = facilities.data();
  TZUL_SZ_Element* last = first + count;
  // An entry with an equal key goes after those already there. Inserting at 2 in a list of 5 moves
  // entries 2 to 4 up to 3 to 5, so the caller must make sure one slot is free.
  TZUL_SZ_Element* at = std::upper_bound(
      first, last, element.rect,
      [](const SeaZoneRect& key, const TZUL_SZ_Element& e) { return KeyBefore(key, e.rect); });
  std::move_backward(at, last, last + 1);
  *at = element;
  ++count;
}

void TZUL_SeaZoneEdit::CommitAdd() {
  const SeaZoneKind* kind = SeaZoneKindOfEditorKind(chosenKind);
  if (!kind || count >= kMaxElements) return;
  InsertSorted({kind->wireCode, uint16_t(pointX), uint16_t(pointY), kind->fullValue,
                kind->fullPicture, chosenKind, pending});
  MarkCells(chosenKind, pending, 1);
  SeaBuildLink* window = SeaBuildWindow();
  // The stock must be charged before chosenKind is reset below, or the window would be told kind
  // 0.
  if (window) window->TakeDevice(chosenKind);
  chosenKind = 0;
  placing = 0;
  changed = 1;
  if (window) window->ShowForm();
  pending = {};
  pointX = pointY = 0;
}

void TZUL_SeaZoneEdit::RemoveHovered() {
  if (count == 0 || hoverIndex < 0 || hoverIndex >= count) return;
  TZUL_SZ_Element& element = facilities[size_t(hoverIndex)];
  // A gate is refused only while mousePressed is set; ReplaceGate clears it first to get past
  // this.
  if (element.kind == kSeaZoneGateKind && mousePressed) {
    if (MessageForm) MessageForm->ShowMessage("水闸门仅能新增与修复");
    return;
  }
  // Only an undamaged facility gives its device back. This and the unmarking must come before the
  // move below, since element refers to the slot that the move overwrites.
  if (Undamaged(element) && SeaBuildWindow()) SeaBuildWindow()->ReturnDevice(element.kind);
  MarkCells(element.kind, element.rect, 0);
  std::move(facilities.begin() + hoverIndex + 1, facilities.begin() + count,
            facilities.begin() + hoverIndex);
  --count;
  changed = 1;
}

int32_t TZUL_SeaZoneEdit::FindGate(int32_t gate) const {
  const SeaZoneGate& g = SeaZoneGateAt(gate);
  // KeyBefore compares bottom and right only, so left and top can stay 0.
  const SeaZoneRect key{0, 0, g.right, g.bottom};
  const TZUL_SZ_Element* first = facilities.data();
  const TZUL_SZ_Element* last = first + count;
  const TZUL_SZ_Element* at = std::lower_bound(
      first, last, key,
      [](const TZUL_SZ_Element& e, const SeaZoneRect& k) { return KeyBefore(e.rect, k); });
  // The search yields the first entry not before the key, which may be another facility, so both
  // edges are compared again.
  if (at == last || at->rect.bottom != g.bottom || at->rect.right != g.right) return -1;
  return int32_t(at - first);
}

void TZUL_SeaZoneEdit::PlaceGate(int32_t gate) {
  // The list holds 1000 at most; a gate beyond it is refused like any other facility.
  if (count >= kMaxElements) return SeaZoneNotice("防守设施已达上限");
  const SeaZoneGate& g = SeaZoneGateAt(gate);
  // A gate's place is fixed, so CheckPlacement is skipped and the fields CommitAdd reads are
  // filled here. Index 0 is gate 1 and index 1 is gate 2.
  chosenKind = kSeaZoneGateKind;
  pointX = g.x;
  pointY = g.y;
  pending = SeaZoneFootprint(kSeaZoneGateKind, g.x, g.y);
  CommitAdd();
}

// Only takes the old gate out; the caller follows with PlaceGate to put in the new one.
void TZUL_SeaZoneEdit::ReplaceGate(int32_t index) {
  hoverIndex = index;
  mousePressed = 0;
  RemoveHovered();
  hoverIndex = -1;
  chosenKind = kSeaZoneGateKind;
}

// One confirmation places or renews one gate at most. With none present gate 2 is added, with one
// present the other is added, and with both the damaged one is renewed, gate 2 being tried first.
void TZUL_SeaZoneEdit::GateDecision(bool confirmed) {
  if (confirmed) {
    const int32_t found[] = {FindGate(0), FindGate(1)};
    const int32_t first = found[0] >= 0 ? found[0] : found[1];
    const int32_t second = found[0] >= 0 ? found[1] : -1;
    if (first < 0) {
      PlaceGate(1);
    } else if (second < 0) {
      PlaceGate(facilities[size_t(first)].x == SeaZoneGateAt(0).x ? 1 : 0);
    } else {
      // The gate tested first is renewed as gate 2, the other as gate 1.
      const bool secondIsGate2 = facilities[size_t(second)].x == SeaZoneGateAt(1).x;
      const int32_t asGate2 = secondIsGate2 ? second : first;
      const int32_t asGate1 = secondIsGate2 ? first : second;
      if (!Undamaged(facilities[size_t(asGate2)])) {
        ReplaceGate(asGate2);
        PlaceGate(1);
      } else if (!Undamaged(facilities[size_t(asGate1)])) {
        ReplaceGate(asGate1);
        PlaceGate(0);
      } else {
        SeaZoneNotice("不需新增或修复水闸门");
      }
    }
  }
  // Runs after a refusal too, so the choice made in the building window is always cleared and the
  // window comes back.
  placing = 0;
  mode = kAddMode;
  chosenKind = 0;
  if (SeaBuildWindow()) {
    SeaBuildWindow()->ClearSelection();
    SeaBuildWindow()->ShowForm();
  }
}

void TZUL_SeaZoneEdit::SendLayout(const std::string& stockData) const {
  MiscFamilyRequests* sender = MiscFamilySender();
  if (!sender) return;
  // Without a change only the short command goes out, and the stock data is left unused.
  if (!changed) return sender->SendSeaZoneCommand(kSeaZoneUnchangedSub);
  std::vector<SeaZoneRecord> records;
  records.reserve(size_t(count));
  for (int32_t i = 0; i < count; ++i) {
    const TZUL_SZ_Element& e = facilities[size_t(i)];
    records.push_back({e.code, e.x, e.y, e.value});
  }
  // The stock records follow the list directly; its leading count tells where it ends. Three
  // facilities take 2 + 3 * 9 = 29 bytes, so the stock starts at byte 29.
  sender->SendSeaZoneCommand(kSeaZoneLayoutSub, WriteSeaZoneData(records) + stockData);
}
