// Battle kind 8's large objects taken from the loaded battle map's scene elements: each element
// of type code 100..299 becomes the record of its index, anchored at the cell under its ground
// point. (The scene loader refuses a layer of more than 200 elements, so the records suffice.)
#include "battle/stage/large_object_scene.h"

#include "battle/engine/battle_state.h"
#include "battle/stage/diamond_grid.h"
#include "battle/stage/scene_element_place.h"

namespace {

constexpr int32_t kFirstObjectType = 100, kLastObjectType = 299;

}  // namespace

void SetupLargeObjects(TLUMEK_Fight& fight) {
  fight.LargeObjectCount = SceneElementOnScreen(fight, 0).count;
  // The element's screen point holds the view once; the cell is read relative to the view, so a
  // view already moved at loading cannot shift the objects off their cells.
  const DiamondFrame frame{fight.FieldHeight, fight.FieldWidth, fight.ViewY, fight.ViewX};
  for (int32_t i = 0; i < fight.LargeObjectCount; ++i) {
    const SceneElementPlace place = SceneElementOnScreen(fight, i);
    if (place.typeCode < kFirstObjectType || place.typeCode > kLastObjectType) continue;
    const GroundOffset offset =
        LargeObjectGroundOffset(place.typeCode, place.width, place.frameHeight);
    const BattleCell own = ScreenToCell(frame, place.x + offset.x, place.y + offset.y);
    fight.SetupLargeObject(i, place.typeCode, offset, own.row, own.column);
  }
}
