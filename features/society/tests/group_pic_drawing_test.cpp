// What the group portraits draw in a battle: each man's life bar under his portrait, and the red
// commander mark only in the kind-14 battle on map 1739700.
#include <gtest/gtest.h>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "features/society/group_pic_form.h"
#include "gfx/back_surface.h"
#include "ui/tests/kit_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/scene_ctrl.h"

namespace {

// These checks draw the group portrait window onto the back surface and count pixels of one colour
// inside fixed rectangles. A two-man group and two matching fighters at full life are set up once;
// then battle kind, map and scene mode change between draws. The portraits stand 38 pixels apart,
// so each member rectangle is the leader's moved right by 38.
class GroupPicDrawingTest : public KitDrawTest {};

TEST_F(GroupPicDrawingTest, TheCommanderMarkShowsOnlyInItsBattle) {
  PlayerManager.Create();
  ManManager.Create(100);
  ManManager->AddOwnMan();
  GroupManager.Create();
  Twb_Group* group = GroupManager->GetGroup(GroupManager->AddGroup(100, "g"));
  group->AddMember(ManManager->GetMan(ManManager->AddMan(101)));
  GroupManager->ownGroup = group;
  SceneCtrl.Create().sceneMode = 2;
  // The bars are read from these fighters, matched to the portraits by ManId. Life 1000 of 1000
  // gives a green bar 35 pixels long, not 36.
  TLUMEK_Fight& fight = BattleState.Create();
  for (int32_t id : {100, 101}) {
    Human& h = fight.Players[size_t(fight.PlayerCount++)];
    h.InUse = 1;
    h.ManId = id;
    h.Life = h.MaxLife = 1000;
  }
  fight.Markers[2].Entries[0].Value = 101;  // the member commands
  CreateGroupPicWindow();
  const Rect leaderMark{20, 21, 36, 37}, memberMark{58, 21, 74, 37};
  const struct {
    uint8_t kind;
    int32_t map;
    bool marked;
  } cases[] = {{14, 1739700, true}, {13, 1739700, false}, {14, 1739900, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kind));
    fight.BattleKind = c.kind;
    fight.MapId = c.map;
    // Wipes the previous case's pixels, which the counts below would otherwise include.
    BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
    GroupPicForm->Draw(Handler());
    EXPECT_EQ(Count(0, 0, memberMark, 0xF800) > 0, c.marked);
    EXPECT_EQ(Count(0, 0, leaderMark, 0xF800), 0) << "the leader does not command";
    EXPECT_EQ(Count(0, 0, Rect{40, 40, 75, 44}, 2016), 35 * 4) << "the member's full bar";
    EXPECT_EQ(Count(0, 0, Rect{2, 40, 37, 44}, 2016), 35 * 4) << "the leader's full bar";
  }
  // Kind and map go back to the marked battle, because the last case left another map. That leaves
  // the scene mode as the sole reason for the missing mark and bars.
  SceneCtrl->sceneMode = 0;
  fight.BattleKind = 14;
  fight.MapId = 1739700;
  BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
  GroupPicForm->Draw(Handler());
  EXPECT_EQ(Count(0, 0, Rect{0, 0, 300, 50}, 0xF800), 0) << "outside a battle no mark";
  EXPECT_EQ(Count(0, 0, Rect{0, 0, 300, 50}, 2016), 0) << "and no bar";
  FreeGroupPicWindow();
}

}  // namespace
