/*
 * Checks when NPCs are shown, by hour, step, map, activity entry, hunt and event switch.
 * ComputeVisible decides from scratch, while OnHourChanged and OnStepChanged adjust NPCs already
 * placed, and the tests cover both ways. The inputs are shared state: the own man's map, the scene
 * controller's map, hour and step, and the optional NpcRules holder. OnMap therefore has to run
 * before Add, which computes visibility at once.
 */
#include <gtest/gtest.h>

#include "base/globals.h"
#include "base/now_time.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/scene/scene_ctrl.h"

namespace {

class NpcVisibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_NowTime = 70000;
    SceneCtrl.Create().sceneMode = 0;
    ManManager.Create(1).AddOwnMan();
    NpcManager.Create();
  }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }
  // The map is kept both on the own man and in the scene controller, and the two are set together
  // so that a rule finds the same map in either place.
  void OnMap(uint16_t map, uint8_t hour = 5) {
    GetOwnMan()->map = map;
    SceneCtrl->mapNumber = map;
    SceneCtrl->gameHour = hour;
  }
  // Visibility is worked out here from the current state, so a later change of map, hour or rules
  // needs another ComputeVisible or a handler call.
  Twb_NPC& Add(uint16_t npcNo, uint16_t objectId = 1) {
    Twb_NPC& npc = *NpcManager->Items[size_t(NpcManager->AddNpc(objectId, npcNo))];
    npc.ComputeVisible();
    return npc;
  }
};

TEST_F(NpcVisibilityTest, AnHourWindowWrapsPastMidnight) {
  OnMap(100);
  Twb_NPC& npc = Add(13009);
  npc.ShowFrom[3] = 10;
  npc.ShowUntil[3] = 2;
  // Hours run from 0 to 11. A window from 10 until 2 includes both ends, so hours 10, 11, 0, 1 and
  // 2 show the NPC and 3 to 9 hide it.
  for (uint8_t h = 0; h < 12; ++h) {
    SceneCtrl->gameHour = h;
    npc.ComputeVisible();
    EXPECT_EQ(npc.Visible, h >= 10 || h <= 2 ? 1 : 0) << int(h);
  }
  npc.Visible = 1;
  npc.MoveKind = 1;
  npc.WalkState = 1;
  // The handler goes by its argument: gameHour is still 11 from the loop, which lies inside the
  // window, yet hour 3 hides the NPC.
  NpcManager->OnHourChanged(3);
  EXPECT_EQ(npc.Visible, 0);
  EXPECT_EQ(npc.WalkState, 0) << "a hidden NPC stops";
  for (int32_t h = 4; h < 10; ++h) NpcManager->OnHourChanged(h);
  EXPECT_EQ(npc.Visible, 0);
  // Moving the clock makes the arrival stamp below differ from any set earlier.
  wb_NowTime += 500;
  NpcManager->OnHourChanged(10);
  EXPECT_EQ(npc.Visible, 1);
  EXPECT_EQ(npc.ArriveTime, wb_NowTime) << "it rests before its first walk";
  // S = E never hides from scratch; the hour handler shows at S and hides at S + 1.
  npc.ShowFrom[3] = npc.ShowUntil[3] = 11;
  SceneCtrl->gameHour = 4;
  npc.ComputeVisible();
  EXPECT_EQ(npc.Visible, 1);
  NpcManager->OnHourChanged(0);
  EXPECT_EQ(npc.Visible, 0) << "the hour after 11 is 0";
}

TEST_F(NpcVisibilityTest, ActivityNpcsStandWhereTheirEntryNamesThisMap) {
  OnMap(2000);
  NpcRuleState& rules = NpcRules.Create();
  // An entry holds the NPC number, the map and the place. The first fits the current map, the
  // second names map 3000, and 59003 gets none.
  rules.activityPlaces[2] = {59002, 2000, 640, 720};
  rules.activityPlaces[5] = {59011, 3000, 10, 10};
  Twb_NPC& here = Add(59002);
  Twb_NPC& elsewhere = Add(59011);
  Twb_NPC& noEntry = Add(59003);
  EXPECT_EQ(here.Visible, 1);
  EXPECT_EQ(here.X, 640);
  // The entry's place also becomes the NPC's home, not just its present position.
  EXPECT_EQ(here.HomeY, 720);
  EXPECT_EQ(elsewhere.Visible, 0);
  EXPECT_EQ(noEntry.Visible, 0);
  OnMap(2001);
  here.ComputeVisible();
  EXPECT_EQ(here.Visible, 0) << "not an activity map";
}

TEST_F(NpcVisibilityTest, HuntNpcsFollowTheControlBarsHunt) {
  OnMap(3301);
  Twb_NPC& npc = Add(60375);
  EXPECT_EQ(npc.Visible, 0) << "no holder: no hunt";
  // The hunt shows the NPC once its map equals the current one, and the table entry for this map
  // then moves it to X 702.
  NpcRules.Create().huntEventMap = 3301;
  npc.ComputeVisible();
  EXPECT_EQ(npc.Visible, 1);
  EXPECT_EQ(npc.X, 702);
  OnMap(4444);
  NpcRules->huntEventMap = 4444;
  npc.X = npc.HomeX = 50;
  npc.ComputeVisible();
  EXPECT_EQ(npc.Visible, 1);
  EXPECT_EQ(npc.X, 50) << "no hunt-table entry: where it stands";
  EXPECT_EQ(Add(55002).Visible, 0);
  EXPECT_EQ(Add(60862).Visible, 0);
  // Naming the hunt map is not enough for 60862; it also waits for the running flag.
  NpcRules->huntRunning = true;
  EXPECT_EQ(Add(60862).Visible, 1);
}

TEST_F(NpcVisibilityTest, MapRulesByHourStepAndSwitch) {
  struct Case {
    uint16_t map, npc, object;
    uint8_t hour, step, shown;
  };
  // Neighbouring cases differ in one input: 56483 shows at hour 1 but not 2, 38536 at step 2 but
  // not 4. On map 5000 the NPC number stays 1 and object 145 shows at hour 10 but not 9. No rules
  // holder exists yet during these cases.
  for (const Case& c :
       {Case{8000, 56483, 1, 1, 0, 1}, Case{8000, 56483, 1, 2, 0, 0}, Case{8000, 39003, 1, 5, 0, 0},
        Case{2801, 39003, 1, 5, 0, 0}, Case{2806, 41270, 9, 5, 0, 0}, Case{3313, 38536, 1, 0, 2, 1},
        Case{3313, 38536, 1, 0, 4, 0}, Case{3324, 23005, 1, 8, 3, 1}, Case{5000, 1, 145, 10, 0, 1},
        Case{5000, 1, 145, 9, 0, 0}, Case{100, 39010, 1, 0, 0, 0}, Case{100, 39010, 1, 1, 0, 1},
        Case{100, 38414, 1, 1, 0, 0}, Case{100, 56660, 1, 1, 0, 0},
        Case{2807, 38708, 1, 1, 0, 0}}) {
    OnMap(c.map, c.hour);
    SceneCtrl->gameEighth = c.step;
    EXPECT_EQ(Add(c.npc, c.object).Visible, c.shown) << c.map << " " << c.npc;
  }
  NpcRuleState& rules = NpcRules.Create();
  // Same map, object, hour and step as the hidden 41270 in the table, so it is the holder with its
  // race step that shows it.
  rules.raceStep = 2;
  OnMap(2806);
  EXPECT_EQ(Add(41270, 9).Visible, 1);
  // Switches are counted from 1 and stored from 0, so switch 6 is entry 5.
  rules.eventSwitches[5] = 1;
  EXPECT_EQ(Add(38414).Visible, 1) << "switch 6";
}

TEST_F(NpcVisibilityTest, StepAndHourHandlersChangeOnlyTheNpcsTheyName) {
  OnMap(9113, 0);
  Twb_NPC& timed = Add(22085);
  Twb_NPC& plain = Add(40000);
  SceneCtrl->gameEighth = 1;
  NpcManager->OnStepChanged();
  EXPECT_EQ(timed.Visible, 0);
  SceneCtrl->gameEighth = 0;
  NpcManager->OnStepChanged();
  EXPECT_EQ(timed.Visible, 1);
  // Hidden by hand, so a handler that touched it would give itself away by showing it.
  plain.Visible = 0;
  NpcManager->OnHourChanged(3);
  NpcManager->OnStepChanged();
  EXPECT_EQ(plain.Visible, 0);
  Twb_NPC& guard = Add(39005);
  NpcManager->OnHourChanged(0);
  EXPECT_EQ(guard.Visible, 0);
  NpcManager->OnHourChanged(1);
  EXPECT_EQ(guard.Visible, 1);
  OnMap(8000);
  // At hour 1 the handler has just shown 39005, but on map 8000 the same hour must leave 39003
  // hidden.
  Twb_NPC& hidden = Add(39003);
  NpcManager->OnHourChanged(1);
  EXPECT_EQ(hidden.Visible, 0) << "map 8000 hides 39003 again";
}

}  // namespace
