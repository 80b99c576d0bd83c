/*
 * Adjusts the sprite, action, direction, frame and position of special figures just before they
 * are drawn. ApplySpriteRules tests the number against one group after another, and the first
 * group that matches settles the result, with shifts looked up in the tables. It works on values
 * DrawFigure has already prepared, so its shifts add to the lifted y and its frames are not halved
 * again. A true result tells DrawFigure to draw no foot mark, shadow or extra layer. The animated
 * pictures share one counter, SpriteCycleCounter, which moves on with each such drawing.
 */
#include "gfx/sprites/sprite_rules.h"

#include <iterator>

#include "gfx/sprites/sprite_range.h"

namespace {

struct RuleShift {
  int32_t dx = 0, dy = 0;
};

struct SpriteShift {
  int32_t sprite;
  RuleShift shift;
};

// Lifts of the standing figures 20500-20518.
constexpr int32_t kStandLifts[] = {33, 56, 25, 27, 25, 25, 67, 80, 80, 40,
                                   15, 15, 80, 80, 40, 15, 80, 40, 15};

// Still pictures: they are drawn with action 4, direction 0 and frame 0 whatever the caller asked
// for.
constexpr SpriteRange kFixedPictures[] = {{41001, 41050}, {41055, 41055}, {41058, 41075},
                                          {41087, 41093}, {41096, 41181}, {41195, 41291},
                                          {41295, 41377}, {43001, 43999}, {65001, 65009}};

// clang-format off
constexpr SpriteShift kFixedPictureShifts[] = {
    {41001, {10, 10}},   {41002, {0, -10}},  {41003, {-5, 5}},   {41006, {-5, 5}},
    {41004, {-5, -5}},   {41007, {10, 5}},   {41012, {10, 5}},   {41029, {10, 5}},
    {41008, {-15, 10}},  {41009, {10, -20}}, {41010, {-5, 10}},  {41011, {0, -5}},
    {41013, {0, 5}},     {41015, {10, -10}}, {41048, {10, -10}}, {41025, {40, 0}},
    {41026, {67, 5}},    {41027, {18, 5}},   {41028, {6, -40}},  {41040, {15, -38}},
    {41041, {25, -35}},  {41044, {20, -20}}, {41045, {32, -10}}, {41046, {0, -33}},
    {41049, {5, 2}},     {41055, {5, 33}},   {41061, {10, 0}},   {41062, {0, 12}},
    {41093, {18, 20}},   {41180, {-18, -26}}, {41181, {-18, -26}}, {41200, {0, -40}}};
// clang-format on

// Figures shown in their attack set, facing one way.
constexpr SpriteRange kForcedAttacks[] = {
    {41051, 41054}, {41056, 41056}, {41292, 41294}, {41391, 41399}, {44001, 44091}};

// A sprite that is not listed gets a zero shift, so the tables need to hold only the exceptions.
RuleShift Find(const SpriteShift* table, int count, int32_t sprite) {
  for (int i = 0; i < count; ++i)
    if (table[i].sprite == sprite) return table[i].shift;
  return {};
}

// The shifts of the forced-attack figures, by the action the caller asked for.
RuleShift ForcedAttackShift(int32_t sprite, int32_t givenAction) {
  const bool moving = givenAction == 2 || givenAction == 3;
  switch (sprite) {
    case 41051:
      return moving ? RuleShift{2, -10} : RuleShift{-45, -13};
    case 41052:
      return moving ? RuleShift{-20, -52} : RuleShift{-62, -91};
    case 41053:
      return moving ? RuleShift{-6, -49} : RuleShift{-52, -81};
    case 41054:
      return moving ? RuleShift{36, -14} : RuleShift{-12, -72};
    case 41056:
      return moving ? RuleShift{6, -34} : RuleShift{-44, -95};
    default:
      break;
  }
  if (sprite >= 41391 && sprite <= 41399) {
    static constexpr RuleShift kWalking[] = {{-165, -240}, {-105, -150}, {-150, -200}};
    static constexpr RuleShift kOther[] = {{-105, -220}, {-85, -100}, {-100, -150}};
    // The nine sprites repeat three placements: 41395 has remainder 1, giving {-105, -150} for
    // action 1 and {-85, -100} otherwise.
    const int32_t k = (sprite - 41391) % 3;
    return givenAction == 1 ? kWalking[k] : kOther[k];
  }
  if (sprite >= 44001 && sprite <= 44015) {
    static constexpr RuleShift kFive[] = {
        {-55, -65}, {-40, -60}, {-40, -65}, {-40, -80}, {-45, -150}};
    // The placements repeat every five sprites: 44007 has remainder 1 and gets {-40, -60}.
    return kFive[(sprite - 44001) % 5];
  }
  if (sprite >= 44031 && sprite <= 44045) {
    static constexpr RuleShift kFive[] = {
        {-30, -80}, {-30, -85}, {-30, -100}, {-30, -100}, {-50, -120}};
    return kFive[(sprite - 44031) % 5];
  }
  if (sprite >= 44046 && sprite <= 44060) {
    const bool wide = sprite == 44047 || sprite == 44052 || sprite == 44057;
    return wide ? RuleShift{-65, -110} : RuleShift{-50, -110};
  }
  if (sprite >= 44061 && sprite <= 44075) return {-120, -120};
  static constexpr SpriteShift kSingles[] = {
      {44023, {-20, -195}}, {44028, {-20, -195}}, {44024, {-20, -225}}, {44029, {-20, -225}},
      {44025, {-5, -221}},  {44030, {-5, -221}},  {44026, {-20, -122}}, {44027, {-20, -165}}};
  return Find(kSingles, int(std::size(kSingles)), sprite);
}

}  // namespace

bool ApplySpriteRules(int32_t& X, int32_t& Y, int32_t& Sprite, int32_t& Action, int32_t& Direction,
                      int32_t& Frame, bool FullScale) {
  // The tests use the number as it came in, because Sprite itself may be overwritten below.
  const int32_t s = Sprite;
  auto move = [&](RuleShift d, bool scales) {
    const bool reduce = scales && !FullScale;
    // Multiplying before dividing keeps precision, and the division rounds toward zero: -33
    // becomes -24. Shifts passed with scales false are applied in full in both views.
    X += reduce ? 3 * d.dx / 4 : d.dx;
    Y += reduce ? 3 * d.dy / 4 : d.dy;
  };
  auto face = [&](int32_t action) {
    Action = action;
    Direction = 0;
  };

  if (s >= 20500 && s <= 20518) {
    // The table has one entry for each number from 20500 to 20518; widening the range needs more
    // entries. Sprite 20500 moves down by 33, or by 24 at three quarters.
    move({0, kStandLifts[s - 20500]}, true);
    return false;
  }
  if (s >= 20601 && s <= 20609) {
    Frame %= 4;
    return false;
  }
  if (InRanges(kFixedPictures, s)) {
    face(4);
    Frame = 0;
    move(Find(kFixedPictureShifts, int(std::size(kFixedPictureShifts)), s), true);
    return true;
  }
  if (InRanges(kForcedAttacks, s)) {
    // Saved before face overwrites Action, since both the frame and the shift depend on what the
    // caller asked for.
    const int32_t given = Action;
    face(3);
    // Actions 1 and 2 hold the single frame 9, while action 3 plays the frames it was given.
    if (given == 1 || given == 2) Frame = 9;
    move(ForcedAttackShift(s, given), false);
    return true;
  }
  if (s == 41057 || (s >= 41182 && s <= 41191)) {
    face(3);
    return false;
  }
  if (s >= 41192 && s <= 41194) {
    static constexpr int32_t kLifts[] = {31, 51, 55};
    face(3);
    move({0, kLifts[s - 41192]}, false);
    // Returning false lets DrawExtraLayers set a new height for these figures when shadows are on.
    return false;
  }
  if (s == 41076 || s == 41078 || s == 41077 || s == 41079) {
    face(3);
    Frame %= (s == 41076 || s == 41078) ? 20 : 4;
    return false;
  }
  if (s >= 41378 && s <= 41390) {
    face(2);
    Frame = 0;
    return false;
  }
  const bool cycles12 = (s >= 42001 && s <= 42003) || (s >= 42007 && s <= 42010);
  if (cycles12 || (s >= 42011 && s <= 42014)) {
    // Every drawing of a sprite in this group advances the counter, so several on screen speed
    // each other up. The remainder also brings a count left by the longer cycle back into range:
    // 13 becomes 2 for a cycle of 12.
    SpriteCycleCounter = (SpriteCycleCounter + 1) % (cycles12 ? 12 : 16);
    // Four counts share a picture, giving endings 1 to 3 or 1 to 4. For 42001 a count of 7 gives
    // 420012.
    Sprite = s * 10 + SpriteCycleCounter / 4 + 1;
    face(4);
    Frame = 0;
    return true;
  }
  struct FrameRule {
    int32_t first, last, frames;
  };
  static constexpr FrameRule kWalkCycles[] = {
      {42004, 42006, 6}, {42017, 42017, 2}, {42018, 42023, 3}, {42024, 42024, 4}};
  for (const FrameRule& r : kWalkCycles) {
    if (s >= r.first && s <= r.last) {
      face(1);
      // Sprite 42021 has three frames, so frame 7 becomes 1.
      Frame %= r.frames;
      return false;
    }
  }
  if (s >= 66002 && s <= 66004) {
    face(4);
    Frame = 0;
  }
  return false;
}
