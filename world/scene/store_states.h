// The strongbox's withdrawal list that the stage controller keeps between the server's list and
// the player's withdrawal: the entries, the one chosen and the quantity typed for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

struct StrongBoxEntry {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t kind = 0;
  int32_t count = 0;
  std::string name;  // at most 20 bytes
};

struct StrongBoxRecords {
  static constexpr size_t kCapacity = 5000;
  std::vector<StrongBoxEntry> entries;
  int32_t chosenEntry = -1;  // index into entries, -1 none
  int32_t quantity = 0;      // the quantity typed for a withdrawal
  // The chosen entry; nullptr when none is.
  StrongBoxEntry* Chosen();
};

inline Global<StrongBoxRecords> StrongBoxList;
// Created on first use; lives for the run.
StrongBoxRecords& StrongBoxValues();
