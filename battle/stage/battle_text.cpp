/*
 * Draws battle text by looking up a row of fixed settings for the mode and passing them to the
 * text renderer, with the screen surface or the frame picture as target. Nothing is drawn when the
 * mode is out of range or when the renderer or the chosen target does not exist.
 */
#include "battle/stage/battle_text.h"

#include <array>

#include "gfx/back_surface.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_tpu_chin.h"

namespace {

struct BattleTextMode {
  bool onScreen;  // else the frame picture
  bool large;
  int32_t wrap;
  uint16_t back;
  bool white;  // the caller's colour is ignored
};
// Indexed by mode - 1, so the order of the rows is the meaning of the mode numbers.
constexpr std::array<BattleTextMode, 5> kBattleTextModes{{
    {false, false, 468, 0, false},
    {true, false, 448, 0, false},
    {true, false, 468, 0xF800, false},
    {false, true, 468, 0, true},
    {false, true, 600, 0, false},
}};

}  // namespace

void DrawBattleText(int32_t x, int32_t y, std::string_view text, uint16_t colour, uint8_t mode,
                    int32_t lineHeight) {
  if (mode < 1 || mode > kBattleTextModes.size() || !TextRenderer) return;
  const BattleTextMode& m = kBattleTextModes[mode - 1];
  const uint16_t fore = m.white ? 0xFFFF : colour;
  // Only the third row has a back colour, so only mode 3 passes 0 here and gets its box filled.
  const uint8_t transparent = m.back == 0 ? 1 : 0;
  if (m.onScreen) {
    if (BackSurface)
      TextRenderer->DrawText(x, y, 0, fore, m.back, m.wrap, lineHeight, text, *BackSurface,
                             transparent);
  } else if (FramePic) {
    if (m.large)
      TextRenderer->DrawTextLargeToPic(x, y, 0, fore, m.back, m.wrap, lineHeight, text, *FramePic,
                                       transparent);
    else
      TextRenderer->DrawTextToPic(x, y, 0, fore, m.back, m.wrap, lineHeight, text, *FramePic,
                                  transparent);
  }
}
