// Figures drawn by sprite number: NPCs, monsters, pets, mounts, carts, boats, battle units and
// ground objects, each with its shadow, foot mark or extra layers, at full size or three
// quarters.
#include <algorithm>
#include <array>
#include <iterator>

#include "gfx/sprites/mainrole.h"
#include "gfx/sprites/sprite_frame_cycles.h"
#include "gfx/sprites/sprite_range.h"
#include "gfx/sprites/sprite_rules.h"

namespace {

// An offset in pixels added to a drawing position; a negative dy moves the picture up.
struct Shift {
  int32_t dx = 0, dy = 0;
};

// How a placement rule overrides the action and direction the caller asked for. Halving maps the
// eight directions onto 0 to 3, so 6 and 7 both become 3.
enum class Turn : uint8_t {
  kNone,
  kWalkHalfDirection,  // action 2, direction halved
  kHalfDirection,
  kWalkFacing0,  // action 2, direction 0
};

// One placement for the sprites first to last, both included.
struct PartRule {
  int32_t first, last;
  Shift shift;
  Turn turn = Turn::kNone;
};

// Placements of figures whose sets are drawn off the foot point, and figures with fewer
// directions than eight.
// clang-format off
constexpr PartRule kPartRules[] = {
    {10052, 10052, {0, -10}}, {10723, 10723, {0, -10}}, {10775, 10775, {0, -10}},
    {10777, 10777, {0, -10}}, {41141, 41142, {0, -10}},
    {10524, 10525, {0, -20}}, {10738, 10738, {0, -20}}, {10789, 10789, {0, -20}},
    {10792, 10792, {0, -20}}, {41127, 41127, {0, -20}},
    {10540, 10540, {0, 30}},  {20607, 20608, {0, 30}},
    {10594, 10595, {0, 40}},  {20603, 20606, {0, 40}},  {41128, 41128, {0, 40}},
    {10697, 10697, {0, 60}},  {20601, 20602, {0, 60}},  {20609, 20609, {0, 70}},
    {10549, 10549, {0, -110}},
    {10681, 10681, {0, -65}}, {10686, 10686, {0, -65}}, {10699, 10699, {0, -65}},
    {10701, 10701, {0, -65}}, {10707, 10707, {0, -65}}, {10710, 10710, {0, -65}},
    {41145, 41145, {0, -65}},
    {10683, 10683, {0, -80}}, {10685, 10685, {0, -80}}, {41114, 41114, {0, -80}},
    {10706, 10706, {0, -100}}, {10791, 10791, {0, -100}}, {41140, 41140, {0, -100}},
    {41148, 41149, {0, -100}},
    {10703, 10704, {0, -35}}, {10781, 10781, {0, -40}}, {20714, 20714, {0, -40}},
    {10788, 10788, {0, -50}}, {41131, 41132, {0, -50}},
    {41144, 41144, {0, -60}}, {41146, 41146, {0, -60}}, {44096, 44096, {0, -60}},
    {44092, 44092, {0, -30}}, {44095, 44095, {0, -30}},
    {41137, 41137, {0, -90}}, {41139, 41139, {0, -90}},
    {41135, 41136, {0, -70}}, {41123, 41126, {0, 50}},
    {10757, 10760, {-19, -32}}, {41129, 41130, {-30, 60}},
    {10691, 10691, {0, 24}},   {10696, 10696, {0, 45}},   {10698, 10698, {25, -33}},
    {10702, 10702, {5, -65}},  {10705, 10705, {0, -15}},  {10708, 10708, {10, -71}},
    {10709, 10709, {0, -8}},   {10711, 10711, {0, -24}},  {10713, 10713, {0, -7}},
    {10714, 10714, {0, -125}}, {10715, 10715, {0, -33}},  {10716, 10716, {-47, -115}},
    {10724, 10724, {-9, -15}}, {10725, 10725, {-9, -12}}, {10726, 10726, {-24, -15}},
    {10731, 10731, {2, 7}},    {10732, 10732, {0, -12}},  {10733, 10733, {-6, -31}},
    {10734, 10734, {-3, 2}},   {10735, 10735, {5, -14}},  {10736, 10736, {3, -10}},
    {10737, 10737, {-32, 0}},  {10739, 10739, {-8, -10}}, {10740, 10740, {2, -12}},
    {10741, 10741, {2, 2}},    {10742, 10742, {6, -2}},   {10743, 10743, {5, -9}},
    {10744, 10744, {-13, -4}}, {10746, 10746, {-14, -15}}, {10747, 10747, {-6, -9}},
    {10748, 10748, {-11, -59}}, {10749, 10749, {5, -11}}, {10750, 10750, {-16, -59}},
    {10751, 10751, {12, -15}}, {10752, 10752, {7, -6}},   {10753, 10753, {12, -14}},
    {10754, 10754, {5, -13}},  {10755, 10755, {-10, -10}}, {10756, 10756, {-20, -32}},
    {10776, 10776, {4, -8}},   {10793, 10793, {0, 20}},   {20701, 20701, {0, 15}},
    {20702, 20702, {-4, 3}},   {20703, 20703, {-7, -9}},  {20704, 20704, {-13, -1}},
    {20705, 20705, {-13, 3}},  {20706, 20706, {4, 12}},   {41116, 41116, {0, -160}},
    {41119, 41119, {15, -10}}, {41120, 41120, {-35, -10}}, {41121, 41121, {-35, -15}},
    {41122, 41122, {0, -120}}, {41133, 41133, {0, -150}}, {41134, 41134, {10, -130}},
    {41138, 41138, {0, -140}}, {41143, 41143, {20, -105}}, {41147, 41147, {20, -60}},
    {41150, 41150, {10, -60}}, {41151, 41151, {10, -40}}, {41159, 41159, {-38, -40}},
    {10664, 10667, {}, Turn::kWalkHalfDirection},
    {10727, 10727, {-18, -15}, Turn::kWalkHalfDirection},
    {10728, 10728, {0, -16}, Turn::kWalkHalfDirection},
    {10729, 10729, {0, -5}, Turn::kWalkHalfDirection},
    {10730, 10730, {-20, -7}, Turn::kWalkHalfDirection},
    {42015, 42016, {}, Turn::kHalfDirection},
    {10689, 10689, {}, Turn::kWalkFacing0},
    {10718, 10722, {}, Turn::kWalkFacing0},
    {10717, 10717, {-7, 4}, Turn::kWalkFacing0},
    {10761, 10761, {-1, -76}, Turn::kWalkFacing0},
    {10762, 10762, {80, -93}, Turn::kWalkFacing0},
    {10763, 10763, {86, -57}, Turn::kWalkFacing0},
    {10764, 10764, {-13, -26}, Turn::kWalkFacing0},
    {10765, 10765, {14, 94}, Turn::kWalkFacing0},
    {10766, 10766, {-100, -20}, Turn::kWalkFacing0},
    {10768, 10768, {-100, -20}, Turn::kWalkFacing0},
    {10767, 10767, {-80, -20}, Turn::kWalkFacing0},
    {10769, 10769, {-20, -10}, Turn::kWalkFacing0},
    {10770, 10770, {-120, -50}, Turn::kWalkFacing0},
    {10771, 10771, {-140, -40}, Turn::kWalkFacing0}};
// clang-format on

// The placement rules by their first sprite, for a binary search: no two rules share a sprite, so
// the one found is the only one that applies.
constexpr auto kSortedPartRules = [] {
  // The table above is grouped by shift rather than by number, so a sorted copy is made at compile
  // time. New rules can therefore be added anywhere in it.
  std::array<PartRule, std::size(kPartRules)> rules{};
  std::copy(std::begin(kPartRules), std::end(kPartRules), rules.begin());
  std::sort(rules.begin(), rules.end(),
            [](const PartRule& a, const PartRule& b) { return a.first < b.first; });
  return rules;
}();
// Once sorted by first sprite, comparing each rule with the one before it is enough to find an
// overlap. A sprite entered twice stops the build, which keeps the search in FindPartRule
// unambiguous.
static_assert([] {
  for (size_t i = 1; i < kSortedPartRules.size(); ++i)
    if (kSortedPartRules[i].first <= kSortedPartRules[i - 1].last) return false;
  return true;
}());

// The search finds the first rule that starts after the sprite, so only the rule before it can
// contain the sprite. For 10525 that is 10524 to 10525, a match; for 10530 it is the same rule,
// but its last sprite is too low, so the result is nullptr.
const PartRule* FindPartRule(int32_t sprite) {
  const auto after = std::upper_bound(kSortedPartRules.begin(), kSortedPartRules.end(), sprite,
                                      [](int32_t s, const PartRule& r) { return s < r.first; });
  if (after == kSortedPartRules.begin() || sprite > (after - 1)->last) return nullptr;
  return &*(after - 1);
}

// Placements the three-quarter view leaves out (10717 keeps its turn there).
constexpr SpriteRange kFullSizeOnlyShifts[] = {
    {10540, 10540}, {10549, 10549}, {10594, 10595}, {10681, 10681}, {10683, 10683}, {10685, 10686},
    {10691, 10691}, {10696, 10711}, {10713, 10717}, {20714, 20714}, {44092, 44092}, {44095, 44096}};

// Offsets of figures whose pictures sit differently in each direction. A direction outside 0 to 7
// gives no offset, which also protects the table index.
Shift ByDirection(int32_t sprite, int32_t direction) {
  const bool valid = direction >= 0 && direction <= 7;
  if (!valid) return {};
  switch (sprite) {
    case 10772:
      return direction <= 4 ? Shift{0, -20} : direction == 5 ? Shift{10, -20} : Shift{10, -30};
    case 10778:
      return direction >= 5 ? Shift{10, 0} : Shift{};
    case 10779:
      return direction >= 4 ? Shift{6, 0} : Shift{};
    case 10790: {
      static constexpr Shift kShifts[] = {{-10, -100}, {-10, -90}, {-20, -70}, {-10, -60},
                                          {20, -60},   {20, -60},  {35, -65},  {20, -90}};
      return kShifts[direction];
    }
    default:
      return {};
  }
}

// Offsets that depend on the action as well. Sprite 10787 is raised by 36 in actions 1 and 3 but
// not in action 2, and ShadowPlace allows for this with a larger shadow offset in those two
// actions.
Shift ByAction(int32_t sprite, int32_t action, int32_t direction) {
  const bool valid = direction >= 0 && direction <= 7;
  if (sprite == 10786 && valid) {
    static constexpr Shift kMoving[] = {{12, -10}, {8, -5}, {0, 0},  {5, 0},
                                        {5, 0},    {15, 0}, {15, 0}, {15, -5}};
    static constexpr Shift kAttack[] = {{-30, 26}, {-10, 36}, {0, 32},   {0, 16},
                                        {0, 16},   {-10, 16}, {-30, 16}, {-30, 16}};
    if (action == 1 || action == 2) return kMoving[direction];
    if (action == 3) return kAttack[direction];
  }
  if (sprite == 10787 && (action == 1 || action == 3)) return {0, -36};
  return {};
}

void AdjustFigure(int32_t& x, int32_t& y, int32_t sprite, int32_t& action, int32_t& direction,
                  bool reduced) {
  // A sprite with a placement rule is finished here; ByDirection and ByAction are consulted only
  // for sprites without one.
  if (const PartRule* rule = FindPartRule(sprite)) {
    // Only the shift is left out at three quarters. The turn below still applies, as for 10717.
    if (!reduced || !InRanges(kFullSizeOnlyShifts, sprite))
      x += rule->shift.dx, y += rule->shift.dy;
    switch (rule->turn) {
      case Turn::kNone:
        break;
      case Turn::kWalkHalfDirection:
        action = 2, direction /= 2;
        break;
      case Turn::kHalfDirection:
        direction /= 2;
        break;
      case Turn::kWalkFacing0:
        action = 2, direction = 0;
        break;
    }
    return;
  }
  // Both offsets are taken from the caller's action and direction, which this path leaves
  // unchanged.
  const Shift d = ByDirection(sprite, direction), a = ByAction(sprite, action, direction);
  x += d.dx + a.dx;
  y += d.dy + a.dy;
}

// For these figures DrawFigure clears drawShadow, which drops foot marks and the height change
// that goes with a shadow as well as the shadow itself.
constexpr SpriteRange kNoShadowFigures[] = {
    {10680, 10698}, {10723, 10784}, {10788, 10788}, {10790, 10791}};

// These creatures lose only the common shadow and its height change; a foot mark is still drawn
// for them when asked for.
constexpr SpriteRange kShadowlessCreatures[] = {
    {10546, 10552}, {10568, 10569}, {10589, 10589}, {10614, 10617}, {10788, 10788}};

bool IsCreature(int32_t sprite) {
  // The remainder picks out 20701 to 20706: 20703 leaves 3 and counts as a creature, 20714 leaves
  // 14 and does not.
  const int32_t r = sprite % 20700;
  return sprite / 10000 == 1 || (r >= 1 && r <= 6);
}

// Where the common shadow sits under a creature, relative to its default place.
Shift ShadowPlace(int32_t sprite, int32_t action, int32_t direction, bool reduced) {
  if (sprite == 10561 || (sprite >= 10570 && sprite <= 10588) || sprite == 15063) return {0, -20};
  if (sprite >= 10590 && sprite <= 10596) return {0, -40};
  // The tables are indexed by direction without a check, so the caller must already have brought
  // it into 0 to 7, as DrawFigure does.
  if (sprite == 10786) {
    static constexpr Shift kFull[] = {{35, -20}, {20, -20}, {0, -10}, {0, 0},
                                      {0, 0},    {10, 0},   {30, 0},  {35, 0}};
    static constexpr Shift kSmall[] = {{40, -15}, {15, -20}, {0, -18}, {0, -5},
                                       {0, 0},    {10, 0},   {26, 0},  {30, 0}};
    if (action == 3) return reduced ? kSmall[direction] : kFull[direction];
    if (action == 1 || action == 2) return reduced ? Shift{0, 5} : Shift{0, 20};
    return {};
  }
  if (sprite == 10787) {
    // These offsets count from the foot point after AdjustFigure. At full size actions 1 and 3
    // raised it by 36, so 68 leaves the shadow 32 lower than without both shifts, close to the 36
    // of action 2.
    if (action == 2) return reduced ? Shift{0, 12} : Shift{0, 36};
    return reduced ? Shift{0, 38} : Shift{0, 68};
  }
  switch (sprite) {
    case 10789:
      return reduced ? Shift{0, 20} : Shift{0, 12};
    case 10792:
      return reduced ? Shift{0, 20} : Shift{0, 36};
    case 10793:
      return reduced ? Shift{0, -12} : Shift{0, -18};
    default:
      return {};
  }
}

// Sprites that have a set of their own to lie beneath the body, drawn by DrawExtraLayers with
// action 5 or 6.
constexpr SpriteRange kOwnUnderLayers[] = {
    {20500, 20506}, {20509, 20514}, {20516, 20518}, {20581, 20592}};

}  // namespace

void Tmainrole::DrawSpritePart(int32_t x, int32_t y, void* hitObject, int32_t sprite,
                               int32_t action, int32_t direction, int32_t frame,
                               Twb_PlainPic& target, int32_t effect, int32_t checker,
                               uint8_t drawBody, uint8_t drawShadow, uint8_t footMark,
                               uint8_t shadowDy) {
  // The leading false selects full size; all placement is left to DrawFigure, which both views
  // share.
  DrawFigure({false, hitObject, target, effect}, x, y, sprite, action, direction, frame, checker,
             drawBody, drawShadow, footMark, shadowDy);
}

void Tmainrole::DrawSpritePart2(int32_t x, int32_t y, void* hitObject, int32_t sprite,
                                int32_t action, int32_t direction, int32_t frame,
                                Twb_PlainPic& target, int32_t effect, int32_t checker,
                                uint8_t drawBody, uint8_t drawShadow, uint8_t footMark,
                                uint8_t shadowDy) {
  // The leading true selects the three-quarter view, with its own lifts and shadow offsets.
  DrawFigure({true, hitObject, target, effect}, x, y, sprite, action, direction, frame, checker,
             drawBody, drawShadow, footMark, shadowDy);
}

void Tmainrole::DrawLayer(const LayerTarget& t, int32_t sprite, int32_t x, int32_t y,
                          int32_t action, int32_t direction, int32_t frame, int32_t checker) {
  // Keeps every layer of a figure in the same view. Layers that must be full size in both views
  // call DrawNpcFrame directly instead.
  if (t.reduced)
    DrawNpcFrame2(x, y, t.hitObject, sprite, action, direction, frame, t.target, t.effect, checker);
  else
    DrawNpcFrame(x, y, t.hitObject, sprite, action, direction, frame, t.target, t.effect, checker);
}

void Tmainrole::DrawFigure(const LayerTarget& t, int32_t x, int32_t y, int32_t sprite,
                           int32_t action, int32_t direction, int32_t frame, int32_t checker,
                           uint8_t drawBody, uint8_t drawShadow, uint8_t footMark,
                           uint8_t shadowDy) {
  const bool reduced = t.reduced;
  // This comes first because it may replace the action and direction that the frame cycle and all
  // later steps depend on.
  AdjustFigure(x, y, sprite, action, direction, reduced);
  // These full-size figures use the direction one step back: 3 becomes 2, and 0 wraps to 7.
  if (!reduced && (sprite == 10700 || sprite == 10709 || sprite == 10713 || sprite == 10714))
    direction = direction == 0 ? 7 : direction - 1;
  // NpcFrameCycle must not return zero here, even for an action outside 1 to 3, because the action
  // is checked only afterwards.
  frame %= NpcFrameCycle(sprite, action);
  if (InRanges(kNoShadowFigures, sprite)) drawShadow = 0;
  // Other actions draw nothing. Leaving before ApplySpriteRules also means such a call does not
  // advance the shared animation counter.
  if (action < 1 || action > 3) return;
  // From here on the direction is a valid index for the eight-entry shadow tables.
  if (direction < 0 || direction > 7) direction = 4;
  // The foot point is kept because shadows and several body heights are measured from it, not from
  // the lifted y.
  const int32_t y0 = y;
  y -= reduced ? 4 : 52;
  // Action 2 holds each picture for two frame steps, so frames 6 and 7 both show picture 3.
  // Halving must come before the sprite rules, since a frame they set, such as 9, has to stay as
  // it is.
  if (action == 2 && sprite != 44093) frame /= 2;
  // The rules may replace the sprite number too, so the tests below see the new one. A true result
  // skips foot marks, shadows and extra layers.
  const bool fixed = ApplySpriteRules(x, y, sprite, action, direction, frame, !reduced);

  // The branches exclude each other: a foot mark takes the place of the common shadow or the extra
  // layers, and the body then keeps its current height.
  if (drawShadow != 0 && !fixed) {
    if (footMark >= 1 && footMark <= 3) {
      // Foot marks are drawn at full size in either view.
      const int32_t markY = y + (reduced ? 19 : 69) + footMark;
      DrawNpcFrame(x, markY, t.hitObject, 66001 + footMark, 4, 0, 0, t.target, t.effect, 0);
    } else if (IsCreature(sprite)) {
      if (!InRanges(kShadowlessCreatures, sprite)) {
        const Shift s = ShadowPlace(sprite, action, direction, reduced);
        // Measured from the foot point. Sprite 10590 at full size has dy -40, so with shadowDy 0
        // its shadow is placed at y0 - 108.
        const int32_t shadowY = y0 - (reduced ? 20 : 68) + s.dy + shadowDy;
        DrawLayer(t, 65005, x - 4 + s.dx, shadowY, 4, 0, 0, 1);
        // The body height depends on whether the shadow was drawn: at three quarters it changes
        // from y0 - 4 to y0 - 12. At full size only 10123 moves, from y0 - 52 to y0 - 38.
        if (reduced)
          y = y0 - (sprite == 10123 ? 9 : 12);
        else
          y = y0 - (sprite == 10123 ? 38 : 52);
      }
    } else {
      // This call may change y, so it has to come before the body is drawn.
      DrawExtraLayers(t, x, y, y0, sprite, action, direction, frame, checker);
    }
  }
  // The body comes last so that it covers its shadow and under-layers. Any value other than 1
  // leaves it out but keeps the layers already drawn.
  if (drawBody == 1) DrawLayer(t, sprite, x, y, action, direction, frame, checker);
}

// The layers of the figures that are not creatures: directional shadows, their own under-layer
// sets, and the lift of the figures drawn without a shadow.
void Tmainrole::DrawExtraLayers(const LayerTarget& t, int32_t x, int32_t& y, int32_t y0,
                                int32_t sprite, int32_t action, int32_t direction, int32_t frame,
                                int32_t checker) {
  const bool reduced = t.reduced;
  // In this chain the first match decides both the layers and the body height, which goes back to
  // the caller through y. Changing the order of the branches would change the height of some
  // figures.
  if (sprite == 20484) {
    // Full size: from the foot point; three quarters: from the lifted figure.
    static constexpr Shift kFull[] = {{-4, -68}, {-14, -44}, {-19, -51}, {-14, -54},
                                      {-4, -63}, {-2, -38},  {-8, -51},  {-8, -60}};
    static constexpr Shift kSmall[] = {{-4, 3}, {-14, 2}, {-19, 1}, {-14, 1},
                                       {-4, 0}, {-2, 4},  {-8, 4},  {-8, 0}};
    const Shift p = reduced ? kSmall[direction] : kFull[direction];
    // Opposite directions share a shadow picture: 2 and 6 both use 65008, each with its own
    // offset.
    DrawLayer(t, 65006 + direction % 4, x + p.dx, (reduced ? y : y0) + p.dy, 4, 0, 0, 1);
    // The body is raised only after the shadow is drawn, because the three-quarter shadow offset
    // counts from the earlier y.
    if (reduced) y = y0 - 12;
  } else if (InRanges(kOwnUnderLayers, sprite) || sprite == 42104 || sprite == 42106) {
    if (reduced && (sprite == 42104 || sprite == 42106)) y = y0 - 12;
    // Action 2 pairs with under-layer action 6, which NpcSetName ends in "s-s"; actions 1 and 3
    // use action 5, ending in "w-s".
    const int32_t underAction = action == 2 ? 6 : 5;
    // The under-layer uses the body's y, so it follows the lift ApplySpriteRules gave the standing
    // figures. At three quarters it sits one pixel lower.
    DrawLayer(t, sprite, x, y + (reduced ? 1 : 0), underAction, direction, frame, 1);
  } else if (sprite >= 20601 && sprite <= 20609) {
    // The frame has already been reduced to 0 to 3 by ApplySpriteRules, so body and under-layer
    // stay in step.
    DrawLayer(t, sprite, x, y, 5, direction, frame, 1);
  } else if (sprite == 41094 || sprite == 41095) {
    // Drawn at full size in either view, with the caller's checker value passed on only at full
    // size.
    DrawNpcFrame(x, y, t.hitObject, sprite, 4, direction, frame, t.target, t.effect,
                 reduced ? 0 : checker);
  } else if (reduced) {
    // Catches every remaining figure at three quarters, so the branches below apply to full size
    // only. The height is set anew from the foot point, which discards any vertical shift from the
    // sprite rules.
    y = y0 - 20;
  } else if (sprite >= 41192 && sprite <= 41194) {
    static constexpr int32_t kLifts[] = {40, 14, 8};
    // Replaces the height from ApplySpriteRules instead of adding to it. With shadows on, 41192
    // stands at y0 - 40; with shadows off it keeps y0 - 52 + 31, which is y0 - 21.
    y = y0 - kLifts[sprite - 41192];
  } else if (sprite == 42021) {
    y = y0 - 288;
  } else if (sprite >= 66002 && sprite <= 66004) {
    DrawLayer(t, sprite, x, y, action, direction, frame, 1);  // a checkered copy beneath
  } else {
    // With shadows on, the remaining full-size figures stand 16 higher than the y0 - 52 they keep
    // with shadows off.
    y = y0 - 68;
  }
  // Stands outside the chain so that it uses the height just set there. Picture 41378 then shares
  // the place, action and frame of the figure drawn over it.
  if (sprite >= 41379 && sprite <= 41390) DrawLayer(t, 41378, x, y, action, direction, frame, 0);
}
