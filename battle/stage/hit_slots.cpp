// The hit figures the damage column and the rising counters put over a fighter; the logic step
// advances and ends them, this only draws.
#include <array>
#include <string>

#include "battle/stage/hit_figure.h"
#include "world/role/rules/battle_fighters.h"

namespace {

constexpr int32_t kDrawnSlots = 29;

}  // namespace

void DrawHitSlots(BattleCanvas& canvas, const FigureOptions& options, const Human& column, bool own,
                  int32_t ax, int32_t labelY) {
  for (int32_t j = 0; j < kDrawnSlots; ++j) {
    const int32_t v = column.DamageColumn[size_t(j)];
    // The slot index is the height: slot 0 lies at labelY - 65, slot 28 at labelY - 149. A slot
    // holding 0 draws nothing.
    const int32_t y = labelY - 3 * j - 65;
    if (v > 0 && own && column.EffectKind == 20) {
      // The second half takes the remainder, so the two always add up to the value: 7 shows as 3
      // with 4 below it.
      DrawFigure(canvas, options, ax - 27, y, 0, std::to_string(v / 2), 4);
      DrawFigure(canvas, options, ax - 27, y + 25, 0, std::to_string(v - v / 2), 4);
    } else if (v > 0) {
      DrawFigure(canvas, options, ax - 30, y, 0, std::to_string(v), 4);
    } else if (v < 0) {
      const std::string text = std::to_string(v);
      // Sign and digits are separate calls, since mode 0 strips the minus. The own column's sign
      // moves 4 pixels left per byte, minus included: 12 for "-57".
      const int32_t signShift = own && !options.pictureDigits ? 4 * int32_t(text.size()) : 0;
      DrawFigure(canvas, options, ax - 30 - signShift, y, 1, text, 3);
      DrawFigure(canvas, options, ax - 30, y, 0, text, 3);
    }
  }
}

void DrawRiseCounters(BattleCanvas& canvas, const FigureOptions& options, const Human& h,
                      int32_t ax, int32_t labelY) {
  static constexpr std::array<int32_t, 4> kLift{45, 30, 10, 10};
  static constexpr std::array<int32_t, 4> kColour{5, 12, 6, 12};
  for (size_t k = 0; k < kLift.size(); ++k) {
    const int32_t age = h.RiseStep[k];
    // Step 0 means the counter is idle. Otherwise it climbs 3 pixels a step from its own lift:
    // counter 0 at step 5 is drawn at labelY - 60.
    if (age == 0) continue;
    DrawFigure(canvas, options, ax - 30, labelY - 3 * age - kLift[k], 0,
               std::to_string(h.RiseValue[k]), kColour[k]);
  }
}
