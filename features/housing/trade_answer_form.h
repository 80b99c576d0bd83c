// The answer to a rent or plot sale offer (Tmev_TradeAnsForm).
#pragma once

#include <cstdint>

void OpenTradeAnswer(uint16_t map, int32_t value1, uint8_t kind, int32_t value2);
