// The basic list of text lines with one selected line, and the base of the drop-down list
// windows: a pop-up window whose rows of 20 pixels scroll with two arrow buttons and a thumb.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/wb_menu.h"

class Twb_Button;
class Twb_ScrollButton;

// Lights the line under the mouse, marks the selected one and reports every click. Windows
// read Lines and Selected directly.
class Twb_ListBox : public Twb_GrBasic {
 public:
  explicit Twb_ListBox(Twb_GrBasic* parent = nullptr);

  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Sizes 0..2 take their cell; another size keeps it.
  virtual void SetFontSize(uint8_t size);
  virtual void Clear();
  // With AutoSize, each line makes the box taller and, when the line is wider, wider.
  virtual void AddItem(const std::string& text);

  int32_t Selected = -1;
  bool AutoSize = true;
  uint8_t FontSize = 0;
  std::vector<std::string> Lines;
  TIdEvent OnSelect;
  // The colour scheme of derived list boxes; the basic box draws these values as constants.
  uint16_t NormalColor = 0xF800;
  uint16_t HotColor = 0x07E0;
  uint16_t HotBackColor = 0xF800;
  uint16_t SelectedColor = 0xFFE0;
  uint16_t SelectedBackColor = 0x001F;
  int32_t CharWidth = 8;
  int32_t LineHeight = 15;

 private:
  // Line i's row on the surface: as wide as its text.
  Rect LineRect(int32_t i) const;
};

// Derived windows draw the track picture beside the thumb and the screen rows
// FirstShownLine..ShownLines-1, 20 pixels high from 22 pixels below the top, showing list row
// r + Position; their MouseDown maps a clicked row the same way.
class TVorn_PopForm : public Twb_Form {
 public:
  using Twb_Form::Twb_Form;

  // Makes the arrow buttons and the thumb for the window's bounds; derived constructors call it
  // after setting them.
  virtual void CreateControls();

  // Leaves the thumb where it is.
  void SetItemCount(int32_t count);
  void ScrollUp();
  void ScrollDown();
  // The thumb moved: the list position follows it.
  void TrackThumb();
  // The thumb goes to the place of the list position.
  void PlaceThumb();
  // Moves the window to (x, y) when both are non-zero and opens it as the drop-down.
  void PopupAt(int32_t x, int32_t y);

  int32_t Count = 0;
  int32_t Selected = 0;
  int32_t FirstShownLine = 0;
  int32_t ShownLines = 0;
  int32_t Position = 0;
  int32_t TrackPicture = 0;
  uint8_t VisibleLines = 0;
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  Twb_ScrollButton* Thumb = nullptr;
};
