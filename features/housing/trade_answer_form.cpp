#include "features/housing/trade_answer_form.h"

#include "base/port.h"

void OpenTradeAnswer(uint16_t, int32_t, uint8_t, int32_t) { NotBuilt("OpenTradeAnswer"); }
