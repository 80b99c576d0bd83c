/*
 * Checks where a scene element lands on the screen and which type code its picture name yields. It
 * asks once before a scene exists, then for four prepared elements, and last for an index outside
 * them, where zeros are expected.
 */
#include "battle/stage/scene_element_place.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "world/scene/scene_handle.h"
#include "world/tests/map_fixture.h"

namespace {

TEST(SceneElementPlaceTest, TheViewAndTheAreaShiftMoveTheElement) {
  auto fight = std::make_unique<TLUMEK_Fight>();
  fight->ViewX = -150;
  fight->ViewY = 20;
  fight->AreaShiftX = -400;
  fight->AreaShiftY = -300;
  EXPECT_EQ(SceneElementOnScreen(*fight, 0).x, 0);  // no scene

  map_fixtures::MapDataRoot root;
  SceneHandle.Create();
  struct Case {
    const char* name;
    int32_t typeCode;
  } cases[] = {{"41107", 107}, {"", 0}, {"tree", 0}, {"250", 250}};
  // The numeric names yield their last three digits, "41107" giving 107, while an empty or
  // non-numeric name yields 0.
  for (int32_t i = 0; i < 4; ++i) {
    TElmHandle& e = SceneHandle->Element(3, i);
    e.x = uint16_t(1000 + i);
    e.y = 700;
    e.pictureName = cases[i].name;
  }
  for (int32_t i = 0; i < 4; ++i) {
    const SceneElementPlace place = SceneElementOnScreen(*fight, i);
    EXPECT_EQ(place.x, 1000 + i - 150 - 400);
    EXPECT_EQ(place.y, 700 + 20 - 300);
    EXPECT_EQ(place.typeCode, cases[i].typeCode) << cases[i].name;
  }
  const SceneElementPlace outside = SceneElementOnScreen(*fight, 200);
  EXPECT_EQ(outside.x, 0);
  EXPECT_EQ(outside.typeCode, 0);
  FreeAllGlobals();
}

}  // namespace
