/*
 * Reads battle values straight from the record bytes of the NPC table. NpcTableValuesOf turns a
 * kind into a table row, and the other functions take such a row and reach its bytes through one
 * shared check. A miss is logged where blank values or 0 come back, and passes silently where the
 * result is an optional.
 */
#include "battle/engine/npc_table_values.h"

#include "base/byte_order.h"
#include "base/file_log.h"
#include "world/scene/npc_table.h"

namespace {

constexpr size_t kLifeAt = 29, kMaxLifeAt = 37, kSizeAt = 54;
constexpr size_t kRatingAt = 73, kWeaponKindAt = 81, kProficiencyAt = 93;
constexpr size_t kFirstSkillAt = 123, kFirstSkillLevelAt = 125;
constexpr int32_t kLastNumber = 0xFFFF;

// The record bytes of a row the table holds; null otherwise.
const uint8_t* HeldRowBytes(int32_t row) {
  // The range is tested before the cast to 16 bits, since 65537 would otherwise wrap to row 1.
  if (!NpcTable || row <= 0 || row > kLastNumber || !NpcTable->Holds(uint16_t(row))) return nullptr;
  return NpcTable->Record(uint16_t(row)).bytes.data();
}

}  // namespace

NpcTableValues NpcTableValuesOf(int32_t kind) {
  const uint16_t row = NpcTable && kind > 0 && kind <= kLastNumber
                           ? NpcTable->FindNpcRecord(uint16_t(kind))
                           : uint16_t(0);
  // Without a table the row is 0, so this first test also keeps the null pointer from being used.
  if (row == 0 || !NpcTable->Holds(row)) {
    WriteErrorLog("battle: NPC kind " + std::to_string(kind) + " is not in the NPC table");
    return {};
  }
  const NpcRecord& r = NpcTable->Record(row);
  const uint8_t* b = r.bytes.data();
  return {row,
          r.Picture(),
          r.Portrait(),
          r.Name(),
          int32_t(LoadLe32(b + kLifeAt)),
          int32_t(LoadLe32(b + kMaxLifeAt)),
          b[kSizeAt]};
}

int32_t NpcRowMaxLife(int32_t row) {
  const uint8_t* b = HeldRowBytes(row);
  if (!b) {
    WriteErrorLog("battle: NPC table row " + std::to_string(row) + " is not in the table");
    return 0;
  }
  return int32_t(LoadLe32(b + kMaxLifeAt));
}

std::optional<NpcStrength> NpcRowStrength(int32_t row) {
  const uint8_t* b = HeldRowBytes(row);
  if (!b) return {};
  const bool hasSkill = LoadLe16(b + kFirstSkillAt) != 0;
  return NpcStrength{LoadLeI32(b + kRatingAt),
                     hasSkill ? LoadLe16(b + kFirstSkillLevelAt) : uint16_t(0)};
}

std::optional<NpcCombatValues> NpcRowCombat(int32_t row) {
  const uint8_t* b = HeldRowBytes(row);
  if (!b) return {};
  NpcCombatValues v;
  v.WeaponKind = b[kWeaponKindAt];
  // Two bytes each from offset 93, so the 15 values end at 122, right before the first skill.
  for (size_t i = 0; i < v.Proficiency.size(); ++i) v.Proficiency[i] = LoadLe16(b + kProficiencyAt + 2 * i);
  // Each skill takes 4 bytes, id then level: the ids lie at 123, 127 and 131.
  for (size_t i = 0; i < v.Skills.size(); ++i)
    v.Skills[i] = {LoadLe16(b + kFirstSkillAt + 4 * i), LoadLe16(b + kFirstSkillLevelAt + 4 * i)};
  return v;
}

std::optional<NpcSkillAverages> NpcRowSkillAverages(int32_t row) {
  const std::optional<NpcCombatValues> v = NpcRowCombat(row);
  if (!v) return {};
  int32_t proficiency = 0, levels = 0;
  for (uint16_t p : v->Proficiency) proficiency += p;
  for (const NpcTableSkill& s : v->Skills) levels += s.Level;
  // Empty skill slots count in the divisor and the fraction is dropped: levels 50, 0 and 0 give
  // 16.
  return NpcSkillAverages{proficiency / int32_t(v->Proficiency.size()), levels / int32_t(v->Skills.size())};
}
