/*
 * Draws NPCs into an 800 x 600 frame and checks what they leave there: entries in the map
 * control's draw list, colours in given rows, and the hit that DrawLabel stores in MouseOver. The
 * view is fixed, so a screen position is the NPC's place minus (480, 960). Drawing adds to one
 * surface, so a test that draws again fills it with 0 before it expects a colour to be gone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/mouse_over.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/shell_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/name_colours.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/men/managers/player_manager.h"
#include "world/men/managers/rank_union.h"
#include "world/scene/client_switches.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/overlay_fixture.h"

namespace {

// A game master by id and switch whose role is, or is not, one of the game-master roles.
struct GameMasterKit final : public ShellPort {
  // True in every case, so the case with the role but without GmSwitch shows that these two
  // answers alone bring up no number.
  bool GameMaster() const override { return true; }
  bool IsGmRole() const override { return gmRole; }
  bool gmRole = false;
};

// Whether a pixel of the colour lies in the rows from top to bottom (exclusive) and the columns
// from left on.
bool ColourInRows(uint16_t colour, int32_t top, int32_t bottom, int32_t left = 0) {
  const std::vector<uint16_t> px = overlay_fixture::Pixels();
  for (int32_t y = top; y < bottom; ++y)
    for (int32_t x = left; x < 800; ++x)
      if (px[size_t(y * 800 + x)] == colour) return true;
  return false;
}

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
    // Reset so that no mouse place or switch reaches the next test and MouseOver does not keep
    // pointing at an NPC that is gone.
    MouseX = MouseY = 0;
    MouseOver = nullptr;
    GmSwitch = 0;
  }
  Twb_NPC& Npc(uint16_t npcNo, int32_t x, int32_t y) {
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
  // The limits depend on the mode. Mode 0 takes 45 pixels left of the view but not 46, and 629
  // down but not 630; mode 1 still takes 60 to the left and (859, 659) but not 860 across; mode 8
  // refuses even (10, 10).
  const Case cases[] = {{0, -45, 10, true},  {0, -46, 10, false}, {0, 10, 629, true},
                        {0, 10, 630, false}, {1, -60, 10, true},  {1, 859, 659, true},
                        {1, 860, 10, false}, {8, 10, 10, false}};
  for (const Case& c : cases) {
    SceneCtrl->sceneMode = c.mode;
    Twb_NPC& npc = Npc(40001, kViewX + c.dx, kViewY + c.dy);
    NpcManager->CollectDrawItems(kViewX, kViewY);
    EXPECT_EQ(Listed(npc), c.listed) << int(c.mode) << " " << c.dx << "," << c.dy;
    NpcManager->Clear();
    // A fresh map control starts with an empty list. Listed compares addresses, so an entry left
    // from the last case could match a new NPC placed at the same address.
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
  // Several of these lie right beside a titled value, 9 by 10, 38 by 37 and 55 by 54, so a range
  // one too wide fails here.
  for (uint8_t none : {0, 1, 9, 38, 45, 51, 55})
    EXPECT_TRUE(Twb_NPC::SchoolTitle(none).empty()) << int(none);
}

TEST_F(NpcDrawTest, TheLabelShowsTitleAndNameAndMakesTheNameAHitArea) {
  Twb_NPC& npc = Npc(40001, kViewX + 200, kViewY + 300);
  npc.School = 10;
  npc.NameColour = 351;
  // The label starts 100 pixels over the feet, its name row 18 below that and 40 to the left. For
  // feet at (200, 300) the name begins at (160, 218), and the mouse is 3 right of and 5 below that
  // corner.
  MouseX = 200 - 40 + 3;  // on the name's first character
  MouseY = 300 - 100 + 18 + 5;
  npc.DrawLabel(kViewX, kViewY);
  EXPECT_TRUE(HasColour(kTitleGreen));
  EXPECT_TRUE(HasColour(kNameWhite));
  // MouseOver is an untyped pointer to the MapDrawable base, whose address may differ from that of
  // the whole NPC, so the cast goes through the base first.
  EXPECT_EQ(MouseOver, static_cast<void*>(static_cast<MapDrawable*>(&npc)));

  BackSurface->Fill(0);
  MouseOver = nullptr;
  npc.School = 9;
  npc.NameColour = 350;
  MouseX = 200 - 40 + 32;  // past "张三": 8 pixels a byte
  npc.DrawLabel(kViewX, kViewY);
  EXPECT_FALSE(HasColour(kTitleGreen));
  EXPECT_TRUE(HasColour(kNameYellow));
  EXPECT_EQ(MouseOver, nullptr);
}

TEST_F(NpcDrawTest, BubbleAndChatterAreDrawnInYellowWhenTheyHoldText) {
  Twb_NPC& npc = Npc(40001, kViewX + 300, kViewY + 300);
  npc.DrawTexts(kViewX, kViewY);
  EXPECT_FALSE(HasColour(kNameYellow));
  npc.ChatterLine = "好天气";
  npc.DrawTexts(kViewX, kViewY);
  EXPECT_TRUE(HasColour(kNameYellow));
}

TEST_F(NpcDrawTest, GroupSignsShowTheCounterOfTheirSpotAndTheirRecommendation) {
  NpcRuleState& rules = NpcRules.Create();
  Twb_NPC& sign = Npc(56660, kViewX + 300, kViewY + 300);
  // DrawChatter sets Visible itself from the counter at this index: 0 hides the sign and 3 shows
  // it again. A hidden sign must therefore still be passed to it, or it could not come back.
  sign.CounterIndex = 12;
  sign.DrawChatter(kViewX, kViewY);
  EXPECT_EQ(sign.Visible, 0) << "its spot's counter is 0";
  rules.trainingCounters[12] = 3;
  sign.DrawChatter(kViewX, kViewY);
  EXPECT_EQ(sign.Visible, 1);
  EXPECT_TRUE(HasColour(0x001F));
  sign.CounterIndex = 0;  // on no spot
  // With every counter at 7, index 0 would read a nonzero one too, so the sign hides because of
  // the index and not a count.
  rules.trainingCounters.fill(7);
  sign.DrawChatter(kViewX, kViewY);
  EXPECT_EQ(sign.Visible, 0);

  // The recommendation stands 60 pixels over its feet and to its left.
  BackSurface->Fill(0);
  // The sign is hidden at this point, yet its label is drawn: DrawLabel does not go by Visible.
  // The text starts at row 300 - 60 = 240.
  sign.DrawLabel(kViewX, kViewY);
  EXPECT_TRUE(ColourInRows(kNameYellow, 240, 258));
  BackSurface->Fill(0);
  rules.disguise = 2;
  sign.DrawLabel(kViewX, kViewY);
  EXPECT_FALSE(ColourInRows(kNameYellow, 240, 258));
  EXPECT_EQ(overlay_fixture::Drawn(), 0) << "nothing of the label in the disguise";
}

// The label of an NPC at (200, 300) on the screen: the name's row from 218, the next from 236.
// A statue's lines begin on its name's row (statues go without a name).
TEST_F(NpcDrawTest, StatuesNameTheirChampionOrTheRankingsOrganisation) {
  NpcRules.Create().champions[1].name = "李四";
  Twb_NPC& statue = Npc(41288, kViewX + 200, kViewY + 300);
  statue.Name.clear();
  // Object 39 takes its name from champions[1]; the rank word stands in row 218 and the name 18
  // pixels lower, in row 236.
  statue.ObjectId = 39;
  statue.DrawLabel(kViewX, kViewY);
  EXPECT_TRUE(ColourInRows(kNameYellow, 218, 234)) << "the rank word";
  EXPECT_TRUE(ColourInRows(kNameYellow, 236, 252)) << "the champion's name";
  EXPECT_FALSE(ColourInRows(kNameYellow, 254, 300));
  // The hit area lies under the statue's lines.
  statue.Name = "像";
  // With a name set, the hit area moves down by two lines of 18 pixels, from row 218 to 254, so a
  // mouse at 223 misses and one at 259 hits.
  MouseX = 200 - 40 + 3;
  MouseY = 218 + 5;
  statue.DrawLabel(kViewX, kViewY);
  EXPECT_EQ(MouseOver, nullptr);
  MouseY = 218 + 36 + 5;
  statue.DrawLabel(kViewX, kViewY);
  EXPECT_EQ(MouseOver, static_cast<void*>(static_cast<MapDrawable*>(&statue)));

  statue.Name.clear();
  // Object 13 shows the ranking instead of a champion, and a Value of 0 keeps it blank although
  // both names are set.
  statue.ObjectId = 13;
  Twb_RankUnion& ranking = RankUnion.Create();
  ranking.OrgName = "天下会";
  ranking.Name = "王五";
  BackSurface->Fill(0);
  statue.DrawLabel(kViewX, kViewY);
  EXPECT_EQ(overlay_fixture::Drawn(), 0) << "a ranking without its value";
  ranking.Value = 1;
  statue.DrawLabel(kViewX, kViewY);
  EXPECT_TRUE(ColourInRows(kNameYellow, 218, 234));
  BackSurface->Fill(0);
  statue.ObjectId = 12;
  statue.DrawLabel(kViewX, kViewY);
  EXPECT_EQ(overlay_fixture::Drawn(), 0) << "another object of the statue's number";
}

// The NPC number after the name needs the own role's game-master switch and a game-master role;
// the hunt signs' old number needs the switch alone, whatever the own id.
TEST_F(NpcDrawTest, TheGmSwitchShowsOldNumbersAndGmRolesSeeNpcNumbers) {
  Twb_NPC& npc = Npc(41073, kViewX + 200, kViewY + 300);  // "张三": 32 pixels
  npc.ObjectId = 5;
  GameMasterKit& kit = LayerAnswer<ShellPort>(std::make_unique<GameMasterKit>());
  struct Case {
    uint8_t gmSwitch;
    bool gmRole, number, oldNumber;
  };
  for (const Case& c : {Case{0, false, false, false}, Case{0, true, false, false},
                        Case{1, false, false, true}, Case{1, true, true, true}}) {
    GmSwitch = c.gmSwitch;
    kit.gmRole = c.gmRole;
    BackSurface->Fill(0);
    npc.DrawLabel(kViewX, kViewY);
    // The search starts at column 192, past the 32 pixels of the name, so the name's own yellow is
    // not taken for the number.
    EXPECT_EQ(ColourInRows(kNameYellow, 218, 234, 200 - 40 + 32), c.number)
        << int(c.gmSwitch) << c.gmRole;
    EXPECT_EQ(ColourInRows(kNameYellow, 236, 254), c.oldNumber)
        << int(c.gmSwitch) << c.gmRole << " 原先编号:5";
  }
  BackSurface->Fill(0);
  // GmSwitch is still 1 from the last case, so it is this NPC number that leaves the old number
  // out.
  npc.NpcNo = 41075;
  npc.DrawLabel(kViewX, kViewY);
  EXPECT_FALSE(ColourInRows(kNameYellow, 236, 254));
}

}  // namespace
