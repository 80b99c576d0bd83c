/*
 * Turns the server's weather message into the shared ServerWeather and passes it to the scene's
 * weather object if the current map allows that kind. Leaving a battle restores the weather switch
 * through a separate path.
 */
#include "world/scene/effects/effect_handlers.h"

#include "base/now_time.h"
#include "gfx/sound_form.h"
#include "ui/ports/men_port.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/weather.h"

namespace {

void ApplyServerWeather() {
  // The weather object is created on first need, even if the map then refuses the kind.
  if (!SceneWeather) SceneWeather.Create();
  const uint16_t map = SceneCtrl ? SceneCtrl->mapNumber : 0;
  if (MapAllowsWeather(map, ServerWeather.kind)) {
    SceneWeather->SetWeather(ServerWeather.kind, ServerWeather.density);
  }
}

}  // namespace

void HandleLightning(std::string_view payload) {
  if (payload.size() < 2) return;
  const uint8_t kind = uint8_t(payload[0]), density = uint8_t(payload[1]);
  // The scale is reversed: 1 becomes 3 and 3 becomes 1. Other values keep the earlier density.
  if (density >= 1 && density <= 3) ServerWeather.density = uint8_t(4 - density);
  static constexpr uint8_t kServerKinds[] = {0, 2, 3, 5, 4, 6};  // by message kinds 0 .. 5
  if (kind == 0) {
    ServerWeather = {0, 0};
    if (SceneCtrl) {
      SceneCtrl->lightningOn = false;
      SceneCtrl->lightningTime = 0;
    }
  } else if (kind <= 5) {
    ServerWeather.kind = kServerKinds[kind];
  } else if (kind == 6) {
    if (MapAllowsWeather(SceneCtrl ? SceneCtrl->mapNumber : 0, ServerWeather.kind)) {
      PlaySound("lighten", false);
      if (SceneCtrl) {
        SceneCtrl->lightningOn = true;
        SceneCtrl->lightningTime = wb_NowTime;
      }
    }
    // Lightning leaves the weather kind alone, so nothing is applied again.
    return;
  } else if (kind == 7) {
    ServerWeather = {2, 3};
  } else {
    return;  // an unknown kind changes the strength alone
  }
  ApplyServerWeather();
}

void LeaveBattleWeather() {
  if (!SceneCtrl) return;
  if (SceneCtrl->battleWeatherState == 1) SceneCtrl->weatherOn = 1;
  if (SceneCtrl->battleWeatherState == 2) SceneCtrl->weatherOn = 0;
  UpdateSceneWeather(uint16_t(Reach<MenPort>().OwnMan().map));
  // Cleared last, because both tests above read it; a second call then leaves weatherOn as it
  // stands.
  SceneCtrl->battleWeatherState = 0;
}
