/*
 * Runs SetupWidgetKit against a fake game that answers for ten ports and checks which windows the
 * window manager then holds, and in what order. The loop does this once for an ordinary player and
 * once for a game master, who gets three more text input windows.
 */
#include "ui/kit_setup.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/port_layers.h"
#include "ui/ports/assistant_port.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/table_games_select_form.h"
#include "ui/tests/fake_game.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"

namespace {

class KitSetupTest : public ::testing::Test {
 protected:
  void TearDown() override { FreeAllGlobals(); }
};

TEST_F(KitSetupTest, RegistersTheSharedWindowsInCreationOrder) {
  for (bool gameMaster : {false, true}) {
    FreeAllGlobals();
    FakeGame& game =
        LayerAnswer<ShellPort, ScenePort, MenPort, BattlePort, ChatPort, NetPort, SeaPort, RolePort,
                    SkillsPort, AssistantPort>(std::make_unique<FakeGame>());
    game.gameMaster = gameMaster;
    SetupWidgetKit();
    ASSERT_TRUE(Cursor && MenuHandler);
    // The form globals are read after SetupWidgetKit has filled them. The list comes to 2 + 5 = 7
    // windows, or 2 + 3 + 5 = 10 for a game master.
    std::vector<Twb_GrBasic*> expected = {MessageForm.get(), TextInputForm.get()};
    if (gameMaster) {
      expected.insert(expected.end(),
                      {GmTextInputForm1.get(), GmTextInputForm2.get(), GmTextInputForm3.get()});
    }
    expected.insert(expected.end(),
                    {OKCancelForm.get(), game.setupWindows[0].get(), TimedOKCancelForm.get(),
                     game.setupWindows[1].get(), TableGamesSelectForm.get()});
    // A wrong count has to stop the test here, before the loop below indexes the window list.
    ASSERT_EQ(MenuHandler->WindowCount, int32_t(expected.size())) << gameMaster;
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(MenuHandler->Windows.Get(int32_t(i)), expected[i]) << gameMaster << " " << i;
    }
    EXPECT_EQ(game.setupOrder, (std::vector<std::string>{"selection list", "friend input"}));
    EXPECT_EQ(bool(GmTextInputForm1), gameMaster);
    // The windows the game made go before the kit's globals are freed.
    MenuHandler.Free();
  }
}

}  // namespace
