/*
 * Feeds random bytes to HandleLightning while a scene, a particle system and a fixed place for the
 * own man exist. There are no expectations: the test passes by getting through its rounds.
 */
#include "world/scene/effects/effect_handlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "base/now_time.h"
#include "gfx/particle_system.h"
#include "gfx/tests/picture_fixtures.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/men_port.h"
#include "world/scene/map/cash_gift.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/weather.h"

namespace {

struct OwnManAt final : public MenPort {
  OwnManPlace OwnMan() const override { return {7, 1400, 3000, 2500}; }
};

// The game scene with its particle system, on map 1400.
class EffectHandlersTest : public picture_fixtures::PictureFolderTest {
 protected:
  void SetUp() override {
    SceneCtrl.Create().mapNumber = 1400;
    ParticleSystem.Create();
    LayerAnswer<MenPort>(std::make_unique<OwnManAt>());
    ServerWeather = {};
    wb_NowTime = 30000;
  }
  void TearDown() override {
    FreeAllGlobals();
    ServerWeather = {};
    wb_NowTime = 0;
  }
};

// Random payloads for the effect messages: no crash, no read outside the payload.
TEST_F(EffectHandlersTest, RandomPayloads) {
  // The fixed seed replays the same 400 payloads, of 0 to 23 bytes, on each run.
  std::mt19937 rng(12);
  for (int round = 0; round < 400; ++round) {
    std::string payload(rng() % 24, '\0');
    for (char& c : payload) c = char(rng());
    // About half of the non-empty payloads start with 0 to 7, which a random byte would hit just
    // once in 32 times.
    if (!payload.empty() && rng() % 2) payload[0] = char(rng() % 8);
    HandleLightning(payload);
    if (round % 50 == 0) {
      CashGiftShow.Free();
    }
  }
}

}  // namespace
