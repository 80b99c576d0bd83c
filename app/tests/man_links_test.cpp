// The shell's links answer the widget kit and the transport from the character model.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/game_set.h"
#include "app/stage_ctrl.h"
#include "app/tests/shell_run.h"
#include "net/game_link.h"
#include "ui/kit_link.h"
#include "windows/note_form.h"
#include "world/man_manager.h"
#include "world/player_manager.h"
#include "world/scene_ctrl.h"

namespace {

class ManLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run.folder.dir.MakeDir("share/prlfile");
    for (int i = 0; i < 3; ++i) run.LeaveStage();
    ASSERT_EQ(StageCtrl->CurrentStage, 3);
    ASSERT_TRUE(GetOwnMan());
  }
  Twb_Man& Add(int32_t id, const std::string& name, int32_t x, int32_t y) {
    Twb_Man& man = *ManManager->GetMan(ManManager->AddMan(id));
    man.SetPlayerName(name);
    man.SetX(x);
    man.SetY(y);
    return man;
  }
  ShellRun run;
};

TEST_F(ManLinksTest, TheOwnManAnswersForTheKitAndTheTransport) {
  Twb_Man& own = *GetOwnMan();
  own.map = 1000;
  own.PlaceAt(480, 320, 4);
  const OwnManPlace place = Link().OwnMan();
  EXPECT_EQ(place.id, own.Id());
  EXPECT_EQ(place.map, 1000);
  EXPECT_EQ(place.x, 480);
  EXPECT_EQ(place.y, 320);
  const KitRole role = Kit().Role();
  EXPECT_EQ(role.ownId, own.Id());
  EXPECT_EQ(role.x, 480);
  EXPECT_EQ(role.y, 320);
}

TEST_F(ManLinksTest, KnownPlayersAreFoundByNameAndById) {
  Add(77, "Bob", 0, 0).player->note = "elder";
  KitPlayer player;
  ASSERT_TRUE(Kit().FindPlayerByName("bob", player));
  const std::vector<KitPlayer> known = Kit().KnownPlayers();
  EXPECT_TRUE(std::any_of(known.begin(), known.end(),
                          [](const KitPlayer& p) { return p.id == 77 && p.name == "Bob"; }));
  EXPECT_EQ(player.id, 77);
  EXPECT_EQ(player.name, "Bob");
  EXPECT_EQ(player.rankTitle, "elder");
  ASSERT_TRUE(Kit().FindPlayerById(77, player));
  EXPECT_EQ(player.name, "Bob");
  EXPECT_FALSE(Kit().FindPlayerById(78, player));
  EXPECT_FALSE(Kit().FindPlayerByName("Ann", player));
  EXPECT_EQ(Link().PlayerIdByName("BOB"), 77);
  EXPECT_EQ(Link().PlayerIdByName("Ann"), -1);
}

TEST_F(ManLinksTest, TheMenNearTheOwnManInABattleAreHisNeighbours) {
  SceneCtrl->sceneMode = 2;
  GetOwnMan()->PlaceAt(1000, 1000, 4);
  Add(1, "A", 1100, 1000);
  Add(2, "B", 1200, 1000);
  Add(3, "C", 3000, 1000);  // too far
  EXPECT_EQ(Link().VisibleManIds(255), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Link().VisibleManIds(1), (std::vector<int32_t>{1}));
  EXPECT_EQ(Kit().NearbyPlayerNames(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(ManLinksTest, AFriendWhoseRecordIsRemovedIsToldOffLineInTheMessageWindow) {
  ASSERT_TRUE(GameSet && NoteForm);
  GameSet->FriendNames = {"Amy"};
  Add(2001, "Amy", 0, 0);
  Add(2002, "Bob", 0, 0);
  NoteForm->NoticeQueue.clear();
  PlayerManager->RemovePlayer(2002);  // not a friend
  EXPECT_TRUE(NoteForm->NoticeQueue.empty());
  PlayerManager->RemovePlayer(2001);
  ASSERT_EQ(NoteForm->NoticeQueue.size(), 1u);
  EXPECT_EQ(NoteForm->NoticeQueue.front().text, "好友：Amy  下线罗！");
  EXPECT_EQ(PlayerManager->GetIndexById(2001), -1);
}

}  // namespace
