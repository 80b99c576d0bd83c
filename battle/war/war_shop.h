// The war mode's shop window over the battle screen.
#pragma once

#include <cstdint>

// Creates the shop of a kind (0, 3..6) when it is closed, then shows it (focused, modal).
void OpenWarShop(uint8_t kind);
// Closes the shop when it is open.
void CloseWarShop();
bool WarShopOpen();
