/*
 * Implements the item mall's small widgets: buttons that report presses with their Id, an item
 * picture with a delayed info popup, and two text controls that light up under the mouse. The text
 * controls do their own hover test in Draw, claim the mouse from the menu handler, and then call
 * Paint. The item picture instead notes the time in MouseEnter and lets Paint decide when the info
 * is due.
 */
#include "features/trade/mall_buttons.h"

#include <algorithm>

#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/ports/items_port.h"

namespace {

constexpr uint32_t kItemInfoDelayMs = 400;
constexpr uint16_t kHotColor = 0xFFE0;
constexpr uint8_t kPlainItem = 0;
constexpr uint8_t kValuedItem = 2;
constexpr uint8_t kHiddenPicture = 23;

// In screen coordinates: the piece's Left and Top are taken as they are.
bool PointIn(const Twb_GrBasic& w, int32_t x, int32_t y) {
  // The right and bottom edges are outside: Left 10 with Width 5 covers 10 to 14.
  return x >= w.Left && x < w.Left + w.Width && y >= w.Top && y < w.Top + w.Height;
}

}  // namespace

// ---- TWex_AddButton, TWex_TabButton ----

void TWex_AddButton::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Button::MouseDown(shift, x, y);
  FireEvent(OnPressId, Id);
}

void TWex_AddButton::RightMouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Button::RightMouseDown(shift, x, y);
  FireEvent(OnRightPressId, Id);
}

void TWex_TabButton::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_TabButton::MouseDown(shift, x, y);
  FireEvent(OnPressId, Id);
}

// ---- TWex_ItemImage ----

TWex_ItemImage::TWex_ItemImage(Twb_GrBasic* parent) : Twb_Image(parent) {
  // No item is set yet, so there is nothing to drag; SetItem unlocks it for any item but 0.
  SetDragLocked(true);
}

void TWex_ItemImage::SetItem(uint16_t item, uint16_t count, uint8_t extra, int32_t value,
                             uint8_t kind) {
  // Picture doubles as the item number, and Paint passes it back to ShowItemInfo.
  Picture = item;
  Count = count;
  Extra = extra;
  Value = value;
  ItemKind = kind;
  SetDragLocked(item == 0);
}

void TWex_ItemImage::Paint() {
  if (ItemKind != kHiddenPicture) Twb_Image::Paint();
  if (Dragging || !Hovering || MainLoopClock - HoverStart <= kItemInfoDelayMs) return;
  // Cleared before the info is shown, so it is requested once per hover and not on every frame.
  // The wait has to exceed 400 ms, and dragging holds it back.
  Hovering = false;
  if (ItemKind == kPlainItem || ItemKind == kValuedItem) {
    Reach<ItemsPort>().ShowItemInfo(uint16_t(Picture), Count, ItemKind == kValuedItem ? Value : -1,
                                    Left, Top, Extra);
  }
}

void TWex_ItemImage::MouseEnter() {
  Twb_Image::MouseEnter();
  // A repeated call while the wait is running must not restart it.
  if (Hovering) return;
  HoverStart = MainLoopClock;
  Hovering = true;
}

void TWex_ItemImage::MouseLeave() {
  Twb_Image::MouseLeave();
  // Ends a wait still running, so Paint can't bring up the info after the mouse has left.
  Hovering = false;
  if (MenuHandler) MenuHandler->SetPopup(nullptr);
}

void TWex_ItemImage::MouseDown(TShiftState, int32_t, int32_t) {
  FireEvent(OnPressId, Id);
}

void TWex_ItemImage::RightMouseDown(TShiftState, int32_t, int32_t) {
  FireEvent(OnRightPressId, Id);
}

// ---- TWex_StrBtn ----

TWex_StrBtn::TWex_StrBtn(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  FontColor = 0xFFFF;
}

void TWex_StrBtn::SetText(const std::string& text, uint8_t fontSize, uint8_t style) {
  Text = text;
  FontSize = fontSize;
  TextStyle = style;
  const int32_t cell = fontSize == 1 ? 12 : 8;
  // Centres the text by its byte count: six bytes in font 1 on a width of 100 start at (100 - 72)
  // / 2 = 14. Text wider than the widget starts at 0. The offset isn't recomputed later, so Width
  // has to be set before this call.
  TextOffset = std::max<int32_t>((Width - int32_t(text.size()) * cell) / 2, 0);
}

void TWex_StrBtn::Paint() {
  DrawKitText(FontSize == 1 ? 2 : 0, Left + TextOffset, Top, 1, Text, Height, Width, 0,
              Selected ? kHotColor : CurrentColor, TextStyle);
}

void TWex_StrBtn::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  if (HoverEnabled) {
    if (PointIn(*this, handler.MouseX, handler.MouseY)) {
      handler.ClaimMouseOver(this);
      CurrentColor = kHotColor;
    } else {
      // Put back on each Draw, otherwise the hot colour would stay after the mouse has left.
      CurrentColor = FontColor;
    }
  }
  Paint();
}

void TWex_StrBtn::MouseDown(TShiftState, int32_t x, int32_t y) {
  // A press sets Selected and never toggles it, and Paint then prefers the hot colour. OnClick
  // fires wherever the point lies.
  if (PointIn(*this, x, y)) Selected = true;
  FireEvent(OnClick, ClickArg);
}

// ---- TWex_ShowBar ----

TWex_ShowBar::TWex_ShowBar(Twb_GrBasic* parent, int32_t picture) : Twb_GrBasic(parent) {
  Picture = picture;
}

void TWex_ShowBar::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  // Relies on Draw having made its claim just before Paint; without a handler the text stays
  // white.
  const bool hot = MenuHandler && MenuHandler->MouseOverWidget() == this;
  // The 20 pixels of left margin also come off the width, so the text area ends at the widget's
  // right edge.
  DrawKitText(0, Left + 20, Top + 15, 1, Text, 16, Width - 20, 0, hot ? kHotColor : 0xFFFF, 0);
}

void TWex_ShowBar::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  if (HoverEnabled && PointIn(*this, handler.MouseX, handler.MouseY)) {
    handler.ClaimMouseOver(this);
  }
  Paint();
}

void TWex_ShowBar::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (PointIn(*this, x, y)) Pressed = true;
  FireEvent(OnClick, ClickArg);
}
