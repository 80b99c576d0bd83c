// The learning check: the first condition of an art's learning record that the own role does
// not meet, as the text the study window shows instead of sending its request.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/byte_order.h"
#include "base/item_table.h"
#include "base/port.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/text_checks.h"
#include "world/skills/kf_manager.h"

namespace {

// Offsets of the record's fields.
constexpr size_t kArtAt = 1, kSchoolAt = 4, kSexRuleAt = 6, kLowestMoralityAt = 7,
                 kHighestMoralityAt = 9, kForbiddenAt = 11, kSkillCodesAt = 12, kSkillLevelsAt = 15,
                 kBasicNumbersAt = 18, kBasicLevelsAt = 20, kPrerequisitesAt = 24,
                 kPrerequisiteLevelsAt = 30, kAttributeCodesAt = 36, kAttributeValuesAt = 46,
                 kLowestItemAt = 78, kHighestItemAt = 82;
constexpr int kSkillCodes = 3, kBasicNumbers = 2, kPrerequisites = 3, kAttributes = 8;
constexpr size_t kItemNameBytes = 68;
constexpr int32_t kItemBag = 3;

// The arts a castrated role may not learn under rule 2.
constexpr std::array<uint16_t, 56> kBarredToCastrated = {
    1001, 1002, 1008, 1011, 1014, 1017, 1018, 1019, 1027, 1028, 1029, 1033, 1040, 1046,
    1101, 1102, 1107, 1110, 1112, 1114, 1121, 1201, 1504, 1520, 1702, 2202, 2206, 2212,
    2300, 2301, 2302, 2303, 2304, 2305, 2306, 2307, 2308, 2606, 2618, 2619, 2702, 3008,
    3101, 3107, 3402, 3406, 3407, 3408, 3409, 3501, 3502, 3800, 3842, 3848, 3858, 3891};

// The values are the record's own bytes. 0 is a real rule that demands sex 1, so a zeroed byte
// does not mean "no condition".
enum SexRule : uint8_t { kOnlySex1 = 0, kOnlySex2 = 1, kBarredList = 2, kOnlyCastrated = 3 };

// The bytes are little-endian and the top bit becomes the sign: FF FF reads as -1, so a morality
// limit can be negative.
int16_t I16At(const KFLearnRec& r, size_t at) {
  return int16_t(LoadLe16(r.bytes.data() + at));
}
uint16_t U16At(const KFLearnRec& r, size_t at) {
  return LoadLe16(r.bytes.data() + at);
}
// The cast keeps the byte in 0-255, so that code 170 compares equal to the uint8_t codes of the
// tables.
uint8_t ByteAt(const KFLearnRec& r, size_t at) {
  return uint8_t(r.bytes[at]);
}
int32_t I32At(const KFLearnRec& r, size_t at) {
  return LoadLeI32(r.bytes.data() + at);
}

// snprintf holds the line to 95 bytes and a terminator and cuts a longer text. With the grade,
// "臂力等级需要" and 20 give "臂力等级需要20级".
std::string Numbered(const char* text, int64_t value, bool withGrade) {
  char line[96];
  std::snprintf(line, sizeof line, withGrade ? "%s%lld级" : "%s%lld", text, (long long)value);
  return line;
}

// A skill code the record names: the role's value and the text of its requirement and of its
// ban.
struct SkillCode {
  uint8_t code;
  // A lambda without captures converts to this plain function pointer, which lets the table be
  // constexpr.
  int32_t (*value)(const Twb_Role&);
  const char* required;
  const char* forbidden;
};
// One table serves two opposite conditions: SkillCodeText uses `required` when the role's value is
// too low, ForbiddenText uses `forbidden` when the value is above 0.
constexpr std::array<SkillCode, 3> kSkillCodeTable{{
    {73, [](const Twb_Role& r) { return int32_t(r.schoolSkill); }, "门派技能等级需要",
     "不可以有门派技能"},
    {170, [](const Twb_Role& r) { return int32_t(r.literacy); }, "读书识字等级需要",
     "不可以有读书识字技能"},
    {172, [](const Twb_Role& r) { return int32_t(r.trading); }, "交易之道等级需要",
     "不可以有交易之道技能"},
}};
// Null for a code that is not in the table, 0 included; both callers take null as "no condition".
const SkillCode* FindSkillCode(uint8_t code) {
  const auto found = std::ranges::find(kSkillCodeTable, code, &SkillCode::code);
  return found == kSkillCodeTable.end() ? nullptr : &*found;
}

// Indexed by the record's number minus 1, the same index as the role's basicSkills, so the order
// here must match the role's: number 3 reads index 2 of both.
constexpr std::array<const char*, 15> kBasicTexts = {
    "基本刀法等级需要", "基本枪法等级需要", "基本剑法等级需要", "基本鞭法等级需要",
    "基本棍法等级需要", "基本内功等级需要", "基本刺术等级需要", "基本轻功等级需要",
    "基本毒术等级需要", "基本医术等级需要", "基本阵法等级需要", "搏击格斗等级需要",
    "闪躲纵跃等级需要", "拆招卸力等级需要", "基本暗器等级需要"};

// How an attribute requirement compares: the record's value above the role's refuses; the
// unsigned ones only from 0 up; the PK value refuses a role above it; the art tendency refuses
// a role below it and names no number.
enum class Compare : uint8_t { kAtLeast, kAtLeastFromZero, kAtMost, kTendency };
struct AttributeNeed {
  uint8_t code;
  // 64 bits hold signed and unsigned 32-bit role values alike, so Refuses compares them with the
  // record's signed value without wrap-around.
  int64_t (*value)(const Twb_Role&);
  Compare compare;
  const char* text;
  bool withGrade;
};
// AttributeText skips a code that has no row here. `withGrade` goes with the texts that ask for a
// 等级; the plain amounts, such as experience or fame, end with the bare number.
constexpr std::array<AttributeNeed, 15> kAttributeTable{{
    {30, [](const Twb_Role& r) { return int64_t(r.strength); }, Compare::kAtLeast, "臂力等级需要",
     true},
    {31, [](const Twb_Role& r) { return int64_t(r.courage); }, Compare::kAtLeast, "胆识等级需要",
     true},
    {32, [](const Twb_Role& r) { return int64_t(r.insight); }, Compare::kAtLeast, "悟性等级需要",
     true},
    {33, [](const Twb_Role& r) { return int64_t(r.fortune); }, Compare::kAtLeast, "福缘等级需要",
     true},
    {34, [](const Twb_Role& r) { return int64_t(r.composure); }, Compare::kAtLeast, "定力等级需要",
     true},
    {35, [](const Twb_Role& r) { return int64_t(r.agility); }, Compare::kAtLeast, "机敏等级需要",
     true},
    {36, [](const Twb_Role& r) { return int64_t(r.constitution); }, Compare::kAtLeast,
     "根骨等级需要", true},
    {41, [](const Twb_Role& r) { return int64_t(r.attr41); }, Compare::kAtLeast, "攻击力等级需要",
     true},
    {42, [](const Twb_Role& r) { return int64_t(r.attr42); }, Compare::kAtLeast, "防御力等级需要",
     true},
    {43, [](const Twb_Role& r) { return int64_t(r.combatExp); }, Compare::kAtLeastFromZero,
     "实战经验需要", false},
    {55, [](const Twb_Role& r) { return int64_t(r.baleful); }, Compare::kAtLeast, "煞气需要",
     false},
    {56, [](const Twb_Role& r) { return int64_t(r.pkValue); }, Compare::kAtMost, "pk值不可高于",
     false},
    {61, [](const Twb_Role& r) { return int64_t(r.fame); }, Compare::kAtLeastFromZero, "名声需要",
     false},
    {68, [](const Twb_Role& r) { return int64_t(r.worldExp); }, Compare::kAtLeastFromZero,
     "江湖历练需要", false},
    {80, [](const Twb_Role& r) { return int64_t(r.attr80); }, Compare::kTendency,
     "武功顷向不符无法学习", false},
}};

// True means the role fails. A role exactly at the needed value passes in each mode: with kAtLeast
// and a need of 20, 19 is refused and 20 is not.
bool Refuses(Compare compare, int64_t need, int64_t role) {
  switch (compare) {
    case Compare::kAtLeast:
      return need > role;
    case Compare::kAtLeastFromZero:
      // A negative need never refuses here, whereas under kAtLeast a need of -5 still refuses a
      // role at -6.
      return need >= 0 && need > role;
    case Compare::kAtMost:
      return need < role;
    case Compare::kTendency:
      return role < need;
  }
  return false;
}

// An empty text means the rule is met; a rule byte of 4 or more puts no condition.
std::string SexRuleText(const KFLearnRec& r, const Twb_Role& role, uint16_t art) {
  const bool castrated = role.castrated == 1;
  switch (ByteAt(r, kSexRuleAt)) {
    case kOnlySex1:
      return role.sex != 1 ? "性别不符,无法学习" : "";
    case kOnlySex2:
      return role.sex != 2 ? "性别不符,无法学习" : "";
    case kBarredList:
      // Castration alone does not refuse under this rule: for a castrated role art 1001 is on the
      // list and refused, 1003 is not and passes.
      return castrated && std::ranges::find(kBarredToCastrated, art) != kBarredToCastrated.end()
                 ? "自宫者无法学习"
                 : "";
    case kOnlyCastrated:
      return castrated ? "" : "自宫者才可学习";
    default:
      return "";
  }
}

// Arts and levels lie in two parallel runs of 16-bit values: the second pair (i = 1) has its art
// at byte 26 and its level at byte 32. The first unmet pair gives the text.
std::string PrerequisiteText(const NQV_KFManager& data, const KFLearnRec& r, const Twb_Role& role) {
  for (int i = 0; i < kPrerequisites; ++i) {
    const uint16_t art = U16At(r, kPrerequisitesAt + 2 * i);
    // 0 marks an unused pair. The loop goes on, so a pair behind a gap still counts.
    if (art == 0) continue;
    const uint16_t level = U16At(r, kPrerequisiteLevelsAt + 2 * i);
    // Any slot holding the art at the level will do.
    const bool held = std::ranges::any_of(
        role.skills, [&](const RoleSkill& s) { return s.id == art && s.level >= level; });
    // The joined string is a temporary that lives until the call has returned, so its c_str()
    // stays valid inside Numbered. An art without a known name leaves only the "等级需要" part before
    // the number.
    if (!held) return Numbered((data.GetKFName(art) + "等级需要").c_str(), level, true);
  }
  return {};
}

// Each code byte pairs with the level byte three places after it: code at 12, level at 15. An
// unknown code is passed over and the next one is still checked.
std::string SkillCodeText(const KFLearnRec& r, const Twb_Role& role) {
  for (int i = 0; i < kSkillCodes; ++i) {
    const SkillCode* code = FindSkillCode(ByteAt(r, kSkillCodesAt + i));
    const uint8_t level = ByteAt(r, kSkillLevelsAt + i);
    if (code && code->value(role) < level) return Numbered(code->required, level, true);
  }
  return {};
}

std::string BasicSkillText(const KFLearnRec& r, const Twb_Role& role) {
  for (int i = 0; i < kBasicNumbers; ++i) {
    const uint8_t number = ByteAt(r, kBasicNumbersAt + i);
    // Numbers count from 1. 0 and numbers above 15 are skipped before `number - 1` is used as an
    // index, which would otherwise leave the text table.
    if (number == 0 || number > kBasicTexts.size()) continue;
    const uint16_t level = U16At(r, kBasicLevelsAt + 2 * i);
    if (role.basicSkills[number - 1u].level < level)
      return Numbered(kBasicTexts[number - 1u], level, true);
  }
  return {};
}

// Codes take one byte and values four, so the strides differ: entry 2 has its code at 36 + 2 = 38
// and its value at 46 + 8 = 54.
std::string AttributeText(const KFLearnRec& r, const Twb_Role& role) {
  for (int i = 0; i < kAttributes; ++i) {
    const uint8_t code = ByteAt(r, kAttributeCodesAt + i);
    const auto need = std::ranges::find(kAttributeTable, code, &AttributeNeed::code);
    if (need == kAttributeTable.end()) continue;
    const int32_t value = I32At(r, kAttributeValuesAt + 4 * size_t(i));
    if (!Refuses(need->compare, value, need->value(role))) continue;
    return need->compare == Compare::kTendency ? need->text
                                               : Numbered(need->text, value, need->withGrade);
  }
  return {};
}

// The reverse of SkillCodeText: having the skill at all refuses, and the record's level bytes play
// no part.
std::string ForbiddenText(const KFLearnRec& r, const Twb_Role& role) {
  const SkillCode* code = FindSkillCode(ByteAt(r, kForbiddenAt));
  return code && code->value(role) > 0 ? code->forbidden : "";
}

// Both limits are inclusive and have no "unset" value: a record with 0 and 0 admits only morality
// 0.
std::string MoralityText(const KFLearnRec& r, const Twb_Role& role) {
  const int16_t lowest = I16At(r, kLowestMoralityAt), highest = I16At(r, kHighestMoralityAt);
  if (role.morality > highest) return Numbered("善恶值不可高于", highest, false);
  if (role.morality < lowest) return Numbered("善恶值不可低于", lowest, false);
  return {};
}

// The item bag is scanned over its used length, so a piece behind an emptied slot still counts.
std::string ItemText(const KFLearnRec& r, const Twb_Role& role) {
  const int32_t lowest = I32At(r, kLowestItemAt), highest = I32At(r, kHighestItemAt);
  // A lowest id of 0 means that no item is asked for, whatever the highest id says.
  if (lowest == 0) return {};
  const auto& bag = role.bags[kItemBag];
  // The clamp keeps a negative or oversized length from moving the end of the scan outside the
  // bag's slots.
  const int32_t used = std::clamp(role.bagLen[kItemBag], 0, Twb_Role::kBagSlots);
  const bool held = std::any_of(bag.begin(), bag.begin() + used, [&](const ItemSlot& s) {
    // Any one item of the range is enough. The test against 0 keeps an emptied slot from matching
    // when the lowest id is negative.
    return s.id != 0 && s.id >= lowest && s.id <= highest;
  });
  if (held) return {};
  uint16_t index = 0;
  // Only the first item of the range is named, though each id up to the highest would satisfy the
  // check.
  return "缺少" + CutText(GetItemDef(uint16_t(lowest), index).Name(), kItemNameBytes);
}

}  // namespace

// The order of the checks decides what the player reads: a role that fails both the sex rule and a
// prerequisite sees only the sex text. Without an own role the answer is empty, as if nothing
// stood in the way.
std::string NQV_KFManager::CheckLearn(int32_t art) const {
  if (Reach<ChatPort>().LearningFromTeacher() || !wb_Role1) return {};
  // The first record with the id decides. U16At yields 0-65535, so an id outside that range finds
  // no record, and the cast to uint16_t further down loses nothing.
  const auto record =
      std::ranges::find_if(Learns, [art](const KFLearnRec& r) { return U16At(r, kArtAt) == art; });
  if (record == Learns.end()) return {};
  const KFLearnRec& r = *record;
  const Twb_Role& role = *wb_Role1;
  const uint16_t school = U16At(r, kSchoolAt);
  // School 0 in the record leaves the art open to every school.
  if (school != 0 && school != role.GetSchool()) return "门派不符,无法学习";
  if (std::string text = SexRuleText(r, role, uint16_t(art)); !text.empty()) return text;
  // This check needs the manager for art names and SexRuleText needs the art id, so neither fits
  // the two-argument signature of the checks in the loop below.
  if (std::string text = PrerequisiteText(*this, r, role); !text.empty()) return text;
  // The rest in record order, the first refusal ending the check.
  using Check = std::string (*)(const KFLearnRec&, const Twb_Role&);
  for (Check check :
       {SkillCodeText, BasicSkillText, AttributeText, ForbiddenText, MoralityText, ItemText}) {
    if (std::string text = check(r, role); !text.empty()) return text;
  }
  return {};
}
