// The shell's answers to the family handlers: the server's timed effects reach the own role's
// effect manager, and the spar state is the one the windows keep for the command panel.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/tests/shell_run.h"
#include "base/globals.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/scene_port.h"
#include "windows/chat/lists/panel_values.h"
#include "world/scene/effects/effect_manager.h"

namespace {

TEST(FamilyLinksTest, TimedEffectsAndTheSparStateReachTheirKeepers) {
  ShellRun run;
  ASSERT_TRUE(EffectManager);
  Reach<ScenePort>().AddEffect(77, 60000, 1, 2, 3);
  ASSERT_NE(EffectManager->FindById(77), nullptr);
  Reach<ScenePort>().EndEffect(77);
  EXPECT_EQ(EffectManager->FindById(77), nullptr);
  Reach<ChatPort>().SetSparState(2);
  EXPECT_EQ(Panel().sparState, 2);
  EXPECT_EQ(Reach<ChatPort>().SparState(), 2);
}

}  // namespace
