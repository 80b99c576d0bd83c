// Closing the holes that removals leave in the bags and the martial-art list, keeping the order
// of what remains. A piece shown in a quick-use slot carries the bag-slot references of the
// shown slot and of the stored pages along when it moves.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "base/errors.h"
#include "base/globals.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"

void Twb_Role::CompactBags() {
  for (int32_t bag = 1; bag <= kBags; ++bag) CompactBag(bag);
}

// The target stays on the first hole while s runs ahead and moves each piece down. Ids 7, 0, 8, 0,
// 9 become 7, 8, 9 and the used length 3. No piece is added or lost, so bagCount and itemTotal
// stay. A bag without holes is left as it is.
void Twb_Role::CompactBag(int32_t bag) {
  ItemSlot* const first = UsedBegin(bag);
  ItemSlot* target = std::find_if(first, UsedEnd(bag), [](const ItemSlot& s) { return s.id == 0; });
  if (target == UsedEnd(bag)) return;
  for (ItemSlot* s = target + 1; s != UsedEnd(bag); ++s) {
    if (s->id == 0) continue;
    *target = *s;
    if ((bag == 1 || bag == 3) && s->state == kShownState) {
      // Must run before the old slot's id is cleared, since the reference is looked up by that id.
      MoveQuickSlotRef(s->id, s->value, s->variant, uint16_t(s - first), uint16_t(target - first));
    }
    s->id = 0;
    ++target;
  }
  bagLen[size_t(bag)] = int32_t(target - first);
}

void Twb_Role::MoveQuickSlotRef(uint16_t id, uint16_t value, uint8_t variant, uint16_t oldSlot,
                                uint16_t newSlot) {
  ShortcutStore* store = Reach<ShellPort>().Shortcuts();
  if (!store) return;
  // The stored pages are changed first. The call returns the page it changed, and the visible
  // slots follow only if that page is the one on show.
  const int32_t page = store->MoveShortcutRef(id, value, variant, oldSlot, newSlot);
  if (page != store->CurrentRow) return;
  const auto shown = std::find_if(quickSlots.begin(), quickSlots.end(), [&](const QuickSlot& q) {
    // The old bag slot is part of the match, so an identical piece lying elsewhere keeps its own
    // reference.
    return q.id == id && q.value == value && q.variant == variant && q.bagSlot == oldSlot;
  });
  if (shown != quickSlots.end()) shown->bagSlot = newSlot;
}

void Twb_Role::FillQuickSlot(uint8_t slot) {
  if (slot == kNoSlot) return;
  if (slot >= kQuickSlotCount) throw RangeError("FillQuickSlot: no quick-use slot");
  QuickSlot& shown = quickSlots[slot];
  if (shown.bound == 0) return;
  if (shown.bagSlot >= kBagSlots) throw RangeError("FillQuickSlot: no such bag-3 slot");
  ItemSlot& piece = bags[3][shown.bagSlot];
  shown.id = piece.id;
  shown.value = piece.value;
  shown.variant = piece.variant;
  shown.filled = 1;
  // This state is what makes CompactBag carry the reference along when the piece moves.
  piece.state = kShownState;
}

// Each hole takes the next used record, which leaves a new hole further on. Ids 5, 0, 0, 7, 8
// become 5, 7, 0, 0, 8 and then 5, 7, 8, 0, 0.
void Twb_Role::CompactSkills() {
  for (size_t i = 0; i + 1 < skills.size(); ++i) {
    if (skills[i].id != 0) continue;
    const auto next = std::find_if(skills.begin() + ptrdiff_t(i) + 1, skills.end(),
                                   [](const RoleSkill& s) { return s.id != 0; });
    if (next == skills.end()) return;
    skills[i] = std::exchange(*next, RoleSkill{});
  }
}
