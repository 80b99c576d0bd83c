/*
 * Hands a text and its look to the shared text renderer, which writes it into the frame picture.
 */
#include "games/action/play_text.h"

#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_pic.h"
#include "gfx/wb_tpu_chin.h"

void DrawPlayText(const PlayText& where, std::string_view text) {
  // Without a renderer or frame pixels there is nothing to draw on, so the text is dropped.
  if (!TextRenderer || !FramePic || !FramePic->Pixels || text.empty()) return;
  if (where.large) {
    TextRenderer->DrawTextLargeToPic(where.x, where.y, 0, where.colour, where.second,
                                     where.wrapWidth, where.lineHeight, text, *FramePic, 0);
  } else {
    TextRenderer->DrawTextToPic(where.x, where.y, 0, where.colour, where.second, where.wrapWidth,
                                where.lineHeight, text, *FramePic, 0);
  }
}
