// The shell's answers to the command panel: the text-script switch (the renderer reads the other
// font set and the setting is written to the game settings file) and the windows it opens.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/account/delete_role_form.h"
#include "app/game_set.h"
#include "app/links/game_links.h"
#include "base/globals.h"
#include "gfx/text_setting.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "tests/support/fake_font.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/jpg_anim.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_menu.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/skills/castrate_info.h"
#include "windows/skills/new_info_form.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"

namespace {

class TextScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("GameSetting.ini", "[ChineseTranslate]\r\nChineseType=0\r\n");
    InstallGameLinks();
  }
  void TearDown() override { FreeAllGlobals(); }

  TempDir dir_;
  FakeFontRoot fonts_{dir_};
};

TEST_F(TextScriptTest, TheSwitchReloadsTheFontsAndSavesTheSetting) {
  TraditionalTextSetting = 1;
  Reach<ShellPort>().ApplyTextScript(1);
  EXPECT_EQ(CurrentFontSetting(), 1);
  EXPECT_EQ(dir_.Read("GameSetting.ini"), "[ChineseTranslate]\r\nChineseType=1\r\n");
  TraditionalTextSetting = 0;
  Reach<ShellPort>().ApplyTextScript(0);
  EXPECT_EQ(CurrentFontSetting(), 0);
  EXPECT_EQ(dir_.Read("GameSetting.ini"), "[ChineseTranslate]\r\nChineseType=0\r\n");
}

// A set that cannot be read keeps the fonts shown; the switch is saved all the same.
TEST_F(TextScriptTest, AMissingFontSetKeepsTheFontsAndStillSavesTheSwitch) {
  std::remove((dir_ / "font/tatpc1.twn").c_str());
  TraditionalTextSetting = 1;
  Reach<ShellPort>().ApplyTextScript(1);
  EXPECT_EQ(CurrentFontSetting(), 0);
  EXPECT_EQ(dir_.Read("GameSetting.ini"), "[ChineseTranslate]\r\nChineseType=1\r\n");
}

// The master switch is the settings' option 20; the light-shadow window is the shared list.
TEST(CommandLinks, TheMasterSwitchAndTheLightShadowList) {
  InstallGameLinks();
  EXPECT_FALSE(Reach<ShellPort>().World().masterSwitch);
  GameSet.Create().Options[20] = 1;
  EXPECT_TRUE(Reach<ShellPort>().World().masterSwitch);
  SelectionList.Create();
  Reach<ShellPort>().OpenPanelWindow(PanelWindow::kLightEffects, 0);
  EXPECT_EQ(SelectionList->Title, "显示光影信息");
  EXPECT_TRUE(SelectionList->Shown);
  FreeAllGlobals();
}

// Command 8006 and the system window's help open the one help window, shown and focused.
TEST(CommandLinks, CommandAndSystemWindowOpenTheOneHelpWindow) {
  InstallGameLinks();
  MenuHandler.Create();
  Reach<ShellPort>().OpenPanelWindow(PanelWindow::kNewcomerInfo, 0);
  ASSERT_TRUE(NewInfoForm);
  Twb_NewInfoForm* window = NewInfoForm.get();
  MenuHandler->Tick();
  EXPECT_TRUE(window->Visible);
  EXPECT_EQ(MenuHandler->Focus, window);
  window->SelectedTopic = 5;
  MenuHandler->ShowForm(window, false);
  Reach<SkillsPort>().OpenNewInfo();
  MenuHandler->Tick();
  EXPECT_EQ(NewInfoForm.get(), window);
  EXPECT_TRUE(window->Visible);
  EXPECT_EQ(window->SelectedTopic, 5);  // closing keeps the selection
  FreeAllGlobals();
}

// Self-castration in traditional text plays movie 0 first; the castration procedure runs when
// the movie ends, and for a male role not yet castrated it opens the information window.
TEST(CommandLinks, TheCastrationMovieRunsTheProcedureAtItsEnd) {
  TempDir dir;
  for (const char* archive : {"pic/VornGame4.mrg", "pic/smlanti.mrg"})
    dir.Write(archive, MrgWriter().Build());
  const std::string savedRoot = DataRoot;
  DataRoot = dir.Path();
  InstallGameLinks();
  Reach<ShellPort>().OpenPanelWindow(PanelWindow::kCastrationAnim, 0);
  ASSERT_TRUE(JpgAnim);
  EXPECT_EQ(JpgAnim->Movie, 0);
  ASSERT_TRUE(JpgAnim->OnEnd);

  struct Opened final : public ShellPort {
    void OpenPanelWindow(PanelWindow window, int32_t) override { windows.push_back(window); }
    std::vector<PanelWindow> windows;
  };
  Opened& opened = LayerAnswer<ShellPort>(std::make_unique<Opened>());
  wb_Role1.Create().sex = 1;
  JpgAnim->OnEnd(156);
  EXPECT_EQ(opened.windows, std::vector<PanelWindow>{PanelWindow::kCastrationInfo});
  FreeAllGlobals();
  DataRoot = savedRoot;
}

// The warning page opens modally; its confirm leads to the password window set for
// self-castration and the page closes.
TEST(CommandLinks, TheCastrationWarningLeadsToThePasswordWindow) {
  InstallGameLinks();
  MenuHandler.Create();
  Reach<ShellPort>().OpenPanelWindow(PanelWindow::kCastrationInfo, 0);
  ASSERT_TRUE(CastrateInfoWindow);
  EXPECT_EQ(MenuHandler->Modal, CastrateInfoWindow.get());
  CastrateInfoWindow->ConfirmClicked();
  EXPECT_FALSE(CastrateInfoWindow);
  ASSERT_TRUE(DeleteRoleForm);
  EXPECT_EQ(DeleteRoleForm->Purpose, 4);
  EXPECT_EQ(DeleteRoleForm->Prompt, "输入密暗码 按确定即执行自宫");
  FreeAllGlobals();
}

}  // namespace

namespace {

// Command 8035 opens the reward bag of the trade subsystem.
TEST(CommandLinks, TheRewardBagCommandOpensTheBag) {
  InstallGameLinks();
  struct Bag final : public TradePort {
    void OpenRewardBag() override { ++opened; }
    int opened = 0;
  };
  Bag& bag = LayerAnswer<TradePort>(std::make_unique<Bag>());
  Reach<ShellPort>().OpenPanelWindow(PanelWindow::kRewardBag, 0);
  EXPECT_EQ(bag.opened, 1);
  FreeAllGlobals();
}

}  // namespace

namespace {

// Command 2019 shows the mercenary that follows the own role; none selected, nothing opens.
TEST(CommandLinks, TheMercenaryCommandShowsTheFollowingMercenary) {
  InstallGameLinks();
  struct Shown final : public HousingPort {
    void ShowMercenary(const MercenaryEntry& entry) override { names.push_back(entry.name); }
    std::vector<std::string> names;
  };
  Shown& shown = LayerAnswer<HousingPort>(std::make_unique<Shown>());
  Twb_Role& role = wb_Role1.Create();
  Reach<ShellPort>().OpenPanelWindow(PanelWindow::kMercenary, 0);
  EXPECT_TRUE(shown.names.empty());
  role.mercenaries[3] = {"Qi7", 43004, 0, 7, 0, 0, {1, 2, 3}, 5, 1};
  role.selectedMercenary = 3;
  Reach<ShellPort>().OpenPanelWindow(PanelWindow::kMercenary, 0);
  EXPECT_EQ(shown.names, std::vector<std::string>{"Qi7"});
  FreeAllGlobals();
}

}  // namespace
