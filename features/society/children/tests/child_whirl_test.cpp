// The whirl of a child leaving or coming back, stepped by the children's tick: its fading by
// tens every sixth step, its end after 24 steps of more than 100 ms, the spin, and the pace of a
// child coming back.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/globals.h"
#include "base/now_time.h"
#include "features/society/children/child_man.h"
#include "features/society/children/child_manager.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

namespace {

constexpr int32_t kWhirlOwnerId = 777, kWhirlChildId = kWhirlOwnerId + TVorn_ChildMan::kIdOffset;

class ChildWhirlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_NowTime = 10'000;
    ChildManager.Create();
    slot_ = ChildManager->AddChild(kWhirlChildId);
    Child().PlaceAt(500, 400, 0);
  }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }
  TVorn_ChildMan& Child() { return *ChildManager->GetChild(slot_); }
  bool Held() const { return ChildManager->IndexOfChild(kWhirlChildId) >= 0; }
  // One whirl step: a tick more than 100 ms after the last.
  static void Step() {
    wb_NowTime += 101;
    ChildManager->Tick();
  }

  int32_t slot_ = -1;
};

TEST_F(ChildWhirlTest, AChildLeavingForGoodFadesAndIsRemovedAtItsTwentyFourthStep) {
  ChildManager->StartWhirl(slot_, 3);
  EXPECT_EQ(Child().WhirlLevel, 0);
  EXPECT_EQ(Child().RequestTime, wb_NowTime);
  for (int32_t step = 1; step < 24; ++step) {
    Step();
    ASSERT_TRUE(Held()) << step;
    EXPECT_EQ(Child().WhirlFrame, step);
    EXPECT_EQ(Child().WhirlLevel, step / 6 * 10) << step;
  }
  Step();
  EXPECT_FALSE(Held());
}

TEST_F(ChildWhirlTest, AStepWaitsForMoreThanItsDelay) {
  ChildManager->StartWhirl(slot_, 3);
  wb_NowTime += 100;
  ChildManager->Tick();
  EXPECT_EQ(Child().WhirlFrame, 0);
  wb_NowTime += 1;
  ChildManager->Tick();
  EXPECT_EQ(Child().WhirlFrame, 1);
}

TEST_F(ChildWhirlTest, AChildComingBackIsShownAndClearsTheWhirlAfterTwentyFourSteps) {
  Child().Visible = 0;
  ChildManager->StartWhirl(slot_, 2);
  EXPECT_EQ(Child().Visible, 1);
  EXPECT_EQ(Child().WhirlKind, 2);
  const struct {
    int32_t steps;
    uint8_t level;
  } marks[] = {{5, 40}, {6, 30}, {12, 20}, {18, 10}, {23, 10}};
  int32_t done = 0;
  for (const auto& mark : marks) {
    for (; done < mark.steps; ++done) Step();
    EXPECT_EQ(Child().WhirlLevel, mark.level) << mark.steps;
    EXPECT_TRUE(Child().WhirlFlags & 2);
  }
  Step();
  EXPECT_EQ(Child().WhirlLevel, 0);
  EXPECT_FALSE(Child().WhirlFlags & 2);
  EXPECT_TRUE(Held());
}

TEST_F(ChildWhirlTest, AChildLeavingOnItsTripEndsTheWhirlFullyFaded) {
  ChildManager->StartWhirl(slot_, 1);
  for (int32_t step = 0; step < 23; ++step) Step();
  EXPECT_TRUE(Child().WhirlFlags & 2);
  EXPECT_EQ(Child().WhirlLevel, 30);
  Step();
  EXPECT_FALSE(Child().WhirlFlags & 2);
  EXPECT_EQ(Child().WhirlLevel, 255);
  EXPECT_EQ(Child().WhirlFrame, 0);
}

TEST_F(ChildWhirlTest, TheChildSpinsOneFacingEveryFiftyMilliseconds) {
  Child().Facing = 6;
  ChildManager->StartWhirl(slot_, 2);
  const uint8_t facings[] = {7, 0, 1};
  for (uint8_t facing : facings) {
    wb_NowTime += 51;
    ChildManager->Tick();
    EXPECT_EQ(Child().Facing, facing);
  }
  wb_NowTime += 50;
  ChildManager->Tick();
  EXPECT_EQ(Child().Facing, 1);
}

TEST_F(ChildWhirlTest, AChildComingBackTakesItsOwnersPaceWhenHeIsInView) {
  Child().Speed = 123;
  ChildManager->StartWhirl(slot_, 2);
  EXPECT_EQ(Child().Speed, 123) << "no owner in view";

  ManManager.Create(1).AddOwnMan();
  Twb_Man& owner = *ManManager->GetMan(ManManager->AddMan(kWhirlOwnerId));
  owner.SetSpeed(30);
  ChildManager->StartWhirl(slot_, 2);
  EXPECT_EQ(Child().Speed, owner.GetStep());
  EXPECT_NE(Child().Speed, 123);

  ChildManager->StartWhirl(slot_, 1);
  EXPECT_EQ(Child().Speed, 260) << "leaving, it walks its route at the children's pace";
}

TEST_F(ChildWhirlTest, AnEmptySlotTakesNoWhirl) {
  ChildManager->StartWhirl(slot_ + 1, 1);
  ChildManager->StartWhirl(-1, 1);
  EXPECT_FALSE(Child().WhirlFlags & 2);
}

}  // namespace
