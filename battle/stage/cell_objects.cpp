// The field pictures of battle kinds 4 and 9: kind 4's backdrop, the flat cell objects drawn
// before the fighters and the stage that stands among them in depth order.
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/field_objects.h"

namespace {

constexpr uint8_t kStageCell = 2;

// The "Obj0" picture of a flat cell object: its size, its row in the set and its place from the
// cell's corner.
struct CellObjectLook {
  uint8_t kind;
  int32_t width, height, originY, dx, dy;
};
constexpr CellObjectLook kCellObjects[] = {
    {1, 100, 50, 0, 0, -26}, {3, 100, 100, 250, -3, -43}, {9, 150, 100, 150, -25, -38}};
constexpr int32_t kVariantThreeOriginY = 450;  // kind 3's pictures in StageVariant 3

void DrawCellObject(TMyImage& set, const TLUMEK_Fight& fight, FieldCanvas& canvas,
                    const CellRecord& cell, int32_t sx, int32_t sy) {
  for (const CellObjectLook& look : kCellObjects) {
    if (look.kind != cell.Terrain) continue;
    int32_t originY = look.originY;
    if (look.kind == 3) {
      if (fight.StageVariant < 0 || fight.StageVariant > 4) return;
      if (fight.StageVariant == 3) originY = kVariantThreeOriginY;
    }
    canvas.Cell(set, {0, cell.TerrainVariant, 0, originY, look.width, look.height}, sx + look.dx,
                sy + look.dy);
  }
}

}  // namespace

void DrawFieldBackdrop(TLUMEK& stage, const TLUMEK_Fight& fight, FieldCanvas& canvas) {
  if (fight.BattleKind != 4 || fight.BackdropMode != 2) return;
  const bool first = fight.BackdropVariant == 0;
  if (!first && fight.BackdropVariant != 1) return;
  if (TMyImage* set = stage.FightPicture(first ? "B10200" : "B11200"))
    canvas.Cell(*set, {0, 0, 0, 0, 728, 407}, fight.ViewX + (first ? 527 : -3),
                fight.ViewY + (first ? 98 : 99));
}

void DrawCellObjects(TLUMEK& stage, const TLUMEK_Fight& fight, FieldCanvas& canvas) {
  if ((fight.BattleKind != 4 && fight.BattleKind != 9) || SceneryHidden(fight)) return;
  TMyImage* set = stage.FightPicture("Obj0");
  if (!set) return;
  const int32_t last = fight.LastCell();
  for (int32_t y = 0; y <= last; ++y)
    for (int32_t x = 0; x <= last; ++x) {
      if (!fight.CellFlagsAt(y, x).Exists) continue;
      const CellRecord& cell = fight.CellRecordAt(y, x);
      if (cell.OnScreen)
        DrawCellObject(*set, fight, canvas, cell, cell.BaseX + fight.ViewX,
                       cell.BaseY + fight.ViewY);
    }
}

void DrawCellObjectEntry(TLUMEK& stage, const TLUMEK_Fight& fight, FieldCanvas& canvas,
                         const DepthCell& cell) {
  if (cell.ObjectKind != kStageCell) return;
  const int32_t sx = cell.ScreenX, sy = cell.ScreenY;
  const int32_t variant = fight.StageVariant;
  if (variant >= 0 && variant <= 3)
    if (TMyImage* stagePicture = stage.FightPicture("T010"))
      canvas.Cell(*stagePicture, {0, 0, 0, 0, 366, 353}, sx - 133, sy - 331);
  TMyImage* objects = stage.FightPicture("Obj0");
  if (!objects) return;
  if (variant == 3) {
    // Each stage shows one of two ornaments, the same on every client.
    const int32_t column = fight.BattleRandom(uint8_t(cell.Frame + 2), 2) != 0 ? 3 : 0;
    canvas.Cell(*objects, {0, column, 0, 350, 150, 100}, sx - 25, sy - 38);
  } else if (variant == 4) {
    canvas.Cell(*objects, {0, cell.Frame, 0, 650, 100, 200}, sx - 2, sy - 175);
  }
}
