/*
 * Draws item pictures and labels at given points, and ties an object to the cursor while it is
 * carried. Drawing depends on the scene mode, which counts as 0 when there is no scene controller.
 * The cursor is given only the object's address, so whoever frees a carried object has to report
 * it through LetGoOfFreedObject.
 */
#include "world/scene/map/ground_icons.h"

#include "gfx/item_pic_db.h"
#include "gfx/mouse_over.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_cursor.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/map_text.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kIconHalf = 18;
constexpr int32_t kGroundLabelLineHeight = 18, kGroundLabelWidth = 180;

bool CarriesObject(const void* object) {
  return Cursor && Cursor->Carrying && Cursor->CarriedObject == object;
}

}  // namespace

// Returns the picture call's answer inverted; without item pictures, or in another mode, nothing
// is drawn and the result is false.
bool DrawGroundIcon(uint16_t itemId, int32_t x, int32_t y) {
  const uint8_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  if (!DXSurItemDB) return false;
  const int32_t left = x - kIconHalf, top = y - kIconHalf;
  if (mode == 0) return !DXSurItemDB->DrawItemPictureTo2(MouseX, MouseY, left, top, itemId);
  if (mode == 1 || mode == 6 || mode == 8) {
    return !DXSurItemDB->DrawItemPictureTo(MouseX, MouseY, left, top, itemId);
  }
  return false;
}

// On failure area keeps its old contents, so the result must be tested first.
bool GroundViewArea(int32_t viewX, int32_t viewY, const GroundArea& normalMargins,
                    const GroundArea& sceneMargins, GroundArea& area) {
  const uint8_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  if (!MapCtrl || (mode != 0 && mode != 1 && mode != 6 && mode != 8)) return false;
  const GroundArea& m = mode == 0 ? normalMargins : sceneMargins;
  area = {viewX + m.left, viewY + m.top, viewX + m.right, viewY + m.bottom};
  return true;
}

void DrawGroundLabel(std::string_view text, uint16_t colour, int32_t x, int32_t y) {
  // Each byte moves the start 4 pixels left, which centres text of 8 pixels a byte: 10 bytes start
  // at x - 40.
  DrawMapText(x - 4 * int32_t(text.size()), y - 8, colour, kGroundLabelWidth,
              kGroundLabelLineHeight, text);
}

void CarryOnCursor(void* object, uint16_t iconItem) {
  if (!Cursor) return;
  Cursor->SetCarrying(true);
  Cursor->CarriedObject = object;
  Cursor->ShowCarriedIcon = true;
  if (DXSurItemDB) DXSurItemDB->SetCursorIcon(iconItem);
}

void LetGoOfCarried(const void* object) {
  if (!CarriesObject(object)) return;
  Cursor->SetCarrying(false);
  Cursor->ShowCarriedIcon = false;
  Cursor->CarriedObject = nullptr;
}

void LetGoOfFreedObject(const void* object) {
  // Tested before LetGoOfCarried clears the address, so the notice appears only if this object was
  // being carried. The pointer is compared, never read through.
  if (!CarriesObject(object)) return;
  LetGoOfCarried(object);
  Reach<ChatPort>().AddNotice("物品已被别人捡走", 0);
}
