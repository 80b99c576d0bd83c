// The "Chip2" set's layers of the battle frame: the cells' marks, the cursor cell and the
// overlay, drawn on the frame picture for the running battle.
#include "battle/stage/battle_overlay.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/cell_markers.h"
#include "battle/stage/frame_canvas.h"
#include "battle/stage/my_image.h"

void TMyImage::DrawCellMarkers() {
  if (BattleScreen && BattleState)
    ::DrawCellMarkers(*BattleScreen, *BattleState, *this, FrameCanvas());
}

void TMyImage::DrawCursorCell() {
  if (BattleState) ::DrawCursorCell(*BattleState, *this, FrameCanvas());
}

void TMyImage::DrawBattleOverlay() {
  if (BattleScreen && BattleState)
    ::DrawBattleOverlay(*BattleScreen, *BattleState, *this, FrameCanvas(), CurrentOverlayFacts());
}
