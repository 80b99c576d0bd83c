// Ctrl+M in the game stage: the shell hands the key router the world map, whose marks of the
// last opening are forgotten while its page stays, and the map request goes out.
#include <gtest/gtest.h>

#include "app/links/game_links.h"
#include "app/stage_ctrl.h"
#include "base/globals.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "ui/kit_records.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_menu.h"
#include "windows/chat/maps/world_map_form.h"
#include "windows/chat/note_form.h"
#include "world/scene/scene_ctrl.h"

namespace {

class WorldMapLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallGameLinks();
    StageCtrl.Create().CurrentStage = 3;
    MsgSender.Create();  // the game stage has its request builder
    MenuHandler.Create();
    SceneCtrl.Create();
    MenuHandler->AddForm(&NoteForm.Create());
    MenuHandler->AddForm(&WorldMapForm.Create());
  }
  void TearDown() override { FreeAllGlobals(); }
  static void PressCtrlM() {
    uint16_t key = 'M';
    MenuHandler->KeyDown(key, kCtrlKey);
  }
};

TEST_F(WorldMapLinksTest, CtrlMOpensTheMapForgetsTheMarksAndAsksForNewOnes) {
  EXPECT_EQ(Reach<ChatPort>().Window(GameWindow::kMapWindow), WorldMapForm.get());
  SceneCtrl->mapNumber = 1000;
  WorldMapForm->MarkCount = 7;
  WorldMapForm->PageCol = 2;
  WorldMapForm->PageRow = -1;
  PressCtrlM();
  MenuHandler->Tick();
  EXPECT_TRUE(WorldMapForm->Visible);
  EXPECT_EQ(WorldMapForm->MarkCount, 0);
  EXPECT_EQ(WorldMapForm->PageCol, 2);
  EXPECT_EQ(WorldMapForm->PageRow, -1);
  ASSERT_EQ(Commute->normalQueue.size(), 1u);
  EXPECT_EQ(Commute->normalQueue.front(), "z");
}

TEST_F(WorldMapLinksTest, OnAFarmTheMapStaysShut) {
  SceneCtrl->mapNumber = 9512;
  PressCtrlM();
  MenuHandler->Tick();
  EXPECT_FALSE(WorldMapForm->Visible);
  EXPECT_TRUE(Commute->normalQueue.empty());
  ASSERT_FALSE(NoteForm->NoticeQueue.empty());
  EXPECT_EQ(NoteForm->NoticeQueue.back().text, "农场内无法使用地图");
}

}  // namespace
