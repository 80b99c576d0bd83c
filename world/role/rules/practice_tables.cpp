/*
 * Holds the tables and checks that decide whether an art may be practised. The refusal functions
 * return the text of the first condition that fails, or nullptr when none does, so the order of
 * their tests decides which notice the player sees. Basic skills are numbered from 1 throughout,
 * and PracticeBasicLevel turns that number into the array index. The role is only read.
 */
#include "world/role/rules/practice_tables.h"

#include <algorithm>

#include "base/id_ranges.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"
#include "world/skills/skill_records.h"

namespace {

constexpr IdRange kPracticeBarredToCastrated[] = {
    {1001, 1002}, {1008, 1008}, {1011, 1011}, {1014, 1014}, {1017, 1019}, {1027, 1029},
    {1033, 1033}, {1040, 1040}, {1046, 1046}, {1101, 1102}, {1107, 1107}, {1110, 1110},
    {1112, 1112}, {1114, 1114}, {1121, 1121}, {1201, 1201}, {1504, 1504}, {1520, 1520},
    {1702, 1702}, {2202, 2202}, {2206, 2206}, {2212, 2212}, {2300, 2308}, {2606, 2606},
    {2618, 2619}, {2702, 2702}, {3008, 3008}, {3101, 3101}, {3107, 3107}, {3402, 3402},
    {3406, 3409}, {3501, 3502}, {3800, 3800}, {3827, 3827}, {3842, 3842}, {3848, 3848},
    {3858, 3858}, {3891, 3891}, {4018, 4021}, {4023, 4028}, {4031, 4031}};

constexpr uint16_t kPracticeCap200[] = {1050, 1125, 1214, 1424, 1523, 1915, 2130, 2212,
                                        2311, 2514, 2623, 2727, 3207, 3314, 3613};
constexpr uint16_t kPracticeCap100[] = {1051, 1127, 1215, 1336, 1524, 1912,
                                        2312, 2515, 2624, 3208, 3311, 3614};

// Each row is a sect, its transcript item and the four arts it covers. Art 1052 appears under
// several sects, so an art alone does not identify a row.
constexpr SectTranscript kPracticeTranscripts[] = {
    {10, 58184, {1050, 1051, 1052, 1053}}, {11, 58185, {1125, 1126, 1127, 1128}},
    {12, 58186, {1213, 1214, 1215, 1216}}, {15, 58187, {1522, 1523, 1524, 1525}},
    {19, 58190, {1910, 1911, 1912, 1913}}, {23, 58188, {2310, 2311, 2312, 2313}},
    {25, 58189, {2513, 2514, 2515, 2516}}, {26, 58194, {2622, 2623, 2624, 2625}},
    {32, 58191, {3206, 3207, 3208, 3209}}, {33, 58193, {3309, 3310, 3311, 3312}},
    {36, 58192, {3612, 3613, 3614, 3615}}, {21, 64806, {2130, 2131, 2132, 1052}},
    {22, 64807, {2225, 2226, 2227, 1052}}, {27, 33542, {2727, 2728, 2729, 1052}},
    {14, 33617, {1424, 1425, 1426, 1052}}, {13, 33781, {1334, 1335, 1336, 1052}}};
constexpr uint8_t kPracticeSelfStudySect = 21;
constexpr uint16_t kPracticePracticeOnlyArt = 2132, kPracticeSelfStudyArt = 2133;

constexpr std::array<std::string_view, kBasicSkills> kPracticeBasicNames = {
    "基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法", "基本内功", "基本刺术", "基本身法",
    "基本毒术", "基本医术", "基本阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "基本暗器"};

// One-based numbers: 6 is the sixth name above, at index 5.
constexpr int32_t kPracticeInnerForce = 6, kPracticeBodyArt = 8, kPracticeDodging = 13,
                  kPracticeParrying = 14;
constexpr uint16_t kPracticeWaiverItem = 40787;
constexpr int32_t kPracticeLastArtId = 9999;

// Does not check n, which must be 1 to kBasicSkills; 0 would index far outside the array.
int32_t PracticeBasicLevel(const Twb_Role& role, int32_t n) {
  return role.basicSkills[size_t(n - 1)].level;
}

}  // namespace

std::string_view BasicSkillName(int32_t n) {
  return n >= 1 && n <= kBasicSkills ? kPracticeBasicNames[size_t(n - 1)] : std::string_view();
}

// A skill at level 0 with some experience already counts as known.
bool KnowsBasicSkill(const Twb_Role& role, int32_t n) {
  if (n < 1 || n > kBasicSkills) return false;
  const BasicSkill& b = role.basicSkills[size_t(n - 1)];
  return b.level != 0 || b.exp != 0;
}

bool IsBarredForCastrated(int32_t art) {
  return InRanges(kPracticeBarredToCastrated, art);
}

// 0 means that the art has no cap, not that its cap is level 0; LevelCapRefusal relies on this.
int32_t PracticeLevelCap(int32_t art) {
  if (std::ranges::find(kPracticeCap200, art) != std::end(kPracticeCap200)) return 200;
  if (std::ranges::find(kPracticeCap100, art) != std::end(kPracticeCap100)) return 100;
  return 0;
}

const char* LevelCapRefusal(int32_t art, int32_t level) {
  const int32_t cap = PracticeLevelCap(art);
  // The cap itself still passes: with a cap of 200, level 200 is accepted and 201 refused.
  return cap != 0 && level > cap ? "武功等级过高，无法再练" : nullptr;
}

const SectTranscript* SectTranscriptOf(int32_t sect) {
  const auto row = std::ranges::find(kPracticeTranscripts, sect, &SectTranscript::sect);
  return row == std::end(kPracticeTranscripts) ? nullptr : &*row;
}

bool SectTranscriptHeld(const Twb_Role& role, int32_t sect, int32_t art, TranscriptTable table) {
  const SectTranscript* row = SectTranscriptOf(sect);
  if (!row) return false;
  // A copy, because the self-study table differs from the shared constant row: for sect 21 it
  // holds 2133 in place of 2132.
  std::array<uint16_t, 4> arts = row->arts;
  if (table == TranscriptTable::kSelfStudy && row->sect == kPracticeSelfStudySect)
    std::ranges::replace(arts, kPracticePracticeOnlyArt, kPracticeSelfStudyArt);
  return std::ranges::find(arts, art) != arts.end() && role.HasItem(row->item, 0, 1);
}

const char* KindOneRefusal(const Twb_Role& role) {
  if (role.jingMax < 888) return "精最大值不够喔";
  if (role.qiMax < 8888) return "气最大值不够喔";
  if (role.shenMax < 888) return "神最大值不够喔";
  if (role.combatExp < 10000000u) return "实战经验不足";
  if (role.schoolSkill < 100) return "门派技能等级不足";
  if (PracticeBasicLevel(role, kPracticeInnerForce) < 100) return "基本内功等级不足";
  if (PracticeBasicLevel(role, kPracticeBodyArt) < 100) return "基本身法等级不足";
  if (PracticeBasicLevel(role, kPracticeParrying) < 100) return "拆招卸力等级不足";
  if (PracticeBasicLevel(role, kPracticeDodging) < 100) return "闪躲纵跃等级不足";
  return nullptr;
}

const char* KindTwoRefusal(const Twb_Role& role, int32_t art, uint32_t onlineHours,
                           uint32_t combatNeed) {
  // These two arts skip all the conditions below, including the caller's combatNeed.
  if (art == 3862 || art == 3801) return nullptr;
  // Takes whole hours, so raw online time must go through OnlineHours first; 1500 hours are 72000
  // units.
  if (art == 3972 && onlineHours < 1500) return "你在线时间还不够喔！";
  if (role.composure < 20) return "定力不足";
  if (role.agility < 25) return "机敏不足";
  if (PracticeBasicLevel(role, kPracticeInnerForce) < 100) return "基本内功等级不足";
  if (role.combatExp < combatNeed) return "实战经验不足";
  if (role.worldExp < 27000u) return "江湖历练不足";
  return nullptr;
}

// One unit is 75 seconds. The product is formed in 64 bits because it would overflow 32 bits above
// 57,266,230 units. Fractions of an hour are dropped: 47 units give 0 and 48 give 1.
uint32_t OnlineHours(uint32_t units) {
  return uint32_t(uint64_t(units) * 75 / 3600);
}

// An empty list means that the skill data is not loaded, the art has no row or its categories are
// all 0; the caller cannot tell these apart.
std::vector<int32_t> ArtBasicSkills(int32_t art) {
  if (!KFManager) return {};
  const int32_t row = KFManager->IndexOfKF(art);
  if (row < 0) return {};
  // For ids above 9999 the row itself names the basic skill, and + 1 makes it one-based: row 5
  // gives skill 6. KFAtr is not needed for them.
  if (art > kPracticeLastArtId) return {row + 1};
  if (!KFAtr || size_t(row) >= KFAtr->size()) return {};
  std::vector<int32_t> list;
  for (uint8_t c : (*KFAtr)[size_t(row)].categories) {
    if (c != 0) list.push_back(c);
  }
  return list;
}

const char* BasicLevelRefusal(const Twb_Role& role, int32_t basic, int32_t level) {
  // Holding this item waives both the basic skill and the combat experience condition.
  if (role.HasItem(kPracticeWaiverItem, 0, 1)) return nullptr;
  // The basic skill must reach two thirds of the level: level 150 needs 100, and 99 is refused
  // because 50 > 49.5. The division must stay in floating point, since at level 100 whole numbers
  // would let 66 pass as 33 against 33. From level 195 on this condition no longer applies.
  if (level < 195 && level / 3.0 > PracticeBasicLevel(role, basic) / 2.0) return "基本武功等级不足";
  // The need grows with the square of the level: level 100 asks 50,000 and level 200 asks 200,000.
  if (int64_t(role.combatExp) < int64_t(level) * level * 5) return "实战经验不足";
  return nullptr;
}
