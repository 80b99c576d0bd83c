// Waiting for the fighters' drawing.
#include "base/port.h"
#include "battle/stage/battle_screen.h"

void TLUMEK::DrawFighter(uint8_t, int32_t, uint8_t, uint8_t, int32_t, int32_t) {
  NotBuilt("DrawFighter");
}
void TLUMEK::DrawMercenary(int32_t, int32_t, uint8_t, uint8_t, int32_t, int32_t) {
  NotBuilt("DrawMercenary");
}
