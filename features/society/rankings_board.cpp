/*
 * Lets a click on a list name become a one-byte request. SetMode fills Entries from the mode's row
 * in kModes, EntryRect places them in two columns, and both drawing and clicking go through it, so
 * the highlighted name is the one picked. MouseDown turns the picked position into a code with
 * RequestCode, sends it and closes the board.
 */
#include "features/society/rankings_board.h"

#include <algorithm>

#include "features/society/ten_board.h"
#include "net/requests_services.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialog_buttons.h"

namespace {

// Each mode's entries: a range of list codes, then the names without a code of their own.
struct BoardModeRow {
  int32_t firstCode, lastCode;
  std::vector<const char*> extra;
  const char* caption;
  int32_t captionX, captionWidth;
};
// Order matters, because RequestCode works from an entry's position. The modes give 10, 11 and 17
// entries, and the last number is the whole of kMaxShown.
const BoardModeRow kModes[] = {
    {1, 8, {kCleverestList, kOfficialsList}, "观看十大金榜", 48, 160},
    {10, 20, {}, "观看十大技能", 48, 160},
    {21, 36, {kNoSchoolList}, "各大门派十大高手", 32, 224},
};

const BoardModeRow* ModeRow(uint8_t mode) {
  return mode >= 1 && mode <= std::size(kModes) ? &kModes[mode - 1] : nullptr;
}

}  // namespace

TVorn_billboard::TVorn_billboard() {
  SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = FindKitPicture("add010");
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(223, 5, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->OnClick = [this] { Close(); };
}

void TVorn_billboard::SetMode(uint8_t mode) {
  Entries.clear();
  // An unknown mode leaves the list empty, so the board opens without a caption or anything to
  // pick.
  if (const BoardModeRow* row = ModeRow(mode)) {
    for (int32_t code = row->firstCode; code <= row->lastCode; ++code)
      Entries.emplace_back(RankingNames[size_t(code - 1)]);
    Entries.insert(Entries.end(), row->extra.begin(), row->extra.end());
  }
  BoardMode = mode;
  Shown = std::min<int32_t>(int32_t(Entries.size()), kMaxShown);
  ShowModalForm(this);
}

Rect TVorn_billboard::EntryRect(int32_t i) const {
  const int32_t column = i / kRows, row = i % kRows;
  const int32_t n = int32_t(Entries[size_t(FirstShown + i)].size());
  // Names are centred at 65 or 195 with 9 pixels to the byte. Entry 10 with 8 bytes is in column
  // 1, row 1: x is Left + (260 + 130 - 72) / 2 = Left + 159, and y is Top + 77.
  const int32_t x = Left + (260 * column + 130 - 9 * n) / 2;
  const int32_t y = Top + 55 + 22 * row;
  return {x, y, x + 9 * n, y + 16};
}

int32_t TVorn_billboard::EntryAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < Shown; ++i) {
    if (EntryRect(i).Contains(x, y)) return i;
  }
  return -1;
}

uint8_t TVorn_billboard::RequestCode(uint8_t mode, int32_t entry) {
  if (entry < 0) return 0;
  switch (mode) {
    case 1:
      if (entry >= 8) return uint8_t(entry + 32);  // the two lists without a list code: 40, 41
      // Code 9 is passed over: entries 0 to 6 give 2 to 8, and entry 7 gives 10.
      return uint8_t(entry >= 7 ? entry + 3 : entry + 2);
    case 2:
      return uint8_t(entry + 12);
    case 3:
      // Entries 0 to 16 give 23 to 39; the last is kNoSchoolList.
      return uint8_t(entry + 23);
    default:
      return 0;
  }
}

void TVorn_billboard::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  if (const BoardModeRow* row = ModeRow(BoardMode)) {
    DrawKitText(2, Left + row->captionX, Top + 15, 1, row->caption, 20, row->captionWidth, 0,
                0xFFE0, 0);
  }
}

void TVorn_billboard::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  for (int32_t i = 0; i < Shown; ++i) {
    const Rect r = EntryRect(i);
    const bool hovered = r.Contains(handler.MouseX, handler.MouseY);
    DrawKitText(0, r.left, r.top, hovered ? 0 : 1, Entries[size_t(FirstShown + i)], 20, 128,
                hovered ? 0xF800 : 0, hovered ? 0xFFE0 : 0x07FF, 0);
  }
  DrawChildren(handler);
}

void TVorn_billboard::MouseDown(TShiftState, int32_t x, int32_t y) {
  Picked = EntryAt(x, y);
  const uint8_t code = RequestCode(BoardMode, Picked);
  // A click beside the names gives -1 and so code 0, and the board stays open.
  if (code == 0) return;
  if (auto* sender = ServiceSender()) sender->SendBillboard(code);
  Close();
}

void TVorn_billboard::Close() {
  if (Billboard.get() == this) DropForm(Billboard);
}

void OpenRankingBoard(uint8_t mode) {
  if (Billboard || TenBoard) return;
  RegisteredForm(Billboard).SetMode(mode);
}
