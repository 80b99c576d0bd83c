/*
 * Tests which NPCs enter the map's draw list and what is drawn for them: label, bubble, chatter
 * and group signs. NPCs stand at map coordinates and the view's corner is subtracted, so one at
 * kViewX + 200 appears at x 200. Drawn text is recognised by its colour, searched for in the whole
 * frame, and the label's hit area by what MouseOver holds after drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/mouse_over.h"
#include "tests/support/temp_dir.h"
#include "world/man_manager.h"
#include "world/map_ctrl.h"
#include "world/name_colours.h"
#include "world/npc_manager.h"
#include "world/player_manager.h"
#include "world/scene_ctrl.h"
#include "world/tests/overlay_fixture.h"

namespace {

// NPCs of map 9001 with the view at (480, 960), drawn with test fonts into an 800 x 600 frame.
class NpcDrawTest : public ::testing::Test {
 protected:
  static constexpr int32_t kViewX = 480, kViewY = 960;

  void SetUp() override {
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();
    overlay_fixture::Create(dir_);
    SceneCtrl.Create().sceneMode = 0;
    PlayerManager.Create();
    ManManager.Create(1).AddOwnMan();
    GetOwnMan()->map = 9001;
    NpcManager.Create();
    MapCtrl.Create();
  }
  void TearDown() override {
    FreeFonts();
    FreeAllGlobals();
    DataRoot = savedRoot_;
    // The label reads the mouse's place and sets MouseOver, so both are reset lest a later test
    // see a freed NPC.
    MouseX = MouseY = 0;
    MouseOver = nullptr;
  }
  Twb_NPC& Npc(uint16_t npcNo, int32_t x, int32_t y) {
    // AddNpc gives the index in Items. The NPC belongs to the manager; the tests hold only a
    // reference.
    Twb_NPC& npc = *NpcManager->Items[size_t(NpcManager->AddNpc(1, npcNo))];
    npc.Visible = 1;
    npc.X = x;
    npc.Y = y;
    npc.Name = "张三";
    return npc;
  }
  static bool Listed(const Twb_NPC& npc) {
    for (int32_t i = 0; i < MapCtrl->DrawCount(); ++i)
      if (MapCtrl->DrawItem(i).Obj == &npc) return true;
    return false;
  }
  static bool HasColour(uint16_t colour) { return overlay_fixture::HasColour(colour); }

  TempDir dir_;
  std::string savedRoot_;
};

TEST_F(NpcDrawTest, VisibleNpcsNearTheViewJoinTheListByScreenMode) {
  struct Case {
    uint8_t mode;
    int32_t dx, dy;
    bool listed;
  };
  // The cases sit on both sides of each edge. Mode 0 reaches 45 pixels left of the view and 30
  // below its 600 (629 in, 630 out). Mode 1 allows 60 around the 800 x 600 view: -60 and 859 are
  // in, 860 is out. Mode 8 lists nobody.
  const Case cases[] = {{0, -45, 10, true},  {0, -46, 10, false}, {0, 10, 629, true},
                        {0, 10, 630, false}, {1, -60, 10, true},  {1, 859, 659, true},
                        {1, 860, 10, false}, {8, 10, 10, false}};
  for (const Case& c : cases) {
    SceneCtrl->sceneMode = c.mode;
    Twb_NPC& npc = Npc(40001, kViewX + c.dx, kViewY + c.dy);
    NpcManager->CollectDrawItems(kViewX, kViewY);
    EXPECT_EQ(Listed(npc), c.listed) << int(c.mode) << " " << c.dx << "," << c.dy;
    NpcManager->Clear();
    // The list is emptied by drawing the scene, which this test never does, so a new map control
    // gives the next case an empty list.
    MapCtrl.Create();
  }
  SceneCtrl->sceneMode = 0;
  Twb_NPC& hidden = Npc(40001, kViewX + 10, kViewY + 10);
  hidden.Visible = 0;
  NpcManager->CollectDrawItems(kViewX, kViewY);
  EXPECT_FALSE(Listed(hidden));
}

TEST_F(NpcDrawTest, Npc17019ShowsOnMap2801OnlyAtHourSix) {
  GetOwnMan()->map = 2801;
  Twb_NPC& npc = Npc(17019, kViewX + 100, kViewY + 100);
  // The hour without the NPC comes first: both calls fill the same list, and an entry added at six
  // would stay in it.
  SceneCtrl->gameHour = 5;
  NpcManager->CollectDrawItems(kViewX, kViewY);
  EXPECT_FALSE(Listed(npc));
  SceneCtrl->gameHour = 6;
  NpcManager->CollectDrawItems(kViewX, kViewY);
  EXPECT_TRUE(Listed(npc));
}

TEST_F(NpcDrawTest, SchoolTitlesCoverTheirValuesOnly) {
  EXPECT_EQ(Twb_NPC::SchoolTitle(10), "少林派");
  EXPECT_EQ(Twb_NPC::SchoolTitle(37), "神龙教");
  EXPECT_EQ(Twb_NPC::SchoolTitle(54), "五毒教");
  // 9, 38 and 55 lie right beside values that have a title, so they catch a bound that is off by
  // one.
  for (uint8_t none : {0, 1, 9, 38, 45, 51, 55})
    EXPECT_TRUE(Twb_NPC::SchoolTitle(none).empty()) << int(none);
}

TEST_F(NpcDrawTest, TheLabelShowsTitleAndNameAndMakesTheNameAHitArea) {
  Twb_NPC& npc = Npc(40001, kViewX + 200, kViewY + 300);
  npc.School = 10;
  npc.NameColour = 351;
  // The name starts at (160, 218), 40 left of the NPC and 82 above it; the mouse is put at (163,
  // 223).
  MouseX = 200 - 40 + 3;  // on the name's first character
  MouseY = 300 - 100 + 18 + 5;
  npc.DrawLabel(kViewX, kViewY);
  EXPECT_TRUE(HasColour(kTitleGreen));
  EXPECT_TRUE(HasColour(kNameWhite));
  // MouseOver is an untyped pointer to the MapDrawable part, whose address may differ from that of
  // the whole NPC, so the comparison takes the same cast.
  EXPECT_EQ(MouseOver, static_cast<void*>(static_cast<MapDrawable*>(&npc)));

  // Wiped, or the green and white of the first label would still be found.
  BackSurface->Fill(0);
  MouseOver = nullptr;
  npc.School = 9;
  npc.NameColour = 350;
  // The name is four bytes, 32 pixels wide, so x 192 is the first pixel beyond it.
  MouseX = 200 - 40 + 32;  // past "张三": 8 pixels a byte
  npc.DrawLabel(kViewX, kViewY);
  EXPECT_FALSE(HasColour(kTitleGreen));
  EXPECT_TRUE(HasColour(kNameYellow));
  EXPECT_EQ(MouseOver, nullptr);
}

TEST_F(NpcDrawTest, BubbleAndChatterAreDrawnInYellowWhenTheyHoldText) {
  Twb_NPC& npc = Npc(40001, kViewX + 300, kViewY + 300);
  // Without text nothing yellow may appear, which also proves the frame holds no yellow before the
  // second call.
  npc.DrawTexts(kViewX, kViewY);
  EXPECT_FALSE(HasColour(kNameYellow));
  npc.ChatterLine = "好天气";
  npc.DrawTexts(kViewX, kViewY);
  EXPECT_TRUE(HasColour(kNameYellow));
}

TEST_F(NpcDrawTest, GroupSignsShowWhileTheirCounterIsSet) {
  Twb_NPC& sign = Npc(56660, kViewX + 300, kViewY + 300);
  sign.CounterIndex = 0;
  // DrawChatter itself sets Visible from the counter, so a sign it has hidden comes back when the
  // counter is set again.
  sign.DrawChatter(kViewX, kViewY);
  EXPECT_EQ(sign.Visible, 0);
  sign.CounterIndex = 12;
  sign.DrawChatter(kViewX, kViewY);
  EXPECT_EQ(sign.Visible, 1);
  EXPECT_TRUE(HasColour(0x001F));
}

}  // namespace
