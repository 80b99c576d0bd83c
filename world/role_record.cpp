// The own role's part of message 30 (what the client reads of it so far: the items, the worn
// pieces, the martial arts and the trailer) and the martial-art list of message 170.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/byte_order.h"
#include "base/errors.h"
#include "world/item_rules.h"
#include "world/own_role.h"

namespace {

// Offsets within the attribute block (559 bytes) and the extension (320 bytes) behind it.
constexpr size_t kAttributeBlockSize = 559;
constexpr size_t kExtensionSize = 320;
constexpr size_t kSkillCountAt = 316;
constexpr size_t kFirstSkillsAt = 317;  // skills 0 to 15
constexpr size_t kFirstSkills = 16;
constexpr size_t kMoreSkillsAt = 559;  // skills 16 to 49, in the extension
constexpr size_t kSkillEntrySize = 9;
constexpr size_t kTrailerSize = 22;

// The part of the record from `at`, `size` bytes long; RangeError when the record ends before.
std::string_view Part(std::string_view record, size_t at, size_t size, const char* what) {
  if (record.size() < at || record.size() - at < size) {
    char text[120];
    std::snprintf(text, sizeof text, "role record too short for its %s: %zu bytes", what,
                  record.size());
    throw RangeError(text);
  }
  return record.substr(at, size);
}

RoleSkill SkillAt(std::string_view bytes) {
  return {uint8_t(bytes[0]), LoadLe16(bytes.data() + 1), LoadLeI32(bytes.data() + 3),
          LoadLe16(bytes.data() + 7)};
}

}  // namespace

void Twb_Role::ReadRoleRecord(std::string_view record) {
  const size_t count = LoadLe16(Part(record, 0, 2, "item count").data());
  const std::string_view list = Part(record, 2, 5 * count, "item list");
  // The pieces go to the end of their bags' used slots, in the order of the list.
  for (size_t k = 0; k < count; ++k) {
    const char* item = list.data() + 5 * k;
    const uint16_t id = LoadLe16(item);
    const int32_t bag = ItemBagOf(id);
    if (bag == 0) continue;
    if (bagLen[size_t(bag)] >= kBagSlots) throw RangeError("role record: a bag is full");
    ItemSlot& slot = bags[size_t(bag)][size_t(bagLen[size_t(bag)]++)];
    slot.id = id;
    slot.value = LoadLe16(item + 2);
    slot.variant = uint8_t(item[4]);
    slot.slotFlag = 1;
    slot.state = 0;
    ++bagCount[size_t(bag)];
    ++itemTotal;
  }

  // The list names the worn pieces too: each leaves its bag.
  const std::string_view worn = Part(record, 2 + 5 * count, 5 * kEquipSlots, "equipment");
  for (int32_t j = 1; j <= kEquipSlots; ++j) {
    const char* item = worn.data() + 5 * (j - 1);
    EquipSlot& slot = equip[size_t(j)];
    slot = {LoadLe16(item), LoadLe16(item + 2), uint8_t(item[4]), 0};
    if (slot.id != 0) RemoveItem(slot.id, slot.value, slot.variant, 0);
  }
  CompactBags();

  const size_t blockAt = 2 + 5 * count + 5 * kEquipSlots;
  const std::string_view block =
      Part(record, blockAt, kAttributeBlockSize + kExtensionSize, "attribute block");
  skillCount = uint8_t(block[kSkillCountAt]);
  for (size_t i = 0; i < kSkillCapacity; ++i) {
    const size_t at = i < kFirstSkills ? kFirstSkillsAt + kSkillEntrySize * i
                                       : kMoreSkillsAt + kSkillEntrySize * (i - kFirstSkills);
    skills[i] = SkillAt(block.substr(at, kSkillEntrySize));
  }

  const std::string_view tail = Part(record, blockAt + block.size(), kTrailerSize, "trailer");
  trailer.orgBattleSwitch = uint8_t(tail[0]);
  trailer.gmSwitch = uint8_t(tail[1]);
  recordByte = uint8_t(tail[2]);
  std::memcpy(&recordDouble, tail.data() + 3, sizeof recordDouble);
  trailer.assistantValue = LoadLeI32(tail.data() + 11);
  trailer.stageValue = LoadLeI32(tail.data() + 15);
  trailer.topUpSwitch = LoadLe16(tail.data() + 19);
  trailer.expWrapCount = uint8_t(tail[21]);
}

void Twb_Role::ReadSkillTable(std::string_view records) {
  skills.fill(RoleSkill{});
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
