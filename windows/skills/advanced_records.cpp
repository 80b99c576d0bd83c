/*
 * Finds and updates the own role's practice records in place. FindAdvancedRecord guards the other
 * two functions, which use the role and the slot unchecked, so pass them just a slot it returned
 * as 0 or more.
 */
#include "windows/skills/advanced_records.h"

#include "world/role/own_role.h"

int32_t FindAdvancedRecord(uint8_t grade, uint8_t lifeSkill) {
  // Free records are (0, 0), so a search for that pair would return an empty slot.
  if (!wb_Role1 || (grade == 0 && lifeSkill == 0)) return -1;
  const auto& records = wb_Role1->practiceRecords;
  for (size_t i = 0; i < records.size(); ++i) {
    if (records[i].group == grade && records[i].skill == lifeSkill) return int32_t(i);
  }
  return -1;
}

const PracticeRecord& AdvancedRecordAt(int32_t slot) {
  return wb_Role1->practiceRecords[size_t(slot)];
}

void StoreAdvancedRecord(int32_t slot, uint16_t level, int32_t proficiency) {
  PracticeRecord& record = wb_Role1->practiceRecords[size_t(slot)];
  record.word = level;
  record.number = proficiency;
}
