// The war mode's shop window over the battle screen.
#pragma once

#include <cstdint>

// Creates the shop of a kind (0, 3..6) when it is closed, then shows it (focused, modal). A table
// file cut short leaves it closed.
void OpenWarShop(uint8_t kind);
// Closes the shop when it is open; outside the maps 17011..17090 the pending battle command is
// cancelled too.
void CloseWarShop();
bool WarShopOpen();
// One item place of the own hero changed (old and new item number and count): the open shop's
// own grid follows.
void FollowWarShopOwnItem(uint16_t oldItem, uint8_t oldCount, uint16_t item, uint8_t count);
