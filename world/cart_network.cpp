/*
 * Translates between a line's leg numbers and leg codes and tells which nodes are wait nodes, all
 * from constant tables. A line number is checked first and then, less one, indexes kLegs and
 * kWaits, so both must stay in line order. A leg number is the one-based position of its start
 * node in the line's table, so moving an entry renumbers the legs.
 */
#include "world/cart_network.h"

#include <algorithm>
#include <span>

#include "world/cart_lines.h"

namespace {

// The first node of each leg, by leg number; every leg runs to the next node.
constexpr uint8_t kLine1Legs[] = {1,  3,  5,  6,  8,  10, 11, 13, 15, 16, 17, 19, 21, 23,
                                  24, 26, 27, 29, 31, 33, 34, 36, 38, 40, 41, 43, 45};
constexpr uint8_t kLine2Legs[] = {1,  3,  5,  6,  8,  10, 12, 13, 15, 17, 19, 20, 22, 23,
                                  25, 27, 29, 30, 31, 33, 35, 36, 38, 40, 41, 43, 45};
constexpr uint8_t kLine3Legs[] = {1,  2,  4,  5,  7,  9,  10, 12, 14, 15, 17, 18,
                                  20, 21, 22, 24, 26, 27, 28, 30, 31, 33, 35};
constexpr uint8_t kLine4Legs[] = {1,  3,  5,  6,  8,  9,  10, 12, 14, 15, 16, 18,
                                  19, 21, 22, 24, 26, 27, 29, 31, 32, 34, 35};
constexpr uint8_t kFerryLegs[] = {1, 3, 5, 7, 8, 10, 12, 14};

constexpr uint8_t kLine1Waits[] = {1, 6, 11, 16, 17, 24, 27, 34, 41};
constexpr uint8_t kLine2Waits[] = {1, 6, 13, 20, 23, 30, 31, 36, 41};
constexpr uint8_t kLine3Waits[] = {1, 2, 5, 10, 15, 18, 21, 22, 27, 28, 31, 36};
constexpr uint8_t kLine4Waits[] = {1, 6, 9, 10, 15, 16, 19, 22, 27, 32, 35, 36};
constexpr uint8_t kFerryWaits[] = {1, 8, 15};

constexpr std::span<const uint8_t> kLegs[kCartLines] = {kLine1Legs, kLine2Legs, kLine3Legs,
                                                        kLine4Legs, kFerryLegs, kFerryLegs};
constexpr std::span<const uint8_t> kWaits[kCartLines] = {kLine1Waits, kLine2Waits, kLine3Waits,
                                                         kLine4Waits, kFerryWaits, kFerryWaits};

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
  // Leg 0 has to be refused here: it would pass the size comparison and then index before the
  // table.
  if (!KnownLine(line) || leg < 1 || size_t(leg) > kLegs[line - 1].size()) return 0;
  const int32_t from = kLegs[line - 1][size_t(leg) - 1];
  return from * 100 + from + 1;
}

bool IsWaitNode(int32_t line, int32_t node) {
  if (!KnownLine(line)) return false;
  const std::span<const uint8_t> waits = kWaits[line - 1];
  return std::find(waits.begin(), waits.end(), node) != waits.end();
}
