// The hooks through which the skill shows reach the joint-attack light and the show caption:
// an empty hook does nothing, a filled one gets the call with its arguments.
#include "world/skills/show_hooks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int32_t> hookCalls;

class ShowHooksTest : public ::testing::Test {
 protected:
  void SetUp() override { hookCalls.clear(); }
  void TearDown() override { ShowHooks = {}; }
};

TEST_F(ShowHooksTest, EmptyHooksDoNothingAndFilledOnesAreCalledWithTheirArguments) {
  AimCooperateLight(1, 2);
  MakeShowCaption();
  EXPECT_TRUE(hookCalls.empty());
  ShowHooks.aimLight = [](int32_t x, int32_t y) { hookCalls.insert(hookCalls.end(), {x, y}); };
  ShowHooks.makeCaption = [] { hookCalls.push_back(-1); };
  AimCooperateLight(-40, 600);
  MakeShowCaption();
  EXPECT_EQ(hookCalls, (std::vector<int32_t>{-40, 600, -1}));
}

}  // namespace
