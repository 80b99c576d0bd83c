// What the housing subsystem answers for the item windows from the placed-object registry, and
// for the presses on village and town maps.
#include "features/housing/housing_answers.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "ui/ports/housing_port.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"
#include "world/scene/services/placed_objects.h"

namespace {

class HousingAnswersTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallHousingAnswers(); }
  void TearDown() override { FreeAllGlobals(); }
};

// The own man's spot is kept clear while it lies in a placed stall's or castle's box; with no
// registry or no own man nothing is kept clear.
TEST_F(HousingAnswersTest, TheOwnSpotIsKeptClearBesideAPlacedStall) {
  EXPECT_FALSE(Reach<HousingPort>().SpotKeptClear()) << "no own man";
  ManManager.Create(1).AddOwnMan();
  GetOwnMan()->SetX(2900);
  GetOwnMan()->SetY(3000);
  EXPECT_FALSE(Reach<HousingPort>().SpotKeptClear()) << "no registry";
  ItemNpcManager.Create().AddItemNpc(7, 22, 3140, 3070, 1, 0);  // origin (3000, 3000)
  EXPECT_TRUE(Reach<HousingPort>().SpotKeptClear());
  GetOwnMan()->SetX(2800);
  EXPECT_FALSE(Reach<HousingPort>().SpotKeptClear());
}

// A press on a plot of the scene's village is taken (the router then does not walk) and the
// handler's flag is cleared for the next press; a press beside every plot goes on.
TEST_F(HousingAnswersTest, APressOnAPlotOfTheVillageIsTakenAndTheRestWalks) {
  EXPECT_FALSE(Reach<HousingPort>().HomeClick(0, 2950, 150)) << "no scene";
  SceneCtrl.Create().mapNumber = 21000;
  Tmev_homeHandle& home = HomeHandle.Create();
  Rmev_EmptySpace& built = home.Houses.emplace_back();
  built.map = 21000;
  built.plot = 1;
  built.kind = 2;
  EXPECT_TRUE(Reach<HousingPort>().HomeClick(0, 2950, 150)) << "plot 1, a house on it";
  EXPECT_FALSE(home.PlotClicked);
  EXPECT_FALSE(Reach<HousingPort>().HomeClick(0, 2950, 250));
}

}  // namespace
