// The shell's answers to hooks whose windows now exist: an NPC station and a target item open the
// composition choosers, the map reads the control bar's Ctrl key and the end of the cursor's skill
// work ends the scene's running effect.
#include <gtest/gtest.h>

#include "app/links/game_links.h"
#include "app/tests/shell_run.h"
#include "base/globals.h"
#include "ui/wb_cursor.h"
#include "ui/wb_menu.h"
#include "windows/chat/control_form.h"
#include "windows/items/compose/compose_categories.h"
#include "windows/items/compose/compose_chooser.h"
#include "world/men/managers/npc_click_link.h"
#include "world/role/tool_work_link.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_link.h"

namespace {

TEST(SeamLinksTest, AStationOpensTheCompositionChooserForItsNumber) {
  ShellRun run;
  NpcWindows().ShowCompositionChooser(45017);
  ASSERT_TRUE(ComposeChooser);
  EXPECT_EQ(ComposeChooser->ToolItem, 45017);
}

// A target item opens a station's categories or its group's recipes.
TEST(SeamLinksTest, ATargetItemOpensTheCompositionChoosers) {
  ShellRun run;
  ToolWork().ShowComposeCategories(41002);
  EXPECT_TRUE(CategoryChooser);
  ToolWork().ShowComposeRecipes(41001);
  ASSERT_TRUE(ComposeChooser);
  EXPECT_EQ(ComposeChooser->ToolItem, 41001);
}

TEST(SeamLinksTest, TheMapReadsTheControlBarsCtrlKey) {
  InstallGameLinks();
  MenuHandler.Create();
  EXPECT_FALSE(SceneShell().CtrlHeld());
  ControlForm.Create().CtrlHeld = true;
  EXPECT_TRUE(SceneShell().CtrlHeld());
  FreeAllGlobals();
}

// The effect that started the work waits for its end; without it the queue would stand still.
TEST(SeamLinksTest, ARefusedSkillWorkFinishesTheScenesRunningEffect) {
  InstallGameLinks();
  MenuHandler.Create();
  Twb_SceneCtrl& scene = SceneCtrl.Create();
  scene.PushEffect(nullptr);
  Cursor.Create();
  Cursor->SkillWorkAnswer(2);  // the conditions are not met: the work ends
  EXPECT_EQ(scene.EffectCount(), 0);
  FreeAllGlobals();
}

}  // namespace
