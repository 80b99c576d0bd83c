// The shell's answers to hooks whose windows now exist: an NPC station opens the composition
// chooser for its number, and the map reads the control bar's Ctrl key.
#include <gtest/gtest.h>

#include "app/game_links.h"
#include "app/tests/shell_run.h"
#include "base/globals.h"
#include "ui/wb_menu.h"
#include "windows/compose_chooser.h"
#include "windows/control_form.h"
#include "world/npc_click_link.h"
#include "world/scene_link.h"

namespace {

TEST(SeamLinksTest, AStationOpensTheCompositionChooserForItsNumber) {
  ShellRun run;
  NpcWindows().ShowCompositionChooser(45017);
  ASSERT_TRUE(ComposeChooser);
  EXPECT_EQ(ComposeChooser->ToolItem, 45017);
}

TEST(SeamLinksTest, TheMapReadsTheControlBarsCtrlKey) {
  InstallGameLinks();
  MenuHandler.Create();
  EXPECT_FALSE(SceneShell().CtrlHeld());
  ControlForm.Create().CtrlHeld = true;
  EXPECT_TRUE(SceneShell().CtrlHeld());
  FreeAllGlobals();
}

}  // namespace
