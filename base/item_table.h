// The item definitions: one read-only table of 566-byte records, reached by item id. Every tier
// reads it (item pictures, sprites, windows, rules), so it lives here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

inline constexpr size_t kItemDefSize = 566;
inline constexpr int kItemSlots = 30001;  // slot 0 never holds an item

// One record as stored; fields are read through the accessors.
class ItemDef {
 public:
  std::string Name() const;
  uint16_t Id() const;
  uint8_t Kind() const;
  uint16_t Picture() const;           // icon "bm%.5d", large picture "jg%.5d"
  std::string ExtraPicture() const;   // the name of the item's picture set, at most 5 characters
  std::string FemaleCostume() const;  // costume code shown on female models
  std::string MaleCostume() const;    // costume code shown on male models

  uint8_t bytes[kItemDefSize] = {};
};
static_assert(sizeof(ItemDef) == kItemDefSize);

class TItemTable {
 public:
  TItemTable();
  // Puts a record into the next free slot and enters its id: among records sharing an id the
  // first wins unless a later one carries a name. False when the table is full.
  bool Add(const ItemDef& record);

  uint16_t ItemCount() const { return count_; }  // items are in slots 1 .. ItemCount
  uint16_t IndexOf(uint16_t id) const { return idMap_[id]; }
  const ItemDef& Slot(uint16_t index) const { return slots_.at(index); }

 private:
  std::vector<ItemDef> slots_;
  std::vector<uint16_t> idMap_;
  uint16_t count_ = 0;
};

inline Global<TItemTable> ItemTable;

// The slot of an id's definition; 0 for an id without a record (or before the table exists).
uint16_t ItemIndexOf(uint16_t id);
// The definition of an id (slot 0, an empty record, when there is none).
const ItemDef& GetItemDef(uint16_t id, uint16_t& index);
