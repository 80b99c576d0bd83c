// Which cells a large sea monster covers: by kind, by part (its NPC slot) for the octopus, and
// by the frame last drawn, so a monster can be aimed at only where it shows.
#include <algorithm>
#include <array>
#include <span>

#include "battle/engine/battle_state.h"
#include "battle/engine/sea_monsters.h"

namespace {


// Rows dr top..bottom, columns dc left..right, relative to the anchor cell.
struct HullRun {
  // Both ends count, and negative offsets lie above and left of the anchor. With the anchor at
  // (40, 30), {-21, -21, -12, -10} covers row 19, columns 18 to 20.
  int8_t top, bottom, left, right;
};

constexpr HullRun kShip2[] = {{-21, -21, -12, -10}, {-20, -19, -12, -8}, {-18, -17, -12, -7},
                              {-16, -14, -11, -8}};
constexpr HullRun kShip3[] = {
    {-20, -19, -11, -8}, {-18, -16, -11, -6}, {-15, -14, -11, -8}, {-15, -14, -6, -5}};
constexpr HullRun kShip4[] = {{-20, -14, -11, -8}};
// The two runs on the same rows leave columns -11 to -8 between them uncovered.
constexpr HullRun kSerpent01[] = {
    {-18, -18, -13, -12}, {-18, -18, -7, -5}, {-17, -14, -15, -12}, {-17, -14, -7, -5}};
constexpr HullRun kSerpentCoiled[] = {{-17, -14, -15, -12}};
constexpr HullRun kSerpent3[] = {{-17, -17, -15, -10}, {-16, -16, -15, -9}, {-15, -15, -15, -12},
                                 {-15, -15, -10, -9}, {-14, -14, -15, -12}};
constexpr HullRun kSerpent456[] = {{-17, -17, -15, -12}, {-16, -14, -15, -12}, {-16, -14, -6, -3}};
constexpr HullRun kHead[] = {{8, 8, 5, 9}};
constexpr HullRun kBody[] = {{-14, -14, -12, -10}};
constexpr HullRun kArmDown[] = {
    {-17, -17, -15, -13}, {-16, -16, -15, -12}, {-15, -15, -15, -11}, {-14, -14, -14, -10}};
constexpr HullRun kArmUp[] = {{-17, -17, -12, -9}, {-16, -15, -12, -7}, {-14, -14, -12, -9}};
constexpr HullRun kFrontArm[] = {{8, 8, 2, 3},   {9, 9, 3, 4},   {10, 10, 3, 5},
                                 {11, 11, 4, 5}, {12, 13, 5, 6}};

// Parts as a mask of NPC slots 0..8; 0 stands for every slot.
struct HullEntry {
  int32_t kind;
  uint16_t parts;
  // Both frames are included. The serpent's ranges together span 0 to 255, while the ship has
  // entries for frames 2 to 4 only.
  uint8_t firstFrame, lastFrame;
  std::span<const HullRun> runs;
};

// Sets one bit per slot: {3, 5, 8} gives 8 + 32 + 256 = 296. Slot 8 is why the mask needs more
// than a byte.
constexpr uint16_t Parts(std::initializer_list<int> slots) {
  uint16_t mask = 0;
  for (int s : slots) mask = uint16_t(mask | 1u << s);
  return mask;
}

constexpr uint16_t kArms = Parts({2, 4, 6, 7}), kFrontArms = Parts({3, 5, 8});

// Frames without an entry leave the monster no cell.
constexpr std::array kHulls{
    HullEntry{kShipMonster, 0, 2, 2, kShip2},
    HullEntry{kShipMonster, 0, 3, 3, kShip3},
    HullEntry{kShipMonster, 0, 4, 4, kShip4},
    HullEntry{kSerpentMonster, 0, 0, 1, kSerpent01},
    HullEntry{kSerpentMonster, 0, 2, 2, kSerpentCoiled},
    HullEntry{kSerpentMonster, 0, 7, 255, kSerpentCoiled},
    HullEntry{kSerpentMonster, 0, 3, 3, kSerpent3},
    HullEntry{kSerpentMonster, 0, 4, 6, kSerpent456},
    HullEntry{kOctopusMonster, Parts({0}), 0, 255, kHead},
    HullEntry{kOctopusMonster, Parts({1}), 2, 255, kBody},
    HullEntry{kOctopusMonster, kArms, 0, 0, kArmDown},
    HullEntry{kOctopusMonster, kArms, 3, 3, kArmUp},
    HullEntry{kOctopusMonster, kFrontArms, 3, 255, kFrontArm},
};


bool RunsHold(std::span<const HullRun> runs, int32_t dr, int32_t dc) {
  return std::any_of(runs.begin(), runs.end(), [&](const HullRun& r) {
    return dr >= r.top && dr <= r.bottom && dc >= r.left && dc <= r.right;
  });
}

}  // namespace

// For a kind without a hull, true means only that no hull restricts the aim, not that the NPC
// covers the cell. Otherwise the cell is taken relative to the anchor and one entry must match
// kind, part, frame and run together. A serpent at (30, 30) and cell (14, 25) give dr -16, dc -5:
// outside the hull at frame 2, inside it at frame 4.
bool TLUMEK_Fight::HullContainsCell(int32_t npc, int32_t row, int32_t column) const {
  if (npc < 0 || npc >= kSlots) return false;
  const Human& n = Npcs[size_t(npc)];
  if (!HasHull(n.NpcKind)) return true;
  const int32_t dr = row - n.CellY, dc = column - n.CellX;
  return std::any_of(kHulls.begin(), kHulls.end(), [&](const HullEntry& e) {
    return e.kind == n.NpcKind && PartMatches(e.parts, npc) && n.ShownFrame >= e.firstFrame &&
           n.ShownFrame <= e.lastFrame && RunsHold(e.runs, dr, dc);
  });
}

// Unlike the hull, this rectangle ignores the shown frame and runs down and right from the anchor.
// Both ends count, so a FootprintA of 2 spans three rows. The slot test stands before the array
// access, so no index other than 0 or 3 reaches Npcs.
bool TLUMEK_Fight::InForwardExtent(int32_t npc, int32_t row, int32_t column) const {
  if (npc != 0 && npc != 3) return false;
  const Human& n = Npcs[size_t(npc)];
  if (n.NpcKind != kOctopusMonster) return false;
  return row >= n.CellY && row <= n.CellY + n.FootprintA && column >= n.CellX &&
         column <= n.CellX + n.FootprintB;
}
