/*
 * Decodes practice item ids by arithmetic on id ranges and tests the decoded item against a level.
 * Each lookup answers nullopt outside its own ranges, so a caller decodes first and hands the
 * result to the matching fit test. Nothing is kept between calls; the range constants and the
 * tables indexed from them have to change together.
 */
#include "windows/skills/practice_books.h"

namespace {

// Runs of seven books (levels 4 to 10) of the crafts, grades 1, 2, 3 each: the first id of the
// craft's run of 21 and its life skill.
struct CraftRun {
  uint16_t first;
  uint8_t lifeSkill;
};
constexpr CraftRun kCraftRuns[] = {{58679, 7}, {58700, 8}, {58721, 2}, {58742, 3}, {58763, 4}};
constexpr uint16_t kCookingFirst = 58784, kHuntingFirst = 58794, kGatheringFirst = 58801,
                   kLastBook = 58900;
// Blocks of ten books from 58801: (life skill, grade).
constexpr struct {
  uint8_t lifeSkill, grade;
} kGatheringBlocks[] = {{10, 0}, {6, 1}, {6, 2}, {6, 3}, {1, 1},
                        {1, 2},  {1, 3}, {9, 1}, {9, 2}, {9, 3}};

constexpr uint16_t kFirstManual = 58901, kFirstUpperManual = 58912, kLastManual = 58922;
constexpr int32_t kLowerManualMin = 30, kLowerManualMax = 70, kUpperManualMin = 71,
                  kUpperManualMax = 100;

constexpr uint16_t kFirstThirdRank = 63182, kTierBooks = 110, kBlockBooks = 10;
constexpr uint8_t kThirdRankBlockSkills[] = {6, 7, 8, 9, 3, 4, 5, 1, 10, 2, 11};
constexpr uint32_t kTierRepeatMs[] = {20000, 15000, 5000};

}  // namespace

// Craft books resolve by offset in their run of 21: 58690 has offset 11 in the first run, giving
// skill 7, grade 2 (11 / 7 + 1) and level 8 (11 % 7 + 4).
std::optional<SkillBook> SkillBookOf(uint16_t id) {
  constexpr uint16_t kRun = 7;
  for (const CraftRun& run : kCraftRuns) {
    if (id < run.first || id >= run.first + 3 * kRun) continue;
    const int32_t offset = id - run.first;
    return SkillBook{run.lifeSkill, uint8_t(offset / kRun + 1), uint8_t(offset % kRun + 4)};
  }
  if (id >= kCookingFirst && id < kHuntingFirst) return SkillBook{11, 0, uint8_t(id - kCookingFirst + 1)};
  if (id >= kHuntingFirst && id < kGatheringFirst) return SkillBook{5, 0, uint8_t(id - kHuntingFirst + 4)};
  if (id >= kGatheringFirst && id <= kLastBook) {
    // r counts from 1, so 58801 gives level 1 and 58810 level 10; taking 1 off before dividing
    // keeps that tenth book in block 0.
    const int32_t r = id - (kGatheringFirst - 1);
    const int32_t level = r % 10 == 0 ? 10 : r % 10;
    const auto& block = kGatheringBlocks[(r - 1) / 10];
    return SkillBook{block.lifeSkill, block.grade, uint8_t(level)};
  }
  return std::nullopt;
}

// A level 4 book fits record levels 31 to 40; 30 still belongs to the level 3 book.
bool BookFitsLevel(const SkillBook& book, int32_t recordLevel) {
  return 10 * book.level - 10 < recordLevel && recordLevel <= 10 * book.level;
}

std::optional<LifeManual> LifeManualOf(uint16_t id) {
  if (id >= kFirstUpperManual && id <= kLastManual) return LifeManual{uint8_t(id - kFirstUpperManual), 1};
  if (id >= kFirstManual && id < kFirstUpperManual) return LifeManual{uint8_t(id - kFirstManual), 0};
  return std::nullopt;
}

bool ManualFitsLevel(const LifeManual& manual, int32_t level) {
  return manual.range == 1 ? level >= kUpperManualMin && level <= kUpperManualMax
                           : level >= kLowerManualMin && level <= kLowerManualMax;
}

std::optional<ThirdRankBook> ThirdRankBookOf(uint16_t id) {
  if (id < kFirstThirdRank || id >= kFirstThirdRank + 3 * kTierBooks) return std::nullopt;
  const int32_t offset = id - kFirstThirdRank;
  const int32_t block = (offset % kTierBooks) / kBlockBooks;
  // Tiers and blocks are multiples of ten long, so the last digit of id - 1 numbers the book:
  // 63182 gives 1, 63191 gives 0.
  return ThirdRankBook{kThirdRankBlockSkills[block], uint8_t((id - 1) % 10),
                       kTierRepeatMs[offset / kTierBooks]};
}

// Level 45 needs number 5 (45 / 10 + 1). The tenth book is numbered 0, hence its own test for 90
// to 99; level 100 fits no book.
bool ThirdRankBookFits(const ThirdRankBook& book, int32_t thirdRankLevel) {
  if (book.number == 0) return thirdRankLevel >= 90 && thirdRankLevel <= 99;
  return thirdRankLevel / 10 + 1 == book.number;
}
