// The headquarters objects of battle kinds 5 and 15 while they fall: the layout drawing shows
// them, and after 20 frames the fall ends; a building without health is destroyed then.
#include <algorithm>
#include <vector>

#include "base/port.h"
#include "battle/stage/battle_screen.h"
#include "ui/ports/housing_port.h"

namespace {

constexpr size_t kLayoutListLimit = 2500;
// kFalling is a FireState value, the other two are State values, so the equal 2s never meet in one
// field.
constexpr uint8_t kFalling = 2, kStanding = 0, kDestroyed = 2;
constexpr uint8_t kFallFrames = 20;
constexpr int32_t kObjectSquareReach = 3;  // the 7 x 7 square around the anchor

}  // namespace

// Draws the object once at each of its anchor cells inside the clipped square, whose bottom and
// right bounds are inclusive. An index outside the battle objects, or no battle, draws nothing.
void TLUMEK::DrawObjectCells(int32_t object) {
  if (!BattleState || object < 0 || object >= kBattleObjects) return;
  const TLUMEK_Fight& fight = *BattleState;
  const BattleObject& o = fight.BattleObjects[size_t(object)];
  const TLUMEK_Fight::CellSquare square = fight.ClippedSquare(o.Row, o.Col, kObjectSquareReach);
  for (int32_t row = square.top; row <= square.bottom; ++row) {
    for (int32_t column = square.left; column <= square.right; ++column) {
      if (!fight.IsObjectAnchorCell(object, row, column)) continue;
      const CellRecord& cell = fight.CellRecordAt(row, column);
      Reach<HousingPort>().DrawHeadquartersObject(object, cell.PixelX, cell.PixelY);
    }
  }
}

void TLUMEK::DrawFallingObjects() {
  if (!BattleState) return;
  TLUMEK_Fight& fight = *BattleState;
  if (fight.BattleKind != 5 && fight.BattleKind != 15) return;
  HousingPort& layout = Reach<HousingPort>();
  // The list is held as an own copy, so the layout calls in the loop cannot disturb the walk.
  // Entries past the limit are neither drawn nor advanced.
  const std::vector<HeadquartersListEntry> list = layout.HeadquartersObjectList();
  const size_t count = std::min(list.size(), kLayoutListLimit);
  for (size_t i = 0; i < count; ++i) {
    const int32_t object = list[i].object;
    if (object < 0 || object >= kBattleObjects) continue;  // names no battle object
    BattleObject& o = fight.BattleObjects[size_t(object)];
    if (o.FireState != kFalling || o.State != kStanding) continue;
    layout.DrawHeadquartersObject(object, fight.ViewX, fight.ViewY);
    DrawObjectCells(object);
    ++o.AnimFrame;
    // The layout's frame is set by list position i, while the drawing and state calls take the
    // battle object's index; the two must not be mixed up.
    layout.SetHeadquartersObjectFrame(int32_t(i), o.AnimFrame);
    // The count has already been raised, so a fall starting at 0 ends on the pass that makes it
    // 21. Clearing FireState then keeps later passes from picking the object up; one with health
    // left stays standing.
    if (o.AnimFrame <= kFallFrames) continue;
    o.FireState = 0;
    if (o.Health < 1) {
      o.State = kDestroyed;
      layout.SetObjectState(object, kDestroyed, object);
    }
  }
}
