/*
 * Answers the stove's questions about a grade from constant tables: list line, level, product and
 * wage. The arguments are checked before a table is indexed, so a grade or kind outside the range
 * gives an empty line, false or 0.
 */
#include "windows/skills/gold_stove_grades.h"

namespace {

struct StoveGradeRow {
  const char* line;
  uint8_t minimumLevel;
};
constexpr StoveGradeRow kStoveGradeRows[kStoveGrades] = {
    {"第一级虚拟宝物", 1},  {"第二级虚拟宝物", 6},  {"第三级虚拟宝物", 26},
    {"第四级虚拟宝物", 51}, {"第五级虚拟宝物", 76}, {"第六级虚拟宝物", 100},
};
// Products are numbered on from these by grade.
constexpr uint16_t kStoveToolsBase = 61537, kStovePillsBase = 61531;
constexpr int32_t kStoveWages[kServantGrades][2] = {{220, 340}, {220, 370}, {320, 420}, {320, 470}};

bool IsStoveGrade(int32_t grade) {
  return grade >= 1 && grade <= kStoveGrades;
}
bool IsAlchemyKind(uint8_t kind) {
  return kind == 1 || kind == 2;
}

}  // namespace

const char* StoveGradeLine(int32_t grade) {
  return IsStoveGrade(grade) ? kStoveGradeRows[grade - 1].line : "";
}

bool StoveLevelSuffices(uint8_t level, int32_t grade) {
  return IsStoveGrade(grade) && level >= kStoveGradeRows[grade - 1].minimumLevel;
}

uint16_t StoveProduct(uint8_t kind, int32_t grade) {
  if (!IsStoveGrade(grade) || !IsAlchemyKind(kind)) return 0;
  // Grades count from 1, so the bases themselves are no stove product of their own kind: kind 1,
  // grade 3 gives 61540, and kind 2, grade 6 gives 61537, just below the first tool, 61538.
  return uint16_t((kind == 1 ? kStoveToolsBase : kStovePillsBase) + grade);
}

int32_t ServantWage(int32_t grade, uint8_t kind) {
  if (grade < 1 || grade > kServantGrades || !IsAlchemyKind(kind)) return 0;
  return kStoveWages[grade - 1][kind - 1];
}
