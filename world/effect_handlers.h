// The parts of the stage controller's message handlers that start the screen effects, until the
// handlers are built: each takes the message's payload as the server sends it.
#pragma once

#include <cstdint>
#include <string_view>

// Message 177 kinds 2 and 3, [kind:1], then for kind 2 [x:4][y:4][colour:1][effect kind:1], and
// the text to the end: rockets and a character firework in the first free slot (kind 2 the
// small type at the point, kind 3 the large one over the own man). Too short a payload, and a
// message when all ten slots are taken, start nothing.
void HandleFireEffect(std::string_view payload);
// Message 184 from its sub-code on: 4 starts a flung-gift show, 164 switches weather on for the
// player.
void DispatchMisc184(std::string_view payload);
// Message 188 sub-code 64, [kind:1][density:1]: the server weather, or lightning (kind 6).
void HandleLightning(std::string_view payload);
// Message 209's effects: heavy scene snow in kind-3 battles on battle maps 5625 to 5640 (the
// weather state saved first), and the battle fog in kind-14 battles on 645600.
void HandleSceneEvent(uint8_t battleKind, int32_t battleMap);
// The battle stage's leaving of a battle: the weather as it was before, for the own man's map.
void LeaveBattleWeather();
