/*
 * Decides whether the pack's working condition holds, choosing by its type a test of the role, its
 * pets, the calendar or the world. The condition must already be copied into the pack, and its
 * attribute hook installed, before Test is called. Tests that need the role fail without one,
 * while types not judged here pass. CompareOwnAttribute has the form of that hook and turns a
 * range error into a failed comparison.
 */
#include "world/scene/events/rusk_check.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "base/errors.h"
#include "base/file_log.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/faction_manager.h"
#include "world/role/own_role.h"
#include "world/role/role_routines.h"
#include "world/scene/effects/effect_context.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The types 22, 23-26 and 32 number the role's comparisons from 1 (1 >=, 2 <, 3 =, 4 <>).
bool CompareFromOne(int32_t value, int32_t op, int32_t operand) {
  // Operator 1 becomes 0 (>=) and 4 becomes 3 (<>). A value outside 1 to 4, such as the reset
  // value -1, makes the comparison fail.
  return op >= 1 && op <= 4 && Twb_Role::CompareSigned(value, op - 1, operand);
}

// Types 1-4 (all entries hold) and 11-14 (one entry holds): the attributes, the martial arts,
// then the items, each compared by `op` (0 >=, 1 <, 2 =, 3 <>).
bool TestRoleLists(const TRusk_EventPack& pack, const Twb_Role& role, bool all, int32_t op) {
  const TRusk_Condition& c = pack.WorkCondition;
  // Without an installed hook an attribute entry counts as not met.
  const auto attribute = [&](const CodeValue& e) {
    return pack.compareAttribute && pack.compareAttribute(e.code, op, e.value);
  };
  const auto skill = [&](const CodeValue2& e) {
    return role.CompareSkillLevel(e.code, op, e.value);
  };
  const auto item = [&](const CodeValue& e) { return role.HasItem(e.code, op, e.value); };
  // With three empty lists all_of holds and any_of does not, so such a condition passes as types
  // 1-4 and fails as types 11-14.
  if (all) {
    return std::all_of(c.AttrList.begin(), c.AttrList.end(), attribute) &&
           std::all_of(c.SkillList.begin(), c.SkillList.end(), skill) &&
           std::all_of(c.ItemList.begin(), c.ItemList.end(), item);
  }
  return std::any_of(c.AttrList.begin(), c.AttrList.end(), attribute) ||
         std::any_of(c.SkillList.begin(), c.SkillList.end(), skill) ||
         std::any_of(c.ItemList.begin(), c.ItemList.end(), item);
}

// Type 5: the nine values name, in their file order, equipment slots 1, 6, 5, 3, 4, 9, 2, 8, 7;
// they are tested in slot order. 0 asks nothing, 1 an empty slot, another value that item.
bool TestEquipment(const TRusk_Condition& c, const Twb_Role& role) {
  struct SlotValue {
    int32_t slot, value;
  };
  // Each pair is an equipment slot and an index into Equip: {2, 6} tests slot 2 against the
  // seventh value of the file.
  constexpr std::array<SlotValue, 9> kTestOrder = {
      {{1, 0}, {2, 6}, {3, 3}, {4, 4}, {6, 1}, {5, 2}, {8, 7}, {7, 8}, {9, 5}}};
  return std::all_of(kTestOrder.begin(), kTestOrder.end(), [&](const SlotValue& s) {
    const int16_t wanted = c.Equip[size_t(s.value)];
    const uint16_t worn = role.equip[size_t(s.slot)].id;
    // Equip is signed and worn ids are unsigned; the cast lets a stored -25536 match item 40000.
    return wanted == 0 || (wanted == 1 ? worn == 0 : worn == uint16_t(wanted));
  });
}

// Type 6: year, month and day bounds count from 1, double-hour and quarter from 0; 255 is no
// bound.
bool TestCalendar(const TRusk_Condition& c) {
  if (!SceneCtrl) return false;
  const Twb_SceneCtrl& scene = *SceneCtrl;
  const std::array<int32_t, 5> values = {scene.gameYear + 1, scene.gameMonth + 1, scene.gameDay + 1,
                                         scene.gameHour, scene.gameEighth};
  // Each value is bounded on its own, not as part of one date: months 3 to 5 with days 10 to 20
  // refuse the 25th of month 4.
  for (size_t i = 0; i < values.size(); ++i) {
    if (c.Lower[i] != 255 && values[i] < c.Lower[i]) return false;
    if (c.Upper[i] != 255 && values[i] > c.Upper[i]) return false;
  }
  return true;
}

// Type 21: status word `Value` (1-20) zero or not, as `Value2` asks.
bool TestStatusWord(const TRusk_Condition& c, const Twb_Role& role) {
  // The range test also guards the index into the role's conditions.
  if (c.Value < 1 || c.Value > 20) return false;
  const bool set = role.conditions[size_t(c.Value)] != 0;
  return c.Value2 != 0 ? set : !set;
}

// Ids 5506 and 5511 to 5520 lie between the ranges and do not count at whatever level.
bool IsMasteredArt(const RoleSkill& art) {
  const int32_t id = art.id;
  const bool listed =
      (id >= 5500 && id <= 5505) || (id >= 5507 && id <= 5510) || (id >= 5521 && id <= 5532);
  return listed && art.level >= 300;
}

// Type 31, by kind; kinds without a test pass.
bool TestRoleFact(const TRusk_Condition& c, const Twb_Role& role) {
  // Capped at the array's capacity, because the count is used below as an iterator bound.
  const size_t arts = std::min<size_t>(role.skillCount, Twb_Role::kSkillCapacity);
  switch (c.Kind) {
    case 2:
      return arts == Twb_Role::kSkillCapacity;
    case 13:
      return std::any_of(role.skills.begin(), role.skills.begin() + ptrdiff_t(arts), IsMasteredArt);
    case 14: {
      const Twb_Man* own = GetOwnMan();
      // Leadership is asked with the man's id, whereas the headship in TestSchool is asked with
      // the role id.
      return own && FactionManager && FactionManager->IsLeader(role.GetSchool(), own->Id());
    }
    case 15: {
      const ChatPort& bar = Reach<ChatPort>();
      // One option at zero fails the condition; the 18 must be set together.
      for (int32_t n = 1; n <= 18; ++n) {
        if (bar.ControlBarOption(n) == 0) return false;
      }
      return true;
    }
    case 16:
      return IsMerchant();
    default:
      return true;
  }
}

// Type 32 kind 1: the school compared with `Value`, then the headship as `Op2` asks.
bool TestSchool(const TRusk_Condition& c, const Twb_Role& role) {
  const uint16_t school = role.GetSchool();
  // An Op1 outside 1 to 4 skips the school comparison here, unlike CompareFromOne, which would
  // fail it.
  if (c.Op1 >= 1 && c.Op1 <= 4 && !CompareFromOne(school, c.Op1, c.Value)) return false;
  // Without a school, or with Value2 outside 1 to 7, the condition fails whatever Op2 asks.
  if (school == 0 || c.Value2 < 1 || c.Value2 > 7) return false;
  // Without a faction manager nobody counts as head, so Op2 1 to 3 fail and 4 holds.
  const bool head = FactionManager && FactionManager->IsSectHead(school, role.roleId);
  switch (c.Op2) {
    case 1:
    case 2:
    case 3:
      return head;
    case 4:
      return !head;
    default:
      return true;
  }
}

// Type 32 kind 4: a practice value. `Value` 21000-21010, 22000-22010 and 23000-23010 name a
// group and skill 1-11; any other hundreds any group.
bool TestPracticeValue(const TRusk_Condition& c, const Twb_Role& role) {
  // 22003 gives hundreds 220, hence group 2, and skill 4. 21011 is refused because its last two
  // digits exceed 10, and 20005 gives group 0 with skill 6.
  if (c.Value <= 19999 || c.Value % 100 > 10) return false;
  const int32_t hundreds = c.Value / 100;
  const uint8_t group = hundreds == 210 ? 1 : hundreds == 220 ? 2 : hundreds == 230 ? 3 : 0;
  const uint8_t skill = uint8_t(c.Value % 100 + 1);
  return CompareFromOne(GetSkillValueByPair(role, group, skill), c.Op2, c.Value2);
}

bool OwnManOnShip() {
  const Twb_Man* own = GetOwnMan();
  return own && own->shipFlag != 0;
}

}  // namespace

bool TRusk_Check::Test(const TRusk_EventPack& pack) const {
  const TRusk_Condition& c = pack.WorkCondition;
  const Twb_Role* role = wb_Role1.get();  // a test of the role fails without one
  switch (c.Type) {
    case 1:
    case 2:
    case 3:
    case 4:
      // The type itself carries the operator: types 3 and 13 both yield 2 (=).
      return role && TestRoleLists(pack, *role, true, c.Type - 1);
    case 11:
    case 12:
    case 13:
    case 14:
      return role && TestRoleLists(pack, *role, false, c.Type - 11);
    case 5:
      return role && TestEquipment(c, *role);
    case 6:
      return TestCalendar(c);
    case 20:
      // Kind 1 asks for a pet of whatever id. Another Kind must equal the pet id, so Kind 0 holds
      // while that id is 0.
      return role && (c.Kind == 1 ? role->GetPetId() != 0 : role->GetPetId() == c.Kind);
    case 21:
      return role && TestStatusWord(c, *role);
    case 22:
      return role && CompareFromOne(c.Kind == 1 ? role->CountPets() : role->CountPetsOfKind(c.Kind),
                                    c.Op, c.Value);
    case 23:
    case 24:
    case 25:
    case 26:
      // Type 23 passes operator 1 (>=) and type 26 passes 4 (<>). An empty list holds as soon as
      // there is a role.
      return role && std::all_of(c.AttrList.begin(), c.AttrList.end(), [&](const CodeValue& e) {
               return role->ComparePetValue(e.code, c.Type - 22, e.value);
             });
    case 29:
      return OwnManOnShip();
    case 30:
      // The plain opposite of type 29, so it also holds when there is no own man.
      return !OwnManOnShip();
    case 31:
      return role && TestRoleFact(c, *role);
    case 32:
      if (c.Kind == 1) return role && TestSchool(c, *role);
      if (c.Kind == 4) return role && TestPracticeValue(c, *role);
      // Kinds other than 1 and 4 pass even without a role.
      return true;
    default:  // 0, 7-10, 15-19, 27, 28 and 33 on are the server's
      return true;
  }
}

bool CompareOwnAttribute(int32_t code, int32_t op, int32_t value) {
  if (!wb_Role1) return false;
  // Caught here so that a comparison the role refuses fails alone instead of unwinding through the
  // whole condition test.
  try {
    return wb_Role1->CompareAttribute(code, op, value);
  } catch (const RangeError& error) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "TRusk_Check.CompareAttribute(code=%d, op=%d, value=%d): %s! account=%s", code,
                  op, value, error.what(), Reach<ShellPort>().AccountText().c_str());
    WriteClientLog(line);
    return false;
  }
}
