// The grade of an art's show from the level it is used at: the arts fall into rules, each
// turning the level L and its tenth c into a grade 1-18; an art in no rule has grade 1.
#include <algorithm>

#include "world/skills/kf_manager.h"
#include "world/skills/skill_ids.h"

namespace {

// How a level becomes a grade. L is the level itself, c the tenth as the caller worked it out;
// ShowGrade and OwnShowGrade work it out differently, so one level can give two grades under the
// same rule.
enum class Rule {
  kThreeGrades,  // c <= 4: 1, 5-7: 2, 8 and more: 3
  kFiveGrades,   // c <= 2: 1, 3-4: 2, 5-6: 3, 7-8: 4, 9 and more: 5
  kLevel50,      // L < 50: 1, else 2
  kSixthTenth,   // c < 6: 1, else 2
  kCap18,        // c, at most 18
  kCap8,         // c, at most 8
  kCap7,         // c, at most 7
  kSixAtTen,     // c >= 10: 6, else the five grades
  kLevel100,     // L <= 100: 1, else 2
};

// Which of the two callers a range is for.
enum class For { kBoth, kGiven, kOwn };

// A run of art numbers, both ends included, that share a rule; a single art has first equal to
// last.
struct ArtRange {
  int32_t first, last;
  Rule rule;
  For caller = For::kBoth;
};

// The first entry that fits both art and caller decides, so order matters where ranges overlap.
// Art 2618 stands here twice, once for each caller; 1335 is listed for the given level alone, so
// OwnShowGrade finds no rule for it and answers 1.
constexpr ArtRange kRanges[] = {
    {1027, 1029, Rule::kThreeGrades},
    {1039, 1040, Rule::kThreeGrades},
    {1046, 1046, Rule::kThreeGrades},
    {1106, 1112, Rule::kThreeGrades},
    {1114, 1123, Rule::kThreeGrades},
    {1202, 1204, Rule::kThreeGrades},
    {1209, 1211, Rule::kThreeGrades},
    {1521, 1521, Rule::kThreeGrades},
    {1601, 1609, Rule::kThreeGrades},
    {1701, 1703, Rule::kThreeGrades},
    {1801, 1802, Rule::kThreeGrades},
    {2509, 2509, Rule::kThreeGrades},
    {2601, 2602, Rule::kThreeGrades},
    {2604, 2605, Rule::kThreeGrades},
    {2607, 2610, Rule::kThreeGrades},
    {2612, 2612, Rule::kThreeGrades},
    {2614, 2614, Rule::kThreeGrades},
    {2616, 2617, Rule::kThreeGrades},
    {2619, 2620, Rule::kThreeGrades},
    {3502, 3504, Rule::kThreeGrades},
    {3804, 3804, Rule::kThreeGrades},
    {3806, 3811, Rule::kThreeGrades},
    {3813, 3820, Rule::kThreeGrades},
    {3822, 3826, Rule::kThreeGrades},
    {3831, 3831, Rule::kThreeGrades},
    {3840, 3840, Rule::kThreeGrades},
    {3844, 3857, Rule::kThreeGrades},
    {3861, 3861, Rule::kThreeGrades},
    {3866, 3866, Rule::kThreeGrades},
    {3870, 3873, Rule::kThreeGrades},
    {3875, 3879, Rule::kThreeGrades},
    {3881, 3882, Rule::kThreeGrades},
    {3884, 3886, Rule::kThreeGrades},
    {3889, 3890, Rule::kThreeGrades},
    {3893, 3897, Rule::kThreeGrades},
    {3905, 3906, Rule::kThreeGrades},
    {3916, 3916, Rule::kThreeGrades},
    {3923, 3923, Rule::kThreeGrades},
    {3931, 3931, Rule::kThreeGrades},
    {3942, 3942, Rule::kThreeGrades},
    {3960, 3962, Rule::kThreeGrades},
    {3964, 3965, Rule::kThreeGrades},
    {3984, 3989, Rule::kThreeGrades},
    {5400, 5400, Rule::kThreeGrades},
    {1206, 1207, Rule::kFiveGrades},
    {1401, 1401, Rule::kFiveGrades},
    {1517, 1518, Rule::kFiveGrades},
    {1901, 1903, Rule::kFiveGrades},
    {1909, 1909, Rule::kFiveGrades},
    {2103, 2105, Rule::kFiveGrades},
    {2206, 2206, Rule::kFiveGrades},
    {2208, 2208, Rule::kFiveGrades},
    {2303, 2307, Rule::kFiveGrades},
    {2309, 2309, Rule::kFiveGrades},
    {2401, 2402, Rule::kFiveGrades},
    {2405, 2405, Rule::kFiveGrades},
    {3205, 3205, Rule::kFiveGrades},
    {3308, 3308, Rule::kFiveGrades},
    {3800, 3800, Rule::kFiveGrades},
    {3868, 3868, Rule::kFiveGrades},
    {3874, 3874, Rule::kFiveGrades},
    {3898, 3898, Rule::kFiveGrades},
    {1050, 1050, Rule::kLevel50},
    {1125, 1125, Rule::kLevel50},
    {1214, 1214, Rule::kLevel50},
    {1424, 1424, Rule::kLevel50},
    {1523, 1523, Rule::kLevel50},
    {1915, 1915, Rule::kLevel50},
    {2130, 2130, Rule::kLevel50},
    {2225, 2225, Rule::kLevel50},
    {2311, 2311, Rule::kLevel50},
    {2514, 2514, Rule::kLevel50},
    {2623, 2623, Rule::kLevel50},
    {3207, 3207, Rule::kLevel50},
    {3314, 3314, Rule::kLevel50},
    {3613, 3613, Rule::kLevel50},
    {1335, 1335, Rule::kLevel50, For::kGiven},
    {2618, 2618, Rule::kLevel50, For::kOwn},
    {2618, 2618, Rule::kSixthTenth, For::kGiven},
    {1022, 1022, Rule::kCap18},
    {1511, 1511, Rule::kCap8},
    {3703, 3703, Rule::kCap8},
    {2308, 2308, Rule::kCap7},
    {2709, 2709, Rule::kSixAtTen},
    {4071, 4071, Rule::kLevel100},
};

// Shared by kFiveGrades and kSixAtTen, which differ only from c = 10 on: there this gives 5 and
// kSixAtTen gives 6.
int32_t FiveGrades(int32_t c) {
  return c <= 2 ? 1 : c <= 4 ? 2 : c <= 6 ? 3 : c <= 8 ? 4 : 5;
}

// Expects c to be at least 1, which both callers ensure: the capped rules hand c through as the
// grade, so a c of 0 would come out as grade 0.
int32_t Grade(Rule rule, int32_t level, int32_t c) {
  switch (rule) {
    case Rule::kThreeGrades:
      return c <= 4 ? 1 : c <= 7 ? 2 : 3;
    case Rule::kFiveGrades:
      return FiveGrades(c);
    case Rule::kLevel50:
      return level < 50 ? 1 : 2;
    case Rule::kSixthTenth:
      return c < 6 ? 1 : 2;
    case Rule::kCap18:
      return std::min(c, 18);
    case Rule::kCap8:
      return std::min(c, 8);
    case Rule::kCap7:
      return std::min(c, 7);
    case Rule::kSixAtTen:
      return c >= 10 ? 6 : FiveGrades(c);
    case Rule::kLevel100:
      return level <= 100 ? 1 : 2;
  }
  // No listed rule gets here; it gives the function a value on every path.
  return 1;
}

int32_t GradeOf(int32_t art, int32_t level, int32_t c, For caller) {
  for (const ArtRange& range : kRanges) {
    if (art < range.first || art > range.last) continue;
    // The search goes on after a caller mismatch, because the entry for this caller may follow, as
    // it does for 2618.
    if (range.caller != For::kBoth && range.caller != caller) continue;
    return Grade(range.rule, level, c);
  }
  return 1;
}

}  // namespace

// Grades a level the caller supplies. c is the number of whole tens, raised to at least 1: under
// kThreeGrades level 45 gives c = 4 and grade 1, level 50 gives c = 5 and grade 2.
int32_t NQV_KFManager::ShowGrade(int32_t art, int32_t level) const {
  const int32_t used = level == 0 ? 1 : level;
  return GradeOf(ArtOf(art), used, std::max(used / 10, 1), For::kGiven);
}

// Grades the role's own level. From level 10 on c is one higher than in ShowGrade: level 45 gives
// c = 5, which is grade 2 under kThreeGrades where ShowGrade answers 1.
int32_t NQV_KFManager::OwnShowGrade(int32_t art) const {
  // A level below 1 is raised to 1, so c starts at 1 here too.
  const int32_t level = std::max<int32_t>(GetRoleArtLevel(art), 1);
  return GradeOf(art, level, level / 10 + 1, For::kOwn);
}
