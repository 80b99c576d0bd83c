// What the housing subsystem answers for the item windows from the placed-object registry.
#include "features/housing/housing_answers.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "ui/ports/housing_port.h"
#include "world/men/man_manager.h"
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
  ItemNpcManager.Create().AddItemNpc(7, 22, 1, 0, 3000, 3000);
  EXPECT_TRUE(Reach<HousingPort>().SpotKeptClear());
  GetOwnMan()->SetX(2800);
  EXPECT_FALSE(Reach<HousingPort>().SpotKeptClear());
}

}  // namespace
