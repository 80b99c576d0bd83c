// The base of windows that show a long list a page at a time: a close button, an up and a down
// button and a vertical thumb that scroll TopLine over LineCount. Subclasses lay out the
// controls, draw the lines from TopLine on and close themselves in CloseClicked.
#pragma once

#include <cstdint>

#include "ui/wb_menu.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollButton;

class TVorn_ScrollForm : public Twb_Form {
 public:
  explicit TVorn_ScrollForm(Twb_GrBasic* parent = nullptr);

  // The close button's click; nothing in the base.
  virtual void CloseClicked() {}

  void ScrollUp();
  void ScrollDown();
  // While the thumb is dragged.
  void ThumbMoved();
  // When the thumb is released and after each button step.
  void PlaceThumb();
  // The scroll buttons at x 230 (the up button at upTop, the down button 32 above the bottom)
  // and the thumb running from thumbMin to thumbMax; the bounds are set first.
  void PlaceScrollParts(int32_t upTop, int32_t thumbMin, int32_t thumbMax);
  // The 260 x 350 list panel of the mail and contact lists: its picture, the close button and
  // the scroll parts.
  void LayOutListPanel(int32_t upTop, int32_t thumbMin, int32_t thumbMax);

  int32_t Reserved1 = 0;
  int32_t PageLines = 0;
  int32_t Reserved2 = 0;  // subclasses keep a picture there
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  int32_t LineCount = 0;
  int32_t Current = -1;
  // Kept for subclasses (the recorded-martial-arts window's first shown line and shown count).
  int32_t Spare1 = 0, Spare2 = 0;
  // Not clamped when a subclass lowers LineCount later; such subclasses reset it.
  int32_t TopLine = 0;
  Twb_ScrollButton* Thumb = nullptr;
  Twb_CloseButton* CloseButton = nullptr;
};
