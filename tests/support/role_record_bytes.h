// The server's side of the full role record of message 30: the item list, the nine worn
// pieces, the own man's 50-byte block, the attribute block with its extension and the trailer,
// each settable on its own; plain attributes are set by their codes. Fixtures, benchmarks and
// the scripted test server build their records with it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct WireItem {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t variant = 0;
};

class RoleRecordBytes {
 public:
  static constexpr size_t kManBlockSize = 50;
  static constexpr size_t kBlockSize = 559 + 320;  // the attribute block and its extension
  static constexpr size_t kTrailerSize = 22;
  // Offsets within the attribute block.
  static constexpr size_t kConditionsAt = 95, kBirthdayAt = 137, kMoralityAt = 160,
                          kMartialSlotsAt = 183, kBasicSkillsAt = 213, kSkillsAt = 317,
                          kLifeSkillsAt = 461, kMoreSkillsAt = 559, kMoreConditionsAt = 865;
  // Offsets within the trailer.
  static constexpr size_t kGmSwitchAt = 1, kAssistantAt = 11, kStageValueAt = 15, kTopUpAt = 19,
                          kWrapCountAt = 21;
  // The own man's map, x and y within his block.
  static constexpr size_t kManMapAt = 38, kManXAt = 42, kManYAt = 46;

  RoleRecordBytes();

  // Little-endian numbers at an offset of the block, of the trailer or of the man block.
  RoleRecordBytes& Block(size_t at, uint64_t value, size_t width);
  RoleRecordBytes& Trailer(size_t at, uint64_t value, size_t width);
  RoleRecordBytes& Man(size_t at, uint64_t value, size_t width);
  // A plain attribute code the block carries, at its place and width (morality and code 80 as
  // the role value, the 2000 added here); false for a code the block has no place for.
  bool Attribute(uint8_t code, int64_t value);
  RoleRecordBytes& Condition(size_t number, int16_t value);
  RoleRecordBytes& Skill(size_t entry, uint16_t id, uint16_t level, int32_t exp);
  RoleRecordBytes& LifeSkill(size_t index, uint8_t level);

  // [n:2][items][worn][man block][attribute block][extension][trailer]
  std::string Record() const;
  // The same without the man block, as the role's reader takes it.
  std::string RoleRecord() const;
  // Message 29's record as its reader takes it, [n:2][items][block], and message 159's,
  // [man block][block].
  std::string DeathRecord() const;
  std::string AttributeRecord() const;
  // Message 30's payload: the game time, then the record.
  std::string Message(uint32_t gameTime) const;

  std::vector<WireItem> items;
  std::array<WireItem, 9> worn{};  // equipment slots 1 .. 9
  std::string manBlock, block, trailer;

 private:
  std::string ItemList() const;
};
