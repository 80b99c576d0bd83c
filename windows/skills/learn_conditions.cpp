/*
 * Checks the learning conditions a master enters for an art and turns them into a request body. An
 * art's coefficient gives its strength tier, and the tier, the art's related basic art and the
 * finishing move list decide which minimums CheckConditions demands before it compares each value
 * with the master's own. One condition index from 0 to 25 runs through the labels, refusals, own
 * values, editor texts, record and body, so these must keep the same order.
 */
#include "windows/skills/learn_conditions.h"

#include <algorithm>

#include "base/byte_order.h"
#include "windows/skills/teaching_rules.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"
#include "world/skills/skill_records.h"

namespace {

constexpr std::array<const char*, kConditions> kConditionLabels = {
    "基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法", "基本内功", "基本刺术",
    "基本身法", "基本毒术", "基本医术", "基本阵法", "搏击格斗", "闪躲踪跃", "拆招卸力",
    "基本暗器", "读书识字", "臂力",     "胆识",     "悟性",     "福缘",     "定力",
    "机敏",     "根骨",     "名声",     "江湖历练", "实战经验"};
// Basic art 12 is spelt differently here than among the basic arts; kept as the game shows it.
constexpr std::array<const char*, kConditions> kConditionRefusals = {
    "你设定基本刀法的级数不能大于自己的级数", "你设定基本枪法的级数不能大于自己的级数",
    "你设定基本剑法的级数不能大于自己的级数", "你设定基本鞭法的级数不能大于自己的级数",
    "你设定基本棍法的级数不能大于自己的级数", "你设定基本内功的级数不能大于自己的级数",
    "你设定基本刺术的级数不能大于自己的级数", "你设定基本身法的级数不能大于自己的级数",
    "你设定基本毒术的级数不能大于自己的级数", "你设定基本医术的级数不能大于自己的级数",
    "你设定基本阵法的级数不能大于自己的级数", "你设定搏击格斗的级数不能大于自己的级数",
    "你设定闪躲跳跃的级数不能大于自己的级数", "你设定拆招卸力的级数不能大于自己的级数",
    "你设定基本暗器的级数不能大于自己的级数", "你设定读书识字的级数不能大于自己的级数",
    "你设定臂力的级数不能大于自己的级数",     "你设定胆识的级数不能大于自己的级数",
    "你设定悟性的级数不能大于自己的级数",     "你设定福缘的级数不能大于自己的级数",
    "你设定定力的级数不能大于自己的级数",     "你设定机敏的级数不能大于自己的级数",
    "你设定根骨的级数不能大于自己的级数",     "你设定名声的级数不能大于自己的级数",
    "你设定江湖历练的级数不能大于自己的级数", "你设定实战经验不能大于自己的实战经验"};

constexpr std::array<uint16_t, 37> kFinishingMoves = {
    1005, 1026, 1040, 1104, 1107, 1209, 1210, 1301, 1302, 1304, 1512, 1521, 2301,
    2309, 2504, 2605, 2618, 2620, 2708, 3108, 3205, 3301, 3601, 3602, 3603, 3607,
    3616, 3800, 3812, 3830, 3845, 3859, 3862, 3869, 3874, 3879, 3898};

// Indexed by tier; tier 0 asks for nothing.
constexpr uint32_t kTierCombatExp[4] = {0, 2000000, 4000000, 8000000};
constexpr int64_t kStrongBasicLevel = 80;
// The finishing move's own check asks less than its notice names.
constexpr int64_t kFinishingCombatExp = 5000000;
constexpr uint16_t kPlainArtsUpTo = 10000;

// The master's own value of a condition.
int64_t OwnValue(size_t index) {
  // Without a role each own value is 0, so a condition above 0 is refused.
  if (!wb_Role1) return 0;
  const Twb_Role& role = *wb_Role1;
  if (index < kBasicArts) return role.basicSkills[index].level;
  switch (index) {
    case 15:
      return role.literacy;
    case 16:
      return role.strength;
    case 17:
      return role.courage;
    case 18:
      return role.insight;
    case 19:
      return role.fortune;
    case 20:
      return role.composure;
    case 21:
      return role.agility;
    case 22:
      return role.constitution;
    case 23:
      return role.fame;
    case 24:
      return role.worldExp;
    // Stands for index 25, combat experience; CheckOwnValue turns away higher indices before
    // calling.
    default:
      return role.combatExp;
  }
}

// The editor's number; the editors take up to 8 digits, so it fits 32 bits.
int64_t ValueOf(const std::string& text) {
  int64_t value = 0;
  for (const char c : text) {
    // Reading stops at the first character that is no digit: "12a4" gives 12, and empty text or a
    // leading minus gives 0, so the result is not negative.
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

const char* ConditionLabel(size_t index) {
  return index < kConditionLabels.size() ? kConditionLabels[index] : "";
}

std::string CheckOwnValue(size_t index, int64_t value) {
  // A value equal to the master's own passes.
  if (index >= kConditions || value <= OwnValue(index)) return {};
  return kConditionRefusals[index];
}

int32_t StrengthTier(double x) {
  // The bounds differ in kind: exactly 31 is tier 3 and exactly 21 is tier 1, but exactly 25 is
  // still tier 1 and 25.5 is tier 2.
  if (x >= 31) return 3;
  if (x > 25) return 2;
  if (x >= 21) return 1;
  return 0;
}

uint32_t TierCombatExp(int32_t tier) {
  return tier >= 0 && tier <= 3 ? kTierCombatExp[tier] : 0;
}

std::optional<double> ArtCoefficient(const TeachingData& data, uint16_t art, uint16_t plainUpTo) {
  if (art <= plainUpTo) return SkillData().GetKFStrength(art, 100);
  uint8_t strength = 0;
  if (!data.OwnArtStrengthOf(art, strength)) return std::nullopt;
  return double(strength);
}

bool IsFinishingMove(uint16_t art) {
  return std::find(kFinishingMoves.begin(), kFinishingMoves.end(), art) != kFinishingMoves.end();
}

uint8_t RelatedBasicArt(uint16_t art) {
  const NQV_KFManager& skills = SkillData();
  if (art > kPlainArtsUpTo) {
    // For arts above 10000 the row found for art * 100 is itself the condition index, used without
    // subtracting 1.
    const int32_t category = skills.IndexOfKF(int32_t(art) * 100);
    return category >= 0 && category < int32_t(kBasicArts) ? uint8_t(category) : 0;
  }
  const int32_t row = skills.IndexOfKF(art);
  if (row < 0 || !KFAtr || size_t(row) >= KFAtr->size()) return 0;
  // Categories in the table count from 1, so the first one between 1 and 15 is lowered by one:
  // category 5 gives index 4. The 0 returned when none fits is also the index of the first basic
  // art.
  for (const uint8_t category : (*KFAtr)[size_t(row)].categories) {
    if (category >= 1 && category <= kBasicArts) return uint8_t(category - 1);
  }
  return 0;
}

ConditionCheck CheckConditions(std::array<std::string, kConditions>& texts, uint16_t art,
                               int32_t tier, uint8_t related, TeachCondition& record) {
  // An empty text counts as 0 here, so a tier from 1 to 3 cannot be passed by leaving the combat
  // field blank. related indexes texts directly and must be below kConditions.
  const int64_t combat = ValueOf(texts[kCombatCondition]);
  const int64_t basic = ValueOf(texts[related]);
  // Both minimums must hold: 8000000 combat experience with basic level 79 is refused, with level
  // 80 it passes.
  if (tier == 3 && (combat < kTierCombatExp[3] || basic < kStrongBasicLevel)) {
    return {"依据此武功的强度系数 实战经验条件设定需大于8000000,相对应的基本武功条件设定需大于80级",
            {}};
  }
  if (tier == 2 && combat < kTierCombatExp[2]) {
    return {"依据此武功的强度系数 实战经验条件设定需大于4000000", {}};
  }
  if (tier == 1 && combat < kTierCombatExp[1]) {
    return {"依据此武功的强度系数 实战经验条件设定需大于2000000", {}};
  }
  // Applies on top of the tier's minimums, so a finishing move of tier 0 still needs both values.
  if (IsFinishingMove(art)) {
    if (basic < kStrongBasicLevel) return {"必杀技 相对应基本武功条件设定需大于80级", {}};
    if (combat < kFinishingCombatExp) return {"必杀技 实战经验条件设定需大于8000000", {}};
  }
  ConditionCheck check;
  for (size_t d = 0; d < kConditions; ++d) {
    if (texts[d].empty()) continue;
    const int64_t value = ValueOf(texts[d]);
    // The first value above the master's own ends the check with an empty body, but the values
    // before it stay in the record and their editors keep the rewritten text.
    check.refusal = CheckOwnValue(d, value);
    if (!check.refusal.empty()) {
      check.body.clear();
      return check;
    }
    record.values[d] = int32_t(value);
    // Drops leading zeros and trailing characters, so "007" becomes "7" and the editor shows what
    // is sent.
    texts[d] = std::to_string(value);
    // Strength, index 16, set to 30 adds the bytes 10 1E 00 00 00 in hexadecimal, the value with
    // its low byte first.
    check.body += char(d);
    AppendLe32(check.body, uint32_t(value));
  }
  return check;
}
