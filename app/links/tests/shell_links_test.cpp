// The running client's answers for the game master's keys and window, the stage controller's quit
// flags and the window manager's game-master fields: what the kit and the windows ask reaches
// the model that keeps it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/account/gm_form.h"
#include "app/account/pass_form.h"
#include "app/links/game_links.h"
#include "app/stage_ctrl.h"
#include "app/sys_form.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "gfx/wb_file.h"
#include "handlers/core/login_state.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "platform/files.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/gm_repeat.h"
#include "ui/kit_records.h"
#include "ui/ports/kit_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_menu.h"
#include "windows/chat/commands/command_form.h"
#include "windows/items/item_form.h"
#include "world/men/man.h"
#include "world/men/managers/npc_manager.h"
#include "world/role/own_role.h"
#include "world/scene/client_switches.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"

namespace {

class ShellLinksTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallGameLinks();
    Commute.Create();
    MsgSender.Create();
    MenuHandler.Create();
  }
  void TearDown() override { FreeAllGlobals(); }
};

// A jail order keeps its days and leaves the last text; a command keeps its text and leaves the
// days: Alt+Z then repeats the jail as the item command with the days as its value.
TEST_F(ShellLinksTest, TheGmSendersKeepTheirOrderForTheRepeatKey) {
  MsgSender->SendGmCommand(9, 8, "Newname");
  MsgSender->SendGmJail(5, 10, 7);
  const Twb_MenuHandler& handler = *MenuHandler;
  EXPECT_EQ(handler.GmLastTarget, 5);
  EXPECT_EQ(handler.GmLastFunction, 10);
  EXPECT_EQ(handler.GmLastValue, 7);
  EXPECT_EQ(handler.GmLastText, "Newname");
  TakeQueuedRequests();
  RepeatGmFunction(handler);
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"73 05 00 00 00 0A 07 00 01"});

  MsgSender->SendGmCommand(6, 3, "");
  EXPECT_EQ(handler.GmLastValue, 7);
  EXPECT_EQ(handler.GmLastText, "");
  // The escape's fight is against the window manager's one target.
  EXPECT_EQ(Reach<KitPort>().EscapeTarget(), 6);
}

// Alt+T repeats the jump to the game-master window's jump target with the window's text.
TEST_F(ShellLinksTest, TheGmWindowsJumpTargetAndTextGoWithACommand) {
  EXPECT_EQ(Reach<ShellPort>().GmWindowTarget(), 0);
  NQV_GMForm& form = GmForm.Create();
  form.JumpTarget = 4321;
  form.TextArgument = "ab";
  EXPECT_EQ(Reach<ShellPort>().GmWindowTarget(), 4321);
  Reach<ShellPort>().GmCommand(4321, 3);
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"73 E1 10 00 00 03 61 62"});
}

// F10's answer "map-x-y" asks the server for the place; a text that is no place asks nothing.
TEST_F(ShellLinksTest, TheGmJumpAsksForThePlaceTyped) {
  SceneCtrl.Create();
  Reach<ShellPort>().GmJump("1002-x-200");
  EXPECT_TRUE(TakeQueuedRequests().empty());
  Reach<ShellPort>().GmJump("1002-100-200");
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"9B 39 EA 03 64 00 C8 00"});
}

// The display key, Alt+Z and command 19 flip the characters' display switch for game masters
// 90..400, and from 300 on the map's depth layer and the NPCs' show-all switch as well.
TEST_F(ShellLinksTest, TheGmDisplayKeyFlipsTheSwitchesOfItsIds) {
  // The map handler opens its archives when it is made.
  TempDir data;
  const std::string savedRoot = DataRoot;
  DataRoot = data.Path();
  for (const char* archive : {"dat/WSG.dat", "dat/WSG99.dat", "pic/Scene2.mrg"})
    data.Write(archive, MrgWriter().Build());
  NQV_SceneHandle& scene = SceneHandle.Create();
  DataRoot = savedRoot;
  Twb_NPCManager& npcs = NpcManager.Create();
  Twb_Role& role = wb_Role1.Create();
  struct Switches {
    uint8_t characters;
    bool depthLayer;
    uint8_t showAll;
    bool operator==(const Switches&) const = default;
  };
  const auto switches = [&] {
    return Switches{GmCharacterDisplay, scene.depthLayerOn, npcs.ShowAll};
  };
  struct Case {
    int32_t id;
    bool characters, mapAndNpcs;
  };
  for (const Case& c : {Case{89, false, false}, Case{90, true, false}, Case{299, true, false},
                        Case{300, true, true}, Case{400, true, true}, Case{401, false, false}}) {
    role.roleId = c.id;
    const Switches before = switches();
    Reach<ShellPort>().GmToggleDisplay();
    const Switches after = switches();
    EXPECT_EQ(after.characters != before.characters, c.characters) << c.id;
    EXPECT_EQ(after.depthLayer != before.depthLayer, c.mapAndNpcs) << c.id;
    EXPECT_EQ(after.showAll != before.showAll, c.mapAndNpcs) << c.id;
    // A second press gives every switch back.
    Reach<ShellPort>().GmToggleDisplay();
    EXPECT_EQ(switches(), before) << c.id;
  }
  const Switches before = switches();
  Reach<ShellPort>().ToggleGmDisplay(false);
  EXPECT_EQ(switches(), (Switches{uint8_t(!before.characters), before.depthLayer, before.showAll}));
  Reach<ShellPort>().ToggleGmDisplay(true);
  EXPECT_EQ(switches(),
            (Switches{before.characters, !before.depthLayer, uint8_t(!before.showAll)}));
  GmCharacterDisplay = 0;
}

// F9's window opens for every game master 70..400; its display path, the repeat and jump keys
// and the senior keys have their own ids.
TEST_F(ShellLinksTest, EachGmKeySetHoldsItsIds) {
  Twb_Role& role = wb_Role1.Create();
  struct Case {
    GmSet set;
    int32_t first, last;
  };
  for (const Case& c :
       {Case{GmSet::kWindow, 70, 400}, Case{GmSet::kDisplay, 90, 400},
        Case{GmSet::kRepeat, 71, 400}, Case{GmSet::kJump, 71, 400},
        Case{GmSet::kHeadquarters, 71, 90}, Case{GmSet::kScreenshotFolder, 71, 90}}) {
    for (const int32_t id : {c.first - 1, c.first, c.last, c.last + 1}) {
      role.roleId = id;
      EXPECT_EQ(Reach<ShellPort>().OwnIdIn(c.set), id >= c.first && id <= c.last)
          << int(c.set) << " " << id;
    }
  }
}

// Watching a player's battle waits for the battle stage: the window manager keeps the target and
// the function for the repeat key, nothing is sent, and the wait is logged once.
TEST_F(ShellLinksTest, WatchingABattleKeepsTheTargetAndLogsTheWaitOnce) {
  TempDir logs;
  OpenClientLogs(logs.Path() + "/");
  MenuHandler->GmLastTarget = 77;
  Reach<ShellPort>().GmWatchBattle();
  Reach<ShellPort>().GmWatchBattle();
  const std::string logFile = ClientLogFile->FileName();
  CloseClientLogs();
  EXPECT_EQ(MenuHandler->GmLastFunction, 17);
  EXPECT_EQ(MenuHandler->GmLastTarget, 77);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  const std::string line = "not built: WatchBattle";
  const size_t first = log.find(line);
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find(line, first + 1), std::string::npos) << log;
}

// The control bar shows the scene's game-master lines to the listed roles with the switch on.
TEST_F(ShellLinksTest, OnlyTheListedGameMasterRolesWithTheSwitchAreGmRoles) {
  Twb_Role& role = wb_Role1.Create();
  struct Case {
    int32_t id;
    uint8_t gmSwitch;
    bool gmRole;
  };
  for (const Case& c : {Case{100, 1, true}, Case{100, 0, false}, Case{101, 1, false},
                        Case{300, 1, true}, Case{10001, 1, false}}) {
    role.roleId = c.id;
    GmSwitch = c.gmSwitch;
    EXPECT_EQ(Reach<ShellPort>().IsGmRole(), c.gmRole) << c.id << " " << int(c.gmSwitch);
  }
  GmSwitch = 0;
}

// Alt+F4 makes the quit path forget the remembered login even when an action waits to be
// resumed; the offline practice's quit flag makes the coming disconnection the player's own.
TEST_F(ShellLinksTest, TheQuitFlagsReachTheStageController) {
  Twb_StageCtrl& stage = StageCtrl.Create();
  LoginState.Create().loginWaiting = true;
  Reach<ShellPort>().SetQuitFlag();
  EXPECT_TRUE(stage.UserQuit);
  EXPECT_FALSE(stage.PlayerQuit);
  Reach<ShellPort>().SetAltF4Flag();
  EXPECT_TRUE(stage.PlayerQuit);
  Reach<ShellPort>().EndWaiting();
  EXPECT_FALSE(LoginState->loginWaiting);
}

// The amusement hall ends the tool cursors' modes and shapes, in command mode or not, and leaves
// the others alone.
TEST_F(ShellLinksTest, TheAmusementHallEndsOnlyTheToolCursorsModes) {
  Twb_Cursor& cursor = Cursor.Create();
  struct Case {
    int32_t kind;
    bool ended;
  };
  for (const bool commandMode : {true, false}) {
    for (const Case& c : {Case{22, true}, Case{47, true}, Case{88, true}, Case{20, false}}) {
      cursor.Kind = c.kind;
      cursor.CommandMode = commandMode;
      Reach<KitPort>().EndToolModes();
      EXPECT_EQ(cursor.CommandMode, commandMode && !c.ended) << c.kind << commandMode;
      EXPECT_EQ(cursor.Kind, c.ended ? 0 : c.kind) << c.kind << commandMode;
    }
  }
}

// The besieged-city maps hide the role's own windows: the command panel, the system window and
// the inventory, and the character sheets through their subsystem.
TEST_F(ShellLinksTest, TheBesiegedCityHidesTheRolesWindows) {
  struct Sheets : public SkillsPort {
    void HideSheetWindows() override { ++hidden; }
    int hidden = 0;
  };
  const Sheets& sheets = LayerAnswer<SkillsPort>(std::make_unique<Sheets>());
  const std::vector<Twb_Form*> windows = {&CommandForm.Create(), &SysForm.Create(),
                                          &ItemForm.Create()};
  for (Twb_Form* window : windows) {
    MenuHandler->AddForm(window);
    MenuHandler->ShowForm(window, true);
  }
  Reach<ShellPort>().HideRoleWindows();
  for (const Twb_Form* window : windows) EXPECT_FALSE(window->Visible);
  EXPECT_EQ(sheets.hidden, 1);
}

// Message 189's exchange codes use the verification window: it takes the server's values, counts
// the failed tries against its attempts and closes modality and all.
TEST_F(ShellLinksTest, TheCodeWindowTakesValuesCountsTriesAndCloses) {
  ShellPort& shell = Reach<ShellPort>();
  EXPECT_FALSE(shell.CodeEntryShown());
  EXPECT_FALSE(shell.CountExchangeTry());
  shell.CloseCodeForm();
  shell.AskCode("请输入通关密码", "AB12", 2, 1, nullptr);
  ASSERT_TRUE(PassForm);
  TWex_PassForm* window = PassForm.get();
  EXPECT_TRUE(shell.CodeEntryShown());
  EXPECT_TRUE(shell.ExchangeWindowShown());
  PassForm->EntryValues[2] = 9;
  shell.SetCodeEntryValues(3, 4, false);
  EXPECT_EQ(PassForm->EntryValues, (std::array<int32_t, 3>{3, 4, 9}));
  shell.SetCodeEntryValues(5, 6, true);
  EXPECT_EQ(PassForm->EntryValues, (std::array<int32_t, 3>{5, 6, 0}));
  EXPECT_FALSE(shell.CountExchangeTry());
  EXPECT_TRUE(shell.CountExchangeTry());
  EXPECT_EQ(MenuHandler->Modal, window);
  shell.CloseCodeForm();
  EXPECT_FALSE(PassForm);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  EXPECT_FALSE(MenuHandler->IsRegistered(window));
}

}  // namespace
