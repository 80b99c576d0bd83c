// The clickable widgets: picture buttons whose strip holds one frame per state, the two buttons
// that close their window, the button that can be dragged across the screen, and the item
// icon that can be dragged to another widget.
#pragma once

#include <cstdint>
#include <string>

#include "ui/wb_menu.h"

// A press fires at once and shows the pressed frame for 250 ms; the mouse is over the button
// only where the frame shown has a pixel other than the key colour.
class Twb_Button : public Twb_GrBasic {
 public:
  explicit Twb_Button(Twb_GrBasic* parent = nullptr);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  Twb_GrBasic& SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

  // Takes the cell of sizes 0..2 (another size keeps the cell); does not re-centre.
  void SetFontSize(uint8_t size);
  void SetCaption(const std::string& text);
  Twb_Button& SetLeft(int32_t value);
  Twb_Button& SetTop(int32_t value);
  void SetWidth(int32_t value);
  void SetHeight(int32_t value);
  // Centres the caption in the button by the cell of the font size, counting bytes.
  void CenterCaption();

  uint8_t FontSize = 0;
  uint32_t PressTime = 0;
  int32_t State = 0;
  TNotifyEvent OnClick;
  TNotifyEvent OnRightClick;
  TIdEvent OnClickId;
  int32_t CharWidth = 8, CharHeight = 15;

 protected:
  // Back to the resting frame once the pressed one has shown for 250 ms; true when it did.
  bool ReleaseIfDue();
  void DrawFrame() const;
  void DrawCaption() const;
};

// OK and Cancel of modal boxes: fires on the press and hides its window 250 ms later.
class Twb_ModalButton : public Twb_Button {
 public:
  using Twb_Button::Twb_Button;
  void Paint() override;
};

// Hides its window 250 ms after the press and only then fires its click; draws no caption.
class Twb_DoCloseButton : public Twb_Button {
 public:
  using Twb_Button::Twb_Button;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Paint() override;
};

// Follows the mouse while dragged (its parent's client origin must be (0, 0)) and is dropped on
// the widget under the mouse; a release without dragging is a click.
class Twb_DragButton : public Twb_GrBasic {
 public:
  explicit Twb_DragButton(Twb_GrBasic* parent = nullptr);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;

  bool Dragging = false;
  uint32_t PressTime = 0;
  int32_t State = 0;
  TIdEvent OnClick;
  TDropEvent OnDrop;
};

// One item icon (Picture is the item picture number) that the player can drag to another
// widget, the cursor carrying the icon meanwhile.
class Twb_Image : public Twb_GrBasic {
 public:
  using Twb_GrBasic::Twb_GrBasic;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;

  void SetDragLocked(bool locked) { Locked = locked; }

  // A locked image draws nothing and cannot be dragged, but is still hit.
  bool Locked = false;
  bool Dragging = false;
  TIdEvent OnDblClick;
  TNotifyEvent OnDragStart;
  TDropEvent OnDrop;
};

// An image that shows an opaque named picture (Picture is its index) instead of an item icon.
class TRusk_Image : public Twb_Image {
 public:
  using Twb_Image::Twb_Image;
  void Paint() override;
};
