// The control bar's two shortcut rows: nine pages of command shortcuts kept in the per-role
// settings, fifty pages of quick-use slots kept with the own role, their paging, adding and
// the drops of both rows.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "platform/keys.h"
#include "ui/kit_records.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/control_form.h"
#include "windows/items/item_images.h"
#include "world/ports/board_games_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/item_rules.h"

namespace {

// Pages both shortcut rows and keeps the stored tables in step with the widgets. Command shortcuts
// are edited in place in the settings table, so a change writes both the button and its table
// cell. Quick-use slots go through wb_Role1: the shown page is saved, CurrentRow changes, then the
// new page is loaded, and this order must hold. Command paging stops at its ends while single
// steps through the quick-use pages wrap around. ShortcutKey sends the keys to these same paging
// methods.
constexpr int32_t kCommandPageCount = 9;

// The current page's table row; nullptr without the settings or with a page outside 1..9.
std::array<int16_t, 8>* CurrentCommandRow() {
  const CommandPages pages = Reach<ShellPort>().ShortcutPages();
  if (!pages.pages || !pages.current || *pages.current < 1 || *pages.current > kCommandPageCount) {
    return nullptr;
  }
  // Pages count from 1 and rows from 0. The pointer leads into the settings table itself, so
  // writing through it changes the stored shortcuts.
  return &(*pages.pages)[size_t(*pages.current - 1)];
}

// Gives -1 for a widget outside the row, including the null that a failed cast in TagButtonDropped
// passes.
int32_t SlotOf(const std::array<Twb_TagButton*, 8>& tags, const Twb_GrBasic* widget) {
  const auto found = std::find(tags.begin(), tags.end(), widget);
  return found == tags.end() ? -1 : int32_t(found - tags.begin());
}

// The page holding an item, from the first page up (direction 1) or the last down (2); 1 when
// no page does.
int32_t FindUsedShortcutPage(int32_t direction) {
  const ShortcutStore* store = Reach<ShellPort>().Shortcuts();
  if (!store) return 1;
  const auto used = [store](int32_t page) {
    const QuickSlotRow& row = store->ExtendedRows[size_t(page - 1)];
    return std::any_of(row.begin(), row.end(), [](const QuickSlot& q) { return q.id != 0; });
  };
  for (int32_t i = 1; i <= kShortcutPageCount; ++i) {
    // With fifty pages, direction 2 turns i = 1 into page 50 and i = 50 into page 1.
    const int32_t page = direction == 1 ? i : kShortcutPageCount + 1 - i;
    if (used(page)) return page;
  }
  return 1;
}

// Saves the shown slots, moves to the page `next` gives for the current one, loads it.
template <class Next>
void ChangeQuickPage(Next next) {
  ShortcutStore* store = Reach<ShellPort>().Shortcuts();
  if (!store || !wb_Role1) return;
  wb_Role1->SaveShortcutPage();
  // A stored page outside the range is pulled in first, so 0 counts as page 1 and the step
  // functions can rely on a valid number.
  const int32_t page = std::clamp<int32_t>(store->CurrentRow, 1, kShortcutPageCount);
  store->CurrentRow = int16_t(next(page));
  wb_Role1->LoadShortcutPage();
  if (Cursor) Cursor->QuickSlot = 255;
}

}  // namespace

void Twb_ControlForm::PreviousTagPage() {
  const CommandPages pages = Reach<ShellPort>().ShortcutPages();
  if (!pages.current || *pages.current < 2) return;
  --*pages.current;
  // The stored page has already moved; without a usable row the buttons simply keep their old
  // contents.
  if (const auto* row = CurrentCommandRow()) SetCommandPage(*pages.current, *row);
}

void Twb_ControlForm::NextTagPage() {
  const CommandPages pages = Reach<ShellPort>().ShortcutPages();
  if (!pages.current || *pages.current >= kCommandPageCount) return;
  ++*pages.current;
  if (const auto* row = CurrentCommandRow()) SetCommandPage(*pages.current, *row);
}

void Twb_ControlForm::AddCommandShortcut(int32_t command) {
  const CommandPages pages = Reach<ShellPort>().ShortcutPages();
  if (!pages.current || *pages.current > kCommandPageCount || *pages.current < 1) return;
  // NextTagPage advances the current page together with the loop, so the row searched is the one
  // on display. If page 3 is full and page 4 has its third cell free, page 4 is shown and Tags[2]
  // gets the command. When page 9 is full as well, the command is not added and page 9 stays
  // shown.
  for (int32_t page = *pages.current; page <= kCommandPageCount; ++page) {
    auto& row = (*pages.pages)[size_t(page - 1)];
    // Only -1 marks a free cell, and a command that is already on the page is not looked for, so
    // it can appear twice.
    const auto free = std::find(row.begin(), row.end(), int16_t(-1));
    if (free != row.end()) {
      *free = int16_t(command);
      if (page == *pages.current) Tags[size_t(free - row.begin())]->SetCommand(command);
      return;
    }
    NextTagPage();
  }
}

void Twb_ControlForm::StoreCommandShortcut(Twb_TagButton& tag, int32_t command, int32_t picture) {
  // Set before the number, because SetCommandRaw keeps whatever picture the button has.
  tag.Picture = picture;
  tag.SetCommandRaw(command);
  const int32_t slot = SlotOf(Tags, &tag);
  if (auto* row = CurrentCommandRow(); row && slot >= 0) (*row)[size_t(slot)] = int16_t(command);
}

// Clicks are ignored while the shark race is shown.
void Twb_ControlForm::TagButtonClicked(int32_t command) {
  if (!Reach<BoardGamesPort>().SharkRaceShown()) Reach<ChatPort>().RunCommand(command);
}

void Twb_ControlForm::TagButtonDropped(Twb_TagButton& dragged, Twb_GrBasic* target) {
  auto* row = CurrentCommandRow();
  const int32_t from = SlotOf(Tags, &dragged);
  if (!target) {
    dragged.SetCommand(-1);
    if (row && from >= 0) (*row)[size_t(from)] = -1;
    return;
  }
  auto* other = dynamic_cast<Twb_TagButton*>(target);
  const int32_t to = SlotOf(Tags, other);
  // Also ends a drop on the shortcut itself or on a widget that is not one of this bar's eight.
  if (!other || other == &dragged || to < 0) return;
  // A shortcut shown empty is a free slot, whatever number it still holds.
  const int32_t a = dragged.Command, b = other->Empty ? -1 : other->Command;
  // Both numbers were read before either button changes, as each SetCommand overwrites one of
  // them.
  dragged.SetCommand(b);
  other->SetCommand(a);
  if (row && from >= 0) {
    (*row)[size_t(from)] = int16_t(b);
    (*row)[size_t(to)] = int16_t(a);
  }
}

void Twb_ControlForm::PreviousShortcutPage() {
  ChangeQuickPage([](int32_t page) { return page == 1 ? kShortcutPageCount : page - 1; });
}

void Twb_ControlForm::NextShortcutPage() {
  ChangeQuickPage([](int32_t page) { return page == kShortcutPageCount ? 1 : page + 1; });
}

// From any other page this returns to page 1. The search starts at page 1 itself, so the page does
// not change if that one holds an item or if none does.
void Twb_ControlForm::ToggleFirstShortcutPage() {
  ChangeQuickPage([](int32_t page) { return page == 1 ? FindUsedShortcutPage(1) : 1; });
}

void Twb_ControlForm::ToggleLastShortcutPage() {
  ChangeQuickPage([](int32_t page) {
    // The search begins with the last page, so it stays there when that page is used; with nothing
    // stored anywhere it goes to page 1.
    return page == kShortcutPageCount ? FindUsedShortcutPage(2) : kShortcutPageCount;
  });
}

void Twb_ControlForm::ShortcutDropped(Twb_ShortCutImage& dragged, Twb_GrBasic* target) {
  if (Reach<BoardGamesPort>().SharkRaceShown() || !wb_Role1) return;
  const int32_t slot = dragged.Id;
  if (slot < 0 || slot >= kQuickSlotCount) return;
  if (!target) {
    void* object = MenuHandler ? MenuHandler->MouseOverObject() : nullptr;
    if (object && Reach<ScenePort>().SceneObjectKindOf(object) == SceneObjectKind::kMapObject) {
      const QuickSlot& piece = wb_Role1->quickSlots[size_t(slot)];
      const uint8_t kind = ItemKindOf(piece.id);
      // An item of another kind dropped on a map object does nothing and keeps its slot.
      if (!IsBag4Kind(kind)) return;
      // piece refers to the slot itself, so it has to be sent before the slot is cleared below.
      Reach<HousingPort>().SendGrill(object, piece.id, piece.value, piece.variant);
    }
    wb_Role1->ClearQuickSlot(slot);
    return;
  }
  if (auto* other = dynamic_cast<Twb_ShortCutImage*>(target)) {
    if (other == &dragged || other->Id < 0 || other->Id >= kQuickSlotCount) return;
    wb_Role1->SwapQuickSlots(slot, other->Id);
    return;
  }
  // A drop on an item picture empties the slot; any other widget leaves it as it was.
  if (dynamic_cast<Twb_ItemImage*>(target)) wb_Role1->ClearQuickSlot(slot);
}

// The caller must have checked Ctrl, as only the key is looked at here. True means the key belongs
// to the shortcuts, even if the page could not move, as with Up on command page 1.
bool Twb_ControlForm::ShortcutKey(uint16_t key) {
  switch (key) {
    case platform::kVkPrior:
      ToggleFirstShortcutPage();
      return true;
    case platform::kVkNext:
      ToggleLastShortcutPage();
      return true;
    case platform::kVkLeft:
      PreviousShortcutPage();
      return true;
    case platform::kVkRight:
      NextShortcutPage();
      return true;
    case platform::kVkUp:
      PreviousTagPage();
      return true;
    case platform::kVkDown:
      NextTagPage();
      return true;
    default:
      return false;
  }
}
