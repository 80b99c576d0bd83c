#include "battle/stage/battle_mouse.h"

#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "ui/kit_records.h"

void TLUMEK::MouseDown(int32_t x, int32_t y, uint8_t button) {
  if (!BattleState) return;
  TLUMEK_Fight& fight = *BattleState;
  if (fight.InputLockA || fight.InputLockB) return;
  fight.ClickField(x, y, button);
}

void TLUMEK::MouseUp() {
  if (BattleState) BattleState->PointerReleased();
}

void TLUMEK::MouseMove(int32_t x, int32_t y) {
  if (BattleState) BattleState->PointerMoved(x, y);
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
      return NotBuilt("BattleKeyDown");
    case InputKind::kKeyUp:
      return NotBuilt("BattleKeyUp");
    case InputKind::kDblClick:
      return NotBuilt("BattleDoubleClick");
  }
}
