// One column of a prize-choice window: a list of prize lines, a page of rows scrolled by an up
// and a down arrow and a dragged thumb, and the lines the player picked, at most a limit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_ScrollButton;

// Rows and track relative to the window's left and top, the arrows and thumb (the window's
// children) relative to its client origin.
struct PrizeColumnLayout {
  int32_t rowLeft = 0, rowTop = 0;
  int32_t arrowLeft = 0, upTop = 0, downTop = 0;
  int32_t thumbLeft = 0, thumbMin = 0, thumbMax = 0;
  int32_t trackLeft = 0, trackTop = 0;
};

class PrizePickColumn {
 public:
  static constexpr int32_t kShownRows = 14;
  static constexpr int32_t kRowStep = 21, kRowWidth = 132, kRowHeight = 16;
  enum class Toggle { kPicked, kDropped, kFull, kNone };

  PrizePickColumn(Twb_Form& window, const PrizeColumnLayout& layout, size_t limit);

  // New lines: nothing picked, the first line on top.
  void Fill(std::vector<std::string> lines);
  void ScrollUp();
  void ScrollDown();
  // While the thumb is dragged.
  void ThumbMoved();
  // After an arrow step and when the thumb is released.
  void PlaceThumb();

  // The line of the shown row under a screen point; -1 for none.
  int32_t LineAt(int32_t x, int32_t y) const;
  // Drops a picked line, or picks it while fewer than the limit are picked.
  Toggle ToggleLine(int32_t line);
  // The picked lines in list order.
  std::vector<size_t> Picks() const;

  void PaintTrack() const;
  void DrawRows(int32_t mouseX, int32_t mouseY) const;

  int32_t Top() const { return top_; }
  int32_t LineCount() const { return int32_t(lines_.size()); }
  const std::string& Line(size_t n) const { return lines_[n]; }
  Twb_ScrollButton& Thumb() const { return *thumb_; }

 private:
  Rect RowRect(int32_t row) const;
  int32_t ShownRows() const;

  Twb_Form& window_;
  PrizeColumnLayout layout_;
  size_t limit_;
  std::vector<std::string> lines_;
  std::vector<bool> picked_;
  int32_t top_ = 0;
  int32_t track_ = -1;
  Twb_ScrollButton* thumb_ = nullptr;
};
