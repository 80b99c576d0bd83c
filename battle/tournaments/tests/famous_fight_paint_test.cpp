// The famous-family windows drawn into the headless display: the texts each shows, where and in
// which colour, as the state changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "battle/tournaments/famous_fight_chooser.h"
#include "battle/tournaments/famous_fight_form.h"
#include "battle/tournaments/famous_rank_pop.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/men_port.h"
#include "ui/tests/kit_fixture.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"

namespace {

// Draws the battle window and the chooser from small single-coloured pictures, then looks for
// texts by place and colour, counts pixels of a picture's colour, or asks which widget lies under
// the mouse. SetUp() supplies the pictures and the known man 5001, whose name the texts show.
// State set on a window becomes visible with the next Frame(), so each check follows one. Tests
// that open several windows close each and tick the handler before the next, since an opener
// refuses while its window exists.
constexpr uint16_t kPaintBack = 0x4208, kPaintRed = 0xF800, kPaintBlue = 0x001F,
                   kPaintWhite = 0xFFFF, kPaintOrange = 0xFC00, kPaintYellow = 0xFFE0,
                   kPaintNearBlack = 0x0841, kPaintList = 0x2345;

// Small pictures of the battle window, each in its own colour.
const std::pair<const char*, uint16_t> kPaintMarks[] = {
    {"bullet01", 0x3001},  {"bullet02", 0x3002}, {"bullet03", 0x3003}, {"bullet04", 0x3004},
    {"god001", 0x3005},    {"god002", 0x3006},   {"god003", 0x3007},   {"Famous1s", 0x3008},
    {"Famous2s", 0x3009},  {"Famous3s", 0x300A}, {"Famous4s", 0x300B}, {"market06", 0x300C},
    {"Scene1750", 0x300D}, {"Scene1751", 0x300E}};

// Answers with the same id that SetUp() gives the man manager, so both agree on who the own man
// is.
struct FamousPaintOwnMan final : MenPort {
  OwnManPlace OwnMan() const override { return {.id = 10001}; }
};

class FamousPaintTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    // Each entry is name, width, height and colour, with an optional hole given as left, top,
    // right, bottom. The hole {2, 0, 10, 3} is therefore 8 x 3 = 24 pixels, the number counted
    // later in the open list.
    std::vector<FixturePicture> pictures = {
        {"ash005", 500, 400, kPaintBack},
        {"ash002", 254, 240, kPaintBack},
        // A hole at its top-left corner, over the chooser's last rows.
        {"new011", 40, 220, kPaintList, {2, 0, 10, 3}},
        // Clear on top, where the chooser's battlefield number runs under it.
        {"new010", 18, 20, 0x1111, {0, 0, 18, 4}},
        {"cls002", 16, 16, 0x1112},
        {"amuse04", 48, 20, 0x1113},
        {"amuse06", 48, 20, 0x1114},
        {"amuse07", 48, 20, 0x1115},
        {"seaf25", 10, 11, 0x1116},
        {"seaf26", 10, 11, 0x1117},
        {"seaf74", 29, 29, 0x1118},
        {"seaf75", 18, 18, 0x1119}};
    // Each mark is 4 x 4 in a colour of its own, so 16 pixels of that colour mean that the whole
    // picture is visible at its place.
    for (const auto& [name, colour] : kPaintMarks) pictures.push_back({name, 4, 4, colour});
    OpenPictures(pictures);
    LayerAnswer<MenPort>(std::make_unique<FamousPaintOwnMan>());
    PlayerManager.Create();
    ManManager.Create(10001).AddOwnMan();
    ManManager->GetMan(ManManager->AddMan(5001))->SetPlayerName("甲");
  }
  void TearDown() override {
    KitDrawTest::TearDown();
    FreeAllGlobals();
  }
};

TEST_F(FamousPaintTest, TheBattleWindowShowsCampsMembersCountdownAndScene) {
  wb_NowTime = 20000;
  ASSERT_TRUE(OpenFamousFightAsJoiner(2, 125, {{5001, 2}}));
  Ttal_FamousFight& w = *FamousFight;
  // With the member given to the opener this makes eight. The same id may take several places, so
  // one known name is enough to fill the camp.
  for (int i = 0; i < 7; ++i) w.AddMember(5001, 2);  // every place of camp 2
  Frame();
  EXPECT_TRUE(ShowsText("请选择欲加入阵营", kPaintWhite, 80, 106));
  EXPECT_TRUE(ShowsText("《阵营一》", kPaintRed, 5, 165, 1));
  EXPECT_TRUE(ShowsText("《阵营二》", kPaintRed, 5, 270, 1));
  EXPECT_TRUE(ShowsText("《阵营三》", kPaintRed, 5, 375, 1));
  EXPECT_TRUE(ShowsText("甲", kPaintRed, 90, 249, 1));   // camp 2, place 1
  // Places run four to a row: place 4 lies at the right end of the first row, and place 5 starts
  // the second row 40 pixels lower.
  EXPECT_TRUE(ShowsText("甲", kPaintRed, 630, 249, 1));  // camp 2, place 4
  EXPECT_TRUE(ShowsText("甲", kPaintRed, 90, 289, 1));   // camp 2, place 5
  EXPECT_TRUE(ShowsText("甲", kPaintRed, 630, 289, 1));  // camp 2, place 8
  // 125 seconds are split into 2 minutes and 5 seconds.
  EXPECT_TRUE(ShowsText("离开战时间剩余:2分5秒", kPaintBlue, 550, 450));
  EXPECT_TRUE(ShowsText("战场名称:", kPaintBlue, 150, 435));
  // The name belongs to the scene, not to the battlefield number: scene 1 shows this one, and
  // scene 2 shows another further down.
  EXPECT_TRUE(ShowsText("三叉林", kPaintOrange, 170, 455, 1));

  // The camp names hide 2 s after the blink began; the countdown turns white under a minute.
  wb_NowTime += 2001;
  // The next paint drops one second, so the text reads 58. Although 2001 ms have passed, a single
  // paint takes off only one.
  w.SecondsLeft = 59;
  w.Camp = 3;
  // Takes the place of the server's confirmation; the name under the heading changes with it.
  SetFamousFightScene(2);
  Frame();
  EXPECT_FALSE(ShowsText("请选择欲加入阵营", kPaintWhite, 80, 106));
  EXPECT_FALSE(ShowsText("《阵营二》", kPaintRed, 5, 270, 1));
  EXPECT_TRUE(ShowsText("离开战时间剩余:0分58秒", kPaintWhite, 550, 450));
  EXPECT_TRUE(ShowsText("冰 原", kPaintOrange, 170, 455, 1));
}

TEST_F(FamousPaintTest, TheChooserNamesTheOpenerOfTheSelectedBattlefield) {
  // Each record is a battlefield, the opener's id, three camp counts and a started flag.
  // Battlefield 3 has 2 + 1 + 0 = 3 men, the number the list shows, and battlefield 5 has its flag
  // set, so the list shows it as already fighting.
  OpenFamousFightChooser(Bytes().U8(3).I32(5001).U8(2).U8(1).U8(0).U8(0).str() +
                         Bytes().U8(5).I32(5001).U8(1).U8(0).U8(0).U8(1).str());
  FamousFightChooser->Selected = 3;
  // The line under the mouse turns blue while the other one stays near black, so the pointer has
  // to be placed before the frame.
  MoveMouse(330, 220);  // on the join line
  Frame();
  EXPECT_TRUE(ShowsText("开启人:甲", kPaintRed, 330, 240));
  EXPECT_TRUE(ShowsText("场次:3", kPaintBlue, 495, 220));
  EXPECT_TRUE(ShowsText("2.『 加入』已开启战役", kPaintBlue, 318, 218));
  EXPECT_TRUE(ShowsText("1.『 开启』名门之战", kPaintNearBlack, 318, 200));

  FamousFightChooser->OpenList();
  Handler().Tick();
  MoveMouse(600, 10);  // on nothing
  Frame();
  EXPECT_FALSE(ShowsText("开启人:甲", kPaintRed, 330, 240));
  EXPECT_TRUE(ShowsText("《人数：3》甲", kPaintYellow, 353, 310));
  // The list's rows are 20 pixels apart: battlefield 3 at 310, 4 at 330 and 5 at 350.
  EXPECT_TRUE(ShowsText("《该场次已开战》", kPaintYellow, 353, 350));
  EXPECT_TRUE(ShowsText(" 3", 0x07E0, 322, 310));  // the selection, drawn as hovered
  EXPECT_TRUE(ShowsText(" 4", kPaintNearBlack, 322, 330));
  // The list's picture is drawn whole, its key-coloured pixels too.
  EXPECT_EQ(Count(310, 266, {2, 0, 10, 3}, 0), 24);
  // The list's picture is 40 x 220, so this 10 x 20 square is its bottom right corner; all 200
  // pixels mean that it is drawn down to its last row with nothing over it.
  EXPECT_EQ(Count(310, 266, {30, 200, 40, 220}, kPaintList), 200);
}

TEST_F(FamousPaintTest, TheBattleWindowsPicturesLieWhereItPutsThem) {
  // The leader is in camp 1 from the start, so the marker is already drawn, at 107 + 29 = 136.
  ASSERT_TRUE(OpenFamousFightAsLeader(2, 125));
  Frame();
  // A camp's plates have two rows 40 pixels apart, and the next camp lies 105 lower: 135 and 175
  // for camp 1, 345 and 385 for camp 3. The entry at 215 expects 0 because a third row would lie
  // there.
  const struct {
    int32_t x, y;
    uint16_t colour;
    int32_t pixels;  // of the colour in the 4 x 4 square at (x, y)
  } cases[] = {
      {0, 0, 0x3001, 16},    {767, 0, 0x3002, 16},   {0, 464, 0x3003, 16},  {767, 464, 0x3004, 16},
      {45, 130, 0x3005, 16}, {45, 230, 0x3006, 16},  {45, 336, 0x3007, 16}, {160, 30, 0x3008, 16},
      {290, 30, 0x3009, 16}, {420, 30, 0x300A, 16},  {550, 30, 0x300B, 16}, {40, 418, 0x300D, 16},
      {80, 135, 0x300C, 16}, {620, 175, 0x300C, 16}, {80, 345, 0x300C, 16}, {620, 385, 0x300C, 16},
      {81, 215, 0x300C, 0},  {20, 136, 0x1119, 16},  // the marker
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Count(c.x, c.y, {0, 0, 4, 4}, c.colour), c.pixels) << c.x << "," << c.y;
  }
  // Plates lie in two rows of four per camp, nowhere else.
  EXPECT_EQ(Count(0, 0, {0, 0, 800, 500}, 0x300C), 24 * 16);
}

TEST_F(FamousPaintTest, TheCountdownTurnsWhiteOnRedUnderAMinute) {
  // Exactly 60 seconds still counts as a full minute and stays blue; 59 is the first white value.
  // A negative time is shown as zero.
  const struct {
    int32_t seconds;
    const char* text;
    uint16_t ink;
  } cases[] = {
      {61, "离开战时间剩余:1分1秒", kPaintBlue},   {60, "离开战时间剩余:1分0秒", kPaintBlue},
      {59, "离开战时间剩余:0分59秒", kPaintWhite}, {0, "离开战时间剩余:0分0秒", kPaintWhite},
      {-5, "离开战时间剩余:0分0秒", kPaintWhite},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(OpenFamousFightAsJoiner(2, c.seconds, {}));
    Frame();
    EXPECT_TRUE(ShowsText(c.text, c.ink, 550, 450)) << c.seconds;
    CloseFamousFight();
    // The next case opens a window of its own, which works only once this one is gone.
    Handler().Tick();
  }
}

// Where the player finds the buttons: the chooser's sit inside its 8-pixel frame, the battle
// window's from the screen's corner; the window itself holds the mouse in its 500 x 400 only.
TEST_F(FamousPaintTest, TheButtonsLieWhereThePlayerPressesThem) {
  OpenFamousFightChooser("");
  Ttal_SelFamousFight_Num& chooser = *FamousFightChooser;
  // The points are edge pixels: the close button covers x 531 to 546, 16 pixels, and at 530 the
  // chooser itself is hit.
  const struct {
    int32_t x, y;
    const Twb_GrBasic* over;
  } chooserCases[] = {
      {518, 237, chooser.ListButton},  {535, 252, chooser.ListButton},  {517, 240, &chooser},
      {531, 173, chooser.CloseButton}, {546, 188, chooser.CloseButton}, {530, 173, &chooser},
  };
  for (const auto& c : chooserCases) {
    MoveMouse(c.x, c.y);
    Frame();
    EXPECT_EQ(Handler().MouseOverWidget(), c.over) << c.x << "," << c.y;
  }
  CloseFamousFightChooser();
  Handler().Tick();

  for (const bool leader : {true, false}) {
    ASSERT_TRUE(leader ? OpenFamousFightAsLeader(2, 125) : OpenFamousFightAsJoiner(2, 125, {}));
    Ttal_FamousFight& w = *FamousFight;
    // Built anew for each role because it holds the widgets of the window just opened. Scene
    // buttons cover 10 x 11 pixels from (137, 428), camp buttons 29 x 29 from (15, 130), each 107
    // below the last. Where a role's button is hidden, the point falls through to the window, or
    // to nothing outside its 500 x 400.
    const struct {
      bool leader;
      int32_t x, y;
      const Twb_GrBasic* over;
    } cases[] = {
        {true, 765, 10, w.CloseButton},
        {true, 300, 450, w.StartButton},
        {true, 480, 450, w.CancelButton},
        {true, 137, 428, w.SceneButtons[0]},
        {true, 146, 438, w.SceneButtons[0]},
        {true, 137, 465, w.SceneButtons[1]},
        {true, 764, 10, nullptr},
        {true, 15, 130, &w},
        {false, 300, 450, w.JoinButton},
        {false, 137, 428, nullptr},
        {false, 15, 130, w.CampButtons[0]},
        {false, 43, 158, w.CampButtons[0]},
        {false, 15, 237, w.CampButtons[1]},
        {false, 15, 344, w.CampButtons[2]},
        {false, 14, 130, &w},
        {false, 499, 399, &w},
        {false, 500, 399, nullptr},
        {false, 499, 400, nullptr},
    };
    for (const auto& c : cases) {
      // Rows of the other role name buttons that are hidden in this window.
      if (c.leader != leader) continue;
      MoveMouse(c.x, c.y);
      Frame();
      EXPECT_EQ(Handler().MouseOverWidget(), c.over) << leader << " " << c.x << "," << c.y;
    }
    CloseFamousFight();
    Handler().Tick();
  }
}

}  // namespace
