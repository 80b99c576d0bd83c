// The mail list: one line per letter with a check box in front of it. Clicking a letter asks
// for it (OnReadMail with the line index); clicking the box marks the letter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/wb_menu.h"

class TRusk_ListBox : public Twb_GrBasic {
 public:
  explicit TRusk_ListBox(Twb_GrBasic* parent = nullptr);

  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  virtual void Clear();
  void SetFontSize(uint8_t size);
  void SetAutoSize(bool autoSize) { AutoSize = autoSize; }
  // Appends to Lines only; with AutoSize the box grows.
  void AddItem(const std::string& text);

  bool AutoSize = true;
  int32_t Selected = -1;
  uint8_t FontSize = 0;
  std::vector<std::string> Lines;
  int32_t CharWidth = 8, LineHeight = 15;
  int32_t TopIndex = 0;
  int32_t VisibleRows = 0;
  // "1" marked, anything else not.
  std::vector<std::string> Marks;
  // The read request of a letter goes out with its index in one byte: letters from 256 on are
  // refused rather than asking for the wrong one.
  TIdEvent OnReadMail;

 private:
  int32_t RowTop(int32_t row) const;
};
