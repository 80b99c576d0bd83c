// The battle map's scene under and over the fighters: its ground first, its upper element layers
// after them, both at the field's view moved to the battle area.
#include <utility>

#include "battle/stage/battle_screen.h"
#include "battle/stage/field_objects.h"
#include "world/scene/scene_handle.h"

namespace {

// The scene point at the screen's top-left corner.
std::pair<int32_t, int32_t> FieldScenePosition(const TLUMEK_Fight& fight) {
  return {-fight.ViewX - fight.AreaShiftX, -fight.ViewY - fight.AreaShiftY};
}

bool ElementsDrawn(const TLUMEK_Fight& fight) {
  const uint8_t kind = fight.BattleKind;
  if (kind == 5 || kind == 11 || kind == 13 || kind == 15) return false;  // plain-ground kinds
  return !SceneryHidden(fight);
}

}  // namespace

void TLUMEK::DrawFieldGround() {
  if (!BattleState || !SceneHandle) return;
  const auto [x, y] = FieldScenePosition(*BattleState);
  SceneHandle->DrawScene(x, y, BattleState->FieldElements);
}

void TLUMEK::DrawFieldElements() {
  if (!BattleState || !SceneHandle || !ElementsDrawn(*BattleState)) return;
  const auto [x, y] = FieldScenePosition(*BattleState);
  SceneHandle->DrawUpperLayers(x, y);
}
