// Waiting for the battle overlay (sect arrays, countdowns, end and watch screens).
#include "base/port.h"
#include "battle/stage/my_image.h"

void TMyImage::DrawBattleOverlay() { NotBuilt("DrawBattleOverlay"); }
