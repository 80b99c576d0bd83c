/*
 * Routes the input no window took: FeedBattleScreen picks the stage method by input kind, and the
 * mouse methods pass the event on to the running battle state. Without a stage, or for mouse
 * events without a battle state, the input is dropped. Hot keys come in through their own entry,
 * FeedBattleHotKey.
 */
#include "battle/stage/battle_mouse.h"

#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "ui/kit_records.h"
#include "ui/wb_menu.h"

void TLUMEK::MouseDown(int32_t x, int32_t y, uint8_t button) {
  if (!BattleState) return;
  TLUMEK_Fight& fight = *BattleState;
  // Either lock swallows the press; releases and moves are not held back by them.
  if (fight.InputLockA || fight.InputLockB) return;
  fight.ClickField(x, y, button);
}

void TLUMEK::MouseUp() {
  if (BattleState) BattleState->PointerReleased();
}

void TLUMEK::MouseMove(int32_t x, int32_t y) {
  if (BattleState) BattleState->PointerMoved(x, y);
}

void FeedBattleHotKey(const KitInput& input) {
  TLUMEK* screen = BattleScreen.get();
  if (!screen) return;
  // Ctrl is tested first, so with Ctrl and Alt both held the key goes to the martial art.
  if (input.shift & kCtrlKey)
    screen->UseArtHotkey(input.key);
  else if (input.shift & kAltKey)
    screen->UseSkillHotkey(input.key, 0);
}

void FeedBattleScreen(const KitInput& input) {
  TLUMEK* screen = BattleScreen.get();
  if (!screen) return;
  switch (input.kind) {
    case InputKind::kMouseDown:
      return screen->MouseDown(input.x, input.y, uint8_t(input.button));
    case InputKind::kMouseUp:
      return screen->MouseUp();
    case InputKind::kMouseMove:
      return screen->MouseMove(input.x, input.y);
    case InputKind::kKeyDown:
      return screen->KeyDown(input.key, input.shift);
    case InputKind::kKeyUp:
      return screen->KeyUp(input.key);
    case InputKind::kDblClick:
      return screen->DoubleClick();
  }
}
