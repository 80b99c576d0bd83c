// The ground of a normal map drawn for one view: cell pictures, coast and cliff pieces, ground
// objects, and the standing objects handed on for depth-sorted drawing.
#include "base/now_time.h"
#include "gfx/sprites/frame_pics.h"
#include "world/scene/events/rusk_draw.h"

namespace {

constexpr uint32_t kTimedFrameMs = 1200;

}  // namespace

// Stores the view before anything is drawn, because NearView, the piece drawing and later
// DrawObjectList calls all read it.
void TRusk_Draw::DrawGround(int32_t viewX, int32_t viewY, std::vector<int32_t>& standing) {
  standing.clear();
  // Rounding down keeps a view left of or above the map in the right cell: pixel -1 falls in cell
  // -1, where plain division would give 0.
  const int32_t cellX = FloorDiv(viewX, kCell), cellY = FloorDiv(viewY, kCell);
  const bool moved = cellX != view.cellX || cellY != view.cellY;
  view.viewX = viewX;
  view.viewY = viewY;
  view.cellX = cellX;
  view.cellY = cellY;
  pickedKind = -1;
  // After a load the kept cells belong to no view, so the grid gets a fresh origin instead of
  // being scrolled.
  if (viewReset)
    cells.SetOrigin(cellX - 1, cellY - 1);
  else if (moved)
    cells.ScrollTo(cellX - 1, cellY - 1);
  viewReset = false;

  if (coastByTime) {
    // However long the pause since the last drawing, the frame moves by only one.
    if (wb_NowTime - frameTime > kTimedFrameMs) {
      frame = (frame + 1) % 3;
      frameTime = wb_NowTime;
    }
  } else {
    // Ticks 0 to 6 give frame 0, 7 to 13 frame 1 and 14 to 19 frame 2. The tick wraps at 100, a
    // multiple of 20, so the cycle runs on without a jump.
    frame = (tick % 20) / 7;
  }
  cells.Build(map, textures, {frame, scrollX, scrollY, flowing});
  if (FramePic) {
    cells.Draw(*FramePic, viewX, viewY);
    DrawCoastPieces(*FramePic, map, *coastSheet, view);
    DrawCliffPieces(*FramePic, map, *cliffSheet, view, flowing);
  }
  // Only drawn objects take a position; an unknown or distant one leaves no gap.
  int32_t drawPosition = 0;
  const std::vector<TPlacedObject>& grounds = map.objects[kGroundObjects];
  for (size_t i = 0; i < grounds.size(); ++i) {
    const TPlacedObject& o = grounds[i];
    const TRusk_Com* def = objectDefs.Find(o.number);
    if (def == nullptr || !NearView(o, 4)) continue;
    drawingObject = int32_t(i) + 1;
    if (DrawObject(o.number, o.column * kCell - viewX - def->AnchorX,
                   o.row * kCell - viewY - def->AnchorY, drawPosition++))
      pickedIndex = int32_t(i) + 1;
  }
  const std::vector<TPlacedObject>& standers = map.objects[kStandingObjects];
  for (size_t i = 0; i < standers.size(); ++i) {
    const TPlacedObject& o = standers[i];
    // The margins are wider than the 4 cells of NearView, and widest below the view.
    if (o.row >= cellY - 5 && o.row <= cellY + view.visibleRows + 12 && o.column >= cellX - 10 &&
        o.column <= cellX + view.visibleColumns + 10)
      standing.push_back(int32_t(i));
  }

  tick = (tick + 1) % 100;
  if (flowing && tick % 6 == 0) {
    // FloorMod wraps below zero too: 2 less a step of 5 gives 429, so the offset stays in 0 to
    // 431.
    scrollX = FloorMod(scrollX - map.scrollStepX, 432);
    scrollY = FloorMod(scrollY - map.scrollStepY, 336);
  }
}

int32_t TRusk_Draw::RowsGroundCovers(int32_t viewX, int32_t viewY) const {
  if (!FramePic) return 0;
  // DrawGround anchors the grid one cell up and left of the view's first cell.
  return GroundCells::RowsCovered(map, FloorDiv(viewX, kCell) - 1, FloorDiv(viewY, kCell) - 1,
                                  viewX, viewY, FramePic->Width, FramePic->Height);
}

bool TRusk_Draw::NearView(const TPlacedObject& o, int32_t margin) const {
  return o.row >= view.cellY - margin && o.row <= view.cellY + view.visibleRows + margin &&
         o.column >= view.cellX - margin && o.column <= view.cellX + view.visibleColumns + margin;
}

void TRusk_Draw::DrawStandingObject(int32_t viewX, int32_t viewY, int32_t index,
                                    int32_t drawPosition) {
  const std::vector<TPlacedObject>& standers = map.objects[kStandingObjects];
  if (index < 0 || size_t(index) >= standers.size()) return;
  const TPlacedObject& o = standers[size_t(index)];
  const TRusk_Com* def = objectDefs.Find(o.number);
  if (def == nullptr) return;
  DrawObject(o.number, o.column * kCell - viewX - def->AnchorX,
             o.row * kCell - viewY - def->AnchorY, drawPosition);
}

void TRusk_Draw::DrawObjectList(ObjectList list) {
  // Positions start at 0 for each list, and the origin is the view DrawGround stored, so that has
  // to run first.
  int32_t drawPosition = 0;
  for (const TPlacedObject& o : map.objects[list]) {
    const TRusk_Com* def = objectDefs.Find(o.number);
    if (def == nullptr || !NearView(o, 4)) continue;
    DrawObject(o.number, o.column * kCell - view.viewX - def->AnchorX,
               o.row * kCell - view.viewY - def->AnchorY, drawPosition++);
  }
}
