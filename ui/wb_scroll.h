// The two scrolling widgets: a slider thumb dragged along one axis between two limits, and the
// self-contained vertical scroll bar of the item and storage windows, whose track and resting
// arrows are part of the window's background.
#pragma once

#include <cstdint>

#include "ui/wb_menu.h"

// Its own Left (horizontal) or Top (vertical) is the value; the owner turns it into a list
// position through OnMove and OnRelease.
class Twb_ScrollButton : public Twb_GrBasic {
 public:
  explicit Twb_ScrollButton(Twb_GrBasic* parent = nullptr);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;

  // The limits pull the thumb inside at once.
  void SetMin(int32_t value);
  void SetMax(int32_t value);
  // Places the thumb at mouse coordinate p less the grab offset, within the limits.
  void MoveTo(int32_t p);

  int32_t MinPos = 0;
  int32_t MaxPos = 0;
  int32_t GrabOffset = 0;
  TNotifyEvent OnMove;
  TNotifyEvent OnRelease;
  bool Dragging = false;
  uint8_t Orientation = 0;  // 0 horizontal, 1 vertical; another value never moves

 private:
  int32_t* Coordinate();  // Left, Top or none by orientation
};

// Keeps Position between Min and Max; its arrows step it and its thumb drags it. It draws only
// the thumb and, for one frame after a click, the pressed arrow.
class Twb_ScrollBar : public Twb_GrBasic {
 public:
  explicit Twb_ScrollBar(Twb_GrBasic* parent = nullptr);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;

  // Stores the values as given; the bar scrolls only when min < max.
  void SetRange(int32_t min, int32_t max, int32_t position);
  // These two leave the thumb where it is.
  void SetPosition(int32_t value);
  void SetMax(int32_t value);
  void UpdateThumb();
  void DragThumbTo(int32_t p);

  bool ThumbDragging = false;
  bool UpPressed = false, DownPressed = false;
  bool LeftPressed = false, RightPressed = false;
  uint8_t Orientation = 1;  // 1 vertical; a horizontal bar is never drawn
  int32_t Step = 0;
  int32_t PageStep = 0;
  int32_t ArrowWidth = 0, ArrowHeight = 0;
  int32_t TrackWidth = 0;
  int32_t TrackLength = 0;
  int32_t ThumbOffset = 0;
  int32_t ThumbWidth = 0, ThumbLength = 0;
  int32_t Position = 0;
  int32_t Min = 0, Max = 0;
  int32_t GrabOffset = 0;
  int32_t UpPicture = 0, DownPicture = 0;
  int32_t ThumbPicture = 0;
  TNotifyEvent OnChange;

 private:
  int32_t Clamped(int32_t value) const;
};

// The pictures of a bar: up arrow, down arrow, thumb.
struct KitBarPictures {
  const char* up;
  const char* down;
  const char* thumb;
};
// Sets up a bar as the item windows use it: a row per arrow click, four per page, 18 x 20
// arrows, a track 10 wide and `trackLength` long, a 24 x 20 thumb. A bar left unset has no arrow
// or thumb to press and never scrolls.
void SetUpKitBar(Twb_ScrollBar& bar, const KitBarPictures& pictures, int32_t trackLength);

// Thumb arithmetic: offset * span / range truncated toward zero, and 0 (the minimum) when
// range is 0.
int32_t ScaleSpan(int64_t offset, int64_t span, int64_t range);
