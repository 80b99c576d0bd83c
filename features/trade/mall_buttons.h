// The pressable pieces of the mall and table-game windows: buttons and a tab that report their
// Id, the item picture that shows the item information after the mouse rests on it, a text
// button and a picture bar with a caption. The text button and the bar are placed and hit in
// screen coordinates.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/vorn_scroll.h"
#include "ui/wb_button.h"

// (the ClickArg of the pressed piece)
using TArgEvent = std::function<void(uint16_t)>;

class TWex_AddButton : public Twb_Button {
 public:
  using Twb_Button::Twb_Button;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  TIdEvent OnPressId;
  TIdEvent OnRightPressId;
};

class TWex_TabButton : public Twb_TabButton {
 public:
  using Twb_TabButton::Twb_TabButton;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  TIdEvent OnPressId;
};

// Picture holds the item number, 0 for none; an image without an item cannot be dragged. It
// never starts a drag: presses only report its Id.
class TWex_ItemImage : public Twb_Image {
 public:
  explicit TWex_ItemImage(Twb_GrBasic* parent = nullptr);

  // The icon unless the kind hides it, then the information pop-up once the mouse has rested.
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void SetItem(uint16_t item, uint16_t count, uint8_t extra, int32_t value, uint8_t kind);

  uint16_t Count = 0;
  uint8_t Extra = 0;
  uint8_t ItemKind = 0;  // 0 plain item, 2 item with a value, 23 hidden picture
  int32_t Value = 0;
  TIdEvent OnPressId;
  TIdEvent OnRightPressId;
  bool Hovering = false;
  uint32_t HoverStart = 0;
};

class TWex_StrBtn : public Twb_GrBasic {
 public:
  explicit TWex_StrBtn(Twb_GrBasic* parent = nullptr);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Font size 1 is the large font, any other the small one; the text is centred in Width.
  void SetText(const std::string& text, uint8_t fontSize, uint8_t style);

  uint8_t FontSize = 0;
  uint8_t TextStyle = 0;
  uint16_t CurrentColor = 0;
  int32_t TextOffset = 0;
  bool Selected = false;
  bool HoverEnabled = true;
  uint16_t ClickArg = 0;
  TArgEvent OnClick;
  std::string Text;
};

// Picture holds the bar's named picture.
class TWex_ShowBar : public Twb_GrBasic {
 public:
  TWex_ShowBar(Twb_GrBasic* parent, int32_t picture);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void SetText(const std::string& text) { Text = text; }

  bool HoverEnabled = true;
  bool Pressed = false;
  uint16_t ClickArg = 0;
  std::string Text;
  TArgEvent OnClick;
};
