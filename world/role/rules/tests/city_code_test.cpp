/*
 * Checks by table how map numbers map to cities: many drop their last two digits, as 2801 gives
 * 28, but 9804 gives 7 and 1400 gives -1. The current city follows the scene's map.
 */
#include "world/role/rules/city_code.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "world/scene/scene_ctrl.h"

namespace {

TEST(CityCodeTest, MapsGroupIntoCities) {
  struct Case {
    uint16_t map;
    int32_t city;
  };
  const Case cases[] = {
      {1300, 13},  {1399, 13}, {2801, 28}, {3350, 33}, {8100, 81}, {10701, 107}, {4000, 4},
      {14000, 14}, {9852, 98}, {9804, 7},  {9805, -1}, {1400, -1}, {1001, -1},   {10800, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(CityCodeOfMap(c.map), c.city) << c.map;
}

TEST(CityCodeTest, TheCurrentCityIsTheScenesMaps) {
  // No scene controller exists yet, which answers -1 rather than failing.
  EXPECT_EQ(CurrentCityCode(), -1);
  SceneCtrl.Create().mapNumber = 2850;
  EXPECT_EQ(CurrentCityCode(), 28);
  FreeAllGlobals();
}

}  // namespace
