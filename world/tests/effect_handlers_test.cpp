/*
 * Feeds hand-built server messages and scene event numbers to the effect handlers and checks the
 * globals they change: firework slots, particles, gift shows, weather and fog. The fixture makes
 * the scene and the particle system beforehand; the firework slots, the weather manager, the gift
 * show and the fog appear only once a handler makes them. The own man's place and the battle's
 * state come from substituted links, so no server or battle is needed. All of it is global state,
 * so it is freed or reset after each test.
 */
#include "world/effect_handlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "base/now_time.h"
#include "gfx/char_fire.h"
#include "gfx/particle_system.h"
#include "gfx/tests/picture_fixtures.h"
#include "net/game_link.h"
#include "tests/support/bytes.h"
#include "world/battle_link.h"
#include "world/cash_gift.h"
#include "world/moving_pics.h"
#include "world/scene_ctrl.h"
#include "world/weather.h"

namespace {

struct OwnManAt final : NetGameLink {
  // The map is the same 1400 that SetUp gives the scene; (3000, 2500) is the point from which the
  // own man's fireworks are placed.
  OwnManPlace OwnMan() const override { return {7, 1400, 3000, 2500}; }
};

struct FogBattle final : WorldBattleLink {
  bool BattleRunning() const override { return true; }
  // Counted rather than just noted, so that a second fog event raising the flag again would show.
  void SetFogFlag() override { ++fogFlags; }
  int fogFlags = 0;
};

// A firework at a point: sub-code 2, x and y in four bytes each, the colour, a zero byte, then the
// text, which runs to the end of the payload without a length.
std::string FireAt(int32_t x, int32_t y, uint8_t colour, const std::string& text) {
  return Bytes().U8(2).I32(x).I32(y).U8(colour).U8(0).Raw(text).str();
}

// The game scene with its particle system, on map 1400; no fonts are loaded, so the fireworks
// have no sparks, which the handlers do not need.
class EffectHandlersTest : public picture_fixtures::PictureFolderTest {
 protected:
  void SetUp() override {
    SceneCtrl.Create().mapNumber = 1400;
    ParticleSystem.Create();
    GameLink.Adopt(std::make_unique<OwnManAt>());
    ServerWeather = {};
    wb_NowTime = 30000;
  }
  void TearDown() override {
    FreeAllGlobals();
    // Set back by hand on both sides of a test, so that no weather of one test reaches the next.
    ServerWeather = {};
    wb_NowTime = 0;
  }
};

TEST_F(EffectHandlersTest, AFireworkAtAPointTakesTheFirstFreeSlot) {
  HandleFireEffect(FireAt(500, 600, 4, "HAPPY"));
  ASSERT_TRUE(CharFireSlots);
  const TVorn_LetCharFire& show = *CharFireSlots->Shows[0];
  EXPECT_EQ(show.Type, 1);
  EXPECT_EQ(show.Colour, 4);
  // The show's origin lies up and left of the sent point: (500, 600) becomes (315, 340).
  EXPECT_EQ(show.OriginX, 500 - 185);
  EXPECT_EQ(show.OriginY, 600 - 260);
  EXPECT_EQ(CharFireSlots->TextLength[0], 5);
  EXPECT_TRUE(CharFireSlots->Running);
  EXPECT_EQ(ParticleSystem->Count(), 8u);
  // The first show still holds slot 0, so this one must land in slot 1.
  HandleFireEffect(FireAt(1, 2, 1, "B"));
  EXPECT_TRUE(CharFireSlots->Shows[1]);
}

TEST_F(EffectHandlersTest, AFireworkOverTheOwnManIsLargeWithRocketsByItsLength) {
  // Eight rockets, and eight more for each full 32 bytes of text: 31 bytes give 8, 32 give 16, 64
  // give 24. The 120-byte case is there for the stored length, which stops at 96.
  const std::pair<size_t, uint32_t> cases[] = {{31, 8},  {32, 16}, {63, 16}, {64, 24},
                                               {95, 24}, {96, 32}, {120, 32}};
  for (const auto& [length, rockets] : cases) {
    ParticleSystem->Clear();
    // Without freeing the slots, the next show would take a later slot and the checks on slot 0
    // would read the old one.
    CharFireSlots.Free();
    HandleFireEffect("\x03" + std::string(length, 'A'));
    EXPECT_EQ(ParticleSystem->Count(), rockets) << length;
    const TVorn_LetCharFire& show = *CharFireSlots->Shows[0];
    EXPECT_EQ(show.Type, 2);
    EXPECT_EQ(show.Colour, 5);
    EXPECT_EQ(show.OriginX, 3000 - 250);
    EXPECT_EQ(show.OriginY, 2500 - 300);
    EXPECT_EQ(CharFireSlots->TextLength[0], int32_t(std::min<size_t>(length, 96)));
  }
}

TEST_F(EffectHandlersTest, WithEverySlotTakenOrTooShortAMessageNothingStarts) {
  // Only the sub-code and x, with y missing. The explicit length is needed because the zero bytes
  // would otherwise end the string after two bytes.
  HandleFireEffect(std::string("\x02\x01\x00\x00\x00", 5));
  EXPECT_EQ(ParticleSystem->Count(), 0u);
  // Ten shows of eight rockets each fill the ten slots and give the 80 particles.
  for (int i = 0; i < 10; ++i) HandleFireEffect(FireAt(1, 1, 1, "x"));
  EXPECT_EQ(ParticleSystem->Count(), 80u);
  HandleFireEffect(FireAt(1, 1, 1, "x"));
  HandleFireEffect("\x03Z");
  EXPECT_EQ(ParticleSystem->Count(), 80u) << "no rockets without a slot";
  // Nothing is checked after these two; they only have to return.
  HandleFireEffect("\x01");
  HandleFireEffect("");
}

TEST_F(EffectHandlersTest, TheServerSwitchesWeatherOnForThePlayer) {
  SceneCtrl->mapNumber = 1000;
  DispatchMisc184("\xA4");
  EXPECT_EQ(SceneCtrl->weatherOn, 1);
  ASSERT_TRUE(SceneWeather);
  EXPECT_EQ(SceneWeather->sceneHasWeather, 1);
  EXPECT_EQ(SceneWeather->kind, 0) << "the snow starts from the manager's run";
  // The same message on a map without weather clears the scene's flag again, so the answer depends
  // on the map and not on the message alone.
  SceneCtrl->mapNumber = 1;
  DispatchMisc184("\xA4");
  EXPECT_EQ(SceneWeather->sceneHasWeather, 0);
}

TEST_F(EffectHandlersTest, AGiftShowStartsFromItsSubCode) {
  DispatchMisc184(Bytes().U8(4).U8(1).U16(9).U16(100).U16(700).str());
  ASSERT_TRUE(CashGiftShow);
  EXPECT_EQ(CashGiftShow->Count, 1);
}

TEST_F(EffectHandlersTest, ASnowBattleHoldsTheWeatherUntilItEnds) {
  // With the player's weather off, the battle still snows; leaving must bring back the off state.
  SceneCtrl->weatherOn = 0;
  HandleSceneEvent(3, 5630);
  EXPECT_EQ(SceneCtrl->battleWeatherState, 2);
  ASSERT_TRUE(SceneWeather);
  EXPECT_EQ(SceneWeather->kind, 1);
  EXPECT_EQ(SceneWeather->particles.size(), 700u);
  LeaveBattleWeather();
  EXPECT_EQ(SceneCtrl->battleWeatherState, 0);
  EXPECT_EQ(SceneCtrl->weatherOn, 0);
  EXPECT_EQ(SceneWeather->kind, 0) << "switched off: the snow stops and the manager stays";

  SceneCtrl->weatherOn = 1;
  HandleSceneEvent(3, 5625);
  EXPECT_EQ(SceneCtrl->battleWeatherState, 1);
  // Changed during the battle on purpose: leaving has to restore the 1 held when the battle began,
  // not keep the present value.
  SceneCtrl->weatherOn = 0;
  SceneCtrl->gameHour = 0;
  LeaveBattleWeather();
  EXPECT_EQ(SceneCtrl->weatherOn, 1) << "restored";
  ASSERT_TRUE(SceneWeather);
  EXPECT_EQ(SceneWeather->kind, 1) << "the own man's map 1400 has heavy scene snow";

  // Freed first, so that a manager made by either of the next two events would be noticed. Neither
  // the number 5641 nor event 2 may start battle weather.
  SceneWeather.Free();
  HandleSceneEvent(3, 5641);
  HandleSceneEvent(2, 5630);
  EXPECT_FALSE(SceneWeather);
}

TEST_F(EffectHandlersTest, TheFogComesOnceForItsBattle) {
  FogBattle& battle = BattleLink.Adopt(std::make_unique<FogBattle>());
  // One more than the fog battle's number, so it must do nothing.
  HandleSceneEvent(14, 645601);
  EXPECT_FALSE(MovingFog);
  HandleSceneEvent(14, 645600);
  ASSERT_TRUE(MovingFog);
  Tmev_MovingPic* fog = MovingFog.get();
  HandleSceneEvent(14, 645600);
  // The same pointer shows that the running fog was kept and not made anew.
  EXPECT_EQ(MovingFog.get(), fog);
  EXPECT_EQ(battle.fogFlags, 1);
}

// Random payloads for the effect messages: no crash, no read outside the payload.
TEST_F(EffectHandlersTest, RandomPayloads) {
  // A fixed seed, so a failing round can be repeated.
  std::mt19937 rng(12);
  for (int round = 0; round < 400; ++round) {
    std::string payload(rng() % 24, '\0');
    for (char& c : payload) c = char(rng());
    // About half the payloads get a first byte from 0 to 7, because a purely random byte would
    // seldom hit a sub-code the handlers know.
    if (!payload.empty() && rng() % 2) payload[0] = char(rng() % 8);
    HandleFireEffect(payload);
    HandleLightning(payload);
    DispatchMisc184(payload);
    // Frees the firework slots now and then; once all ten were taken, later rounds would no longer
    // reach the code that starts a show.
    if (round % 50 == 0) {
      CharFireSlots.Free();
      ParticleSystem->Clear();
      CashGiftShow.Free();
    }
  }
}

}  // namespace
