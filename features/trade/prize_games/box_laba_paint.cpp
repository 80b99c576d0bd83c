// The treasure-box window's frame: the spin's step, the ring, the light, the mode's buttons and
// counts, the drawn prize, and the tooltip of the cell under the mouse.
#include <string>

#include "base/item_table.h"
#include "base/now_time.h"
#include "features/trade/prize_games/box_laba.h"
#include "ui/kit_draw.h"

namespace {

// 16-bit colours with 5 bits red, 6 green and 5 blue: 0xFFE0 is full red and green without blue.
constexpr uint16_t kBoxPaintWhite = 0xFFFF, kBoxPaintYellow = 0xFFE0, kBoxPaintRed = 0xF800;
constexpr int32_t kBoxPaintLargeFont = 2, kBoxPaintLargeLine = 24, kBoxPaintTextWidth = 300;

// Offsets from the window's top left corner, in steps of the 120-pixel cell side.
struct BoxCellOrigin {
  int32_t x, y;
};
// Clockwise from the top left.
constexpr BoxCellOrigin kBoxCellOrigins[TWOP_Laba::kCells] = {
    {0, 0},     {120, 0},   {240, 0},   {360, 0},   {480, 0},   {600, 0},
    {600, 120}, {600, 240}, {600, 360}, {600, 480}, {480, 480}, {360, 480},
    {240, 480}, {120, 480}, {0, 480},   {0, 360},   {0, 240},   {0, 120}};

// The cell must be 1 to 18: cell 7 reads entry 6, (600, 120), while cell 0 would wrap to a huge
// index.
BoxCellOrigin BoxCellOriginOf(int32_t cell) {
  return kBoxCellOrigins[size_t(cell - 1)];
}

// The index is an output that GetItemDef requires and that is not used here.
std::string BoxPrizeName(uint16_t item) {
  uint16_t index = 0;
  return GetItemDef(item, index).Name();
}

std::string BoxPrizeLine(const PrizeEntry& prize) {
  return BoxPrizeName(prize.itemId) + " X " + std::to_string(prize.count);
}

void DrawBoxLargeText(int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  DrawKitText(kBoxPaintLargeFont, x, y, 1, text, kBoxPaintLargeLine, kBoxPaintTextWidth, 0, colour,
              0);
}

// A one-pixel cut of the light's picture between two cells: beside the cells of the top and
// bottom rows, above those of the side columns.
void DrawBoxSeparator(int32_t picture, int32_t cell, int32_t x, int32_t y) {
  // The bottom corners, cells 10 and 15, belong to a row and to a side column, so they get both
  // cuts.
  const bool vertical = (cell >= 1 && cell <= 6) || (cell >= 10 && cell <= 15);
  const bool horizontal = (cell >= 7 && cell <= 10) || cell >= 15;
  if (vertical) DrawKitPictureRect(picture, x, y, Rect{0, 0, 1, TWOP_Laba::kCellSide}, false);
  if (horizontal) DrawKitPictureRect(picture, x, y, Rect{0, 0, TWOP_Laba::kCellSide, 1}, false);
}

}  // namespace

// At window offset (650, 130) the point lies in cell 7, which spans 600 to 720 across and 120 to
// 240 down; the open middle, such as (300, 300), gives 0.
int32_t TWOP_Laba::CellAt(int32_t x, int32_t y) const {
  for (int32_t cell = 1; cell <= kCells; ++cell) {
    const BoxCellOrigin o = BoxCellOriginOf(cell);
    const Rect area{Left + o.x, Top + o.y, Left + o.x + kCellSide, Top + o.y + kCellSide};
    if (area.Contains(x, y)) return cell;
  }
  return 0;
}

void TWOP_Laba::Paint() {
  // Stepped before anything is drawn, so the frame in which the light stops already shows the
  // result line.
  StepSpin(wb_NowTime);
  const Mode mode = CurrentMode();
  DrawKitPicture(mode == Mode::kSpecialBox ? SpecialBackground : Background, Left, Top, false);
  for (int32_t cell = 1; cell <= kCells; ++cell) {
    const BoxCellOrigin o = BoxCellOriginOf(cell);
    const uint16_t item = CellPrize(cell).itemId;
    // An empty cell gets no picture, but its separator is still drawn.
    if (item != 0) Pictures.Draw(Left + o.x, Top + o.y, item);
    DrawBoxSeparator(RunnerPicture, cell, Left + o.x, Top + o.y);
  }
  // The overlay has to follow the ring, or the prize pictures would cover it; the light comes
  // after both and stays on top.
  DrawKitPicture(OverlayPicture, Left, Top, true);
  const BoxCellOrigin runner = BoxCellOriginOf(Runner.Runner());
  DrawKitPicture(RunnerPicture, Left + runner.x, Top + runner.y, true);
  for (uint8_t b = 0; b < kButtons; ++b) {
    int32_t x = 0, y = 0;
    if (!ButtonPlace(Button(b), x, y)) continue;
    // Each strip holds two frames side by side: an unflagged button uses columns 0 to 108, a
    // flagged one 108 to 216.
    const int32_t frame = Flags[b] ? kButtonWidth : 0;
    DrawKitPictureRect(ButtonStrips[b], Left + x, Top + y,
                       Rect{frame, 0, frame + kButtonWidth, kButtonHeight}, true);
  }
  // The special-box mode matches neither branch and shows no key counts.
  if (mode == Mode::kGoldenKey) {
    DrawBoxLargeText(Left + 300, Top + 435, "黄金钥匙:" + std::to_string(KeyCounts[kGolden]),
                     kBoxPaintYellow);
  } else if (mode == Mode::kOrdinary) {
    DrawBoxLargeText(Left + 180, Top + 435, "银钥:" + std::to_string(KeyCounts[kSilver]),
                     kBoxPaintWhite);
    DrawBoxLargeText(Left + 440, Top + 435, "金钥:" + std::to_string(KeyCounts[kGold]),
                     kBoxPaintYellow);
  }
  // The middle picture follows the light's present cell, so it changes during the spin and ends on
  // the cell where the light stops.
  const uint16_t shown = CellPrize(Runner.Runner()).itemId;
  if (shown != 0) Pictures.Draw(Left + 298, Top + 182, shown);
  // The name and count wait for the result state, so the drawn prize is not named while the light
  // still runs.
  if (SpinState == kResult && Runner.Target() != 0) {
    DrawBoxLargeText(Left + 278, Top + 140, BoxPrizeLine(CellPrize(Runner.Target())), kBoxPaintRed);
  }
}

void TWOP_Laba::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Repeated every frame, so the window takes focus and modality back when another form has taken
  // them.
  BringToFront();
  // Cell 0 leads to an empty prize, so away from the ring there is neither a tip nor a hover call.
  const int32_t cell = CellAt(handler.MouseX, handler.MouseY);
  const PrizeEntry prize = CellPrize(cell);
  if (prize.itemId != 0) {
    const std::string tip = BoxPrizeLine(prize);
    // The width allows 12 pixels per byte, not per character: a 10-byte tip gets 120, and names in
    // multi-byte characters get a wider box.
    DrawKitText(0, handler.MouseX + 10, handler.MouseY - 5, 0, tip, 16, 12 * int32_t(tip.size()),
                kBoxPaintRed, kBoxPaintWhite, 0);
    if (HoverProcedure) HoverProcedure(cell);
  }
  handler.ClaimMouseOver(this);
  // Drawn last because the close button, at (695, 0), lies within cell 6 and would be covered by
  // its picture.
  DrawChildren(handler);
}
