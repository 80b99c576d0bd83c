// The own role's eight quick-use slots and the 50 stored pages of the per-role settings: showing a
// bag piece in a slot (moving pages when the bar is full), clearing, swapping and releasing
// slots and entries, and the bar's page steps. A bag piece shown in a slot is in state 20.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "base/errors.h"
#include "base/globals.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/item_rules.h"

namespace {

// Keeps three things in step: the shown slots, the stored page they were loaded from, and the
// shown state of the bag pieces. The store's CurrentRow, counted from 1, names the shown page, so
// a page change saves the shown slots, moves CurrentRow and loads the new row, in that order.
// Filling a slot marks the bag piece; clearing releases it through its tie to a bag-3 slot or,
// failing that, by its key. Turning the page can happen inside a clear, so callers must not assume
// that the same page is still shown afterwards.
void CheckQuickSlot(int32_t slot) {
  if (slot < 0 || slot >= kQuickSlotCount) {
    char text[48];
    std::snprintf(text, sizeof text, "no quick-use slot %d", slot);
    throw RangeError(text);
  }
}

// Both callers run this before they touch the piece or a slot, so a call for bag 5 changes
// nothing.
void CheckQuickBag(int32_t bag) {
  if (bag == 5) throw RangeError("bag 5 has no quick-use slots");
}

// Equal pieces in different bag slots share this key; a caller that must tell them apart compares
// bagSlot as well.
bool SameKey(const QuickSlot& q, uint16_t id, uint16_t value, uint8_t variant) {
  return q.id == id && q.value == value && q.variant == variant;
}

// A bag-3 piece of kind 35 (but 45005) stands for its own bag slot.
bool IsTiedKind(uint16_t id) {
  return ItemKindOf(id) == 35 && id != 45005;
}

// Pieces whose stored entry is found whatever bag slot it names.
bool AnyBagSlot(uint16_t id) {
  return id == 16013 || id == 16016 || id == 16017 || id == 16020 || id == 58216;
}

// The rule by which a removed piece's shown slot is found, after its stored entry was cleared.
bool ShownSlotOfItem(const QuickSlot& q, uint16_t id, uint16_t value, uint16_t bagSlot,
                     uint8_t variant) {
  if (!SameKey(q, id, value, variant)) return false;
  if (AnyBagSlot(id) || id == 48036) return true;
  // Two equal pieces of this range in bag slots 3 and 7 differ only by their tie: a call for slot
  // 7 passes over the shown slot that names 3.
  if (InRange(id, 45001, 45999)) return q.bound && q.bagSlot == bagSlot;
  if (InRange(id, 54001, 54009)) return q.bagSlot == bagSlot;
  return false;
}

}  // namespace

// Rows count from 1 but the array from 0, so row 50 is element 49. The pointer belongs to the row
// current at the call: fetch it again after CurrentRow changes. With nullptr, saving and loading
// do nothing.
QuickSlotRow* Twb_Role::CurrentStoredPage() {
  ShortcutStore* store = Reach<ShellPort>().Shortcuts();
  if (!store || store->CurrentRow < 1 || store->CurrentRow > kShortcutPageCount) return nullptr;
  return &store->ExtendedRows[size_t(store->CurrentRow - 1)];
}

int32_t Twb_Role::CurrentPageNumber() {
  const ShortcutStore* store = Reach<ShellPort>().Shortcuts();
  return store ? store->CurrentRow : 1;
}

void Twb_Role::SaveShortcutPage() {
  if (QuickSlotRow* page = CurrentStoredPage()) *page = quickSlots;
}

void Twb_Role::LoadShortcutPage() {
  if (const QuickSlotRow* page = CurrentStoredPage()) quickSlots = *page;
}

void Twb_Role::NextShortcutPage() {
  ShortcutStore* store = Reach<ShellPort>().Shortcuts();
  if (!store) return;
  // Saved before the row moves, because loading overwrites the shown slots and unsaved changes
  // would be lost.
  SaveShortcutPage();
  const int16_t row = store->CurrentRow;
  // Page 50 wraps to 1, and a row outside 1 to 50 also goes to 1.
  store->CurrentRow = row >= 1 && row < kShortcutPageCount ? int16_t(row + 1) : int16_t(1);
  LoadShortcutPage();
  if (Cursor) Cursor->QuickSlot = kNoSlot;
}

// Leaves bound and bagSlot as they were; both callers must set the tie themselves after this.
void Twb_Role::FillFromBag(QuickSlot& shown, ItemSlot& piece) {
  shown.id = piece.id;
  shown.value = piece.value;
  shown.variant = piece.variant;
  shown.filled = 1;
  shown.page = uint8_t(CurrentPageNumber());
  piece.state = kShownState;
}

void Twb_Role::PutInQuickSlot(int32_t bag, int32_t bagSlot) {
  CheckBagSlot(bag, bagSlot);
  CheckQuickBag(bag);
  if (!HoldsPiece(bag, bagSlot)) return;
  ItemSlot& piece = bags[size_t(bag)][size_t(bagSlot)];
  ShortcutStore* store = Reach<ShellPort>().Shortcuts();
  // Each round either fills a slot or moves to a page that has room: the pages up to the last
  // one, then the first stored page with an empty entry.
  for (int32_t round = 0; round <= kShortcutPageCount + 1; ++round) {
    const auto free = std::find_if(quickSlots.begin(), quickSlots.end(),
                                   [](const QuickSlot& q) { return q.id == 0; });
    if (free != quickSlots.end()) {
      FillFromBag(*free, piece);
      free->bagSlot = uint16_t(bagSlot);
      // A stale tie would later clear an unrelated bag-3 slot.
      free->bound = bag == 3 && (IsTiedKind(free->id) || free->id == 48005);
      if (store && free->page >= 1 && free->page <= kShortcutPageCount) {
        QuickSlot& entry = store->ExtendedRows[free->page - 1][size_t(free - quickSlots.begin())];
        // The stored entry takes each field of the shown slot except bound, which keeps its stored
        // value.
        const uint8_t keptBound = entry.bound;
        entry = *free;
        entry.bound = keptBound;
      }
      return;
    }
    if (!store) return;
    if (store->CurrentRow >= 1 && store->CurrentRow < kShortcutPageCount) {
      NextShortcutPage();
      continue;
    }
    int32_t page = 0, entry = 0;
    // When each stored page is full the piece is not shown, and the bar stays on the page the walk
    // has reached.
    if (!FindFreeShortcutEntry(page, entry)) return;
    store->CurrentRow = int16_t(page);
    LoadShortcutPage();
  }
}

void Twb_Role::SetQuickSlot(int32_t slot, int32_t bag, int32_t bagSlot) {
  CheckQuickSlot(slot);
  CheckBagSlot(bag, bagSlot);
  CheckQuickBag(bag);
  if (!HoldsPiece(bag, bagSlot)) return;
  QuickSlot& shown = quickSlots[size_t(slot)];
  // The old piece is released before the fill: the fill overwrites its key, and when the same
  // piece is set again a later release would take away the new mark.
  if (shown.id != 0) ClearItemStateById(shown.id, shown.value, shown.variant, kShownState);
  FillFromBag(shown, bags[size_t(bag)][size_t(bagSlot)]);
  QuickSlotRow* stored = CurrentStoredPage();
  if (bag == 3 && (IsTiedKind(shown.id) || shown.id == 48036)) {
    shown.bound = 1;
    // The shown slot names the bag slot too: a stale one would clear an unrelated piece.
    shown.bagSlot = uint16_t(bagSlot);
    if (stored && shown.id == 48036) (*stored)[size_t(slot)].bagSlot = uint16_t(bagSlot);
  } else {
    shown.bound = 0;
  }
  if (!stored) return;
  // Copied field by field, so that the stored bound and bagSlot are not replaced here.
  QuickSlot& entry = (*stored)[size_t(slot)];
  entry.id = shown.id;
  entry.value = shown.value;
  entry.variant = shown.variant;
  entry.filled = shown.filled;
  entry.page = shown.page;
}

// A tied slot releases exactly the bag-3 piece it names, which matters when equal pieces lie in
// the bag. If that piece is no longer in the shown state, the tie is out of date and the search by
// key takes over.
void Twb_Role::ReturnShownPiece(const QuickSlot& shown) {
  if (shown.bound && shown.bagSlot < kBagSlots) {
    ItemSlot& piece = bags[3][shown.bagSlot];
    if (piece.state == kShownState) {
      piece.state = 0;
      return;
    }
  }
  ClearItemStateById(shown.id, shown.value, shown.variant, kShownState);
}

void Twb_Role::ClearQuickSlot(int32_t slot) {
  if (slot < 0 || slot >= kQuickSlotCount) return;
  QuickSlot& shown = quickSlots[size_t(slot)];
  // The copy keeps the key and the tie for ReturnShownPiece, since the id is zeroed first. Value,
  // variant and filled stay in the slot.
  const QuickSlot old = shown;
  shown.id = 0;
  ReturnShownPiece(old);
  shown.bound = 0;
  shown.bagSlot = 0;
  // Clearing the last filled slot turns the page, and NextShortcutPage first saves the emptied row
  // over its stored page. Otherwise the stored entry is not touched here and remains the caller's
  // task.
  if (std::all_of(quickSlots.begin(), quickSlots.end(),
                  [](const QuickSlot& q) { return q.id == 0; })) {
    NextShortcutPage();
  }
}

// Returns the page whose shown slot the caller still has to clear, or -1 when nothing is left to
// do: no store, no match, or already cleared here. For an entry on page 3, the answer is 3 if page
// 3 is shown; if page 1 is shown, the bar moves to page 3, the slot is cleared and the answer is
// -1.
int32_t Twb_Role::ClearShortcutEntryOfItem(uint16_t id, uint16_t value, uint16_t bagSlot,
                                           uint8_t variant) {
  ShortcutStore* store = Reach<ShellPort>().Shortcuts();
  if (!store) return -1;
  for (int32_t page = 1; page <= kShortcutPageCount; ++page) {
    for (int32_t e = 0; e < kQuickSlotCount; ++e) {
      QuickSlot& entry = store->ExtendedRows[size_t(page - 1)][size_t(e)];
      if (!SameKey(entry, id, value, variant) || (!AnyBagSlot(id) && entry.bagSlot != bagSlot)) {
        continue;
      }
      int32_t answer = page;
      if (page != store->CurrentRow) {
        SaveShortcutPage();
        store->CurrentRow = int16_t(page);
        LoadShortcutPage();
        ClearQuickSlot(e);
        answer = -1;
      }
      // Comes after ClearQuickSlot, which can save the shown row over this page. The reference
      // points into the store, so it stays valid when the page turns.
      entry = QuickSlot{};
      return answer;
    }
  }
  return -1;
}

void Twb_Role::ClearQuickSlotOfItem(uint16_t id, uint16_t value, uint16_t bagSlot,
                                    uint8_t variant) {
  if (ClearShortcutEntryOfItem(id, value, bagSlot, variant) == -1) return;
  const auto shown = std::find_if(quickSlots.begin(), quickSlots.end(), [&](const QuickSlot& q) {
    return ShownSlotOfItem(q, id, value, bagSlot, variant);
  });
  if (shown != quickSlots.end()) ClearQuickSlot(int32_t(shown - quickSlots.begin()));
}

// Searches the stored pages, not the shown slots, so unsaved changes on the bar are not seen. page
// counts from 1 and entry from 0; both keep their old values when the answer is false.
bool Twb_Role::FindFreeShortcutEntry(int32_t& page, int32_t& entry) const {
  const ShortcutStore* store = Reach<ShellPort>().Shortcuts();
  if (!store) return false;
  for (int32_t p = 1; p <= kShortcutPageCount; ++p) {
    for (int32_t e = 0; e < kQuickSlotCount; ++e) {
      if (store->ExtendedRows[size_t(p - 1)][size_t(e)].id == 0) {
        page = p;
        entry = e;
        return true;
      }
    }
  }
  return false;
}

void Twb_Role::ClearShortcutEntry(int32_t page, int32_t slot) {
  CheckQuickSlot(slot);
  if (page < 1 || page > kShortcutPageCount) throw RangeError("no shortcut page");
  ShortcutStore* store = Reach<ShellPort>().Shortcuts();
  if (!store) return;
  QuickSlot& stored = store->ExtendedRows[size_t(page - 1)][size_t(slot)];
  const QuickSlot old = stored;
  // The bag link byte stays; the entry's page becomes the last touched one.
  stored = QuickSlot{.bound = old.bound};
  lastShortcutPage = old.page;
  // On the shown page ClearQuickSlot releases the piece and may turn the page; on another page
  // there is no shown slot, so only the piece's state is cleared.
  if (page == store->CurrentRow) {
    ClearQuickSlot(slot);
  } else {
    ClearItemStateById(old.id, old.value, old.variant, kShownState);
  }
}

// Resets the shown slot alone: the piece keeps its state, and the stored page changes only when
// the bar is next saved.
void Twb_Role::WipeQuickSlot(int32_t slot) {
  if (slot >= 0 && slot < kQuickSlotCount) quickSlots[size_t(slot)] = QuickSlot{};
}

// Keeps page, bagSlot and bound, so a slot emptied here can still count as filled in
// QuickSlotsEmpty.
void Twb_Role::EmptyQuickSlot(int32_t slot) {
  if (slot < 0 || slot >= kQuickSlotCount) return;
  QuickSlot& shown = quickSlots[size_t(slot)];
  shown.id = 0;
  shown.value = 0;
  shown.variant = 0;
  shown.filled = 0;
}

bool Twb_Role::QuickSlotOnShownPage(int32_t slot) {
  return slot >= 0 && slot < kQuickSlotCount &&
         quickSlots[size_t(slot)].page == CurrentPageNumber();
}

void Twb_Role::ReleaseShortcutEntries(uint16_t id, int32_t count) {
  ShortcutStore* store = Reach<ShellPort>().Shortcuts();
  if (!store || count <= 0) return;
  // The walk loads page after page over the shown slots, so the bar is saved first. The page shown
  // before the call is not restored.
  SaveShortcutPage();
  // Attribute gear is released only as the very piece the item window has selected.
  const bool selectedOnly = IsAttributeGear(id);
  const ItemKey selected = Reach<ItemsPort>().ItemWindowSelection();
  int32_t released = 0;
  for (int32_t page = 1; page <= kShortcutPageCount; ++page) {
    // Makes the page the shown one, so that ClearShortcutEntry clears the slot and its piece
    // together.
    store->CurrentRow = int16_t(page);
    LoadShortcutPage();
    if (Cursor) Cursor->QuickSlot = kNoSlot;
    for (int32_t e = 0; e < kQuickSlotCount; ++e) {
      const QuickSlot& entry = store->ExtendedRows[size_t(page - 1)][size_t(e)];
      if (entry.id != id) continue;
      if (selectedOnly && !SameKey(entry, selected.id, selected.value, selected.variant)) continue;
      ClearShortcutEntry(page, e);
      if (++released == count) {
        LoadShortcutPage();
        return;
      }
    }
  }
}

void Twb_Role::SwapQuickSlots(int32_t a, int32_t b) {
  CheckQuickSlot(a);
  CheckQuickSlot(b);
  if (quickSlots[size_t(a)].bound && Cursor && (Cursor->QuickSlot == a || Cursor->QuickSlot == b)) {
    Cursor->CancelCarry();
  }
  // bound and bagSlot move with the slots, so ties still name the right pieces. The stored page
  // follows at the next save.
  std::swap(quickSlots[size_t(a)], quickSlots[size_t(b)]);
  quickSlots[size_t(a)].page = quickSlots[size_t(b)].page = uint8_t(CurrentPageNumber());
}

// The count goes into variant, which is part of the key SameKey compares, so the slot's key
// changes with it. Only the first slot with this id is updated.
void Twb_Role::SetQuickSlotCount(uint16_t id, uint8_t count) {
  const auto shown = std::find_if(quickSlots.begin(), quickSlots.end(),
                                  [id](const QuickSlot& q) { return q.id == id; });
  if (shown != quickSlots.end()) shown->variant = count;
}

// Stricter than the test in ClearQuickSlot, which looks at id alone: a leftover value, bag slot or
// tie makes this false.
bool Twb_Role::QuickSlotsEmpty() const {
  return std::all_of(quickSlots.begin(), quickSlots.end(), [](const QuickSlot& q) {
    return q.id == 0 && q.value == 0 && q.bagSlot == 0 && q.bound == 0;
  });
}
