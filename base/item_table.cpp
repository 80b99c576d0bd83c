/*
 * Loads the item definitions into one array of fixed-size records and finds them by id or name.
 * Load reads the files in order straight into the slots, undoes the mask, adds the built-in items
 * and then builds the map from id to slot. ItemDef's getters and setters work directly on the
 * record bytes at the offsets below, so a record in memory has the same layout as in the file once
 * unmasked. Slot 0 never holds an item, which lets index 0 mean "not found" throughout. The free
 * functions at the end reach the table through the global and also work before it exists.
 */
#include "base/item_table.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/item_records.h"
#include "base/suit_stones.h"
#include "platform/files.h"

namespace {

// A text field starts with a length byte, so 65 bytes hold a name of up to 64.
constexpr size_t kItemNameAt = 0, kItemNameWidth = 65;
constexpr size_t kItemIdAt = 130, kGradeAt = 132, kKindAt = 133;
// A pair is a 4-byte code followed by a 4-byte value. Three pairs fill bytes 134 to 157, right up
// to the needed skill.
constexpr size_t kAttrAt = 134, kAttrPairSize = 8;
constexpr size_t kNeedSkillAt = 158, kNeedSkillLevelAt = 160;
constexpr size_t kWearPositionAt = 162, kBattleValueAt = 163, kNeedRoleKindAt = 165;
constexpr size_t kNeedKindAt = 166, kNeedValueAt = 170;
constexpr size_t kMaxCountAt = 173, kAntidoteFormAt = 174, kItemClassAt = 176;
constexpr size_t kPriceAt = 179, kWeightAt = 183, kPictureAt = 184;
constexpr size_t kFemaleCostumeAt = 186, kCostumeWidth = 7;
constexpr size_t kDescriptionAt = 193, kDescriptionWidth = 256;
// From here to the content ids the fields lie end to end, so widening one would run into the next.
constexpr size_t kExtraPictureAt = 450, kExtraPictureWidth = 6;
constexpr size_t kLevelAt = 456, kMaleCostumeAt = 460;
constexpr size_t kUseClassAt = 467, kUseParamAt = 468;
// The ids take 2 bytes each and have 30 bytes before the counts, room for 15.
constexpr size_t kContentIdsAt = 472, kContentCountsAt = 502;

// The order matters: records of the second file get higher slots, and Enter prefers the later slot
// when two named records share an id.
constexpr const char* kItemFiles[] = {"Dat\\Item3.dat", "Dat\\Item4.dat"};

// GetItemDef returns a reference to this for an unknown id, so it has to live as long as the
// program.
const ItemDef kNoItem{};

// Pair numbers count from 1, and one out of range is moved to the nearest valid pair: 0 reads or
// writes pair 1.
size_t AttrAt(int pair) {
  return kAttrAt + size_t(std::clamp(pair, 1, kItemAttributes) - 1) * kAttrPairSize;
}

// Turns an entry number counted from 1 into an offset from 0, with the same clamping as AttrAt.
size_t ContentEntry(int entry) {
  return size_t(std::clamp(entry, 1, kItemContents) - 1);
}

// Text longer than the field allows is cut, counted in bytes. With a width of 6, "gd071" just
// fits: the length 5, then its five characters. The widest field, 256, leaves at most 255, which
// still fits the length byte.
void StoreFieldText(uint8_t* field, size_t width, std::string_view text) {
  const size_t length = std::min(text.size(), width - 1);
  // Clears the rest of the field, so no bytes of a longer earlier text remain.
  std::memset(field, 0, width);
  field[0] = uint8_t(length);
  std::memcpy(field + 1, text.data(), length);
}

// The mask: two byte ranges exchanged, one in the name, one in the description, and the numeric
// fields combined with masks of their own by exclusive or. None of the ranges overlap, so the
// steps commute and the whole is its own inverse.
struct SwappedRanges {
  size_t first, second, length;
};
// The ranges start one byte into each field, so the length bytes at 0 and 193 stay in place. In
// the name, bytes 1 to 16 change places with 17 to 32.
constexpr SwappedRanges kSwaps[] = {{1, 17, 16}, {194, 258, 64}};

struct FieldMask {
  size_t at, width;
  uint32_t mask;
};
// Masks apply low byte first: for the id, byte 130 is combined with 0x3C and byte 131 with 0x5A. A
// field of width 1 uses the lowest byte only.
constexpr FieldMask kMasks[] = {
    {kItemIdAt, 2, 0x5A3C},        {kKindAt, 1, 0x47},
    {kAttrAt, 4, 0x13579BDF},      {kAttrAt + 4, 4, 0x2468ACE1},
    {kAttrAt + 8, 4, 0x0F1E2D3C},  {kAttrAt + 12, 4, 0x4B5A6978},
    {kAttrAt + 16, 4, 0x7C6D5E4F}, {kAttrAt + 20, 4, 0x31425364},
    {kWearPositionAt, 1, 0x2B},    {kBattleValueAt, 1, 0x71},
    {kMaxCountAt, 1, 0x9C},        {kPriceAt, 4, 0x5EC0A1B7},
    {kWeightAt, 1, 0x35},          {kPictureAt, 2, 0x6D21},
};

// The three items every client has.
struct BuiltInItem {
  const char* name;
  uint16_t id;
  uint8_t kind, wearPosition, maxCount, itemClass;
  int32_t price;
  uint8_t weight;
  uint16_t picture;
  const char* description;
  const char* extraPicture;
};
constexpr BuiltInItem kBuiltInItems[] = {
    {"江湖追杀令", 48036, 38, 0, 30, 10, 1, 1, 40006,
     "使用後可以直接飞到所欲追杀对象之身边(限定场景)", "gd071"},
    {"幸运宝戒", 23052, 13, 8, 200, 1, 1, 1, 23018, "装备後进行打宝，得到的宝物会得到2倍", "g1743"},
    {"Tarvel代币", 63057, 46, 0, 200, 4, 0, 1, 36003, "Tarvel代币", ""},
};

}  // namespace

std::string ItemDef::Name() const {
  return LoadFieldText(bytes + kItemNameAt, kItemNameWidth);
}
uint16_t ItemDef::Id() const {
  return LoadLe16(bytes + kItemIdAt);
}
uint8_t ItemDef::Kind() const {
  return bytes[kKindAt];
}
int32_t ItemDef::AttrCode(int pair) const {
  return LoadLeI32(bytes + AttrAt(pair));
}
int32_t ItemDef::AttrValue(int pair) const {
  return LoadLeI32(bytes + AttrAt(pair) + 4);
}
uint16_t ItemDef::NeedSkill() const {
  return LoadLe16(bytes + kNeedSkillAt);
}
uint16_t ItemDef::NeedSkillLevel() const {
  return LoadLe16(bytes + kNeedSkillLevelAt);
}
uint8_t ItemDef::WearPosition() const {
  return bytes[kWearPositionAt];
}
uint8_t ItemDef::NeedRoleKind() const {
  return bytes[kNeedRoleKindAt];
}
int32_t ItemDef::NeedKind() const {
  return LoadLeI32(bytes + kNeedKindAt);
}
uint16_t ItemDef::NeedValue() const {
  return LoadLe16(bytes + kNeedValueAt);
}
uint8_t ItemDef::MaxCount() const {
  return bytes[kMaxCountAt];
}
uint16_t ItemDef::AntidoteForm() const {
  return LoadLe16(bytes + kAntidoteFormAt);
}
uint8_t ItemDef::Grade() const {
  return bytes[kGradeAt];
}

uint8_t ItemDef::ItemClass() const {
  return bytes[kItemClassAt];
}
int32_t ItemDef::Price() const {
  return LoadLeI32(bytes + kPriceAt);
}
uint8_t ItemDef::Weight() const {
  return bytes[kWeightAt];
}
uint16_t ItemDef::Picture() const {
  return LoadLe16(bytes + kPictureAt);
}
std::string ItemDef::FemaleCostume() const {
  return LoadFieldText(bytes + kFemaleCostumeAt, kCostumeWidth);
}
std::string ItemDef::Description() const {
  return LoadFieldText(bytes + kDescriptionAt, kDescriptionWidth);
}
std::string ItemDef::ExtraPicture() const {
  return LoadFieldText(bytes + kExtraPictureAt, kExtraPictureWidth);
}
int32_t ItemDef::Level() const {
  return LoadLeI32(bytes + kLevelAt);
}
std::string ItemDef::MaleCostume() const {
  return LoadFieldText(bytes + kMaleCostumeAt, kCostumeWidth);
}
uint8_t ItemDef::UseClass() const {
  return bytes[kUseClassAt];
}
int32_t ItemDef::UseParam() const {
  return LoadLeI32(bytes + kUseParamAt);
}
// Ids are 2 bytes wide, hence the doubled offset; the counts are single bytes and need none.
uint16_t ItemDef::ContentId(int entry) const {
  return LoadLe16(bytes + kContentIdsAt + 2 * ContentEntry(entry));
}
uint8_t ItemDef::ContentCount(int entry) const {
  return bytes[kContentCountsAt + ContentEntry(entry)];
}

// Like the other setters, returns the record itself, so that calls can be chained as in
// AddBuiltInItems.
ItemDef& ItemDef::SetName(std::string_view name) {
  StoreFieldText(bytes + kItemNameAt, kItemNameWidth, name);
  return *this;
}
ItemDef& ItemDef::SetId(uint16_t id) {
  StoreLe16(bytes + kItemIdAt, id);
  return *this;
}
ItemDef& ItemDef::SetKind(uint8_t kind) {
  bytes[kKindAt] = kind;
  return *this;
}
// Because of the clamping in AttrAt, a pair number above the last one overwrites the last pair.
ItemDef& ItemDef::SetAttribute(int pair, int32_t code, int32_t value) {
  StoreLe32(bytes + AttrAt(pair), uint32_t(code));
  StoreLe32(bytes + AttrAt(pair) + 4, uint32_t(value));
  return *this;
}
ItemDef& ItemDef::SetNeedSkill(uint16_t skill, uint16_t level) {
  StoreLe16(bytes + kNeedSkillAt, skill);
  StoreLe16(bytes + kNeedSkillLevelAt, level);
  return *this;
}
ItemDef& ItemDef::SetWearPosition(uint8_t position) {
  bytes[kWearPositionAt] = position;
  return *this;
}
ItemDef& ItemDef::SetNeedRoleKind(uint8_t kind) {
  bytes[kNeedRoleKindAt] = kind;
  return *this;
}
ItemDef& ItemDef::SetNeed(int32_t kind, uint16_t value) {
  StoreLe32(bytes + kNeedKindAt, uint32_t(kind));
  StoreLe16(bytes + kNeedValueAt, value);
  return *this;
}
ItemDef& ItemDef::SetMaxCount(uint8_t count) {
  bytes[kMaxCountAt] = count;
  return *this;
}
ItemDef& ItemDef::SetAntidoteForm(uint16_t form) {
  StoreLe16(bytes + kAntidoteFormAt, form);
  return *this;
}
ItemDef& ItemDef::SetGrade(uint8_t grade) {
  bytes[kGradeAt] = grade;
  return *this;
}

ItemDef& ItemDef::SetItemClass(uint8_t itemClass) {
  bytes[kItemClassAt] = itemClass;
  return *this;
}
ItemDef& ItemDef::SetPrice(int32_t price) {
  StoreLe32(bytes + kPriceAt, uint32_t(price));
  return *this;
}
ItemDef& ItemDef::SetWeight(uint8_t weight) {
  bytes[kWeightAt] = weight;
  return *this;
}
ItemDef& ItemDef::SetPicture(uint16_t picture) {
  StoreLe16(bytes + kPictureAt, picture);
  return *this;
}
ItemDef& ItemDef::SetDescription(std::string_view text) {
  StoreFieldText(bytes + kDescriptionAt, kDescriptionWidth, text);
  return *this;
}
ItemDef& ItemDef::SetExtraPicture(std::string_view name) {
  StoreFieldText(bytes + kExtraPictureAt, kExtraPictureWidth, name);
  return *this;
}
ItemDef& ItemDef::SetLevel(int32_t level) {
  StoreLe32(bytes + kLevelAt, uint32_t(level));
  return *this;
}
ItemDef& ItemDef::SetUse(uint8_t useClass, int32_t param) {
  bytes[kUseClassAt] = useClass;
  StoreLe32(bytes + kUseParamAt, uint32_t(param));
  return *this;
}

// Works in place and in both directions: the first call unmasks a record read from a file, and a
// second would mask it again. It must therefore run exactly once on each record loaded.
void MaskItemRecord(ItemDef& record) {
  uint8_t* b = record.bytes;
  for (const SwappedRanges& s : kSwaps)
    std::swap_ranges(b + s.first, b + s.first + s.length, b + s.second);
  for (const FieldMask& m : kMasks) {
    // Taking the mask apart by shifts gives the same bytes on any host byte order.
    for (size_t i = 0; i < m.width; ++i) b[m.at + i] ^= uint8_t(m.mask >> (8 * i));
  }
}

// The map has one entry for each possible 16-bit id, so a lookup needs no bounds check. An entry
// of 0 means that no slot has the id.
TItemTable::TItemTable() : slots_(kItemSlots), idMap_(65536, 0) {}

void TItemTable::Load(const std::string& dataRoot) {
  // Entries of an earlier load must go, because Enter lets a nameless record fill only an empty
  // entry.
  std::fill(idMap_.begin(), idMap_.end(), uint16_t(0));
  size_t read = 0;  // records in slots 0 .. read - 1
  for (const char* name : kItemFiles) {
    platform::File file;
    // A file that cannot be opened is skipped without a log line, and the next one is read into
    // the slots it would have taken.
    if (!file.Open(dataRoot + name, platform::File::Mode::Read)) continue;
    const int64_t size = std::max<int64_t>(file.Size(), 0);
    size_t records = size_t(size) / kItemDefSize;
    if (size_t(size) % kItemDefSize != 0) {
      WriteErrorLog(std::string(name) +
                    ": a trailing part shorter than an item record is not read");
    }
    // Keeps the total within kItemFileRecords over both files: the second gets only what the first
    // has left.
    if (read + records > size_t(kItemFileRecords)) {
      char line[160];
      std::snprintf(line, sizeof line, "%s: %zu item records beyond the table's %d are dropped",
                    name, read + records - size_t(kItemFileRecords), kItemFileRecords);
      WriteErrorLog(line);
      records = size_t(kItemFileRecords) - read;
    }
    // Straight into the slots, which lie one after another.
    read += file.Read(slots_[read].bytes, records * kItemDefSize) / kItemDefSize;
  }
  // Also wipes a record that a short read left incomplete, and whatever an earlier load put into
  // the higher slots.
  std::fill(slots_.begin() + std::ptrdiff_t(read), slots_.end(), ItemDef{});
  // The leading record takes slot 0, so three records read give items in slots 1 and 2 and a count
  // of 2.
  count_ = read > 0 ? uint16_t(read - 1) : 0;
  if (count_ == 0) WriteErrorLog("item files: no item record; only the built-in items exist");
  // Has to come before the next steps: the built-in items are written unmasked and would be
  // scrambled by it, and BuildIdMap needs the plain ids.
  for (uint16_t slot = 1; slot <= count_; ++slot) MaskItemRecord(slots_[slot]);
  slots_[0] = ItemDef{};  // the files' leading record is no item
  AddBuiltInItems();
  BuildIdMap();
}

// Appends after the file records without testing the capacity, so kItemSlots has to be at least
// kItemFileRecords + 3.
void TItemTable::AddBuiltInItems() {
  for (const BuiltInItem& item : kBuiltInItems) {
    ItemDef& def = slots_[++count_];
    def = ItemDef{};
    def.SetName(item.name)
        .SetId(item.id)
        .SetKind(item.kind)
        .SetWearPosition(item.wearPosition)
        .SetMaxCount(item.maxCount)
        .SetItemClass(item.itemClass)
        .SetPrice(item.price)
        .SetWeight(item.weight)
        .SetPicture(item.picture)
        .SetDescription(item.description)
        .SetExtraPicture(item.extraPicture);
  }
}

// Goes upward so that later slots can replace earlier ones. The built-in items come last and have
// names, so they win over file records with the same id.
void TItemTable::BuildIdMap() {
  for (uint16_t slot = 1; slot <= count_; ++slot) Enter(slot);
}

void TItemTable::Enter(uint16_t slot) {
  const ItemDef& record = slots_[slot];
  uint16_t& entry = idMap_[record.Id()];
  // The first byte of the name is its length, so this tests for a name. If slot 5 has the id, a
  // nameless record in slot 9 leaves it there, while a named one takes it over.
  if (entry == 0 || record.bytes[kItemNameAt] != 0) entry = slot;
}

// Expects a record in plain form, since no mask is undone here. The new item can be found by id at
// once, and the last usable slot is kItemSlots - 1.
bool TItemTable::Add(const ItemDef& record) {
  if (count_ + 1 >= kItemSlots) return false;
  slots_[++count_] = record;
  Enter(count_);
  return true;
}

uint16_t TItemTable::FindByName(std::string_view name) const {
  // Searches from the top, so of several items with one name the latest added is found. Stopping
  // at 1 also keeps the unsigned slot from wrapping below 0.
  for (uint16_t slot = count_; slot >= 1; --slot) {
    if (slots_[slot].Name() == name) return slot;
  }
  return 0;
}

// Create replaces any object already held, so references to definitions from an earlier load
// become invalid here. The record table starts empty and is filled later through Store.
void LoadItemTable(const std::string& dataRoot) {
  ItemTable.Create().Load(dataRoot);
  SuitStones.Create().Load(dataRoot + "Dat\\SuitStone.dat");
  ItemRecords.Create();
}

uint16_t ItemIndexOf(uint16_t id) {
  return ItemTable ? ItemTable->IndexOf(id) : 0;
}

// Both results agree: an unknown id sets index to 0 and returns the empty definition, so a caller
// may read fields without testing first.
const ItemDef& GetItemDef(uint16_t id, uint16_t& index) {
  index = ItemIndexOf(id);
  return index ? ItemTable->Slot(index) : kNoItem;
}

uint16_t FindItemByName(std::string_view name) {
  return ItemTable ? ItemTable->FindByName(name) : 0;
}
