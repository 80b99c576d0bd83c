// The pick-from-a-list control of the lottery, stall and organisation-zone windows: a pop-up
// list of nine rows with its own track, arrows and dragged thumb, and the one-line editor with a
// drop-down button that opens the list below it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/wb_menu.h"

class TB_Image;
class Twb_Button;
class Twb_Editor;

// Registered with the window manager and opened in its pop-up slot. Left and Top are screen
// coordinates.
class TB_SelectForm : public Twb_PopForm {
 public:
  TB_SelectForm();

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  PopupKind RoutingKind() const override { return PopupKind::kSelectForm; }

  void AddItem(std::string_view text) { Lines.emplace_back(text); }
  void Clear();
  // Empty outside the list.
  std::string GetItem(int32_t index) const;
  // The first entry equal to the text byte for byte among the first 256, -1 when none.
  int32_t IndexOf(std::string_view text) const;
  // Only an entry on show can be selected.
  void SelectIndex(int32_t index);
  void SetListHeight(int32_t h);

  void ScrollUp();
  void ScrollDown();
  void FirstToThumb();
  void ThumbToFirst();
  void StartDrag();
  void EndDrag() { Dragging = false; }

  std::vector<std::string> Lines;
  uint16_t FirstLine = 0;
  uint8_t VisibleLines = 9;
  std::string SelectedText;
  int32_t SelectedIndex = -1;
  bool Dragging = false;
  int32_t DragOffset = 0;
  std::vector<Rect> LineRects;  // relative to the window
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  TB_Image* TrackImage = nullptr;
  TB_Image* CornerImage = nullptr;
  TB_Image* ThumbImage = nullptr;
  uint16_t TextColor = 31;
  uint16_t BackColor = 0;  // no background
  uint16_t HoverBackColor = 0xFD55;
  TNotifyEvent OnSelect;
  int32_t TrackTop = 15;
  int32_t TrackBottom = 172;

 private:
  void Pick(int32_t index);
};

// Its own corner stays at (0, 0): the button and the editor are children of the owner window and
// carry the position. The drop-down is registered with the window manager while the combo box
// lives.
class TB_ComboBox : public Twb_GrBasic {
 public:
  explicit TB_ComboBox(Twb_GrBasic& owner);
  ~TB_ComboBox() override;

  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override;

  void AddItem(std::string_view text) { DropDown->AddItem(text); }
  void Clear() { DropDown->Clear(); }
  std::string GetItem(int32_t index) const { return DropDown->GetItem(index); }
  int32_t IndexOf(std::string_view text) const { return DropDown->IndexOf(text); }
  std::string GetText() const;
  void SetText(const std::string& text);
  void ToggleDropDown();
  void Offset(int32_t dx, int32_t dy);
  void SetShown(bool shown);

  bool Shown = false;
  Twb_Button* DropButton = nullptr;
  Twb_Editor* Editor = nullptr;
  TB_SelectForm* DropDown = nullptr;  // owned

 private:
  Twb_GrBasic& owner_;
};
