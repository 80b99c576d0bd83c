// The hosted action games' way out: the result goes into the scene controller's result cell and
// the host is asked to end the game. The caller returns at once after EndHostedGame.
#pragma once

#include <cstdint>

void SetMiniGameResult(int32_t result);
int32_t MiniGameResult();
// Asks the host to end the running game; the caller touches nothing of the game afterwards.
void EndHostedGame();
