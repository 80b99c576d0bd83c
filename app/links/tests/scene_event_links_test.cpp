// The shell's answers to the scene-event handlers and the battle's reads: the world map and the
// open small map take the server's marks, the battle state's fighters, kind and map reach the
// own role's rules, and the choose-art request carries an ultimate art's category.
#include <gtest/gtest.h>

#include <string>

#include "app/links/game_links.h"
#include "battle/stage/battle_screen.h"
#include "handlers/core/receive_dispatch.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/bytes.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/battle_port.h"
#include "ui/wb_menu.h"
#include "windows/chat/maps/small_map_form.h"
#include "windows/chat/maps/world_map_form.h"
#include "world/role/rules/battle_running.h"

namespace {

class SceneEventLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallGameLinks();
    MenuHandler.Create();
    MenuHandler->AddForm(&WorldMapForm.Create());
    MenuHandler->AddForm(&SmallMapForm.Create());
    Commute.Create();
    MsgSender.Create();
  }
  void TearDown() override { FreeAllGlobals(); }
};

TEST_F(SceneEventLinksTest, MarksGoToTheWorldMapAndTheOpenSmallMap) {
  const std::string marks =
      Bytes().U16(1000).U16(10).U16(20).U16(0).U16(1).U16(2).U16(1001).U16(30).U16(40).str();
  Dispatch(149, marks);
  ASSERT_EQ(WorldMapForm->MarkCount, 3);
  EXPECT_EQ(WorldMapForm->Marks[2].Y, 40);
  EXPECT_EQ(SmallMapForm->MemberCount, 0) << "the small map is shut";
  SmallMapForm->Visible = true;
  Dispatch(149, marks);
  ASSERT_EQ(SmallMapForm->MemberCount, 2) << "a mark of map 0 is not drawn";
  EXPECT_EQ(SmallMapForm->Members[1].map, 1001);
}

TEST_F(SceneEventLinksTest, TheBattleStateAnswersTheRulesAndTheCategoryRidesTheRequest) {
  EXPECT_EQ(Reach<BattlePort>().Fighters(), nullptr);
  EXPECT_EQ(Reach<BattlePort>().BattleMap(), 0);
  BattleState.Create().BattleKind = 18;
  BattleState->MapId = 9602;
  EXPECT_EQ(Reach<BattlePort>().Fighters(), BattleState.get());
  EXPECT_EQ(Reach<BattlePort>().BattleKind(), 18);
  EXPECT_EQ(Reach<BattlePort>().BattleMap(), 9602);
  MsgSender->SendSelectMartialArt(7, 5522);
  MsgSender->SendSelectMartialArt(7, 5506);
  EXPECT_EQ(TakeQueuedRequests(), (std::vector<std::string>{"61 01 92 15", "61 07 82 15"}));
}

}  // namespace
