/*
 * Turns arrow presses and thumb drags into a position from 0 to MaxPosition, and the position into
 * a range of entries. The arrows and the release of the thumb end in PlaceThumb, which sets the
 * thumb to its exact place and fires OnChange; a drag goes through ThumbMoved, which leaves the
 * thumb where it is. The second class reuses the thumb arithmetic but replaces the range.
 */
#include "features/trade/mall_scroll.h"

#include <algorithm>

#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"

namespace {

// The track picture's end piece and where it starts.
constexpr int32_t kTrackEnd = 296;
constexpr int32_t kLongTrack = 286;
constexpr int32_t kEndWidth = 10;

}  // namespace

TWex_Scroll::TWex_Scroll(Twb_GrBasic* window, uint8_t thumbOrientation) : Window(window) {
  UpButton = new Twb_Button(window);
  DownButton = new Twb_Button(window);
  Thumb = new Twb_ScrollButton(window);
  Thumb->Orientation = thumbOrientation;
  UpButton->OnClick = [this] { StepBack(); };
  DownButton->OnClick = [this] { StepForward(); };
  Thumb->OnMove = [this] { ThumbMoved(); };
  Thumb->OnRelease = [this] { PlaceThumb(); };
}

TWex_Scroll::~TWex_Scroll() {
  for (Twb_GrBasic* part :
       {static_cast<Twb_GrBasic*>(UpButton), static_cast<Twb_GrBasic*>(DownButton),
        static_cast<Twb_GrBasic*>(Thumb)}) {
    // A part that the window's child list no longer holds is not deleted here; with no window, the
    // control deletes all three.
    if (!Window || Window->Children.IndexOf(part) >= 0) delete part;
  }
}

void TWex_Scroll::Layout(uint16_t x, uint16_t y, uint16_t width, uint16_t height) {
  TrackPicture = FindKitPicture("scr004");
  TrackX = uint16_t(x + 1);
  TrackY = uint16_t(y + 16);
  TrackWidth = width;
  TrackHeight = uint16_t(height - 31);
  UpButton->SetBounds(x, y + 1, 12, 12);
  UpButton->Picture = FindKitPicture("scr007");
  DownButton->SetBounds(x, y + height - 12, 12, 12);
  DownButton->Picture = FindKitPicture("scr008");
  Thumb->SetBounds(x + 1, y - 28, 10, 10);
  Thumb->Picture = FindKitPicture("scr005");
  Thumb->SetMin(y + 15);
  // The thumb's range is height - 37: with y 0 and height 100 it runs from 15 to 78, which is 63
  // pixels.
  Thumb->SetMax(y + height - 22);
  LaidOut = true;
}

void TWex_Scroll::SetTrack(int32_t xOffset, int32_t yOffset, int32_t width, int32_t height) {
  if (!Window) return;
  TrackX = uint16_t(Window->Left + xOffset);
  TrackY = uint16_t(Window->Top + yOffset);
  TrackWidth = uint16_t(width);
  TrackHeight = uint16_t(height);
}

void TWex_Scroll::SetPageSize(int32_t n) {
  PageSize = n;
  FirstIndex = 0;
  LastIndex = n - 1;
}

void TWex_Scroll::SetMax(int32_t n) {
  MaxPosition = n;
  PlaceThumb();
}

void TWex_Scroll::DrawTrack() const {
  if (TrackPicture == -1) return;
  DrawKitPictureRect(TrackPicture, TrackX, TrackY, Rect{0, 0, TrackWidth, TrackHeight}, true);
  if (!LaidOut) return;
  // A track below 286 gets only the 10-pixel end piece: at height 200 it is drawn from 190. A
  // longer one gets picture rows 10 to 296 against its lower end, at height 300 from 14.
  const int32_t from = TrackHeight < kLongTrack ? kLongTrack : kEndWidth;
  DrawKitPictureRect(TrackPicture, TrackX, TrackY + TrackHeight - (kTrackEnd - from),
                     Rect{0, from, kEndWidth, kTrackEnd}, true);
}

void TWex_Scroll::StepBack() {
  if (Position <= 0) return;
  MoveTo(Position - 1);
  PlaceThumb();
}

void TWex_Scroll::StepForward() {
  if (Position >= MaxPosition) return;
  MoveTo(Position + 1);
  PlaceThumb();
}

void TWex_Scroll::MoveTo(int32_t p) {
  if (p < 0 || p > MaxPosition || p == Position) return;
  FirstIndex = p * PageSize;
  LastIndex = FirstIndex + PageSize - 1;
  Position = p;
}

// The range is split into MaxPosition + 1 equal parts. With range 92 and MaxPosition 3 each part
// is 23 pixels, so offset 50 gives position 2; offset 92 gives 4 and is cut to 3.
bool TWex_Scroll::FollowThumb() {
  const int32_t range = Thumb->MaxPos - Thumb->MinPos;
  // A track without room for the thumb has one position.
  const int64_t p =
      range <= 0 ? 0 : int64_t(Thumb->Top - Thumb->MinPos) * (int64_t(MaxPosition) + 1) / range;
  const int32_t before = Position;
  MoveTo(int32_t(std::min<int64_t>(p, MaxPosition)));
  return Position != before;
}

void TWex_Scroll::PutThumb() {
  const int32_t range = Thumb->MaxPos - Thumb->MinPos;
  // Here the positions are spread from end to end, so position 2 of 3 in a range of 92 lands at
  // offset 61. The zero case avoids a division by zero.
  Thumb->Top = MaxPosition == 0 ? Thumb->MinPos
                                : Thumb->MinPos + int32_t(int64_t(range) * Position / MaxPosition);
}

void TWex_Scroll::ThumbMoved() {
  if (FollowThumb()) FireEvent(OnChange);
}

void TWex_Scroll::PlaceThumb() {
  PutThumb();
  FireEvent(OnChange);
}

void TWex_Scroll2::ShowFromPosition() {
  FirstIndex = Position;
  // Overwrites the page range that MoveTo stored: position 4 with page size 5 shows entries 4 to
  // 8, not 20 to 24.
  LastIndex = std::min(Position + PageSize - 1, MaxPosition + PageSize - 1);
}

void TWex_Scroll2::ThumbMoved() {
  const bool changed = FollowThumb();
  ShowFromPosition();
  if (changed) FireEvent(OnChange);
}

void TWex_Scroll2::PlaceThumb() {
  PutThumb();
  ShowFromPosition();
  FireEvent(OnChange);
}
