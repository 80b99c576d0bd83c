// The automatic tool work's supplies, asked for when the own man's work state or a use result
// shows them short: work food goes into the quick-use slots (or is asked for), and the tool of
// the work state is asked for while fewer than two pieces are held.
#pragma once

#include <cstdint>

inline constexpr uint16_t kWorkFood = 28007;

// No food piece shown in a quick-use slot: two pieces or more go into the slots, else [158][39][4].
void TopUpWorkFood();
// States 3, 4 and 5 need tools 45010, 45001 and 45007 ([158][39][2], [3], [1]).
void TopUpStateTool(uint8_t state);
