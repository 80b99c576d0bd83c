// What the store windows share with the stage controller and the advanced-skill controller:
// the strongbox's withdrawal list with the chosen line and the typed quantity (filled by the
// server's strongbox list), and the porter's hire with the three kinds of goods it carries.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

struct StrongBoxEntry {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t countByte = 0;
  uint16_t count = 0;
  std::string name;  // at most 20 bytes
};

struct StrongBoxRecords {
  static constexpr size_t kCapacity = 5000;
  std::vector<StrongBoxEntry> entries;
  int32_t choice = 0;    // the chosen line, 1-based
  int32_t quantity = 0;  // the quantity typed for a withdrawal
  // The chosen entry; nullptr outside the list.
  StrongBoxEntry* Chosen();
};

inline Global<StrongBoxRecords> StrongBoxList;

struct PorterItem {
  uint16_t id = 0;  // 0 free
  uint16_t value = 0;
  uint8_t countByte = 0;
};

struct PorterState {
  uint8_t hire = 0;  // 0 none, 1 to the bank, 2 to the strongbox
  bool hasStrongBox = false;
  std::array<PorterItem, 3> items{};
  uint32_t stamp = 0;  // the last hand-over, 0 none
  bool servantHired = false;
  // Ends the hire: no goods, no stamp.
  void Clear();
};

inline Global<PorterState> Porter;
