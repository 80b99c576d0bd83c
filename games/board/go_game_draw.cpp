// The Go table's frame: clocks, board, stones, markers, side panels, hints, buttons and the
// question box, in that order.
#include <algorithm>
#include <string>

#include "games/board/go_game.h"
#include "games/board/wex_game_parts.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_pic.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/kit_clock.h"
#include "ui/wb_menu.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint32_t kGoHintRestMs = 400;
constexpr uint16_t kGoWhite = 0xFFFF, kGoHintYellow = 0xFFE0, kGoHintBack = 0x0841;

// Does nothing when the frame or the picture is missing or has no pixels, so callers can pass a
// picture that failed to load.
void DrawGoPicture(const Twb_Mem8bit* picture, int32_t x, int32_t y, const Rect& source) {
  if (FramePic && FramePic->Pixels && picture && picture->Pixels)
    FramePic->DrawRectTo(x, y, *picture, source, 1);
}

void DrawGoWhole(const Twb_Mem8bit* picture, int32_t x, int32_t y) {
  if (picture) DrawGoPicture(picture, x, y, Rect{0, 0, picture->Width, picture->Height});
}

void DrawGoText(int32_t x, int32_t y, uint16_t colour, uint16_t back, int32_t w, int32_t h,
                const std::string& text) {
  // The last argument is 1 for a back colour of 0, which the panel texts pass, and 0 for the
  // hints, which lie on their own filled box.
  if (FramePic && FramePic->Pixels && TextRenderer && !text.empty())
    TextRenderer->DrawTextToPic(x, y, 0, colour, back, w, h, text, *FramePic, back == 0 ? 1 : 0);
}

void FillGoFrame(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour) {
  if (!FramePic || !FramePic->Pixels) return;
  // The loop below writes straight into frame memory, so the rectangle is clipped first: x -5 with
  // w 20 becomes columns 0 to 14.
  const int32_t left = std::max(x, 0), right = std::min(x + w, FramePic->Width);
  const int32_t top = std::max(y, 0), bottom = std::min(y + h, FramePic->Height);
  for (int32_t row = top; row < bottom; ++row) {
    // Pitch counts bytes, so the row offset is added to a byte pointer before the cast to 16-bit
    // pixels.
    auto* line = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(FramePic->Pixels) +
                                             row * FramePic->Pitch);
    // A rectangle wholly beside the frame leaves right below left; taking the larger of the two
    // makes the range empty instead of reversed.
    std::fill(line + left, line + std::max(left, right), colour);
  }
}

bool GoItemHolds(const TB_GoPanelItem& item, int32_t x, int32_t y) {
  return x >= item.x && x < item.x + item.w && y >= item.y && y < item.y + item.h;
}

// A hint at the area's corner, ending at x 800 at the latest.
void DrawGoHint(const TB_GoPanelItem& area, const std::string& text) {
  // Eight pixels per byte of text plus a margin of 4: ten bytes give 84, so such a hint starts at
  // x 716 at the latest.
  const int32_t w = 8 * int32_t(text.size()) + 4;
  const int32_t x = std::min(area.x + 2, kFramePicWidth - w);
  FillGoFrame(x, area.y + 2, w, 19, kGoHintBack);
  DrawGoText(x + 2, area.y + 4, kGoHintYellow, kGoHintBack, w, 19, text);
}

}  // namespace

// The hover flags are set after DrawBoard has drawn the hints, so a hint follows the pointer
// position of the frame before. Every button slot must be filled by then, as they are used without
// a test.
void TB_GoGame::Draw(Twb_MenuHandler& handler) {
  TickClocks();
  DrawBoard(handler);
  const int32_t mx = handler.MouseX, my = handler.MouseY;
  for (int side = 0; side < 2; ++side) {
    hover[side] = GoItemHolds(panels[side][kGoPortrait], mx, my);
    hover[2 + side] = GoItemHolds(panels[side][kGoPoints], mx, my);
  }
  for (auto& button : buttons) button->Draw(handler);
  // Last: an answer may end the game, which frees this object.
  if (SGameMsgBox) SGameMsgBox->Draw(handler);
}

void TB_GoGame::DrawBoard(Twb_MenuHandler& handler) {
  DrawGoPicture(board.get(), 263, 0, Rect{0, 0, 537, 487});
  DrawStones();
  const int32_t mx = handler.MouseX, my = handler.MouseY;
  const int32_t w = marker ? marker->Width : 0, h = marker ? marker->Height : 0;
  for (const auto& column : points) {
    // The areas are half-open, so a pointer on a shared edge belongs to one point only, and the
    // search stops at the first hit.
    const auto hit = std::find_if(column.begin(), column.end(), [&](const TB_GoPoint& p) {
      return mx >= p.left && mx < p.right && my >= p.top && my < p.bottom;
    });
    if (hit == column.end()) continue;
    // Left plus right minus the marker's width is twice the centred position: edges 100 and 121
    // with a width of 24 give 197, and 98.5 is rounded to 98.
    DrawGoWhole(marker.get(), GoHalfToEven(hit->left + hit->right - w),
                GoHalfToEven(hit->top + hit->bottom - h));
    break;
  }
  lastMove.Draw();
  turnLabel.Draw();
  DrawPanels();
  // The first test keeps the unsigned difference from wrapping to a huge rest time when the last
  // move is later than the loop clock.
  if (MainLoopClock >= handler.LastMoveTime && MainLoopClock - handler.LastMoveTime > kGoHintRestMs)
    DrawHints(handler);
}

void TB_GoGame::DrawStones() {
  if (!stones) return;
  // The picture holds both colours side by side: with a width of 48, colour 1 is cut from 0 to 24
  // and colour 2 from 24 to 48.
  const int32_t half = stones->Width / 2;
  for (const auto& column : points) {
    for (const TB_GoPoint& p : column) {
      if (p.stone != 1 && p.stone != 2) continue;
      const int32_t left = p.stone == 1 ? 0 : half;
      DrawGoPicture(stones.get(), p.stoneX, p.stoneY, Rect{left, 0, left + half, stones->Height});
    }
  }
}

void TB_GoGame::DrawPanels() {
  for (const TB_GoPanel& panel : panels) {
    // Runs over the text items only, which relies on kGoPortrait staying the last slot.
    for (int item = kGoName; item < kGoPortrait; ++item) {
      const TB_GoPanelItem& i = panel[item];
      DrawGoText(i.x, i.y, kGoWhite, 0, i.w, i.h, i.text);
    }
  }
  for (size_t side = 0; side < 2; ++side) {
    DrawGoWhole(statusFrame.get(), panels[side][kGoName].x, panels[side][kGoName].y);
    DrawGoWhole(portraits[side].get(), panels[side][kGoPortrait].x, panels[side][kGoPortrait].y);
  }
}

void TB_GoGame::DrawHints(Twb_MenuHandler&) {
  for (int side = 0; side < 2; ++side) {
    if (hover[side]) DrawGoHint(panels[side][kGoPortrait], panels[side][kGoName].text);
    // Flags 2 and 3 belong to the points of sides 0 and 1, the same order in which Draw sets them.
    if (hover[2 + side]) {
      const char* coin = TableCurrencyName(SceneCtrl ? SceneCtrl->clockSetting2 : 0);
      DrawGoHint(panels[side][kGoPoints], std::string(coin) + ":" + panels[side][kGoPoints].text);
    }
  }
}
