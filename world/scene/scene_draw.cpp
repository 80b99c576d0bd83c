// The scene's drawing into the frame picture, by scene mode, and its overlays.
#include "base/shared_random.h"
#include "gfx/char_fire.h"
#include "gfx/particle_system.h"
#include "gfx/pixel_routines.h"
#include "gfx/sprites/frame_pics.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/skills_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/effects/effect_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/moving_pics.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"
#include "world/scene/weather.h"
#include "world/skills/cooperate_light.h"

namespace {

constexpr uint32_t kPlainFill = 64;

bool ShowsMapWithMen(uint8_t mode) {
  return mode == 0 || mode == 1 || mode == 6 || mode == 8;
}

// Light editing (10) shows a self-created art's light preview, light building (11) its builder.
bool IsLightStage(uint8_t mode) {
  return mode == 10 || mode == 11;
}

// Battles on a plain ground: kinds 11, 13, 15 and 19, and kind 12 on maps 9601 to 9603.
bool PlainBattle() {
  if (!BattleRunning()) return false;
  const uint8_t kind = Reach<BattlePort>().BattleKind();
  const int32_t map = Reach<BattlePort>().BattleMap();
  return kind == 11 || kind == 13 || kind == 15 || kind == 19 ||
         (kind == 12 && map >= 9601 && map <= 9603);
}

}  // namespace

uint32_t Twb_SceneCtrl::FillColour() const {
  if (sceneMode == 3 || IsLightStage(sceneMode) || PlainBattle()) return kPlainFill;
  return backgroundColour;
}

void Twb_SceneCtrl::Draw() {
  // 1. The fill of the frame, patterned while the own role wears something in slot 9; the
  // light layer starts neutral. The rows a normal map's ground covers first are left to it.
  if (FramePic) {
    const bool patterned = wb_Role1 && wb_Role1->equip[9].id != 0;
    if (patterned) {
      MmxFillRowsDithered(FramePic->Pixels, uint16_t(backgroundColour), kFramePicHeight);
    } else {
      const int32_t covered =
          MapCtrl && ShowsMapWithMen(sceneMode) ? MapCtrl->RowsGroundCovers() : 0;
      MmxFillRows(FramePic->Pixels + size_t(covered) * kFrameRowPixels, uint16_t(FillColour()),
                  kFramePicHeight - covered);
    }
  }
  if (MaskLayerPic) MaskLayerPic->MakeNeutral();
  // 2. The timed item effects count down.
  if (EffectManager) EffectManager->Tick();
  // 3. What the scene mode shows.
  const int32_t viewX = MapCtrl ? MapCtrl->ViewX : 0, viewY = MapCtrl ? MapCtrl->ViewY : 0;
  if (sceneMode == 2) {
    Reach<BattleStagePort>().DrawBattle();
    // A battle draws the scene weather only while it holds it (the snow of the kind-3 battles).
    if (battleWeatherState != 0 && SceneWeather) SceneWeather->Run();
    DrawCooperateLight();  // over the battle
  } else if (ShowsMapWithMen(sceneMode) || sceneMode == 12) {
    if (MapCtrl) MapCtrl->DrawScene();
    if (SceneWeather) SceneWeather->Run();
    DrawEventEffects(viewX, viewY);
  } else if (sceneMode == 3) {
    DrawMiniGame();
  } else if (sceneMode == 4) {
    DrawDiceGame();
  } else if (IsLightStage(sceneMode)) {
    Reach<SkillsPort>().DrawLightStage(sceneMode);
  }
  // The ship builder and the layout editors draw here.
  if (sceneMode == 5) Reach<SeaPort>().DrawShipyard();
  if (sceneMode == 9) Reach<HousingPort>().DrawHomeEditing();
  if (sceneMode == 7) Reach<HousingPort>().DrawZoneEditing();
}

void Twb_SceneCtrl::DrawOverlays() {
  if (IsLightStage(sceneMode)) Reach<SkillsPort>().DrawLightStageTexts(sceneMode);
  if (!ShowsMapWithMen(sceneMode)) return;
  // 1. The map control's overlay layers.
  if (MapCtrl) {
    MapCtrl->DrawOverlays();
    MapCtrl->DrawManIcons();
  }
  // 2. The labels of sold plots and house names on a village or town map, the hovered house's.
  const int32_t viewX = MapCtrl ? MapCtrl->ViewX : 0, viewY = MapCtrl ? MapCtrl->ViewY : 0;
  if (HomeHandle && homeMap) {
    HomeHandle->DrawSoldPlots(viewX, viewY);
    HomeHandle->DrawHouseNames(viewX, viewY);
  }
  if (HomeHandle && HomeHandle->HouseHovered) HomeHandle->DrawHoveredHouse(viewX, viewY);
  // 3. The label of the object under the mouse.
  if (MapCtrl) MapCtrl->DrawHoveredLabel();
  // 4. The projectiles come before the particles: the ships' cannon shots, then the thrown ones.
  Reach<SeaPort>().DrawBoatShots(viewX, viewY);
  Reach<SeaPort>().DrawAmmu(viewX, viewY);
  if (ParticleSystem) ParticleSystem->Draw(viewX, viewY);
}

void Twb_SceneCtrl::ShowFireworkText(int32_t x, int32_t y, std::string_view text) {
  const int slot = FreeCharFireSlot();
  if (slot == 0) return;
  if (ParticleSystem) ParticleSystem->StartBurst(x, y, 8, 0);
  StartCharFireShow(slot, 1, x, y, uint8_t(1 + SharedRandom(6)), text);
}
