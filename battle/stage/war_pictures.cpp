// The war heroes' effect animation.
#include "battle/stage/war_pictures.h"

#include "battle/stage/battle_canvas.h"
#include "battle/stage/battle_screen.h"

void DrawWarPictureFrame(const TLUMEK& stage, BattleCanvas& canvas, int32_t frame, int32_t x,
                         int32_t y) {
  // Picture n holds the frames from entry n up to, but not including, entry n + 1, so HeroPictures
  // may have at most three places.
  constexpr int32_t kFirstFrames[] = {0, 12, 22, kWarPictureFrames};
  constexpr int32_t kWidth = 194, kHeight = 410;
  for (size_t n = 0; n < stage.HeroPictures.size(); ++n) {
    if (frame < kFirstFrames[n] || frame >= kFirstFrames[n + 1]) continue;
    if (const Twb_Mem8bit* picture = stage.HeroPictures[n].get()) {
      // Frame 15 lies in the second picture, at (15 - 12) * 194 = 582.
      const int32_t left = (frame - kFirstFrames[n]) * kWidth;
      canvas.Picture(*picture, {left, 0, left + kWidth, kHeight}, x - 50, y - 380);
    }
  }
}
