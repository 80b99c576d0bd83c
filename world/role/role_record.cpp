// The own role's records: message 30 as the role enters the world, 29 after it died and 159
// with its attributes, each followed by the own man's refresh; and the martial-art list of
// message 170.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "base/byte_order.h"
#include "base/errors.h"
#include "base/globals.h"
#include "net/byte_helpers.h"
#include "ui/ports/assistant_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/role_sync_info.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/client_switches.h"

// Walks a record field by field; a field the record is too short for is a RangeError naming it.
class RoleRecordCursor {
 public:
  // Keeps a view and copies nothing, so the record's bytes must outlive the cursor and the parts
  // it hands out.
  explicit RoleRecordCursor(std::string_view data) : data_(data) {}

  std::string_view Take(size_t size, const char* what) {
    // at_ never passes the end, so the subtraction cannot wrap, while at_ + size could for a huge
    // size. With 10 bytes and at_ at 8, a 4-byte field throws and the position stays at 8.
    if (data_.size() - at_ < size) {
      char text[120];
      std::snprintf(text, sizeof text, "role record of %zu bytes too short for %s at byte %zu",
                    data_.size(), what, at_);
      throw RangeError(text);
    }
    const std::string_view part = data_.substr(at_, size);
    at_ += size;
    return part;
  }
  uint8_t U8(const char* what) { return uint8_t(Take(1, what)[0]); }
  uint16_t U16(const char* what) { return LoadLe16(Take(2, what).data()); }
  int16_t I16(const char* what) { return int16_t(U16(what)); }
  int32_t I32(const char* what) { return LoadLeI32(Take(4, what).data()); }
  // A little-endian number of 1, 2 or 4 bytes.
  int64_t Number(uint8_t bytes, bool isSigned, const char* what) {
    // The default case reads four bytes whatever the width, so bytes must be 1, 2 or 4. A single
    // byte FE gives -2 when signed and 254 when not; the 64-bit result holds the full unsigned
    // 32-bit range.
    const char* p = Take(bytes, what).data();
    switch (bytes) {
      case 1:
        return isSigned ? int64_t(int8_t(p[0])) : int64_t(uint8_t(p[0]));
      case 2:
        return isSigned ? int64_t(int16_t(LoadLe16(p))) : int64_t(LoadLe16(p));
      default:
        return isSigned ? int64_t(LoadLeI32(p)) : int64_t(LoadLe32(p));
    }
  }

 private:
  std::string_view data_;
  size_t at_ = 0;
};

namespace {

constexpr uint16_t kWarningLetter = 58137, kSecondWarningLetter = 58119;
constexpr size_t kRecordBasicSkills = 15, kRecordFirstSkills = 16, kRecordLifeSkills = 11;
constexpr size_t kRecordFirstConditions = 21;  // the rest come in the extension
// Morality and code 80 travel with 2000 added, as a word of at most 34767.
constexpr int32_t kRecordWordOffset = 2000;
constexpr uint16_t kRecordWordOffsetMax = 34767;

void ShowWarningLetters(int32_t count) {
  if (count <= 0) return;
  char text[96];
  std::snprintf(text, sizeof text, "目前身上有%d封警告函，超过三封就被开除，慎思...", count);
  Reach<ChatPort>().AddNotice(text, 0);
}

// The limit keeps the result within int16_t: 34767 becomes 32767, 2000 becomes 0 and 0 becomes
// -2000. Without it the cast would turn larger words into negative values.
int16_t ReadOffsetWord(RoleRecordCursor& cursor, const char* what) {
  const uint16_t wire = cursor.U16(what);
  if (wire > kRecordWordOffsetMax) {
    char text[80];
    std::snprintf(text, sizeof text, "role record: %s %u above %u", what, wire,
                  kRecordWordOffsetMax);
    throw RangeError(text);
  }
  return int16_t(int32_t(wire) - kRecordWordOffset);
}

// Nine bytes in this order: slot byte, level, experience, id. ReadSkillTable reads a different
// layout of eight bytes with the id first.
RoleSkill ReadArtEntry(RoleRecordCursor& cursor) {
  RoleSkill skill;
  skill.slotByte = cursor.U8("a martial art");
  skill.level = cursor.U16("a martial art");
  skill.exp = cursor.I32("a martial art");
  skill.id = cursor.U16("a martial art");
  return skill;
}

}  // namespace

// The order of codes is the order of the fields in the record, and each width comes from
// AttributeWireOf. A code added, dropped or moved shifts the reading of what follows.
void Twb_Role::ReadCodes(RoleRecordCursor& cursor, std::initializer_list<uint8_t> codes) {
  for (uint8_t code : codes) {
    char what[24];
    std::snprintf(what, sizeof what, "attribute %u", code);
    const AttributeWire wire = AttributeWireOf(code);
    StoreAttribute(code, cursor.Number(wire.bytes, wire.isSigned, what));
  }
}

void Twb_Role::ReadItemList(RoleRecordCursor& cursor, RecordKind kind) {
  const uint16_t count = cursor.U16("the item count");
  // The whole list must be there before any piece is placed.
  const std::string_view list = cursor.Take(5 * size_t(count), "the item list");
  int32_t letters = 0, secondLetters = 0;
  for (size_t k = 0; k < count; ++k) {
    const char* item = list.data() + 5 * k;
    const uint16_t id = LoadLe16(item);
    // Counted before the bag is looked up, so a letter counts even when its id belongs to no bag.
    letters += id == kWarningLetter;
    secondLetters += id == kSecondWarningLetter;
    // The pieces go to the end of their bags' used slots, in the order of the list.
    const int32_t bag = ItemBagOf(id);
    // A piece without a bag is skipped: it takes no slot and does not enter the counts.
    if (bag == 0) continue;
    if (bagLen[size_t(bag)] >= kBagSlots) throw RangeError("role record: a bag is full");
    // bagLen is both the next free index and the used length: at 4 the piece goes to slot 4 and
    // the length becomes 5. bagCount counts pieces, and is raised separately.
    ItemSlot& slot = bags[size_t(bag)][size_t(bagLen[size_t(bag)]++)];
    slot.id = id;
    slot.value = LoadLe16(item + 2);
    slot.variant = uint8_t(item[4]);
    slot.slotFlag = 1;
    slot.state = 0;
    ++bagCount[size_t(bag)];
    ++itemTotal;
  }
  // The two letter kinds are counted apart, so a role that carries both gets two notices. Other
  // records show none.
  if (kind == RecordKind::kEnterWorld) {
    ShowWarningLetters(letters);
    ShowWarningLetters(secondLetters);
  }
}

// Shared by the three records, which carry this block in the same field order. Values are stored
// as they are read, so a record that proves too short leaves the earlier fields already changed.
void Twb_Role::ReadAttributeBlock(RoleRecordCursor& cursor, RecordKind kind) {
  ReadCodes(cursor,
            {21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32, 33, 34, 35, 36, 37, 40, 41, 42, 43});
  // A value of 2147483647 passes and 2147483648 is refused. The record for entering the world
  // skips this test.
  if (kind != RecordKind::kEnterWorld &&
      combatExp > uint32_t(std::numeric_limits<int32_t>::max())) {
    throw RangeError("role record: combat experience from 2^31");
  }
  ReadCodes(cursor, {44, 45, 46, 47, 48, 50, 51, 52});
  cursor.Take(2, "the carry capacity");  // the client works it out itself
  ReadCodes(cursor, {54, 55, 56, 57, 58, 60, 61});
  for (size_t i = 0; i < kRecordFirstConditions; ++i) conditions[i] = cursor.I16("a condition");
  const std::string_view born = cursor.Take(birthday.size(), "the birthday");
  std::memcpy(birthday.data(), born.data(), birthday.size());
  // Only the first four birthday bytes go to the shell, and only when the role enters the world.
  if (kind == RecordKind::kEnterWorld) {
    std::array<uint8_t, 4> head{};
    std::copy_n(birthday.begin(), head.size(), head.begin());
    Reach<ShellPort>().KeepBirthday(head);
  }
  ReadCodes(cursor, {64, 65, 66, 67, 68});
  morality = ReadOffsetWord(cursor, "morality");
  ReadCodes(cursor, {70, 75, 73, 74});
  attr80 = ReadOffsetWord(cursor, "attribute 80");
  ReadCodes(cursor, {81, 82, 83, 84});
  for (uint16_t& slot : martialSlots) slot = cursor.U16("a martial slot");
  // Six bytes per basic skill, 90 in all. The life skills further down take five each, because
  // their level is a single byte.
  for (size_t i = 0; i < kRecordBasicSkills; ++i) {
    basicSkills[i].level = cursor.U16("a basic skill");
    basicSkills[i].exp = cursor.I32("a basic skill");
  }
  ReadCodes(cursor, {170, 171, 172, 173, 175, 180});
  for (size_t i = 0; i < kRecordFirstSkills; ++i) skills[i] = ReadArtEntry(cursor);
  for (size_t i = 0; i < kRecordLifeSkills; ++i) {
    lifeSkills[i].level = cursor.U8("a life skill");
    lifeSkills[i].exp = cursor.I32("a life skill");
  }
  ReadCodes(cursor, {230, 231});
  ShowLooksOnOwnMan();
  ReadCodes(cursor, {250, 251, 252, 253, 254, 255, 247, 248, 249, 238, 239, 245, 246});
  // Read as signed so that a value with the top bit set is refused instead of becoming a huge
  // unsigned period.
  const int32_t period = cursor.I32("the lottery period");
  if (period < 0) throw RangeError("role record: negative lottery period");
  lotteryPeriod = uint32_t(period);

  // The extension: the rest of the martial arts and of the conditions.
  for (size_t i = kRecordFirstSkills; i < kSkillCapacity; ++i) skills[i] = ReadArtEntry(cursor);
  for (size_t i = kRecordFirstConditions; i < conditions.size(); ++i) {
    conditions[i] = cursor.I16("a condition");
  }
}

// The order of steps follows the record: items, worn pieces, attribute block, trailer. The items
// must be in the bags before the worn pieces are read, because each worn piece is then removed
// from them.
void Twb_Role::ReadRoleRecord(std::string_view record) {
  RoleRecordCursor cursor(record);
  ReadItemList(cursor, RecordKind::kEnterWorld);

  // The list names the worn pieces too: each leaves its bag.
  const std::string_view worn = cursor.Take(5 * kEquipSlots, "the equipment");
  // Equipment places count from 1 and the bytes from 0: place 1 reads at offset 0, place 2 at
  // offset 5.
  for (int32_t j = 1; j <= kEquipSlots; ++j) {
    const char* item = worn.data() + 5 * (j - 1);
    EquipSlot& slot = equip[size_t(j)];
    slot = {LoadLe16(item), LoadLe16(item + 2), uint8_t(item[4]), 0};
    // An empty place has already been overwritten with zeros above, and there is no piece to
    // remove or effect to show.
    if (slot.id == 0) continue;
    RemoveItem(slot.id, slot.value, slot.variant, 0);
    ShowEquipEffectOnOwnMan(j, slot);
  }
  CompactBags();

  ReadAttributeBlock(cursor, RecordKind::kEnterWorld);

  // The trailer: what the client as a whole and the stage controller keep.
  OrgBattleSwitch = cursor.U8("the organisation-battle switch");
  GmSwitch = cursor.U8("the GM switch");
  recordByte = cursor.U8("the record byte");
  recordDouble = BytesToDouble(cursor.Take(sizeof recordDouble, "the record double"));
  AssistantEnabled = cursor.I32("the assistant value");
  // Read in a statement of its own: C++ does not fix the order in which arguments are evaluated,
  // so two reads inside the call below could take their bytes in the wrong order.
  const int32_t stageValue = cursor.I32("the stage value");
  TopUpFlags = cursor.U16("the top-up switch");
  Reach<ShellPort>().KeepRecordTrailer(stageValue, cursor.U8("the wrap count"));
  Reach<AssistantPort>().HideAssistant();

  RefreshOwnMan(RecordKind::kEnterWorld);
}

void Twb_Role::ReadDeathRecord(std::string_view record) {
  RoleRecordCursor cursor(record);
  ReadItemList(cursor, RecordKind::kDeath);
  // This record has no equipment list. Each place is emptied first, then the effect is shown from
  // the empty slot.
  for (int32_t j = 1; j <= kEquipSlots; ++j) {
    equip[size_t(j)] = EquipSlot{};
    ShowEquipEffectOnOwnMan(j, equip[size_t(j)]);
  }
  ReadAttributeBlock(cursor, RecordKind::kDeath);
  RefreshOwnMan(RecordKind::kDeath);
}

// Starts with the own man's block and has no item list, so bags and equipment are not read here.
void Twb_Role::ReadAttributeRecord(std::string_view record) {
  RoleRecordCursor cursor(record);
  ReadOwnManBlock(cursor.Take(kManBlockSize, "the own man's block"));
  ReadAttributeBlock(cursor, RecordKind::kAttributes);
  RefreshOwnMan(RecordKind::kAttributes);
}

void Twb_Role::ReadSkillTable(std::string_view records) {
  // Cleared first, so entries beyond a shorter new list do not keep old skills.
  skills.fill(RoleSkill{});
  // Whole records of eight bytes only: 20 bytes give 2 records and the last 4 bytes are ignored.
  // Records beyond kSkillCapacity are dropped, and that capacity must fit the one-byte skillCount.
  const size_t count = std::min(records.size() / 8, kSkillCapacity);
  skillCount = uint8_t(count);
  for (size_t i = 0; i < count; ++i) {
    const char* at = records.data() + 8 * i;
    const int32_t exp = LoadLeI32(at + 4);
    if (exp < 0) throw RangeError("martial-art list: negative experience");
    skills[i].id = LoadLe16(at);
    skills[i].level = LoadLe16(at + 2);
    skills[i].exp = exp;
  }
}
