// The home layout drawn alone while it is rearranged (scene mode 9): its own view, moved by the
// arrow keys and the screen edges, the preview of the piece under the pointer, the blocked
// cells, and the tool run each tick while the button is held.
#include "features/housing/layout/home_arrangement_window.h"
#include "features/housing/layout/home_editor.h"
#include "features/housing/layout/home_layout.h"
#include "features/housing/layout/layout_editing.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kBlockedReach = 200;  // cells round the screen's origin cell
constexpr uint16_t kPlainTint = 0, kRedTint = 1;

// Takes the layout by non-const reference, because scrolling the result moves the layout's own
// view, which DrawEditing then draws from.
EditorView ViewOf(TTAL_KDraw& layout) {
  return {layout.viewX, layout.viewY, layout.gridW, layout.gridH};
}

// Cells map to pixels of the whole interior, so the view's corner is taken off: map pixel (1000,
// 600) under a view at (800, 500) lands at (200, 100) on the screen.
MapPoint ScreenPointOf(const TTAL_KDraw& layout, int32_t x, int32_t y) {
  const MapPoint at = layout.CellToPixel({x, y});
  return {at.x - layout.viewX, at.y - layout.viewY};
}

// The work form's tool chooses the preview. Delete and move put a single marker on the pointer's
// cell, and any other tool shows the current model there. Without a form there is no tool, so
// nothing is drawn.
void DrawPreview(TTAL_KDraw& layout) {
  const TTAL_HomeWorkForm* form = HomeWorkForm.get();
  if (!form) return;
  const LayoutCell cell = layout.ScreenToCell(layout.pointerX, layout.pointerY);
  if (form->tool == TTAL_HomeWorkForm::kDelete || form->tool == TTAL_HomeWorkForm::kMove) {
    const EditorMarker marker =
        form->tool == TTAL_HomeWorkForm::kDelete ? EditorMarker::kRemove : EditorMarker::kMove;
    const MapPoint at = ScreenPointOf(layout, cell.a, cell.b);
    DrawEditorMarker(layout.marker.get(), marker, at.x, at.y);
    return;
  }
  if (layout.currentModelNumber == 0) return;
  // One test at the pointer's cell tints the whole model, so its pieces never differ in colour.
  const uint16_t tint = layout.PlacementTest(cell.a, cell.b) ? kPlainTint : kRedTint;
  const int32_t layer = TTAL_KDraw::LayerOfModel(layout.currentModelNumber);
  for (int32_t i = 0; i < layout.model.pieceCount; ++i) {
    const ModelPiece& piece = layout.model.pieces[size_t(i)];
    // DrawPieceAt takes cellY before cellX, so the b coordinate with dy goes first. Swapping the
    // two would mirror the model's pieces on the grid.
    layout.DrawPieceAt(layout.viewX, layout.viewY, 0, 0, tint, piece.piece, layer,
                       cell.b + piece.dy, cell.a + piece.dx);
  }
}

void DrawBlockedCells(const TTAL_KDraw& layout) {
  const LayoutCell origin = layout.originCell;
  // The square is 401 cells on a side, about 160,000 mask lookups a call. An origin at 20 gives
  // -180 to 220, so the mask is also asked about negative cells.
  for (int32_t x = origin.a - kBlockedReach; x <= origin.a + kBlockedReach; ++x) {
    for (int32_t y = origin.b - kBlockedReach; y <= origin.b + kBlockedReach; ++y) {
      if (!layout.IsCellBlocked(x, y)) continue;
      const MapPoint at = ScreenPointOf(layout, x, y);
      // Markers wholly off the screen would draw nothing.
      if (EditorMarkerShows(at.x, at.y))
        DrawEditorMarker(layout.marker.get(), EditorMarker::kBlocked, at.x, at.y);
    }
  }
}

}  // namespace

bool ForwardHomeEditorInput(InputTarget target, const KitInput& input) {
  // Without a scene controller the mode is 0, which is neither of the two house modes passed on
  // below.
  const uint8_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  if (target != InputTarget::kHomeEditor && target != InputTarget::kHomeWorkWindow) return false;
  return ForwardEditorInput(HomeLayout.get(), HomeWorkForm.get(),
                            target == InputTarget::kHomeWorkWindow, mode, kHouseSceneMode,
                            kHouseEditingSceneMode, input);
}

void TTAL_KDraw::PressScene() {
  PressEditorScene(*this);
}

void TTAL_KDraw::ReleaseScene() {
  ReleaseEditorScene(*this);
}

void TTAL_KDraw::SetPointer(int32_t x, int32_t y) {
  pointerX = x;
  pointerY = y;
}

void TTAL_KDraw::ScrollByKey(int32_t direction) {
  ViewOf(*this).ScrollByKey(direction);
}

void TTAL_KDraw::RunTool() {
  if (HomeWorkForm) RunEditorTool(*this, HomeWorkForm->tool);
}

// The frame begins by storing the given view, and the edge scroll may then move it. Everything
// after that uses the members, not the arguments, so the ground, pieces, preview and markers agree
// on one view. The blocked markers come last to lie on top.
void TTAL_KDraw::DrawEditing(int32_t atViewX, int32_t atViewY) {
  BeginDrawingFrame(atViewX, atViewY);
  ViewOf(*this).EdgeScroll(pointerX, pointerY);
  DrawInteriorGround(viewX, viewY);
  DrawAllLayers(viewX, viewY);
  if (editing) DrawPreview(*this);
  if (showBlocked) DrawBlockedCells(*this);
}
