// The battle command sender: every client battle message goes out through SendBattleCommand,
// which reads what the message needs from the battle state and queues it through the request
// builder (the war mode's moves and attacks, and the race attack of battle kind 15, go as
// requests of their own families instead).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

// What the sender keeps for the own fighter's attacks over the whole run; battles do not reset
// it.
struct BattleSenderState {
  struct Message {
    uint8_t code = 0;
    std::string payload;
    size_t stampAt = 0;  // the stamp is taken anew when the message leaves
  };
  bool attacked = false;       // an own attack went out (or waits to go)
  uint32_t lastAttackMs = 0;   // when it went (or goes)
  uint32_t attackStartMs = 0;  // when the last own attack was asked
  int32_t firearmShots = 0;    // shots since a multi-shot firearm was fired
  // An own attack asked before the wait after the previous one had passed, with the own hit
  // reports asked after it: they go together, in order, at heldDueMs.
  std::vector<Message> held;
  uint32_t heldDueMs = 0;
};

inline Global<BattleSenderState> BattleSender;

// Subject 0 the own fighter, 1 the NPC in slot `value` (0..249); some codes give subject and
// value other meanings (a cell, an object index 0..1500). Nothing without a battle state, and
// nothing for a code outside 210..249 or without a builder.
void SendBattleCommand(uint8_t code, uint8_t subject, int32_t value);
// Sends the held own attack and its hit reports, stamped as they leave, once their time has
// come; the battle's step calls it, and every later command first. Without a battle they are
// dropped.
void SendHeldBattleAction();
