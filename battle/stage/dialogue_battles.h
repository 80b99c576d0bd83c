// The entries by which an NPC dialogue or an event sends the own man into a battle field: the
// headquarters-war maps 9601..9613 and the dialogue battle on map 6111. Each moves the own man
// locally and asks the server for the field; the battle itself starts with the server's
// enter-battle message.
#pragma once

#include <cstdint>

struct WarMapSpot {
  uint16_t x = 0, y = 0;
};

// A random arrival point of kind 0, 1 or 2 on a war map, scaled to map pixels.
WarMapSpot RandomWarMapSpot(uint8_t kind, int32_t targetMap);

// The headquarters-war options 1, 2 and 3 for the window manager's target map. The first asks
// the championship menu how to enter when the own role carries a siege or crossbow cart.
void RequestWarEntry();
// The attackers' entry of the headquarters on the target map: mode 0 walks in, 1 brings the
// siege cart, 2 the crossbow cart.
void EnterHeadquarters(uint16_t mode);
void RequestWarEntryB();
void RequestWarEntryC();
// The dialogue battle's options 1 and 2 (the first also run by an event effect).
void StartDialogueBattle();
void StartDialogueBattleB();
