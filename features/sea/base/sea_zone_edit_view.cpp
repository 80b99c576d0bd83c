// The editor in the scene: drawing, the cursor preview and remove-mode highlight, the arrow keys,
// the mouse, opening and closing.
#include <algorithm>

#include "features/sea/base/sea_zone_edit.h"
#include "features/sea/base/sea_zone_kinds.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "platform/keys.h"
#include "ui/kit_records.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kSeaEditScrollX = 96, kSeaEditScrollY = 32;
constexpr int32_t kSeaEditMaxViewX = 12016, kSeaEditMaxViewY = 8991;
// Where the preview follows the cursor (map pixels, edges included).
constexpr int32_t kPreviewLeft = 400, kPreviewRight = 12416, kPreviewTop = 200,
                  kPreviewBottom = 9191;
// Colour effects of the sprite drawer.
constexpr int32_t kPlainEffect = 0, kRefusedEffect = 1, kAcceptedEffect = 10;

int32_t SeaEditViewX() {
  return MapCtrl ? MapCtrl->ViewX : 0;
}
int32_t SeaEditViewY() {
  return MapCtrl ? MapCtrl->ViewY : 0;
}

// A facility is the first frame of its sprite set's first action, facing direction 0.
void DrawSeaZonePicture(uint16_t picture, int32_t x, int32_t y, int32_t effect) {
  if (!MainRole || !FramePic) return;
  MainRole->DrawSpritePart(x, y, nullptr, picture, 1, 0, 0, *FramePic, effect, 0, 1, 0, 0, 0);
}

void MoveView(int32_t dx, int32_t dy) {
  if (!MapCtrl) return;
  MapCtrl->ViewX = std::clamp(MapCtrl->ViewX + dx, 0, kSeaEditMaxViewX);
  MapCtrl->ViewY = std::clamp(MapCtrl->ViewY + dy, 0, kSeaEditMaxViewY);
}

bool SeaEditInside(const SeaZoneRect& r, int32_t x, int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

void TZUL_SeaZoneEdit::MouseMove(int32_t x, int32_t y) {
  cursorX = std::max(x, 0);
  cursorY = std::max(y, 0);
}

void TZUL_SeaZoneEdit::MouseDown(int32_t x, int32_t y) {
  if (mode == kRemoveMode) return RemoveHovered();
  if (chosenKind != 0 && placing == 1) PlaceAt(x, y);
}

void TZUL_SeaZoneEdit::ScrollLeft() {
  MoveView(-kSeaEditScrollX, 0);
}
void TZUL_SeaZoneEdit::ScrollRight() {
  MoveView(kSeaEditScrollX, 0);
}
void TZUL_SeaZoneEdit::ScrollUp() {
  MoveView(0, -kSeaEditScrollY);
}
void TZUL_SeaZoneEdit::ScrollDown() {
  MoveView(0, kSeaEditScrollY);
}

void TZUL_SeaZoneEdit::DrawChosenAt(int32_t x, int32_t y) const {
  const SeaZoneKind* kind = SeaZoneKindOfEditorKind(chosenKind);
  if (kind) DrawSeaZonePicture(kind->fullPicture, x, y, kPlainEffect);
}

void TZUL_SeaZoneEdit::DrawElement(const TZUL_SZ_Element& element) const {
  DrawSeaZonePicture(element.picture, element.x - SeaEditViewX(), element.y - SeaEditViewY(),
                     kPlainEffect);
}

void TZUL_SeaZoneEdit::DrawElements() const {
  for (int32_t i = 0; i < count; ++i) DrawElement(facilities[size_t(i)]);
}

void TZUL_SeaZoneEdit::ScanHover() {
  const int32_t x = SeaEditViewX() + cursorX, y = SeaEditViewY() + cursorY;
  hoverIndex = -1;
  for (int32_t i = count - 1; i >= 0; --i) {
    if (SeaEditInside(facilities[size_t(i)].rect, x, y)) {
      hoverIndex = i;
      return;
    }
  }
}

void TZUL_SeaZoneEdit::DrawCursor() {
  if (mode == kRemoveMode) {
    ScanHover();
    if (hoverIndex < 0) return;
    const TZUL_SZ_Element& e = facilities[size_t(hoverIndex)];
    DrawSeaZonePicture(e.picture, e.x - SeaEditViewX(), e.y - SeaEditViewY(), kRefusedEffect);
    return;
  }
  const SeaZoneKind* kind = SeaZoneKindOfEditorKind(chosenKind);
  if (placing != 1 || !kind || chosenKind == kSeaZoneGateKind) return;
  const int32_t x = SeaEditViewX() + cursorX, y = SeaEditViewY() + cursorY;
  if (x < kPreviewLeft || x > kPreviewRight || y < kPreviewTop || y > kPreviewBottom) return;
  const int32_t effect = CheckPlacement(cursorX, cursorY) ? kAcceptedEffect : kRefusedEffect;
  DrawSeaZonePicture(kind->fullPicture, cursorX, cursorY, effect);
}

void TZUL_SeaZoneEdit::CloseEdit() {
  if (!SeaZoneEdit) return;
  // The map's own mode: 1 on a scene map; map 9857 itself is a normal map, which mode 1 would
  // leave black with the own man unable to walk.
  if (SceneCtrl) SceneCtrl->sceneMode = SceneModeOfMap(SceneCtrl->mapNumber);
  SeaZoneEdit.Free();
}

void LoadSeaZoneEditor(std::string_view zoneData) {
  // A second grant while arranging starts over from the stored zone: added to the first, every
  // facility would go back to the server twice with the next OK.
  SeaZoneEdit.Free();
  SeaZoneEdit.Create();
  SeaZoneEdit->LoadElements(zoneData);
}

namespace {

struct SeaEditArrow {
  uint16_t key;
  void (TZUL_SeaZoneEdit::*scroll)();
};
constexpr SeaEditArrow kSeaEditArrows[] = {{platform::kVkLeft, &TZUL_SeaZoneEdit::ScrollLeft},
                                           {platform::kVkRight, &TZUL_SeaZoneEdit::ScrollRight},
                                           {platform::kVkUp, &TZUL_SeaZoneEdit::ScrollUp},
                                           {platform::kVkDown, &TZUL_SeaZoneEdit::ScrollDown}};

}  // namespace

bool ForwardSeaZoneEditInput(const KitInput& input) {
  TZUL_SeaZoneEdit* edit = SeaZoneEdit.get();
  if (!edit) return false;
  switch (input.kind) {
    case InputKind::kMouseDown:
      if (input.button != platform::kButtonLeft) return false;
      edit->mousePressed = 1;
      edit->MouseDown(input.x, input.y);
      return true;
    case InputKind::kMouseUp:
      edit->mousePressed = 0;
      return true;
    case InputKind::kMouseMove:
      edit->MouseMove(input.x, input.y);
      return true;
    case InputKind::kKeyDown:
      for (const SeaEditArrow& arrow : kSeaEditArrows) {
        if (input.key != arrow.key) continue;
        (edit->*arrow.scroll)();
        return true;
      }
      return false;
    default:
      return false;
  }
}
