// The player's own role, as far as the client reads it yet: the id of the chosen role, the items
// and the worn equipment of the full role record, its martial-art list and the values that close
// the record. One instance lives through the game stage.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/globals.h"

struct RoleItem {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t variant = 0;
};

struct RoleSkill {
  uint8_t slotByte = 0;
  uint16_t level = 0;
  int32_t exp = 0;
  uint16_t id = 0;
};

// The record's closing values: client-wide switches and values kept for the stage controller.
struct RoleRecordTrailer {
  uint8_t orgBattleSwitch = 0;
  uint8_t gmSwitch = 0;
  uint8_t recordByte = 0;
  double recordDouble = 0;
  int32_t assistantValue = 0;
  int32_t stageValue = 0;  // the band of the text filter comes from it
  uint16_t topUpSwitch = 0;
  uint8_t expWrapCount = 0;
};

class Twb_Role {
 public:
  static constexpr size_t kEquipSlots = 9;
  static constexpr size_t kSkillCapacity = 50;
  static constexpr size_t kManBlockSize = 50;
  // Where the man block stands in a record of n items: behind the item list and the equipment.
  static constexpr size_t ManBlockOffset(size_t itemCount) { return 2 + 5 * itemCount + 45; }

  void SetRoleId(int32_t id) { roleId = id; }
  // The full role record of message 30 without its man block: the item list, the nine
  // equipment entries, the attribute block with its extension, and the trailer. RangeError at
  // the first part the record is too short for; the parts read before it stay.
  void ReadRoleRecord(std::string_view record);
  // Message 170: the list is emptied, then filled from whole 8-byte records [id:2][level:2]
  // [exp:4], at most kSkillCapacity of them; a trailing part is ignored. A negative experience
  // is a RangeError at its record.
  void ReadSkillTable(std::string_view records);

  int32_t roleId = 0;
  std::vector<RoleItem> items;
  std::array<RoleItem, kEquipSlots> equip{};
  uint8_t skillCount = 0;
  std::array<RoleSkill, kSkillCapacity> skills{};
  RoleRecordTrailer trailer;
};

inline Global<Twb_Role> wb_Role1;
