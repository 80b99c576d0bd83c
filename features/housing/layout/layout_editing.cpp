/*
 * Scrolls the editors' view over the layout, turns arrow keys into scroll directions and draws the
 * cell markers. A key gives a direction number that ScrollByKey turns into a one-cell step, while
 * EdgeScroll works from the pointer; both end in Clamp, which limits the view to the grid.
 */
#include "features/housing/layout/layout_editing.h"

#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_pic.h"

namespace {

constexpr int32_t kEditScreenW = 800, kEditShownH = 512, kEditScreenH = 600;
constexpr int32_t kEditEdge = 5;
constexpr int32_t kCellStepX = 96, kCellStepY = 32;
constexpr int32_t kMarkerW = 96, kMarkerH = 33;
constexpr int32_t kMarkerLeft = 48, kMarkerUp = 16;

}  // namespace

void EditorView::Clamp() {
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  // A grid 1000 pixels wide lets x reach 200.
  if (x > gridW - kEditScreenW) x = gridW - kEditScreenW;
  if (y > gridH - kEditShownH) y = gridH - kEditShownH;
}

void EditorView::EdgeScroll(int32_t pointerX, int32_t pointerY) {
  if (pointerX <= kEditEdge) x -= kCellStepX;
  // Pointer x from 0 to 5 scrolls left and from 795 to 799 right; y scrolls down from 507.
  if (pointerX > kEditScreenW - 1 - kEditEdge) x += kCellStepX;
  if (pointerY <= kEditEdge) y -= kCellStepY;
  if (pointerY > kEditShownH - 1 - kEditEdge) y += kCellStepY;
  Clamp();
}

void EditorView::ScrollByKey(int32_t direction) {
  if (direction == 1) y -= kCellStepY;
  if (direction == 2) y += kCellStepY;
  if (direction == 3) x -= kCellStepX;
  if (direction == 4) x += kCellStepX;
  Clamp();
}

bool EditorMarkerShows(int32_t x, int32_t y) {
  const int32_t left = x - kMarkerLeft, top = y - kMarkerUp;
  // Strict on each side, so a marker that only touches the edge does not count: x from -47 to 847
  // shows.
  return left > -kMarkerW && left < kEditScreenW && top > -kMarkerH && top < kEditScreenH;
}

void DrawEditorMarker(const Twb_Mem8bit* picture, EditorMarker marker, int32_t x, int32_t y) {
  if (!FramePic || !picture) return;
  const int32_t row = int32_t(marker);
  const Rect source{0, row * kMarkerH, kMarkerW, (row + 1) * kMarkerH};
  FramePic->DrawRectTo(x - kMarkerLeft, y - kMarkerUp, *picture, source, 1);
}

int32_t ArrowScrollDirection(int32_t key) {
  switch (key) {
    case platform::kVkUp:
      return 1;
    case platform::kVkDown:
      return 2;
    case platform::kVkLeft:
      return 3;
    case platform::kVkRight:
      return 4;
    default:
      return 0;
  }
}
