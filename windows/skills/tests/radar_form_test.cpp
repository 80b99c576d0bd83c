// The resource radar: which buttons the distance class and the time since the result allow, the
// claim and give-up requests, the direction frame, and the sweep that runs once per window.
#include "windows/skills/radar_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/now_time.h"
#include "ui/wb_button.h"
#include "windows/tests/list_procedure_fixture.h"

namespace {

using namespace std::string_literals;

class RadarTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    wb_NowTime = 1000;
  }
  Tmev_Radar& Radar() { return *RadarWindow; }
  // One frame of the window at the time.
  void FrameAt(uint32_t now) {
    // Painting is what shows the buttons and moves the sweep, so a test must paint to see the
    // effect of a new time.
    wb_NowTime = now;
    Radar().Paint();
  }
};

TEST_F(RadarTest, OnTheSpotBothButtonsShowAtOnceElsewhereGivingUpWaitsFiveMinutes) {
  struct Case {
    uint8_t distanceClass;
    uint32_t after;
    bool apply, cancel;
  } const cases[] = {
      {0, 0, true, true},        {0, 400000, true, true},  {3, 0, false, false},
      {3, 300000, false, false}, {3, 300001, false, true}, {5, 300001, false, true},
      {1, 299999, false, false},
  };
  for (const Case& c : cases) {
    // Each result starts at 1000, so the elapsed time is c.after. The wait must be exceeded:
    // 300,000 ms still hides the give-up button, 300,001 shows it.
    wb_NowTime = 1000;
    StartRadar(c.distanceClass, 77, 3);
    EXPECT_FALSE(Radar().ApplyButton->Visible) << "hidden until the next frame";
    EXPECT_FALSE(Radar().CancelButton->Visible);
    FrameAt(1000 + c.after);
    EXPECT_EQ(Radar().ApplyButton->Visible, c.apply) << int(c.distanceClass) << " " << c.after;
    EXPECT_EQ(Radar().CancelButton->Visible, c.cancel) << int(c.distanceClass) << " " << c.after;
  }
}

TEST_F(RadarTest, ApplyClaimsTheZoneAndCancelGivesTheSearchUp) {
  StartRadar(0, 0x124D, 1);
  // Both buttons are still hidden here, no frame having run; their handlers send all the same. The
  // zone goes low byte first, 0x124D as 4D 12, and the last byte tells the claim (1) from giving
  // up (2).
  Radar().ApplyButton->OnClick();
  Radar().CancelButton->OnClick();
  EXPECT_EQ(TakeSent(),
            (std::vector<std::string>{"\xA0\x02\x4D\x12\x01"s, "\xA0\x02\x4D\x12\x02"s}));
}

TEST_F(RadarTest, ASecondResultKeepsTheWindowAndRestartsTheCancelLock) {
  StartRadar(0, 77, 5);
  Tmev_Radar* first = RadarWindow.get();
  EXPECT_EQ(Radar().DirectionX, 30);
  EXPECT_EQ(Radar().DirectionY, 54);
  EXPECT_EQ(Radar().DirectionFrame.left, 5 * 41);
  wb_NowTime = 500000;
  // The second result replaces class, zone and time in the same window, but 9 is no direction, so
  // the place set by direction 5 stays.
  StartRadar(4, 78, 9);
  EXPECT_EQ(RadarWindow.get(), first);
  EXPECT_EQ(Radar().DistanceClass, 4);
  EXPECT_EQ(Radar().Zone, 78);
  EXPECT_EQ(Radar().ResultTime, 500000u);
  EXPECT_EQ(Radar().DirectionX, 30) << "a direction outside 1..8 keeps the last";
  FrameAt(500000 + 1000);
  EXPECT_FALSE(Radar().CancelButton->Visible) << "the lock starts again";
}

TEST_F(RadarTest, TheSweepTakesTwelveStepsOncePerWindow) {
  StartRadar(2, 77, 3);
  uint32_t now = 1000;
  for (int step = 1; step <= 12; ++step) {
    // A step needs more than 400 ms since the last one: the frame at 400 changes nothing and the
    // one at 401 counts. Twelve steps thus take 4,812 ms here.
    FrameAt(now += 400);
    EXPECT_EQ(Radar().SweepSteps, step - 1) << "400 ms are not more than 400";
    FrameAt(now += 1);
    EXPECT_EQ(Radar().SweepSteps, step);
  }
  FrameAt(now += 161);
  EXPECT_EQ(Radar().BlipFrame, 1) << "class 2 blinks every 160 ms";
  StartRadar(2, 77, 3);
  EXPECT_EQ(Radar().SweepSteps, 12) << "a later result goes straight to the blip";
}

TEST_F(RadarTest, ADistanceClassOutsideTheTableKeepsTheShownOne) {
  StartRadar(2, 77, 3);
  StartRadar(6, 77, 3);
  EXPECT_EQ(Radar().DistanceClass, 2);
  Radar().SetDistanceClass(255);
  EXPECT_EQ(Radar().DistanceClass, 2);
  // Of the 40 frames 12 finish the sweep and the other 28 run the blip, long enough for its frame
  // to come round again.
  for (int i = 0; i < 40; ++i) FrameAt(wb_NowTime + 401);  // sweep and blip keep to the table
  Radar().SetDistanceClass(0);
  EXPECT_EQ(Radar().DistanceClass, 0);
}

TEST_F(RadarTest, CloseFormFreesTheWindow) {
  StartRadar(0, 77, 3);
  Radar().CloseForm();
  EXPECT_FALSE(RadarWindow);
}

}  // namespace
