/*
 * Copies weapon records out of activity messages into the slots of the two StageTables weapon
 * tables, and later changes or clears those slots. The sub-code picks the record layout and the
 * table together, so one set of handlers serves both record shapes. A record is kept as raw bytes
 * with named fields decoded from them; a later change patches the bytes and decodes again, which
 * keeps the two views equal. Slots are found by weapon number, with 0 marking a free one, and
 * StageTables is tested before a table is asked for.
 */
#include "handlers/families/activity_weapons.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "base/globals.h"
#include "handlers/families/activity_texts.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/stage_tables.h"

namespace {

// Where a table's record keeps the fields the messages read and write.
struct WeaponLayout {
  size_t size;
  // codes is the first of four bytes in a row: code1, level1, code2, level2. With codes at 9 in
  // the large layout they lie at 9, 10, 11 and 12.
  size_t itemId, weaponType, flags, codes, attributeByte, durability, firstWord, baseStrength,
      art;
  // Both ends of a range are inclusive, and slot 0 belongs to none of them.
  size_t ownFirst, ownLast, othersFirst, othersLast;
};
constexpr size_t kNone = 0;  // a field the layout has not (offset 0 is the weapon number)
constexpr WeaponLayout kSmall{24, kNone, 6, 7, 8, 13, 14, 18, 20, kNone, 1, 2, 3, 4};
constexpr WeaponLayout kLarge{25, 6, kNone, 8, 9, 14, 15, 19, 21, 23, 1, 20, 21, 40};
// Shared by both layouts: the owner's four bytes follow the weapon number, and the maximum
// durability starts two bytes after the durability, so at 16 in the small record (14 + 2).
constexpr size_t kOwnerAt = 2, kMaxDurabilityAfter = 2;

constexpr uint8_t kSmallGained = 74, kSmallBattle = 75, kSmallValues = 77, kSmallRemoved = 83;

bool IsSmall(uint8_t sub) {
  return sub == kSmallGained || sub == kSmallBattle || sub == kSmallValues || sub == kSmallRemoved;
}
// Any sub-code outside the four small ones gets the large layout. TableOf splits by the same test,
// so the offsets always fit the table they are used on.
const WeaponLayout& LayoutOf(uint8_t sub) {
  return IsSmall(sub) ? kSmall : kLarge;
}

// Dereferences StageTables, so the caller must have tested it. The span is a view: a write through
// it changes the table itself.
std::span<WeaponRecord> TableOf(uint8_t sub) {
  if (IsSmall(sub)) return StageTables->raisedWeapons;
  return StageTables->upgradableWeapons;
}

// Low byte first: the bytes 0x34, 0x12 read as 0x1234. PutWord writes the same order.
uint16_t WordAt(const std::array<uint8_t, 25>& b, size_t at) {
  return uint16_t(b[at] | b[at + 1] << 8);
}
void PutWord(std::array<uint8_t, 25>& b, size_t at, uint16_t value) {
  b[at] = uint8_t(value);
  b[at + 1] = uint8_t(value >> 8);
}

// The named fields read again from the record's bytes.
void Decode(WeaponRecord& r, const WeaponLayout& l) {
  const auto& b = r.bytes;
  r.weaponNumber = WordAt(b, 0);
  r.owner = int32_t(uint32_t(b[kOwnerAt]) | uint32_t(b[kOwnerAt + 1]) << 8 |
                    uint32_t(b[kOwnerAt + 2]) << 16 | uint32_t(b[kOwnerAt + 3]) << 24);
  // A field the layout lacks becomes 0 instead of being read, since offset 0 would yield the
  // weapon number.
  r.itemId = l.itemId != kNone ? WordAt(b, l.itemId) : 0;
  r.weaponType = l.weaponType != kNone ? b[l.weaponType] : 0;
  r.flags = b[l.flags];
  r.code1 = b[l.codes];
  r.level1 = b[l.codes + 1];
  r.code2 = b[l.codes + 2];
  r.level2 = b[l.codes + 3];
  r.attributeByte = b[l.attributeByte];
  r.durability = WordAt(b, l.durability);
  r.maxDurability = WordAt(b, l.durability + kMaxDurabilityAfter);
  r.firstAttributeWord = WordAt(b, l.firstWord);
  r.baseStrength = WordAt(b, l.baseStrength);
  r.art = l.art != kNone ? WordAt(b, l.art) : 0;
}

WeaponRecord ReadRecord(FamilyBody& body, const WeaponLayout& l) {
  const std::string_view bytes = body.Rest().substr(0, l.size);
  body.Skip(l.size);  // a record cut short ends the message
  WeaponRecord r;
  std::copy(bytes.begin(), bytes.end(), r.bytes.begin());
  Decode(r, l);
  return r;
}

// The first free slot of first..last takes the record; without one it is dropped.
void AddRecord(std::span<WeaponRecord> table, size_t first, size_t last, const WeaponRecord& r) {
  const auto slot = std::find_if(table.begin() + first, table.begin() + last + 1,
                                 [](const WeaponRecord& s) { return s.weaponNumber == 0; });
  if (slot != table.begin() + last + 1) *slot = r;
}

// The slot of first..last holding the same weapon takes the record, else the first free one.
void StoreRecord(std::span<WeaponRecord> table, size_t first, size_t last, const WeaponRecord& r) {
  // Looking for the same weapon first keeps a repeated record from filling a second slot of the
  // range.
  const auto same =
      std::find_if(table.begin() + first, table.begin() + last + 1,
                   [&r](const WeaponRecord& s) { return s.weaponNumber == r.weaponNumber; });
  if (same != table.begin() + last + 1) {
    *same = r;
    return;
  }
  AddRecord(table, first, last, r);
}

WeaponRecord* FindWeapon(std::span<WeaponRecord> table, size_t last, uint16_t number) {
  const auto found =
      std::find_if(table.begin() + 1, table.begin() + last + 1,
                   [number](const WeaponRecord& s) { return s.weaponNumber == number; });
  return found != table.begin() + last + 1 ? &*found : nullptr;
}

int32_t OwnManId() {
  const Twb_Man* own = GetOwnMan();
  return own ? own->Id() : 0;
}

uint16_t EquippedWeaponNumber() {
  return wb_Role1 ? wb_Role1->equip[Twb_Role::kWeaponSlot].value : 0;
}

}  // namespace

void AttributeWeaponGained(uint8_t sub, FamilyBody& body) {
  const WeaponLayout& l = LayoutOf(sub);
  const WeaponRecord record = ReadRecord(body, l);
  if (StageTables) AddRecord(TableOf(sub), l.ownFirst, l.ownLast, record);
  ActivityNotice("获得属性武器");
}

void BattleAttributeWeapons(uint8_t sub, FamilyBody& body) {
  const WeaponLayout& l = LayoutOf(sub);
  body.Word();  // the count: the records run to the end
  const int32_t own = OwnManId();
  while (!body.AtEnd()) {
    // Read before the StageTables test, because this read is what moves the loop towards the end
    // of the body.
    const WeaponRecord record = ReadRecord(body, l);
    if (!StageTables) continue;
    if (record.owner == own) {
      StoreRecord(TableOf(sub), l.ownFirst, l.ownLast, record);
    } else {
      StoreRecord(TableOf(sub), l.othersFirst, l.othersLast, record);
    }
  }
}

void EquippedWeaponAttributes(uint8_t sub, FamilyBody& body) {
  const WeaponLayout& l = LayoutOf(sub);
  const uint16_t first = body.Word(), second = body.Word();
  const uint8_t attribute = body.Byte();
  const uint16_t equipped = EquippedWeaponNumber();
  if (!StageTables || equipped == 0) return;  // no weapon worn: a free slot is no match
  // Slots 1 to othersLast span the own range and the others' range; the own slots are searched
  // first.
  WeaponRecord* r = FindWeapon(TableOf(sub), l.othersLast, equipped);
  if (!r) return;
  // The message carries the first attribute word ahead of the durability, the reverse of their
  // order in the record.
  PutWord(r->bytes, l.firstWord, first);
  PutWord(r->bytes, l.durability, second);
  r->bytes[l.attributeByte] = attribute;
  // The patch touched the bytes alone; without this the named fields would keep their old values.
  Decode(*r, l);
}

void AttributeSettingResult(uint8_t, FamilyBody& body) {
  NoticeOfResult({"设定成功", "属性点数已满", "属性种类已满", "属性点数不足", "属性点数相斥", "合成失败"},
                 1, body.Byte());
}

void AttributeWeaponRemoved(uint8_t sub, FamilyBody& body) {
  const WeaponLayout& l = LayoutOf(sub);
  const uint16_t number = body.Word();
  if (!StageTables) return;
  if (WeaponRecord* r = FindWeapon(TableOf(sub), l.othersLast, number)) *r = WeaponRecord{};
}
