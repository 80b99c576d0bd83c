/*
 * Draws and hit-tests a plain list of lines, and scrolls the rows of drop-down windows. The list
 * uses one row rectangle for both drawing and clicking, so the two always agree. In the drop-down,
 * Position is the scroll state: the arrows change it and then place the thumb, while a dragged
 * thumb sets it and snaps to the matching place on release. CreateControls has to run before
 * SetItemCount, which needs the number of visible rows.
 */
#include "ui/wb_listbox.h"

#include <algorithm>
#include <cmath>

#include "ui/kit_draw.h"
#include "ui/markup.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"

// ---- Twb_ListBox ----

Twb_ListBox::Twb_ListBox(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Twb_GrBasic::SetBounds(0, 0, 50, 50);
  // In a constructor this virtual call reaches this class's version, not a derived override.
  SetFontSize(0);
}

void Twb_ListBox::SetFontSize(uint8_t size) {
  FontSize = size;
  GetFontCellSize(size, CharWidth, LineHeight);
}

void Twb_ListBox::Clear() {
  Lines.clear();
  Selected = -1;
}

void Twb_ListBox::AddItem(const std::string& text) {
  Lines.push_back(text);
  if (!AutoSize) return;
  Height += LineHeight + 5;
  Width = std::max(Width, int32_t(text.size()) * CharWidth + 16);
}

// The index must be valid, as it is not checked here. An empty line has zero width and cannot be
// hit.
Rect Twb_ListBox::LineRect(int32_t i) const {
  const Point at = ScreenPos();
  const int32_t top = at.y + 10 + i * LineHeight;
  return {at.x + 20, top, at.x + 20 + int32_t(Lines[size_t(i)].size()) * CharWidth,
          top + LineHeight};
}

void Twb_ListBox::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  const Point at = ScreenPos();
  FillKitRect(Rect{at.x, at.y, at.x + Width, at.y + Height}, 0x07E0);
  const auto drawLine = [&](int32_t i, uint8_t transparent, uint16_t back, uint16_t font) {
    const Rect row = LineRect(i);
    DrawKitText(0, row.left, row.top, transparent, Lines[size_t(i)], LineHeight, Width, back, font,
                0);
  };
  for (int32_t i = 0; i < int32_t(Lines.size()); ++i) {
    // The selected line is left for last, so it is drawn once and over its neighbours.
    if (i == Selected) continue;
    const Rect row = LineRect(i);
    const bool hot = handler.MouseX >= row.left && handler.MouseX < row.right &&
                     handler.MouseY >= row.top && handler.MouseY < row.bottom;
    drawLine(i, 1, hot ? 0xF800 : 0, hot ? 0x07E0 : 0xF800);
  }
  // A selection the window set beyond the lines marks nothing.
  if (Selected >= 0 && Selected < int32_t(Lines.size())) drawLine(Selected, 0, 0x001F, 0xFFE0);
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
}

void Twb_ListBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t i = 0; i < int32_t(Lines.size()); ++i) {
    const Rect row = LineRect(i);
    if (x >= row.left && x < row.right && y >= row.top && y < row.bottom) {
      Selected = i;
      break;
    }
  }
  // Fires even when the click hit no line; Selected then keeps its old value, which may be -1.
  FireEvent(OnSelect, Selected);
}

// ---- TVorn_PopForm ----

void TVorn_PopForm::CreateControls() {
  FirstShownLine = 0;
  ShownLines = 0;
  Position = 0;
  Selected = -1;
  TrackPicture = FindKitPicture("ash011");

  UpButton = new Twb_Button(this);
  UpButton->SetBounds(Width - 18, 4, 15, 15);
  UpButton->Picture = FindKitPicture("npg001");
  UpButton->OnClick = [this] { ScrollUp(); };

  DownButton = new Twb_Button(this);
  DownButton->SetBounds(Width - 18, Height - 19, 15, 15);
  DownButton->Picture = FindKitPicture("npg002");
  DownButton->OnClick = [this] { ScrollDown(); };

  Thumb = new Twb_ScrollButton(this);
  Thumb->SetBounds(Width - 15, 20, 10, 10);
  Thumb->Orientation = 1;
  Thumb->Picture = FindKitPicture("scr005");
  Thumb->MinPos = 20;
  // At height 200 the thumb travels from 20 to 169; being 10 high, it ends at 179, just above the
  // lower arrow at 181.
  Thumb->MaxPos = Height - 31;
  Thumb->OnMove = [this] { TrackThumb(); };
  Thumb->OnRelease = [this] { PlaceThumb(); };

  // Rows of 20 pixels, halves to the even neighbour, less the two of the arrows; kept within
  // the byte so that a window too small for any row shows none.
  const long rows = std::lrint(double(Height) / 20.0) - 2;
  // Height 250 gives 12.5, rounded to 12, so 10 rows; height 10 gives -2, which the cast alone
  // would turn into 254.
  VisibleLines = uint8_t(std::clamp(rows, 0L, 255L));
  Id = 0;
}

void TVorn_PopForm::SetItemCount(int32_t count) {
  Position = 0;
  Count = count;
  ShownLines = std::min(count, int32_t{VisibleLines});
}

void TVorn_PopForm::ScrollUp() {
  if (Position < 1) return;
  --Position;
  PlaceThumb();
}

void TVorn_PopForm::ScrollDown() {
  // The last position shows the final full page: 25 items with 10 visible rows stop at 15.
  if (Position >= Count - VisibleLines) return;
  ++Position;
  PlaceThumb();
}

void TVorn_PopForm::TrackThumb() {
  // When everything fits, the span of positions is zero or less, so there is nothing to scale.
  if (!Thumb || VisibleLines >= Count) return;
  Position = ScaleSpan(int64_t{Thumb->Top} - Thumb->MinPos, int64_t{Count} - VisibleLines,
                       int64_t{Thumb->MaxPos} - Thumb->MinPos);
}

void TVorn_PopForm::PlaceThumb() {
  if (!Thumb) return;
  // The inverse of TrackThumb, with the two spans swapped: position 0 gives MinPos, and the last
  // position gives MaxPos.
  Thumb->Top = VisibleLines >= Count
                   ? Thumb->MinPos
                   : Thumb->MinPos + ScaleSpan(Position, int64_t{Thumb->MaxPos} - Thumb->MinPos,
                                               int64_t{Count} - VisibleLines);
}

void TVorn_PopForm::PopupAt(int32_t x, int32_t y) {
  if (x != 0 && y != 0) {
    SetLeft(x);
    SetTop(y);
  }
  // Without a menu handler the window may move but does not open.
  if (MenuHandler) MenuHandler->SetDropDown(this);
}
