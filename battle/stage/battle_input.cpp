/*
 * Turns routed input records into calls on the battle's input root, which remembers the latest
 * position, button and key. The battle menu is told of presses and real moves after the new values
 * are stored, because its handlers take no arguments.
 */
#include "battle/stage/battle_input.h"

#include "battle/stage/battle_talk_panel.h"
#include "ui/kit_records.h"

namespace {

constexpr uint16_t kKeypad0 = 96, kKeypad9 = 105;
constexpr uint16_t kDigitOffset = 96 - 48;

}  // namespace

// The battle menu's panel takes presses and moves only; releases and keys stop here.

void TLUMEK_Handle::MouseDown(int32_t x, int32_t y, uint8_t button) {
  X = x;
  Y = y;
  Button = button;
  if (BattleMenu) BattleMenu->MouseDown();
}

void TLUMEK_Handle::MouseUp(int32_t x, int32_t y, uint8_t button) {
  X = x;
  Y = y;
  Button = button;
}

void TLUMEK_Handle::MouseMove(int32_t x, int32_t y) {
  // A repeated position is dropped before it reaches the menu.
  if (x == X && y == Y) return;
  X = x;
  Y = y;
  if (BattleMenu) BattleMenu->MouseMove();
}

void TLUMEK_Handle::KeyDown(uint16_t key) {
  // Keypad 5 arrives as 101 and is kept as 53, the code of the digit 5 on the main row.
  Key = key >= kKeypad0 && key <= kKeypad9 ? uint16_t(key - kDigitOffset) : key;
}

void FeedBattleHandle(const KitInput& input) {
  TLUMEK_Handle* handle = BattleHandle.get();
  if (!handle) return;
  const auto button = uint8_t(input.button);
  switch (input.kind) {
    case InputKind::kMouseDown:
      return handle->MouseDown(input.x, input.y, button);
    case InputKind::kMouseUp:
      return handle->MouseUp(input.x, input.y, button);
    case InputKind::kMouseMove:
      return handle->MouseMove(input.x, input.y);
    case InputKind::kKeyDown:
      return handle->KeyDown(input.key);
    default:
      return;
  }
}
