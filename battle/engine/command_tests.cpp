// The availability tests of the special battle commands, the label of the peace command, the
// stop of a continuous action and the least wait between two repeated own actions.
#include "battle/engine/command_tests.h"

#include <array>
#include <cstdint>

#include "battle/engine/battle_state.h"
#include "battle/engine/school_weapons.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/move_timing.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kPeaceEntry = 34;
constexpr uint16_t kFirstUniqueSkill = 5500, kLastUniqueSkill = 5532;
constexpr uint8_t kHeadquartersBattle = 5;

bool RestrictedRole(uint8_t kindRole) {
  return kindRole == 1 || kindRole == 2;
}

}  // namespace

bool TLUMEK_Fight::SectSkillCommandAllowed() const {
  return false;
}

bool TLUMEK_Fight::UniqueSkillAllowed() const {
  if (RestrictedRole(Players[0].KindRole) || !wb_Role1) return false;
  for (const RoleSkill& s : wb_Role1->skills)
    if (s.id >= kFirstUniqueSkill && s.id <= kLastUniqueSkill) return true;
  return false;
}

bool IsKillRaceScene() {
  return SceneCtrl && (SceneCtrl->mapNumber == 1750 || SceneCtrl->mapNumber == 1751);
}

bool TLUMEK_Fight::SchoolEffectAllowed(int32_t n) const {
  if (BattleKind == kHeadquartersBattle && RestrictedRole(Players[0].KindRole)) return false;
  if (n < 1 || n > 4 || !wb_Role1) return false;
  const EquipSlot& weapon = wb_Role1->equip[size_t(Twb_Role::kWeaponSlot)];
  if (SchoolEffectActive[size_t(n - 1)] != 0 || !SchoolWeapons) return false;
  if (IsTableAWeapon(weapon.id)) return SchoolWeapons->TableA.Offers(weapon.value, n);
  if (IsTableBWeapon(weapon.id)) return SchoolWeapons->TableB.Offers(weapon.value, n);
  return false;
}

void TLUMEK_Fight::SetPeaceLabel(uint8_t mode) {
  static constexpr std::array<const char*, 3> kLabels = {"和平(L)", "服务(L)", "全体(L)"};
  if (mode < kLabels.size()) Commands[kPeaceEntry].Name = kLabels[mode];
}

void TLUMEK_Fight::StopContinuousAction() {
  if (!ContinuePending) return;
  ContinuePending = 0;
  ContinueRequested = 0;
  Reach<ChatPort>().AddNotice("取消连续动作", 0);
}

int32_t TLUMEK_Fight::ActionWaitMs() {
  const Human& own = Players[0];
  const int32_t skill = own.AttackSkill;
  // A code past the 16-bit skill ids has no show to wait for.
  if (skill < 0 || skill / 100 > 0xFFFF) return ShowTimeMs = 0;
  const bool knows3004 = HasArt3004();
  int32_t grade = knows3004 ? LevelSlowness(own.AttackSkillLevel) : 10;
  if (IsListedSkillGroup(skill)) grade = 0;
  // Kept also when there is no wait: the sender times this skill's hit report by its show.
  ShowTimeMs = MoveDuration(skill, grade);
  if (LastShownSkill != skill) return 0;
  if (knows3004 || grade == 0) return ShowTimeMs + 500 / (11 - grade);
  return ShowTimeMs + 500;
}
