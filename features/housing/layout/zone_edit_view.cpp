// The headquarters layout drawn alone while it is rearranged (scene mode 7): the view moved by
// the arrow keys and the screen edges, the preview of the model under the pointer or the tool's
// marker, the cells closed to placing, and the tool run each tick while the button is held.
#include "features/housing/layout/layout_editing.h"
#include "features/housing/layout/zone_edit.h"
#include "features/housing/layout/zone_layout.h"
#include "features/housing/layout/zone_pictures.h"
#include "features/housing/layout/zone_work_form.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kZoneBlockedReach = 100;  // cells on each side of the screen's origin cell
constexpr int32_t kInvalidPlaceTint = 1;

EditorView ZoneViewOf(TRusk_KDraw& layout) {
  return {layout.viewX, layout.viewY, layout.gridW, layout.gridH};
}

MapPoint ZoneScreenPointOf(const TRusk_KDraw& layout, int32_t x, int32_t y) {
  const MapPoint at = layout.CellToPixel({x, y});
  return {at.x - layout.viewX, at.y - layout.viewY};
}

}  // namespace

bool ForwardZoneEditorInput(InputTarget target, const KitInput& input) {
  const uint8_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  if (target != InputTarget::kHqEditor && target != InputTarget::kHqWorkWindow) return false;
  return ForwardEditorInput(ZoneLayout.get(), ZoneWorkForm.get(),
                            target == InputTarget::kHqWorkWindow, mode, kHqSceneMode,
                            kHqEditingSceneMode, input);
}

void TRusk_KDraw::PressScene() {
  PressEditorScene(*this);
}

void TRusk_KDraw::ReleaseScene() {
  ReleaseEditorScene(*this);
}

void TRusk_KDraw::SetPointer(int32_t x, int32_t y) {
  pointerX = x;
  pointerY = y;
}

void TRusk_KDraw::ScrollByKey(int32_t direction) {
  ZoneViewOf(*this).ScrollByKey(direction);
}

void TRusk_KDraw::EdgeScroll() {
  ZoneViewOf(*this).EdgeScroll(pointerX, pointerY);
}

void TRusk_KDraw::RunTool() {
  if (ZoneWorkForm) RunEditorTool(*this, ZoneWorkForm->tool);
}

void TRusk_KDraw::DrawEditorMarks() {
  if (editing) DrawPreview();
  if (showBlocked) DrawBlockedCells();
}

void TRusk_KDraw::DrawPreview() {
  const TRusk_ZoneWorkForm* window = ZoneWorkForm.get();
  if (!window) return;
  const LayoutCell cell = ScreenToCell(pointerX, pointerY);
  if (window->tool == kToolRemove || window->tool == kToolMove) {
    const EditorMarker marker =
        window->tool == kToolRemove ? EditorMarker::kRemove : EditorMarker::kMove;
    const MapPoint at = ZoneScreenPointOf(*this, cell.a, cell.b);
    DrawEditorMarker(this->marker.get(), marker, at.x, at.y);
    return;
  }
  if (currentModelNumber == 0) return;
  lastValid = PlacementTest(cell.a, cell.b) ? 1 : 0;
  if (!cache) return;
  const int32_t layer = LayerOfType(model.type);
  for (size_t i = 0; i < model.pieceCount; ++i) {
    const ModelPiece& piece = model.pieces[i];
    ZonePieceDraw draw;
    draw.viewX = viewX;
    draw.viewY = viewY;
    draw.tintUnits = lastValid ? 0 : kInvalidPlaceTint;
    draw.piece = piece.piece;
    draw.layer = layer;
    draw.cellX = cell.a + piece.dx;
    draw.cellY = cell.b + piece.dy;
    // The model's own pieces: a wall in hand is not joined with the walls around it.
    cache->DrawPiece(draw);
  }
}

// The grid shows where nothing can be placed: blocked cells and, on a fortress zone, the free
// cells past its last column.
void TRusk_KDraw::DrawBlockedCells() {
  const LayoutCell origin = originCell;
  for (int32_t x = origin.a - kZoneBlockedReach; x <= origin.a + kZoneBlockedReach; ++x) {
    for (int32_t y = origin.b - kZoneBlockedReach; y <= origin.b + kZoneBlockedReach; ++y) {
      const MapPoint at = ZoneScreenPointOf(*this, x, y);
      // Markers wholly off the screen would draw nothing.
      if (!EditorMarkerShows(at.x, at.y) || !ClosedToPlacing(x, y)) continue;
      DrawEditorMarker(marker.get(), EditorMarker::kBlocked, at.x, at.y);
    }
  }
}
