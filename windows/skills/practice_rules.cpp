#include "windows/skills/practice_rules.h"

#include <algorithm>
#include <vector>

#include "base/port.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/skills/skill_records.h"

namespace {

// Guns 15901-15906 and the class each gives.
constexpr int32_t kFirstGun = 15901;
constexpr int32_t kGunClasses[] = {8, 1, 2, 3, 4, 5};
// Weapon kinds 0..5 and their classes; other kinds are their own class.
constexpr int32_t kKindClasses[] = {0, 1, 3, 5, 2, 4};

constexpr int32_t kUnarmedBasic = 7, kFistBasic = 12, kLastWeaponBasic = 5, kInnerBasic = 6,
                  kDodgingBasic = 13, kParryingBasic = 14;
// The combat experience a kind-2 art asks of the practice (the self-study asks more).
constexpr uint32_t kPracticeCombatNeed = 4000000;

void RuleNotice(std::string_view text) {
  Reach<ChatPort>().AddNotice(std::string(text), 0);
}
// Shows the refusal, if any; true when there is none.
bool Passes(const char* refusal) {
  if (refusal) RuleNotice(refusal);
  return !refusal;
}

// Art 2203 asks the practice for its own values instead of the kind-2 requirements.
const char* Art2203Refusal(const Twb_Role& role) {
  const auto level = [&role](int32_t basic) { return role.basicSkills[size_t(basic - 1)].level; };
  if (level(kInnerBasic) < 100) return "基本内功等级不足";
  if (level(kParryingBasic) < 100) return "拆招卸力等级不足";
  if (role.combatExp < 1500000u) return "实战经验不足";
  if (level(kDodgingBasic) < 100) return "闪躲踪跃等级不足";
  return nullptr;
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
    if (e > kBasicSkills || !KnowsBasicSkill(role, e)) continue;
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
    if (KnowsBasicSkill(role, e)) return e;
  }
  return -1;
}

}  // namespace

bool CheckSectTranscript(const Twb_Role& role, int32_t sect, int32_t art) {
  return Passes(SectTranscriptHeld(role, sect, art, TranscriptTable::kPractice) ? nullptr
                                                                                : "缺少石壁抄本");
}

bool CheckSpecialRequirements(const Twb_Role& role, int32_t kind, int32_t art,
                              int32_t onlineCounter) {
  if (kind == 1) return Passes(KindOneRefusal(role));
  if (art == 2203) return Passes(Art2203Refusal(role));
  return Passes(KindTwoRefusal(role, art, OnlineHours(uint32_t(std::max(onlineCounter, 0))),
                               kPracticeCombatNeed));
}

bool CheckLevelCap(int32_t art, int32_t level) {
  return Passes(LevelCapRefusal(art, level));
}

int32_t PracticeWeaponClass(uint16_t weapon) {
  if (weapon >= kFirstGun && weapon < kFirstGun + int32_t(std::size(kGunClasses)))
    return kGunClasses[weapon - kFirstGun];
  const uint8_t kind = ItemKindOf(weapon);
  return kind < std::size(kKindClasses) ? kKindClasses[kind] : kind;
}

int32_t PracticeRoute(const Twb_Role& role, int32_t art, int32_t level) {
  const std::vector<int32_t> list = ArtBasicSkills(art);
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
  return Passes(BasicLevelRefusal(role, found, level)) ? found : 0;
}
