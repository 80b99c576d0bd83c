// The own child's four bags: the client's copy of what the server says the child carries.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/file_log.h"
#include "features/society/children/child_manager.h"
#include "net/msg_fields.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint8_t kStateSold = 16, kStateEquipping = 18;
// Tools leave by their smallest kind byte, whichever copy the server named.
constexpr uint16_t kChildTools[] = {45001, 45002, 45007, 45010, 45014, 45018, 45021,
                                    45023, 45026, 45033, 45034, 45035, 45036, 45037,
                                    45038, 45039, 45040};
constexpr size_t kPieceBytes = 5, kCountBytes = 4;

bool IsChildTool(uint16_t id) {
  return std::find(std::begin(kChildTools), std::end(kChildTools), id) != std::end(kChildTools);
}

// 0..3, or -1 for an id no child bag takes.
int32_t ChildBagIndex(uint16_t id) {
  // Id 0 marks an empty entry, so it is turned away before ItemBagOf is asked. ItemBagOf's bags
  // are used from 1, the array from 0.
  const int32_t bag = id == 0 ? 0 : ItemBagOf(id);
  return bag >= 1 && bag <= TVorn_ChildManager::kBags ? bag - 1 : -1;
}

// Whole records of `size` bytes; a cut last one is logged and left.
std::string_view WholeChildRecords(std::string_view data, size_t size, const char* what) {
  // With 5-byte records, 13 bytes leave a rest of 3 and the first 10 are returned, so a reading
  // loop ends exactly on a record boundary.
  const size_t rest = data.size() % size;
  if (rest != 0)
    WriteClientLog(std::string(what) + ": a cut last record of " + std::to_string(rest) +
                   " bytes left");
  return data.substr(0, data.size() - rest);
}

}  // namespace

// Takes the first free entry of the item's bag and starts it at state 0. Equal items are not
// merged; false means that the id has no bag or the bag is full.
bool TVorn_ChildManager::AddItem(uint16_t id, uint16_t value, uint8_t kind) {
  const int32_t bag = ChildBagIndex(id);
  if (bag < 0) return false;
  for (ChildBagEntry& entry : Bags[size_t(bag)]) {
    if (entry.item != 0) continue;
    entry = {id, value, kind, 0};
    return true;
  }
  return false;
}

// Removes as well as finds: the entry is cleared and its former index returned, or -1. For
// ordinary items mode 1 needs item, value and kind to match, mode 2 takes the item in the sold
// state whatever its value and kind, and mode 3 needs the full match in the equipping state. The
// cleared entry stays as a gap that AddItem can reuse or CompactBags can close.
int32_t TVorn_ChildManager::FindChildItem(uint8_t mode, uint16_t id, uint16_t value,
                                          uint8_t kind) {
  const int32_t bag = ChildBagIndex(id);
  if (bag < 0) return -1;
  auto& entries = Bags[size_t(bag)];
  int32_t found = -1;
  if (IsChildTool(id)) {
    for (int32_t i = 0; i < kBagEntries; ++i) {
      if (entries[size_t(i)].item != id) continue;
      // Mode, value and state play no part for tools. The strict comparison keeps the earliest of
      // equals: kinds 5, 3, 3 in entries 0 to 2 give entry 1.
      if (found < 0 || entries[size_t(i)].kind < entries[size_t(found)].kind) found = i;
    }
  } else {
    for (int32_t i = 0; i < kBagEntries && found < 0; ++i) {
      const ChildBagEntry& e = entries[size_t(i)];
      const bool same = e.item == id && e.value == value && e.kind == kind;
      if ((mode == 1 && same) || (mode == 2 && e.item == id && e.state == kStateSold) ||
          (mode == 3 && same && e.state == kStateEquipping))
        found = i;
    }
  }
  if (found >= 0) entries[size_t(found)] = {};
  return found;
}

int32_t TVorn_ChildManager::CountItems(uint16_t id, uint8_t kind) const {
  // Without this test id 0 with kind 0 would count the empty entries.
  if (ChildBagIndex(id) < 0) return 0;
  int32_t count = 0;
  for (const auto& bag : Bags) {
    count += int32_t(std::count_if(bag.begin(), bag.end(), [&](const ChildBagEntry& e) {
      return e.item == id && e.kind == kind;
    }));
  }
  return count;
}

// Returns how many entries match, not just whether one does: mode 1 compares the id alone, mode 2
// also value and kind.
int32_t TVorn_ChildManager::HasItem(uint8_t mode, uint16_t id, uint8_t kind,
                                    uint16_t value) const {
  const int32_t bag = ChildBagIndex(id);
  if (bag < 0 || (mode != 1 && mode != 2)) return 0;
  const auto& entries = Bags[size_t(bag)];
  return int32_t(std::count_if(entries.begin(), entries.end(), [&](const ChildBagEntry& e) {
    return e.item == id && (mode == 1 || (e.value == value && e.kind == kind));
  }));
}

int32_t TVorn_ChildManager::ItemCount() const {
  int32_t count = 0;
  for (const auto& bag : Bags) {
    count += int32_t(
        std::count_if(bag.begin(), bag.end(), [](const ChildBagEntry& e) { return e.item != 0; }));
  }
  // Worn pieces in slots 1 to 8 count as well; slot 0 is left out.
  for (size_t slot = 1; slot <= 8; ++slot) count += Equipment[slot].item != 0 ? 1 : 0;
  return count;
}

// Adds up the bags alone, so the worn pieces that ItemCount includes weigh nothing here.
int32_t TVorn_ChildManager::TotalWeight() const {
  int32_t weight = 0;
  for (const auto& bag : Bags) {
    for (const ChildBagEntry& e : bag) {
      if (e.item != 0) weight += ItemWeight(e.item);
    }
  }
  return weight;
}

void TVorn_ChildManager::CompactBags() {
  for (auto& bag : Bags) {
    // The stable form keeps the items in order while the gaps move to the end. Entry indexes taken
    // before this call may no longer fit.
    std::stable_partition(bag.begin(), bag.end(),
                          [](const ChildBagEntry& e) { return e.item != 0; });
  }
}

void TVorn_ChildManager::ClearBags() {
  for (auto& bag : Bags) bag.fill({});
}

void TVorn_ChildManager::FillBags(std::string_view entries) {
  // The list replaces the bags whole, and as AddItem starts entries at state 0, earlier sold or
  // equipping marks are lost.
  ClearBags();
  MsgFieldReader reader(WholeChildRecords(entries, kPieceBytes, "child bag entries"));
  while (!reader.AtEnd()) {
    const uint16_t id = reader.Word();
    const uint16_t value = reader.Word();
    const uint8_t kind = reader.Byte();
    if (id != 0) AddItem(id, value, kind);
  }
}

void TVorn_ChildManager::SetItemState(uint16_t id, uint16_t value, uint8_t state, uint8_t kind) {
  const int32_t bag = ChildBagIndex(id);
  if (bag < 0) return;
  for (ChildBagEntry& e : Bags[size_t(bag)]) {
    // Asking for state 0 lets repeated calls mark equal items in turn: with two alike, the first
    // call marks the first and the second call the other.
    if (e.item == id && e.value == value && e.kind == kind && e.state == 0) {
      e.state = state;
      return;
    }
  }
}

void TVorn_ChildManager::SetItemKind(uint16_t id, uint16_t value, uint8_t newKind,
                                     uint8_t oldKind) {
  const int32_t bag = ChildBagIndex(id);
  if (bag < 0) return;
  for (ChildBagEntry& e : Bags[size_t(bag)]) {
    // The state is neither compared nor changed, and of several equal entries the first alone gets
    // the new kind.
    if (e.item == id && e.value == value && e.kind == oldKind) {
      e.kind = newKind;
      return;
    }
  }
}

void TVorn_ChildManager::RemoveSoldList(std::string_view records) {
  MsgFieldReader reader(WholeChildRecords(records, kPieceBytes, "child goods sold"));
  while (!reader.AtEnd()) {
    const uint16_t id = reader.Word();
    const uint16_t value = reader.Word();
    const uint8_t kind = reader.Byte();
    // Mode 2 removes an ordinary item only when it is already marked sold. Value and kind do not
    // affect the choice but must be read to reach the next record.
    FindChildItem(2, id, value, kind);
  }
}

void TVorn_ChildManager::AddItemCounts(std::string_view records) {
  MsgFieldReader reader(WholeChildRecords(records, kCountBytes, "child items added"));
  while (!reader.AtEnd()) {
    const uint16_t id = reader.Word();
    const uint16_t count = reader.Word();
    if (ChildBagIndex(id) < 0) continue;
    // The records carry no variant, so each unit becomes its own entry with the item's default
    // variant and value 0.
    const uint8_t kind = ItemDefaultVariant(id);
    // A full bag takes no more of them.
    for (uint16_t added = 0; added < count; ++added) {
      if (!AddItem(id, 0, kind)) break;
    }
  }
}
