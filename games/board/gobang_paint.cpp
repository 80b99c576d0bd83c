// The five-in-a-row table's frame: board, stones, markers, side panels, hints and the buttons.
#include <cmath>
#include <string>

#include "games/board/gobang_table.h"
#include "games/board/wex_game_parts.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_pic.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/kit_clock.h"
#include "ui/wb_menu.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint16_t kGoBangWhite = 0xFFFF, kGoBangHintText = 0xFFE0, kGoBangHintBack = 0x0841;
constexpr uint32_t kGoBangHintRestMs = 400;

// A screen rectangle, half-open: x 718 with w 65 holds 718 to 782.
struct GoBangArea {
  int32_t x, y, w, h;
  bool Holds(int32_t px, int32_t py) const {
    return px >= x && px < x + w && py >= y && py < y + h;
  }
};

// A side's places: the own side at the bottom, the opponent's at the top.
struct GoBangSideLayout {
  GoBangArea name, points, label, stones, seconds, portrait;
};
constexpr GoBangSideLayout kGoBangOwnSide{{709, 382, 80, 16}, {711, 381, 75, 20},
                                          {712, 403, 80, 16}, {712, 325, 80, 16},
                                          {712, 345, 80, 16}, {718, 409, 65, 64}};
constexpr GoBangSideLayout kGoBangOpponentSide{{709, 11, 80, 16},   {711, 17, 75, 20},
                                               {712, 43, 80, 16},   {712, 125, 80, 16},
                                               {712, 145, 100, 16}, {718, 37, 65, 64}};

bool GoBangCanDraw() {
  return FramePic && FramePic->Pixels;
}

// Keyed on the back colour: the texts lie over the board's wood.
void GoBangText(const GoBangArea& a, const std::string& text, uint16_t colour, uint16_t back) {
  if (GoBangCanDraw() && TextRenderer && !text.empty())
    TextRenderer->DrawTextToPic(a.x, a.y, 0, colour, back, a.w, a.h, text, *FramePic, 1);
}

// Pictures that failed to load are skipped here, so the table still runs without its archive.
void GoBangSprite(const Twb_Mem8bit* picture, int32_t x, int32_t y, const Rect& r) {
  if (GoBangCanDraw() && picture && picture->Pixels) FramePic->DrawRectTo(x, y, *picture, r, 1);
}

void GoBangWhole(const Twb_Mem8bit* picture, int32_t x, int32_t y) {
  if (picture) GoBangSprite(picture, x, y, Rect{0, 0, picture->Width, picture->Height});
}

// Clips to the frame before writing, since the pixels are set directly in its memory.
void GoBangFill(const GoBangArea& a, uint16_t colour) {
  if (!GoBangCanDraw()) return;
  for (int32_t y = std::max(a.y, 0); y < std::min(a.y + a.h, FramePic->Height); ++y) {
    // Pitch is in bytes and Pixels points to 16-bit values, hence the halved step per row.
    uint16_t* row = FramePic->Pixels + y * (FramePic->Pitch / 2);
    for (int32_t x = std::max(a.x, 0); x < std::min(a.x + a.w, FramePic->Width); ++x)
      row[x] = colour;
  }
}

// A hint at the area's corner, moved left so that it ends at x 800 at the latest.
void GoBangHint(const GoBangArea& area, const std::string& text) {
  if (text.empty()) return;
  // Eight pixels per byte of text plus 4: ten bytes make a box 84 wide, which the next line keeps
  // at x 716 or further left.
  GoBangArea hint{area.x + 2, area.y + 2, int32_t(8 * text.size() + 4), 19};
  hint.x = std::min(hint.x, kFramePicWidth - hint.w);
  GoBangFill(hint, kGoBangHintBack);
  GoBangText({hint.x + 2, hint.y + 2, hint.w, hint.h}, text, kGoBangHintText, kGoBangHintBack);
}

// Panels and timers are indexed by seat but places by screen side; this maps one to the other, so
// the own seat is at the bottom whether it is 0 or 1.
const GoBangSideLayout& GoBangSideOf(uint8_t seat, uint8_t ownSeat) {
  return seat == ownSeat ? kGoBangOwnSide : kGoBangOpponentSide;
}

}  // namespace

// Timers, blinks and the delayed result come first, so a time-out or a blink change already shows
// in this frame. The hover flags are refreshed after DrawBoard, so the hints use those of the
// previous frame.
void TB_GoBang::Draw() {
  for (TB_Timer& timer : moveTimers) timer.Tick();
  TickBlinks();
  ShowDelayedResult();
  DrawBoard();
  if (MenuHandler) {
    resignButton.Draw(*MenuHandler);
    drawButton.Draw(*MenuHandler);
  }
  UpdateHover();
  // Last: an answer in the box may end the game and free this table.
  if (GoBangQuestionBox && MenuHandler) GoBangQuestionBox->Draw(*MenuHandler);
}

// Later calls paint over earlier ones: the markers must follow the stones, and the hints come last
// so that no panel covers them.
void TB_GoBang::DrawBoard() {
  GoBangWhole(boardPicture.get(), 263, 0);
  DrawStones();
  DrawHoverMarker();
  lastMoveMarker.Draw();
  turnLabel.Draw();
  DrawPanels();
  DrawHints();
}

void TB_GoBang::DrawStones() {
  if (!stonePicture) return;
  const int32_t half = stonePicture->Width / 2, h = stonePicture->Height;
  for (const auto& column : points) {
    for (const GoBangPointRecord& p : column) {
      // A blinking stone keeps its colour while hidden; only shown changes, so the rules still
      // count it.
      if (p.stone == 0 || !p.shown) continue;
      // The picture holds two stones side by side, the left half for colour 1 and the right half
      // for the other.
      const int32_t left = p.stone == 1 ? 0 : half;
      GoBangSprite(stonePicture.get(), p.stoneX, p.stoneY, Rect{left, 0, left + half, h});
    }
  }
}

void TB_GoBang::DrawHoverMarker() {
  if (!selPicture) return;
  for (const auto& column : points) {
    for (const GoBangPointRecord& p : column) {
      if (::MouseX < p.left || ::MouseX >= p.right || ::MouseY < p.top || ::MouseY >= p.bottom)
        continue;
      // Centres the picture on the point: the first column spans 285 to 306, so a width of 24
      // gives 567 / 2 = 283.5, rounded to 284.
      GoBangWhole(selPicture.get(),
                  int32_t(std::lrint((p.left + p.right - selPicture->Width) / 2.0)),
                  int32_t(std::lrint((p.top + p.bottom - selPicture->Height) / 2.0)));
      return;
    }
  }
}

void TB_GoBang::DrawPanels() {
  for (uint8_t seat = 0; seat < 2; ++seat) {
    GoBangPanel& panel = panels[seat];
    const GoBangSideLayout& side = GoBangSideOf(seat, ownSeat);
    // Rebuilt from the timer in each frame, so code that changes a clock need not touch this text.
    panel.secondsLeft = "剩余" + std::to_string(moveTimers[seat].Seconds) + "秒";
    GoBangArea seconds = side.seconds;
    // The own layout gives the seconds 80 pixels; seat 1 at the bottom gets 100, the width the top
    // side has anyway.
    if (seat == ownSeat && seat == 1) seconds.w = 100;
    GoBangText(side.name, panel.name, kGoBangWhite, 0);
    GoBangText(side.points, panel.points, kGoBangWhite, 0);
    GoBangText(side.label, panel.label, kGoBangWhite, 0);
    GoBangText(side.stones, panel.stones, kGoBangWhite, 0);
    GoBangText(seconds, panel.secondsLeft, kGoBangWhite, 0);
    GoBangWhole(statusFrame.get(), side.name.x, side.name.y);
    GoBangWhole(panel.portrait.get(), side.portrait.x, side.portrait.y);
  }
}

void TB_GoBang::DrawHints() {
  // Hints wait until the pointer has rested for longer than the limit.
  if (!MenuHandler || MainLoopClock - MenuHandler->LastMoveTime <= kGoBangHintRestMs) return;
  const uint8_t other = uint8_t(1 - ownSeat);
  const int32_t currency = SceneCtrl ? SceneCtrl->clockSetting2 : 0;
  const std::string coin = TableCurrencyName(currency);
  // Turns the side index of the hover flags into a seat: with ownSeat 1 the order is 1, 0, so
  // hover[0] still names the own panel.
  const uint8_t seats[2] = {ownSeat, other};
  for (int32_t i = 0; i < 2; ++i) {
    const GoBangSideLayout& side = GoBangSideOf(seats[i], ownSeat);
    if (hover[i]) GoBangHint(side.portrait, panels[seats[i]].name);
    if (hover[2 + i]) GoBangHint(side.points, coin + ":" + panels[seats[i]].points);
  }
}

// The order is fixed by DrawHints: portraits at 0 and 1, points at 2 and 3, the own side first in
// each pair.
void TB_GoBang::UpdateHover() {
  hover[0] = kGoBangOwnSide.portrait.Holds(::MouseX, ::MouseY);
  hover[1] = kGoBangOpponentSide.portrait.Holds(::MouseX, ::MouseY);
  hover[2] = kGoBangOwnSide.points.Holds(::MouseX, ::MouseY);
  hover[3] = kGoBangOpponentSide.points.Holds(::MouseX, ::MouseY);
}
