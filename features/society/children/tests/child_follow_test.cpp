// Following the owner: others' children's straight legs, the own child's paths over the view's
// window of ground cells, leaps, speeds, carts and ships.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "features/society/children/tests/child_fixture.h"
#include "tools/content_writer/map_writer.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/path_finders.h"
#include "world/scene/place_routines.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/tests/map_fixture.h"

namespace {

// Calls the child manager's follow methods directly and checks the target, action, position or
// path step they leave behind. Nothing here advances movement, so a case that needs an arrival
// copies the target into the position and clears the action itself. The calls name the child
// differently: some take its own id, others its owner's id or slot among the men, and the own
// child's path calls take no id. Without ground a target is used as given; LoadGround brings in
// walls and the path finders.
constexpr int32_t kOwnerId = 800, kChildId = kOwnerId + TVorn_ChildMan::kIdOffset;

class ChildFollowTest : public ChildFixture {
 protected:
  // The default position (100, 100) lies in walk cell (6, 6), as cells are 16 pixels wide; the
  // wall cases count on that.
  TVorn_ChildMan& Add(int32_t id, int32_t x = 100, int32_t y = 100) {
    TVorn_ChildMan& child = *Children().GetChild(Children().AddChild(id));
    child.X = x;
    child.Y = y;
    return child;
  }
  // A flat normal map whose given walk cells are blocked, seen from (0, 0).
  void LoadGround(const std::vector<std::pair<int32_t, int32_t>>& blocked) {
    map_fixtures::MapContent content;
    NormalMapWriter m(60, 60);
    for (auto [c, r] : blocked) m.BlockWalkCell(c, r);
    content.maps["9001"] = m.Packed();
    // The map file must be on disk before LoadMap reads it.
    content.Write(root.Dir());
    GroundDrawer.Create().LoadMap("9001");
    MapCtrl.Create();
    CreatePathFinders();
  }
  std::pair<int32_t, int32_t> Target(const TVorn_ChildMan& c) { return {c.TargetX, c.TargetY}; }

  // A member, so the map files last until after TearDown has freed the globals.
  map_fixtures::MapDataRoot root;
};

TEST_F(ChildFollowTest, AnotherChildTakesOneStraightLegOnlyWhileWithItsOwner) {
  TVorn_ChildMan& child = Add(kChildId);
  Children().FollowOwnerLeg(kChildId, 900, 4, 700);  // no ground: the target itself
  EXPECT_EQ(Target(child), std::pair(900, 700));
  EXPECT_EQ(child.Action, TVorn_ChildMan::kWalking);
  // -1 means no further legs are waiting.
  EXPECT_EQ(Children().PathStep, -1);
  child.Action = 0;
  for (uint8_t state : {1, 4, 5, 7}) {
    child.State = state;
    Children().FollowOwnerLeg(kChildId, 50, 4, 50);
    Children().JumpWithOwner(kOwnerId, 50, 50);
    // Both calls have run by now, so an action of 0 shows that neither the leg nor the jump took
    // effect.
    EXPECT_EQ(child.Action, 0) << int(state);
  }
  child.State = kChildWithOwner;
  Children().JumpWithOwner(kOwnerId, 300, 100);
  EXPECT_EQ(child.Action, TVorn_ChildMan::kJumping);
  EXPECT_EQ(Target(child), std::pair(300, 100));
}

TEST_F(ChildFollowTest, ASpeedReachesEveryChildButThoseAway) {
  TVorn_ChildMan& child = Add(kChildId);
  // States 5 and 6 keep 260. The speed is set back in each round, or the 400 of an earlier state
  // would hide a missed update.
  for (uint8_t state : {0, 4, 5, 6, 7}) {
    child.State = state;
    child.Speed = 260;
    Children().SetChildSpeed(kOwnerId, 400);
    EXPECT_EQ(child.Speed, state == 5 || state == 6 ? 260 : 400) << int(state);
  }
}

TEST_F(ChildFollowTest, BoardingACartSeatsTheChildBesideItsOwnerFacingDown) {
  Twb_Man& owner = AddMan(kOwnerId);
  owner.PlaceAt(500, 400, 2);
  owner.cart = 612;
  TVorn_ChildMan& child = Add(kChildId);
  const int32_t slot = ManManager->GetIndexById(kOwnerId);
  // A cart of -1 means the owner's own, here 612, while 0 takes the child off. The later call with
  // cart 5 changes nothing, because a child in state 1 does not board.
  Children().BoardCart(slot, -1);
  EXPECT_EQ(std::pair(child.X, child.Y), std::pair(500, 400));  // no ground: at the owner
  EXPECT_EQ(child.Facing, 4);
  EXPECT_EQ(child.CartId, 612);
  Children().BoardCart(slot, 0);
  EXPECT_EQ(child.CartId, 0);
  child.State = 1;
  Children().BoardCart(slot, 5);
  EXPECT_EQ(child.CartId, 0);
}

TEST_F(ChildFollowTest, OnAShipTheChildMovesItsShipPosition) {
  TVorn_ChildMan& child = Add(kChildId);
  Children().SetOnBoat(kOwnerId, 1);
  EXPECT_EQ(child.OnBoat, 1);
  Children().PlaceOnShip(kOwnerId, 300, 200);
  EXPECT_EQ(std::pair(child.BoatX, child.BoatY), std::pair(300, 200));
  // Kind 1 starts a walk from the present ship position, so the leg begins at (300, 200); kind 2
  // below sets the position at once.
  Children().MoveOnShip(1, kOwnerId, 340, 260, 4);
  EXPECT_EQ(child.Action, TVorn_ChildMan::kWalking);
  EXPECT_EQ(std::pair(child.LegStartX, child.LegStartY), std::pair(300, 200));
  EXPECT_EQ(Target(child), std::pair(340, 260));
  Children().MoveOnShip(2, kOwnerId, 10, 20, 4);
  EXPECT_EQ(std::pair(child.BoatX, child.BoatY), std::pair(10, 20));
}

TEST_F(ChildFollowTest, TheOwnChildWalksStraightToAGoalInItsOwnCellOrAsFarAsTheLineIsFree) {
  LoadGround({{18, 6}});
  TVorn_ChildMan& own = Add(kOwnChild);
  // (105, 110) is also in cell (6, 6), so the exact point becomes the target rather than a cell
  // centre.
  Children().FollowOnGrid16(105, 110);
  EXPECT_EQ(Target(own), std::pair(105, 110));
  EXPECT_EQ(Children().PathStep, -1);
  own.Action = 0;
  // The goal's cell (18, 6) is blocked: the leg ends in the centre of (17, 6).
  Children().FollowOnGrid16(300, 100);
  EXPECT_EQ(Target(own), std::pair(17 * 16 + 8, 6 * 16 + 8));
  EXPECT_EQ(Children().PathStep, -1);
}

TEST_F(ChildFollowTest, TheOwnChildGoesRoundAWallLegByLegAsItStops) {
  std::vector<std::pair<int32_t, int32_t>> wall;
  // The wall fills column 12 from the top edge down to row 12, between the child in cell (6, 6)
  // and the goal in (18, 6), so the only way round is below it.
  for (int32_t r = 0; r <= 12; ++r) wall.push_back({12, r});
  LoadGround(wall);
  TVorn_ChildMan& own = Add(kOwnChild);
  Children().FollowOnGrid16(300, 100);
  EXPECT_EQ(Children().PathStep, 1);
  EXPECT_NE(Target(own), std::pair(300, 100));
  int legs = 1;
  // Each round plays an arrival: the child stops on its target, then the next leg is asked for.
  // The last leg sets PathStep back to -1; the limit of 20 ends the loop if that never happens.
  while (Children().PathStep >= 1 && legs < 20) {
    own.Action = 0;
    own.X = own.TargetX;
    own.Y = own.TargetY;
    Children().StepOwnPath();
    ++legs;
  }
  EXPECT_EQ(Target(own), std::pair(300, 100));
  EXPECT_EQ(Children().PathStep, -1);
  EXPECT_LT(legs, 20);
  // A walking child is not sent on.
  Children().PathStep = 1;
  own.Action = TVorn_ChildMan::kWalking;
  // A marker no leg would choose here; it must survive the call.
  own.TargetX = 1;
  Children().StepOwnPath();
  EXPECT_EQ(own.TargetX, 1);
}

TEST_F(ChildFollowTest, TheOwnChildFollowsTheOwnManToAFreeSpotOnlyWithHim) {
  LoadGround({});
  TVorn_ChildMan& own = Add(kOwnChild);
  Children().FollowOwnOwner(400, 300, 4);
  EXPECT_EQ(own.Action, TVorn_ChildMan::kWalking);
  EXPECT_NE(Target(own), std::pair(400, 300)) << "a spot of the ring around the own man's goal";
  own.Action = 0;
  // With the child busy, the target must keep the 0 written below.
  own.State = 4;
  own.TargetX = 0;
  Children().FollowOwnOwner(600, 300, 4);
  EXPECT_EQ(own.TargetX, 0);
}

// Behind a wall: the ground of mode 0 is searched round it, the scene of mode 1 takes one straight
// leg to the spot, and the other modes send the own child nowhere.
TEST_F(ChildFollowTest, TheOwnChildFollowsByTheSceneMode) {
  std::vector<std::pair<int32_t, int32_t>> wall;
  for (int32_t r = 0; r <= 12; ++r) wall.push_back({12, r});
  LoadGround(wall);
  SceneHandle.Create().rows = 300;
  SceneHandle->columns = 300;
  TVorn_ChildMan& own = Add(kOwnChild);
  for (uint8_t mode : {0, 1, 2, 3, 7}) {
    SceneCtrl->sceneMode = mode;
    own.Action = 0;
    own.TargetX = own.TargetY = 0;
    // 5 is a marker: modes that send the child nowhere must leave it, mode 0 replaces it with 1
    // for a path under way, and mode 1 with -1 for a single leg.
    Children().PathStep = 5;
    // Asked in the same mode and before the child is sent, to know the spot the follow call should
    // head for.
    const std::optional<MapPoint> spot = FindFreeSpotNear(300, 100, 60, 4);
    Children().FollowOwnOwner(300, 100, 4);
    if (mode == 0 || mode == 1) {
      ASSERT_TRUE(spot) << int(mode);
      EXPECT_EQ(own.Action, TVorn_ChildMan::kWalking) << int(mode);
      EXPECT_EQ(Children().PathStep, mode == 0 ? 1 : -1) << int(mode);
      // In mode 0 the first leg only leads round the wall, so its target differs from the spot; in
      // mode 1 the two are equal.
      EXPECT_EQ(Target(own) == std::pair(spot->x, spot->y), mode == 1) << int(mode);
    } else {
      EXPECT_EQ(own.Action, 0) << int(mode);
      EXPECT_EQ(Target(own), std::pair(0, 0)) << int(mode);
      EXPECT_EQ(Children().PathStep, 5) << int(mode);
    }
  }
}

}  // namespace
