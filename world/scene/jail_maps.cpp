/*
 * Answers from fixed tables whether a map is a jail and which jail a faction keeps. The tables are
 * separate, so a change to one does not reach the other: maps 98 and 1802, for instance, count as
 * jails but belong to no faction row.
 */
#include "world/scene/jail_maps.h"

#include <algorithm>
#include <array>

namespace {

struct FactionJail {
  int32_t faction, map;
};

constexpr std::array<FactionJail, 20> kFactionJails = {{{10, 2446},  {11, 2505}, {12, 4103},
                                                        {13, 1520},  {14, 6203}, {15, 2206},
                                                        {16, 4505},  {19, 2106}, {20, 3504},
                                                        {21, 10333}, {22, 6121}, {23, 4306},
                                                        {24, 3406},  {25, 4385}, {26, 5202},
                                                        {27, 6122},  {32, 3102}, {33, 1206},
                                                        {35, 3207},  {36, 5102}}};
// Listed by number so that a faction known to have no jail can be told from a value that is no
// known faction.
constexpr std::array<int32_t, 12> kFactionsWithoutJail = {17, 18, 28, 29, 30, 31,
                                                          34, 37, 52, 53, 54, 55};

}  // namespace

bool IsJailMap(uint16_t map) {
  static constexpr std::array<uint16_t, 17> kJails = {98,   1206, 1802, 2106, 2206, 2446,
                                                      2505, 3102, 3207, 3406, 3504, 4103,
                                                      4306, 4385, 4505, 5102, 5202};
  return std::find(kJails.begin(), kJails.end(), map) != kJails.end();
}

// Faction 10 gives map 2446, faction 17 gives -1, and a number in neither table, such as 99, gives
// 0.
int32_t JailMapOfFaction(int32_t faction) {
  for (const FactionJail& row : kFactionJails) {
    if (row.faction == faction) return row.map;
  }
  const bool noJail = std::find(kFactionsWithoutJail.begin(), kFactionsWithoutJail.end(),
                                faction) != kFactionsWithoutJail.end();
  return noJail ? -1 : 0;
}
