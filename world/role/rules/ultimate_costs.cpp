// What using an ultimate art in battle costs the own fighter and the role, and the category
// byte of its choose-art request.
#include <algorithm>
#include <iterator>

#include "ui/ports/battle_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/battle_running.h"
#include "world/role/rules/ultimate_arts.h"
#include "world/scene/stage_tables.h"

namespace {

struct CostGroup {
  std::initializer_list<uint16_t> arts;
  UltimateArtCostRow row;
};

// Columns follow UltimateArtCostRow. Art 5500 at level 200 is 50 steps above 150, so it needs 200
// + 50 * 1 = 250 inner force and 2000 + 50 * 80 = 6000 baleful energy.
const CostGroup kCostGroups[] = {
    {{5500, 5501, 5502, 5507, 5509, 5510, 5522, 5523, 5524, 5525, 5526, 5528, 5529, 5530, 5531,
      5532},
     {150, 200, 1, 2000, 80, 2}},
    {{5503, 5504, 5521, 5527}, {150, 225, 1, 1000, 40, 3}},
    {{5505}, {150, 250, 1, 500, 20, 4}},
    {{5508}, {150, 175, 1, 3000, 80, 1}},
};

// The fixed costs by tier, above level 250 once the meridians are freed: inner force and
// baleful energy, then both again under an event's relief.
struct FixedCost {
  int32_t inner, baleful, innerRelief, balefulRelief;
};
// Ordered by tier and indexed with fixedTier - 1, so the first entry belongs to tier 1.
constexpr FixedCost kFixedCosts[] = {
    {75, 11000, 8, 1100}, {100, 10000, 10, 1000}, {125, 5000, 13, 500}, {150, 2500, 15, 250}};

constexpr int32_t kFreedMeridianLevel = 251;
constexpr size_t kInnerRaiseCondition = 23;

struct CategoryGroup {
  uint8_t category;
  std::initializer_list<uint16_t> arts;
};
// Arts 5511 to 5520 have a category here although they have no cost row.
const CategoryGroup kCategoryGroups[] = {
    {11,
     {5500, 5502, 5504, 5508, 5511, 5513, 5515, 5518, 5523, 5524, 5525, 5527, 5529, 5530, 5531,
      5532}},
    {2, {5501, 5503, 5505, 5512, 5514, 5516, 5526}},
    {0, {5507, 5517}},
    {3, {5509, 5519, 5528}},
    {4, {5510, 5520, 5521}},
    {1, {5522}},
};

bool Lists(std::initializer_list<uint16_t> arts, int32_t art) {
  return std::find(arts.begin(), arts.end(), art) != arts.end();
}

// Condition 23 raises inner-force costs by 5 %.
int64_t RaisedInner(const Twb_Role& role, int64_t inner) {
  // Multiplying before dividing keeps the fraction until the end, where it is dropped: 250 becomes
  // 262, and a relieved cost of 8 stays 8.
  return role.conditions[kInnerRaiseCondition] > 0 ? inner + inner * 5 / 100 : inner;
}

}  // namespace

UltimateArtCostRow UltimateArtCost(int32_t art) {
  for (const CostGroup& group : kCostGroups) {
    if (Lists(group.arts, art)) return group.row;
  }
  return {};
}

std::string CheckUltimateArtCost(int32_t art, int32_t level) {
  if (!BattleRunning() || !wb_Role1) return {};
  const Twb_Role& role = *wb_Role1;
  const bool relief = StageTables && (StageTables->eventModeA == 1 || StageTables->eventModeB == 1);
  const int32_t innerForce = Reach<BattlePort>().OwnInnerForce();
  const UltimateArtCostRow cost = UltimateArtCost(art);
  // Lower levels are charged as level 150, which is the minimum of every cost group. Level 0 and
  // below are not lifted and end as a level mismatch.
  if (level >= 1 && level <= 150) level = 150;
  std::string text;
  if (level >= kFreedMeridianLevel && role.meridiansFreed) {
    // Arts without costs pass here without their minimum of 600 being looked at; leaving early
    // also keeps the index below from becoming -1.
    if (cost.fixedTier == 0) return {};
    const FixedCost& fixed = kFixedCosts[cost.fixedTier - 1];
    if (RaisedInner(role, relief ? fixed.innerRelief : fixed.inner) > innerForce) {
      text = "内力不足";
    }
    // Tested second so that its text replaces the inner-force one.
    if (role.baleful < (relief ? fixed.balefulRelief : fixed.baleful)) text = "煞气不足";
    return text;
  }
  if (level < cost.minimumLevel) return "等级不符";
  // Widened to 64 bits so that a large level times the step cannot overflow.
  const int64_t steps = int64_t(level) - cost.minimumLevel;
  const int64_t innerNeed = RaisedInner(role, steps * cost.innerStep + cost.innerBase);
  const int64_t balefulNeed = steps * cost.balefulStep + cost.balefulBase;
  const int64_t divisor = relief ? 10 : 1;
  // Relief divides after the 5 % raise and rounds down: 262 becomes 26. The fixed costs above are
  // raised after relief instead.
  if (innerNeed / divisor > innerForce) text = "内力不足";
  if (balefulNeed / divisor > role.baleful) text = "煞气不足";
  return text;
}

void UltimateArtCategory(uint8_t& category, uint16_t art) {
  for (const CategoryGroup& group : kCategoryGroups) {
    if (Lists(group.arts, art)) {
      category = group.category;
      return;
    }
  }
}
