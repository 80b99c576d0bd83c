// The text list of the stall, number-lottery and word-collection windows: 16-pixel rows on a
// framed picture, a track with a dragged thumb and two arrow buttons, single or toggling
// selection and an optional hover highlight. The arrows, the track and the thumb are children of
// the owner window, placed relative to its client area with the list's corner added; the window
// draws them, and the list draws them again over its background.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/wb_menu.h"

class TB_Image;
class Twb_Button;

inline constexpr size_t kListItemTextBytes = 30;

// One list line as the owning window reads and writes it whole.
struct TB_ListItem {
  std::string Text;  // at most kListItemTextBytes
  uint8_t Selected = 0;
  uint16_t Color = 0;  // 0: the default 0x0841
};

// The bytes of a row text that fit a row of limit bytes: a longer text keeps the bytes before
// the first character start (counted from 1) at or past the limit; a byte below 127 is a
// one-byte character, any other starts a two-byte one.
std::string CutRowText(std::string_view text, int32_t limit);

class TB_ListBox : public Twb_GrBasic {
 public:
  explicit TB_ListBox(Twb_GrBasic& owner);
  ~TB_ListBox() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Returns the new item's index.
  int64_t AddItem(std::string_view text);
  void Clear();
  // An index outside the list removes the last item.
  void DeleteItem(int64_t index);
  void SetCapacity(int64_t n);
  // A zero record outside Items.
  TB_ListItem GetItem(int64_t index) const;
  void SetItem(int64_t index, const TB_ListItem& item);
  void SetItemText(int64_t index, std::string_view text);
  void SetItemColor(int64_t index, uint16_t colour);
  void SetTopIndex(uint32_t index);
  // An empty name leaves the list without a picture.
  void SetBackground(std::string_view name, int32_t x, int32_t y, int32_t width, int32_t height);
  void SetUpButton(std::string_view name, int32_t x, int32_t y, int32_t width, int32_t height);
  void SetDownButton(std::string_view name, int32_t x, int32_t y, int32_t width, int32_t height);
  void SetThumb(std::string_view name, int32_t x, int32_t y, int32_t width, int32_t height);
  void SetTrack(std::string_view name, int32_t x, int32_t y, int32_t width, int32_t height);
  // Moves the parts by the new corner itself, not by the change: call it once.
  void MoveTo(int32_t x, int32_t y);
  void LayoutRows();

  void ScrollUp();
  void ScrollDown();
  void PageJump();
  void StartDrag();
  void EndDrag();
  void UpdateThumb();
  void ThumbToTop();

  int32_t RowCount() const { return int32_t(Rows.size()); }

  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  TB_Image* Track = nullptr;
  TB_Image* Thumb = nullptr;
  uint8_t Margin = 10;
  std::vector<Rect> Rows;  // relative to the list's corner
  std::vector<TB_ListItem> Items;
  int64_t Count = 0;
  bool Dragging = false;
  uint32_t TopIndex = 0;
  int8_t DragOffset = 0;
  bool RowPressed = false;
  uint8_t MultiSelect = 0;
  int32_t LastIndex = -1;
  TIdEvent OnItemClick;
  TIdEvent OnItemRightClick;
  TIdEvent OnHover;
  TNotifyEvent OnMouseDown;
  TNotifyEvent OnRightMouseDown;
  TNotifyEvent OnDblClick;
  bool HoverHighlight = false;
  uint16_t HoverColor = 0xFD55;
  bool Hovering = false;

 private:
  // The owner window's Left and Top, where rows are drawn and hit from.
  Point WindowCorner() const;
  // The item under the manager's mouse point, -1 when none.
  int64_t RowUnderMouse() const;
  // Items shown from TopIndex: stops at Count and at the end of Items.
  bool Shows(int64_t item) const;

  Twb_GrBasic& owner_;
};
