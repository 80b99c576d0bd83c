// The shell's answers to hooks whose windows now exist: an NPC station opens the composition
// chooser for its number.
#include <gtest/gtest.h>

#include "app/tests/shell_run.h"
#include "windows/compose_chooser.h"
#include "world/npc_click_link.h"

namespace {

TEST(SeamLinksTest, AStationOpensTheCompositionChooserForItsNumber) {
  ShellRun run;
  NpcWindows().ShowCompositionChooser(45017);
  ASSERT_TRUE(ComposeChooser);
  EXPECT_EQ(ComposeChooser->ToolItem, 45017);
}

}  // namespace
