/*
 * Draws buttons and draggable pictures, finds whether the mouse is on them, and turns presses into
 * events. A press sets State to 1 and notes the time; a later Paint sees that the time is up and
 * sets State back, so release depends on the widget being painted. The button kinds differ in when
 * they act: at the press, at the timed release, or when the mouse button comes up. Draw paints
 * before it tests the mouse, so the test uses the frame just shown.
 */
#include "ui/wb_button.h"

#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/markup.h"
#include "ui/ports/kit_port.h"

namespace {

// How long a pressed frame shows.
constexpr uint32_t kButtonPressShowMs = 250;

// True once the pressed frame has had its time: at 250 it still shows, at 251 it is over.
bool PressShown(uint32_t pressTime) {
  return MainLoopClock - pressTime > kButtonPressShowMs;
}

// Frame `state` of the widget's picture strip, colour-keyed at its place.
void DrawStripFrame(const Twb_GrBasic& widget, int32_t state) {
  if (widget.Picture == -1) return;
  const Point at = widget.ScreenPos();
  // Frames lie side by side, each as wide as the widget: at width 60, frame 1 covers columns 60 to
  // 119.
  const int32_t left = state * widget.Width;
  DrawKitPictureRect(widget.Picture, at.x, at.y, Rect{left, 0, left + widget.Width, widget.Height},
                     true);
}

// The widget is under the mouse where the frame shown has a pixel other than the key colour.
void HitStripFrame(Twb_GrBasic& widget, int32_t state, Twb_MenuHandler& handler) {
  const Point at = widget.ScreenPos();
  const int32_t x = handler.MouseX - at.x, y = handler.MouseY - at.y;
  // The bounds come first because an x outside the widget would read a pixel of the neighbouring
  // frame.
  if (x >= 0 && x < widget.Width && y >= 0 && y < widget.Height &&
      KitHitTest(widget.Picture, x + state * widget.Width, y)) {
    handler.ClaimMouseOver(&widget);
  }
}

Twb_GrBasic* WidgetUnderMouse() {
  return MenuHandler ? MenuHandler->MouseOverWidget() : nullptr;
}

}  // namespace

// ---- Twb_Button ----

Twb_Button::Twb_Button(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Picture = -1;
  Enabled = true;
  FontColor = 0x0841;
}

// Returns true once per press, on the paint that ends it, so callers can hang their delayed action
// on it.
bool Twb_Button::ReleaseIfDue() {
  if (State != 1 || !PressShown(PressTime)) return false;
  State = 0;
  return true;
}

void Twb_Button::DrawFrame() const {
  DrawStripFrame(*this, State);
}

void Twb_Button::DrawCaption() const {
  if (Caption.empty()) return;
  // CaptionX and CaptionY already include Left and Top, so they are added to the origin and not to
  // the widget's own place.
  const Point origin = Origin();
  // Always the small font, whatever size centred the caption.
  DrawKitText(0, origin.x + CaptionX, origin.y + CaptionY, 1, Caption, CharHeight, Width, BackColor,
              FontColor, 0);
}

void Twb_Button::Paint() {
  ReleaseIfDue();
  DrawFrame();
  DrawCaption();
}

void Twb_Button::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitStripFrame(*this, State, handler);
}

void Twb_Button::MouseDown(TShiftState, int32_t, int32_t) {
  // While the pressed frame shows, further presses are ignored, so a quick double press fires
  // once.
  if (!Enabled || State == 1) return;
  PressTime = MainLoopClock;
  State = 1;
  // The handler runs at the press, before the frame is released, and must leave the button alive,
  // as Id and OnClickId are read after it.
  FireEvent(OnClick);
  FireEvent(OnClickId, Id);
}

void Twb_Button::RightMouseDown(TShiftState, int32_t, int32_t) {
  if (Enabled) FireEvent(OnRightClick);
}

Twb_GrBasic& Twb_Button::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Twb_GrBasic::SetBounds(left, top, width, height);
  CenterCaption();
  return *this;
}

// Does not centre the caption again; that waits for the next change of caption or bounds.
void Twb_Button::SetFontSize(uint8_t size) {
  FontSize = size;
  GetFontCellSize(size, CharWidth, CharHeight);
}

void Twb_Button::SetCaption(const std::string& text) {
  Caption = text;
  CenterCaption();
}

Twb_Button& Twb_Button::SetLeft(int32_t value) {
  Twb_GrBasic::SetLeft(value);
  CenterCaption();
  return *this;
}

Twb_Button& Twb_Button::SetTop(int32_t value) {
  Twb_GrBasic::SetTop(value);
  CenterCaption();
  return *this;
}

void Twb_Button::SetWidth(int32_t value) {
  Twb_GrBasic::SetWidth(value);
  CenterCaption();
}

void Twb_Button::SetHeight(int32_t value) {
  Twb_GrBasic::SetHeight(value);
  CenterCaption();
}

// A 4-byte caption in 8-pixel cells on a button at 100, 60 wide, starts at 100 + (60 - 32) / 2 =
// 114. A caption wider than the button sticks out on both sides.
void Twb_Button::CenterCaption() {
  CaptionY = Top + (Height - CharHeight) / 2;
  CaptionX = Left + (Width - int32_t(Caption.size()) * CharWidth) / 2;
}

// ---- Twb_ModalButton, Twb_DoCloseButton ----

void Twb_ModalButton::Paint() {
  // The click has already fired at the press; the window is hidden only now, so that the pressed
  // frame is seen first.
  if (ReleaseIfDue() && Parent && MenuHandler) MenuHandler->HideLater(Parent);
  DrawFrame();
  DrawCaption();
}

// Fires nothing yet: OnClick waits for Paint, after the hide has been requested. OnClickId is not
// fired at all.
void Twb_DoCloseButton::MouseDown(TShiftState, int32_t, int32_t) {
  if (!Enabled || State == 1) return;
  PressTime = MainLoopClock;
  State = 1;
}

void Twb_DoCloseButton::Paint() {
  if (ReleaseIfDue()) {
    if (Parent && MenuHandler) MenuHandler->HideLater(Parent);
    FireEvent(OnClick);
  }
  DrawFrame();
}

// ---- Twb_DragButton ----

Twb_DragButton::Twb_DragButton(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Enabled = true;
}

void Twb_DragButton::Paint() {
  if (State == 1 && PressShown(PressTime)) State = 0;
  DrawStripFrame(*this, State);
}

void Twb_DragButton::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitStripFrame(*this, State, handler);
}

void Twb_DragButton::MouseDown(TShiftState, int32_t, int32_t) {
  if (!Enabled || State == 1) return;
  PressTime = MainLoopClock;
  State = 1;
}

void Twb_DragButton::MouseDrag(TShiftState, int32_t x, int32_t y) {
  Dragging = true;
  // Centres the widget on the mouse, wherever it was gripped.
  Left = x - Width / 2;
  Top = y - Height / 2;
}

void Twb_DragButton::MouseUp(TShiftState, int32_t, int32_t) {
  // One drag event is enough to make the release a drop instead of a click. Dragging is still true
  // while the handler runs, and the target may be null.
  if (Dragging) {
    FireEvent(OnDrop, this, WidgetUnderMouse());
  } else {
    FireEvent(OnClick, Id);
  }
  Dragging = false;
}

// ---- Twb_Image, TRusk_Image ----

void Twb_Image::Paint() {
  // A locked image draws nothing and cannot be picked up.
  if (Locked) return;
  const Point at = ScreenPos();
  DrawKitItemIcon(at.x, at.y, Picture, true);
}

void Twb_Image::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // While carried, the widget under the mouse is the drop target, never the image itself.
  if (!Dragging && MouseInside(handler)) handler.ClaimMouseOver(this);
}

void Twb_Image::DblClick() {
  FireEvent(OnDblClick, Id);
}

void Twb_Image::MouseDown(TShiftState, int32_t, int32_t) {
  if (Locked) return;
  Dragging = true;
  // The release then reaches the image wherever the mouse is.
  if (MenuHandler) MenuHandler->RightDragSource = this;
  Reach<KitPort>().SetCursorCarrying(true, true);
  SetKitCursorIcon(Picture);
  FireEvent(OnDragStart);
}

void Twb_Image::MouseUp(TShiftState, int32_t, int32_t) {
  if (!Dragging) return;
  // The carrying state is cleared before OnDrop, so the handler finds the drag finished and the
  // cursor restored.
  Dragging = false;
  if (MenuHandler) MenuHandler->RightDragSource = nullptr;
  Reach<KitPort>().SetCursorCarrying(false, false);
  FireEvent(OnDrop, this, WidgetUnderMouse());
}

// Draws a kit picture instead of an item icon, and does so even when Locked.
void TRusk_Image::Paint() {
  const Point at = ScreenPos();
  DrawKitPicture(Picture, at.x, at.y, false);
}
