// The entertainment-coin exchange: the list of prizes the server sent, each bought for its
// points in coins, in quantities the player types.
#pragma once

#include <cstdint>

// Fills the shared selection list with the prizes and shows it.
void ShowCoinExchangeList();
// Line n chosen: checks the coins, the room in the bags and the carrying weight, then asks the
// quantity.
void ExchangeCoinChosen(int32_t line);
// The quantity typed for line n: [0x31][0xC5][n:2][count:2] when the coins and the item hold.
void ExchangeQuantityEntered(int32_t count, uint32_t line);
