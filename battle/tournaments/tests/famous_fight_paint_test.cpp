// The famous-family windows drawn into the headless display: the texts each shows, where and in
// which colour, as the state changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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

constexpr uint16_t kPaintBack = 0x4208, kPaintRed = 0xF800, kPaintBlue = 0x001F,
                   kPaintWhite = 0xFFFF, kPaintOrange = 0xFC00, kPaintYellow = 0xFFE0,
                   kPaintNearBlack = 0x0841;

struct FamousPaintOwnMan final : MenPort {
  OwnManPlace OwnMan() const override { return {.id = 10001}; }
};

class FamousPaintTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"ash005", 500, 400, kPaintBack},
                  {"ash002", 254, 240, kPaintBack},
                  {"new011", 40, 220, kPaintBack}});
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
  for (int i = 0; i < 4; ++i) w.AddMember(5001, 2);  // places 1 to 5 of camp 2
  Frame();
  EXPECT_TRUE(ShowsText("请选择欲加入阵营", kPaintWhite, 80, 106));
  EXPECT_TRUE(ShowsText("《阵营二》", kPaintRed, 5, 270, 1));
  EXPECT_TRUE(ShowsText("甲", kPaintRed, 90, 249, 1));   // camp 2, place 1
  EXPECT_TRUE(ShowsText("甲", kPaintRed, 630, 249, 1));  // camp 2, place 4
  EXPECT_TRUE(ShowsText("甲", kPaintRed, 90, 289, 1));   // camp 2, place 5
  EXPECT_TRUE(ShowsText("离开战时间剩余:2分5秒", kPaintBlue, 550, 450));
  EXPECT_TRUE(ShowsText("战场名称:", kPaintBlue, 150, 435));
  EXPECT_TRUE(ShowsText("三叉林", kPaintOrange, 170, 455, 1));

  // The camp names hide 2 s after the blink began; the countdown turns white under a minute.
  wb_NowTime += 2001;
  w.SecondsLeft = 59;
  w.Camp = 3;
  SetFamousFightScene(2);
  Frame();
  EXPECT_FALSE(ShowsText("请选择欲加入阵营", kPaintWhite, 80, 106));
  EXPECT_FALSE(ShowsText("《阵营二》", kPaintRed, 5, 270, 1));
  EXPECT_TRUE(ShowsText("离开战时间剩余:0分58秒", kPaintWhite, 550, 450));
  EXPECT_TRUE(ShowsText("冰 原", kPaintOrange, 170, 455, 1));
}

TEST_F(FamousPaintTest, TheChooserNamesTheOpenerOfTheSelectedBattlefield) {
  OpenFamousFightChooser(Bytes().U8(3).I32(5001).U8(2).U8(1).U8(0).U8(0).str() +
                         Bytes().U8(5).I32(5001).U8(1).U8(0).U8(0).U8(1).str());
  FamousFightChooser->Selected = 3;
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
  EXPECT_TRUE(ShowsText("《该场次已开战》", kPaintYellow, 353, 350));
  EXPECT_TRUE(ShowsText(" 3", 0x07E0, 322, 310));  // the selection, drawn as hovered
  EXPECT_TRUE(ShowsText(" 4", kPaintNearBlack, 322, 330));
}

}  // namespace
