// The ultimate arts (art ids 5500-5532): who may learn one from its manual, what using one in
// battle costs, and the category byte their choose-art request carries. Fixed rules of the
// client, read from the own role, the battle state and the stage's event modes.
#pragma once

#include <cstdint>
#include <string>

inline constexpr uint16_t kFirstUltimateArt = 5500, kLastUltimateArt = 5532;

inline bool IsUltimateArt(int32_t art) {
  return art >= kFirstUltimateArt && art <= kLastUltimateArt;
}

// Whether the role's school and the arts it holds allow tier 1 (level 200) or tier 3 (level
// 150) of the art. Arts 5506, 5511-5520, ids outside the ultimate arts and other tiers: false.
bool MeetsUltimatePrerequisite(uint16_t art, uint8_t tier);

// The cost parameters of an art; arts without costs (5506, 5511-5520, every other id) need
// level 600 and cost nothing.
struct UltimateArtCostRow {
  int32_t minimumLevel = 600;
  int32_t innerBase = 0, innerStep = 0;
  int32_t balefulBase = 0, balefulStep = 0;
  // 1-4: the fixed costs above level 250 once the meridians are freed; 0 none.
  uint8_t fixedTier = 0;
};
UltimateArtCostRow UltimateArtCost(int32_t art);

// The refusal of using the art at the level in the running battle: "等级不符", "内力不足",
// "煞气不足" (which wins when both fail), or empty. Always empty without a battle.
std::string CheckUltimateArtCost(int32_t art, int32_t level);

// The category byte of the choose-art request: written for the ultimate arts but 5506, kept
// for every other art.
void UltimateArtCategory(uint8_t& category, uint16_t art);
