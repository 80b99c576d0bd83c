// What the society answers tell the code below them about the children, and what they hand
// the manager.
#include <gtest/gtest.h>

#include "base/port.h"
#include "features/society/children/child_routes.h"
#include "features/society/children/tests/child_fixture.h"
#include "features/society/society_answers.h"
#include "ui/ports/society_port.h"

namespace {

// Drives the children through SocietyPort, as the code below the society does, and then reads the
// manager directly to see what arrived.
class ChildAnswersTest : public ChildFixture {
 protected:
  void SetUp() override {
    ChildFixture::SetUp();
    InstallSocietyAnswers();
  }
  static SocietyPort& Port() { return Reach<SocietyPort>(); }
};

TEST_F(ChildAnswersTest, TheManagersAreMadeAndFreedTogether) {
  // Clears what the fixture set up, so that the three objects checked below were not left over
  // from it.
  FreeAllGlobals();
  InstallSocietyAnswers();
  Port().CreateChildManagers();
  EXPECT_TRUE(ChildManager && KidManager && ChildRoutes);
  Port().FreeChildManagers();
  EXPECT_FALSE(ChildManager || KidManager || ChildRoutes);
  // Without a manager the children's operations answer none.
  Port().LoadChildList(Record({.id = 30'000'001}));
  EXPECT_EQ(Port().IndexOfChild(30'000'001), -1);
  EXPECT_EQ(Port().PlaceNearOwner(30'000'001, -1), -1);
  EXPECT_FALSE(Port().ChildWithRole());
  EXPECT_FALSE(Port().SetChildShape(30'000'001, true, 5));
}

TEST_F(ChildAnswersTest, StatesBySlotAndTheOwnChildsState) {
  Port().LoadChildList(Record({.id = 30'000'001}) + Record({.id = kOwnChild}));
  const int32_t slot = Port().IndexOfChild(30'000'001);
  // The first child loaded takes slot 0; the tests below use that slot as the other child's.
  ASSERT_EQ(slot, 0);
  Port().SetChildState(slot, 4);
  EXPECT_EQ(Port().ChildState(slot), 4);
  EXPECT_EQ(Port().ChildState(7), 0) << "an empty slot";
  Port().SetChildState(7, 3);  // nothing to change
  // Sets the own child's state without a slot. The check after it on the other child makes sure
  // that only the intended one changed.
  Port().SetOwnChildState(9);
  EXPECT_EQ(Children().OwnChild->State, 9);
  EXPECT_EQ(Port().ChildState(slot), 4);
}

TEST_F(ChildAnswersTest, TheOwnChildWithTheRoleItsGuardianAndItsFoot) {
  EXPECT_FALSE(Port().ChildWithRole());
  EXPECT_FALSE(Port().OwnIsGuardian());
  // Starts at -1 so that values written later can be told from the initial ones.
  int32_t x = -1, y = -1;
  EXPECT_FALSE(Port().OwnChildFoot(x, y));
  Port().LoadChildList(Record({.id = kOwnChild, .x = 210, .y = 330}));
  EXPECT_TRUE(Port().ChildWithRole());
  EXPECT_FALSE(Port().OwnIsGuardian());
  // Having the child along does not make the role its guardian; that follows from GuardianId
  // matching the own role, which is why the same question is asked before and after this line.
  Children().GuardianId = kOwnRole;
  EXPECT_TRUE(Port().OwnIsGuardian());
  EXPECT_TRUE(Port().OwnChildFoot(x, y));
  EXPECT_EQ(x, 210);
  EXPECT_EQ(y, 330);
}

TEST_F(ChildAnswersTest, SwitchesCostumesAndTheOwnChildsPace) {
  Port().LoadChildList(Record({.id = kOwnChild}));
  Port().SetKeepResources(1);
  Port().SetPickUp(1);
  EXPECT_EQ(Children().KeepAll, 1);
  EXPECT_EQ(Children().PickAll, 1);
  Port().SetKeepResources(0);
  EXPECT_EQ(Children().KeepAll, 0);
  EXPECT_TRUE(Port().SetChildShape(kOwnChild, true, 41087));
  EXPECT_EQ(Children().OwnChild->CostumeSprite, 41087);
  // With false the costume is taken off, and the sprite number passed along is 0.
  EXPECT_TRUE(Port().SetChildShape(kOwnChild, false, 0));
  EXPECT_EQ(Children().OwnChild->HasCostume, 0);
  Port().SetOwnChildStep(330);
  EXPECT_EQ(Children().OwnChild->Speed, 330);
  // Puts the child to work directly, so the refused pace of 400 can be seen against the 330
  // accepted just before.
  Children().OwnChild->State = kChildWorking;
  Port().SetOwnChildStep(400);
  EXPECT_EQ(Children().OwnChild->Speed, 330) << "a child at work keeps its pace";
}

// The two calls belong to a map change in this order: the other child is dropped first, then the
// own child takes the map, position and facing given for the own man.
TEST_F(ChildAnswersTest, LeavingAMapKeepsTheOwnChildAndEnteringPutsItBesideTheOwnMan) {
  Port().LoadChildList(Record({.id = 30'000'001}) + Record({.id = kOwnChild}));
  Port().KeepOnlyOwnChild();
  EXPECT_EQ(Port().IndexOfChild(30'000'001), -1);
  Port().FollowOwnMan(2801, 500, 600, 2);
  const TVorn_ChildMan& own = *Children().OwnChild;
  EXPECT_EQ(own.MapId, 2801);
  EXPECT_EQ(own.X, 500);
  EXPECT_EQ(own.Y, 600);
  EXPECT_EQ(own.Facing, 2);
}

}  // namespace
