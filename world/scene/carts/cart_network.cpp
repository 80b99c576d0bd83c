/*
 * Holds the fixed tables of the six cart, coach and ferry lines and answers lookups in them. The
 * leg tables turn leg numbers into codes and back, while the departure and entry tables tell on
 * which leg a vehicle starts when it is put at a station or brought onto a map. Lines, legs,
 * stations, stretches and seats count from 1, and the functions check them before subtracting 1 to
 * index. The tables are constant, so the lookups need no order of calls, and a miss comes back as
 * 0, false or nullptr.
 */
#include "world/scene/carts/cart_network.h"

#include <algorithm>
#include <span>

#include "world/scene/carts/cart_lines.h"

namespace {

// The first node of each leg, by leg number; every leg runs to the next node.
constexpr uint8_t kLine1Legs[] = {1,  3,  5,  6,  8,  10, 11, 13, 15, 16, 17, 19, 21, 23,
                                  24, 26, 27, 29, 31, 33, 34, 36, 38, 40, 41, 43, 45};
// Neighbours that differ by 1 share a node: leg 12 ends at node 13, where leg 13 starts.
// Neighbours that differ by 2, such as 10 and 12, do not join: the first ends at node 11 and the
// next begins at node 12.
constexpr uint8_t kLine2Legs[] = {1,  3,  5,  6,  8,  10, 12, 13, 15, 17, 19, 20, 22, 23,
                                  25, 27, 29, 30, 31, 33, 35, 36, 38, 40, 41, 43, 45};
constexpr uint8_t kLine3Legs[] = {1,  2,  4,  5,  7,  9,  10, 12, 14, 15, 17, 18,
                                  20, 21, 22, 24, 26, 27, 28, 30, 31, 33, 35};
constexpr uint8_t kLine4Legs[] = {1,  3,  5,  6,  8,  9,  10, 12, 14, 15, 16, 18,
                                  19, 21, 22, 24, 26, 27, 29, 31, 32, 34, 35};
constexpr uint8_t kFerryLegs[] = {1, 3, 5, 7, 8, 10, 12, 14};

// Apart from node 1, these are the nodes where one leg ends and the next begins, such as 6 between
// legs 5 to 6 and 6 to 7.
constexpr uint8_t kLine1Waits[] = {1, 6, 11, 16, 17, 24, 27, 34, 41};
constexpr uint8_t kLine2Waits[] = {1, 6, 13, 20, 23, 30, 31, 36, 41};
constexpr uint8_t kLine3Waits[] = {1, 2, 5, 10, 15, 18, 21, 22, 27, 28, 31, 36};
constexpr uint8_t kLine4Waits[] = {1, 6, 9, 10, 15, 16, 19, 22, 27, 32, 35, 36};
constexpr uint8_t kFerryWaits[] = {1, 8, 15};

constexpr std::span<const uint8_t> kLegs[kCartLines] = {kLine1Legs, kLine2Legs, kLine3Legs,
                                                        kLine4Legs, kFerryLegs, kFerryLegs};
constexpr std::span<const uint8_t> kWaits[kCartLines] = {kLine1Waits, kLine2Waits, kLine3Waits,
                                                         kLine4Waits, kFerryWaits, kFerryWaits};

// Departure legs by station, first legs by stretch.
constexpr CartLegStart kLine1Departures[] = {{1, 5},  {6, 0},  {11, 3}, {16, 5}, {17, 3},
                                             {24, 6}, {27, 5}, {34, 5}, {41, 3}, {1, 1}};
// The `from` nodes follow the line's wait nodes in order, and the last entry is node 1 again with
// its own facing. Together with the stretch entries they cover each leg of the line: 9 different
// departures and 18 entries make the 27 legs.
constexpr CartLegStart kLine2Departures[] = {{1, 3},  {6, 3},  {13, 3}, {20, 5}, {23, 6},
                                             {30, 6}, {31, 7}, {36, 7}, {41, 6}, {1, 7}};
constexpr CartLegStart kLine3Departures[] = {{1, 3},  {2, 4},  {5, 6},  {10, 7}, {15, 4}, {18, 2},
                                             {21, 4}, {22, 7}, {27, 5}, {28, 2}, {31, 4}, {1, 1}};
constexpr CartLegStart kLine4Departures[] = {{1, 6},  {6, 5},  {9, 2},  {10, 5}, {15, 6}, {16, 3},
                                             {19, 2}, {22, 4}, {27, 7}, {32, 2}, {35, 4}, {1, 6}};
constexpr CartLegStart kLine5Departures[] = {{1, 7}, {8, 1}, {1, 3}};
constexpr CartLegStart kLine6Departures[] = {{1, 7}, {8, 3}, {1, 3}};
constexpr CartLegStart kLine1Entries[] = {{3, 4},  {5, 4},  {8, 0},  {10, 2}, {13, 2}, {15, 4},
                                          {19, 0}, {21, 0}, {23, 3}, {26, 2}, {29, 6}, {31, 6},
                                          {33, 5}, {36, 5}, {38, 0}, {40, 0}, {43, 4}, {45, 4}};
constexpr CartLegStart kLine2Entries[] = {{3, 0},  {5, 0},  {8, 4},  {10, 4}, {12, 2}, {15, 1},
                                          {17, 3}, {19, 2}, {22, 6}, {25, 6}, {27, 4}, {29, 4},
                                          {33, 0}, {35, 6}, {38, 5}, {40, 4}, {43, 0}, {45, 7}};
constexpr CartLegStart kLine3Entries[] = {{4, 6},  {7, 4},  {9, 6},  {12, 3}, {14, 4}, {17, 7},
                                          {20, 5}, {24, 0}, {26, 0}, {30, 2}, {33, 1}, {35, 3}};
constexpr CartLegStart kLine4Entries[] = {{3, 6},  {5, 5},  {8, 6},  {12, 4}, {14, 4}, {18, 0},
                                          {21, 2}, {24, 2}, {26, 4}, {29, 0}, {31, 0}, {34, 2}};
constexpr CartLegStart kLine5Entries[] = {{3, 6}, {5, 6}, {7, 5}, {10, 0}, {12, 2}, {14, 2}};
constexpr CartLegStart kLine6Entries[] = {{3, 6}, {5, 6}, {7, 7}, {10, 2}, {12, 2}, {14, 2}};
// The size of each span is the upper bound for k in StationDepartureLeg, so an added station needs
// its entry here first.
constexpr std::span<const CartLegStart> kStationDepartures[kCartLines] = {
    kLine1Departures, kLine2Departures, kLine3Departures,
    kLine4Departures, kLine5Departures, kLine6Departures};
constexpr std::span<const CartLegStart> kStretchEntries[kCartLines] = {
    kLine1Entries, kLine2Entries, kLine3Entries, kLine4Entries, kLine5Entries, kLine6Entries};

// The coach lines' stop points by station.
constexpr CartPoint kCoachStops[2][12] = {{{5686, 3727},
                                           {550, 2095},
                                           {3574, 8287},
                                           {8422, 5359},
                                           {4438, 5647},
                                           {2854, 6367},
                                           {4582, 4639},
                                           {8614, 5551},
                                           {9334, 3007},
                                           {3766, 3103},
                                           {5158, 1759},
                                           {5686, 3727}},
                                          {{5926, 3823},
                                           {5158, 1759},
                                           {3766, 3103},
                                           {9334, 3007},
                                           {8614, 5551},
                                           {4582, 4639},
                                           {2854, 6367},
                                           {4486, 5647},
                                           {8422, 5359},
                                           {3958, 8335},
                                           {454, 2335},
                                           {5926, 3823}}};

// The seats of the ride scene: carts, coaches, ferries.
constexpr CartPoint kSeatPoints[3][20] = {
    {{491, 314}, {551, 334}, {610, 354}, {671, 373}, {431, 334}, {492, 353}, {552, 373},
     {612, 393}, {371, 354}, {432, 373}, {492, 394}, {552, 414}, {314, 374}, {372, 393},
     {432, 414}, {491, 434}, {251, 394}, {312, 413}, {373, 433}, {191, 413}},
    {{393, 353}, {431, 374}, {469, 391}, {510, 411}, {553, 430}, {354, 374}, {391, 392},
     {430, 413}, {471, 431}, {513, 453}, {309, 391}, {350, 411}, {391, 433}, {431, 453},
     {471, 473}, {269, 413}, {310, 432}, {352, 451}, {230, 433}, {276, 451}},
    {{610, 410},  {670, 390},  {750, 370}, {810, 350},  {870, 330},  {930, 310}, {730, 550},
     {790, 510},  {870, 490},  {930, 470}, {990, 450},  {1050, 410}, {550, 430}, {590, 510},
     {1030, 330}, {1090, 350}, {650, 550}, {1130, 310}, {1190, 310}, {530, 550}},
};

// Guards each table lookup that uses line - 1 as its index.
bool KnownLine(int32_t line) {
  return line >= 1 && line <= kCartLines;
}

}  // namespace

int32_t LegOfCode(int32_t line, int32_t code) {
  if (!KnownLine(line) || code % 100 != code / 100 + 1) return 0;
  const std::span<const uint8_t> legs = kLegs[line - 1];
  const auto at = std::find(legs.begin(), legs.end(), code / 100);
  return at == legs.end() ? 0 : int32_t(at - legs.begin()) + 1;
}

int32_t LegCount(int32_t line) {
  return KnownLine(line) ? int32_t(kLegs[line - 1].size()) : 0;
}

int32_t CodeOfLeg(int32_t line, int32_t leg) {
  // The test for leg < 1 must come before the cast, which would turn a negative number into a huge
  // one.
  if (!KnownLine(line) || leg < 1 || size_t(leg) > kLegs[line - 1].size()) return 0;
  const int32_t from = kLegs[line - 1][size_t(leg) - 1];
  return from * 100 + from + 1;
}

bool IsWaitNode(int32_t line, int32_t node) {
  if (!KnownLine(line)) return false;
  const std::span<const uint8_t> waits = kWaits[line - 1];
  return std::find(waits.begin(), waits.end(), node) != waits.end();
}

// The pointer leads into a constant table, so it stays valid and must not be freed.
const CartLegStart* StationDepartureLeg(int32_t line, int32_t k) {
  if (!KnownLine(line) || k < 1 || size_t(k) > kStationDepartures[line - 1].size()) return nullptr;
  return &kStationDepartures[line - 1][size_t(k) - 1];
}

const CartLegStart* StretchFirstLeg(int32_t line, int32_t i) {
  if (!KnownLine(line) || i < 1 || size_t(i) > kStretchEntries[line - 1].size()) return nullptr;
  return &kStretchEntries[line - 1][size_t(i) - 1];
}

// On false `point` keeps its value; PlaceAtStation relies on this to keep the stop it filled in
// beforehand.
bool CoachStopPoint(int32_t line, int32_t k, CartPoint& point) {
  if ((line != 3 && line != 4) || k < 1 || k > 12) return false;
  point = kCoachStops[line - 3][k - 1];
  return true;
}

bool SeatPoint(int32_t line, int32_t seat, CartPoint& point) {
  if (!KnownLine(line) || seat < 1 || seat > 20) return false;
  point = kSeatPoints[(line - 1) / 2][seat - 1];
  return true;
}
