// The suit stones: which entry of a gear record a stone fills, its bonus kind and the bonus for
// each number of stones present, read from "Dat\SuitStone.dat" at start-up beside the items.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"

inline constexpr size_t kSuitStoneSize = 65;
inline constexpr int kSuitStoneCapacity = 100;

struct SuitStoneDef {
  uint16_t id = 0;
  uint8_t slot = 0;                 // the entry (1..3) of a gear record the stone fills
  uint8_t bonusKind = 0;            // 1..5
  uint8_t pieces = 0;               // stones of the full suit, also the top strengthening level
  std::array<int32_t, 15> bonus{};  // bonus[n - 1]: with n pieces present
};

class TSuitStoneTable {
 public:
  // Reads records until one with id 0 (not counted) or the 100th; a missing file leaves the
  // table empty. The file is plain.
  void Load(const std::string& fileName);
  int32_t Count() const { return count_; }
  // 1-based position of the stone among the loaded ones; -1 when absent.
  int32_t Find(uint16_t id) const;
  // Stone n, 1-based; the caller keeps n within 1..Count.
  const SuitStoneDef& Stone(int32_t n) const { return stones_[size_t(n - 1)]; }

 private:
  std::array<SuitStoneDef, kSuitStoneCapacity> stones_{};
  int32_t count_ = 0;
};

inline Global<TSuitStoneTable> SuitStones;

// The position of a stone in the table; -1 when absent or before the table exists.
int32_t FindSuitStone(uint16_t id);
