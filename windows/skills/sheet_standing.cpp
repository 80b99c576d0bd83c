/*
 * Answers questions about a role's standing from constant tables. The lookups keep no state, and
 * the words they return are string literals that the caller must not free. School tables are
 * searched by school number, while rank words are indexed by rank less one after a range check.
 */
#include "windows/skills/sheet_standing.h"

#include <cstddef>
#include <array>
#include <limits>

namespace {

// No value is greater than this, so a limit set to it never colours its row.
constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

// Red when the baleful value or the PK value is above its limit, or the morality below its
// floor.
struct SchoolTaboo {
  uint16_t school;
  int64_t balefulAbove, pkAbove, moralityBelow;
};
// One row per school, since IsSectTaboo judges by the row whose number matches.
constexpr std::array<SchoolTaboo, 7> kTaboos = {{
    {10, 1999, 2, -299},
    {11, kNever, kNever, -99},
    {12, kNever, kNever, -299},
    {15, kNever, 1, -299},
    {19, 3000, 1, 0},
    {23, kNever, 10, -299},
    {25, 2000, 3, -299},
}};

struct SchoolSkill {
  uint16_t school;
  const char* name;
};
constexpr std::array<SchoolSkill, 16> kSectSkills = {{
    {10, "佛法"}, {11, "侠义"}, {12, "断恶"}, {13, "博学"}, {14, "三圣"}, {15, "儒风"},
    {19, "慈悲"}, {21, "奇门"}, {22, "教义"}, {23, "养生"}, {25, "清心"}, {26, "乞讨"},
    {27, "尚武"}, {32, "威吓"}, {33, "谄媚"}, {36, "定性"},
}};

constexpr std::array<const char*, 4> kRankWords = {"一阶", "二阶", "三阶", "四阶"};
constexpr std::array<const char*, 10> kOfficialRanks = {
    "上将军", "大将军", "统军", "骁卫", "都事", "参军事", "典军", "中郎将", "中郎", "百夫长"};

}  // namespace

// The limits themselves are still allowed: for school 10 a baleful value of 1999 passes and 2000
// does not, a morality of -299 passes and -300 does not. A school without a row has no taboos.
bool IsSectTaboo(uint16_t school, TabooRow row, int64_t value) {
  for (const SchoolTaboo& t : kTaboos) {
    if (t.school != school) continue;
    switch (row) {
      case TabooRow::kBaleful:
        return value > t.balefulAbove;
      case TabooRow::kPk:
        return value > t.pkAbove;
      case TabooRow::kMorality:
        return value < t.moralityBelow;
      case TabooRow::kSpouse:
        return false;
    }
  }
  return false;
}

const char* SectSkillName(uint16_t school) {
  for (const SchoolSkill& s : kSectSkills)
    if (s.school == school) return s.name;
  return "";
}

const char* RankWord(int32_t rank) {
  return rank >= 1 && rank <= 4 ? kRankWords[size_t(rank - 1)] : "无";
}

const char* OfficialRankName(int32_t rank) {
  return rank >= 1 && rank <= 10 ? kOfficialRanks[size_t(rank - 1)] : nullptr;
}
