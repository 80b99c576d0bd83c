/*
 * Shows a drop-down list over the inherited scroll controls and hands the chosen entry's index to
 * OnChoose. The constructor fixes size and pictures by kind, and SetEntries then supplies the
 * texts. Draw and MouseDown both find the row through RowAt, so the row lit under the mouse is the
 * one a press chooses. Both add Position, the scroll offset, to turn a visible row into an entry
 * index.
 */
#include "windows/skills/wugon_pop.h"

#include <string>

#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"
#include "windows/skills/creation_rules.h"

namespace {

constexpr int32_t kPopRowLeft = 5, kPopRowRight = 132, kPopRowTop = 22, kPopRowStep = 20,
                  kPopRowHeight = 16;
constexpr int32_t kPopLevelX = 141;
constexpr uint16_t kPopRowGreen = 0x07E0, kPopRowRed = 0xF800, kPopRowBlue = 0x001F;

}  // namespace

// The bounds come before CreateControls, which places the down button from Height: at 163 for the
// sounds (180 high), at 103 otherwise (120 high).
TVorn_WugonPop::TVorn_WugonPop(uint8_t kind) : kind(kind) {
  SetBounds(90, 50, 184, kind == kSounds ? 180 : 120);
  Picture = FindKitPicture(kind == kSounds ? "cwugon29" : "cwugon6");
  CreateControls();
}

void TVorn_WugonPop::CreateControls() {
  TVorn_PopForm::CreateControls();
  TrackPicture = FindKitPicture("cwugon21");
  UpButton->Picture = FindKitPicture("cwugon22");
  UpButton->SetBounds(Width - 16, 2, 15, 15);
  DownButton->Picture = FindKitPicture("cwugon23");
  DownButton->SetBounds(Width - 16, Height - 17, 15, 15);
  Thumb->Picture = FindKitPicture("cwugon24");
  Thumb->SetBounds(Width - 15, 20, 13, 13);
}

void TVorn_WugonPop::SetEntries(std::vector<std::string> list, std::vector<uint16_t> levelList) {
  entries = std::move(list);
  levels = std::move(levelList);
  // The count is taken from entries, because the parameter has been moved from by now. The thumb
  // is placed last, when the new count is known.
  SetItemCount(int32_t(entries.size()));
  PlaceThumb();
}

int32_t TVorn_WugonPop::RowAt(int32_t x, int32_t y) const {
  if (x < kPopRowLeft || x > kPopRowRight || y < kPopRowTop) return -1;
  const int32_t row = (y - kPopRowTop) / kPopRowStep;
  // Rows repeat every 20 pixels, but only offsets 0 to 16 of each count; the gap below belongs to
  // no row. For example y 38 is still row 0, y 39 gives -1 and y 42 starts row 1.
  if (row >= ShownLines || y > kPopRowTop + kPopRowStep * row + kPopRowHeight) return -1;
  return row;
}

void TVorn_WugonPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x - Left, y - Top);
  // A short list leaves empty rows at the bottom, and a press there chooses nothing.
  if (row < 0 || row + Position >= int32_t(entries.size())) return;
  if (OnChoose) OnChoose(row + Position);
}

void TVorn_WugonPop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  if (kind == kSounds) {
    DrawKitPictureRect(Picture, Left, Top, {0, 0, 184, 180}, true);
  } else {
    DrawKitPicture(Picture, Left, Top, true);
  }
  // The track is drawn in two pieces: a body that grows with the window, then an end piece cut
  // from rows 190 to 201 of the picture. At height 120 the body starts at 20 and is 72 high, and
  // the end piece starts at 91, above the down button at 103.
  DrawKitPictureRect(TrackPicture, Left + Width - 16, Top + 20, {0, 0, 15, Height - 48}, true);
  DrawKitPictureRect(TrackPicture, Left + Width - 16, Top + Height - 29, {0, 190, 15, 201}, true);
  const int32_t hot = RowAt(handler.MouseX - Left, handler.MouseY - Top);
  for (int32_t row = 0; row < ShownLines; ++row) {
    const int32_t index = row + Position;
    if (index >= int32_t(entries.size())) break;
    const int32_t y = Top + kPopRowTop + kPopRowStep * row;
    if (row == hot)
      FillKitRect({Left + kPopRowLeft, y, Left + kPopRowRight, y + kPopRowHeight}, kPopRowRed);
    DrawKitText(0, Left + kPopRowLeft, y, 1, entries[size_t(index)], 15, 200, 0,
                row == hot ? kPopRowGreen : kPopRowBlue, 0);
    // Levels run parallel to entries but may be empty or shorter, so the index is checked against
    // their own size.
    if (kind == kWizard && size_t(index) < levels.size()) {
      const uint16_t level = levels[size_t(index)];
      DrawKitText(0, Left + kPopLevelX, y, 1, std::to_string(level), 15, 128, 0,
                  level < kReferenceLevel ? kPopRowRed : kPopRowBlue, 0);
    }
  }
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  DrawChildren(handler);
}
