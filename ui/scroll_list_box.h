// A list box with a scroll bar at its right edge. It shows VisibleLines + 1 rows of the bar
// while the bar counts the lines less one, so its positions reach exactly the last line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/wb_listbox.h"

class TVorn_ScrollBar;

class TScrollListBox : public Twb_ListBox {
 public:
  // The bar and its controls go on the same parent, before the list itself.
  explicit TScrollListBox(Twb_GrBasic& parent);

  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  Twb_GrBasic& SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void SetFontSize(uint8_t size) override;
  void Clear() override;
  void AddItem(const std::string& text) override;
  void SetVisible(bool visible) override;

  void SetLineSpacing(int32_t n);
  int32_t Position() const;
  void SetBarPicture(std::string_view name, int32_t width, int32_t pictureHeight);
  void SetUpButton(std::string_view name, int32_t width, int32_t height);
  void SetDownButton(std::string_view name, int32_t width, int32_t height);
  void SetThumb(std::string_view name, int32_t width, int32_t height);

  int32_t LineSpacing = 0;
  TVorn_ScrollBar* ScrollBar = nullptr;
  bool HoverHighlight = true;  // the row under the mouse is drawn again in the hot colours
  bool Selectable = true;      // presses select rows

 private:
  int32_t RowHeight() const { return LineHeight + LineSpacing; }
  // The bar's line height follows the rows, and the bar is placed again.
  void FitBar();
  void PlaceBar();
  // Row i's rectangle on the surface, as wide as `length` bytes.
  Rect RowRect(int32_t row, size_t length) const;
};
