// The battle message sender's entry: one client battle message by code for the own fighter
// (mode 0), an NPC slot (mode 1) or a battle object. The NPC roster (218) is built here; the
// other bodies wait for the sender, which logs its wait once; the latest calls are kept so
// that what the battle asked for can be read back.
#pragma once

#include <cstdint>
#include <deque>

#include "base/globals.h"

struct BattleCommandCall {
  uint8_t code = 0, subject = 0;
  int32_t value = 0;
  bool operator==(const BattleCommandCall&) const = default;
};

struct BattleCommandRecord {
  static constexpr size_t kKept = 100;
  std::deque<BattleCommandCall> calls;
};

inline Global<BattleCommandRecord> BattleCommands;

// Subject 0 the own fighter, 1 the NPC in slot `value` (0..249); some codes give subject and
// value other meanings (a cell, an object index 0..1500). Nothing without a battle state.
void SendBattleCommand(uint8_t code, uint8_t subject, int32_t value);
