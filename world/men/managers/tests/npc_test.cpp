/*
 * Drives the NPC manager and single NPCs through a hand-moved clock, checking slot bookkeeping,
 * refusals, facing, walking, speech bubbles, hiding and a picture rule. Each test builds its
 * globals afresh at time 50000 and frees them afterwards. Add goes through the manager and then
 * forces the NPC visible, so the walking tests do not hang on the visibility rules. Tests that
 * walk an NPC lay out OpenGround first, set the NPC's fields by hand and let Tick run the updates.
 */
#include <gtest/gtest.h>

#include "base/globals.h"
#include "base/now_time.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/map_fixture.h"

namespace {

class NpcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starting well above zero lets a test stamp a time 3000 ms in the past and still stay
    // positive.
    wb_NowTime = 50000;
    SceneCtrl.Create().sceneMode = 0;
    NpcManager.Create();
  }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }
  Twb_NPC& Add(uint16_t npcNo, uint16_t objectId = 1) {
    const int32_t slot = NpcManager->AddNpc(objectId, npcNo);
    EXPECT_GE(slot, 0);
    Twb_NPC& npc = *NpcManager->Items[size_t(slot)];
    npc.Visible = 1;
    return npc;
  }
  // An open normal map of 40 x 40 cells of 48 pixels.
  NormalMap& OpenGround() {
    content_.Write(root_.Dir());
    NormalMap& map = GroundDrawer.Create().map;
    map.width = map.height = 40;
    // A set bit blocks a spot, so all zeros leave the whole map free to walk.
    map.walkBits.assign(NormalMap::kWalkBytes, 0);
    return map;
  }
  map_fixtures::MapDataRoot root_;
  map_fixtures::MapContent content_;

  // The clock moves before each update, so an update sees the new time. Spans are rounded up to
  // whole steps of 20 ms.
  void Tick(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 20) {
      wb_NowTime += 20;
      NpcManager->UpdateAll();
    }
  }
};

TEST_F(NpcTest, RemovingBySlotLeavesNoHoleAndTheNextNpcAppends) {
  for (uint16_t no = 1; no <= 4; ++no) Add(no, no);
  // NPC 4 moves from slot 3 into slot 1, which keeps the used slots dense and makes slot 3 the
  // next one handed out.
  NpcManager->RemoveAt(1);
  EXPECT_EQ(NpcManager->Used, 3);
  EXPECT_EQ(NpcManager->Count, 3);
  EXPECT_EQ(NpcManager->Items[1]->NpcNo, 4) << "the last NPC fills the hole";
  EXPECT_FALSE(NpcManager->Items[3]);
  EXPECT_EQ(NpcManager->AddNpc(5, 5), 3);
  EXPECT_EQ(NpcManager->NpcNoOfObject(5), 5);
  EXPECT_EQ(NpcManager->NpcNoOfObject(9), -1);
  // A slot emptied from outside is reused before the manager grows.
  NpcManager->Items[0].reset();
  // Resetting the pointer goes round the manager, so its count has to be lowered by hand to match.
  --NpcManager->Count;
  EXPECT_EQ(NpcManager->AddNpc(6, 6), 0);
  // With slots 0 to 3 taken, -1 lies below the table and 4 just past the used part; neither may
  // change the count.
  for (int32_t bad : {-1, 4, 3200}) NpcManager->RemoveAt(bad);
  EXPECT_EQ(NpcManager->Count, 4);
  NpcManager->Clear();
  EXPECT_EQ(NpcManager->AddNpc(7, 7), 0);
}

TEST_F(NpcTest, AFullManagerRefusesTheNext) {
  // The same object id and NPC number go in each time, so duplicates are accepted and slots fill
  // in order from 0.
  for (int32_t i = 0; i < Twb_NPCManager::kSlots; ++i) ASSERT_EQ(NpcManager->AddNpc(1, 1), i);
  EXPECT_EQ(NpcManager->AddNpc(1, 1), -1);
}

TEST_F(NpcTest, MapsRefuseTheirBarredNpcs) {
  struct Case {
    uint16_t map, npc;
    uint8_t hour;
    bool refused;
  };
  for (const Case& c :
       {Case{3501, 58021, 1, true}, Case{3501, 58021, 11, true}, Case{3501, 58021, 0, false},
        Case{3502, 58021, 5, false}, Case{8206, 60441, 0, true}, Case{8206, 60442, 0, false}}) {
    // AddNpc reads map and hour from the scene controller at the moment of the call, so both are
    // set first.
    SceneCtrl->mapNumber = c.map;
    SceneCtrl->gameHour = c.hour;
    EXPECT_EQ(NpcManager->AddNpc(1, c.npc) < 0, c.refused) << c.map << " " << c.npc;
  }
}

TEST_F(NpcTest, FacingsCoverEightSectors) {
  struct Case {
    int32_t dx, dy;
    uint8_t facing;
  };
  // Facing 0 points towards negative y, and the numbers go on through negative x (2), positive y
  // (4) and positive x (6). Sectors meet at 22.5 degrees, where the short side is about 41.4 for a
  // long side of 100: 40 still counts as straight and 42 as diagonal. No offset at all gives 4.
  for (const Case& c :
       {Case{0, -100, 0}, Case{-100, -100, 1}, Case{-100, 0, 2}, Case{-100, 100, 3},
        Case{0, 100, 4}, Case{100, 100, 5}, Case{100, 0, 6}, Case{100, -100, 7}, Case{0, 0, 4},
        Case{-100, 40, 2}, Case{-100, 42, 3}, Case{40, -100, 0}, Case{42, -100, 7}})
    EXPECT_EQ(Twb_NPC::GetFacing(500, 500, 500 + c.dx, 500 + c.dy), c.facing)
        << c.dx << "," << c.dy;
}

TEST_F(NpcTest, APatrolWalksFromItsStartAtItsSpeedAndRestsAtEachEnd) {
  OpenGround();
  Twb_NPC& npc = Add(1);
  npc.X = npc.HomeX = npc.StartX = 480;
  npc.Y = npc.HomeY = npc.StartY = 480;
  // The far end is 300 pixels from home, two legs of 150 pixels as checked below: 480, 630, 780.
  npc.PointBX = 780;
  npc.PointBY = 480;
  npc.MoveKind = 1;
  npc.RestTime = 2600;
  // The rest is counted from this stamp, so without it the first walk would not start at a known
  // step.
  npc.ArriveTime = wb_NowTime;
  Tick(2600);
  EXPECT_EQ(npc.WalkState, 0) << "rests until more than its rest time has passed";
  Tick(20);
  ASSERT_EQ(npc.WalkState, 1);
  EXPECT_EQ(npc.Facing, 6);
  Tick(2000);  // 150 pixels a 2000 ms
  EXPECT_EQ(npc.X, 630);
  Tick(2000);
  EXPECT_EQ(npc.X, 780);
  EXPECT_EQ(npc.WalkState, 0);
  // The rest starts anew on arrival, and 2620 ms is the first step past 2600, so the walk back has
  // just begun.
  Tick(2620);
  EXPECT_EQ(npc.Facing, 2) << "back towards home";
}

TEST_F(NpcTest, ARoamStopsAtTheLastFreePointBeforeABlockedCell) {
  NormalMap& map = OpenGround();
  // The wall runs the full height of 1920 pixels, so there is no way round it between 480 and the
  // target at 700.
  for (int32_t y = 0; y < 40 * 48; y += 16) map.SetWalkBit(600, y, true);  // a wall at x 592..607
  Twb_NPC& npc = Add(1);
  npc.X = npc.StartX = 480;
  npc.Y = npc.StartY = 480;
  // State and target are set by hand, so the NPC does not pick a target of its own and the path is
  // fixed.
  npc.WalkState = 1;
  npc.TargetX = 700;
  npc.TargetY = 480;
  npc.FrameTime = wb_NowTime;
  Tick(6000);
  EXPECT_EQ(npc.WalkState, 0);
  EXPECT_LT(npc.X, 592);
  EXPECT_GT(npc.X, 570);
  EXPECT_EQ(npc.StartX, npc.X) << "the next walk starts where it stopped";
  // A target too far either way is given up on the spot.
  npc.WalkState = 1;
  npc.TargetX = npc.StartX - 3001;
  npc.Say("hi");
  npc.BubbleTime = wb_NowTime - 3000;  // due to fade
  Tick(20);
  EXPECT_EQ(npc.WalkState, 0);
  EXPECT_EQ(npc.StartX, npc.X);
  EXPECT_EQ(npc.BubbleOn, 1) << "a walk given up ends the tick before the bubble's turn";
  Tick(20);
  EXPECT_EQ(npc.BubbleOn, 0);
}

TEST_F(NpcTest, FrameIntervalZeroAnimatesStandingButNotWalking) {
  OpenGround();
  Twb_NPC& npc = Add(1);
  npc.X = npc.StartX = npc.Y = npc.StartY = 480;
  npc.FrameInterval = 0;
  npc.FrameTime = wb_NowTime;
  // Three updates of 20 ms advance three frames, one for each update.
  Tick(60);
  EXPECT_EQ(npc.Frame, 3);
  npc.WalkState = 1;
  npc.TargetX = 900;
  npc.TargetY = 480;
  npc.FrameTime = wb_NowTime;
  // Ten walking updates leave the frame at 3 while the position still changes.
  Tick(200);
  EXPECT_EQ(npc.Frame, 3);
  EXPECT_GT(npc.X, 480);
}

TEST_F(NpcTest, ChatterLinesFollowOneSharedIndexAndBubblesFade) {
  Twb_NPC& a = Add(1);
  Twb_NPC& b = Add(2);
  for (int32_t i = 0; i < Twb_NPC::kChatterLines; ++i) {
    a.ChatterLines[size_t(i)] = "a" + std::to_string(i);
    b.ChatterLines[size_t(i)] = "b" + std::to_string(i);
  }
  a.ChatterTime = b.ChatterTime = wb_NowTime;
  NpcManager->ChatterIndex = 4;
  Tick(4020);
  EXPECT_EQ(a.ChatterLine, "a4");
  EXPECT_EQ(b.ChatterLine, "b5");
  NpcManager->ChatterIndex = 10;
  Tick(4020);
  EXPECT_EQ(a.ChatterLine, "a0") << "past the tenth line the index starts again";
  // A bubble lives 2000 ms from this call: it is still there at exactly 2000 and gone one step
  // later.
  a.Say("hi");
  EXPECT_EQ(a.BubbleDX, 40);
  Tick(2000);
  EXPECT_EQ(a.BubbleText, "hi");
  Tick(20);
  EXPECT_TRUE(a.BubbleText.empty());
  a.X = 401;
  a.Say("far");
  EXPECT_EQ(a.BubbleDX, -40);
}

TEST_F(NpcTest, HiddenNpcsStandStillAndMap8000HidesItsTwoAgain) {
  OpenGround();
  Twb_NPC& npc = Add(39003);
  Twb_NPC& other = Add(39007);
  Twb_NPC& free = Add(40000);
  npc.MoveKind = 1;
  npc.Visible = 0;
  Tick(5000);
  EXPECT_EQ(npc.WalkState, 0);
  SetNpcVisible(npc, 1);
  EXPECT_EQ(npc.Visible, 1) << "no own man: no map rule";
  // On map 8000 the two stay hidden when shown; showing another NPC leaves them as they are.
  ManManager.Create(1).AddOwnMan();
  // The map 8000 rule goes by the own man's map; the scene controller's map number is not set in
  // this test.
  Twb_Man& own = *GetOwnMan();
  own.map = 8000;
  SetNpcVisible(free, 1);
  EXPECT_EQ(free.Visible, 1);
  EXPECT_EQ(npc.Visible, 1);
  SetNpcVisible(other, 1);
  EXPECT_EQ(other.Visible, 0);
  own.map = 8001;
  SetNpcVisible(other, 1);
  EXPECT_EQ(other.Visible, 1);
}

TEST_F(NpcTest, TheTrainingGroundsNpc56666WearsTheLookOfTheStageController) {
  SceneCtrl->mapNumber = 2885;
  Twb_NPC& npc = Add(56666);
  npc.Picture = 7;
  // One update without moving the clock is enough to change the picture.
  NpcManager->UpdateAll();
  EXPECT_EQ(npc.Picture, 44091) << "look 0 without a holder";
  const uint16_t pictures[] = {44091, 44086, 44082, 44088, 44079, 44090};
  NpcRuleState& rules = NpcRules.Create();
  for (uint8_t look = 0; look < 6; ++look) {
    rules.beastLevel = look;
    NpcManager->UpdateAll();
    EXPECT_EQ(npc.Picture, pictures[look]) << int(look);
  }
  // The picture stays at 44090 because that was set for look 5 in the last pass of the loop.
  rules.beastLevel = 6;
  NpcManager->UpdateAll();
  EXPECT_EQ(npc.Picture, 44090) << "a look past 5 leaves the picture";
  SceneCtrl->mapNumber = 2884;
  npc.Picture = 7;
  rules.beastLevel = 1;
  NpcManager->UpdateAll();
  EXPECT_EQ(npc.Picture, 7);
}

}  // namespace
