// Pieces of the own role that age, wear and expire: the server announces each step and the
// client replays it on its copy of the bags, the quick-use slots and the equipment, removes
// what ran out and tells the player. A piece's variant byte is its remaining life; 200 never
// ages.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "base/errors.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man_manager.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/role/item_families.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/battle_running.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint8_t kAgelessVariant = 200;
constexpr uint8_t kWornOffState = 2;
constexpr uint8_t kHeldInUseState = 4;
constexpr int32_t kPlainNoticeColour = 0, kWearWarningColour = 1, kLossNoticeColour = 2;
constexpr int32_t kItemLogChannel = 11;
constexpr int32_t kWeaponEquipSlot = 6;

// Bag-3 pieces that neither ageing touches, beside the kinds below.
constexpr IdRange kNeverTimed[] = {
    {11179, 11179}, {12180, 12180}, {13104, 13104}, {14094, 14094}, {15118, 15118}, {18119, 18119},
    {33550, 33557}, {33618, 33622}, {33624, 33635}, {33727, 33728}, {33742, 33742}, {33782, 33813},
    {35053, 35053}, {40781, 40781}, {40840, 40840}, {48040, 48040}, {48042, 48043}, {57001, 57999},
    {58134, 58134}, {58204, 58204}, {58514, 58517}, {58522, 58525}, {58527, 58527}, {58536, 58538},
    {63031, 63036}, {63531, 63531}};
constexpr IdRange kNeverDayAged[] = {{35053, 35053}, {40781, 40781}, {40840, 40840},
                                     {58527, 58527}, {57001, 57999}, {58134, 58134},
                                     {58204, 58204}, {33788, 33813}, {63031, 63036}};
constexpr uint8_t kNeverAgedKinds[] = {18, 19, 20, 28, 35, 38};

// Delivery tokens of bag 3 and what their expiry tells.
constexpr IdRange kParcelTokens[] = {{47001, 47036}, {47091, 47114}, {47163, 47163}};
constexpr IdRange kLetterTokens[] = {{47073, 47084}, {47139, 47146}, {47162, 47162}};

// The id ranges differ between the two ageing steps and come from the caller; the kinds are exempt
// in both.
bool KeptInBag3(const ItemSlot& s, std::span<const IdRange> keptIds) {
  const uint8_t kind = ItemKindOf(s.id);
  return InRanges(keptIds, s.id) ||
         std::find(std::begin(kNeverAgedKinds), std::end(kNeverAgedKinds), kind) !=
             std::end(kNeverAgedKinds);
}

// The states in which a bag-3 or bag-4 piece ages on the timed step.
bool AgesInState(uint8_t state) {
  return state == 0 || state == 16 || state == 17 || state == 19 || state == 20 || state == 21;
}

std::string ItemNameOf(uint16_t id) {
  uint16_t index = 0;
  return GetItemDef(id, index).Name();
}

// The text cut to `limit` bytes.
std::string CutToBytes(std::string text, size_t limit) {
  if (text.size() > limit) text.resize(limit);
  return text;
}

void AgeingNotice(const std::string& text, int32_t colour) {
  Reach<ChatPort>().AddNotice(text, colour);
}

void AgeingLogLine(const std::string& text) {
  Reach<ChatPort>().AddLogLine(text, kItemLogChannel, 1, -1);
}

// Tokens of bag 3 report the failed errand instead of the item's name, and `ending` is then
// ignored. Pieces of other bags skip the token tests.
std::string ExpiryNotice(int32_t bag, uint16_t id, const char* ending) {
  if (bag == 3) {
    if (InRanges(kParcelTokens, id)) return "代送镖局包裹失败！";
    if (IsEscortToken(id)) return "保镖失败！";
    if (InRanges(kLetterTokens, id)) return "代送驿站信件失败！";
  }
  return ItemNameOf(id) + ending;
}

}  // namespace

// One timed step takes one unit of life from the pieces of bags 3 and 4 that may age in their
// present state, then from those of bag 5, where neither state nor kind matters.
void Twb_Role::AgeItems() {
  for (int32_t bag : {3, 4}) {
    for (ItemSlot* s = UsedBegin(bag); s != UsedEnd(bag); ++s) {
      if (s->id == 0 || s->variant == kAgelessVariant) continue;
      if (bag == 3 && KeptInBag3(*s, kNeverTimed)) continue;
      const uint8_t state = StateBits(*s);
      // A piece with nothing left to age is left as it is.
      if (!AgesInState(state) || s->variant == 0) continue;
      // The pending drop and the quick slot are both looked up by the variant the piece had before
      // this step, so these calls must stay ahead of the decrement below.
      if (state == Twb_Role::kDropPending && GdItemManager) {
        GdItemManager->RemoveOwnDrop(s->id, s->value, s->variant);
      }
      // Everything but the store mark is cleared, which ends these states. `state` was read before
      // this, so the next test still sees the old value; a shown piece keeps its state.
      if (state == 16 || state == 17 || state == Twb_Role::kDropPending) s->state &= kStoreMark;
      // The quick slot holds its own copy of the variant. If it did not age along with the piece,
      // later searches by id, value and variant would no longer match the two.
      if (state == kShownState) AgeQuickSlotItem(s->id, s->value, s->variant);
      // A piece at 2 goes to 1 and stays; a piece at 1 is announced and taken out instead of being
      // stored with 0.
      if (s->variant > 1) {
        --s->variant;
        continue;
      }
      AgeingNotice(ExpiryNotice(bag, s->id, "损坏"), kLossNoticeColour);
      TakeOut(bag, *s);
    }
  }
  // Unlike in bags 3 and 4, a piece already at 0 is not passed over here but taken out. Only
  // protection tokens are announced; other pieces go without a notice.
  for (ItemSlot* s = UsedBegin(5); s != UsedEnd(5); ++s) {
    if (s->id == 0 || s->variant == kAgelessVariant) continue;
    if (s->variant > 1) {
      --s->variant;
      continue;
    }
    if (IsProtectionToken(s->id)) AgeingNotice("保护雇主失败！", kLossNoticeColour);
    TakeOut(5, *s);
  }
}

// Takes n units at once from bags 3, 4 and 5, whatever state a piece is in. A negative n is
// refused because subtracting it would lengthen the lives.
void Twb_Role::AgeItemsByDays(int32_t n) {
  if (n < 0) throw RangeError("AgeItemsByDays: a negative number of days");
  for (int32_t bag : {3, 4, 5}) {
    for (ItemSlot* s = UsedBegin(bag); s != UsedEnd(bag); ++s) {
      if (s->id == 0 || s->variant == kAgelessVariant) continue;
      if (bag == 3 && KeptInBag3(*s, kNeverDayAged)) continue;
      // With n = 3, a variant of 10 becomes 7, while a variant of 3 is used up and the piece goes.
      // The test also keeps the subtraction from falling below 1.
      if (s->variant > n) {
        s->variant = uint8_t(s->variant - n);
        continue;
      }
      if (bag == 5 && IsProtectionToken(s->id)) {
        AgeingNotice("保护雇主失败！", kLossNoticeColour);
      } else {
        AgeingNotice(CutToBytes(ItemNameOf(s->id) + "腐坏", 68), kLossNoticeColour);
      }
      TakeOut(bag, *s);
    }
  }
  // Runs after the walks over the bags, when no slot pointer is in use any more.
  CompactBags();
  // A flat 4 for the whole call, whatever n is. The lower bound of 5 keeps the result at 1 or
  // more.
  if (OwnManRides() && horseValue >= 5 && horseValue <= 9999999) horseValue -= 4;
}

// Replays a wear step on the first match only: the equipment is searched first, then bag 1 or 2,
// where the piece must be in the worn-off state. The warning for a new variant of 1..5 comes
// before the search and so appears even when nothing matches.
void Twb_Role::WearDownItem(uint16_t id, uint16_t value, uint8_t oldVariant, uint8_t newVariant) {
  const std::string name = ItemNameOf(id);
  if (newVariant >= 1 && newVariant <= 5) {
    const std::string warning = CutToBytes(name + "\t 快要损坏", 73);
    AgeingNotice(warning, kWearWarningColour);
    AgeingLogLine(warning);
  }
  bool found = false;
  for (int32_t j = 1; j <= kEquipSlots && !found; ++j) {
    EquipSlot& worn = equip[size_t(j)];
    // A slot whose put-on is still pending does not count as worn, so the search goes on past it
    // and may end at the piece in the bag.
    if (worn.pending == kPendingPutOn || worn.id != id || worn.value != value ||
        worn.variant != oldVariant) {
      continue;
    }
    found = true;
    if (newVariant > 0) {
      worn.variant = newVariant;
    } else {
      worn.id = 0;
    }
  }
  const int32_t bag = ItemBagOf(id);
  if (!found && (bag == 1 || bag == 2)) {
    ItemSlot* piece = std::find_if(UsedBegin(bag), UsedEnd(bag), [&](const ItemSlot& s) {
      return s.id == id && s.value == value && s.variant == oldVariant &&
             StateBits(s) == kWornOffState;
    });
    if (piece != UsedEnd(bag)) {
      found = true;
      if (newVariant > 0) {
        piece->variant = newVariant;
      } else {
        TakeOut(bag, *piece);
        piece->value = 0;
        piece->variant = 0;
        piece->state = 0;
      }
    }
  }
  // What follows is for a piece that was found and has broken; one that still has life needs no
  // more than its new variant.
  if (!found || newVariant > 0) return;
  AgeingNotice(CutToBytes("!$*!" + name + "损坏", 72), kLossNoticeColour);
  AgeingLogLine(BattleRunning() ? name + "\r 在战斗中损坏" : name + "损坏");
  // The slot is derived from the id, so it is known whether the piece was found in the equipment
  // or in a bag. Losing a weapon during a battle also has the command skills built again.
  const int32_t slot = ItemEquipSlot(id);
  if (Twb_Man* own = GetOwnMan()) own->ClearManEquipEffect(slot);
  if (slot == kWeaponEquipSlot && BattleRunning()) Reach<BattleStagePort>().BuildCommandSkills();
}

// There is no stop at the first match. When two equal pieces are shown in two slots, the call for
// the first piece ages both slots, and the call for the second finds neither under the old
// variant.
void Twb_Role::AgeQuickSlotItem(uint16_t id, uint16_t value, uint8_t variant) {
  for (QuickSlot& shown : quickSlots) {
    // A slot with nothing left to age is left as it is.
    if (shown.id != id || shown.value != value || shown.variant != variant || shown.variant == 0) {
      continue;
    }
    // A slot going from 1 to 0 is reset whole, so its id is 0 and it counts as empty.
    if (--shown.variant == 0) shown = QuickSlot{};
  }
}

// Updates the role's copy of the held tool and then at most one bag-3 piece. Equal pieces are told
// apart by state: the one in use comes first, then one shown in a quick slot, then a free one.
void Twb_Role::ChangeHeldVariant(uint16_t id, uint16_t value, uint8_t oldVariant,
                                 uint8_t newVariant) {
  if (heldItemId == id && heldItemValue == value && heldItemVariant == oldVariant) {
    heldItemVariant = newVariant;
  }
  const auto first = [&](uint8_t state) {
    ItemSlot* piece = std::find_if(UsedBegin(3), UsedEnd(3), [&](const ItemSlot& s) {
      return s.id == id && s.value == value && s.variant == oldVariant && StateBits(s) == state;
    });
    return piece == UsedEnd(3) ? nullptr : piece;
  };
  if (ItemSlot* used = first(kHeldInUseState)) {
    used->variant = newVariant;
    // The piece is no longer marked as in use; only its store mark is kept.
    used->state &= kStoreMark;
  } else if (ItemSlot* shown = first(kShownState)) {
    shown->variant = newVariant;
    ChangeCarriedQuickSlotVariant(id, value, oldVariant, newVariant);
  } else if (ItemSlot* free = first(0)) {
    free->variant = newVariant;
  }
}

void Twb_Role::ChangeCarriedQuickSlotVariant(uint16_t id, uint16_t value, uint8_t oldVariant,
                                             uint8_t newVariant) {
  // The cursor's "no quick slot" value, 255, fails this range test as well, so `carried` is a
  // valid index below.
  if (!Cursor || Cursor->QuickSlot >= kQuickSlotCount) return;
  const size_t carried = Cursor->QuickSlot;
  QuickSlot& shown = quickSlots[carried];
  if (!shown.bound || shown.id != id || shown.value != value || shown.variant != oldVariant) {
    return;
  }
  shown.variant = newVariant;
  // The stored page has its own copy of the entry and must get the new variant too, or the two
  // copies would differ. There may be no current page.
  if (QuickSlotRow* page = CurrentStoredPage()) (*page)[carried].variant = newVariant;
}

// The weapon slot is tried first and ends the call, so a bag piece with the same three values
// stays untouched. Otherwise the first match in the item's bag changes; without a match nothing
// happens.
void Twb_Role::ChangeItemValue(uint16_t id, uint16_t oldValue, uint8_t variant, uint16_t newValue) {
  EquipSlot& weapon = equip[kWeaponEquipSlot];
  if (weapon.id == id && weapon.value == oldValue && weapon.variant == variant) {
    weapon.value = newValue;
    return;
  }
  const int32_t bag = ItemBagOf(id);
  if (bag == 0) return;
  ItemSlot* piece = std::find_if(UsedBegin(bag), UsedEnd(bag), [&](const ItemSlot& s) {
    return s.id == id && s.value == oldValue && s.variant == variant;
  });
  if (piece != UsedEnd(bag)) piece->value = newValue;
}
