// The voucher slot machine's frame: background and title, the spinning reels with the status
// line, the board, the lever and its knob hint, and the item pop-up over a board cell.
#include "features/trade/prize_games/vorn_laba.h"

#include "base/now_time.h"
#include "gfx/back_surface.h"
#include "gfx/item_pic_db.h"
#include "gfx/surface_copy.h"
#include "ui/kit_draw.h"
#include "ui/ports/items_port.h"

namespace {

constexpr uint16_t kLabaYellow = 0xFFE0, kLabaWhite = 0xFFFF, kLabaNearBlack = 0x0841;
constexpr int32_t kLabaLeverFrameWidth = 49, kLabaLeverHeight = 257, kLabaLeverTop = 30;
constexpr uint8_t kLabaLeverLastFrame = 4;

void LabaText(int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  DrawKitText(0, x, y, 1, text, 16, 800, 0, colour, 0);
}

void LabaBlit(const Twb_PlainPic& picture, const Rect& part, int32_t x, int32_t y) {
  if (BackSurface && !part.Empty()) CopyToSurface(ViewOf(picture), part, *BackSurface, x, y, false);
}

}  // namespace

void TVorn_Laba::Paint() {
  DrawKitPicture(Background, Left, Top, true);
  LabaText(Left + 200 + (220 - 8 * int32_t(Title.size())) / 2, Top + 35, Title, kLabaYellow);
  if (Spinning) {
    StepReels();
    DrawReels();
    LabaText(Left + (kWidth - 8 * int32_t(Status.size())) / 2, Top + 236, Status, kLabaYellow);
  }
  DrawBoard();
  if (Idle) {
    DrawLeverIdle();
  } else {
    DrawLeverPull();
  }
}

void TVorn_Laba::DrawReels() const {
  for (size_t r = 0; r < kReels; ++r) {
    const LabaReel& reel = Reels[r];
    const int32_t x = Left + 40 + 210 * int32_t(r), y = Top + 80;
    LabaBlit(CellPictures[reel.CurrentCell()], reel.UpperPart(), x, y + reel.offset);
    LabaBlit(CellPictures[reel.NextCell()], reel.LowerPart(), x, y);
  }
}

void TVorn_Laba::DrawBoard() const {
  for (int32_t cell = 0; cell < int32_t(kLabaCells); ++cell) {
    const int32_t column = cell / 3, row = cell % 3;
    if (DXSurItemDB) {
      DXSurItemDB->DrawItemIcon(Left + 20 + 200 * column, Top + 275 + 56 * row,
                                Cells[size_t(cell)].item, true);
    }
    LabaText(Left + 75 + 200 * column, Top + 288 + 56 * row, CellNames[size_t(cell)], kLabaWhite);
  }
}

// Idle, the lever blinks between its first and last frames.
void TVorn_Laba::DrawLeverIdle() {
  if (wb_NowTime - LeverTime > kLeverFrameMs) {
    LeverTime = wb_NowTime;
    LeverFrame = LeverFrame == 0 ? 1 : 0;
  }
  DrawLeverFrame(LeverFrame == 0 ? 0 : kLabaLeverLastFrame);
}

// Pulled, the lever goes down frame by frame and back up once.
void TVorn_Laba::DrawLeverPull() {
  if (!LeverDone && wb_NowTime - LeverTime > kLeverFrameMs) {
    LeverTime = wb_NowTime;
    if (LeverFrame < kLabaLeverLastFrame) {
      ++LeverFrame;
    } else if (LeverReturnFrame > 0 && --LeverReturnFrame == 0) {
      LeverDone = true;
    }
  }
  DrawLeverFrame(LeverFrame < kLabaLeverLastFrame ? LeverFrame : LeverReturnFrame);
}

void TVorn_Laba::DrawLeverFrame(int32_t frame) const {
  const int32_t left = kLabaLeverFrameWidth * frame;
  DrawKitPictureRect(LeverPicture, Left + kWidth, Top + kLabaLeverTop,
                     Rect{left, 0, left + kLabaLeverFrameWidth, kLabaLeverHeight}, true);
}

void TVorn_Laba::ShowCellInfo(int32_t cell) const {
  const LabaCell& shown = Cells[size_t(cell)];
  Reach<ItemsPort>().ShowItemInfo(shown.item, 0, -1, Left + 200 * (cell / 3) - 35,
                                  Top + 220 + 56 * (cell % 3), shown.kind);
}

void TVorn_Laba::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Entering a cell shows its item; leaving the board hides it.
  const int32_t cell = CellAt(handler.MouseX, handler.MouseY);
  if (cell != HoveredCell) {
    HoveredCell = cell;
    if (cell >= 0) {
      ShowCellInfo(cell);
    } else {
      Reach<ItemsPort>().HideItemInfo();
    }
  }
  if (!Spinning && OnKnob(handler.MouseX, handler.MouseY)) {
    DrawKitText(0, Left + kWidth + 6, Top + 75, 0, "开始!", 16, 100, kLabaYellow, kLabaNearBlack,
                0);
  }
  // The lever stands outside the window's right edge and is clicked there.
  const Rect claimed{Left, Top, Left + kWidth + kLabaLeverFrameWidth, Top + Height};
  if (claimed.Contains(handler.MouseX, handler.MouseY)) handler.ClaimMouseOver(this);
  DrawChildren(handler);
}
