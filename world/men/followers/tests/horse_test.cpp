// Horses: following in the formation, coming to be mounted and asking once, being ridden, the
// click's refusals, their drawing conditions and the own horse's bars.
#include "world/men/followers/horse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/follower_steps.h"
#include "world/tests/notice_link.h"
#include "world/tests/role_fixture.h"

namespace {

// Exercises the own man's horse through its states: standing, following, coming to be mounted and
// ridden. Commands on the owner, such as starting a leg or a ride, change the horse's state, and
// updates then move it by the global clock, so each test sets the time before it updates. Requests
// to the server are read with Sent(), which also empties the record, so each check sees only what
// came since the last one. The fixture starts with the owner at (400, 400) and a horse of kind 0
// beside him. The closing tests need no fixture and check the rider looks and the bar arithmetic
// alone.
class HorseTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    role->SetRoleId(kOwnId);
    SceneCtrl.Create();
    // The owner is placed before he gets the horse, because the horse starts where he stands.
    Own().PlaceAt(400, 400, 4);
    Own().MountHorse(0);
  }
  // Valid only while the man has a horse: after DismountHorse the pointer is null.
  Twb_Horse& Horse() { return *Own().horse; }
};

TEST_F(HorseTest, TheKindGivesNameFoodAndPictureAndSomeRidersTheSecondPicture) {
  EXPECT_EQ(Horse().GetHorseName(), "汗血宝马");
  EXPECT_EQ(Horse().food, 1400);
  EXPECT_EQ(Horse().foodMax, 1400);
  EXPECT_EQ(Horse().picture, 20581);
  EXPECT_EQ(std::make_pair(Horse().walk.x, Horse().walk.y), std::make_pair(400, 400));
  Own().SetLook(7);
  // The picture is 20581 plus the kind, and look 7 is one of the riders that add 6: 20581 + 5 + 6
  // = 20592.
  Own().MountHorse(5);
  EXPECT_EQ(Horse().picture, 20586 + 6);
  EXPECT_EQ(Horse().GetHorseName(), "大宛马");
  Own().SetLook(9);
  Own().MountHorse(6);  // no such row: only the kind
  EXPECT_EQ(Horse().kind, 6);
  EXPECT_EQ(Horse().picture, 0);
}

TEST_F(HorseTest, AFollowingHorseStandsAtAnEmptyLegJumpsAFarOneAndWalksAtTheStepAndTwenty) {
  Twb_Horse& horse = Horse();
  Own().step = 260;
  horse.walk.StartLeg(400, 400, wb_NowTime);  // at its target
  horse.state = Twb_Horse::kFollowing;
  // The 500 ms that follow are longer than the 120 ms frame delay, so an unchanged frame shows
  // that the update ends the following before it animates.
  const uint8_t frame = horse.walk.frame;
  wb_NowTime += 500;
  horse.Update();
  EXPECT_EQ(horse.state, Twb_Horse::kStanding);
  EXPECT_EQ(horse.walk.frame, frame) << "no animation step in that frame";

  horse.walk.StartLeg(400, 400 + 2999, wb_NowTime);
  horse.state = Twb_Horse::kFollowing;
  wb_NowTime += 1000;
  horse.Update();
  EXPECT_EQ(horse.walk.y, 540) << "280 units: 140 pixels a second";
  EXPECT_EQ(horse.state, Twb_Horse::kFollowing);
  // 3000 pixels is the shortest leg that is jumped: the horse arrives at once, without the clock
  // moving. The 2999 pixels before it were walked.
  horse.walk.StartLeg(400 + 3000, 540, wb_NowTime);
  horse.Update();
  EXPECT_EQ(horse.walk.x, 3400);
  EXPECT_EQ(horse.state, Twb_Horse::kStanding);
}

TEST_F(HorseTest, ComingToBeMountedReaimsAtTheOwnerAndAsksOnceWhenHeStandsThere) {
  Twb_Horse& horse = Horse();
  // The owner walks on towards (600, 400) while the horse comes from (300, 400).
  Own().StartLeg(600, 400);
  horse.walk.PlaceAt(300, 400, wb_NowTime);
  horse.BeginMount();
  EXPECT_EQ(horse.state, Twb_Horse::kComingToMount);
  EXPECT_EQ(horse.walk.targetX, 400);
  // The owner leaves (400, 400), where the horse is heading. On arrival it doesn't find him there,
  // and as he is still walking it turns to the end of his leg, 600.
  Own().SetX(450);
  wb_NowTime += 2000;
  horse.Update();
  EXPECT_EQ(horse.walk.x, 400);
  EXPECT_EQ(horse.walk.targetX, 600) << "at its arrival it aims at the owner's walk target";
  EXPECT_TRUE(Sent().empty());
  // He stops elsewhere: the horse aims at where he stands.
  Own().PlaceAt(500, 400, 4);
  wb_NowTime += 2000;
  horse.Update();
  EXPECT_EQ(horse.walk.x, 600);
  EXPECT_EQ(horse.walk.targetX, 500);
  wb_NowTime += 2000;
  horse.Update();
  EXPECT_EQ(horse.walk.x, 500);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9F 02 01"});
  wb_NowTime += 100;
  horse.Update();
  EXPECT_TRUE(Sent().empty()) << "once an approach";
  // A new approach clears the mark that the question was sent. The horse already stands at the
  // owner, so the very next update asks again.
  horse.BeginMount();
  horse.Update();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9F 02 01"}) << "a new approach asks again";
  Own().StartRiding();
  EXPECT_EQ(horse.mountAsked, 0);
}

TEST_F(HorseTest, ARiddenHorseCopiesItsRiderAndStopRidingLeavesItAtHim) {
  Own().StartRiding();
  EXPECT_EQ(Own().riding, 1);
  EXPECT_EQ(Horse().state, Twb_Horse::kRidden);
  Own().StartLeg(700, 400);
  // The target is still the 400 from the fixture. A ridden horse gets its place from the rider's
  // update, not from a leg of its own.
  EXPECT_EQ(Horse().walk.targetX, 400) << "a ridden horse is not sent after him";
  wb_NowTime += 1000;
  Own().Update();
  EXPECT_EQ(Horse().walk.x, Own().GetX());
  EXPECT_EQ(Horse().walk.facing, Own().facing);
  Own().SetSpeed(40);
  Own().StopRiding();
  EXPECT_EQ(Own().riding, 0);
  EXPECT_EQ(Own().step, 260) << "speed level 20 again";
  EXPECT_EQ(Horse().state, Twb_Horse::kStanding);
  EXPECT_EQ(Horse().walk.x, Own().GetX());
  Own().StartRiding();
  // Giving up the horse while riding ends the ride too. From here on Horse() must not be used, as
  // it would dereference null.
  Own().DismountHorse();
  EXPECT_EQ(Own().horse, nullptr);
  EXPECT_EQ(Own().riding, 0);
  Own().StartRiding();
  EXPECT_EQ(Own().riding, 0) << "no horse to ride";
}

TEST_F(HorseTest, AClickMountsRefusesOrDismountsOnlyTheOwnHorse) {
  Twb_Man& other = *ManManager->GetMan(ManManager->AddMan(kOwnId + 1));
  other.MountHorse(1);
  other.horse->ToggleRiding();
  EXPECT_EQ(other.horse->state, Twb_Horse::kStanding);
  EXPECT_TRUE(net->notices.empty());

  Twb_Group group("队", kOwnId);
  Own().group = &group;
  // The flag is set directly, without StartRiding, to show that the group is checked before the
  // dismount: a rider in a group gets the notice and no request is sent.
  Own().riding = 1;
  Horse().ToggleRiding();
  EXPECT_EQ(net->notices, std::vector<std::string>{"组队不可骑马"});
  EXPECT_TRUE(Sent().empty()) << "even riding, a group only says so";
  Own().group = nullptr;
  Horse().ToggleRiding();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9F 02 02"});
  Own().riding = 0;
  // 47150 is a precious escort wagon, so the click is refused. Putting the ordinary 47040 in the
  // same slot lifts the refusal, and the horse sets out.
  Own().AttachCarriage(Twb_Man::kFirstCarriage, 47150);
  Horse().ToggleRiding();
  EXPECT_EQ(net->notices.back(), "保贵重镖无法骑马");
  EXPECT_EQ(Horse().state, Twb_Horse::kStanding);
  Own().AttachCarriage(Twb_Man::kFirstCarriage, 47040);
  Horse().ToggleRiding();
  EXPECT_EQ(Horse().state, Twb_Horse::kComingToMount);
}

TEST_F(HorseTest, TheFrameStepsByTheStateAndTheRidersWalk) {
  Twb_Horse& horse = Horse();
  Own().step = 260;
  const auto stepsAfter = [&](uint32_t delay) {
    return FrameStepsAfter(horse.walk, delay, [&] { horse.Update(); });
  };
  horse.walk.StartLeg(400 + 2000, 400, wb_NowTime);
  horse.state = Twb_Horse::kFollowing;
  EXPECT_TRUE(stepsAfter(26000 / 280)) << "following: the owner's step and 20";
  horse.state = Twb_Horse::kStanding;
  EXPECT_TRUE(stepsAfter(120));
  Own().StartLeg(900, 400);
  // Starting the owner's leg sent the horse after him, so the standing state is put back by hand.
  horse.state = Twb_Horse::kStanding;  // left standing while he walks on
  EXPECT_TRUE(stepsAfter(120)) << "a standing horse under a walking owner";
  Own().StartRiding();
  Own().StartLeg(900, 400);
  // Ridden, the horse uses the owner's step without the extra 20: 26000 / 260 = 100 ms, against 92
  // ms when it follows.
  EXPECT_TRUE(stepsAfter(26000 / 260)) << "ridden under a walking owner";
  Own().PlaceAt(400, 400, 4);
  EXPECT_TRUE(stepsAfter(120)) << "ridden under a standing owner";
}

TEST_F(HorseTest, AHorseShowsOnNormalMapsUnderAVisibleOwnerOnly) {
  EXPECT_TRUE(Horse().Shown());
  for (const uint8_t mode : {1, 2, 6, 8}) {
    SceneCtrl->sceneMode = mode;
    EXPECT_FALSE(Horse().Shown()) << int(mode);
  }
  SceneCtrl->sceneMode = 0;
  Own().status = kHiddenStatusKind | 0x40;
  EXPECT_FALSE(Horse().Shown()) << "a hidden owner";
  Own().status = 0;
  Own().cart = 3;
  EXPECT_FALSE(Horse().Shown()) << "an owner in a cart";
  Own().cart = 0;
  Own().SetLook(21);
  EXPECT_TRUE(Horse().Shown());
  Own().riding = 1;
  EXPECT_FALSE(Horse().Shown()) << "the rider's figure has its horse";
  // While riding, look 21 hides the separate horse but look 152 still shows it; on foot, the look
  // 21 check above showed it.
  Own().SetLook(152);
  EXPECT_TRUE(Horse().Shown());
}

TEST(HorseLooksTest, SomeRidersTakeTheSecondHorsePicture) {
  // The looks form two runs, 6 to 8 and 132 to 134; the neighbours on both sides are refused
  // below.
  for (const uint8_t look : {6, 7, 8, 132, 133, 134})
    EXPECT_TRUE(Twb_Horse::RiderTakesSecondPicture(look)) << int(look);
  for (const uint8_t look : {0, 5, 9, 131, 135, 255})
    EXPECT_FALSE(Twb_Horse::RiderTakesSecondPicture(look)) << int(look);
}

TEST(HorseBarsTest, ExperienceAndFoodBars) {
  // The bar is 50 pixels wide when full. For kind 1, 17280 of 34560 gives 25, larger values stop
  // at 50 and negative ones at 0. Kind 5 is full even at 0, and the kind bytes 0, 7 and 255 give
  // no bar.
  const struct {
    uint8_t kindByte;
    int64_t experience;
    int32_t width;
  } experience[] = {{5, 0, 50}, {5, -100, 50}, {1, 34560, 50}, {1, 17280, 25}, {1, 1000000, 50},
                    {1, -5, 0}, {0, 999, 0},   {7, 999, 0},    {255, 999, 0},  {6, 51840, 25}};
  for (const auto& c : experience)
    EXPECT_EQ(HorseExperienceBar(c.kindByte, c.experience), c.width) << int(c.kindByte);
  // 300 * 50 / 1400 is 10 in whole numbers. A maximum of 0 must give width 0 instead of a division
  // by zero, and the colour is chosen from the width, not from the food.
  const struct {
    int32_t food, max, width;
    uint16_t colour;
  } food[] = {{300, 1400, 10, 0xF800},  {700, 1400, 25, 0xFFE0}, {1400, 1400, 50, 0x07E0},
              {5000, 1400, 50, 0x07E0}, {-3, 1400, 0, 0xF800},   {10, 0, 0, 0xF800}};
  for (const auto& c : food) {
    EXPECT_EQ(HorseFoodBar(c.food, c.max), c.width) << c.food << "/" << c.max;
    EXPECT_EQ(HorseFoodColour(c.width), c.colour) << c.width;
  }
  // The colour changes at fixed widths: green from 34, yellow from 18 to 33, red up to 17.
  EXPECT_EQ(HorseFoodColour(34), 0x07E0);
  EXPECT_EQ(HorseFoodColour(33), 0xFFE0);
  EXPECT_EQ(HorseFoodColour(18), 0xFFE0);
  EXPECT_EQ(HorseFoodColour(17), 0xF800);
}

}  // namespace
