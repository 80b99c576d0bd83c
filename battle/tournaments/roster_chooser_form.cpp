/*
 * Lays out a paged roster with a detail panel, while derived windows supply the records, column
 * texts and button actions. RecordOnRow ties a row to a record for both drawing and clicking, so
 * the two agree on what a row holds. MouseDown changes Page and Selected, and the next Draw reads
 * them. Draw also moves the portrait's animation on, so the figure stands still while the window
 * is hidden.
 */
#include "battle/tournaments/roster_chooser_form.h"

#include "base/now_time.h"
#include "gfx/back_surface.h"
#include "gfx/sprites/mainrole.h"
#include "ui/kit_draw.h"
#include "ui/kit_widget.h"
#include "ui/wb_button.h"

namespace {

// The arrows are fixed screen positions, unlike the rows, which are placed from Left and Top;
// moving the window would leave the arrows behind.
constexpr Rect kRosterNextArrow{640, 380, 665, 405}, kRosterPrevArrow{640, 140, 665, 165};
constexpr Rect kRosterArrowSource{0, 0, 25, 25};
constexpr int32_t kRosterRowX = 80, kRosterRowTop = 80, kRosterRowStep = 25, kRosterRowHeight = 16;
constexpr int32_t kRosterColumnX = 190, kRosterBytePixels = 16;
constexpr uint16_t kRosterWhite = 0xFFFF, kRosterYellow = 0xFFE0, kRosterRed = 0xF800,
                   kRosterGreen = 0x07E0, kRosterArtColour = 0xFD55;
constexpr uint32_t kRosterFrameMs = 150, kRosterLastFrame = 6;
// The figure's pose and facing for a portrait.
constexpr int32_t kRosterPortraitAction = 4, kRosterPortraitFacing = 1;

// Font sizes of the kit: the 16-pixel and the 20-pixel font.
constexpr int32_t kRosterSmallFont = 0, kRosterLargeFont = 1;

void RosterText(int32_t font, int32_t x, int32_t y, std::string_view text, uint16_t colour) {
  DrawKitText(font, x, y, 1, text, font == kRosterSmallFont ? 16 : 20, 400, 0, colour, 0);
}

}  // namespace

TRosterChooserForm::TRosterChooserForm() {
  SetBounds(100, 60, 599, 422);
  Visible = Enabled = true;
  Picture = FindKitPicture("merc02");
  OkButton = MakeKitWidget<Twb_Button>(*this, "saf001", 165, 350, 56, 30);
  OkButton->OnClick = [this] { Confirm(); };
  CloseButton = MakeKitWidget<Twb_Button>(*this, "saf002", 365, 350, 56, 30);
  CloseButton->OnClick = [this] { CloseWindow(); };
  UpArrow = FindKitPicture("map013");
  DownArrow = FindKitPicture("map014");
  PortraitTick = wb_NowTime;
}

int32_t TRosterChooserForm::RecordOnRow(int32_t row) const {
  if (row < 1 || row > kRowsPerPage) return 0;
  // With a roster starting at record 1, row 3 of page 2 is 1 + 9 + 3 - 1 = 12.
  const int32_t record = FirstRecord() + kRowsPerPage * (Page - 1) + row - 1;
  return record <= LastRecord() ? record : 0;
}

Rect TRosterChooserForm::RowRect(int32_t row) const {
  // A row past the end passes 0 to Record, so derived windows must answer 0 with no record.
  const std::optional<ShownRecord> shown = Record(RecordOnRow(row));
  const int32_t bytes = shown ? int32_t(shown->name.size()) : 0;
  const int32_t top = Top + kRosterRowTop + kRosterRowStep * row;
  // The right edge counts from Left, not from the name's start at Left + 80: a 6-byte name gives a
  // rectangle 16 pixels wide, while one of 5 bytes or fewer can't be hit.
  return {Left + kRosterRowX, top, Left + kRosterBytePixels * bytes, top + kRosterRowHeight};
}

void TRosterChooserForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (Paged()) {
    // Both arrows wrap: 3 % 3 + 1 leads from the last page to page 1, and page 1 goes back to 3.
    if (kRosterNextArrow.Contains(x, y)) Page = Page % kPagedPages + 1;
    if (kRosterPrevArrow.Contains(x, y)) Page = Page == 1 ? kPagedPages : Page - 1;
  }
  // Runs after the arrows, so RecordOnRow already uses the new page.
  for (int32_t row = 1; row <= kRowsPerPage; ++row) {
    if (RecordOnRow(row) != 0 && RowRect(row).Contains(x, y)) Selected = RecordOnRow(row);
  }
}

void TRosterChooserForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPictureRect(UpArrow, kRosterPrevArrow.left, kRosterPrevArrow.top, kRosterArrowSource,
                     true);
  DrawKitPictureRect(DownArrow, kRosterNextArrow.left, kRosterNextArrow.top, kRosterArrowSource,
                     true);
  // The "/3" is written out and has to follow kPagedPages.
  const std::string pages = std::to_string(Page) + (Paged() ? "/3" : "/1");
  RosterText(kRosterSmallFont, 586, 155, pages, kRosterWhite);
  PaintExtras();
}

void TRosterChooserForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // The background goes first because everything after it is drawn on top; the child buttons come
  // last.
  Paint();
  DrawHeadings();
  DrawRows();
  DrawSelected();
  DrawChildren(handler);
}

void TRosterChooserForm::DrawRows() const {
  for (int32_t row = 1; row <= kRowsPerPage; ++row) {
    const int32_t record = RecordOnRow(row);
    const std::optional<ShownRecord> shown = Record(record);
    if (!shown) continue;
    const int32_t y = Top + kRosterRowTop + kRosterRowStep * row;
    const bool over = RowRect(row).Contains(::MouseX, ::MouseY);
    RosterText(kRosterSmallFont, Left + kRosterRowX, y, shown->name,
               over ? kRosterRed : kRosterYellow);
    RosterText(kRosterSmallFont, Left + kRosterColumnX, y, ColumnText(record), kRosterWhite);
    // The selected name is drawn a second time in red over the first, so it stays red without the
    // mouse.
    if (record == Selected)
      RosterText(kRosterSmallFont, Left + kRosterRowX, y, shown->name, kRosterRed);
  }
}

void TRosterChooserForm::DrawSelected() {
  // Turning the page leaves Selected alone, so this panel may show a record that is not among the
  // rows.
  const std::optional<ShownRecord> shown = Record(Selected);
  if (!shown) return;
  RosterText(kRosterLargeFont, 390, 170, shown->name, kRosterGreen);
  RosterText(kRosterLargeFont, 460, 340, shown->art, kRosterArtColour);
  RosterText(kRosterSmallFont, 400, 320, "比武特技", kRosterArtColour);
  // At most one step per draw, however much time has passed. Frames run 0 to 6, so a full round
  // takes more than 7 * 150 = 1050 ms.
  if (wb_NowTime - PortraitTick > kRosterFrameMs) {
    PortraitTick = wb_NowTime;
    PortraitFrame = PortraitFrame >= kRosterLastFrame ? 0 : PortraitFrame + 1;
  }
  if (MainRole && BackSurface) {
    MainRole->DrawRoleOnCanvas(525, 300, shown->portrait, kRosterPortraitAction,
                               kRosterPortraitFacing, int32_t(PortraitFrame), *BackSurface, Rect{},
                               0);
  }
  RosterText(kRosterSmallFont, 460, 370, "HP:" + std::to_string(shown->life), kRosterWhite);
  DrawSelectedExtras(Selected);
}
