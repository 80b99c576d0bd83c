/*
 * Checks the weather particles end to end: server messages passed to HandleLightning, the
 * manager's building, moving and drawing, and the map and hour rules that start or stop scene
 * snow. The fixture supplies a scene, a map view and a fixed clock, and time moves only when a
 * test adds to wb_NowTime, so periods can be reckoned in whole frames. Particle values are random,
 * so the tests assert ranges, counts and relations, or overwrite the fields they need. The scene,
 * the manager and the server weather are globals, which is why the fixture resets them around each
 * test.
 */
#include "world/scene/weather.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/sound_form.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/tests/picture_fixtures.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/effects/effect_handlers.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

using namespace picture_fixtures;

// The map number lies inside 5633 to 5640, where snow falls faster, and stays writable so that a
// test can step just outside that range while the battle goes on.
struct KindThreeBattle final : public BattlePort {
  int32_t map = 5636;
  bool BattleRunning() const override { return true; }
  int32_t BattleKind() const override { return 3; }
  int32_t BattleMap() const override { return map; }
};

// A scene on map 1400 (every weather allowed, heavy scene snow) at hour 0, the view at
// (1000, 2000); the weather archives do not exist and are made empty.
class WeatherTest : public PictureFolderTest {
 protected:
  void SetUp() override {
    Twb_SceneCtrl& scene = SceneCtrl.Create();
    scene.mapNumber = 1400;
    Twb_MapCtrl& map = MapCtrl.Create();
    map.ViewX = 1000;
    map.ViewY = 2000;
    ServerWeather = {};
    wb_NowTime = 100000;
  }
  void TearDown() override {
    FreeAllGlobals();
    ServerWeather = {};
    LastSoundName.clear();
    wb_NowTime = 0;
  }

  // Reuses the manager if there is one, so a second call in a test returns the same object with
  // new particles, and references to earlier particles no longer hold.
  static TB_WeatherManager& Manager(uint8_t kind, uint8_t density) {
    TB_WeatherManager& m = SceneWeather ? *SceneWeather : SceneWeather.Create();
    m.SetWeather(kind, density);
    return m;
  }
};

// The message's density counts the other way from the manager's: 1 becomes 3 (700 flakes), 2 stays
// 2 (400) and 3 becomes 1 (200), that is, 4 less the byte.
TEST_F(WeatherTest, TheServerDensityIsTurnedRound) {
  const std::pair<uint8_t, size_t> cases[] = {{1, 700}, {2, 400}, {3, 200}};
  for (const auto& [serverDensity, flakes] : cases) {
    const char payload[] = {1, char(serverDensity)};
    HandleLightning(std::string_view(payload, 2));
    ASSERT_TRUE(SceneWeather);
    EXPECT_EQ(SceneWeather->kind, 2);
    EXPECT_EQ(SceneWeather->particles.size(), flakes) << int(serverDensity);
  }
}

// ServerWeather keeps the translated kind even on a map that refuses it, while the manager there
// ends with kind 0. On map 1000, message kind 1 is stored as 2 (snow) but nothing falls.
TEST_F(WeatherTest, TheServerKindsAndWhereTheyFall) {
  struct Case {
    uint16_t map;
    uint8_t kind;
    uint8_t serverKind;
    uint8_t weatherKind;  // of the scene's manager afterwards
  };
  const Case cases[] = {
      {1400, 1, 2, 2}, {1400, 2, 3, 3}, {1400, 3, 5, 5}, {1400, 4, 4, 4}, {1400, 5, 6, 6},
      {1400, 7, 2, 2}, {1000, 2, 3, 3}, {1000, 1, 2, 0},  // 1000 allows every kind but snow
      {1, 2, 3, 0},                                       // a map without weather
  };
  for (const Case& c : cases) {
    // Without this the manager of the previous case would satisfy the check that the message
    // itself creates one.
    SceneWeather.Free();
    SceneCtrl->mapNumber = c.map;
    const char payload[] = {char(c.kind), 2};
    HandleLightning(std::string_view(payload, 2));
    EXPECT_EQ(ServerWeather.kind, c.serverKind) << int(c.kind);
    ASSERT_TRUE(SceneWeather) << "made even where nothing falls";
    EXPECT_EQ(SceneWeather->kind, c.weatherKind) << c.map << " " << int(c.kind);
  }
  EXPECT_EQ(ServerWeather.density, 2);
  HandleLightning(std::string_view("\x07\x01", 2));
  EXPECT_EQ(ServerWeather.density, 3);
  // The length is given because the first byte is zero and would end a plain C string. Kind 0
  // clears the density as well, whatever the second byte says.
  HandleLightning(std::string_view("\x00\x01", 2));
  EXPECT_EQ(ServerWeather.kind, 0);
  EXPECT_EQ(ServerWeather.density, 0);
}

// Message kind 6 is lightning, which leaves the stored kind and density alone. It depends on the
// stored weather being allowed on the map: snow is refused on 1000, so there is neither sound nor
// flash, and accepted on 1400. Message kind 0 switches the flash off.
TEST_F(WeatherTest, LightningSoundsOnlyWhereTheServerWeatherMayFall) {
  std::array<std::string, 7> names{};
  for (size_t i = 0; i < names.size(); ++i) names[i] = "sound" + std::to_string(i) + ".mrg";
  SoundForm.Create(names, nullptr).ToggleEffects();
  ServerWeather = {2, 3};
  SceneCtrl->mapNumber = 1000;  // no snow here
  HandleLightning(std::string_view("\x06\x01", 2));
  EXPECT_EQ(LastSoundName, "");
  EXPECT_FALSE(SceneCtrl->lightningOn);
  EXPECT_EQ(ServerWeather.density, 3);
  SceneCtrl->mapNumber = 1400;
  HandleLightning(std::string_view("\x06\x02", 2));
  EXPECT_EQ(LastSoundName, "LIGHTEN");
  EXPECT_TRUE(SceneCtrl->lightningOn);
  EXPECT_FALSE(SceneWeather) << "lightning changes no weather";
  HandleLightning(std::string_view("\x00\x00", 2));
  EXPECT_FALSE(SceneCtrl->lightningOn);
}

TEST_F(WeatherTest, FlakesWrapAroundTheView) {
  TB_WeatherManager& m = Manager(2, 2);
  TB_WeatherElement flake = m.particles[0];
  flake.landed = 0;
  // A start time equal to now makes the fall progress 0, so Update neither begins a new fall nor
  // moves baseY, and only the wrapping can change the base.
  flake.startTime = wb_NowTime;
  struct Case {
    int32_t baseX, baseY, wrappedX, wrappedY;
  };
  // The view is at (1000, 2000): x must stay within 800 .. 2000, y not above 1800.
  const Case cases[] = {{2001, 2100, 801, 2100},
                        {799, 2100, 1999, 2100},
                        {1500, 1799, 1500, 2599},
                        {2000, 1800, 2000, 1800},
                        {800, 1800, 800, 1800}};
  for (const Case& c : cases) {
    TB_WeatherElement e = flake;
    e.baseX = c.baseX;
    e.baseY = c.baseY;
    m.Update(e);
    EXPECT_EQ(e.baseX, c.wrappedX) << c.baseX;
    EXPECT_EQ(e.baseY, c.wrappedY) << c.baseY;
  }
}

TEST_F(WeatherTest, LightSnowUsesTwoRowsAndLandsBelow350) {
  TB_WeatherManager& m = Manager(2, 1);
  ASSERT_EQ(m.particles.size(), 200u);
  std::set<uint8_t> rows;
  for (const TB_WeatherElement& e : m.particles) rows.insert(e.row);
  EXPECT_EQ(rows, (std::set<uint8_t>{0, 1}));
  int landings = 0;
  // 400 frames of 20 ms are needed because landing is a one in fifty chance per update once a
  // flake is below the line. Many flakes already start below it, as they are spread down to 599
  // under the view's top.
  for (int frame = 0; frame < 400; ++frame) {
    wb_NowTime += 20;
    for (TB_WeatherElement& e : m.particles) {
      // Update moves the flake and sets landed in the same call, so the drawn position read
      // afterwards is the one the landing was decided on.
      const uint8_t landed = e.landed;
      m.Update(e);
      if (!landed && e.landed) {
        ++landings;
        EXPECT_GT(e.drawnY - 2000, 350);
      }
    }
  }
  EXPECT_GT(landings, 0);
}

// These kinds have a sway table filled with 1, so the full sway is added at every moment of the
// fall. Five frames take 100 ms, less than the shortest landing period of 200, so no particle is
// yet put back at the top, where drawnX would equal baseX without the sway.
TEST_F(WeatherTest, RainAndOtherStraightKindsAreDrawnSwayToTheRight) {
  for (uint8_t kind : {3, 7, 8, 9}) {
    TB_WeatherManager& m = Manager(kind, 2);
    for (int frame = 0; frame < 5; ++frame) {
      wb_NowTime += 20;
      m.Tick();
      for (const TB_WeatherElement& e : m.particles) {
        if (!e.landed) {
          EXPECT_EQ(e.drawnX, e.baseX + e.sway) << int(kind);
        }
      }
    }
  }
}

// The cut of 3000 applies only to periods above 3000: 3400 becomes 400, and the second update
// leaves 400 as it is. On map 5632, one below the range, 3400 stays.
TEST_F(WeatherTest, AKindThreeBattleOnTheSnowMapsCutsTheFallPeriod) {
  TB_WeatherManager& m = Manager(2, 2);
  TB_WeatherElement e = m.particles[0];
  e.fallPeriod = 3400;
  e.startTime = wb_NowTime;
  KindThreeBattle& battle = LayerAnswer<BattlePort>(std::make_unique<KindThreeBattle>());
  RelayBattle(battle);
  m.Update(e);
  EXPECT_EQ(e.fallPeriod, 400u);
  m.Update(e);
  EXPECT_EQ(e.fallPeriod, 400u);
  e.fallPeriod = 3400;
  battle.map = 5632;
  m.Update(e);
  EXPECT_EQ(e.fallPeriod, 3400u);
}

// Density 0 is accepted for pieces because their number is fixed at 200. They wait inactive until
// a burst wakes one group of 100, and group 2 is the indexes 100 to 199.
TEST_F(WeatherTest, PiecesBurstByGroups) {
  TB_WeatherManager& m = Manager(10, 0);
  ASSERT_EQ(m.particles.size(), 200u);
  EXPECT_TRUE(std::none_of(m.particles.begin(), m.particles.end(),
                           [](const TB_WeatherElement& e) { return e.active; }));
  m.Burst(2, 325, 287);
  for (size_t i = 0; i < 200; ++i) {
    EXPECT_EQ(m.particles[i].active, i >= 100) << i;
    if (i >= 100) {
      EXPECT_GE(m.particles[i].baseX, 325);
      EXPECT_LT(m.particles[i].baseX, 475);
      EXPECT_LE(m.particles[i].baseY, 287);
      EXPECT_GT(m.particles[i].baseY, 287 - 70);
    }
  }
  // Groups are counted from 1 and there are two: group 3 would begin at index 200, past the end,
  // and group 0 is refused, so neither call wakes a piece.
  m.Burst(3, 0, 0);
  m.Burst(0, 0, 0);
  // A piece plays columns 0 to 5 and goes out, at the latest once it has fallen off the screen.
  std::set<uint8_t> columns;
  // 20 seconds are enough for the slowest piece: it falls 60 pixels in at most about 1.6 seconds
  // and needs some 380 pixels to leave the screen, about seven falls.
  for (int frame = 0; frame < 1000; ++frame) {
    wb_NowTime += 20;
    m.Tick();
    for (size_t i = 100; i < 200; ++i) {
      columns.insert(m.particles[i].column);
      if (m.particles[i].active) {
        EXPECT_LE(m.particles[i].drawnY, 600);
      }
    }
  }
  const std::set<uint8_t> all{0, 1, 2, 3, 4, 5};
  EXPECT_TRUE(std::includes(all.begin(), all.end(), columns.begin(), columns.end()));
  // Only the first columns are required. A fall shorter than the animation resets the start time
  // they share, so a piece may begin again at column 0 before it reaches the later ones.
  EXPECT_TRUE(columns.count(0) && columns.count(1) && columns.count(2));
  EXPECT_TRUE(std::none_of(m.particles.begin(), m.particles.end(),
                           [](const TB_WeatherElement& e) { return e.active; }));
  TB_WeatherManager& snow = Manager(2, 2);
  const int32_t x = snow.particles[0].baseX;
  snow.Burst(1, 0, 0);
  EXPECT_EQ(snow.particles[0].baseX, x) << "only pieces burst";
}

// The two ways of stopping differ: with the switch off the manager is kept and emptied, with the
// switch on it is freed because the map or the hour has no scene snow.
TEST_F(WeatherTest, AMapWithoutWeatherFreesOrEmptiesTheManager) {
  SceneCtrl->gameHour = 0;
  Manager(2, 2);
  SceneCtrl->weatherOn = 0;
  UpdateSceneWeather(1);
  ASSERT_TRUE(SceneWeather);
  EXPECT_EQ(SceneWeather->kind, 0);
  EXPECT_TRUE(SceneWeather->particles.empty());
  SceneCtrl->weatherOn = 1;
  UpdateSceneWeather(1);
  EXPECT_FALSE(SceneWeather);
  UpdateSceneWeather(2000);  // heavy scene snow there at hour 0
  ASSERT_TRUE(SceneWeather);
  EXPECT_EQ(SceneWeather->kind, 1);
  EXPECT_EQ(SceneWeather->particles.size(), 700u);
  SceneCtrl->gameHour = 2;
  UpdateSceneWeather(2000);
  EXPECT_FALSE(SceneWeather) << "not a weather hour";
}

TEST_F(WeatherTest, RunStartsAndStopsTheSceneSnow) {
  TB_WeatherManager& m = Manager(0, 2);
  // Run reads this flag rather than asking the map table, and ChangeMapWeather, which sets it, is
  // not called here.
  m.sceneHasWeather = 1;
  SceneCtrl->weatherOn = 1;
  SceneCtrl->mapNumber = 66;  // light scene snow
  m.Run();
  EXPECT_EQ(m.kind, 1);
  EXPECT_EQ(m.particles.size(), 200u);
  // Hour 3 is no weather hour and remains set to the end, so each of the next runs would stop the
  // snow but for the one condition it tries.
  SceneCtrl->gameHour = 3;
  SceneCtrl->sceneMode = 3;
  m.Run();
  EXPECT_EQ(m.kind, 1) << "a mini-game keeps its snow";
  SceneCtrl->sceneMode = 0;
  SceneCtrl->battleWeatherState = 2;
  m.Run();
  EXPECT_EQ(m.kind, 1) << "a battle holds the weather";
  SceneCtrl->battleWeatherState = 0;
  m.Run();
  EXPECT_EQ(m.kind, 0);
}

TEST_F(WeatherTest, TheMapTables) {
  struct Case {
    uint16_t map;
    uint8_t density;
    bool snowAllowed, rainAllowed;
  };
  // Many rows sit on the edge of a range: 24 is the last map of its range and 25 is outside, and
  // 9522 still has scene snow while 9524 only allows rain. The tables are independent: 1306 has
  // scene snow yet allows neither server kind, and 3202 is the reverse.
  const Case cases[] = {{20, 2, false, false},   {24, 2, false, false},  {25, 0, false, false},
                        {66, 1, false, true},    {1000, 2, false, true}, {1306, 1, false, false},
                        {1400, 3, true, true},   {3202, 0, true, true},  {9522, 1, false, true},
                        {9524, 0, false, true},  {10105, 0, true, true}, {22007, 0, false, true},
                        {22006, 2, false, true}, {5301, 0, false, true}, {5303, 0, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(SceneWeatherDensity(c.map), c.density) << c.map;
    EXPECT_EQ(SceneHasWeather(c.map), c.density != 0) << c.map;
    EXPECT_EQ(MapAllowsWeather(c.map, 2), c.snowAllowed) << c.map;
    EXPECT_EQ(MapAllowsWeather(c.map, 3), c.rainAllowed) << c.map;
  }
  for (uint8_t hour = 0; hour < 12; ++hour) {
    SceneCtrl->gameHour = hour;
    EXPECT_EQ(IsWeatherHour(), hour <= 1 || (hour >= 5 && hour <= 7) || hour == 11) << int(hour);
  }
}

TEST_F(WeatherTest, KindsOutsideTheTableAndBadDensities) {
  TB_WeatherManager& m = Manager(2, 2);
  // The kind is stored before the density is checked, so the manager says 3 while its 400
  // particles still carry kind 2.
  m.SetWeather(3, 0);
  EXPECT_EQ(m.kind, 3);
  EXPECT_EQ(m.particles.size(), 400u) << "the old flakes stay";
  m.SetWeather(12, 2);
  EXPECT_EQ(m.kind, 12);
  // Tick goes by each particle's own kind and still moves them, while Draw refuses a manager kind
  // above 10.
  m.Run();
}

TEST_F(WeatherTest, ThePicturesOfEachKindByName) {
  struct Case {
    uint8_t kind;
    const char* name;
    std::set<std::pair<int32_t, int32_t>> at;  // every (row, column) from 0 that shows it
  };
  // Names use rows from 1. "maple55" is row 5, column 5, hence {4, 5}; "rain12" depends on the
  // column alone, so all five rows show it; "Twelve37" appears twice because columns 1 and 4 have
  // the same offset, 3 + 34.
  const Case cases[] = {
      {2, "snow5_4", {{4, 3}}},
      {3, "rain3", {{2, 0}}},
      {3, "rain12", {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
      {4, "leaf11", {{0, 1}}},
      {5, "flower2", {{1, 0}}},
      {6, "maple55", {{4, 5}}},
      {7, "Ice4", {{3, 0}}},
      {8, "Flame12", {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
      {9, "Twelve31", {{0, 0}}},
      {9, "Twelve40", {{1, 2}}},
      {9, "Twelve46", {{4, 3}}},
      {9, "Twelve37", {{2, 1}, {2, 4}}},
      {10, "Piece0100", {{0, 0}}},
      {10, "Piece0705", {{6, 5}}},
  };
  for (const Case& c : cases) {
    const std::string archive = c.kind <= 2   ? "ItemNpc1"
                                : c.kind <= 6 ? "ItemNpc3"
                                : c.kind <= 8 ? "Twelve2"
                                : c.kind == 9 ? "Twelve"
                                              : "ItemNpc6";
    // The archive holds a single picture, so the filled cells of the grid are exactly those that
    // ask for this name.
    WriteArchive("pic/" + archive + ".mrg", {{c.name, EightBitEntry(1, 1, {0x1234}, {0})}});
    TB_WeatherManager& m = Manager(c.kind, 2);
    std::set<std::pair<int32_t, int32_t>> loaded;
    for (int32_t r = 0; r < m.pictureRows; ++r) {
      for (int32_t col = 0; col < m.pictureColumns; ++col) {
        if (m.pictures[size_t(r * m.pictureColumns + col)].Pixels) loaded.insert({r, col});
      }
    }
    EXPECT_EQ(loaded, c.at) << c.name;
  }
}

TEST_F(WeatherTest, ParticlesAreDrawnAtTheirPlaceLessTheView) {
  WriteArchive("pic/ItemNpc3.mrg", {{"rain1", EightBitEntry(1, 1, {0x1234}, {0})}});
  Twb_PlainPic& frame = FramePic.Create();
  frame.SetSize(800, 600);
  std::fill_n(frame.Pixels, 800 * 600, uint16_t(0));
  TB_WeatherManager& m = Manager(3, 2);
  // One particle is kept and no Tick is run, so the position written below is still there when
  // Draw subtracts the view: 1321 - 1000 and 2123 - 2000 give pixel (321, 123).
  m.particles.resize(1);
  TB_WeatherElement& e = m.particles[0];
  e.row = 0;
  e.column = 0;
  e.drawnX = 1000 + 321;
  e.drawnY = 2000 + 123;
  m.Draw();
  EXPECT_EQ(frame.Pixels[123 * 800 + 321], 0x1234);
}

TEST_F(WeatherTest, TheBattleScreenShowsTheWeatherOnlyWhileABattleHoldsIt) {
  // 0: no battle holds the weather; 1 and 2: a battle saved it with the switch on or off.
  const std::pair<uint8_t, bool> cases[] = {{0, false}, {1, true}, {2, true}};
  for (const auto& [held, falls] : cases) {
    TB_WeatherManager& m = Manager(2, 1);
    SceneCtrl->sceneMode = 2;
    SceneCtrl->battleWeatherState = held;
    const int32_t before = m.particles[0].drawnY;
    // A snow fall lasts at most 3499 ms and covers at least 60 pixels, so 1000 ms moves a flake 17
    // pixels or more if it is updated at all.
    wb_NowTime += 1000;
    SceneCtrl->Draw();
    EXPECT_EQ(m.particles[0].drawnY != before, falls) << int(held);
  }
}

}  // namespace
