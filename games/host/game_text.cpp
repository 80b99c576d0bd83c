/*
 * Chooses between the renderer's large and small text calls and gives both the same arguments. As
 * back colour 0 means no box, a box of colour 0 cannot be asked for.
 */
#include "games/host/game_text.h"

#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_pic.h"
#include "gfx/wb_tpu_chin.h"

void DrawGameText(int32_t x, int32_t y, std::string_view text, const GameTextStyle& look) {
  // Does nothing until the renderer and a frame with pixels exist.
  if (!TextRenderer || !FramePic || !FramePic->Pixels || text.empty()) return;
  // A back colour of 0 draws no box behind the characters.
  const uint8_t transparent = look.back == 0 ? 1 : 0;
  if (look.large) {
    TextRenderer->DrawTextLargeToPic(x, y, look.style, look.colour, look.back, look.width,
                                     look.lineHeight, text, *FramePic, transparent);
  } else {
    TextRenderer->DrawTextToPic(x, y, look.style, look.colour, look.back, look.width,
                                look.lineHeight, text, *FramePic, transparent);
  }
}
