// Parties and groups: the tables, the formation behind a walking leader and the requests that
// place the members.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "base/byte_order.h"
#include "net/commute.h"
#include "tests/support/port_layers.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/layout_cells.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/party_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/path_finders.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/scene_fixture.h"

namespace {

class GroupTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    PartyManager.Create();
    GroupManager.Create();
  }
  Twb_Man& Man(int32_t id) { return *ManManager->GetMan(ManManager->AddMan(id)); }
  Twb_Player& Player(int32_t id) { return *PlayerManager->GetPlayer(PlayerManager->AddPlayer(id)); }
  // The [id:4][x:2][y:2] records after a request's head.
  static std::vector<std::array<int32_t, 3>> Records(const std::string& request, size_t head) {
    std::vector<std::array<int32_t, 3>> out;
    for (size_t at = head; at + 8 <= request.size(); at += 8)
      out.push_back(
          {LoadLeI32(&request[at]), LoadLe16(&request[at + 4]), LoadLe16(&request[at + 6])});
    return out;
  }
};

TEST_F(GroupTest, PartiesReplaceByIdAndTakeSixMembers) {
  Twb_Player& a = Player(11);
  Twb_Player& b = Player(12);
  a.partyId = b.partyId = 3;
  Twb_Party& first = *PartyManager->GetParty(PartyManager->AddParty(3));
  first.AddMember(&a);
  first.AddMember(&b);
  Twb_Party& again = *PartyManager->GetParty(PartyManager->AddParty(3));
  EXPECT_EQ(a.partyId, 0);
  EXPECT_EQ(b.partyId, 0);
  EXPECT_EQ(again.memberCount, 0);
  EXPECT_EQ(PartyManager->Count(), 1);
  std::vector<Twb_Player*> players;
  for (int32_t id = 20; id < 27; ++id) {
    players.push_back(&Player(id));
    again.AddMember(players.back());
  }
  EXPECT_EQ(again.memberCount, 6);
  EXPECT_EQ(again.RemoveMember(20), 5);
  EXPECT_EQ(again.members[0], players[1]);
  EXPECT_EQ(again.members[1], players[2]);
  // Removing the party sends its members out and frees its slot.
  players[1]->partyId = 3;
  PartyManager->RemoveParty(3);
  EXPECT_EQ(players[1]->partyId, 0);
  EXPECT_EQ(PartyManager->GetIndexById(3), -1);
  EXPECT_EQ(PartyManager->Count(), 0);
}

TEST_F(GroupTest, FormationBehindTheLeadersTargetAndClaimedCells) {
  const auto offsets = [](uint8_t mode) {
    std::vector<std::pair<int32_t, int32_t>> all;
    for (int32_t i = 0; i < 3; ++i) all.push_back(Twb_Group::FormationOffset(mode, 2, 3, i));
    return all;
  };
  using Offsets = std::vector<std::pair<int32_t, int32_t>>;
  EXPECT_EQ(offsets(0), (Offsets{{44, 24}, {38, -3}, {33, -19}}));
  EXPECT_EQ(offsets(1), (Offsets{{55, 33}, {50, -4}, {44, -26}}));
  EXPECT_EQ(Twb_Group::FormationOffset(0, 4, 6, 4), (std::pair<int32_t, int32_t>{0, -78}));
  EXPECT_EQ(Twb_Group::FormationOffset(6, 0, 1, 0), (std::pair<int32_t, int32_t>{0, 0}));

  // The leader faces 2 (left) walking to (500, 300) from the right.
  Twb_Man& own = *ManManager->ownMan;
  own.PlaceAt(700, 300, 2);
  ASSERT_GE(GroupManager->AddGroup(own.Id(), "team"), 0);
  for (int32_t id : {21, 22, 23}) GroupManager->AddMemberToGroup(own.Id(), &Man(id));
  ASSERT_EQ(GroupManager->ownGroup, own.group);
  ClearQueued();
  GroupManager->ownGroup->WalkTo(500, 300);
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0][0], char(46));
  // No map control: the formation's places go out as they are.
  using Records3 = std::vector<std::array<int32_t, 3>>;
  EXPECT_EQ(Records(Queued()[0], 1), (Records3{{21, 544, 324}, {22, 538, 297}, {23, 533, 281}}));
  // With the map control two members near one cell get two cells.
  MapCtrl.Create();
  GroupManager->ownGroup->members[1]->PlaceAt(0, 0, 4);
  ClearQueued();
  own.PlaceAt(700, 300, 2);
  GroupManager->ownGroup->WalkTo(500, 300);
  const Records3 claimed = Records(Queued()[0], 1);
  ASSERT_EQ(claimed.size(), 3u);
  EXPECT_NE(std::make_pair(claimed[0][1] / 16, claimed[0][2] / 16),
            std::make_pair(claimed[1][1] / 16, claimed[1][2] / 16));
}

// A layout of 32-pixel square cells with blocked cells, as housing hands it to the map control.
struct SquareLayout final : LayoutCells, HousingPort {
  LayoutCell PixelToCell(int32_t x, int32_t y) const override { return {x / 32, y / 32}; }
  MapPoint CellToPixel(const LayoutCell& c) const override { return {c.a * 32, c.b * 32}; }
  bool IsCellBlocked(int32_t a, int32_t b) const override {
    return a < 0 || b < 0 || blocked.count({a, b}) > 0;
  }
  const LayoutCells* LayoutCellsOf(bool) const override { return this; }
  std::set<std::pair<int32_t, int32_t>> blocked;
};

// On the zone and home layouts the members stand in the scene map's formation, a place on a
// blocked cell moved to the nearest cell reached from the leader's target; other modes send
// every member to the target itself.
TEST_F(GroupTest, OnALayoutTheFormationIsSettledOnReachableCells) {
  SquareLayout& layout = LayerAnswer<HousingPort>(std::make_unique<SquareLayout>());
  layout.blocked = {{17, 10}};  // the first member's place
  MapCtrl.Create();
  Twb_Man& own = *ManManager->ownMan;
  ASSERT_GE(GroupManager->AddGroup(own.Id(), "team"), 0);
  for (int32_t id : {21, 22, 23}) GroupManager->AddMemberToGroup(own.Id(), &Man(id));
  using Records3 = std::vector<std::array<int32_t, 3>>;
  struct Case {
    uint8_t mode;
    Records3 places;
  };
  const Case cases[] = {
      {6, {{21, 523, 333}, {22, 550, 296}, {23, 544, 274}}},
      {8, {{21, 523, 333}, {22, 550, 296}, {23, 544, 274}}},
      {1, {{21, 500, 300}, {22, 500, 300}, {23, 500, 300}}},
  };
  for (const Case& c : cases) {
    SceneCtrl->sceneMode = c.mode;
    own.PlaceAt(700, 300, 2);
    ClearQueued();
    GroupManager->ownGroup->WalkToOnLayout(500, 300);
    EXPECT_EQ(own.targetX, 500) << int(c.mode);
    ASSERT_EQ(Queued().size(), 1u) << int(c.mode);
    EXPECT_EQ(Queued()[0][0], char(46));
    EXPECT_EQ(Records(Queued()[0], 1), c.places) << int(c.mode);
  }
}

// A leading own man's click walk on a layout takes his group with him in its layout formation.
TEST_F(GroupTest, ALeadersClickWalkOnALayoutTakesTheGroup) {
  LayerAnswer<HousingPort>(std::make_unique<SquareLayout>());
  MapCtrl.Create();
  CreatePathFinders();
  Twb_Man& own = *ManManager->ownMan;
  ASSERT_GE(GroupManager->AddGroup(own.Id(), "team"), 0);
  GroupManager->AddMemberToGroup(own.Id(), &Man(21));
  SceneCtrl->sceneMode = 6;
  own.PlaceAt(495, 300, 2);  // the target's own cell: one leg
  ClearQueued();
  ManManager->ClickWalkLayout(500, 300);
  EXPECT_EQ(own.targetX, 500);
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0][0], char(46));
}

TEST_F(GroupTest, PlacesAndSceneChangesScatterTheMembers) {
  Twb_Man& own = *ManManager->ownMan;
  GroupManager->AddGroup(own.Id(), "team");
  Twb_Group& group = *GroupManager->ownGroup;
  ClearQueued();
  group.WalkTo(400, 400);  // no members: the leader walks, nothing is sent
  group.SendPlace(400, 400, 3);
  group.FollowChangeScene(105, 400, 400, 3);
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(own.targetX, 400);
  group.AddMember(&Man(31));
  group.AddMember(&Man(32));
  group.AddMember(&Man(31));  // once only
  EXPECT_EQ(group.count, 2);
  group.SendPlace(400, 400, 3);
  ASSERT_EQ(Queued().size(), 1u);
  const std::string place = Queued()[0];
  EXPECT_EQ(place.substr(0, 7), std::string("\x07\x02\x90\x01\x90\x01\x03", 7));
  EXPECT_EQ(Records(place, 7),
            (std::vector<std::array<int32_t, 3>>{{31, 408, 400}, {32, 392, 400}}));
  // The own man, as leader, stopping sends the place too.
  ClearQueued();
  SceneCtrl->sceneMode = 3;
  own.PlaceAt(300, 200, 1);
  own.StopAtCurrentPosition();
  ASSERT_FALSE(Queued().empty());
  EXPECT_EQ(Queued().back()[0], char(7));
}

TEST_F(GroupTest, TablesReuseSlotsAndLeadersKeepOneGroup) {
  Twb_Man& own = *ManManager->ownMan;
  const int32_t a = GroupManager->AddGroup(41, "a");
  const int32_t b = GroupManager->AddGroup(42, "b");
  EXPECT_EQ(GroupManager->AddGroup(41, "a"), a);  // the leader's own group again
  EXPECT_EQ(GroupManager->LiveCount(), 2);
  Twb_Man& member = Man(43);
  GroupManager->AddMemberToGroup(41, &member);
  GroupManager->AddMemberToGroup(41, &own);
  EXPECT_EQ(GroupManager->ownGroup, GroupManager->GetGroup(a));
  for (int32_t id = 50; id < 55; ++id) GroupManager->AddMemberToGroup(41, &Man(id));
  EXPECT_EQ(GroupManager->AddMemberToGroup(41, &Man(60)), -1);  // a seventh
  EXPECT_EQ(GroupManager->AddMemberToGroup(99, &Man(61)), -1);  // no such leader
  // The leader leaving takes the group and every link with it.
  GroupManager->GetGroup(a)->RemoveMember(41);
  EXPECT_EQ(GroupManager->FindGroup(41), nullptr);
  EXPECT_EQ(GroupManager->ownGroup, nullptr);
  EXPECT_EQ(member.group, nullptr);
  EXPECT_EQ(ManManager->GetManById(41)->groupLeader, 0);
  EXPECT_EQ(ManManager->GetManById(41)->group, nullptr);
  EXPECT_EQ(GroupManager->AddGroup(44, "c"), a);  // the emptied slot
  EXPECT_EQ(GroupManager->UsedLength(), 2);
  (void)b;
}

TEST_F(GroupTest, RebuiltFromTheParties) {
  Twb_Man& leader = Man(71);
  Twb_Man& member = Man(72);
  leader.player->partyId = member.player->partyId = 9;
  Twb_Party& party = *PartyManager->GetParty(PartyManager->AddParty(9));
  party.SetHead(leader.player, "nine");
  leader.player->partyId = member.player->partyId = 9;
  GroupManager->RebuildFromParties();
  Twb_Group* group = GroupManager->FindGroup(71);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->name, "nine");
  EXPECT_EQ(group->count, 1);
  EXPECT_EQ(group->members[0], &member);
  EXPECT_EQ(leader.groupLeader, 1);
}

// A man removed from the map leaves his group first, so the group keeps no link to him; a
// leader removed takes his group with him.
TEST_F(GroupTest, RemovedMenLeaveTheirGroups) {
  GroupManager->AddGroup(41, "a");
  Twb_Man& member = Man(43);
  GroupManager->AddMemberToGroup(41, &member);
  Man(44);
  GroupManager->AddMemberToGroup(41, ManManager->GetManById(44));
  ManManager->RemoveMan(43);
  ASSERT_NE(GroupManager->FindGroup(41), nullptr);
  EXPECT_EQ(GroupManager->FindGroup(41)->count, 1);
  ManManager->RemoveMan(41);
  EXPECT_EQ(GroupManager->FindGroup(41), nullptr);
  EXPECT_EQ(ManManager->GetManById(44)->group, nullptr);
}

}  // namespace
