// The hosted action games' way out: the result goes into the scene controller's result cell and
// the host is asked to end the game. The caller returns at once after EndHostedGame.
#pragma once

#include <cstdint>

void WriteMiniGameResult(int32_t result);
void EndHostedGame();
