// The checks of the advanced skills: which record a tool, a craft tool, a seed or a composition
// needs, how far a tool reaches, whether the role has the jing to work, and the spare tool.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "windows/skills/advanced_records.h"
#include "windows/skills/high_level_skill_ops.h"
#include "windows/skills/life_skill_tables.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/map/map_ctrl.h"

namespace {

// Group codes of the tool table: 4 any of grades 1-3; 90 tailoring, sword-making or crafting
// and 91 blacksmithing or weaving, each at grades 1-3.
constexpr uint8_t kAnyGrade = 4, kTailorGroup = 90, kSmithGroup = 91;

// An inclusive run of ids. A row with fewer than six runs leaves the rest zero-filled, and a first
// of 0 marks such an entry as unused.
struct ToolIdRun {
  uint16_t first = 0, last = 0;
};

// The tools of the three sets that need the same record (group, life skill).
struct ToolRow {
  // The skill is compared only for kAnyGrade and plain grades. The kSmithGroup and kTailorGroup
  // rows carry 0 here because RecordFits names their skills itself.
  uint8_t group, skill;
  std::array<ToolIdRun, 6> ids;
};

// With no last id the run covers one tool: ToolIds(45201) gives 45201 to 45201, while
// ToolIds(45210, 45213) covers four ids.
constexpr ToolIdRun ToolIds(uint16_t first, uint16_t last = 0) {
  return {first, last == 0 ? first : last};
}

// Each id may stand in one row only, since CanUseTool lets the first row that lists it decide.
// Group 0 is a real grade here and needs a record whose group is 0.
constexpr std::array<ToolRow, 33> kToolRows = {{
    {1,
     6,
     {ToolIds(45201), ToolIds(45205), ToolIds(45256), ToolIds(45260), ToolIds(45308),
      ToolIds(45312)}},
    {2,
     6,
     {ToolIds(45202), ToolIds(45252), ToolIds(45257), ToolIds(45303), ToolIds(45309),
      ToolIds(45355)}},
    {3,
     6,
     {ToolIds(45203), ToolIds(45253), ToolIds(45258), ToolIds(45304), ToolIds(45310),
      ToolIds(45356)}},
    {4, 6, {ToolIds(45204), ToolIds(45259), ToolIds(45311)}},
    {1,
     1,
     {ToolIds(45206), ToolIds(45209), ToolIds(45261), ToolIds(45264), ToolIds(45313),
      ToolIds(45316)}},
    {2,
     1,
     {ToolIds(45207), ToolIds(45254), ToolIds(45262), ToolIds(45305), ToolIds(45314),
      ToolIds(45357)}},
    {3,
     1,
     {ToolIds(45208), ToolIds(45255), ToolIds(45263), ToolIds(45306), ToolIds(45315),
      ToolIds(45358)}},
    {4, 1, {ToolIds(45251), ToolIds(45302), ToolIds(45354)}},
    {0, 10, {ToolIds(45210, 45213), ToolIds(45265, 45268), ToolIds(45317, 45320)}},
    {4, 9, {ToolIds(45214), ToolIds(45269), ToolIds(45321)}},
    {0, 5, {ToolIds(45215, 45217), ToolIds(45270, 45272), ToolIds(45322, 45324)}},
    {1,
     3,
     {ToolIds(45218), ToolIds(45239), ToolIds(45273), ToolIds(45294), ToolIds(45325),
      ToolIds(45346)}},
    {2,
     3,
     {ToolIds(45219), ToolIds(45240), ToolIds(45274), ToolIds(45295), ToolIds(45326),
      ToolIds(45347)}},
    {3,
     3,
     {ToolIds(45220), ToolIds(45241), ToolIds(45275), ToolIds(45296), ToolIds(45327),
      ToolIds(45348)}},
    {1, 9, {ToolIds(45221), ToolIds(45276), ToolIds(45328)}},
    {2, 9, {ToolIds(45222), ToolIds(45277), ToolIds(45329)}},
    {3, 9, {ToolIds(45223), ToolIds(45278), ToolIds(45330)}},
    {1, 7, {ToolIds(45224), ToolIds(45279), ToolIds(45331)}},
    {2, 7, {ToolIds(45225), ToolIds(45280), ToolIds(45332)}},
    {3, 7, {ToolIds(45226), ToolIds(45281), ToolIds(45333)}},
    {kSmithGroup, 0, {ToolIds(45227, 45229), ToolIds(45282, 45284), ToolIds(45334, 45336)}},
    {1, 4, {ToolIds(45230), ToolIds(45285), ToolIds(45337)}},
    {2, 4, {ToolIds(45231), ToolIds(45286), ToolIds(45338)}},
    {3, 4, {ToolIds(45232), ToolIds(45287), ToolIds(45339)}},
    {kTailorGroup, 0, {ToolIds(45233, 45235), ToolIds(45288, 45290), ToolIds(45340, 45342)}},
    {1, 8, {ToolIds(45236), ToolIds(45291), ToolIds(45343)}},
    {2, 8, {ToolIds(45237), ToolIds(45292), ToolIds(45344)}},
    {3, 8, {ToolIds(45238), ToolIds(45293), ToolIds(45345)}},
    {0, 11, {ToolIds(45242, 45243), ToolIds(45297, 45298), ToolIds(45349, 45350)}},
    {4, 2, {ToolIds(45244)}},
    {1, 2, {ToolIds(45245), ToolIds(45299), ToolIds(45351)}},
    {2, 2, {ToolIds(45246), ToolIds(45300), ToolIds(45352)}},
    {3, 2, {ToolIds(45247), ToolIds(45301), ToolIds(45353)}},
}};

bool IsOneOf(std::initializer_list<int32_t> values, int32_t value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

bool GradeOneToThree(uint8_t grade) {
  return grade >= 1 && grade <= 3;
}

// Whether a used record answers the tool row's need.
bool RecordFits(const PracticeRecord& r, const ToolRow& row) {
  // A skill of 0 marks an unused record, which must not match even if its other fields hold
  // values.
  if (r.skill == 0) return false;
  switch (row.group) {
    case kSmithGroup:
      return IsOneOf({7, 3}, r.skill) && GradeOneToThree(r.group);
    case kTailorGroup:
      return IsOneOf({4, 8, 2}, r.skill) && GradeOneToThree(r.group);
    case kAnyGrade:
      return r.skill == row.skill && GradeOneToThree(r.group);
    // Plain grades must match exactly: a grade 3 record does not open a grade 2 tool.
    default:
      return r.skill == row.skill && r.group == row.group;
  }
}

// A view into the role's own records, not a copy, so it must not outlive the role. Without a role
// it is empty, and the any_of checks built on it answer false.
std::span<const PracticeRecord> Records() {
  if (!wb_Role1) return {};
  return wb_Role1->practiceRecords;
}

// The craft tools 45401-45420 (45421-45440 alike), by position: the life skills whose
// third-rank level lets the tool be used (0 fills a row).
constexpr std::array<std::array<uint8_t, 3>, 20> kCraftToolSkills = {{
    {6}, {6}, {1}, {1}, {10}, {10},      {10}, {9},  {5}, {5},
    {5}, {3}, {3}, {7}, {4},  {4, 8, 2}, {8},  {11}, {2}, {2},
}};

// The squared reach of the held tool, in screen pixels.
int64_t ReachSquared(uint16_t tool) {
  // Distances stay squared so that InWorkReach needs no square root: 12800 is about 113 pixels,
  // 32400 is exactly 180 and 32800 about 181.
  if (IsOneOf({45204, 45251, 45259, 45302, 45311, 45354}, tool)) return 12800;
  if (IsOneOf({45211, 45266, 45318}, tool)) return 32400;
  return 32800;
}

constexpr uint16_t kSeedsPerGrade = 30;

}  // namespace

// Finds the row that lists the tool, then looks for one record that fits it. For 45228 that is the
// kSmithGroup row, so a record of skill 7 or 3 at grade 1 to 3 is needed. An id in no row is
// refused.
bool HighLevelSkillOps::CanUseTool(uint16_t tool) const {
  for (const ToolRow& row : kToolRows) {
    const bool listed = std::any_of(row.ids.begin(), row.ids.end(), [tool](const ToolIdRun& r) {
      // Unused runs are 0 to 0, so without the test on first a tool id of 0 would count as listed.
      return r.first != 0 && tool >= r.first && tool <= r.last;
    });
    if (!listed) continue;
    const auto records = Records();
    return std::any_of(records.begin(), records.end(),
                       [&row](const PracticeRecord& r) { return RecordFits(r, row); });
  }
  return false;
}

// The remainder folds both sets onto one table: 45416 and 45436 both give position 15, where any
// of skills 4, 8 and 2 will do.
bool HighLevelSkillOps::CanUseCraftTool(uint16_t tool) const {
  if (tool < 45401 || tool > 45440 || !wb_Role1) return false;
  // Skills count from 1 and thirdRankSkills from 0. The filler 0 has to be skipped before the
  // subtraction, or the index would wrap far out of range.
  for (uint8_t skill : kCraftToolSkills[size_t((tool - 45401) % 20)])
    if (skill != 0 && wb_Role1->thirdRankSkills[size_t(skill - 1)].level != 0) return true;
  return false;
}

// The seed is a position from 1 to 30 within its grade, not an item id. It may be planted once the
// record's level makes at least that many resources visible.
bool HighLevelSkillOps::CanPlantSeed(uint16_t seed, uint8_t lifeSkill, uint8_t grade) const {
  if (seed < 1 || seed > kSeedsPerGrade) return false;
  const int32_t slot = FindAdvancedRecord(grade, lifeSkill);
  if (slot < 0) return false;
  const uint16_t level = AdvancedRecordAt(slot).word;
  return level != 0 && seed <= VisibleResources(level);
}

// Codes 20 and 24 take a record of any grade (the grade-0 trades too), 21 to 23 name grades 1
// to 3, and any other code is the grade itself.
bool HighLevelSkillOps::HasSkillLevel(uint8_t group, uint8_t lifeSkill, uint16_t level) const {
  const auto gradeFits = [group](uint8_t grade) {
    if (group == 20 || group == 24) return true;
    // Code 22, for example, accepts only records of grade 2.
    if (group >= 21 && group <= 23) return grade == group - 20;
    return grade == group;
  };
  const auto records = Records();
  return std::any_of(records.begin(), records.end(), [&](const PracticeRecord& r) {
    // The test for 0 keeps unused records from matching when lifeSkill itself is 0.
    return r.skill != 0 && r.skill == lifeSkill && gradeFits(r.group) && r.word >= level;
  });
}

// These ids also appear in ReachSquared: kinds 1 and 3 have the short reach, kind 2 the 180 pixel
// one. An id added only here would get the default reach.
bool HighLevelSkillOps::IsToolForZone(uint16_t tool, uint8_t zoneKind) {
  switch (zoneKind) {
    case 1:
      return IsOneOf({45251, 45302, 45354}, tool);
    case 2:
      return IsOneOf({45211, 45266, 45318}, tool);
    case 3:
      return IsOneOf({45204, 45259, 45311}, tool);
    default:
      return false;
  }
}

bool HighLevelSkillOps::InWorkReach(int32_t x, int32_t y) const {
  // With nothing held there is no reach to enforce, so every click passes.
  if (!wb_Role1 || wb_Role1->heldItemId == 0) return true;
  const Twb_Man* own = GetOwnMan();
  if (!own) return false;
  const int64_t viewX = MapCtrl ? MapCtrl->ViewX : 0, viewY = MapCtrl ? MapCtrl->ViewY : 0;
  // The man's position is on the map and the click on the screen, so the view's origin is taken
  // off first. With tool 45204 a click 80 pixels away on both axes gives 12800, which is still
  // within reach.
  const int64_t dx = own->GetX() - viewX - x, dy = own->GetY() - viewY - y;
  return dx * dx + dy * dy <= ReachSquared(uint16_t(wb_Role1->heldItemId));
}

bool HighLevelSkillOps::HasWorkEnergy() const {
  if (!wb_Role1) return false;
  // Strength and constitution lower the cost by one per 8 points, rounded down: 100 and 60 give 30
  // - 20 = 10. From a sum of 240 the need is 0 or less.
  const int32_t need = 30 - (int32_t(wb_Role1->strength) + wb_Role1->constitution) / 8;
  return int32_t(wb_Role1->jing) >= need;
}

bool HighLevelSkillOps::FindSpareTool(uint16_t tool, uint16_t& value, uint8_t& kind) const {
  if (!wb_Role1) return false;
  constexpr size_t kToolBag = 3;
  const auto& bag = wb_Role1->bags[kToolBag];
  // The stored length is clamped to the bag's size, so a bad count cannot lead the loop outside
  // the array.
  const int32_t used = std::clamp(wb_Role1->bagLen[kToolBag], 0, int32_t(bag.size()));
  for (int32_t k = 0; k < used; ++k) {
    if (bag[size_t(k)].id != tool) continue;
    value = bag[size_t(k)].value;
    kind = bag[size_t(k)].variant;
    // Besides filling the outputs this changes the role, despite the const: the held item takes
    // over the found piece's value and variant, while heldItemId stays as it is. On failure
    // neither the outputs nor the role are touched.
    wb_Role1->heldItemValue = value;
    wb_Role1->heldItemVariant = kind;
    return true;
  }
  return false;
}
