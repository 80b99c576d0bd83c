// The stall requests of the price, slogan and buyer windows, for the trade-skill stall (B) or
// the rented one (K), which differ only in their sub-codes of family 160.
#pragma once

#include <cstdint>
#include <string_view>

// [id:2][value:2][price item:2][price item count:2][money:4]; all price fields 0 cancel the sale.
void SendStallPrice(bool rented, uint16_t id, uint16_t value, uint16_t priceItem, uint16_t count,
                    uint32_t money);
// [line 1..5][text].
void SendStallSlogan(bool rented, uint8_t line, std::string_view text);
// [owner:4][goods slot:1][count:2].
void SendStallBuy(bool rented, int32_t owner, uint8_t slot, uint16_t count);
