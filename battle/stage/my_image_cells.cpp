/*
 * Draws single cells of a picture set into the shared frame picture. Each draw first records the
 * cell through SetCell, which yields the source rectangle, then sets the picture's colour key and
 * picks a blit. The recorded cell and the key settings stay in the object until a later call
 * changes them.
 */
#include <array>
#include <cstdint>

#include "battle/engine/battle_state.h"
#include "battle/stage/my_image.h"
#include "gfx/sprites/frame_pics.h"

namespace {

constexpr uint8_t kPlainCopy = 0;
constexpr uint8_t kAdditive = 11;
constexpr uint8_t kAllModes = 0xFF;  // keyed whenever the picture's key flag is set
// The brightening colour of effects 1..9; 0 at 10 draws nothing.
constexpr std::array<uint16_t, 10> kBrightColours{0,      0x5000, 0x0640, 0x0014, 0x5640,
                                                  0x5014, 0x194A, 0x5294, 0x5000, 0x0C80};

}  // namespace

void TMyImage::DrawCell(int32_t row, int32_t column, int32_t originX, int32_t originY,
                        int32_t width, int32_t height, int32_t x, int32_t y, uint8_t keyed,
                        uint8_t effect) {
  // Leaves before SetCell, so the cell recorded by the previous call stays.
  if (column == 9 && BattleState && BattleState->BattleKind == 28) return;
  SetCell(row, column, originX, originY, width, height);
  if (!Picture || !FramePic || !FramePic->Pixels) return;
  // Set on each draw because the picture keeps its flag: after an alpha draw, which turns the key
  // on, an unkeyed copy would otherwise skip colour 0.
  Picture->SetKeyFlag(keyed);
  Picture->SetColorKey(0);
  if (effect == kPlainCopy)
    FramePic->DrawRectTo(x, y, *Picture, SourceRect, kAllModes);
  else if (effect == kAdditive)
    FramePic->DrawAdditiveRectTo(x, y, *Picture, SourceRect, kAllModes);
  else if (effect < kBrightColours.size() && kBrightColours[effect] != 0)
    FramePic->DrawBrightRectTo(x, y, *Picture, SourceRect, kBrightColours[effect]);
}

void TMyImage::DrawCellAlpha(int32_t row, int32_t column, int32_t originX, int32_t originY,
                             int32_t width, int32_t height, int32_t x, int32_t y, uint16_t alpha) {
  SetCell(row, column, originX, originY, width, height);
  if (!Picture || !FramePic || !FramePic->Pixels) return;
  Picture->SetKeyFlag(1);
  Picture->SetColorKey(0);
  // Weights above 256 count as full: 300 is passed as 256, while 128 blends half and half.
  FramePic->DrawAlphaRectTo(x, y, *Picture, alpha > 256 ? 256 : alpha, SourceRect, kAllModes);
}

void TMyImage::DrawCellAdditive(int32_t row, int32_t column, int32_t originX, int32_t originY,
                                int32_t width, int32_t height, int32_t x, int32_t y) {
  SetCell(row, column, originX, originY, width, height);
  if (!Picture || !FramePic || !FramePic->Pixels) return;
  Picture->SetKeyFlag(1);
  Picture->SetColorKey(0);
  FramePic->DrawAdditiveRectTo(x, y, *Picture, SourceRect, kAllModes);
}
