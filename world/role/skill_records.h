// The own role's skill records: the basic skills, the martial arts, the life skills and the
// practice records.
#pragma once

#include <cstdint>

struct BasicSkill {
  uint16_t level = 0;
  int32_t exp = 0;
};

struct RoleSkill {
  uint8_t slotByte = 0;
  uint16_t level = 0;
  int32_t exp = 0;
  uint16_t id = 0;
};

struct LifeSkill {
  uint8_t level = 0;
  int32_t exp = 0;
};

struct PracticeRecord {
  uint8_t group = 0;
  uint8_t skill = 0;
  uint16_t word = 0;
  int32_t number = 0;
};
