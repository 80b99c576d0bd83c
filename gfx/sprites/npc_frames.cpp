// One frame of an NPC set onto a picture, at full size or three quarters, and the map's carts.
#include "gfx/sprites/mainrole.h"
#include "gfx/sprites/sprite_frame_cycles.h"
#include "gfx/sprites/sprite_rules.h"

namespace {

// Added after the frame's own offset, in pixels of the picture drawn on; the three-quarter table
// therefore holds final values that are not scaled again.
struct Correction {
  int32_t dx = 0, dy = 0;
};

// Fixed placements of a few sprites whose sets are drawn off their stored offsets.
Correction FullSizeCorrection(int32_t sprite) {
  switch (sprite) {
    case 10660:
      return {0, 20};
    case 10677:
      return {-10, 20};
    case 20484:
      return {0, -20};
    case 42103:
      return {0, 32};
    case 42105:
      return {0, 13};
    default:
      break;
  }
  return sprite >= 65006 && sprite <= 65009 ? Correction{0, -15} : Correction{};
}

// Not the full-size table times three quarters: 10660 and 10677 get half, 42103 and 42105 keep
// their full values, and 20484 and 65006 to 65009 get no correction here.
Correction SmallCorrection(int32_t sprite) {
  switch (sprite) {
    case 10660:
      return {0, 10};
    case 10677:
      return {-5, 10};
    case 42103:
      return {0, 32};
    case 42105:
      return {0, 13};
    default:
      return {};
  }
}

// LoadNpcFrames refuses a direction outside 0 to 7, so without this nothing would be drawn.
void FixDirection(int32_t& direction) {
  if (direction < 0 || direction > 7) direction = 4;
}

}  // namespace

// A missing action falls back to the walking set (frames cycling over 8), then to the
// standing set at half speed.
const TRoleFrameInfo* Tmainrole::FindNpcFrame(int32_t sprite, int32_t action, int32_t direction,
                                              int32_t& frame, int32_t& slot) {
  slot = LoadNpcFrames(sprite, action, direction);
  if (slot < 0) {
    // frame is the caller's variable, so the caller later puts the same index on the canvas that
    // was looked up here. Frame 13 of a twenty-frame attack becomes 5, and 5 / 2 = 2 if the
    // walking set is missing as well.
    frame %= 8;
    slot = LoadNpcFrames(sprite, 1, direction);
  }
  if (slot < 0) {
    // A request that was for standing from the start keeps its frame, as do sprites 42017 to 42024
    // for every action.
    if (action != 2 && (sprite < 42017 || sprite > 42024)) frame /= 2;
    slot = LoadNpcFrames(sprite, 2, direction);
  }
  // On null the slot may be -1, so callers must test the result before indexing NpcSlots with it.
  return slot < 0 ? nullptr : NpcSlots[slot].Frame(frame);
}

void Tmainrole::DrawNpcFrame(int32_t x, int32_t y, void* hitObject, int32_t sprite, int32_t action,
                             int32_t direction, int32_t frame, Twb_PlainPic& target, int32_t effect,
                             int32_t checker) {
  // The cycle is that of the action asked for, before any fallback to another set. It is at least
  // 8, so the remainder is defined.
  frame %= NpcFrameCycle(sprite, action);
  FixDirection(direction);
  int32_t slot;
  const TRoleFrameInfo* f = FindNpcFrame(sprite, action, direction, frame, slot);
  if (!f) return;
  TNpcSlot& set = NpcSlots[slot];
  const Correction c = FullSizeCorrection(sprite);
  const int32_t px = x + f->OffsetX + c.dx, py = y + f->OffsetY + c.dy;
  if (PutOnCanvas(set, frame, set.Palette, px, py, checker, effect, NpcRoom(), false))
    Canvas.Draw(px, py, hitObject, 1, target);
}

void Tmainrole::DrawNpcFrame2(int32_t x, int32_t y, void* hitObject, int32_t sprite, int32_t action,
                              int32_t direction, int32_t frame, Twb_PlainPic& target,
                              int32_t effect, int32_t checker) {
  frame %= NpcFrameCycle(sprite, action);
  FixDirection(direction);
  // The rules below are given the already raised y. DrawNpcFrame has neither this shift nor the
  // rules.
  y -= 39;
  ApplySpriteRules(x, y, sprite, action, direction, frame, false);
  int32_t slot;
  const TRoleFrameInfo* f = FindNpcFrame(sprite, action, direction, frame, slot);
  if (!f) return;
  TNpcSlot& set = NpcSlots[slot];
  const Correction c = SmallCorrection(sprite);
  // Multiplying before dividing keeps the precision, and the division rounds toward zero: an
  // offset of 10 gives 7 and -10 gives -7.
  const int32_t px = x + 3 * f->OffsetX / 4 + c.dx, py = y + 3 * f->OffsetY / 4 + c.dy;
  if (PutOnCanvas(set, frame, set.Palette, px, py, checker, effect, NpcRoom(), true))
    Canvas.Draw(px, py, hitObject, 1, target);
}

void Tmainrole::DrawCartSprite(int32_t x, int32_t y, void* hitObject, int32_t sprite,
                               int32_t action, int32_t direction, int32_t frame,
                               Twb_PlainPic& target, int32_t effect, uint8_t drawBody,
                               uint8_t drawShadow) {
  frame %= 8;
  FixDirection(direction);
  if (action < 1 || action > 3) return;
  const int32_t y0 = y;
  y -= 4;
  // Standing runs at half speed, so frames 0 to 7 become 0 to 3; 44093 keeps all eight.
  if (action == 2 && sprite != 44093) frame /= 2;
  const bool fixed = ApplySpriteRules(x, y, sprite, action, direction, frame, false);
  // Starts again from y0, dropping the 4 taken off above. For sprites 10000 to 19999 the body then
  // goes to y0 - 12 and the shadow to y0 - 20, before DrawNpcFrame2 takes off its further 39. When
  // the rules answered true, the shadow and this placement are both skipped.
  if (drawShadow != 0 && !fixed) {
    y = y0 - 20;
    if (sprite / 10000 == 1) {
      DrawNpcFrame2(x - 4, y0 - 20, hitObject, 65005, 4, 0, 0, target, effect, 1);
      y = y0 - 12;
    }
  }
  // Comes after the shadow so that the body covers it.
  if (drawBody != 0)
    DrawNpcFrame2(x, y, hitObject, sprite, action, direction, frame, target, effect, 1);
}
