/*
 * Keeps an item id, its lock and a hover timer for each prize picture. MouseEnter starts the
 * timer, and PaintIcon tests it on every draw, so the pop-up depends on the picture being painted.
 */
#include "battle/tournaments/prize_images.h"

#include "base/item_table.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/ports/items_port.h"

PrizeItemPicture::PrizeItemPicture(Twb_GrBasic* parent) : Twb_Image(parent) {
  Locked = true;
}

void PrizeItemPicture::SetItem(uint16_t id) {
  ItemId = id;
  Locked = id == 0;
}

void PrizeItemPicture::PaintIcon() {
  Picture = ItemId;
  const Point at = ScreenPos();
  DrawKitItemIcon(at.x, at.y, Picture, true);
  // The unsigned difference must exceed 400: at exactly 400 ms the pop-up still waits.
  if (!Hovering || MainLoopClock - HoverStart <= kHoverPopupMs) return;
  // Ending the hover here opens the pop-up once per visit instead of on every frame.
  Hovering = false;
  uint16_t index = 0;
  // An id missing from the item table gets the empty record's durability, 0.
  const uint8_t durability = GetItemDef(ItemId, index).MaxCount();
  Reach<ItemsPort>().ShowItemInfo(ItemId, 0, -1, at.x, at.y, durability);
}

void PrizeItemPicture::MouseEnter() {
  Twb_Image::MouseEnter();
  if (Hovering) return;
  HoverStart = MainLoopClock;
  Hovering = true;
}

void PrizeItemPicture::MouseLeave() {
  Twb_Image::MouseLeave();
  Hovering = false;
  if (MenuHandler) MenuHandler->SetPopup(nullptr);
}

void PrizeItemPicture::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Image::MouseDown(shift, x, y);
  // A press cancels the wait, so no pop-up opens until the mouse enters again.
  Hovering = false;
}

void Twb_PrizeImage::Paint() {
  if (Dragging || ItemId == 0) return;
  PaintIcon();
}

void Twb_OrderImage::Paint() {
  if (ItemId == 0) return;
  Locked = true;
  PaintIcon();
  Locked = false;
}
