// The snake king's pass: four pictures of snakes at fixed columns slide down the screen seven
// pixels a step with a sprite behind them; at step 41 the pass is over and its pictures go.
#include <algorithm>
#include <array>

#include "battle/engine/battle_state.h"
#include "battle/stage/battle_canvas.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/cell_layers.h"

namespace {

constexpr int32_t kFrameWidth = 144;
constexpr int32_t kPixelsPerStep = 7;
constexpr int32_t kLastStep = 41;
constexpr int32_t kTrailSprite = 10614;

// One snake: its picture (0..3), the picture's frame height, and its place at step 0.
struct SnakeSpot {
  uint8_t picture;
  int32_t frameHeight, x, y;
};
constexpr std::array<SnakeSpot, 12> kSnakes = {{
    {0, 144, 180, 0},
    {0, 144, 550, -90},
    {0, 144, 10, -130},
    {1, 96, 280, 0},
    {1, 96, 20, 30},
    {1, 96, 610, -10},
    {1, 96, 440, -120},
    {2, 96, 410, 0},
    {2, 96, 160, -50},
    {2, 96, 680, -50},
    {3, 96, 520, 0},
    {3, 96, 80, -40},
}};

}  // namespace

void DrawSnakePass(TLUMEK& stage, TLUMEK_Fight& fight, BattleCanvas& canvas) {
  if (!fight.SnakeShown) return;
  const int32_t drop = kPixelsPerStep * stage.SnakeStep;
  for (const SnakeSpot& s : kSnakes) {
    const Twb_Mem8bit* picture = stage.SnakePictures[s.picture].get();
    if (!picture) continue;  // a picture that did not load; an empty one draws nothing
    // The frame counter runs on; each picture loops over the frames it holds.
    const int32_t frame = stage.SnakeFrame % std::max(1, picture->Height / s.frameHeight);
    const Rect part{0, frame * s.frameHeight, kFrameWidth, (frame + 1) * s.frameHeight};
    canvas.Picture(*picture, part, s.x, s.y + drop);
  }
  canvas.Sprite(kTrailSprite, 410, drop + 70);
  if (stage.SnakeStep < kLastStep) return;
  fight.SnakeShown = 0;
  stage.SnakeStep = 0;
  for (auto& picture : stage.SnakePictures) picture.reset();
}
