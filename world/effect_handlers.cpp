/*
 * Turns server payloads into fireworks, gift shows, weather and battle fog. ServerWeather keeps
 * the weather the server ordered, and ApplyServerWeather hands it to SceneWeather only where the
 * map allows that kind. HandleSceneEvent and LeaveBattleWeather work as a pair through
 * SceneCtrl->battleWeatherState: 1 means weather was on before the battle, 2 that it was off, 0
 * that nothing is saved.
 */
#include "world/effect_handlers.h"

#include "base/byte_order.h"
#include "base/now_time.h"
#include "gfx/char_fire.h"
#include "gfx/particle_system.h"
#include "gfx/sound_form.h"
#include "net/game_link.h"
#include "world/battle_link.h"
#include "world/cash_gift.h"
#include "world/moving_pics.h"
#include "world/scene_ctrl.h"
#include "world/weather.h"

namespace {

// 11 bytes, so the text of a kind 2 message starts at offset 11.
constexpr size_t kPointHeadSize = 1 + 4 + 4 + 1 + 1;
constexpr int32_t kFogBattleMap = 645600;

// Rockets of a large firework by its text's length.
int32_t RocketsFor(size_t length) {
  // The length counts bytes, not characters: 40 bytes give 16 rockets.
  return length < 32 ? 8 : length < 64 ? 16 : length < 96 ? 24 : 32;
}

void ApplyServerWeather() {
  if (!SceneWeather) SceneWeather.Create();
  const uint16_t map = SceneCtrl ? SceneCtrl->mapNumber : 0;
  // On a refusing map the scene's weather stays as it was, while ServerWeather keeps the order for
  // a later call.
  if (MapAllowsWeather(map, ServerWeather.kind)) {
    SceneWeather->SetWeather(ServerWeather.kind, ServerWeather.density);
  }
}

}  // namespace

void HandleFireEffect(std::string_view payload) {
  if (payload.empty()) return;
  const uint8_t kind = uint8_t(payload[0]);
  if (kind != 2 && kind != 3) return;
  if (kind == 2 && payload.size() < kPointHeadSize) return;
  const int slot = FreeCharFireSlot();
  // Slot 0 means none is free; leaving here keeps the rockets from starting without their text.
  if (slot == 0) return;
  if (kind == 2) {
    const int32_t x = LoadLeI32(payload.data() + 1), y = LoadLeI32(payload.data() + 5);
    const uint8_t colour = uint8_t(payload[9]);
    if (ParticleSystem) ParticleSystem->StartBurst(x, y, 8, 0);
    StartCharFireShow(slot, 1, x, y, colour, payload.substr(kPointHeadSize));
  } else {
    const OwnManPlace own = Link().OwnMan();
    const std::string_view text = payload.substr(1);
    if (ParticleSystem) ParticleSystem->StartBurst(own.x, own.y, RocketsFor(text.size()), 0);
    StartCharFireShow(slot, 2, own.x, own.y, 5, text);
  }
}

void DispatchMisc184(std::string_view payload) {
  if (payload.empty()) return;
  switch (uint8_t(payload[0])) {
    case 4:
      StartCashGiftShow(payload.substr(1));
      break;
    case 164:
      if (!SceneCtrl) return;
      SceneCtrl->weatherOn = 1;
      if (!SceneWeather) SceneWeather.Create();
      SceneWeather->sceneHasWeather = SceneHasWeather(SceneCtrl->mapNumber) ? 1 : 0;
      break;
    default:
      break;
  }
}

void HandleLightning(std::string_view payload) {
  if (payload.size() < 2) return;
  const uint8_t kind = uint8_t(payload[0]), density = uint8_t(payload[1]);
  // The scale is reversed: 1 is stored as 3 and 3 as 1. Any other value keeps the earlier density.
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
    // Lightning depends on whether the map allows the weather kind already stored, not on anything
    // in this message.
    if (MapAllowsWeather(SceneCtrl ? SceneCtrl->mapNumber : 0, ServerWeather.kind)) {
      PlaySound("lighten", false);
      if (SceneCtrl) {
        SceneCtrl->lightningOn = true;
        SceneCtrl->lightningTime = wb_NowTime;
      }
    }
    return;
  } else if (kind == 7) {
    ServerWeather = {2, 3};
  }
  // Kinds above 7 also get here and apply the stored kind again, with the density just read.
  ApplyServerWeather();
}

void HandleSceneEvent(uint8_t battleKind, int32_t battleMap) {
  if (battleKind == 3 && battleMap >= 5625 && battleMap <= 5640 && SceneCtrl) {
    SceneCtrl->battleWeatherState = SceneCtrl->weatherOn ? 1 : 2;
    if (!SceneWeather) SceneWeather.Create();
    SceneWeather->SetWeather(TB_WeatherManager::kSceneSnow, 3);
  }
  // The MovingFog test keeps a repeated event from setting the flag and creating the fog again.
  if (battleKind == 14 && battleMap == kFogBattleMap && !MovingFog) {
    if (BattleLink) BattleLink->SetFogFlag();
    MovingFog.Create();
  }
}

void LeaveBattleWeather() {
  if (!SceneCtrl) return;
  // With state 0 neither line applies and weatherOn stays as it is. The flag is put back before
  // the update so that the update runs with the restored value.
  if (SceneCtrl->battleWeatherState == 1) SceneCtrl->weatherOn = 1;
  if (SceneCtrl->battleWeatherState == 2) SceneCtrl->weatherOn = 0;
  UpdateSceneWeather(uint16_t(Link().OwnMan().map));
  SceneCtrl->battleWeatherState = 0;
}
