// The line list of the bank's and the reward bag's receive windows: eighteen text lines from the
// first shown one, the line under the mouse highlighted, and after 400 ms on one line, once, the
// item information of that line (while the pop-up switch is on).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/wb_menu.h"

class TradeLineList : public Twb_GrBasic {
 public:
  static constexpr int32_t kShownLines = 18;

  explicit TradeLineList(Twb_GrBasic* parent);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseLeave() override;

  // Empties the lines; the clicked line becomes none.
  void Clear();
  void AddLine(const std::string& line) { Lines.push_back(line); }
  int32_t LineCount() const { return int32_t(Lines.size()); }
  // The line whose text box holds the point (surface coordinates); -1 for none.
  int32_t LineAt(int32_t x, int32_t y) const;
  int32_t CharWidth() const;
  int32_t LineHeight() const;
  void ScrollUp();
  // The two lists stop differently: see CanScrollDown.
  void ScrollDown();

  std::vector<std::string> Lines;
  int32_t First = 0;
  int32_t Clicked = -1;  // 0-based; -1 none
  uint8_t FontMode = 0;
  int32_t HoverLine = -1;
  uint32_t HoverStart = 0;
  bool Hovering = false;
  bool InfoShown = false;
  bool PopupOn = true;

 protected:
  virtual bool CanScrollDown() const = 0;
  // The item information of a line, at the given surface point.
  virtual void ShowLineInfo(int32_t line, int32_t x, int32_t y) = 0;

 private:
  void EndHover();
};
