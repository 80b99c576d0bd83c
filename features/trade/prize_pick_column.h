// A column of prize lines to pick from in a prize-choice window: the lines, the shown rows from
// the top line, one selected flag per line, its up and down arrows and its thumb. A click on a
// shown row toggles its line; a new pick beyond the column's limit is refused.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/wb_menu.h"

class Twb_Button;
class Twb_ScrollButton;

// Positions relative to the window (the arrows and thumb to its client origin, as children).
struct PickColumnLayout {
  int32_t rowLeft, rowRight, rowTop;  // row r spans rowTop + 21r to + 16
  int32_t arrowX, upY, downY;
  int32_t thumbX, thumbMin, thumbMax;
  int32_t pageRows;  // the most rows shown
};

class PrizePickColumn {
 public:
  static constexpr int32_t kRowStep = 21, kRowHeight = 16;

  PrizePickColumn(Twb_Form& window, const PickColumnLayout& layout, int32_t limit);

  // New lines, none selected, the top line first.
  void Fill(std::vector<std::string> lines);
  void Clear() { Fill({}); }

  // The line of the shown row under a screen point; -1 for none.
  int32_t LineAt(int32_t x, int32_t y) const;
  enum class Toggle : uint8_t { kSelected, kDeselected, kFull };
  Toggle ToggleLine(int32_t line);

  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();

  // The rows from the top line: hover yellow on red, selected blue on green, else near-black.
  void DrawRows(int32_t mouseX, int32_t mouseY) const;

  int32_t ShownRows() const;
  int32_t SelectedCount() const;
  // The first selected line's 1-based position; 0 for none.
  int32_t FirstSelected() const;
  // The selected lines in list order.
  std::vector<size_t> Picks() const;

  std::vector<std::string> Lines;
  std::vector<bool> Selected;
  int32_t Top = 0;
  Twb_Button* UpArrow = nullptr;
  Twb_Button* DownArrow = nullptr;
  Twb_ScrollButton* Thumb = nullptr;

 private:
  Rect RowRect(int32_t row) const;

  const Twb_Form& window_;
  PickColumnLayout layout_;
  int32_t limit_;
};
