/*
 * Draws and drives the kit's scroll controls. A free-standing button moves its own Left or Top
 * between two limits, while a bar keeps a whole Position between Min and Max and derives the
 * thumb's pixel offset from it. Arrow presses step the position and then place the thumb; dragging
 * works the other way, from pixels to position, and the release lines the thumb up again. Drawing
 * also does the hit test, so a hidden control cannot claim the mouse. SetPosition and SetMax leave
 * the thumb alone, so UpdateThumb must follow them.
 */
#include "ui/wb_scroll.h"

#include "ui/kit_draw.h"

// The products are 64-bit so they cannot overflow for 32-bit inputs, and the division truncates.
// Position 5 in a range of 10 over 100 pixels gives 50; an empty range gives 0.
int32_t ScaleSpan(int64_t offset, int64_t span, int64_t range) {
  return range == 0 ? 0 : int32_t(offset * span / range);
}

// ---- Twb_ScrollButton ----

Twb_ScrollButton::Twb_ScrollButton(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Enabled = true;
}

// Null for any other orientation; the limits then move nothing, though MoveTo still fires OnMove.
int32_t* Twb_ScrollButton::Coordinate() {
  return Orientation == 0 ? &Left : Orientation == 1 ? &Top : nullptr;
}

void Twb_ScrollButton::SetMin(int32_t value) {
  MinPos = value;
  if (int32_t* at = Coordinate(); at && *at < value) *at = value;
}

void Twb_ScrollButton::SetMax(int32_t value) {
  MaxPos = value;
  if (int32_t* at = Coordinate(); at && *at > value) *at = value;
}

void Twb_ScrollButton::MoveTo(int32_t p) {
  if (int32_t* at = Coordinate()) {
    *at = p - GrabOffset;
    if (*at < MinPos) {
      *at = MinPos;
    } else if (*at > MaxPos) {
      *at = MaxPos;
    }
  }
  FireEvent(OnMove);
}

void Twb_ScrollButton::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!Enabled) return;
  Dragging = true;
  // With Left at 40, a press at x = 215 stores 175; a drag to 225 then gives Left 50, whatever the
  // parent's screen position.
  if (Orientation == 0) GrabOffset = x - Left;
  if (Orientation == 1) GrabOffset = y - Top;
}

void Twb_ScrollButton::MouseDrag(TShiftState, int32_t x, int32_t y) {
  if (Dragging) MoveTo(Orientation == 0 ? x : y);
}

void Twb_ScrollButton::MouseUp(TShiftState, int32_t, int32_t) {
  if (!Enabled) return;
  if (Dragging) FireEvent(OnRelease);
  Dragging = false;
}

void Twb_ScrollButton::Paint() {
  const Point at = ScreenPos();
  DrawKitPicture(Picture, at.x, at.y, true);
}

void Twb_ScrollButton::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const Point at = ScreenPos();
  if (KitHitTest(Picture, handler.MouseX - at.x, handler.MouseY - at.y)) {
    handler.ClaimMouseOver(this);
  }
}

// ---- Twb_ScrollBar ----

namespace {

// The track starts this far below the bar's top; the arrows sit this far inside its edges.
constexpr int32_t kTrackTop = 28;
constexpr int32_t kArrowInset = 4;

bool Inside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

}  // namespace

Twb_ScrollBar::Twb_ScrollBar(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Enabled = true;
}

int32_t Twb_ScrollBar::Clamped(int32_t value) const {
  if (value < Min) value = Min;
  if (value > Max) value = Max;
  return value;
}

// The position is stored unclamped, so callers must pass one between min and max.
void Twb_ScrollBar::SetRange(int32_t min, int32_t max, int32_t position) {
  Min = min;
  Max = max;
  Position = position;
  Enabled = min < max;
  UpdateThumb();
}

void Twb_ScrollBar::SetPosition(int32_t value) {
  Position = Clamped(value);
}

void Twb_ScrollBar::SetMax(int32_t value) {
  Max = value < Min ? Min : value;
  if (Position > Max) Position = Max;
  // Only SetRange turns the bar on again after this.
  if (Min == Max) Enabled = false;
}

void Twb_ScrollBar::UpdateThumb() {
  ThumbOffset = Enabled ? ScaleSpan(int64_t{Position} - Min, int64_t{TrackLength} - ThumbLength,
                                    int64_t{Max} - Min)
                        : 0;
}

// With 100 pixels of travel and a range of 0 to 10, an offset of 57 gives position 5. The thumb
// stays at 57 while dragged, and MouseUp then snaps it to 50.
void Twb_ScrollBar::DragThumbTo(int32_t p) {
  const int32_t travel = TrackLength - ThumbLength;
  ThumbOffset = p - GrabOffset;
  if (ThumbOffset < 0) ThumbOffset = 0;
  if (ThumbOffset > travel) ThumbOffset = travel;
  const int32_t old = Position;
  Position = Min + ScaleSpan(ThumbOffset, int64_t{Max} - Min, travel);
  if (Position != old) FireEvent(OnChange);
}

void Twb_ScrollBar::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!Enabled) return;
  const int32_t old = Position;
  const Point at = ScreenPos();
  const int32_t lx = x - at.x, ly = y - at.y;
  if (Orientation == 1) {
    const int32_t thumbTop = kTrackTop + ThumbOffset;
    const int32_t trackRight = kArrowInset + TrackWidth;
    if (Inside(lx, ly, 0, thumbTop, ThumbWidth, thumbTop + ThumbLength)) {
      ThumbDragging = true;
      GrabOffset = y - ThumbOffset;
    } else if (Inside(lx, ly, kArrowInset, kTrackTop, trackRight, thumbTop) ||
               Inside(lx, ly, kArrowInset, thumbTop + ThumbLength, trackRight,
                      Height - kTrackTop)) {
      // no paging by clicks on the track
    } else if (Inside(lx, ly, kArrowInset, kArrowInset, kArrowInset + ArrowWidth,
                      kArrowInset + ArrowHeight)) {
      // The step may overshoot the range; the clamp below brings it back, and at an end no change
      // means no event.
      Position -= Step;
      UpPressed = true;
    } else if (Inside(lx, ly, kArrowInset, Height - kArrowInset - ArrowHeight,
                      kArrowInset + ArrowWidth, Height - kArrowInset)) {
      Position += Step;
      DownPressed = true;
    }
  }
  Position = Clamped(Position);
  if (Position != old) {
    UpdateThumb();
    FireEvent(OnChange);
  }
}

void Twb_ScrollBar::MouseDrag(TShiftState, int32_t x, int32_t y) {
  if (ThumbDragging) DragThumbTo(Orientation == 1 ? y : x);
}

void Twb_ScrollBar::MouseUp(TShiftState, int32_t, int32_t) {
  if (!ThumbDragging) return;
  UpdateThumb();  // the thumb snaps to the place of the whole position
  ThumbDragging = false;
}

void Twb_ScrollBar::Paint() {
  if (Orientation != 1) {
    LeftPressed = RightPressed = false;
    return;
  }
  const Point at = ScreenPos();
  static constexpr Rect kPressedArrow{18, 0, 36, 20};
  // The pressed look lasts for one paint, because drawing it clears the flag.
  if (UpPressed) {
    DrawKitPictureRect(UpPicture, at.x + kArrowInset, at.y + kArrowInset, kPressedArrow, true);
    UpPressed = false;
  }
  if (DownPressed) {
    DrawKitPictureRect(DownPicture, at.x + kArrowInset, at.y + Height - ArrowHeight - kArrowInset,
                       kPressedArrow, true);
    DownPressed = false;
  }
  DrawKitPicture(ThumbPicture, at.x, at.y + kTrackTop + ThumbOffset, true);
}

void Twb_ScrollBar::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Enabled && MouseInside(handler)) handler.ClaimMouseOver(this);
}

void SetUpKitBar(Twb_ScrollBar& bar, const KitBarPictures& pictures, int32_t trackLength) {
  bar.UpPicture = FindKitPicture(pictures.up);
  bar.DownPicture = FindKitPicture(pictures.down);
  bar.ThumbPicture = FindKitPicture(pictures.thumb);
  bar.Step = 1;
  bar.PageStep = 4;
  bar.ArrowWidth = 18;
  bar.ArrowHeight = 20;
  bar.TrackWidth = 10;
  bar.TrackLength = trackLength;
  bar.ThumbWidth = 24;
  bar.ThumbLength = 20;
  // This comes last because the offset depends on the track and thumb lengths set above.
  bar.UpdateThumb();
}
