#include "battle/stage/battle_text.h"

#include "gfx/back_surface.h"
#include "gfx/wb_tpu_chin.h"

void DrawBattleText(int32_t x, int32_t y, std::string_view text, uint16_t colour, uint8_t mode,
                    int32_t lineHeight) {
  if (!TextRenderer || !BackSurface) return;
  const bool redBox = mode == 3;
  TextRenderer->DrawText(x, y, 0, colour, redBox ? 0xF800 : 0, 800, lineHeight, text,
                         *BackSurface, redBox ? 0 : 1);
}
