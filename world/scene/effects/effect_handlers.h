// The parts of the stage controller's message handlers that start the screen effects, until the
// handlers are built: each takes the message's payload as the server sends it.
#pragma once

#include <cstdint>
#include <string_view>

// Message 188 sub-code 64, [kind:1][density:1]: the server weather, or lightning (kind 6).
void HandleLightning(std::string_view payload);
// The battle stage's leaving of a battle: the weather as it was before, for the own man's map.
void LeaveBattleWeather();
