/*
 * Lays out the zone before settling the own man, so he is placed on the new map's grid; without a
 * layout neither function does anything.
 */
#include "features/housing/layout/zone_entry.h"

#include "features/housing/layout/layout_entry.h"
#include "features/housing/layout/zone_layout.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kZoneSceneMode = 6;

}  // namespace

void EnterZoneMap(uint16_t map) {
  if (!ZoneLayout) return;
  ZoneLayout->SetupZoneMap(map);
  SettleOwnManOnLayout(*ZoneLayout);
}

void ReloadZoneAfterBattle() {
  if (!ZoneLayout) return;
  if (SceneCtrl) SceneCtrl->sceneMode = kZoneSceneMode;
  EnterZoneMap(OwnManMap());
}
