// The ship requests (family 156) that the shipyard and harbour desks, the ship market and the
// new-ship order send, by sub-code.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr uint8_t kNewShipOrder = 1, kRefitShip = 9, kTakeShipOut = 11, kRepairShip = 22,
                         kSupplyShip = 24, kSellShip = 27, kBuyShip = 51, kMarketShipNamed = 67,
                         kMarketShipPicked = 68, kMarketClosed = 69;

// Sent when there is a connection; nothing otherwise.
void SendDeskRequest(uint8_t sub, std::string_view data = {});
