// The item definitions: one read-only table of 566-byte records, reached by item id. Every tier
// reads it (item pictures, sprites, windows, rules), so it lives here. The start-up loads it
// from the two item files, unmasked, followed by the three items every client has built in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"

inline constexpr size_t kItemDefSize = 566;
inline constexpr int kItemSlots = 30001;  // slot 0 never holds an item
// What the two item files may hold together: slot 0 and the items up to the slot before the
// three built-in ones.
inline constexpr int kItemFileRecords = kItemSlots - 3;
inline constexpr int kItemAttributes = 3;
inline constexpr int kItemContents = 15;

// One record as stored; fields are read through the accessors. Pairs and contents count from 1.
class ItemDef {
 public:
  std::string Name() const;
  uint16_t Id() const;
  uint8_t Grade() const;  // the byte after the id: which poison pairs the item takes part in
  uint8_t Kind() const;
  int32_t AttrCode(int pair) const;  // pair 1..3; 0 for none
  int32_t AttrValue(int pair) const;
  uint16_t NeedSkill() const;
  uint16_t NeedSkillLevel() const;
  uint8_t WearPosition() const;  // 0 for items that are not worn
  uint8_t NeedRoleKind() const;  // 0 any role
  // 0 none, 170 reading, 172 trading, otherwise a basic skill: code mod 10 the form (1 level,
  // 2 points), (code div 10) mod 100 the skill's index.
  int32_t NeedKind() const;
  uint16_t NeedValue() const;
  uint8_t MaxCount() const;  // uses, charges or full durability
  uint16_t AntidoteForm() const;
  uint8_t ItemClass() const;
  int32_t Price() const;
  uint8_t Weight() const;
  uint16_t Picture() const;           // icon "bm%.5d", large picture "jg%.5d"
  std::string FemaleCostume() const;  // costume code shown on female models
  std::string Description() const;
  std::string ExtraPicture() const;  // the name of the item's picture set, at most 5 characters
  int32_t Level() const;             // poison or cure level; a plain level for other kinds
  std::string MaleCostume() const;   // costume code shown on male models
  uint8_t UseClass() const;
  int32_t UseParam() const;
  uint16_t ContentId(int entry) const;  // entry 1..15; 0 ends the list
  uint8_t ContentCount(int entry) const;

  // Writers of the fields that the built-in items, the content generator and tests fill.
  ItemDef& SetName(std::string_view name);
  ItemDef& SetId(uint16_t id);
  ItemDef& SetGrade(uint8_t grade);
  ItemDef& SetKind(uint8_t kind);
  ItemDef& SetAttribute(int pair, int32_t code, int32_t value);
  ItemDef& SetNeedSkill(uint16_t skill, uint16_t level);
  ItemDef& SetWearPosition(uint8_t position);
  ItemDef& SetNeedRoleKind(uint8_t kind);
  ItemDef& SetNeed(int32_t kind, uint16_t value);
  ItemDef& SetMaxCount(uint8_t count);
  ItemDef& SetAntidoteForm(uint16_t form);
  ItemDef& SetItemClass(uint8_t itemClass);
  ItemDef& SetPrice(int32_t price);
  ItemDef& SetWeight(uint8_t weight);
  ItemDef& SetPicture(uint16_t picture);
  ItemDef& SetDescription(std::string_view text);
  ItemDef& SetExtraPicture(std::string_view name);
  ItemDef& SetLevel(int32_t level);
  ItemDef& SetUse(uint8_t useClass, int32_t param);

  uint8_t bytes[kItemDefSize] = {};
};
static_assert(sizeof(ItemDef) == kItemDefSize);

// The item files are stored masked record by record; this one routine masks a record and, run
// again, restores it (every step is its own inverse). The content generator masks with it.
void MaskItemRecord(ItemDef& record);

class TItemTable {
 public:
  TItemTable();
  // Fills the table from "Dat\Item3.dat" and "Dat\Item4.dat" under `dataRoot` (the first record
  // read is the leading record of slot 0, which is cleared), then the built-in items and the id
  // map. Records beyond what the slots hold are dropped and logged; with no item record at all
  // the built-in items alone are there.
  void Load(const std::string& dataRoot);
  // Puts a record into the next free slot and enters its id: among records sharing an id the
  // first wins unless a later one carries a name. False when the table is full.
  bool Add(const ItemDef& record);

  uint16_t ItemCount() const { return count_; }  // items are in slots 1 .. ItemCount
  uint16_t IndexOf(uint16_t id) const { return idMap_[id]; }
  // Slot 0 for an index beyond the table.
  const ItemDef& Slot(uint16_t index) const { return slots_[index < kItemSlots ? index : 0]; }
  // The highest slot whose name equals the name byte for byte; 0 for none.
  uint16_t FindByName(std::string_view name) const;

 private:
  void AddBuiltInItems();
  void BuildIdMap();
  void Enter(uint16_t slot);

  std::vector<ItemDef> slots_;
  std::vector<uint16_t> idMap_;
  uint16_t count_ = 0;
};

inline Global<TItemTable> ItemTable;

// The start-up's load: creates the item table from the files under `dataRoot`, then the
// suit-stone table and an empty item-record table.
void LoadItemTable(const std::string& dataRoot);

// The slot of an id's definition; 0 for an id without a record (or before the table exists).
uint16_t ItemIndexOf(uint16_t id);
// The definition of an id (slot 0, an empty record, when there is none).
const ItemDef& GetItemDef(uint16_t id, uint16_t& index);
// The slot of the item named so (the highest of several); 0 for none.
uint16_t FindItemByName(std::string_view name);
