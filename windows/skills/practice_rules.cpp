#include "windows/skills/practice_rules.h"

#include <algorithm>
#include <vector>

#include "base/id_ranges.h"
#include "base/port.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/skills/kf_manager.h"
#include "world/skills/skill_records.h"

namespace {

constexpr std::array<std::string_view, kBasicSkills> kBasicSkillNames = {
    "基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法", "基本内功", "基本刺术", "基本身法",
    "基本毒术", "基本医术", "基本阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "基本暗器"};

constexpr IdRange kCastratedBarred[] = {
    {1001, 1002}, {1008, 1008}, {1011, 1011}, {1014, 1014}, {1017, 1019}, {1027, 1029},
    {1033, 1033}, {1040, 1040}, {1046, 1046}, {1101, 1102}, {1107, 1107}, {1110, 1110},
    {1112, 1112}, {1114, 1114}, {1121, 1121}, {1201, 1201}, {1504, 1504}, {1520, 1520},
    {1702, 1702}, {2202, 2202}, {2206, 2206}, {2212, 2212}, {2300, 2308}, {2606, 2606},
    {2618, 2619}, {2702, 2702}, {3008, 3008}, {3101, 3101}, {3107, 3107}, {3402, 3402},
    {3406, 3409}, {3501, 3502}, {3800, 3800}, {3827, 3827}, {3842, 3842}, {3848, 3848},
    {3858, 3858}, {3891, 3891}, {4018, 4021}, {4023, 4028}, {4031, 4031}};

constexpr uint16_t kCap200[] = {1050, 1125, 1214, 1424, 1523, 1915, 2130, 2212,
                                2311, 2514, 2623, 2727, 3207, 3314, 3613};
constexpr uint16_t kCap100[] = {1051, 1127, 1215, 1336, 1524, 1912,
                                2312, 2515, 2624, 3208, 3311, 3614};

constexpr SectTranscript kSectTranscripts[] = {
    {10, 58184, {1050, 1051, 1052, 1053}}, {11, 58185, {1125, 1126, 1127, 1128}},
    {12, 58186, {1213, 1214, 1215, 1216}}, {15, 58187, {1522, 1523, 1524, 1525}},
    {19, 58190, {1910, 1911, 1912, 1913}}, {23, 58188, {2310, 2311, 2312, 2313}},
    {25, 58189, {2513, 2514, 2515, 2516}}, {26, 58194, {2622, 2623, 2624, 2625}},
    {32, 58191, {3206, 3207, 3208, 3209}}, {33, 58193, {3309, 3310, 3311, 3312}},
    {36, 58192, {3612, 3613, 3614, 3615}}, {21, 64806, {2130, 2131, 2132, 1052}},
    {22, 64807, {2225, 2226, 2227, 1052}}, {27, 33542, {2727, 2728, 2729, 1052}},
    {14, 33617, {1424, 1425, 1426, 1052}}, {13, 33781, {1334, 1335, 1336, 1052}}};

// Guns 15901-15906 and the class each gives.
constexpr int32_t kFirstGun = 15901;
constexpr int32_t kGunClasses[] = {8, 1, 2, 3, 4, 5};
// Weapon kinds 0..5 and their classes; other kinds are their own class.
constexpr int32_t kKindClasses[] = {0, 1, 3, 5, 2, 4};

constexpr uint16_t kRouteWaiver = 40787;
constexpr int32_t kUnarmedBasic = 7, kFistBasic = 12, kLastWeaponBasic = 5, kInnerBasic = 6;
constexpr uint16_t kLastRuleTableArt = 9999;

void RuleNotice(std::string_view text) {
  Reach<ChatPort>().AddNotice(std::string(text), 0);
}

const BasicSkill& Basic(const Twb_Role& role, int32_t n) {
  return role.basicSkills[size_t(n - 1)];
}
bool Trained(const Twb_Role& role, int32_t n) {
  return Basic(role, n).level != 0 || Basic(role, n).exp != 0;
}

// One requirement: the value reaches the need, else the text.
struct Need {
  int64_t value;
  int64_t need;
  std::string_view text;
};
bool AllMet(std::initializer_list<Need> needs) {
  for (const Need& n : needs) {
    if (n.value < n.need) {
      RuleNotice(n.text);
      return false;
    }
  }
  return true;
}
// The basic skill's name followed by "等级不足".
std::string_view ShortOf(int32_t basic) {
  static const std::array<std::string, kBasicSkills> texts = [] {
    std::array<std::string, kBasicSkills> t;
    for (int32_t n = 1; n <= kBasicSkills; ++n)
      t[size_t(n - 1)] = std::string(BasicSkillName(n)) + "等级不足";
    return t;
  }();
  return texts[size_t(basic - 1)];
}

// The basic skills an art is practised through, in order; empty when the art is unknown.
std::vector<int32_t> BasicsOfArt(int32_t art) {
  std::vector<int32_t> list;
  const int32_t row = KFManager ? KFManager->IndexOfKF(art) : -1;
  if (row < 0) return list;
  if (art > kLastRuleTableArt) {
    list.push_back(row + 1);
    return list;
  }
  if (!KFAtr || size_t(row) >= KFAtr->size()) return list;
  for (uint8_t b : (*KFAtr)[size_t(row)].categories) {
    if (b != 0) list.push_back(b);
  }
  return list;
}

bool WeaponBasic(int32_t basic) {
  return basic >= 1 && basic <= kLastWeaponBasic;
}

// Step 2 of the search: with a weapon; -1 none trained, -2 none fits the weapon.
int32_t ArmedRoute(const Twb_Role& role, const std::vector<int32_t>& list, uint16_t weapon) {
  const bool unarmedWeapon = (weapon >= 18000 && weapon <= 18999) || weapon == kFirstGun;
  const bool wantsFists =
      std::ranges::any_of(list, [](int32_t e) { return e == kUnarmedBasic || e == kFistBasic; });
  if (!unarmedWeapon && wantsFists) return -2;
  const int32_t weaponClass = PracticeWeaponClass(weapon);
  int32_t result = -1;
  for (int32_t e : list) {
    if (e > kBasicSkills || !Trained(role, e)) continue;
    if (e >= kInnerBasic || e == weaponClass) return e;
    result = -2;
  }
  return result;
}

// Step 3: without a weapon; a list of weapon skills only calls for a weapon.
int32_t UnarmedRoute(const Twb_Role& role, const std::vector<int32_t>& list) {
  if (std::ranges::all_of(list, WeaponBasic)) return -2;
  for (int32_t e : list) {
    if (e <= kLastWeaponBasic || e > kBasicSkills) continue;
    if (Trained(role, e)) return e;
  }
  return -1;
}

}  // namespace

std::string_view BasicSkillName(int32_t n) {
  return n >= 1 && n <= kBasicSkills ? kBasicSkillNames[size_t(n - 1)] : std::string_view();
}

bool IsBarredForCastrated(int32_t art) {
  return InRanges(kCastratedBarred, art);
}

const SectTranscript* SectTranscriptOf(int32_t sect) {
  const auto row = std::ranges::find(kSectTranscripts, sect, &SectTranscript::sect);
  return row == std::end(kSectTranscripts) ? nullptr : &*row;
}

bool CheckSectTranscript(const Twb_Role& role, int32_t sect, int32_t art) {
  const SectTranscript* row = SectTranscriptOf(sect);
  if (row && std::ranges::find(row->arts, art) != row->arts.end() && role.HasItem(row->item, 0, 1))
    return true;
  RuleNotice("缺少石壁抄本");
  return false;
}

bool CheckSpecialRequirements(const Twb_Role& role, int32_t kind, int32_t art,
                              int32_t onlineCounter) {
  const int64_t exp = role.combatExp, worldExp = role.worldExp;
  if (kind == 1) {
    return AllMet({{role.jingMax, 888, "精最大值不够喔"},
                   {role.qiMax, 8888, "气最大值不够喔"},
                   {role.shenMax, 888, "神最大值不够喔"},
                   {exp, 10000000, "实战经验不足"},
                   {role.schoolSkill, 100, "门派技能等级不足"},
                   {Basic(role, 6).level, 100, ShortOf(6)},
                   {Basic(role, 8).level, 100, ShortOf(8)},
                   {Basic(role, 14).level, 100, ShortOf(14)},
                   {Basic(role, 13).level, 100, ShortOf(13)}});
  }
  if (art == 3862 || art == 3801) return true;
  if (art == 2203) {
    return AllMet({{Basic(role, 6).level, 100, "基本内功等级不足"},
                   {Basic(role, 14).level, 100, "拆招卸力等级不足"},
                   {exp, 1500000, "实战经验不足"},
                   {Basic(role, 13).level, 100, "闪躲踪跃等级不足"}});
  }
  const int64_t hours = int64_t(onlineCounter) * 75 / 3600;
  return AllMet({{art == 3972 ? hours : 1500, 1500, "你在线时间还不够喔！"},
                 {role.composure, 20, "定力不足"},
                 {role.agility, 25, "机敏不足"},
                 {Basic(role, 6).level, 100, "基本内功等级不足"},
                 {exp, 4000000, "实战经验不足"},
                 {worldExp, 27000, "江湖历练不足"}});
}

int32_t PracticeLevelCap(int32_t art) {
  if (std::ranges::find(kCap200, art) != std::end(kCap200)) return 200;
  if (std::ranges::find(kCap100, art) != std::end(kCap100)) return 100;
  return 0;
}

bool CheckLevelCap(int32_t art, int32_t level) {
  const int32_t cap = PracticeLevelCap(art);
  if (cap == 0 || level <= cap) return true;
  RuleNotice("武功等级过高，无法再练");
  return false;
}

int32_t PracticeWeaponClass(uint16_t weapon) {
  if (weapon >= kFirstGun && weapon < kFirstGun + int32_t(std::size(kGunClasses)))
    return kGunClasses[weapon - kFirstGun];
  const uint8_t kind = ItemKindOf(weapon);
  return kind < std::size(kKindClasses) ? kKindClasses[kind] : kind;
}

int32_t PracticeRoute(const Twb_Role& role, int32_t art, int32_t level) {
  const std::vector<int32_t> list = BasicsOfArt(art);
  if (list.empty()) return 0;
  const uint16_t weapon = role.equip[size_t(Twb_Role::kWeaponSlot)].id;
  const int32_t found = weapon != 0 ? ArmedRoute(role, list, weapon) : UnarmedRoute(role, list);
  if (found == -2) {
    RuleNotice("练习武功必须搭配相对应的武器");
    return 0;
  }
  if (found < 0) {
    RuleNotice("无符合的基本武功");
    return 0;
  }
  if (role.martialSlots[size_t(found - 1)] == 0) {
    RuleNotice("必须先装备该武功才可以练习");
    return 0;
  }
  if (role.HasItem(kRouteWaiver, 0, 1)) return found;
  if (level < 195 && level / 3.0 > Basic(role, found).level / 2.0) {
    RuleNotice("基本武功等级不足");
    return 0;
  }
  if (uint64_t(role.combatExp) < uint64_t(int64_t(level) * level * 5)) {
    RuleNotice("实战经验不足");
    return 0;
  }
  return found;
}
