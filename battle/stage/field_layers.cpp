// The battle field's scene: its ground under everything, its upper element layers over the
// fighters, both at the field's view shifted to the battle area.
#include <utility>
#include <vector>

#include "battle/stage/battle_screen.h"
#include "world/scene/scene_handle.h"

namespace {

// The scene position the field's view shows: the view origin moved to the battle area.
std::pair<int32_t, int32_t> FieldScenePosition(const TLUMEK_Fight& state) {
  return {-state.ViewX - state.AreaShiftX, -state.ViewY - state.AreaShiftY};
}

}  // namespace

void TLUMEK::DrawFieldGround() {
  if (!BattleState || !SceneHandle) return;
  const auto [x, y] = FieldScenePosition(*BattleState);
  FieldDepthElements.clear();
  SceneHandle->DrawScene(x, y, FieldDepthElements);
}

// The plain-ground kinds (5, 11, 13, 15) have no scene elements over their fighters.
void TLUMEK::DrawFieldElements() {
  if (!BattleState || !SceneHandle) return;
  const uint8_t kind = BattleState->BattleKind;
  if (kind == 5 || kind == 11 || kind == 13 || kind == 15) return;
  const auto [x, y] = FieldScenePosition(*BattleState);
  SceneHandle->DrawUpperLayers(x, y);
}
