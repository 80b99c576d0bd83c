// The battle frame's cell layers on the frame picture, with the own man's map they read.
#include "battle/stage/battle_screen.h"
#include "battle/stage/cell_layers.h"
#include "battle/stage/frame_canvas.h"
#include "world/men/man_manager.h"

void TLUMEK::DrawFieldItems() {
  if (BattleState) ::DrawFieldItems(*BattleState, FrameCanvas(), BattleState->CtrlHeld != 0);
}

void TLUMEK::DrawMapMarkerSprites() {
  if (BattleState) ::DrawMapMarkerSprites(*BattleState, FrameCanvas(), OwnManMap());
}

void TLUMEK::DrawCellEffects() {
  if (BattleState) ::DrawCellEffects(*BattleState, FrameCanvas());
}

void TLUMEK::DrawCellSprites() {
  if (BattleState) ::DrawCellSprites(*this, *BattleState, FrameCanvas(), OwnManMap());
}
