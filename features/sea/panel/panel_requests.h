// The sailing panel's requests: family 156 through the request sender, integers little-endian.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// [156][sub][data]; nothing without a connection.
void SendPanelRequest(uint8_t sub, std::string_view data);
// The own ship's id as four bytes.
std::string ShipIdBytes();
// [x:2][y:2].
std::string PanelPointBytes(int32_t x, int32_t y);
