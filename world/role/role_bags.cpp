// The own role's five bags: adding, removing, counting, marking and finding pieces. These change
// only the role record; none of them sends a request or shows a text.
#include <algorithm>
#include <cstdio>

#include "base/errors.h"
#include "world/men/man_manager.h"
#include "world/role/item_families.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint8_t kPendingState = 5;  // written back from the portable bag, not yet confirmed
// Set by FindToolSlot on a bag-4 piece. Being 16 or more, it makes IsSlotItemActive and
// IsSlotItemMarked reject the piece.
constexpr uint8_t kInUseState = 0x11;
// ChangeItemCount takes pieces in this state last, and from bags 1 to 4 alone.
constexpr uint8_t kUsedTargetState = 21;

// Pieces whose quick-use slot goes with them when they are removed from state 20.
bool LosesShownSlot(int32_t bag, uint16_t id, bool with48036) {
  // The flag exists because the two callers differ: RemoveItem also drops the quick slot of 48036,
  // RemoveItemCount leaves it.
  if (bag == 1) return id == 16013 || id == 16016 || id == 16017 || id == 16020;
  if (bag == 3) {
    return InRange(id, 45001, 45999) || InRange(id, 54001, 54010) || (with48036 && id == 48036);
  }
  return false;
}

bool IsEscortGoods3(uint16_t id) {
  return InRange(id, 47037, 47072) || InRange(id, 47085, 47090) || InRange(id, 47115, 47138) ||
         InRange(id, 47147, 47160);
}

// Attribute gear at its full packed value, which a pending put-on holds in state 18.
bool IsFullAttributeGear(uint16_t id, uint16_t value, uint8_t variant) {
  // The low two bits of value and the variant form one number: value 7 with variant 232 gives 3 *
  // 256 + 232 = 1000, which is full. Value 3 with the same variant is excluded, and value 1000
  // counts whatever the variant.
  return IsAttributeGear(id) &&
         ((value != 3 && (value & 3) * 256 + variant == 1000) || value == 1000);
}

// Identity of a piece is id, value and variant together; the state is compared separately by the
// callers.
bool Matches(const ItemSlot& s, uint16_t id, uint16_t value, uint8_t variant) {
  return s.id == id && s.value == value && s.variant == variant;
}

}  // namespace

// Bags are numbered from 1, slots from 0. The limit is the capacity, not the used length, so a
// slot past bagLen passes.
void Twb_Role::CheckBagSlot(int32_t bag, int32_t slot) {
  if (bag < 1 || bag > kBags || slot < 0 || slot >= kBagSlots) {
    char text[80];
    std::snprintf(text, sizeof text, "no bag slot %d of bag %d", slot, bag);
    throw RangeError(text);
  }
}

// Clears just the id, which is what marks a slot as empty; the other fields stay until the slot is
// reused. bagLen does not shrink, so the remaining pieces keep their slot numbers. Call it on an
// occupied slot, or the counts drop below the real number.
void Twb_Role::TakeOut(int32_t bag, ItemSlot& slot) {
  slot.id = 0;
  --bagCount[size_t(bag)];
  --itemTotal;
}

// Starts at entry 1, as worn places are numbered from 1.
bool Twb_Role::AnyPutOnPending() const {
  return std::any_of(equip.begin() + 1, equip.end(),
                     [](const EquipSlot& e) { return e.pending == kPendingPutOn; });
}

// Puts a piece into the first hole of its bag, or lengthens the bag by one slot if there is none.
// Returns false without changing anything when the piece is refused.
bool Twb_Role::AddItem(uint16_t id, uint16_t value, uint8_t variant, uint8_t state) {
  // Attribute gear is not accepted while a put-on is pending; other pieces are.
  if (IsAttributeGear(id) && AnyPutOnPending()) return false;
  // itemTotal runs over the bags together, so one bag's capacity limits the whole load.
  if (itemTotal >= kBagSlots) return false;
  const int32_t bag = ItemBagOf(id);
  if (bag == 0) return false;
  ItemSlot* slot =
      std::find_if(UsedBegin(bag), UsedEnd(bag), [](const ItemSlot& s) { return s.id == 0; });
  if (slot == UsedEnd(bag)) {
    if (bagLen[size_t(bag)] >= kBagSlots) return false;
    // The slot pointer stands at the old end, which the new length brings into the used part.
    ++bagLen[size_t(bag)];
  }
  slot->id = id;
  slot->value = value;
  slot->variant = variant;
  slot->slotFlag = 1;
  slot->state = state;
  ++itemTotal;
  ++bagCount[size_t(bag)];
  // Bag 5 never becomes the last bag.
  if (bag <= 4) lastBag = uint8_t(bag);
  // The own man shows which bag-3 slot holds these two, wherever the piece went.
  if (bag == 3 && (id == 48012 || id == 48015)) {
    if (Twb_Man* own = GetOwnMan()) own->bag3Slot = int32_t(slot - UsedBegin(bag));
  }
  return true;
}

// Removes the first piece that matches in identity and state, and returns false if there is none.
bool Twb_Role::RemoveItem(uint16_t id, uint16_t value, uint8_t variant, uint8_t state) {
  // The caller's state is overridden here, because such gear sits in the pending put-on state
  // while the put-on is under way.
  if (IsFullAttributeGear(id, value, variant) && AnyPutOnPending()) state = kPendingPutOn;
  const int32_t bag = ItemBagOf(id);
  if (bag == 0) return false;
  ItemSlot* slot = std::find_if(UsedBegin(bag), UsedEnd(bag), [&](const ItemSlot& s) {
    return Matches(s, id, value, variant) && StateBits(s) == state;
  });
  if (slot == UsedEnd(bag)) return false;
  TakeOut(bag, *slot);
  if (state == kShownState && LosesShownSlot(bag, id, true)) {
    // The slot number still identifies the piece after TakeOut, since removal does not shift the
    // bag.
    ClearQuickSlotOfItem(id, value, uint16_t(slot - UsedBegin(bag)), variant);
  }
  return true;
}

// Takes up to count matching pieces and stops quietly if there are fewer; a count of zero or below
// removes nothing.
void Twb_Role::RemoveItemCount(uint16_t id, uint16_t value, uint8_t variant, uint8_t state,
                               int32_t count) {
  const int32_t bag = ItemBagOf(id);
  if (bag == 0) return;
  for (ItemSlot* s = UsedBegin(bag); s != UsedEnd(bag) && count > 0; ++s) {
    if (!Matches(*s, id, value, variant) || StateBits(*s) != state) continue;
    TakeOut(bag, *s);
    --count;
    if (state == kShownState && LosesShownSlot(bag, id, false)) {
      ClearQuickSlotOfItem(id, value, uint16_t(s - UsedBegin(bag)), variant);
    }
  }
}

// Like RemoveItemCount, but ignores value and variant and leaves the quick slots alone.
void Twb_Role::RemoveItemsById(uint16_t id, uint8_t state, int32_t count) {
  const int32_t bag = ItemBagOf(id);
  if (bag == 0) return;
  for (ItemSlot* s = UsedBegin(bag); s != UsedEnd(bag) && count > 0; ++s) {
    if (s->id != id || StateBits(*s) != state) continue;
    TakeOut(bag, *s);
    --count;
  }
}

// Clears a whole item group from the places chosen by the mask, whatever the state of the pieces.
// Bit 0 of flags narrows this to pieces of the role's own school.
void Twb_Role::RemoveItemsByGroup(uint8_t placeMask, uint8_t group, uint8_t flags) {
  const uint16_t school = GetSchool();
  const auto taken = [&](uint16_t id) {
    // The id test keeps empty slots out, which would otherwise be counted out a second time.
    return id != 0 && ItemGroup(id) == group && (!(flags & 1) || ItemSchool(id) == school);
  };
  // Indexed by bag number. Bag 5 has bit 32 because 16 stands for the pocket; a mask of 37 (1 + 4
  // + 32) selects bags 1, 3 and 5.
  constexpr uint8_t kBagBits[kBags + 1] = {0, 1, 2, 4, 8, 32};
  for (int32_t bag = 1; bag <= kBags; ++bag) {
    if (!(placeMask & kBagBits[bag])) continue;
    for (ItemSlot* s = UsedBegin(bag); s != UsedEnd(bag); ++s) {
      if (!taken(s->id)) continue;
      *s = ItemSlot{};
      --bagCount[size_t(bag)];
      --itemTotal;
    }
  }
  if (placeMask & 16) {
    for (PocketEntry& e : pocket) {
      if (taken(e.id)) e = PocketEntry{};
    }
  }
  if (placeMask & 64) {
    for (EquipSlot& e : equip) {
      if (taken(e.id)) e = EquipSlot{};
    }
  }
  if (placeMask & 128) {
    for (QuickSlot& q : quickSlots) {
      if (taken(q.id)) q = QuickSlot{};
    }
  }
}

// Positive delta adds pieces in state 0, and may add fewer if AddItem refuses. Negative delta
// removes by id alone, ignoring value: unmarked and shown pieces first, in slot order, then used
// targets.
void Twb_Role::ChangeItemCount(uint16_t id, int32_t delta, uint16_t value) {
  if (delta > 0) {
    const uint8_t variant = ItemDefaultVariant(id);
    for (int32_t i = 0; i < delta; ++i) AddItem(id, value, variant, 0);
    return;
  }
  const int32_t bag = ItemBagOf(id);
  if (delta == 0 || bag == 0) return;
  // INT32_MIN has no positive counterpart in 32 bits, so it is tested in 64 bits and capped at
  // INT32_MAX.
  int32_t remaining = -int64_t(delta) > INT32_MAX ? INT32_MAX : -delta;
  // Kept to work out how many pieces really went: asked for 5 with 3 found, remaining ends at 2
  // and the counts drop by 3.
  const int32_t wanted = remaining;
  for (ItemSlot* s = UsedBegin(bag); s != UsedEnd(bag) && remaining > 0; ++s) {
    if (s->id != id) continue;
    if (StateBits(*s) == 0) {
      s->id = 0;
      --remaining;
    } else if (StateBits(*s) == kShownState) {
      s->id = 0;
      --remaining;
      // The quick slot is matched by the piece's own value and variant, which are still in the
      // slot after its id is cleared.
      const auto shown =
          std::find_if(quickSlots.begin(), quickSlots.end(), [&](const QuickSlot& q) {
            return q.id == id && q.value == s->value && q.variant == s->variant;
          });
      if (shown != quickSlots.end()) shown->id = 0;
    }
  }
  if (bag <= 4) {
    for (ItemSlot* s = UsedBegin(bag); s != UsedEnd(bag) && remaining > 0; ++s) {
      if (s->id != id || StateBits(*s) != kUsedTargetState) continue;
      s->id = 0;
      s->state = 0;
      --remaining;
    }
  }
  // The loops above clear ids directly instead of calling TakeOut, so the counts are settled once
  // here.
  bagCount[size_t(bag)] -= wanted - remaining;
  itemTotal -= wanted - remaining;
}

bool Twb_Role::ClearItemStateById(uint16_t id, uint16_t value, uint8_t variant, uint8_t state) {
  const int32_t bag = ItemBagOf(id);
  if (bag == 0) return false;
  ItemSlot* slot = std::find_if(UsedBegin(bag), UsedEnd(bag), [&](const ItemSlot& s) {
    return Matches(s, id, value, variant) && StateBits(s) == state;
  });
  if (slot == UsedEnd(bag)) return false;
  // Drops the state but keeps the store mark, so a priced piece stays priced.
  slot->state &= kStoreMark;
  return true;
}

// An invalid place is ignored rather than thrown, and the bound is the used length instead of the
// capacity.
void Twb_Role::ReleaseBagSlot(int32_t bag, int32_t slot) {
  if (bag < 1 || bag > kBags || slot < 0 || slot >= bagLen[size_t(bag)]) return;
  bags[size_t(bag)][size_t(slot)].state &= kStoreMark;
}

void Twb_Role::ConfirmPendingItem(uint16_t id, uint16_t value, uint8_t variant) {
  const int32_t bag = ItemBagOf(id);
  if (bag == 0 || bag == 5) return;
  ItemSlot* slot = std::find_if(UsedBegin(bag), UsedEnd(bag), [&](const ItemSlot& s) {
    return Matches(s, id, value, variant) && StateBits(s) == kPendingState;
  });
  // Unlike the two releases above, this clears the store mark together with the state.
  if (slot != UsedEnd(bag)) slot->state = 0;
}

// bag and slot are written only on success, so on false the caller's values are unchanged. Bag 5
// is not searched.
bool Twb_Role::FindItemSlot(uint16_t id, uint16_t value, uint8_t variant, int32_t& bag,
                            int32_t& slot, uint8_t state) const {
  const int32_t b = ItemBagOf(id);
  if (b == 0 || b == 5) return false;
  const ItemSlot* at = std::find_if(UsedBegin(b), UsedEnd(b), [&](const ItemSlot& s) {
    return Matches(s, id, value, variant) && StateBits(s) == state;
  });
  if (at == UsedEnd(b)) return false;
  bag = b;
  slot = int32_t(at - UsedBegin(b));
  return true;
}

void Twb_Role::RemoveFreeItemAt(int32_t bag, int32_t slot) {
  CheckBagSlot(bag, slot);
  if (bag == 5) return;
  ItemSlot& s = bags[size_t(bag)][size_t(slot)];
  // A piece in another state is left in place, as is an empty slot, which must not be counted out.
  if (s.id != 0 && StateBits(s) == 0) TakeOut(bag, s);
}

void Twb_Role::PutItemAt(int32_t bag, uint16_t id, int32_t slot, uint8_t variant, uint16_t value) {
  CheckBagSlot(bag, slot);
  if (bag == 5) return;
  ItemSlot& s = bags[size_t(bag)][size_t(slot)];
  // Read before the id is overwritten; afterwards the slot could not tell whether it had held a
  // piece.
  const bool held = s.id != 0;
  s.id = id;
  s.value = value;
  s.variant = variant;
  s.slotFlag = 1;
  if (id != 0) {
    s.state = kPendingState;
    return;
  }
  s.state = 0;
  // Emptying an empty slot must not count a piece out.
  if (held) {
    --bagCount[size_t(bag)];
    --itemTotal;
  }
}

bool Twb_Role::HasItem(uint16_t id, int32_t mode, int32_t n) const {
  return HasItemEx(id, mode, n, false);
}

// Counts usable pieces in the bag and on the body, then compares the count with n by the operator
// in mode: mode 0 with n 1 asks for at least one. The default-variant condition applies to bag
// pieces, not to worn ones.
bool Twb_Role::HasItemEx(uint16_t id, int32_t mode, int32_t n, bool defaultVariantOnly) const {
  int32_t count = 0;
  const int32_t bag = ItemBagOf(id);
  if (bag != 0) {
    const uint8_t fresh = ItemDefaultVariant(id);
    for (const ItemSlot* s = UsedBegin(bag); s != UsedEnd(bag); ++s) {
      if (s->id != id || (defaultVariantOnly && s->variant != fresh)) continue;
      const uint8_t state = StateBits(*s);
      // States 2 and 4 count just in the bags named here; a piece pending in state 5 does not
      // count.
      count += state == 0 || state == kShownState || (state == 2 && bag <= 2) ||
               (state == 4 && bag == 3);
    }
  }
  for (int32_t s = 1; s <= kEquipSlots; ++s) count += equip[size_t(s)].id == id;
  return CompareSigned(count, mode, n);
}

// Sets the price on each matching piece, not merely the first, and whatever its state.
void Twb_Role::SetItemExtra(uint16_t id, uint16_t value, int32_t price, uint8_t variant) {
  const int32_t bag = ItemBagOf(id);
  if (bag == 0) return;
  for (ItemSlot* s = UsedBegin(bag); s != UsedEnd(bag); ++s) {
    if (!Matches(*s, id, value, variant)) continue;
    s->state |= kStoreMark;
    s->extra = price;
  }
}

// States of 16 and above, such as shown, put-on pending or in use, make a piece inactive, while a
// pending write-back (5) still counts as active.
bool Twb_Role::IsSlotItemActive(int32_t bag, int32_t slot) const {
  CheckBagSlot(bag, slot);
  if (bag == 5) return false;
  const ItemSlot& s = bags[size_t(bag)][size_t(slot)];
  if (bag == 3 && IsEscortGoods3(s.id)) return false;
  return s.id != 0 && StateBits(s) < 16;
}

bool Twb_Role::IsSlotItemMarked(int32_t bag, int32_t slot) const {
  CheckBagSlot(bag, slot);
  if (bag == 5) return false;
  const ItemSlot& s = bags[size_t(bag)][size_t(slot)];
  if (bag == 3 && ItemKindOf(s.id) > 39) return false;
  return s.id != 0 && (s.state & kStoreMark) && StateBits(s) < 16;
}

// Looks at ids alone, so the state of a piece makes no difference.
bool Twb_Role::HasRestrictedGoods() const {
  return std::any_of(UsedBegin(3), UsedEnd(3),
                     [](const ItemSlot& s) { return IsEscortGoods3(s.id); }) ||
         std::any_of(UsedBegin(5), UsedEnd(5),
                     [](const ItemSlot& s) { return IsProtectionToken(s.id); });
}

// Not a pure search: a piece found in bag 4 is put into the in-use state, keeping its store mark,
// while one in bag 3 is untouched. The first piece with the id is taken whatever its state, and
// value and variant are set only on success.
bool Twb_Role::FindToolSlot(uint16_t id, uint16_t& value, uint8_t& variant) {
  const int32_t bag = ItemBagOf(id);
  if (bag != 3 && bag != 4) return false;
  ItemSlot* slot =
      std::find_if(UsedBegin(bag), UsedEnd(bag), [id](const ItemSlot& s) { return s.id == id; });
  if (slot == UsedEnd(bag)) return false;
  value = slot->value;
  variant = slot->variant;
  if (bag == 4) slot->state = uint8_t((slot->state & kStoreMark) | kInUseState);
  return true;
}
