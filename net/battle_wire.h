// The protections of the client's battle messages, a rule of this client agreed with the server
// (the scripted test server reads the bodies with the same functions): the check function each
// message takes, the sequence stamp, and the per-battle masks over cells, ids, counts and the
// outcome, all derived from the own role's id and the battle's random base.
#pragma once

#include <cstdint>

// The check function (1..12) whose byte a battle message of the code carries.
int BattleCheckVariant(uint8_t code);

// The 4-byte stamp of a battle message from the request builder's next sequence value, and the
// sequence value back from a stamp.
uint32_t BattleStamp(uint32_t sequence, int32_t randomBase);
uint32_t StampSequence(uint32_t stamp, int32_t randomBase);

// The masks of one battle. Each is applied by exclusive or: applying it again takes it off.
struct BattleMasks {
  uint8_t cellY = 0, cellX = 0;      // an NPC's cell as kept and reported (227, 212)
  uint8_t secondY = 0, secondX = 0;  // the own chosen cell, a mercenary's second cell (215)
  uint32_t id = 0;                   // attacker and target ids of the hit reports (216, 223)
  uint8_t count = 0;                 // the hit reports' target count
  uint8_t outcome = 0;               // the result reports' outcome byte (229, 230)
};
BattleMasks BattleMasksFor(int32_t ownRoleId, int32_t randomBase);

// The outcome codes of the result reports, before the mask. A result that maps to none goes as
// a random value above them (229: 4..7, 230: 3..6).
namespace battle_outcome {
inline constexpr uint8_t kSoloLost = 0, kSoloWon = 1;       // 229
inline constexpr uint8_t kWon = 0, kLost = 1, kLeft = 2;    // 230
inline constexpr uint8_t kSoloUnproven = 4, kUnproven = 3;  // the random values' start
}  // namespace battle_outcome
