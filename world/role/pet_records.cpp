/*
 * Derives moods, levels and jobs from the plain values of a pet record. The functions keep no
 * state and work from fixed thresholds, two cost formulas and two constant tables. A pet kind
 * first gives a job number, and that number then picks the job's name.
 */
#include "world/role/pet_records.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

struct PetJobRow {
  int32_t kind, job;
};
constexpr PetJobRow kPetJobs[] = {{52012, 50051}, {52015, 50052}, {52018, 50053}, {52019, 50053},
                                  {52004, 50054}, {52011, 50054}, {52005, 50055}, {52013, 50055},
                                  {52002, 50056}, {52007, 50056}, {52001, 50057}, {52006, 50058},
                                  {52017, 50059}, {52014, 50060}, {52003, 50061}};
// Ordered by job number, because PetJobName takes job - 50051 as the index: 50053 gives entry 2.
constexpr const char* kPetJobNames[] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                        "炼铁", "铸剑", "农夫", "捕鱼", "厨师"};
constexpr int32_t kFirstJob = 50051;
constexpr int32_t kHighestJobLevel = 255;

}  // namespace

int32_t PetMoodOf(int32_t m) {
  if (m <= 24) return 3;
  if (m <= 49) return 4;
  if (m <= 75) return 0;
  if (m <= 100) return 2;
  return -1;
}

uint8_t PercentBand(uint8_t value) {
  const int32_t mood = PetMoodOf(value);
  return uint8_t(mood < 0 ? 0 : mood);
}

int32_t PetLifeSkillLevel(int32_t v) {
  // The experience that completes n bands of five levels. For 12, triangle(2) = 15 is the first
  // not below it, so the level is 5 + (12 - 5) / 2 = 8.
  auto triangle = [](int32_t n) { return 5 * n * (n + 1) / 2; };
  for (int32_t n = 1; n <= 20; ++n) {
    if (triangle(n) < v) continue;
    if (triangle(n) == v) return 5 * n;
    return 5 * (n - 1) + (v - triangle(n - 1)) / n;
  }
  return 100;
}

int32_t PetJobLevel(int32_t v) {
  if (v <= 0) return 0;
  // 149 still gives level 1, 150 gives level 2.
  return std::min(int32_t(std::sqrt(float(v) / 150.0f)) + 1, kHighestJobLevel);
}

int32_t PetJob(int32_t kind) {
  for (const PetJobRow& row : kPetJobs) {
    if (row.kind == kind) return row.job;
  }
  return 0;
}

std::string PetJobName(int32_t job) {
  const int32_t index = job - kFirstJob;
  return index >= 0 && index < int32_t(std::size(kPetJobNames)) ? kPetJobNames[index] : "";
}
