// The two-column list of the headquarters bids and the war news: eleven rows a page scrolled by
// two arrows and a thumb, the row under the mouse highlighted and a pressed row picked. It sends
// nothing; its owner fills the columns and closes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/wb_menu.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollButton;

// A text a window draws: its place in window coordinates and its colours.
struct OrgListText {
  int32_t x = 0, y = 0;
  std::string text;
  uint16_t font = 0, back = 0;
  bool operator==(const OrgListText&) const = default;
};

class TVorn_OrgColumnList : public Twb_Form {
 public:
  static constexpr int32_t kPageRows = 11, kThumbTop = 100, kThumbBottom = 305;
  static constexpr int32_t kRowLeft = 80, kRowTop = 110, kRowStep = 20, kRowRight = 504;

  TVorn_OrgColumnList();

  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // After the columns are filled: the row counts, then focused and modal.
  void ShowRows();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void SeatThumb();
  virtual void Close() = 0;

  // The visible rows' texts with the mouse at (mouseX, mouseY), surface coordinates.
  std::vector<OrgListText> RowTexts(int32_t mouseX, int32_t mouseY) const;

  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  int32_t RowCount = 0;
  int32_t Picked = -1;
  int32_t VisibleRows = 0;
  int32_t TopRow = 0;
  Twb_ScrollButton* Thumb = nullptr;
  Twb_CloseButton* CloseButton = nullptr;
  std::vector<std::string> Names;
  std::vector<std::string> Seconds;  // the prices or the states, one per name

 protected:
  // Where the second column's text of a row starts, in window coordinates.
  virtual int32_t SecondColumnX(const std::string& text) const = 0;
  // The background and the headers.
  void PaintFrame(const char* secondHeader) const;
};

// Draws a window text relative to the window's top-left corner.
void DrawOrgText(const Twb_GrBasic& window, const OrgListText& text, int32_t lineHeight,
                 int32_t width);
