#include <gtest/gtest.h>

#include <string>

#include "base/errors.h"
#include "base/globals.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/families/estate/housing_messages.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/weather.h"

namespace {

// The scene on a map; the weather's pictures are missing, which only costs their drawing.
class ServerWeatherTest : public ::testing::Test {
 protected:
  void Enter(uint16_t map) {
    SceneCtrl.Create().mapNumber = map;
    MapCtrl.Create();
  }
  void TearDown() override {
    FreeAllGlobals();
    ServerWeather = {};
  }
};

TEST_F(ServerWeatherTest, SubCode64SetsTheServerWeatherWhereTheMapAllowsIt) {
  Enter(9122);  // every kind allowed
  Dispatch(188, std::string{char(64), char(1), char(2)});
  EXPECT_EQ(ServerWeather.kind, 2);  // snow
  EXPECT_EQ(ServerWeather.density, 2);
  ASSERT_TRUE(SceneWeather);
  EXPECT_EQ(SceneWeather->kind, 2);
  EXPECT_EQ(SceneWeather->particles.size(), 400u);
}

// Lightning (kind 6) and unknown kinds set up no weather; an unknown kind keeps the strength.
TEST_F(ServerWeatherTest, LightningAndUnknownKindsLeaveTheWeatherManagerAlone) {
  Enter(9122);
  for (char kind : {char(6), char(8), char(255)}) {
    Dispatch(188, std::string{char(64), kind, char(3)});
    EXPECT_FALSE(SceneWeather) << int(uint8_t(kind));
    EXPECT_EQ(ServerWeather.kind, 0) << int(uint8_t(kind));
  }
  EXPECT_EQ(ServerWeather.density, 1);
}

TEST_F(ServerWeatherTest, OtherMapsKeepTheWeatherAndOtherSubCodesAndCutOnesDoNothing) {
  Enter(9001);  // no kind allowed
  Dispatch(188, std::string{char(64), char(1), char(2)});
  EXPECT_EQ(ServerWeather.kind, 2) << "kept for the next map";
  ASSERT_TRUE(SceneWeather);
  EXPECT_TRUE(SceneWeather->particles.empty());
  ServerWeather = {};
  for (const std::string& payload :
       {std::string(), std::string{char(7), char(1), char(2)}, std::string{char(64), char(1)}}) {
    try {
      Dispatch(188, payload);
    } catch (const RangeError&) {
      // A cut body is dropped, as the stage controller's guard drops it.
    }
    EXPECT_EQ(ServerWeather.kind, 0) << payload.size();
  }
}

}  // namespace
