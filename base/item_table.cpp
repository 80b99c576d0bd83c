#include "base/item_table.h"

#include "base/byte_order.h"

namespace {

constexpr size_t kItemNameAt = 0, kItemNameWidth = 65;
constexpr size_t kItemIdAt = 130, kKindAt = 133, kPictureAt = 184;
constexpr size_t kFemaleCostumeAt = 186, kCostumeWidth = 7;
constexpr size_t kExtraPictureAt = 450, kExtraPictureWidth = 6;
constexpr size_t kMaleCostumeAt = 460;

const ItemDef kNoItem{};

}  // namespace

std::string ItemDef::Name() const { return LoadFieldText(bytes + kItemNameAt, kItemNameWidth); }
uint16_t ItemDef::Id() const { return LoadLe16(bytes + kItemIdAt); }
uint8_t ItemDef::Kind() const { return bytes[kKindAt]; }
uint16_t ItemDef::Picture() const { return LoadLe16(bytes + kPictureAt); }
std::string ItemDef::ExtraPicture() const {
  return LoadFieldText(bytes + kExtraPictureAt, kExtraPictureWidth);
}
std::string ItemDef::FemaleCostume() const {
  return LoadFieldText(bytes + kFemaleCostumeAt, kCostumeWidth);
}
std::string ItemDef::MaleCostume() const {
  return LoadFieldText(bytes + kMaleCostumeAt, kCostumeWidth);
}

TItemTable::TItemTable() : slots_(1), idMap_(65536, 0) {}

bool TItemTable::Add(const ItemDef& record) {
  if (count_ + 1 >= kItemSlots) return false;
  slots_.push_back(record);
  ++count_;
  uint16_t& entry = idMap_[record.Id()];
  if (entry == 0 || record.bytes[kItemNameAt] != 0) entry = count_;
  return true;
}

uint16_t ItemIndexOf(uint16_t id) { return ItemTable ? ItemTable->IndexOf(id) : 0; }

const ItemDef& GetItemDef(uint16_t id, uint16_t& index) {
  index = ItemIndexOf(id);
  return index ? ItemTable->Slot(index) : kNoItem;
}
