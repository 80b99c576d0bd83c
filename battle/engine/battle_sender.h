// The battle message sender's entry: one client battle message by code for the own fighter
// (mode 0), an NPC slot (mode 1) or a battle object. The NPC roster (218) is built here; the
// other bodies wait for the sender, which logs its wait once; the latest calls are kept so
// that what the battle asked for can be read back.
#pragma once

#include <cstdint>
#include <deque>

#include "base/globals.h"

struct BattleCommandCall {
  uint8_t code = 0, mode = 0, index = 0;
  bool operator==(const BattleCommandCall&) const = default;
};

struct BattleCommandRecord {
  static constexpr size_t kKept = 100;
  std::deque<BattleCommandCall> calls;
};

inline Global<BattleCommandRecord> BattleCommands;

// Nothing without a battle state.
void SendBattleCommand(uint8_t code, uint8_t mode, uint8_t index);
