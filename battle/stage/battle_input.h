// The input root of the battle screen's small widget family. The window manager's routers feed
// it every press, release, move and key; it keeps the last position, button and key, where the
// battle widgets read them, and hands the events to the battle menu.
#pragma once

#include <cstdint>

#include "base/globals.h"

struct KitInput;

class TLUMEK_Handle {
 public:
  void MouseDown(int32_t x, int32_t y, uint8_t button);
  void MouseUp(int32_t x, int32_t y, uint8_t button);
  // Nothing when the mouse has not moved.
  void MouseMove(int32_t x, int32_t y);
  // The keypad digits 96..105 are kept as the digits 48..57.
  void KeyDown(uint16_t key);

  int32_t X = 0, Y = 0;
  uint8_t Button = 0;  // 0 the left button
  uint16_t Key = 0;
};

// Made when the drawing surface is initialised.
inline Global<TLUMEK_Handle> BattleHandle;

// Hands a press, release, move or key of the window manager's routers to the input root; other
// kinds of input, and any input before the root exists, go nowhere.
void FeedBattleHandle(const KitInput& input);
