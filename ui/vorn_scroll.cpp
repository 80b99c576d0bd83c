/*
 * Turns a count of lines into a scroll position and a thumb place, and back again. Arrow clicks
 * and presses on the track change Position, and PlaceThumb moves the thumb to match; dragging goes
 * the other way through TrackThumb. Relayout derives the track, the thumb's range and VisibleLines
 * from the two buttons, so the buttons must be in place before it runs and the count given after.
 * A held track is repeated from Draw, so it scrolls only while the bar is drawn. The tab button at
 * the end builds on the ordinary button's pressed state.
 */
#include "ui/vorn_scroll.h"

#include <algorithm>

#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/wb_scroll.h"

// ---- TVorn_ScrollBar ----

TVorn_ScrollBar::TVorn_ScrollBar(Twb_GrBasic& parent) : Twb_GrBasic(nullptr) {
  TrackPicture = FindKitPicture("cwugon21");
  HighlightPicture = FindKitPicture("vscrBG");

  UpButton = new Twb_Button(&parent);
  UpButton->SetBounds(230, 60, 15, 15);
  UpButton->Picture = FindKitPicture("cwugon22");
  // The callbacks hold the bar's address, so the bar must stay in place and alive for as long as
  // its controls can fire.
  UpButton->OnClick = [this] { ScrollUp(); };

  // Its real place comes with the bar's bounds.
  DownButton = new Twb_Button(&parent);
  DownButton->SetBounds(230, 0, 15, 15);
  DownButton->Picture = FindKitPicture("cwugon23");
  DownButton->OnClick = [this] { ScrollDown(); };

  Thumb = new Twb_ScrollButton(&parent);
  Thumb->SetBounds(231, 78, 13, 13);
  Thumb->Picture = FindKitPicture("cwugon24");
  Thumb->Orientation = 1;
  // Equal ends give the thumb no travel until Relayout sets the real range.
  Thumb->MinPos = Thumb->MaxPos = 78;
  Thumb->OnMove = [this] { TrackThumb(); };
  Thumb->OnRelease = [this] { PlaceThumb(); };
  Thumb->Visible = true;

  parent.AddChild(this);
}

void TVorn_ScrollBar::SetCount(int32_t count) {
  Count = count;
  // In effect the smaller of the two: with 8 visible lines, a count of 5 shows 5 and a count of 30
  // shows 8.
  ShownLines = count < Position + VisibleLines && VisibleLines >= count ? count : VisibleLines;
  if (count >= 0 && count <= 10) {
    RepeatInterval = 200;
  } else if (count >= 11 && count <= 20) {
    RepeatInterval = 150;
  } else if (count >= 21 && count <= 30) {
    RepeatInterval = 100;
  } else {
    RepeatInterval = 60;
  }
}

void TVorn_ScrollBar::ScrollUp() {
  if (Position < 1) return;
  --Position;
  PlaceThumb();
}

void TVorn_ScrollBar::ScrollDown() {
  // The last position still fills the window: 30 lines with 8 visible stop at 22. A list that fits
  // has a limit of zero or less and does not move.
  if (Position >= Count - VisibleLines) return;
  ++Position;
  PlaceThumb();
}

// Position 11 of 22 on a range from 78 to 178 puts the thumb at 128. A list that fits keeps it at
// the top, which also avoids dividing by zero or a negative span.
void TVorn_ScrollBar::PlaceThumb() {
  Thumb->Top = VisibleLines >= Count
                   ? Thumb->MinPos
                   : Thumb->MinPos + ScaleSpan(Position, int64_t{Thumb->MaxPos} - Thumb->MinPos,
                                               int64_t{Count} - VisibleLines);
}

// The reverse of PlaceThumb: a thumb at 128 on that range gives position 11. The thumb is left
// where the mouse has it; the release calls PlaceThumb, which snaps it to the line.
void TVorn_ScrollBar::TrackThumb() {
  if (VisibleLines >= Count) return;
  Position = ScaleSpan(int64_t{Thumb->Top} - Thumb->MinPos, int64_t{Count} - VisibleLines,
                       int64_t{Thumb->MaxPos} - Thumb->MinPos);
}

void TVorn_ScrollBar::ResetPosition() {
  Position = 0;
  Thumb->Top = UpButton->Top + UpButton->Height + 3;
}

void TVorn_ScrollBar::ScrollToEnd() {
  if (VisibleLines >= Count) return;
  Position = 0;
  Thumb->Top = Thumb->MinPos;
  // Each step places the thumb; the last line puts it at MaxPos.
  while (Thumb->Top < Thumb->MaxPos && Position < Count - VisibleLines) ScrollDown();
}

// Relayout also sets Count to 0, so the owner has to call SetCount again after moving either
// button.
void TVorn_ScrollBar::SetUpButtonBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  UpButton->SetLeft(left);
  UpButton->SetTop(top);
  UpButton->SetWidth(width);
  UpButton->SetHeight(height);
  Relayout();
}

void TVorn_ScrollBar::SetDownButtonBounds(int32_t left, int32_t top, int32_t width,
                                          int32_t height) {
  DownButton->SetLeft(left);
  DownButton->SetTop(top);
  DownButton->SetWidth(width);
  DownButton->SetHeight(height);
  Relayout();
}

// Does not lay out again. The next Relayout replaces Left and Top, and only then does a new height
// count in MaxPos.
void TVorn_ScrollBar::SetThumbBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Thumb->SetLeft(left);
  Thumb->SetTop(top);
  Thumb->SetWidth(width);
  Thumb->SetHeight(height);
}

void TVorn_ScrollBar::SetUpButtonPicture(std::string_view name) {
  UpButton->Picture = FindKitPicture(name);
}
void TVorn_ScrollBar::SetDownButtonPicture(std::string_view name) {
  DownButton->Picture = FindKitPicture(name);
}
void TVorn_ScrollBar::SetThumbPicture(std::string_view name) {
  Thumb->Picture = FindKitPicture(name);
}
void TVorn_ScrollBar::SetBarPicture(std::string_view name) {
  TrackPicture = FindKitPicture(name);
}
void TVorn_ScrollBar::SetBackPicture(std::string_view name) {
  HighlightPicture = FindKitPicture(name);
}

// The controls are children of the parent, not of the bar, so hiding the bar alone would leave
// them on screen.
void TVorn_ScrollBar::SetVisible(bool visible) {
  UpButton->SetVisible(visible);
  DownButton->SetVisible(visible);
  Thumb->SetVisible(visible);
  Twb_GrBasic::SetVisible(visible);
}

Twb_GrBasic& TVorn_ScrollBar::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Twb_GrBasic::SetBounds(left, top, width, height);
  UpButton->SetLeft(left);
  UpButton->SetTop(top);
  DownButton->SetLeft(left);
  // Top 60, height 200 and a 15-pixel button put it at 245, its lower edge on the rectangle's.
  DownButton->SetTop(top + height - DownButton->Height);
  Relayout();
  return *this;
}

// With the up button at 60, the down button at 245, both 15 high, and a 13-pixel thumb, the track
// starts at 75, TrackLength is 166 and the thumb travels from 78 to 230. With LineHeight 20 that
// makes 8 visible lines.
void TVorn_ScrollBar::Relayout() {
  const int32_t trackStart = UpButton->Top + UpButton->Height;
  Thumb->Left = UpButton->Left;
  Thumb->Top = trackStart + 3;
  Thumb->MinPos = Thumb->Top;
  // A down button above the up button leaves no track at all.
  TrackLength = std::max(DownButton->Top - trackStart - 4, 0);
  Thumb->MaxPos = trackStart + TrackLength + 2 - Thumb->Height;
  // The track ends with the picture's last 20 rows and is filled above them from its top; a
  // track longer than the picture repeats middle rows.
  const int32_t h = TrackPictureHeight;
  // For a picture of 200 rows, a track of 166 takes rows 0 to 145 and then 180 to 199. A track of
  // 300 takes rows 0 to 179 and then 80 to 199, showing 80 to 179 twice.
  if (TrackLength > 20 && TrackLength < h) {
    TrackTopRows = TrackLength - 20;
    TrackBottomFrom = h - 20;
  } else {
    TrackTopRows = h - 20;
    TrackBottomFrom = std::max(2 * h - 20 - TrackLength, 0);
  }
  TrackTop = trackStart + 2;
  TrackLeft = UpButton->Left;
  VisibleLines = LineHeight > 0 ? TrackLength / LineHeight : 0;
  SetCount(0);
}

void TVorn_ScrollBar::Paint() {
  if (!Visible || TrackPicture <= 0) return;
  const Point origin = Origin();
  const int32_t x = origin.x + TrackLeft, y = origin.y + TrackTop;
  DrawKitPictureRect(TrackPicture, x, y, Rect{0, 0, BarWidth, TrackTopRows}, true);
  // A start beyond the picture would give an upside-down rectangle.
  if (TrackBottomFrom < TrackPictureHeight) {
    DrawKitPictureRect(TrackPicture, x, y + TrackTopRows,
                       Rect{0, TrackBottomFrom, BarWidth, TrackPictureHeight}, true);
  }
}

bool TVorn_ScrollBar::AboveThumb(int32_t x, int32_t y, int32_t gap) const {
  return x >= TrackLeft && x < TrackLeft + BarWidth && y >= TrackTop && y < Thumb->Top - gap;
}

bool TVorn_ScrollBar::BelowThumb(int32_t x, int32_t y, int32_t gap) const {
  return x >= TrackLeft && x < TrackLeft + BarWidth && y >= Thumb->Top + Thumb->Height + gap &&
         y < TrackTop + TrackLength;
}

// Looks only at the flag and the clock, not at the mouse, so a held press goes on past the pointer
// until it is released or the list ends.
void TVorn_ScrollBar::Repeat(bool held, void (TVorn_ScrollBar::*step)()) {
  if (!held || MainLoopClock - LastRepeat <= RepeatInterval) return;
  (this->*step)();
  LastRepeat = MainLoopClock;
}

void TVorn_ScrollBar::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Everything is placed from the parent's client origin, as the track is.
  const Point origin = Origin();
  const int32_t upBottom = UpButton->Top + UpButton->Height;
  // Stepping comes before the highlight, which is then measured from the thumb's new place.
  Repeat(UpHeld, &TVorn_ScrollBar::ScrollUp);
  if (UpHeld && HighlightPicture > 0 && VisibleLines < Count) {
    DrawKitPictureRect(HighlightPicture, origin.x + Left, origin.y + TrackTop,
                       Rect{0, 0, BarWidth, Thumb->Top - upBottom}, true);
  }
  Repeat(DownHeld, &TVorn_ScrollBar::ScrollDown);
  if (DownHeld && HighlightPicture > 0 && VisibleLines < Count) {
    // Keeps the highlight's lower end fixed while the thumb moves. In the layout with buttons at
    // 60 and 245, a thumb at 128 gives 300 - 166 + 128 - 60 - 4 = 198, so the last 102 rows are
    // drawn.
    const int32_t from = HighlightPictureHeight - TrackLength + Thumb->Top - UpButton->Top - 4;
    DrawKitPictureRect(HighlightPicture, origin.x + Left, origin.y + Thumb->Top + Thumb->Height - 1,
                       Rect{0, from, BarWidth, HighlightPictureHeight}, true);
  }
  const int32_t x = handler.MouseX - origin.x, y = handler.MouseY - origin.y;
  // The gap of 2 keeps the bar from claiming the pixels right beside the thumb.
  if (AboveThumb(x, y, 2) || BelowThumb(x, y, 2)) handler.ClaimMouseOver(this);
}

void TVorn_ScrollBar::MouseDown(TShiftState, int32_t x, int32_t y) {
  const Point origin = Origin();
  x -= origin.x;
  y -= origin.y;
  if (AboveThumb(x, y, 0)) {
    ScrollUp();
    UpHeld = true;
  } else if (BelowThumb(x, y, 0)) {
    ScrollDown();
    DownHeld = true;
  } else {
    UpHeld = DownHeld = false;
    return;
  }
  // The press has made its own step, so the first repeat waits a full interval.
  LastRepeat = MainLoopClock;
}

void TVorn_ScrollBar::MouseUp(TShiftState, int32_t, int32_t) {
  UpHeld = DownHeld = false;
}

// ---- Twb_TabButton ----

void Twb_TabButton::SetDown(uint8_t flag) {
  Down = flag;
  State = flag != 0 ? 1 : 0;
}

void Twb_TabButton::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  // Written even when the base then ignores the press because the tab is disabled or already down.
  if (Parent) Parent->Id = Id;
  Twb_Button::MouseDown(shift, x, y);
}

void Twb_TabButton::Paint() {
  // Unlike a button, a tab never returns to its resting frame by itself.
  DrawFrame();
  DrawCaption();
}
