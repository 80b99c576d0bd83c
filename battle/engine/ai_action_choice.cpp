/*
 * Picks a striking NPC's action in two stages and writes it into the fighter's record. FirstChoice
 * proposes an action from profile, kind and state; a proposed special attack then gets up to three
 * skill tries through TrySkill. When no try is accepted, or another action was proposed,
 * BasicAction weighs three proficiencies and SetBasicSkill sets the matching skill code. The
 * helpers share one Striker, built for the single call.
 */
#include "battle/engine/ai_action_choice.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "base/file_log.h"
#include "base/shared_random.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/command_tests.h"
#include "battle/engine/npc_table_values.h"
#include "battle/engine/siege_kinds.h"
#include "battle/engine/weapon_kinds.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr size_t kSpecialCommand = 3;
constexpr size_t kStrikerConfused = 10, kStrikerSealed = 2;
constexpr int32_t kDoubleKind = 38520;
constexpr int32_t kAlwaysAcceptedSkill = 301001, kLastTableSkill = 999999;
constexpr int32_t kHiddenWeaponCode = 801401, kPoisonCode = 800901, kHealingCode = 801001;
constexpr uint8_t kFightSkill = 1;  // the attribute row's AI kind of a skill an NPC may use

bool InRange(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// What the helpers need for one choice. The fighters are references into the battle state, so
// writes to `n` take effect at once, while `row` is a copy of the table values.
struct Striker {
  TLUMEK_Fight& fight;
  int32_t slot;
  Human& n;
  const Human& own;
  NpcCombatValues row;
  bool ownMercenary;  // kind 38179 of the own player
  bool ownDouble;     // kind 38179 or 38520 of the own player
  std::span<const CommandSkill> specials;
};

// The count is capped at the array's size, so the view cannot run past the stored skills.
std::span<const CommandSkill> SpecialSkills(const TLUMEK_Fight& f) {
  const auto& entry = f.Commands[kSpecialCommand];
  return {entry.Skills.data(), std::min<size_t>(entry.SkillCount, entry.Skills.size())};
}

// The tests run in order and a later one overrides an earlier one. A kind of 44003 to 44999 is
// therefore forced to the special attack, yet still falls back to the normal attack when its
// sealed counter is set or its first table skill is empty.
int32_t FirstChoice(const Striker& s, int32_t distance) {
  const Human& n = s.n;
  int32_t a = n.AiProfileCopy[kAiPreferredAction];
  if (a == 0) a = kAiNormalAttack + SharedRandom(2);
  if (s.fight.AiProfiles[size_t(s.slot)][kAiAttackReach] > 2 && distance > 2 &&
      n.TargetKind != TLUMEK_Fight::kObjectTarget)
    a = kAiSpecialAttack;
  if (n.NpcKind == 44001 || n.NpcKind == 44002) a = kAiNormalAttack;
  if (s.ownMercenary) {
    const bool masterKnown = n.LinkIndex >= 0 && n.LinkIndex < BattleFighters::kSlots;
    if (s.specials.empty() || !masterKnown || s.fight.Players[size_t(n.LinkIndex)].InnerPower <= 0)
      a = kAiNormalAttack;
    if (s.own.Statuses[kStrikerConfused] != 0 && SharedRandom(4) <= 2) a = kAiNormalAttack;
  }
  if (InRange(n.NpcKind, 44003, 44999) || InRange(n.NpcKind, 41391, 41399)) a = kAiSpecialAttack;
  if (n.Statuses[kStrikerSealed] != 0) a = kAiNormalAttack;
  if (s.ownMercenary && s.specials.empty()) a = kAiNormalAttack;
  if (s.row.Skills[0].Id == 0) a = kAiNormalAttack;
  return a;
}

// Sets AttackSkill and AttackSkillLevel for try `SkillSlot`; answers whether the skill is one an
// NPC may use.
bool TrySkill(Striker& s) {
  Human& n = s.n;
  NQV_KFManager& skills = SkillData();
  // The own player's double or mercenary draws from the special-attack command's skills, so
  // SkillSlot does not steer its choice and each try is a new draw. A skill code is the id times
  // 100 plus the grade: id 3010 at grade 1 gives 301001.
  if (s.ownDouble) {
    const int32_t k = SharedRandom(int32_t(s.specials.size()));
    const int32_t id = s.specials.empty() ? 0 : s.specials[size_t(k)].SkillId;
    n.AttackSkill = id * 100 + skills.OwnShowGrade(id);
    n.AttackSkillLevel = wb_Role1 ? wb_Role1->GetSkillLevel(uint16_t(id)) : uint16_t(0);
  } else {
    // An empty table slot falls back to the first skill and SkillSlot is corrected to match. Hall
    // kinds read the first skill on each try and keep the try's number in SkillSlot.
    if (!IsHallKind(n.NpcKind) && s.row.Skills[n.SkillSlot].Id == 0) n.SkillSlot = 0;
    const NpcTableSkill& k = s.row.Skills[IsHallKind(n.NpcKind) ? 0 : n.SkillSlot];
    const bool gradeOne = !IsHallKind(n.NpcKind) && IsKillRaceScene();
    n.AttackSkill = k.Id * 100 + (gradeOne ? 1 : skills.ShowGrade(k.Id, k.Level));
    n.AttackSkillLevel = k.Level;
  }
  int32_t kind = 0;
  skills.StartKFShow(n.AttackSkill, kind, s.slot + 1000, s.slot + 1000);
  // These codes pass without a look at the attribute table. Any other code needs a row there with
  // the fight kind, and is refused when the table or the row is absent.
  if (n.AttackSkill == kAlwaysAcceptedSkill || n.AttackSkill > kLastTableSkill) return true;
  const int32_t at = skills.IndexOfKF(n.AttackSkill);
  return KFAtr && at >= 0 && size_t(at) < KFAtr->size() && (*KFAtr)[size_t(at)].fightKind == kFightSkill;
}

// Poison, hidden weapon or normal attack by the proficiencies 8, 13 and 14; none of the three
// holding keeps the action handed in.
int32_t BasicAction(const Striker& s, int32_t a) {
  // Later tests win ties: with 50 in all three, a kind up to 56000 attacks normally and a higher
  // kind uses the hidden weapon. A higher kind whose proficiency 13 alone is greatest keeps its
  // action, even a refused special attack.
  const uint16_t p8 = s.row.Proficiency[8], p13 = s.row.Proficiency[13], p14 = s.row.Proficiency[14];
  if (p8 >= p13 && p8 >= p14) a = kAiPoison;
  if (p14 >= p13 && p14 >= p8) a = kAiHiddenWeapon;
  if (s.n.NpcKind <= 56000 && p13 >= p8 && p13 >= p14) a = kAiNormalAttack;
  return a;
}

void SetBasicSkill(Striker& s) {
  Human& n = s.n;
  switch (n.CurrentAction) {
    case kAiNormalAttack:
      n.AttackSkill = s.ownDouble ? BasicAttackCode(false, s.own.WeaponItem)
                                  : BasicAttackCode(true, s.row.WeaponKind);
      break;
    case kAiHiddenWeapon: n.AttackSkill = kHiddenWeaponCode; break;
    case kAiPoison: n.AttackSkill = kPoisonCode; break;
    case kAiHealing: n.AttackSkill = kHealingCode; break;
    default: break;  // a refused special attack keeps its last skill tried
  }
}

}  // namespace

// `slot` indexes the NPC array unchecked, so the caller must pass a valid one.
void ChooseAiAction(TLUMEK_Fight& fight, int32_t slot, int32_t distance) {
  Human& n = fight.Npcs[size_t(slot)];
  const Human& own = fight.Players[0];
  const bool ownLink = n.LinkId == own.ManId;
  const std::optional<NpcCombatValues> row = NpcRowCombat(n.NpcRow);
  if (!row)
    WriteErrorLog("battle: NPC slot " + std::to_string(slot) + " has no NPC table row " +
                  std::to_string(n.NpcRow) + ": it strikes without table skills");
  Striker s{fight, slot, n, own, row.value_or(NpcCombatValues{}), n.NpcKind == Human::kMercenaryKind && ownLink,
            (n.NpcKind == Human::kMercenaryKind || n.NpcKind == kDoubleKind) && ownLink,
            SpecialSkills(fight)};
  n.AnimTick = 0;
  int32_t a = FirstChoice(s, distance);
  n.CurrentAction = uint8_t(a);
  bool accepted = false;
  if (a == kAiSpecialAttack) {
    for (uint8_t t = 0; t < 3 && !accepted; ++t) {
      n.SkillSlot = t;
      accepted = TrySkill(s);
    }
  }
  // This also runs for a proposed normal attack, which the proficiencies can still turn into
  // poison or a hidden weapon.
  if (!accepted) {
    n.CurrentAction = uint8_t(BasicAction(s, a));
    SetBasicSkill(s);
  }
}
