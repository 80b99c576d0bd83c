// The shell's answers to the family handlers: the server's timed effects reach the own role's
// effect manager, and the spar state is the one the windows keep for the command panel.
#include <gtest/gtest.h>

#include "app/tests/shell_run.h"
#include "handlers/families/family_seams.h"
#include "windows/chat/lists/panel_values.h"
#include "world/scene/effects/effect_manager.h"

namespace {

TEST(FamilyLinksTest, TimedEffectsAndTheSparStateReachTheirKeepers) {
  ShellRun run;
  ASSERT_TRUE(EffectManager);
  TimedEffects().AddEffect(77, 60000, 1, 2, 3);
  ASSERT_NE(EffectManager->FindById(77), nullptr);
  TimedEffects().EndEffect(77);
  EXPECT_EQ(EffectManager->FindById(77), nullptr);
  CommandPanel().SetSparState(2);
  EXPECT_EQ(Panel().sparState, 2);
  EXPECT_EQ(CommandPanel().SparState(), 2);
}

}  // namespace
