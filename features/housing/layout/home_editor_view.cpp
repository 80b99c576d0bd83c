// The home layout drawn alone while it is rearranged (scene mode 9): its own view, moved by the
// arrow keys and the screen edges, the preview of the piece under the pointer, the blocked
// cells, and the tool run each tick while the button is held.
#include "features/housing/layout/home_arrangement_window.h"
#include "features/housing/layout/home_editor.h"
#include "features/housing/layout/home_layout.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_pic.h"
#include "platform/keys.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kScreenW = 800, kShownH = 512, kScreenH = 600;
constexpr int32_t kMarkerW = 96, kMarkerH = 33;
constexpr int32_t kBlockedMarkerRow = 1, kDeleteMarkerRow = 2, kMoveMarkerRow = 3;
constexpr int32_t kBlockedReach = 200;  // cells round the screen's origin cell
constexpr int32_t kEdge = 5;
constexpr uint16_t kPlainTint = 0, kRedTint = 1;

void ClampView(TTAL_KDraw& layout) {
  if (layout.viewX < 0) layout.viewX = 0;
  if (layout.viewY < 0) layout.viewY = 0;
  if (layout.viewX > layout.gridW - kScreenW) layout.viewX = layout.gridW - kScreenW;
  if (layout.viewY > layout.gridH - kShownH) layout.viewY = layout.gridH - kShownH;
}

void EdgeScroll(TTAL_KDraw& layout) {
  if (layout.pointerX <= kEdge) layout.viewX -= 96;
  if (layout.pointerX > kScreenW - 1 - kEdge) layout.viewX += 96;
  if (layout.pointerY <= kEdge) layout.viewY -= 32;
  if (layout.pointerY > kShownH - 1 - kEdge) layout.viewY += 32;
  ClampView(layout);
}

MapPoint ScreenPointOf(const TTAL_KDraw& layout, int32_t x, int32_t y) {
  const MapPoint at = layout.CellToPixel({x, y});
  return {at.x - layout.viewX, at.y - layout.viewY};
}

// One of the four markers of the marker picture with its top-left corner at the point.
void DrawMarker(const TTAL_KDraw& layout, int32_t row, const MapPoint& at) {
  if (!FramePic || !layout.marker) return;
  const Rect source{0, row * kMarkerH, kMarkerW, (row + 1) * kMarkerH};
  FramePic->DrawRectTo(at.x - 48, at.y - 16, *layout.marker, source, 1);
}

void DrawPreview(TTAL_KDraw& layout) {
  const TTAL_HomeWorkForm* form = HomeWorkForm.get();
  if (!form) return;
  const LayoutCell cell = layout.ScreenToCell(layout.pointerX, layout.pointerY);
  if (form->tool == TTAL_HomeWorkForm::kDelete || form->tool == TTAL_HomeWorkForm::kMove) {
    const int32_t row = form->tool == TTAL_HomeWorkForm::kDelete ? kDeleteMarkerRow : kMoveMarkerRow;
    DrawMarker(layout, row, ScreenPointOf(layout, cell.a, cell.b));
    return;
  }
  if (layout.currentModelNumber == 0) return;
  const uint16_t tint = layout.PlacementTest(cell.a, cell.b) ? kPlainTint : kRedTint;
  const int32_t layer = TTAL_KDraw::LayerOfModel(layout.currentModelNumber);
  for (int32_t i = 0; i < layout.model.pieceCount; ++i) {
    const ModelPiece& piece = layout.model.pieces[size_t(i)];
    layout.DrawPieceAt(layout.viewX, layout.viewY, 0, 0, tint, piece.piece, layer,
                       cell.b + piece.dy, cell.a + piece.dx);
  }
}

void DrawBlockedCells(const TTAL_KDraw& layout) {
  const LayoutCell origin = layout.originCell;
  for (int32_t x = origin.a - kBlockedReach; x <= origin.a + kBlockedReach; ++x) {
    for (int32_t y = origin.b - kBlockedReach; y <= origin.b + kBlockedReach; ++y) {
      if (!layout.IsCellBlocked(x, y)) continue;
      const MapPoint at = ScreenPointOf(layout, x, y);
      // Markers wholly off the screen would draw nothing.
      if (at.x - 48 <= -kMarkerW || at.x - 48 >= kScreenW || at.y - 16 <= -kMarkerH ||
          at.y - 16 >= kScreenH) {
        continue;
      }
      DrawMarker(layout, kBlockedMarkerRow, at);
    }
  }
}

bool EditorInput(TTAL_KDraw& layout, const KitInput& input) {
  const uint8_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  if (input.kind == InputKind::kMouseMove) {
    if (mode != kHouseSceneMode && mode != kHouseEditingSceneMode) return false;
    layout.SetPointer(input.x, input.y);
    return true;
  }
  if (mode != kHouseEditingSceneMode) return false;
  switch (input.kind) {
    case InputKind::kMouseDown:
      if (input.button == platform::kButtonLeft) layout.PressScene();
      return true;
    case InputKind::kMouseUp:
      layout.ReleaseScene();
      return true;
    case InputKind::kKeyDown:
      switch (input.key) {
        case platform::kVkUp:
          layout.ScrollByKey(1);
          return true;
        case platform::kVkDown:
          layout.ScrollByKey(2);
          return true;
        case platform::kVkLeft:
          layout.ScrollByKey(3);
          return true;
        case platform::kVkRight:
          layout.ScrollByKey(4);
          return true;
        default:
          return false;
      }
    default:
      return false;
  }
}

}  // namespace

bool ForwardHomeEditorInput(InputTarget target, const KitInput& input) {
  if (!HomeLayout) return false;
  if (target == InputTarget::kHomeEditor) return EditorInput(*HomeLayout, input);
  if (target != InputTarget::kHomeWorkWindow) return false;
  const bool rightPress =
      input.kind == InputKind::kMouseDown && input.button == platform::kButtonRight;
  if (!rightPress || !HomeLayout->editing || !HomeWorkForm) return false;
  HomeWorkForm->NextVariant();
  return true;
}

void TTAL_KDraw::PressScene() {
  if (!editing) return;
  SaveLayoutCopy();
  buttonHeld = 1;
}

void TTAL_KDraw::ReleaseScene() {
  buttonHeld = 0;
  buttonReleased = 1;
}

void TTAL_KDraw::SetPointer(int32_t x, int32_t y) {
  pointerX = x;
  pointerY = y;
}

void TTAL_KDraw::ScrollByKey(int32_t direction) {
  if (direction == 1) viewY -= 32;
  if (direction == 2) viewY += 32;
  if (direction == 3) viewX -= 96;
  if (direction == 4) viewX += 96;
  ClampView(*this);
}

void TTAL_KDraw::RunTool() {
  if (!buttonHeld || !HomeWorkForm) return;
  const LayoutCell cell = ScreenToCell(pointerX, pointerY);
  switch (HomeWorkForm->tool) {
    case TTAL_HomeWorkForm::kPlace:
      PlaceAt(cell.a, cell.b);
      break;
    case TTAL_HomeWorkForm::kDelete:
      RemoveAt(cell.a, cell.b);
      break;
    case TTAL_HomeWorkForm::kMove:
      PickUpAt(cell.a, cell.b);
      break;
    case TTAL_HomeWorkForm::kMoving:
      // A moved piece is put down once per press.
      if (buttonReleased) {
        PlaceAt(cell.a, cell.b);
        LoadModel(0);
      }
      break;
    default:
      break;
  }
  buttonReleased = 0;
}

void TTAL_KDraw::DrawEditing(int32_t atViewX, int32_t atViewY) {
  BeginDrawingFrame(atViewX, atViewY);
  EdgeScroll(*this);
  DrawInteriorGround(viewX, viewY);
  DrawAllLayers(viewX, viewY);
  if (editing) DrawPreview(*this);
  if (showBlocked) DrawBlockedCells(*this);
}
