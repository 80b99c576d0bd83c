// The own role's pet and mercenary records (five pets, four mercenaries, each block with a
// 1-based selected number) and what follows from a record's values: skill and job levels, the
// pet kinds' jobs. The role reads and writes the records only through its accessors
// (role_pets.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/ports/men_port.h"

// One of the five pet records; a boarded pet is a record in use while the pet keeper holds it.
struct RolePet {
  std::string name;    // at most 10 bytes
  int32_t itemId = 0;  // the pet kind, 52001..52019
  uint8_t learning = 0, stamina = 0, strength = 0, speed = 0, taming = 0;
  int32_t growth = 0;
  uint8_t satiety = 0, fatigue = 0, moodValue = 0;
  uint8_t mood = 0;  // 0 normal, 2 happy, 3 angry, 4 sad
  uint8_t sickness = 0, growthPoints = 0;
  uint32_t boardedSince = 0;  // packed game date of the boarding
  uint8_t inUse = 0;          // 1 while the slot holds a pet
  int32_t money = 0, jobSkill = 0;
  std::array<int32_t, 6> lifeSkills{};  // experience of life skills 1..6
};

// One of the four mercenary records.
struct RoleMercenary {
  std::string name;  // at most 10 bytes
  int32_t id = 0;
  int32_t further = 0;
  uint16_t kind = 0;
  uint16_t furtherA = 0, furtherB = 0;
  std::array<int32_t, 3> values{};  // values 1..3
  uint8_t attribute = 0;
  uint8_t inUse = 0;
};

inline constexpr int32_t kPetRecords = 5, kMercenaryRecords = 4;
// The client's table of the ten mercenary kinds an NPC offers for hire: kind n (1..10) has the
// id 43000 + n.
inline constexpr int32_t kHireableKinds = 10, kFirstHireableId = 43001;
inline constexpr size_t kRecordNameBytes = 10;

// The mood kinds of a mood value: up to 24 angry (3), 25-49 sad (4), 50-75 normal (0), 76-100
// happy (2); above 100 -1 (the kind stays).
int32_t PetMoodOf(int32_t moodValue);
// The pet trade window's band of a value: its mood kind, and 0 above 100.
uint8_t PercentBand(uint8_t value);
// The life-skill level of an experience: levels 1-5 cost 1 point each, 6-10 two, up to 20 for
// 96-100 (1050 points give 100, more stays at 100).
int32_t PetLifeSkillLevel(int32_t experience);
// 0 for no experience, else trunc(sqrt(v / 150)) + 1 (single precision), at most 255.
int32_t PetJobLevel(int32_t experience);
// The job of a pet kind (50051..50061) and its name; 0 and "" for kinds without a job.
int32_t PetJob(int32_t kind);
std::string PetJobName(int32_t job);
