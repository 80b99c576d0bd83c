// The own role's automatic refills of jing and energy from the items on its shortcut pages: the
// entries are walked page by page, taken while the gauge stays within its maximum, cleared from
// the pages and used with one request per kind of item. The server raises the gauge.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/item_table.h"
#include "net/requests_role.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"

namespace {

constexpr int32_t kJingCode = 22, kEnergyCode = 26;
// Attribute 51 caps the uses of one jing refill: none from 15 on.
constexpr int32_t kJingUseLimit = 13;

// The uses of one item kind a refill sends.
struct RefillGroup {
  uint16_t id, value;
  uint8_t kind, count;
};

// What one gauge's refill reads: its code, how many pairs of the item count, the gauge, its
// maximum, and the uses already counted against attribute 51 (none for energy).
struct RefillGauge {
  int32_t code;
  int pairs;
  int32_t value, maximum;
  bool limitedBy51;
};

// The amount one use of the item restores of the gauge, from its first pair of the gauge's
// code; false when none of the pairs looked at has it.
bool RestoredAmount(uint16_t id, const RefillGauge& gauge, int32_t& amount) {
  uint16_t index = 0;
  const ItemDef& def = GetItemDef(id, index);
  for (int pair = 1; pair <= gauge.pairs; ++pair) {
    if (def.AttrCode(pair) != gauge.code) continue;
    amount = def.AttrValue(pair);
    return true;
  }
  return false;
}

void AddUse(std::vector<RefillGroup>& groups, const QuickSlot& entry) {
  for (RefillGroup& group : groups) {
    if (group.id != entry.id) continue;
    // The first group of the item decides: the same kind counts one more use, another kind
    // is a request of its own.
    if (group.kind == entry.variant) {
      ++group.count;
      return;
    }
    break;
  }
  groups.push_back({entry.id, entry.value, entry.variant, entry.filled});
}

}  // namespace

bool Twb_Role::IsJingRefillDue(uint16_t value) const {
  if (jingMax >= 1 && jingMax <= 600) return value < 80;
  if (jingMax >= 601 && jingMax <= 1200) return value < 300;
  return value < 600;
}

namespace {

// The walk of one refill over the pages; the groups it took, in order.
std::vector<RefillGroup> TakeRefills(Twb_Role& role, const RefillGauge& gauge) {
  std::vector<RefillGroup> groups;
  ShortcutStore* store = Reach<ShellPort>().Shortcuts();
  if (!store) return groups;
  int64_t total = 0;
  int32_t used = 0;
  for (int32_t page = 1; page <= kShortcutPageCount; ++page) {
    for (int32_t slot = 0; slot < kQuickSlotCount; ++slot) {
      const QuickSlot entry = store->ExtendedRows[size_t(page - 1)][size_t(slot)];
      if (entry.id == 0) continue;
      int32_t amount = 0;
      if (!RestoredAmount(entry.id, gauge, amount)) continue;
      total += amount;
      const bool tooMuch = gauge.value + total > gauge.maximum ||
                           (gauge.limitedBy51 && role.attr51 + used > kJingUseLimit);
      if (tooMuch) {
        // The first item is used even when it restores more than is missing.
        if (used == 0) {
          groups.push_back({entry.id, entry.value, entry.variant, 1});
          role.ClearShortcutEntry(page, slot);
          if (gauge.limitedBy51) role.jingSkipCount = 1;
        }
        return groups;
      }
      ++used;
      if (gauge.limitedBy51) ++role.jingSkipCount;
      AddUse(groups, entry);
      role.ClearShortcutEntry(page, slot);
    }
  }
  return groups;
}

// One use request per group; the bar shows the page touched last, or the next when it is empty.
bool SendRefills(Twb_Role& role, const std::vector<RefillGroup>& groups) {
  for (const RefillGroup& group : groups) {
    if (auto* sender = RoleSender())
      sender->SendUseItem(group.id, group.value, group.kind, group.count);
  }
  if (groups.empty()) return false;
  if (ShortcutStore* store = Reach<ShellPort>().Shortcuts()) {
    store->CurrentRow = role.lastShortcutPage;
    role.LoadShortcutPage();
    if (role.QuickSlotsEmpty()) role.NextShortcutPage();
  }
  return true;
}

}  // namespace

bool Twb_Role::AutoRefillJing() {
  if (attr51 > kJingUseLimit + 1) return false;
  return SendRefills(*this, TakeRefills(*this, {kJingCode, 2, jing, jingMax, true}));
}

bool Twb_Role::AutoRefillEnergy() {
  return SendRefills(*this, TakeRefills(*this, {kEnergyCode, 3, shen, shenMax, false}));
}
