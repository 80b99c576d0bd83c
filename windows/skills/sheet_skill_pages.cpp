/*
 * Lays out six pages of skill labels from one table and fills them from the own role. Create must
 * run first: it puts every label into groups_ for showing a page and the skill rows also into
 * rows_ for writing values. Refresh then rewrites captions in those fixed rows, and its answer
 * tells the sheet which optional pages exist. ShowPage only switches visibility, so it neither
 * needs nor causes a refill. Both arrays are indexed by page number less kFirstPage, the same
 * index that kPages and the k...Page constants use.
 */
#include "windows/skills/sheet_skill_pages.h"

#include <algorithm>
#include <string>

#include "ui/wb_label.h"
#include "ui/wb_menu.h"
#include "windows/chat/colours.h"
#include "windows/chat/lists/choice_tables.h"
#include "windows/skills/sheet_labels.h"
#include "windows/skills/sheet_status_list.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

// The order must match the role's basicSkills, because Refresh writes the level of skill b into
// the row that Create captioned with name b.
constexpr std::array<const char*, 15> kBasicSkillNames = {
    "基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法", "基本内功", "基本刺术", "基本身法",
    "基本毒术", "基本医术", "基本阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "基本暗器"};
// Group g of a practice record takes word g - 1; group 0 has no word.
constexpr std::array<const char*, 3> kGradeWords = {"日", "月", "星"};

struct Column {
  int32_t x, width;
};
struct Header {
  const char* text;
  Column at;
};
// One page's header texts, its number of value rows and the three columns those rows use. Headers
// have positions of their own, as they are not aligned with the values below them.
struct PageLayout {
  std::array<Header, 3> headers;  // text nullptr: no header there
  int32_t rows;
  Column caption, level, proficiency;
};

// Rows stand at y = 136 + 17 r, the header on row 0.
constexpr int32_t kSkillRowTop = 136, kSkillRowStep = 17;
// clang-format off
constexpr std::array<PageLayout, 6> kPages = {{
    {{{{"一般技能", {217, 64}}, {"等级", {297, 32}}, {"熟练度", {363, 48}}}}, 11, {233, 32}, {293, 32}, {335, 88}},
    {{{{"进阶技能", {217, 192}}, {"等级", {329, 32}}, {"熟练度", {383, 48}}}}, 11, {217, 192}, {323, 32}, {332, 88}},
    {{{{"进阶技能", {217, 64}}, {"等级", {297, 32}}, {"熟练度", {363, 48}}}}, 11, {217, 64}, {293, 32}, {335, 88}},
    {{{{"等级", {297, 32}}, {"熟练度", {363, 48}}, {nullptr, {}}}}, 11, {217, 64}, {293, 32}, {335, 88}},
    {{{{"等级", {297, 64}}, {"熟练度", {363, 64}}, {nullptr, {}}}}, 6, {217, 64}, {293, 32}, {335, 88}},
    {{{{"三阶技能", {217, 320}}, {"等级", {297, 32}}, {"熟练度", {363, 48}}}}, 12, {234, 192}, {297, 32}, {332, 88}},
}};
// clang-format on
constexpr int32_t kLifePage = 0, kAdvancedPage = 1, kAdvancedPage2 = 2, kBasicPage = 3,
                  kBasicPage2 = 4, kThirdRankPage = 5;
// Index into the basic skills; being below 11, its row is on kBasicPage.
constexpr size_t kSheetLightBody = 7;  // 基本身法
constexpr int32_t kLightBodyPet = 52008;
// Records 0 to 10 fill the first advanced page, and the second one goes on from record 11.
constexpr size_t kAdvancedRowsPage1 = 11;

// Skill numbers start at 1, so number 1 reads entry 0; 0 or a number past the table gives an empty
// name.
std::string LifeSkillName(int32_t skill) {
  return skill >= 1 && skill <= int32_t(choice::kLifeSkillNames.size())
             ? choice::kLifeSkillNames[size_t(skill - 1)]
             : "";
}

bool OwnPetGivesLightBody() {
  const Twb_Man* own = GetOwnMan();
  return own && own->pet && own->pet->kind == kLightBodyPet;
}

}  // namespace

// Call it once per sheet: it appends to groups_ and rows_, so a second call would double the
// labels.
void SheetSkillPages::Create(Twb_Form& sheet) {
  for (size_t p = 0; p < kPages.size(); ++p) {
    const PageLayout& layout = kPages[p];
    for (const Header& h : layout.headers) {
      if (h.text)
        groups_[p].push_back(
            MakeSheetLabel(sheet, h.at.x, kSkillRowTop, h.at.width, colour::kYellow, h.text));
    }
    for (int32_t r = 1; r <= layout.rows; ++r) {
      // Row 0 belongs to the headers, so values start at r = 1; r = 3 stands at 136 + 17 * 3 =
      // 187.
      const int32_t y = kSkillRowTop + kSkillRowStep * r;
      Row row{MakeSheetLabel(sheet, layout.caption.x, y, layout.caption.width, colour::kYellow),
              MakeSheetLabel(sheet, layout.level.x, y, layout.level.width, colour::kWhite, "",
                             SheetAlign::kRight),
              MakeSheetLabel(sheet, layout.proficiency.x, y, layout.proficiency.width,
                             colour::kWhite, "", SheetAlign::kRight)};
      // The same three labels go into both arrays: the group shows them, the row is how Refresh
      // finds them.
      groups_[p].insert(groups_[p].end(), {row.caption, row.level, row.proficiency});
      rows_[p].push_back(row);
    }
  }
  // The life page has 11 rows, so the name table must not be longer than that.
  for (size_t r = 0; r < choice::kLifeSkillNames.size(); ++r) {
    rows_[kLifePage][r].caption->SetCaption(choice::kLifeSkillNames[r]);
  }
  for (size_t b = 0; b < kBasicSkillNames.size(); ++b) {
    // The first 11 basic skills fill kBasicPage and the rest start again at row 0 of kBasicPage2;
    // skill 12 lands in its row 1.
    const size_t page = b < 11 ? kBasicPage : kBasicPage2;
    rows_[page][b < 11 ? b : b - 11].caption->SetCaption(kBasicSkillNames[b]);
  }
  // Basic skills 11 to 14 take rows 0 to 3 here, which leaves rows 4 and 5 for reading and
  // trading; Refresh writes their numbers to the same two rows.
  rows_[kBasicPage2][4].caption->SetCaption("读书识字");
  rows_[kBasicPage2][5].caption->SetCaption("交易之道");
  groups_[kBasicPage2].push_back(
      MakeSheetLabel(sheet, 217, 255, 208, colour::kYellow, "-----------状态-----------"));
  for (size_t s = 0; s < statusLines_.size(); ++s) {
    // The heading at 255 stands where a row 7 would, so the four lines follow at 272, 289, 306 and
    // 323.
    statusLines_[s] =
        MakeSheetLabel(sheet, 217, 272 + kSkillRowStep * int32_t(s), 224, colour::kYellow);
    groups_[kBasicPage2].push_back(statusLines_[s]);
  }
}

namespace {

// Row is a private type of SheetSkillPages, so these free helpers take it as a deduced parameter.
void PutNumbers(const auto& row, int64_t level, int64_t proficiency) {
  row.level->SetCaption(SheetNumber(level));
  row.proficiency->SetCaption(SheetNumber(proficiency));
}

// An advanced record's row: "(grade)name", the level and the share of the level's proficiency.
void PutAdvanced(const auto& row, const PracticeRecord& record) {
  // Keeps both table lookups below in range; a record with a skill or group beyond the tables gets
  // an empty row.
  const bool known =
      record.skill <= choice::kLifeSkillNames.size() && record.group <= kGradeWords.size();
  std::string caption;
  if (known && record.skill != 0) {
    caption = record.group == 0 ? LifeSkillName(record.skill)
                                : "(" + std::string(kGradeWords[record.group - 1u]) + ")" +
                                      LifeSkillName(record.skill);
  }
  row.caption->SetCaption(caption);
  // A record with neither level nor proficiency keeps its caption but shows no numbers.
  if (!known || (record.word == 0 && record.number == 0)) {
    row.level->SetCaption("");
    row.proficiency->SetCaption("");
    return;
  }
  // The level's full proficiency is (level + 4) squared times 10: level 6 needs 1000, so 250
  // points show as "25 %". The share is rounded down.
  const int64_t base = int64_t(record.word + 4) * (record.word + 4) * 10;
  row.level->SetCaption(SheetNumber(record.word));
  row.proficiency->SetCaption(SheetNumber(int64_t(record.number) * 100 / base) + " %");
}

}  // namespace

SheetSkillPages::Filled SheetSkillPages::Refresh() {
  const Twb_Role* role = wb_Role1.get();
  // Empty rows mean that Create has not run yet, and there would be no labels to write to.
  if (!role || rows_[kLifePage].empty()) return {};
  for (size_t r = 0; r < role->lifeSkills.size(); ++r) {
    PutNumbers(rows_[kLifePage][r], role->lifeSkills[r].level, role->lifeSkills[r].exp);
  }

  for (size_t b = 0; b < role->basicSkills.size(); ++b) {
    const auto& row = rows_[b < 11 ? kBasicPage : kBasicPage2][b < 11 ? b : b - 11];
    PutNumbers(row, role->basicSkills[b].level, role->basicSkills[b].exp);
  }
  const auto& lightBody = rows_[kBasicPage][kSheetLightBody];
  const bool petBonus = OwnPetGivesLightBody();
  lightBody.level->SetFontColor(petBonus ? colour::kYellow : colour::kWhite);
  // Appends to the caption PutNumbers has just rewritten, so level 20 shows "20+3". Without that
  // rewrite each refresh would add another "+3".
  if (petBonus) lightBody.level->SetCaption(lightBody.level->Caption + "+3");
  PutNumbers(rows_[kBasicPage2][4], role->literacy, role->literacyExp);
  PutNumbers(rows_[kBasicPage2][5], role->trading, role->tradingExp);

  Filled filled;
  const int32_t used = role->CountPracticeRecords();
  // The first page holds 11 records, so the twelfth is what brings in the second page.
  filled.advancedMode = used >= 12 ? 2 : used >= 1 ? 1 : 0;
  if (filled.advancedMode >= 1) FillAdvancedPage(*role);
  if (filled.advancedMode == 2) FillAdvancedPage2(*role);

  // A third-rank skill without a level leaves its whole row empty.
  for (const Row& row : rows_[kThirdRankPage]) {
    row.caption->SetCaption("");
    row.level->SetCaption("");
    row.proficiency->SetCaption("");
  }
  filled.thirdRank = HasThirdRankSkills(*role);
  if (filled.thirdRank) FillThirdRankPage(*role);

  // Entries beyond the four lines are not shown.
  const std::vector<int32_t> statuses = BuildStatusList(*role);
  for (size_t s = 0; s < statusLines_.size(); ++s) {
    // Lines past the end of the list are emptied, which removes statuses left from an earlier
    // refresh.
    statusLines_[s]->SetCaption(s < statuses.size() ? StatusEntryText(*role, statuses[s]) : "");
  }
  if (statuses.empty()) statusLines_[0]->SetCaption("无");
  return filled;
}

void SheetSkillPages::FillAdvancedPage(const Twb_Role& role) {
  for (size_t r = 0; r < kAdvancedRowsPage1; ++r) {
    PutAdvanced(rows_[kAdvancedPage][r], role.practiceRecords[r]);
  }
}

void SheetSkillPages::FillAdvancedPage2(const Twb_Role& role) {
  for (size_t r = 0; r < rows_[kAdvancedPage2].size(); ++r) {
    const size_t record = kAdvancedRowsPage1 + r;
    // Rows beyond the role's last record get a blank record, so PutAdvanced clears them.
    PutAdvanced(rows_[kAdvancedPage2][r], record < role.practiceRecords.size()
                                              ? role.practiceRecords[record]
                                              : PracticeRecord{});
  }
}

bool SheetSkillPages::HasThirdRankSkills(const Twb_Role& role) {
  return std::any_of(role.thirdRankSkills.begin(), role.thirdRankSkills.end(),
                     [](const LifeSkill& s) { return s.level != 0; });
}

void SheetSkillPages::FillThirdRankPage(const Twb_Role& role) {
  for (size_t r = 0; r < role.thirdRankSkills.size(); ++r) {
    const LifeSkill& skill = role.thirdRankSkills[r];
    if (skill.level == 0) continue;
    // The row number is the skill's own index, so skills without a level leave gaps instead of
    // moving later ones up.
    rows_[kThirdRankPage][r].caption->SetCaption(choice::kLifeSkillNames[r]);
    PutNumbers(rows_[kThirdRankPage][r], skill.level, skill.exp);
  }
}

void SheetSkillPages::ShowPage(int32_t page) {
  for (size_t g = 0; g < groups_.size(); ++g) {
    // Page 7 shows group 2; a page outside 5 to 10 matches no group and so hides them all.
    ShowSheetLabels(groups_[g], page == kFirstPage + int32_t(g));
  }
}
