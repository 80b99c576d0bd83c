/*
 * Keeps the ground codes in one table ordered by rank and turns it around at compile time, so that
 * a code leads to its rank and from there to its texture by plain indexing. A code outside the
 * table has rank -1, which GroundTexture answers with -1 instead of indexing with it.
 */
#include "world/scene/map/ground_table.h"

namespace {

// By rank: the code and the number of its texture.
struct GroundKind {
  uint8_t code;
  int8_t texture;
};
// The position is the rank. Codes 80, 90 and 98 need their two further frames right behind them; a
// row inserted between would break the animation.
constexpr std::array<GroundKind, kGroundTextureCount> kRanks = {{
    {0, 0},   {1, 1},   {2, 2},   {3, 3},   {10, 4},  {4, 5},   {8, 21},  {12, 6},   {20, 7},
    {24, 14}, {30, 15}, {34, 13}, {35, 29}, {36, 30}, {37, 31}, {38, 8},  {40, 9},   {44, 10},
    {48, 11}, {52, 12}, {54, 26}, {56, 27}, {60, 22}, {62, 16}, {64, 17}, {80, 18},  {84, 19},
    {88, 20}, {90, 23}, {92, 24}, {94, 25}, {96, 28}, {98, 32}, {99, 33}, {100, 34},
}};

constexpr std::array<int8_t, 256> RankOfCode() {
  std::array<int8_t, 256> ranks{};
  ranks.fill(-1);
  for (size_t rank = 0; rank < kRanks.size(); ++rank) ranks[kRanks[rank].code] = int8_t(rank);
  return ranks;
}
constexpr std::array<int8_t, 256> kRankOfCode = RankOfCode();

}  // namespace

const std::array<std::string_view, kGroundTextureCount> kGroundTextureNames = {
    "Dirt1",       "Poison",     "Blood",   "FireSt", "GWater2", "Dirt2",   "Dirt3",
    "Road1",       "Desert1",    "Leave",   "Grass1", "Grass2",  "Grass3",  "Desert2",
    "StonePlace1", "MudPlace1",  "Ice1",    "Snow1",  "Water1",  "Water2",  "Water3",
    "Dirt4",       "SnowGround", "Water4",  "Water5", "Water6",  "Grass4",  "Grass5",
    "GWater1",     "Desert3",    "Desert4", "DRoad",  "water13", "water14", "water15"};

int32_t GroundRank(uint8_t code) {
  return kRankOfCode[code];
}

// Code 80 has rank 25, so frame 2 reads rank 27 and gives texture 20.
int32_t GroundTexture(uint8_t code, int32_t frame) {
  const int32_t rank = kRankOfCode[code];
  if (rank < 0) return -1;
  // The frames of an animated code are the textures of the next two ranks.
  return kRanks[size_t(rank + (IsAnimatedGround(code) ? frame : 0))].texture;
}
