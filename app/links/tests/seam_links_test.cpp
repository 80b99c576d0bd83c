// The shell's answers to hooks whose windows now exist: an NPC station and a target item open the
// composition choosers, the school head's name prompt answers through the command panel, the
// child's purchase list offers the per-role settings' quick-buy items, a clicked NPC opens the
// battle menu's talk panel, which the routers' input reaches, the map reads the control bar's Ctrl
// key and the end of the cursor's skill work ends the scene's running effect.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/game_set.h"
#include "app/links/game_links.h"
#include "app/tests/shell_run.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "battle/stage/battle_input.h"
#include "battle/stage/battle_talk_panel.h"
#include "features/society/name_input_form.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/item_defs.h"
#include "tests/support/queued_requests.h"
#include "ui/kit_records.h"
#include "ui/kit_setup.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/table_games_select_form.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/chat/note_pop.h"
#include "windows/items/compose/compose_categories.h"
#include "windows/items/compose/compose_chooser.h"
#include "world/role/saved_tool_state.h"
#include "world/scene/scene_ctrl.h"

namespace {

TEST(SeamLinksTest, AStationOpensTheCompositionChooserForItsNumber) {
  ShellRun run;
  Reach<ItemsPort>().ShowCompositionChooser(45017);
  ASSERT_TRUE(ComposeChooser);
  EXPECT_EQ(ComposeChooser->ToolItem, 45017);
}

// A target item opens a station's categories or its group's recipes.
TEST(SeamLinksTest, ATargetItemOpensTheCompositionChoosers) {
  ShellRun run;
  Reach<ItemsPort>().ShowComposeCategories(41002);
  EXPECT_TRUE(CategoryChooser);
  Reach<ItemsPort>().ShowComposeRecipes(41001);
  ASSERT_TRUE(ComposeChooser);
  EXPECT_EQ(ComposeChooser->ToolItem, 41001);
}

// The panel's pending value picks the school head's name prompt, whose answer goes to the
// panel's procedure (here the withdrawn warning); other values answer nothing.
TEST(SeamLinksTest, TheSchoolNamePromptAnswersThroughThePanelsProcedure) {
  InstallGameLinks();
  Commute.Create();
  MsgSender.Create();
  Panel().pendingValue = 2;
  EXPECT_EQ(Reach<ChatPort>().PendingListRequest(), 2);
  Reach<ChatPort>().AnswerNamePrompt(2, 1, "Member");
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"A1 1E 4D 65 6D 62 65 72"});
  Reach<ChatPort>().ClearPendingListRequest();
  EXPECT_EQ(Panel().pendingValue, 0);
  Reach<ChatPort>().AnswerNamePrompt(5, 1, "Member");
  EXPECT_TRUE(TakeQueuedRequests().empty());
  FreeAllGlobals();
}

// Only items of kind 1 or 2 among the quick-buy numbers are offered, in item-table order.
TEST(SeamLinksTest, TheChildPurchaseListOffersTheQuickBuyItems) {
  InstallGameLinks();
  MenuHandler.Create();
  GameSet.Create();
  TVorn_Form& list = SelectionList.Create();
  DefineTestItem({.id = 12001, .kind = 2});
  DefineTestItem({.id = 11001, .kind = 1});
  DefineTestItem({.id = 11002, .kind = 3});  // another kind
  DefineTestItem({.id = 11009, .kind = 1});  // not a quick-buy number
  Reach<ChatPort>().ShowServerList(255, 111, {});
  EXPECT_TRUE(list.Shown);
  EXPECT_EQ(list.Values, (std::vector<int32_t>{12001, 11001}));
  FreeAllGlobals();
}

// Only NPC 46004 on map 2000 opens the panel; a press on its first answer, handed over as the
// routers hand it, starts the panel's closing.
TEST(SeamLinksTest, AClickedNpcOpensTheBattleTalkPanelWhichTheRoutersPressesReach) {
  InstallGameLinks();
  MenuHandler.Create();
  SceneCtrl.Create().mapNumber = 2000;
  BattleHandle.Create();
  TTalk& talk = *BattleMenu.Create().Talk;
  Reach<BattleStagePort>().OpenBattleTalkPanel(46003);
  EXPECT_FALSE(talk.Shown);
  EXPECT_FALSE(Reach<BattleStagePort>().BattleMenuActive());
  Reach<BattleStagePort>().OpenBattleTalkPanel(46004);
  EXPECT_TRUE(talk.Shown);
  EXPECT_TRUE(Reach<BattleStagePort>().BattleMenuActive());
  EXPECT_EQ(MenuHandler->ModalFlags, 1);
  KitInput press;
  press.kind = InputKind::kMouseDown;
  press.x = talk.X + 215;
  press.y = talk.Y + 237;  // the first answer's row
  Reach<ShellPort>().Forward(InputTarget::kBattleWidgets, press);
  EXPECT_EQ(BattleHandle->X, press.x);
  EXPECT_TRUE(talk.Closing);
  FreeAllGlobals();
}

TEST(SeamLinksTest, TheMapReadsTheControlBarsCtrlKey) {
  InstallGameLinks();
  MenuHandler.Create();
  EXPECT_FALSE(Reach<ChatPort>().CtrlHeld());
  ControlForm.Create().CtrlHeld = true;
  EXPECT_TRUE(Reach<ChatPort>().CtrlHeld());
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

// The kit's setup registers the shared windows of the built subsystems in their order, the
// name input with its friend list among them.
TEST(SeamLinksTest, TheKitSetupRegistersTheSharedWindowsOfTheBuiltSubsystems) {
  InstallGameLinks();
  SetupWidgetKit();
  ASSERT_TRUE(SelectionList && TableGamesSelectForm && FriendInputForm);
  // The selection list registers its note pop-up as it is made.
  const std::vector<Twb_GrBasic*> expected = {
      MessageForm.get(),         TextInputForm.get(),
      OKCancelForm.get(),        SelectionList->NotePop.get(),
      SelectionList.get(),       TimedOKCancelForm.get(),
      FriendInputForm.get(),     TableGamesSelectForm.get()};
  ASSERT_EQ(MenuHandler->WindowCount, int32_t(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(MenuHandler->Windows.Get(int32_t(i)), expected[i]) << i;
  }
  FreeAllGlobals();
}

}  // namespace
