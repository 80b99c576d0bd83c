// The text lists of the escort agency's collection and job windows and of the post office's job
// window: up to 14 lines a page on a filled rectangle, a hovered line, selected lines and an
// anchor line that the click event receives.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/wb_menu.h"

class NQV_BodyGaurdListBox : public Twb_GrBasic {
 public:
  static constexpr int32_t kPageLines = 14;
  // The selection flags bound the lines a list keeps.
  static constexpr int32_t kMaxLines = 240;

  NQV_BodyGaurdListBox(Twb_GrBasic* parent, TIdEvent click);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // Shift extends from the anchor, Ctrl adds, a plain press selects the line alone.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Clear();
  // A line past kMaxLines is logged and not kept.
  void AddLine(const std::string& text);
  // 0: 8 pixels a byte and 15-pixel lines; 1: 10 and 19; 2: 12 and 24.
  void SetFontKind(uint8_t kind);
  int32_t LineHeight() const;
  int32_t ByteWidth() const;
  // The absolute line under the surface point, -1 when none shows there.
  int32_t LineAt(int32_t x, int32_t y) const;
  bool IsSelected(int32_t line) const;
  std::vector<int32_t> SelectedLines() const;

  std::vector<std::string> Lines;
  int32_t LineCount = 0;
  int32_t TopLine = 0;
  int32_t Anchor = -1;
  std::array<bool, kMaxLines> Selected{};
  TIdEvent OnClick;
  uint8_t ListFontKind = 0;
  // The collection window's list flag: while set, the hint shows and a hovered line reports
  // itself to OnHoverLine (-1 when the mouse leaves every line).
  const bool* ListFlag = nullptr;
  TIdEvent OnHoverLine;
  int32_t HoveredLine = -1;
  bool PopupShown = false;

 protected:
  // Whether the hint, the count line and the hover report are drawn.
  bool extras_ = true;
};

// The post office's list: a press adds the line under the mouse to the selection and makes it
// the anchor; no hint, count line or item pop-up.
class NQV_PostOfficeListBox : public NQV_BodyGaurdListBox {
 public:
  NQV_PostOfficeListBox(Twb_GrBasic* parent, TIdEvent click);

  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // Deselects the line under the mouse; the anchor stays.
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
};
