// The town of a map and the facing of a movement.
#include "world/scene/place_routines.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "world/scene/scene_ctrl.h"

namespace {

TEST(PlaceRoutinesTest, TownsByHundredThousandAndTheTwoHarbours) {
  const struct {
    uint16_t map;
    int32_t town;
  } cases[] = {{2800, 28},   {2899, 28}, {1350, 13},  {3301, 33}, {8119, 81},
               {10799, 107}, {5000, 5},  {5001, -1},  {2900, -1}, {9852, 98},
               {9804, 7},    {9805, -1}, {13000, 13}, {10800, -1}};
  for (const auto& c : cases) EXPECT_EQ(GetTownNumber(c.map), c.town) << c.map;

  SceneCtrl.Create().mapNumber = 2800;
  EXPECT_EQ(GetSceneTownNumber(), 28);
  SceneCtrl->mapNumber = 5001;
  EXPECT_EQ(GetSceneTownNumber(), -1);
  FreeAllGlobals();
}

TEST(PlaceRoutinesTest, FacingOfAMovementBySector) {
  const struct {
    int32_t dx, dy;
    uint8_t facing;
  } cases[] = {{100, 0, 6},     {0, -100, 0},   {0, 100, 4},    {-100, 0, 2}, {100, 100, 5},
               {-100, -100, 1}, {100, -100, 7}, {-100, 100, 3}, {0, 0, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(GetFacingDirection(0, 0, c.dx, c.dy), c.facing) << c.dx << "," << c.dy;
  }
}

}  // namespace
