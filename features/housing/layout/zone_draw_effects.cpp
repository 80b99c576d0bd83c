// The animated fire, ice and poison strips beside the defence towers in a battle of kind 5:
// frames cut side by side from the effect pictures of "pic\Tenth.mrg", added onto the frame.
#include <array>

#include "base/now_time.h"
#include "battle/engine/battle_state.h"
#include "features/housing/layout/zone_layout.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_pic.h"

namespace {

constexpr int32_t kDefenceBattleKind = 5;
constexpr uint32_t kEffectStepMs = 80;
// These are the 14, 20 and 20 frames of the three pictures together, so this number and the split
// points 14 and 34 in DrawDefenceEffects must change together.
constexpr uint8_t kFramesA = 54, kFramesC = 17;
// Subtracted from a picture number of the table to get its place in effectPictures: 24 becomes 0
// and 39 becomes 15.
constexpr int32_t kFirstEffectSprite = 24;
constexpr uint8_t kEffectKeyed = 1;

// One side of a tower's effect: the picture for counter A 0-13, 14-33 and 34-53 (one picture
// for counter C), the frame size, the first frame's left edge and the places it is drawn at.
struct EffectSide {
  std::array<uint8_t, 3> pictures;
  // The left edge of a frame is firstX + frame * width, so frame 2 of a picture with firstX 7 and
  // width 192 starts at 7 + 384 = 391.
  int16_t width, height, firstX;
  uint8_t placeCount;
  std::array<std::array<int16_t, 2>, 4> places;
};
struct DefenceEffectRow {
  uint16_t piece;
  // Both bounds are inclusive.
  uint8_t lowState, highState;
  // False keeps to pictures[0] and takes the frame from counter C, which is why those rows name
  // the same picture three times.
  bool counterA;
  EffectSide left, right;
};
// The largest uint8_t, so as an upper bound it shuts out no state.
constexpr uint8_t kAnyState = 255;
// Rows of one piece have state ranges that do not overlap, since drawing stops at the first match.
// Pieces 366 and 369 have a row for states 0 to 3 only and show nothing from state 4 on. Unused
// places are zero and are kept from drawing by placeCount.
constexpr DefenceEffectRow kDefenceEffects[] = {
    {356,
     0,
     3,
     false,
     {{39, 39, 39}, 192, 130, 7, 4, {{{-116, 6}, {-118, 66}, {-122, 132}, {-127, 201}}}},
     {{36, 36, 36}, 192, 130, 7, 4, {{{116, 6}, {118, 66}, {122, 132}, {127, 201}}}}},
    {356,
     4,
     kAnyState,
     false,
     {{39, 39, 39}, 192, 130, 7, 1, {{{-127, 201}}}},
     {{36, 36, 36}, 192, 130, 7, 1, {{{127, 201}}}}},
    {357,
     0,
     kAnyState,
     false,
     {{38, 38, 38}, 231, 143, 0, 4, {{{-201, 101}, {-203, 161}, {-207, 227}, {-212, 295}}}},
     {{37, 37, 37}, 231, 143, 0, 4, {{{71, 96}, {73, 156}, {77, 222}, {82, 291}}}}},
    {360,
     0,
     kAnyState,
     false,
     {{38, 38, 38}, 231, 143, 0, 4, {{{-201, 101}, {-203, 161}, {-207, 227}, {-212, 295}}}},
     {{37, 37, 37}, 231, 143, 0, 4, {{{71, 96}, {73, 156}, {77, 222}, {82, 291}}}}},
    {363,
     0,
     kAnyState,
     false,
     {{38, 38, 38}, 231, 143, 0, 1, {{{-212, 295}}}},
     {{37, 37, 37}, 231, 143, 0, 1, {{{82, 291}}}}},
    {365,
     0,
     3,
     true,
     {{30, 31, 32}, 147, 92, 0, 3, {{{-66, 147}, {-66, 193}, {-66, 239}}}},
     {{33, 34, 35}, 147, 92, 0, 3, {{{102, 145}, {102, 191}, {102, 237}}}}},
    {365,
     4,
     kAnyState,
     true,
     {{30, 31, 32}, 147, 92, 0, 1, {{{-66, 239}}}},
     {{33, 34, 35}, 147, 92, 0, 1, {{{102, 237}}}}},
    {366,
     0,
     3,
     true,
     {{24, 25, 26}, 185, 151, 0, 3, {{{-154, 177}, {-154, 223}, {-154, 269}}}},
     {{27, 28, 29}, 185, 143, 0, 3, {{{62, 175}, {62, 221}, {62, 267}}}}},
    {369,
     0,
     3,
     true,
     {{24, 25, 26}, 185, 151, 0, 3, {{{-154, 177}, {-154, 223}, {-154, 269}}}},
     {{27, 28, 29}, 185, 143, 0, 3, {{{62, 175}, {62, 221}, {62, 267}}}}},
    {372,
     0,
     kAnyState,
     true,
     {{24, 25, 26}, 185, 151, 0, 1, {{{-154, 269}}}},
     {{27, 28, 29}, 185, 143, 0, 1, {{{62, 267}}}}},
};
// Counter C steps only on the calls for these pieces.
constexpr uint16_t kCounterCPieces[] = {356, 357, 360, 363, 365, 366, 369, 372};

// The list names the same pieces as the table, including those drawn by counter A; a piece added
// to the table with counterA false needs an entry here too, or its own calls would not move its
// animation.
bool StepsCounterC(uint16_t piece) {
  for (uint16_t p : kCounterCPieces)
    if (p == piece) return true;
  return false;
}

// Moves on by one frame at most, and only when more than 80 ms have passed. The time of the step
// is stored as now, so a long pause is not caught up with several frames. The remainder wraps the
// counter: 53 + 1 gives 0 with 54 frames.
void StepCounter(uint8_t& counter, uint32_t& last, uint8_t frames) {
  if (wb_NowTime - last <= kEffectStepMs) return;
  counter = uint8_t((counter + 1) % frames);
  last = wb_NowTime;
}

}  // namespace

// Called per piece with that piece's position, while the two counters are shared by the pieces.
// The time check in StepCounter keeps the pace the same however many pieces are drawn in a frame.
void TRusk_KDraw::DrawDefenceEffects(uint16_t piece, int32_t x, uint8_t state, int32_t y) {
  if (!BattleState || BattleState->BattleKind != kDefenceBattleKind) return;
  // Stepped before the piece is looked up and before FramePic is tested, so the animation goes on
  // during calls that draw nothing.
  StepCounter(effectFrameA, effectTimeA, kFramesA);
  if (StepsCounterC(piece)) StepCounter(effectFrameC, effectTimeC, kFramesC);
  if (!FramePic) return;
  for (const DefenceEffectRow& row : kDefenceEffects) {
    if (row.piece != piece || state < row.lowState || state > row.highState) continue;
    // Counter A runs through three pictures of 14, 20 and 20 frames.
    const int32_t a = effectFrameA;
    // With counter A at 40 the phase is 2 and the frame 40 - 34 = 6; for piece 366 the cut then
    // starts at 6 * 185 = 1110.
    const size_t phase = !row.counterA ? 0 : a < 14 ? 0 : a < 34 ? 1 : 2;
    const int32_t frame = !row.counterA ? effectFrameC
                                        : a - (phase == 0   ? 0
                                               : phase == 1 ? 14
                                                            : 34);
    for (const EffectSide* side : {&row.left, &row.right}) {
      const size_t index = size_t(side->pictures[phase] - kFirstEffectSprite);
      // A picture that is not there leaves out its own side only; the other side is still drawn.
      if (!effectPictures[index]) continue;
      const int32_t left = side->firstX + frame * side->width;
      const Rect cut{left, 0, left + side->width, side->height};
      for (size_t i = 0; i < side->placeCount; ++i) {
        FramePic->DrawAdditiveRectTo(x + side->places[i][0], y + side->places[i][1],
                                     *effectPictures[index], cut, kEffectKeyed);
      }
    }
    return;
  }
}
