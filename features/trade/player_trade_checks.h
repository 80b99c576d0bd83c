// What the player-to-player trade checks before a piece, money or coins go into the own offer,
// and how it names its parties.
#pragma once

#include <cstdint>
#include <string>

// The game masters 351..360 trade under the name "GM" and their id and offer no items, money or
// coins themselves.
bool IsTradeGameMaster(int32_t id);
// "GM" and the id for a game master, else the name of the held player; empty for a player who
// is not held.
std::string TradePartyName(int32_t id);
// The line that refuses offering the piece from bag 1..4, empty when it may be offered.
std::string TradeRefusal(int32_t bag, uint16_t item);
