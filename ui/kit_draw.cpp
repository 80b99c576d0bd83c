/*
 * Forwards the widgets' drawing to the picture databases, the text renderer and the back surface,
 * testing those globals on each call. FindKitPicture turns a name into the index that the other
 * picture functions take. Of the colours passed in, only the one for FillKitRect is converted to
 * the surface's format here.
 */
#include "ui/kit_draw.h"

#include "gfx/cache_pic_db.h"
#include "gfx/display_surfaces.h"
#include "gfx/item_pic_db.h"
#include "gfx/wb_tpu_chin.h"

int32_t FindKitPicture(std::string_view name) {
  return CachePicDB ? CachePicDB->FindPicture(name) : -1;
}

// The index goes on unchecked, so a -1 from FindKitPicture reaches the database too.
void DrawKitPicture(int32_t index, int32_t x, int32_t y, bool transparent) {
  if (CachePicDB && BackSurface) CachePicDB->DrawPicture(index, *BackSurface, x, y, transparent);
}

void DrawKitPictureRect(int32_t index, int32_t x, int32_t y, const Rect& source, bool transparent) {
  if (CachePicDB && BackSurface) {
    CachePicDB->DrawPictureRect(index, *BackSurface, x, y, source, transparent);
  }
}

bool KitHitTest(int32_t index, int32_t x, int32_t y) {
  return CachePicDB && CachePicDB->HitTest(index, x, y);
}

uint16_t KitPicturePixel(int32_t index, int32_t x, int32_t y) {
  return CachePicDB ? CachePicDB->GetPixel(index, x, y) : 0;
}

void FillKitRect(const Rect& rect, uint16_t colour) {
  if (!BackSurface) return;
  if (BackSurface->Format() == platform::PixelFormat::kRgb555) {
    // Drops the lowest green bit to turn a 5-6-5 colour into 5-5-5: 0xF800 >> 6 is 0x3E0, and << 5
    // makes that 0x7C00, still full red. The five blue bits are kept as they are.
    colour = uint16_t((colour >> 6) << 5 | (colour & 31));
  }
  BackSurface->Fill(rect, colour);
}

void DrawKitText(int32_t fontSize, int32_t x, int32_t y, uint8_t transparent, std::string_view text,
                 int32_t lineHeight, int32_t width, uint16_t backColor, uint16_t fontColor,
                 uint8_t style) {
  if (!TextRenderer || !BackSurface || text.empty()) return;
  Twb_Chinese& renderer = *TextRenderer;
  platform::Surface& target = *BackSurface;
  switch (fontSize) {
    case 0:
      renderer.DrawText(x, y, style, fontColor, backColor, width, lineHeight, text, target,
                        transparent);
      break;
    case 1:
      renderer.DrawTextMedium(x, y, style, fontColor, backColor, width, lineHeight, text, target,
                              transparent);
      break;
    case 2:
      renderer.DrawTextLarge(x, y, style, fontColor, backColor, width, lineHeight, text, target,
                             transparent);
      break;
    default:
      break;
  }
}

void DrawKitItemIcon(int32_t x, int32_t y, int32_t picture, bool transparent) {
  // The cast keeps the low 16 bits, so a picture of -1 would ask for 65535.
  if (DXSurItemDB) DXSurItemDB->DrawItemIcon(x, y, uint16_t(picture), transparent);
}

void SetKitCursorIcon(int32_t picture) {
  if (DXSurItemDB) DXSurItemDB->SetCursorIcon(uint16_t(picture));
}
