// The two widgets of the martial-arts window: the art line (Twb_WugonLabel), which marks the art
// in use and hands its row to the window when pressed, and the category button, whose selected
// frame stays until the window selects another category.
#pragma once

#include <cstdint>

#include "ui/wb_dialog_buttons.h"
#include "ui/wb_label.h"

class Twb_WugonLabel : public Twb_Label {
 public:
  static constexpr uint16_t kNormalColour = 0x0841, kMarkedColour = 0xF800, kHoverColour = 0xFFFF,
                            kHoverBackColour = 0xF800;

  explicit Twb_WugonLabel(Twb_GrBasic* parent);

  void Paint() override;
  // The hit rectangle is the width in characters times 8 by 15 pixels, 30 when the caption
  // wraps; under the mouse in a battle the hint shows right of the line.
  void Draw(Twb_MenuHandler& handler) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Stores the mark; the font colour becomes the marked or the normal one unless the line is
  // under the mouse, where it stays the hover colour.
  void SetMarked(bool marked);

  int32_t WidthInChars = 16;
  bool Marked = false;
  int32_t MarkerPicture = -1;
  TIdEvent OnClickRow;

 private:
  bool hovered_ = false;
};

// A category button: state 1 is the selected category's frame, kept while selected (a press on
// it is ignored), not the 250 ms press feedback of other buttons.
class Twb_WugonCategoryButton : public Twb_CardButton {
 public:
  using Twb_CardButton::Twb_CardButton;
  void Paint() override { DrawFrame(); }
};
