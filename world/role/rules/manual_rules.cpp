/*
 * Decides whether the own role has room for another art and what level a manual would teach it.
 * ManualUsableLevel settles the plain manuals and two single ones by their own rules, then finds
 * the manual's rows in a sorted tier table and answers with the level of the first row whose
 * conditions all hold. It reads wb_Role1 and the online time at the moment of the call and stores
 * nothing, so an answer holds only until the role changes.
 */
#include "world/role/rules/manual_rules.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "world/role/own_role.h"
#include "world/role/rules/ultimate_arts.h"
#include "world/scene/editions.h"
#include "world/scene/stage_tables.h"

namespace {

// Counted in units of 75 seconds: 216000 x 75 / 3600 = 4500, the conversion OnlineHours makes in
// practice_tables.cpp.
constexpr int32_t kManualOnlineTime = 216000;  // 4,500 hours
constexpr uint8_t kNoLimit = 255;

// Searched linearly, so their order is free. They ask for the online time alone, and the edition
// waiver of the tiered manuals does not reach them.
constexpr uint16_t kPlainManuals[] = {33612, 33614, 33704, 33706, 33708, 33818, 33853,
                                      33857, 33859, 57967, 57968, 57969, 57970, 57971,
                                      57972, 57973, 57975, 57976, 57977, 57979};
constexpr uint16_t kCastratedManual = 57974;
constexpr uint16_t kRebirthManual = 33852;

// One tier of a manual: the least attributes (strength, courage, insight, fortune, composure,
// agility, constitution; 0 no need), the most insight, experience, one basic skill and the
// prerequisite tier (0 none).
struct ManualTier {
  uint16_t manual, art;
  uint16_t level;
  // The order must match the array that TierHolds builds from the role, since the two are compared
  // index by index.
  std::array<uint8_t, 7> least;
  // An inclusive upper bound. In manual 58669 an insight of 25 still fits tier 1, while 26 to 28
  // can only fit tier 3.
  uint8_t mostInsight;
  uint32_t combatExp, worldExp;
  // A zero-based index into role.basicSkills, one less than the number practice_tables.cpp uses:
  // 11 here is basic skill 12 there.
  uint8_t basicSkill;
  uint16_t basicLevel;
  bool castrated;
  uint8_t prerequisite;
};

// Derives the level and the prerequisite from the tier number. Tier 1 teaches 200 and tier 3
// teaches 150, each with the prerequisite of its own number; tier 2 teaches 180 without one. In
// manual 58668, tier 2 thus serves a role that lacks prerequisite 1 but has courage and
// constitution of 33 instead of 30.
constexpr ManualTier T(uint16_t manual, uint16_t art, uint8_t tier, std::array<uint8_t, 7> least,
                       uint32_t combatExp, uint32_t worldExp, uint8_t basicSkill,
                       uint16_t basicLevel = 130, uint8_t mostInsight = kNoLimit,
                       bool castrated = false) {
  const uint16_t level = tier == 1 ? 200 : tier == 2 ? 180 : 150;
  return {manual,
          art,
          level,
          least,
          mostInsight,
          combatExp,
          worldExp,
          basicSkill,
          basicLevel,
          castrated,
          uint8_t(tier == 2 ? 0 : tier)};
}

// Tiers in the order they are tried; the first whose conditions all hold gives its level.
//                         str cou ins for com agi con
constexpr ManualTier kManualTiers[] = {
    T(33613, 5524, 1, {60, 0, 0, 55, 0, 0, 55}, 0, 60000, 11),
    T(33613, 5524, 3, {50, 0, 0, 50, 0, 0, 45}, 0, 60000, 11),
    T(33615, 5525, 1, {60, 0, 50, 35, 0, 0, 40}, 0, 60000, 11),
    T(33615, 5525, 3, {50, 0, 40, 30, 0, 0, 40}, 0, 60000, 11),
    T(33705, 5526, 1, {60, 0, 0, 50, 0, 45, 0}, 0, 45000, 2),
    T(33705, 5526, 3, {55, 0, 0, 40, 0, 40, 0}, 0, 45000, 2),
    T(33707, 5527, 1, {60, 0, 50, 0, 40, 0, 50}, 0, 60000, 11),
    T(33707, 5527, 3, {55, 0, 45, 0, 30, 0, 45}, 0, 60000, 11),
    T(33709, 5528, 1, {55, 30, 0, 35, 0, 60, 0}, 0, 60000, 3),
    T(33709, 5528, 3, {45, 20, 0, 30, 0, 45, 0}, 0, 60000, 3),
    T(33819, 5529, 1, {55, 0, 30, 35, 0, 60, 0}, 0, 60000, 11),
    T(33819, 5529, 3, {45, 0, 20, 30, 0, 50, 0}, 0, 60000, 11),
    T(33856, 5530, 1, {60, 0, 0, 50, 0, 0, 55}, 50000000, 50000, 11),
    T(33856, 5530, 3, {50, 0, 0, 40, 0, 0, 45}, 50000000, 50000, 11),
    T(33858, 5531, 1, {0, 0, 60, 50, 35, 55, 0}, 50000000, 50000, 11),
    T(33858, 5531, 3, {0, 0, 55, 45, 30, 50, 0}, 50000000, 50000, 11),
    T(33860, 5532, 1, {60, 0, 0, 50, 0, 0, 40}, 50000000, 50000, 11),
    T(33860, 5532, 3, {50, 0, 0, 40, 0, 0, 35}, 50000000, 50000, 11),
    T(57978, 5522, 1, {60, 0, 55, 0, 35, 0, 50}, 0, 50000, 1),
    T(57978, 5522, 3, {55, 0, 45, 0, 30, 0, 50}, 0, 50000, 1),
    T(57980, 5523, 1, {60, 0, 0, 50, 0, 0, 40}, 0, 60000, 11),
    T(57980, 5523, 3, {50, 0, 0, 40, 0, 0, 35}, 0, 60000, 11),
    T(58668, 5508, 1, {40, 30, 0, 60, 0, 45, 30}, 80000000, 100000, 11),
    T(58668, 5508, 2, {40, 33, 0, 60, 0, 45, 33}, 80000000, 100000, 11),
    T(58668, 5508, 3, {40, 30, 0, 50, 0, 45, 30}, 80000000, 100000, 11),
    T(58669, 5500, 1, {60, 0, 0, 50, 0, 0, 55}, 50000000, 50000, 11, 130, 25),
    T(58669, 5500, 3, {50, 0, 0, 40, 0, 0, 45}, 50000000, 50000, 11, 130, 28),
    T(58670, 5501, 1, {0, 35, 65, 45, 35, 0, 0}, 0, 50000, 2),
    T(58670, 5501, 3, {0, 30, 60, 40, 30, 0, 0}, 0, 50000, 2),
    T(58671, 5502, 1, {0, 0, 60, 55, 35, 50, 0}, 0, 50000, 6),
    T(58671, 5502, 3, {0, 0, 55, 45, 30, 50, 0}, 0, 50000, 6),
    T(58672, 5510, 1, {0, 28, 60, 40, 0, 50, 0}, 45000000, 50000, 4),
    T(58672, 5510, 3, {0, 28, 50, 30, 0, 45, 0}, 45000000, 50000, 4),
    T(58673, 5507, 1, {60, 0, 50, 35, 0, 40, 0}, 45000000, 50000, 0),
    T(58673, 5507, 3, {50, 0, 40, 30, 0, 40, 0}, 45000000, 50000, 0),
    T(58674, 5509, 1, {55, 25, 0, 0, 35, 55, 0}, 45000000, 50000, 3),
    T(58674, 5509, 3, {45, 20, 0, 0, 30, 40, 0}, 45000000, 50000, 3),
    T(58675, 5504, 1, {60, 0, 0, 40, 0, 0, 50}, 0, 48000, 11, 125),
    T(58675, 5504, 3, {50, 0, 0, 40, 0, 0, 45}, 0, 48000, 11),
    T(58676, 5503, 1, {0, 30, 40, 0, 0, 50, 0}, 0, 48000, 2, 130, kNoLimit, true),
    T(58676, 5503, 3, {0, 25, 30, 0, 0, 45, 0}, 0, 48000, 2, 130, kNoLimit, true),
    T(58677, 5521, 1, {55, 25, 50, 35, 0, 45, 0}, 45000000, 50000, 4),
    T(58677, 5521, 3, {45, 25, 50, 35, 0, 45, 0}, 45000000, 50000, 4),
    T(58678, 5505, 1, {60, 0, 0, 50, 0, 45, 0}, 0, 45000, 2),
    T(58678, 5505, 3, {55, 0, 0, 40, 0, 40, 0}, 0, 45000, 2),
};

// Rows of equal id pass this check, so the order inside a manual is not guarded. Keep the higher
// tier first: with tier 3 in front, a role fit for both would get 150 instead of 200.
static_assert(std::is_sorted(std::begin(kManualTiers), std::end(kManualTiers),
                             [](const ManualTier& a, const ManualTier& b) {
                               return a.manual < b.manual;
                             }),
              "the tiers are looked up by manual id");

// Every bound is inclusive, so a value equal to the requirement passes. The tier number goes to
// MeetsUltimatePrerequisite unchanged, and rows with prerequisite 0 skip that call.
bool TierHolds(const ManualTier& tier, const Twb_Role& role) {
  const std::array<uint8_t, 7> has = {role.strength,  role.courage, role.insight,     role.fortune,
                                      role.composure, role.agility, role.constitution};
  for (size_t i = 0; i < has.size(); ++i) {
    if (has[i] < tier.least[i]) return false;
  }
  if (tier.mostInsight != kNoLimit && role.insight > tier.mostInsight) return false;
  if (role.combatExp < tier.combatExp || role.worldExp < tier.worldExp) return false;
  if (role.basicSkills[tier.basicSkill].level < tier.basicLevel) return false;
  if (tier.castrated && role.castrated != 1) return false;
  return tier.prerequisite == 0 || MeetsUltimatePrerequisite(tier.art, tier.prerequisite);
}

// The 4,500-hour rule of the tiered manuals, which the mainland, Hong Kong and trial editions
// waive.
bool TierOnlineRuleHolds() {
  return OnlineTime() >= kManualOnlineTime || EditionSC == 1 || EditionHK == 1 || EditionTD == 1;
}

}  // namespace

// Counts the non-zero ids over the whole array and not up to skillCount, so an emptied entry in
// the middle is room again. Without an own role the answer is empty too, the same as when there is
// room.
std::string CheckSkillRoom() {
  if (!wb_Role1) return {};
  const auto held = std::count_if(wb_Role1->skills.begin(), wb_Role1->skills.end(),
                                  [](const RoleSkill& skill) { return skill.id != 0; });
  return held >= 50 ? "身上武功已满,不能习得" : "";
}

uint16_t ManualUsableLevel(uint16_t manual) {
  if (!wb_Role1) return 0;
  const Twb_Role& role = *wb_Role1;
  const bool plainOnline = OnlineTime() >= kManualOnlineTime;
  if (std::find(std::begin(kPlainManuals), std::end(kPlainManuals), manual) !=
      std::end(kPlainManuals)) {
    return plainOnline ? 200 : 0;
  }
  // The online time has no edition waiver here either, and only a castrated value of exactly 1
  // counts.
  if (manual == kCastratedManual) return plainOnline && role.castrated == 1 ? 200 : 0;
  // This manual asks for no online time; combat experience and the third rebirth decide alone.
  if (manual == kRebirthManual) {
    return role.combatExp >= 2000000000u && role.thirdRebirthDone ? 1 : 0;
  }
  // Finds the manual's first row. For an id not in the table the search stops at the next larger
  // one, 33616 at 33705 for example, so the id is compared again below.
  const auto first =
      std::lower_bound(std::begin(kManualTiers), std::end(kManualTiers), manual,
                       [](const ManualTier& tier, uint16_t id) { return tier.manual < id; });
  if (first == std::end(kManualTiers) || first->manual != manual || !TierOnlineRuleHolds()) {
    return 0;
  }
  // Example for manual 33613 with strength 55, fortune 52 and constitution 50: tier 1 fails on 55
  // < 60, tier 3 asks 50, 50 and 45 and gives 150 if the experience, basic skill and prerequisite
  // hold too.
  for (auto tier = first; tier != std::end(kManualTiers) && tier->manual == manual; ++tier) {
    if (TierHolds(*tier, role)) return tier->level;
  }
  return 0;
}
