// The battle's frame into the frame picture, layer by layer from the ground up to the fog.
#include "battle/stage/battle_screen.h"
#include "battle/stage/fighter_labels.h"
#include "battle/stage/frame_canvas.h"
#include "battle/stage/segment_bar.h"
#include "world/scene/moving_pics.h"

// Every step reads the state as this tick's BattleTick left it; the order is the layering.
void TLUMEK::DrawBattle() {
  if (!BattleState) return;
  TLUMEK_Fight& state = *BattleState;
  TMyImage* chip = FightPicture("Chip2");
  DrawFieldGround();
  DrawFieldBackdrop();
  if (chip) chip->DrawCellMarkers();
  DrawCellObjects();
  DrawFieldItems();
  BuildDrawList();
  DrawMapMarkerSprites();
  DrawCellEffects();
  DrawFieldObjects([this](int32_t slot) { DrawFighterEntry(slot); });
  DrawCellSprites();
  DrawFighterLabels(*this, state, FrameCanvas(), CurrentLabelFacts(), DrawSegmentBar);
  DrawFallingObjects();
  DrawFieldElements();
  DrawSeaMonsterEffects();
  if (chip) {
    chip->DrawCursorCell();
    chip->DrawBattleOverlay();
  }
  AnimateActions();
  // The fog of the fog battle drifts over everything of the field.
  if (FogActive != 0 && MovingFog) MovingFog->Draw();
}
