// The war's towers and bases 1..7: their NPC kinds, the maps that keep and show them, and their
// strength on the HUD. The battle screen's TrackedNpcs holds tower n's NPC slot at entry n - 1.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class TLUMEK_Fight;
struct Human;

inline constexpr int32_t kDotaTowers = 7;

// Tower 1..5 for kinds 60328..60332, 6 and 7 for 60880 and 60881; 0 for any other kind.
int32_t DotaTowerOfKind(int32_t kind);
// The maps whose towers are tracked: 17001..17003 (towers 1..5) and 17340 (towers 6, 7).
bool IsDotaTowerMap(int32_t map);
// The tower of the kind when it belongs to the map's group (1..5 on 17001..17003, 6 and 7 on
// 17340); 0 otherwise.
int32_t DotaTowerOnMap(int32_t map, int32_t kind);
// The towers whose bars the map shows: 17001 tower 1, 17002 towers 2 and 3, 17003 4 and 5,
// 17340 6 and 7; none elsewhere.
std::span<const int32_t> DotaTowersShown(int32_t map);

// One bar to draw: the tower's NPC slot and life, (0, 0) for a tower that is not present.
struct DotaTowerBar {
  int32_t slot = 0, life = 0, tower = 0;
  bool operator==(const DotaTowerBar&) const = default;
};
// The towers found present in a list of NPC lives: tower n's NPC slot at entry n - 1, -1 absent.
struct DotaTowersPresent {
  DotaTowersPresent() { slots.fill(-1); }
  // A listed NPC of a tower kind that lives (life 1 or more) makes its tower present with its
  // slot; a later one of the same tower wins, a dead one changes nothing.
  void Note(const Human& npc, int32_t slot);
  std::array<int32_t, kDotaTowers> slots;
};
// The bars of the map's shown towers: a present tower with its slot and that NPC's life, an
// absent one (0, 0).
std::vector<DotaTowerBar> DotaTowerBars(const TLUMEK_Fight& state, int32_t map,
                                        const DotaTowersPresent& present);
// The HUD draws the tower's strength from the NPC's life (its base buildings' pictures follow).
void DrawTowerMarks(const DotaTowerBar& bar);
