// The own role's attribute codes: the field behind each code with its range, the setters with
// their watches (jing, inner force, study-point banking) and the battle notice, the extended
// code space of the rules, and the comparisons by code.
#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <type_traits>
#include <variant>

#include "base/errors.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "net/msg_sender.h"
#include "net/requests_role.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/battle_running.h"

namespace {

// Values of the own man's player record that have a code.
enum class PlayerValue : uint8_t { kSchool, kOrgId, kOrgRank };

// The field of a code: a member of the record, or a value of the player record.
using MemberField = std::variant<uint8_t Twb_Role::*, uint16_t Twb_Role::*, int16_t Twb_Role::*,
                                 int32_t Twb_Role::*, uint32_t Twb_Role::*, PlayerValue>;
// The same once resolved on a role: also the array elements of the extended codes.
using FieldRef =
    std::variant<std::monostate, uint8_t*, uint16_t*, int16_t*, int32_t*, uint32_t*, PlayerValue>;

// Ties one code to its field. Two codes must not share a row's code value, because the lookup
// built from these rows keeps the later one.
struct AttributeRow {
  uint8_t code;
  MemberField field;
};

// Codes without a row (29, 53 among them) have no field.
constexpr AttributeRow kAttributeRows[] = {
    {21, &Twb_Role::jingMax},      {22, &Twb_Role::jing},
    {23, &Twb_Role::qiMax},        {24, &Twb_Role::qi},
    {25, &Twb_Role::shenMax},      {26, &Twb_Role::shen},
    {27, &Twb_Role::innerForce},   {28, &Twb_Role::innerForceMax},
    {30, &Twb_Role::strength},     {31, &Twb_Role::courage},
    {32, &Twb_Role::insight},      {33, &Twb_Role::fortune},
    {34, &Twb_Role::composure},    {35, &Twb_Role::agility},
    {36, &Twb_Role::constitution}, {37, &Twb_Role::castrated},
    {40, &Twb_Role::studyPoints},  {41, &Twb_Role::attr41},
    {42, &Twb_Role::attr42},       {43, &Twb_Role::combatExp},
    {44, &Twb_Role::attr44},       {45, &Twb_Role::attr45},
    {46, &Twb_Role::attr46},       {47, &Twb_Role::weaponPower},
    {48, &Twb_Role::armourPower},  {50, &Twb_Role::load},
    {51, &Twb_Role::attr51},       {52, &Twb_Role::satiety},
    {54, &Twb_Role::hydration},    {55, &Twb_Role::baleful},
    {56, &Twb_Role::pkValue},      {57, &Twb_Role::attr57},
    {58, &Twb_Role::attr58},       {60, &Twb_Role::money},
    {61, &Twb_Role::fame},         {64, &Twb_Role::sex},
    {65, PlayerValue::kSchool},    {66, &Twb_Role::masterId},
    {67, &Twb_Role::spouseId},     {68, &Twb_Role::worldExp},
    {69, &Twb_Role::morality},     {70, PlayerValue::kOrgId},
    {73, &Twb_Role::schoolSkill},  {74, &Twb_Role::level},
    {75, PlayerValue::kOrgRank},   {80, &Twb_Role::attr80},
    {81, &Twb_Role::partnerId},    {82, &Twb_Role::cooperation},
    {83, &Twb_Role::attr83},       {84, &Twb_Role::rapport},
    {170, &Twb_Role::literacy},    {171, &Twb_Role::literacyExp},
    {172, &Twb_Role::trading},     {173, &Twb_Role::tradingExp},
    {175, &Twb_Role::attr175},     {180, &Twb_Role::skillCount},
    {230, &Twb_Role::roleKind},    {231, &Twb_Role::look},
    {238, &Twb_Role::attr238},     {239, &Twb_Role::attr239},
    {245, &Twb_Role::attr245},     {246, &Twb_Role::apprenticeCount},
    {247, &Twb_Role::attr247},     {248, &Twb_Role::attr248},
    {249, &Twb_Role::attr249},     {250, &Twb_Role::orgRecommendCount},
    {251, &Twb_Role::attr251},     {252, &Twb_Role::attr252},
    {253, &Twb_Role::attr253},     {254, &Twb_Role::attr254},
    {255, &Twb_Role::attr255},
};

// The row of each code, -1 for none.
constexpr std::array<int8_t, 256> kAttributeRowOfCode = [] {
  // The index is built at compile time, so a lookup by code costs one array read instead of a
  // search. Row numbers are held as int8_t, which leaves room for at most 128 rows.
  std::array<int8_t, 256> rows{};
  // Without this fill, a code that has no row would read as row 0 and land on jingMax.
  rows.fill(-1);
  for (size_t i = 0; i < std::size(kAttributeRows); ++i) rows[kAttributeRows[i].code] = int8_t(i);
  return rows;
}();

// Has no row: SetCodedValue writes carryBonus for it, while CompareAttribute reads
// GetCarryWeight().
constexpr int32_t kCarryCapacityCode = 53;
// Singled out in CompareAttribute, which compares it over the full unsigned 32-bit range.
constexpr int32_t kCombatExpCode = 43;

// The extended code space beside the plain rows.
constexpr int32_t kMartialSlotCodes = 85, kBasicSkillCodes = 100, kLifeSkillCodes = 190;

// Returns null both for a code outside 0 to 255 and for one without a row, so callers need just
// one test.
const AttributeRow* AttributeRowOf(int32_t code) {
  if (code < 0 || code > 255 || kAttributeRowOfCode[size_t(code)] < 0) return nullptr;
  return &kAttributeRows[size_t(kAttributeRowOfCode[size_t(code)])];
}

// Turns a table entry into something that can be read or written on this role. A record member
// becomes a pointer into the role, so the result must not outlive it; a player value stays a tag,
// because it is reached through getters and setters.
FieldRef ResolveAttributeField(Twb_Role& role, const MemberField& field) {
  return std::visit(
      [&](auto member) -> FieldRef {
        if constexpr (std::is_same_v<decltype(member), PlayerValue>) {
          return member;
        } else {
          return &(role.*member);
        }
      },
      field);
}

// An unknown code gives the empty alternative, which a store ignores and a load reads as 0.
FieldRef PlainAttributeField(Twb_Role& role, int32_t code) {
  const AttributeRow* row = AttributeRowOf(code);
  return row ? ResolveAttributeField(role, row->field) : FieldRef{};
}

// A folded code of the extended space: the martial slots, the basic and the life skills, then
// the plain rows.
FieldRef ExtendedAttributeField(Twb_Role& role, int32_t code) {
  // Codes 85 to 99 are the fifteen martial slots; code 90, for instance, is martialSlots[5].
  if (code >= kMartialSlotCodes && code < kMartialSlotCodes + 15) {
    return &role.martialSlots[size_t(code - kMartialSlotCodes)];
  }
  // Two codes per skill, level on the even one and experience on the odd one. Code 113 gives (113
  // - 100) / 2 = 6 and is odd, so it is basicSkills[6].exp. The parity test works because the base
  // code is even.
  if (code >= kBasicSkillCodes && code < kBasicSkillCodes + 30) {
    BasicSkill& skill = role.basicSkills[size_t((code - kBasicSkillCodes) / 2)];
    return code % 2 == 0 ? FieldRef(&skill.level) : FieldRef(&skill.exp);
  }
  // Same pairing over codes 190 to 211, which cover lifeSkills[0] to lifeSkills[10].
  if (code >= kLifeSkillCodes && code < kLifeSkillCodes + 22) {
    LifeSkill& skill = role.lifeSkills[size_t((code - kLifeSkillCodes) / 2)];
    return code % 2 == 0 ? FieldRef(&skill.level) : FieldRef(&skill.exp);
  }
  return PlainAttributeField(role, code);
}

// Common exit for values and indexes that do not fit. It does not return, so callers need no path
// after it.
[[noreturn]] void AttributeOutOfRange(const char* what, int32_t code, int64_t value) {
  char text[96];
  std::snprintf(text, sizeof text, "%s %d: %lld outside the field", what, code,
                static_cast<long long>(value));
  throw RangeError(text);
}

// Narrows a value to the type of its field and throws instead of wrapping: 65536 for a uint16_t
// field raises RangeError rather than storing 0. The check comes before the assignment, so a
// refused value leaves the field as it was.
template <class T>
T FitAttribute(int32_t code, int64_t value) {
  if (value < int64_t(std::numeric_limits<T>::min()) ||
      value > int64_t(std::numeric_limits<T>::max())) {
    AttributeOutOfRange("attribute", code, value);
  }
  return T(value);
}

// Writes through whichever alternative the reference holds. With the empty alternative nothing
// happens, and the value is not even range-checked.
void StoreAttributeField(Twb_Role& role, const FieldRef& field, int32_t code, int64_t value) {
  std::visit(
      [&](auto target) {
        using Target = decltype(target);
        if constexpr (std::is_same_v<Target, PlayerValue>) {
          // Player values are limited to 16 unsigned bits here, in step with the two unsigned
          // bytes AttributeWireOf reports for them.
          const uint16_t word = FitAttribute<uint16_t>(code, value);
          if (target == PlayerValue::kSchool) role.SetSchool(word);
          if (target == PlayerValue::kOrgId) role.SetOrgId(word);
          if (target == PlayerValue::kOrgRank) role.SetOrgRank(word);
        } else if constexpr (!std::is_same_v<Target, std::monostate>) {
          *target = FitAttribute<std::remove_pointer_t<Target>>(code, value);
        }
      },
      field);
}

// Widens to 64 bits, so signed and unsigned fields keep their exact value for the comparison that
// follows.
int64_t LoadAttributeField(const Twb_Role& role, const FieldRef& field) {
  return std::visit(
      [&](auto source) -> int64_t {
        using Source = decltype(source);
        if constexpr (std::is_same_v<Source, PlayerValue>) {
          if (source == PlayerValue::kSchool) return role.GetSchool();
          if (source == PlayerValue::kOrgId) return role.GetOrgId();
          return role.GetOrgRank();
        } else if constexpr (std::is_same_v<Source, std::monostate>) {
          return 0;
        } else {
          return *source;
        }
      },
      field);
}

// Operators are 0 for at least, 1 for below, 2 for equal and 3 for different; another operator
// makes the test fail. Both sides are 64 bits wide, so no sign conversion can disturb the result.
bool CompareByOperator(int64_t value, int32_t op, int64_t operand) {
  switch (op) {
    case 0:
      return value >= operand;
    case 1:
      return value < operand;
    case 2:
      return value == operand;
    case 3:
      return value != operand;
    default:
      return false;
  }
}

// Stays silent outside a battle, so setters may call it after each change without checking first.
void NotifyBattleOfValues() {
  if (BattleRunning()) Reach<BattlePort>().SetRoleValuesChanged();
}

// Study-point banking: with enough points and the book item at hand, the book is used and the
// points it holds are taken off.
struct StudyBankRow {
  uint16_t points;
  uint16_t item;
};
// The order is the priority: the first row with enough points and its item present is used, even
// if a later row would take more.
constexpr StudyBankRow kStudyBankRows[] = {
    {10000, 58264}, {25000, 63523}, {65200, 58181}, {65200, 48026}};
// More than this must have passed since the last banking; a gap of exactly 7000 ms still waits.
constexpr uint32_t kStudyBankIntervalMs = 7000;

// Runs after studyPoints has been stored and uses at most one book per call. With 26000 points, no
// item 58264 but item 63523 at hand, the second row applies and 1000 points remain.
void BankStudyPoints(Twb_Role& role) {
  if (!Reach<ShellPort>().AutoBankingOn() || !BattleRunning()) return;
  if (wb_NowTime - role.lastBankTime <= kStudyBankIntervalMs) return;
  for (const StudyBankRow& row : kStudyBankRows) {
    uint16_t value = 0;
    uint8_t variant = 0;
    // The points test has to come first, because FindToolSlot marks a bag-4 piece as in use when
    // it finds one. Swapped, a book could be marked without being used.
    if (role.studyPoints < row.points || !role.FindToolSlot(row.item, value, variant)) continue;
    if (auto* sender = RoleSender()) sender->SendUseItem(row.item, value, variant, 1);
    // Cannot go below zero, since the row was skipped if the points were fewer than it takes.
    role.studyPoints = uint16_t(role.studyPoints - row.points);
    role.lastBankTime = wb_NowTime;
    return;
  }
}

// The shortcut pages refill a low jing while the role trains; the refill's own answers only
// count down.
void WatchJingForItems(Twb_Role& role) {
  // While the count is above zero, a jing change uses up one count and skips the refill check,
  // which keeps a refill from setting off the next one.
  if (role.jingSkipCount > 0) {
    --role.jingSkipCount;
    return;
  }
  if ((role.trainMode == 1 || role.trainMode == 2) && role.IsJingRefillDue(role.jing)) {
    role.AutoRefillJing();
  }
}

// Battle kinds in which the children never use items for the role.
constexpr uint8_t kBattlesWithoutChildItems[] = {6, 10, 11, 13, 15, 18, 19, 32};

// Asks the children to feed the role once inner force is at or below their limit. The switch and
// the running battle are checked before the battle kind is asked for.
void WatchInnerForceForChildren(const Twb_Role& role) {
  const ChildItemUse child = Reach<SocietyPort>().ChildItems();
  if (!child.on || !BattleRunning()) return;
  const uint8_t kind = Reach<BattlePort>().BattleKind();
  for (uint8_t barred : kBattlesWithoutChildItems) {
    if (kind == barred) return;
  }
  if (role.innerForce <= child.innerForceLimit) {
    Reach<SocietyPort>().FeedOwner(27, role.innerForce, child.innerForceLimit);
  }
}

}  // namespace

// Tells how many bytes a code's value takes and whether it is signed, derived from the field's own
// type, so changing a member's type in the record changes the answer too. A code without a row
// gives a default AttributeWire.
Twb_Role::AttributeWire Twb_Role::AttributeWireOf(int32_t code) {
  const AttributeRow* row = AttributeRowOf(code);
  if (!row) return {};
  return std::visit(
      [](auto member) -> AttributeWire {
        if constexpr (std::is_same_v<decltype(member), PlayerValue>) {
          return {2, false};
        } else {
          using T = std::remove_reference_t<decltype(std::declval<Twb_Role&>().*member)>;
          return {uint8_t(sizeof(T)), std::is_signed_v<T>};
        }
      },
      row->field);
}

// Plain store: no watches and no battle notice. It knows the table rows alone, so a code of the
// extended space such as 85 is ignored here.
void Twb_Role::StoreAttribute(int32_t code, int64_t value) {
  StoreAttributeField(*this, PlainAttributeField(*this, code), code, value);
}

// Stores first and then runs the watch of the code, as the watches read the new value from the
// role. The battle is told last, after banking may have lowered the study points again. If the
// value does not fit, the throw skips both the watch and the notice.
void Twb_Role::SetAttribute(int32_t code, int64_t value) {
  StoreAttribute(code, value);
  switch (code) {
    case 22:
      WatchJingForItems(*this);
      break;
    case 27:
      WatchInnerForceForChildren(*this);
      break;
    case 40:
      BankStudyPoints(*this);
      break;
    case 56:
      ShowPkValueOnOwnMan();
      break;
    default:
      break;
  }
  NotifyBattleOfValues();
}

// Handles conditions (62) and martial slots (85); with another code nothing is stored, though a
// running battle is still notified. The index is checked before the value, and either failing
// throws before the array changes.
void Twb_Role::SetIndexedAttribute(uint8_t code, uint8_t index, int64_t value) {
  if (code == 62) {
    if (index >= conditions.size()) AttributeOutOfRange("condition", index, value);
    conditions[index] = FitAttribute<int16_t>(code, value);
    // The look depends on the conditions, so it is refreshed after the new one is in place.
    UpdateConditionLook();
  } else if (code == kMartialSlotCodes) {
    if (index >= martialSlots.size()) AttributeOutOfRange("martial slot", index, value);
    martialSlots[index] = FitAttribute<uint16_t>(code, value);
  }
  NotifyBattleOfValues();
}

// Picks a field by code, list index and sub-code. An unknown code or sub-code leaves the reference
// empty, so neither index nor value is checked and the store does nothing.
void Twb_Role::SetSkillAttribute(uint8_t code, uint8_t index, int64_t value, uint8_t sub) {
  // The entry is looked at only when the code and sub-code name one of its fields.
  const auto entry = [&](auto& list) -> auto& {
    if (index >= list.size()) AttributeOutOfRange("skill entry", index, value);
    return list[index];
  };
  FieldRef field;
  if (code == kBasicSkillCodes && (sub == 1 || sub == 2)) {
    BasicSkill& skill = entry(basicSkills);
    field = sub == 1 ? FieldRef(&skill.level) : FieldRef(&skill.exp);
  } else if (code == 181 && sub >= 1 && sub <= 4) {
    RoleSkill& skill = entry(skills);
    // Ordered by sub-code, 1 to 4, hence the sub - 1 below; reordering the entries would send
    // values to the wrong field.
    constexpr FieldRef (*kFields[])(RoleSkill&) = {
        [](RoleSkill& s) { return FieldRef(&s.slotByte); },
        [](RoleSkill& s) { return FieldRef(&s.level); },
        [](RoleSkill& s) { return FieldRef(&s.exp); },
        [](RoleSkill& s) { return FieldRef(&s.id); },
    };
    field = kFields[sub - 1](skill);
  } else if (code == kLifeSkillCodes && (sub == 1 || sub == 2)) {
    LifeSkill& skill = entry(lifeSkills);
    field = sub == 1 ? FieldRef(&skill.level) : FieldRef(&skill.exp);
  }
  StoreAttributeField(*this, field, code, value);
  NotifyBattleOfValues();
}

// Moves scattered codes into the basic-skill block and returns others unchanged. Code 131 becomes
// 117, which is basicSkills[8].exp. Apply it once per code: 144 becomes 120, and a second pass
// would turn that into 110, a different skill.
int32_t Twb_Role::MapAttributeCode(int32_t code) {
  // Extended codes that address the basic skills 5-14 (codes 110-129).
  struct Fold {
    int32_t first, last, shift;
  };
  constexpr Fold kFolds[] = {{120, 125, 10}, {130, 133, 14}, {144, 145, 24}, {155, 162, 33}};
  for (const Fold& f : kFolds) {
    if (code >= f.first && code <= f.last) return code - f.shift;
  }
  return code;
}

// Writes by extended code without watches or a battle notice, unlike SetAttribute.
void Twb_Role::SetCodedValue(int32_t code, int64_t value) {
  code = MapAttributeCode(code);
  if (code == kCarryCapacityCode) {
    carryBonus = FitAttribute<uint16_t>(code, value);
    return;
  }
  StoreAttributeField(*this, ExtendedAttributeField(*this, code), code, value);
}

bool Twb_Role::CompareAttribute(int32_t code, int32_t op, int64_t value) const {
  code = MapAttributeCode(code);
  if (code == kCarryCapacityCode) return CompareSigned(GetCarryWeight(), op, value);
  // Taken out before the general path, which throws for values above 2147483647; an experience of
  // 3000000000 compares correctly here.
  if (code == kCombatExpCode) {
    if (op < 0) throw RangeError("CompareAttribute: negative operator on combat experience");
    return CompareUnsigned(combatExp, op, value);
  }
  // Only read through the reference.
  const FieldRef field = ExtendedAttributeField(const_cast<Twb_Role&>(*this), code);
  // A code without a field fails with each operator, including 3 for different.
  if (std::holds_alternative<std::monostate>(field)) return false;
  const int64_t current = LoadAttributeField(*this, field);
  // The unsigned 32-bit values compare as signed ones and must fit them.
  if (current > std::numeric_limits<int32_t>::max())
    AttributeOutOfRange("compared attribute", code, current);
  return CompareSigned(int32_t(current), op, value);
}

bool Twb_Role::CompareSigned(int32_t value, int32_t op, int64_t operand) {
  return CompareByOperator(value, op, operand);
}

bool Twb_Role::CompareUnsigned(uint32_t value, int32_t op, int64_t operand) {
  return CompareByOperator(value, op, operand);
}

// A sum below zero becomes 0, so 5 with -8 gives 0. The addition is done in 64 bits, because a
// 32-bit one could overflow before the check; on a throw the field keeps its value.
void Twb_Role::AddClampedInt(int32_t& field, int32_t amount) {
  const int64_t sum = int64_t(field) + amount;
  // The sum itself must fit 32 bits, on either side, before it is clamped at zero.
  if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min())
    AttributeOutOfRange("clamped sum", 0, sum);
  field = sum < 0 ? 0 : int32_t(sum);
}

// Needs no lower check, as a negative sum becomes 0 anyway. Above the range it throws rather than
// saturating: 65530 plus 10 is refused, not cut to 65535.
void Twb_Role::AddClampedWord(uint16_t& field, int32_t amount) {
  const int64_t sum = int64_t(field) + amount;
  if (sum > std::numeric_limits<uint16_t>::max()) AttributeOutOfRange("clamped sum", 0, sum);
  field = sum < 0 ? 0 : uint16_t(sum);
}
