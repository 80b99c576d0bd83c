/*
 * Scrolls, draws and hit-tests a two-column list whose derived window supplies the second column's
 * place and the closing. Names and Seconds must be filled before ShowRows, which derives the
 * counts that scrolling and drawing rely on. TopRow and the thumb follow each other: the arrows
 * change TopRow and then seat the thumb, while dragging the thumb sets TopRow.
 */
#include "features/society/org_column_list.h"

#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"
#include "windows/chat/colours.h"

namespace {

constexpr int32_t kColumnWidth = 192, kColumnLineHeight = 20, kThumbX = 520;

Twb_Button* PlaceListButton(Twb_Button* button, const char* picture, int32_t left, int32_t top,
                            int32_t size, TNotifyEvent onClick) {
  button->Picture = FindKitPicture(picture);
  button->SetBounds(left, top, size, size);
  button->OnClick = std::move(onClick);
  return button;
}

}  // namespace

void DrawOrgText(const Twb_GrBasic& window, const OrgListText& text, int32_t lineHeight,
                 int32_t width) {
  const Point at = window.ScreenPos();
  // Back colour 0 stands for no background: only the glyphs are drawn, so a text cannot have black
  // cells.
  DrawKitText(0, at.x + text.x, at.y + text.y, text.back == 0 ? 1 : 0, text.text, lineHeight, width,
              text.back, text.font, 0);
}

TVorn_OrgColumnList::TVorn_OrgColumnList() {
  SetBounds(105, 65, 599, 422);
  Picture = FindKitPicture("alf001");
  Enabled = true;
  CloseButton = new Twb_CloseButton(this);
  PlaceListButton(CloseButton, "cls002", 555, 27, 16, [this] { Close(); });
  UpButton = PlaceListButton(new Twb_Button(this), "scr007", 519, 87, 12, [this] { ScrollUp(); });
  DownButton =
      PlaceListButton(new Twb_Button(this), "scr008", 519, 316, 12, [this] { ScrollDown(); });
  Thumb = new Twb_ScrollButton(this);
  Thumb->Picture = FindKitPicture("scr005");
  Thumb->Orientation = 1;
  Thumb->SetBounds(kThumbX, kThumbTop, 10, 10);
  Thumb->SetMin(kThumbTop);
  Thumb->SetMax(kThumbBottom);
  Thumb->OnMove = [this] { ThumbMoved(); };
  Thumb->OnRelease = [this] { SeatThumb(); };
}

void TVorn_OrgColumnList::ShowRows() {
  RowCount = int32_t(Names.size());
  // From the top of the list, 7 rows show 7 and 30 rows show 11.
  VisibleRows = RowCount < TopRow + kPageRows ? RowCount : kPageRows;
  if (!MenuHandler) return;
  MenuHandler->ShowForm(this, true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void TVorn_OrgColumnList::ScrollUp() {
  if (TopRow >= 1) --TopRow;
  SeatThumb();
}

void TVorn_OrgColumnList::ScrollDown() {
  // The last page stays full: 30 rows stop at TopRow 19, showing rows 19 to 29. With 11 or fewer
  // the limit is not above 0 and nothing scrolls.
  if (TopRow < RowCount - kPageRows) ++TopRow;
  SeatThumb();
}

void TVorn_OrgColumnList::ThumbMoved() {
  if (RowCount <= kPageRows) return;
  // Multiplies before dividing, or the integer quotient would be 0 until the very end. With 30
  // rows and the thumb at 200: 19 * 100 / 205 = 9.
  TopRow = (RowCount - kPageRows) * (Thumb->Top - kThumbTop) / (kThumbBottom - kThumbTop);
}

// The inverse of ThumbMoved, run on release to snap the thumb to its row: TopRow 9 of 30 rows
// gives 100 + 205 * 9 / 19 = 197. The early return also avoids dividing by zero at exactly 11
// rows.
void TVorn_OrgColumnList::SeatThumb() {
  if (RowCount <= kPageRows) {
    Thumb->Top = kThumbTop;
    return;
  }
  Thumb->Top = kThumbTop + (kThumbBottom - kThumbTop) * TopRow / (RowCount - kPageRows);
}

std::vector<OrgListText> TVorn_OrgColumnList::RowTexts(int32_t mouseX, int32_t mouseY) const {
  std::vector<OrgListText> texts;
  const Point at = ScreenPos();
  const int32_t x = mouseX - at.x, y = mouseY - at.y;
  for (int32_t i = 0; i < VisibleRows; ++i) {
    const int32_t row = TopRow + i;
    if (row < 0 || row >= RowCount) break;
    const int32_t top = kRowTop + kRowStep * i;
    // Only 16 of a row's 20 pixels react: the first row takes 110 to 125 and the second starts at
    // 130. MouseDown uses the same bounds, so the highlighted row is the one picked.
    const bool hot = x >= kRowLeft && x < kRowRight && y >= top && y < top + 16;
    const std::string& name = Names[size_t(row)];
    // Read by the index of Names without a check, so Seconds must be at least as long.
    const std::string& second = Seconds[size_t(row)];
    const uint16_t font = hot ? colour::kYellow : colour::kWhite;
    const uint16_t back = hot ? colour::kRed : 0;
    texts.push_back({kRowLeft, top, name, font, back});
    texts.push_back({SecondColumnX(second), top, second, font, back});
    // The picked row is added again, later and thus on top; without a background of its own it
    // leaves the red of a row under the mouse visible.
    if (row == Picked) {
      texts.push_back({kRowLeft, top, name, colour::kYellow, 0});
      texts.push_back({SecondColumnX(second), top, second, colour::kYellow, 0});
    }
  }
  return texts;
}

void TVorn_OrgColumnList::PaintFrame(const char* secondHeader) const {
  DrawKitPicture(Picture, Left, Top, true);
  DrawOrgText(*this, {80, 90, "---------组织名称---------", colour::kYellow, 0}, kColumnLineHeight, 300);
  DrawOrgText(*this, {312, 90, secondHeader, colour::kYellow, 0}, kColumnLineHeight, 300);
}

void TVorn_OrgColumnList::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  for (const OrgListText& text : RowTexts(handler.MouseX, handler.MouseY))
    DrawOrgText(*this, text, kColumnLineHeight, kColumnWidth);
  DrawChildren(handler);
}

void TVorn_OrgColumnList::MouseDown(TShiftState, int32_t x, int32_t y) {
  const Point at = ScreenPos();
  x -= at.x;
  y -= at.y;
  int32_t candidate = -1;
  for (int32_t i = 0; i < VisibleRows; ++i) {
    const int32_t top = kRowTop + kRowStep * i;
    if (x >= kRowLeft && x < kRowRight && y >= top && y < top + 16) candidate = TopRow + i;
  }
  // A press in the thumb's track moves one row: up above the thumb's upper edge, otherwise down.
  if (x >= Thumb->Left && x < Thumb->Left + Thumb->Width && y >= kThumbTop && y < kThumbBottom) {
    if (y < Thumb->Top) {
      ScrollUp();
    } else {
      ScrollDown();
    }
  }
  // A press outside the rows keeps the earlier pick.
  if (candidate >= 0) Picked = candidate;
}
