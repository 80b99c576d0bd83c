// The scroll bar that many list windows share, put together from an up button, a down button
// and a dragged thumb that live in the parent window, plus a track it paints itself; and the
// tab button that stays down once pressed.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/wb_button.h"

class Twb_ScrollButton;

// Counts lines and keeps the first shown one. Windows draw their rows FirstShownLine ..
// ShownLines - 1, row r showing line r + Position. Holding the track steps one line per
// RepeatInterval. Relayout resets Count, so owners call SetCount after placing the bar.
class TVorn_ScrollBar : public Twb_GrBasic {
 public:
  // The three controls become children of the parent window, and the bar is added after them,
  // so the parent draws the track first and the controls over it.
  explicit TVorn_ScrollBar(Twb_GrBasic& parent);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void SetVisible(bool visible) override;
  // Puts the up button at the top and the down button at the bottom of the rectangle.
  Twb_GrBasic& SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

  // Position and the thumb stay where they are.
  void SetCount(int32_t count);
  void ScrollUp();
  void ScrollDown();
  void PlaceThumb();
  void TrackThumb();
  void ResetPosition();
  void ScrollToEnd();
  void SetUpButtonBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  void SetDownButtonBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  void SetThumbBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  void SetUpButtonPicture(std::string_view name);
  void SetDownButtonPicture(std::string_view name);
  void SetThumbPicture(std::string_view name);
  void SetBarPicture(std::string_view name);
  void SetBackPicture(std::string_view name);
  // Places the thumb's range and the track between the two buttons.
  void Relayout();

  int32_t VisibleLines = 0;
  int32_t TrackPicture = -1;
  int32_t HighlightPicture = -1;
  int32_t Count = 0;
  int32_t FirstShownLine = 0;
  int32_t ShownLines = 0;
  int32_t Position = 0;
  int32_t TrackLeft = 0;
  int32_t TrackTop = 0;
  int32_t BarWidth = 15;
  int32_t TrackPictureHeight = 200;
  int32_t HighlightPictureHeight = 300;
  int32_t TrackTopRows = 0;
  int32_t TrackBottomFrom = 0;
  uint8_t LineHeight = 20;
  int32_t TrackLength = 0;
  bool DownHeld = false;
  bool UpHeld = false;
  uint32_t LastRepeat = 0;
  uint16_t RepeatInterval = 60;
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  Twb_ScrollButton* Thumb = nullptr;

 private:
  // The track above and below the thumb, relative to the parent's client origin.
  bool AboveThumb(int32_t x, int32_t y, int32_t gap) const;
  bool BelowThumb(int32_t x, int32_t y, int32_t gap) const;
  void Repeat(bool held, void (TVorn_ScrollBar::*step)());
};

// A picture button that stays down once pressed, and writes its Id into its parent's Id before
// it fires, so an owner that numbered its tabs learns which one was pressed. It stays down until
// the owner calls SetDown(0).
class Twb_TabButton : public Twb_Button {
 public:
  using Twb_Button::Twb_Button;

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void SetDown(uint8_t flag);

  uint8_t Down = 0;
};
