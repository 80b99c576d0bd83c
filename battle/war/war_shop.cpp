// Placeholder until the war shop is built.
#include "battle/war/war_shop.h"

#include "base/port.h"

void OpenWarShop(uint8_t) { NotBuilt("OpenWarShop"); }
void CloseWarShop() { NotBuilt("CloseWarShop"); }
bool WarShopOpen() { return false; }
