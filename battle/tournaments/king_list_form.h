// What the champion-king sign-up window and prize box share: a list of rows scrolled one row at a
// time by an up and a down button and a vertical slider, and a close button.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/wb_menu.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollButton;

// Where a window's list controls sit, inside the window.
struct KingListLayout {
  int32_t shownRows;
  int32_t closeLeft;
  int32_t arrowsLeft, upTop, downTop;
  int32_t sliderLeft, sliderFirst, sliderLast;  // the slider's positions, top to bottom
};

class KingListForm : public Twb_Form {
 public:
  static constexpr int32_t kRowsTop = 80, kRowStep = 21, kRowHeight = 16;

  explicit KingListForm(const KingListLayout& layout);

  // Rows FirstRow..LastRow - 1 are drawn; the first shows entry ScrollTop + 1.
  int32_t RowCount = 0;
  int32_t FirstRow = 0;
  int32_t LastRow = 0;
  int32_t ScrollTop = 0;
  int32_t SelectedRow = -1;

  void ScrollUp();
  void ScrollDown();
  // The slider was moved: the list follows it while it has more rows than it shows.
  void TrackSlider();
  // The slider follows ScrollTop.
  void PlaceSlider();
  // The screen y of row r.
  int32_t RowY(int32_t r) const { return Top + kRowsTop + kRowStep * r; }
  // The row whose rectangle, from `left` to `right` inside the window, holds the point; -1 none.
  int32_t RowAt(int32_t left, int32_t right, int32_t x, int32_t y) const;
  int32_t MostScrolled() const { return RowCount - layout_.shownRows; }

  Twb_CloseButton* CloseButton = nullptr;
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  Twb_ScrollButton* Slider = nullptr;

 protected:
  // Ends any cursor action and hands the window back to the window manager.
  void Unregister();

 private:
  KingListLayout layout_;
};

// One line of the 16-pixel font in a colour pair; a back colour of 0 leaves the ground showing.
void DrawKingText(int32_t x, int32_t y, std::string_view text, uint16_t back, uint16_t front);
// The same ending at `right`, at 8 pixels a byte.
void DrawKingTextRight(int32_t right, int32_t y, std::string_view text, uint16_t back,
                       uint16_t front);
