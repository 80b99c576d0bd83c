// What the main loop does for a game master alone: the monitor request repeated every chosen
// number of minutes, and the diagnostic overlay over every frame.
#include "app/gm_overlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/account/gm_form.h"
#include "app/stage_ctrl.h"
#include "app/tests/shell_run.h"
#include "battle/stage/battle_screen.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/sea_port.h"
#include "ui/wb_menu.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/client_switches.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int64_t kMinute = 60000;

class GmMainLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run.folder.dir.MakeDir("share/prlfile");
    for (int i = 0; i < 3; ++i) run.LeaveStage();
    ASSERT_EQ(StageCtrl->CurrentStage, 3);
    wb_Role1->roleId = 120;
    GmSwitch = 1;
  }
  // GmSwitch is a global that outlives the fixture; left at 1 it would make later tests in the
  // process run as a game master.
  void TearDown() override { GmSwitch = 0; }

  // The command window with the monitor command given for that many minutes.
  void Monitor(int32_t minutes, int32_t target) {
    if (!GmForm) MenuHandler->AddForm(&GmForm.Create());
    GmForm->MonitorMinutes = minutes;
    GmForm->MonitorTarget = target;
    GmMonitor.flag = true;
  }
  // The total covers everything sent since the run began, so a caller expects a running count or
  // compares with an earlier one. The size is tested first, which keeps m[5] inside the message.
  int MonitorRequests() const {
    int count = 0;
    for (const std::string& m : run.Sent())
      count += m.size() == 6 && uint8_t(m[0]) == 115 && m[5] == 15;
    return count;
  }

  ShellRun run;
};

TEST_F(GmMainLoopTest, TheMonitorRequestRepeatsEveryChosenNumberOfMinutes) {
  Monitor(2, 4321);
  run.TickAfter(20);  // the stopwatch's mark
  // The first tick only sets the mark at 20 ms. This one ends at 120000 ms, 119980 ms after the
  // mark and still too early; the next 20 ms complete the two minutes.
  run.TickAfter(2 * kMinute - 20);
  EXPECT_EQ(MonitorRequests(), 0);
  run.TickAfter(20);
  ASSERT_EQ(MonitorRequests(), 1);
  // 4321 is 0x10E1, sent low byte first between the code 0x73 (115) and the closing 15. The length
  // is given because the zero bytes would end a plain C string.
  EXPECT_EQ(run.Sent().back(), std::string("\x73\xE1\x10\x00\x00\x0F", 6));
  run.TickAfter(20);  // the next mark
  run.TickAfter(2 * kMinute);
  EXPECT_EQ(MonitorRequests(), 2);
}

TEST_F(GmMainLoopTest, NoMonitorRequestWithoutItsConditions) {
  const struct {
    const char* name;
    uint8_t gmSwitch;
    int32_t minutes;
    bool monitorOn;
  } cases[] = {
      {"not a game master", 0, 1, true},
      {"no minutes", 1, 0, true},
      {"monitor off", 1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GmSwitch = c.gmSwitch;
    Monitor(c.minutes, 77);
    // Monitor() switches the flag on, so the row's own value has to be written after it.
    GmMonitor.flag = c.monitorOn;
    const int before = MonitorRequests();
    // Four minutes are ample for a one-minute interval, so a request that ignored the row's
    // missing condition would show up.
    for (int i = 0; i < 4; ++i) run.TickAfter(kMinute);
    EXPECT_EQ(MonitorRequests(), before);
  }
}

struct OverlayFakes : BattlePort, SeaPort {
  int32_t BattleKind() const override { return 3; }
  std::optional<BattleOverlayBytes> OverlayBattleBytes() const override {
    return BattleOverlayBytes{7, 9, true};
  }
  bool Sailing() const override { return true; }
  std::optional<ShipZonePlace> OwnShipZone() const override {
    return ShipZonePlace{"东海", 30, 40};
  }
};

bool Has(const std::vector<OverlayLine>& lines, const OverlayLine& line) {
  for (const OverlayLine& l : lines)
    if (l == line) return true;
  return false;
}

TEST_F(GmMainLoopTest, TheOverlayShowsTheCountsThePlaceAndTheWindowInFront) {
  Twb_Man& own = *GetOwnMan();
  own.map = 1001;
  own.PlaceAt(480, 320, 4);
  MenuHandler->AddForm(&GmForm.Create());
  MenuHandler->Focus = GmForm.get();
  const std::vector<OverlayLine> lines = GmOverlayLines();
  EXPECT_EQ(lines.front().x, 20);
  EXPECT_EQ(lines.front().y, 20);
  EXPECT_TRUE(Has(lines, {36, 20, "人数:1/1   地上物:0"}));
  EXPECT_TRUE(Has(lines, {20, 40, "(1001  480,320)"}));
  // The caption starts four pixels left of 400 for each of its ten characters, at x = 360.
  EXPECT_TRUE(Has(lines, {400 - 4 * 10, 20, "NQV_GMForm"}));
  // The battle lines begin at y = 60 and the sea lines lie lower, so this proves that neither
  // group appears here.
  for (const OverlayLine& line : lines) EXPECT_LT(line.y, 60) << line.text;
}

TEST_F(GmMainLoopTest, TheOverlayShowsTheBattleBytesAndTheSeaZone) {
  LayerAnswer<BattlePort, SeaPort>(std::make_unique<OverlayFakes>());
  SceneCtrl->sceneMode = 2;
  MapCtrl->ViewX = 100;
  MapCtrl->ViewY = 200;
  const std::vector<OverlayLine> lines = GmOverlayLines();
  EXPECT_TRUE(Has(lines, {20, 60, "CJ:7 ,CI:9"}));
  EXPECT_TRUE(Has(lines, {20, 80, "战斗:思考人"}));
  EXPECT_TRUE(Has(lines, {20, 360, "海域：东海"}));
  // The place in the zone is added to the view's corner: 100 + 30 and 200 + 40 give 130_240.
  EXPECT_TRUE(Has(lines, {20, 380, "座标：130_240"}));
}

}  // namespace
