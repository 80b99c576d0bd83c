// The NPC shop's quantity prompts: a right click on goods or on an own item asks how many pieces,
// then what they cost, and trades them in one request.
#pragma once

#include <cstdint>

// Goods index 0..199 of the buy page; slot index 0..514 of the sell bag.
void AskShopBuyCount(int32_t index);
void AskShopSellCount(int32_t index);

// The continuations of the number box and of the OK/cancel box.
void ShopBuyCountEntered(bool ok, int32_t n);
void ShopBuyConfirmed(bool ok, int32_t n);
void ShopSellCountEntered(bool ok, int32_t n);
void ShopSellConfirmed(bool ok, int32_t n);
