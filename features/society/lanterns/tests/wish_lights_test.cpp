// The wish lanterns of map 2808: their places, the map's lantern source shared with the riddle
// lanterns, the frame step, the click on a lantern with and without a wish, the write window's
// refusal and request, and the read window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "features/events/guess_light_handler.h"
#include "features/society/lanterns/edit_wish_msg.h"
#include "features/society/lanterns/read_wish_msg.h"
#include "features/society/lanterns/wish_light_handler.h"
#include "features/society/society_answers.h"
#include "gfx/mouse_over.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/society_port.h"
#include "ui/vorn_memo.h"
#include "ui/wb_button.h"
#include "windows/tests/item_use_fixture.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_answers.h"
#include "world/scene/scene_ctrl.h"

namespace {

using Strings = std::vector<std::string>;

std::string WishHex(const std::string& bytes) {
  std::string hex;
  for (unsigned char c : bytes) {
    char cell[4];
    std::snprintf(cell, sizeof cell, hex.empty() ? "%02X" : " %02X", c);
    hex += cell;
  }
  return hex;
}

class WishLightsTest : public ItemUseTest {
 protected:
  void SetUp() override {
    ItemUseTest::SetUp();
    InstallSocietyAnswers();
    InstallSceneAnswers();
    MapCtrl.Create();
    SceneCtrl->mapNumber = FestivalLantern::kLanternMap;
    SceneCtrl->sceneMode = 1;
    Reach<SocietyPort>().CreateWishLanterns();
  }
  void TearDown() override {
    Tmev_WhishLightHandler::ClearLights();
    TVorn_GuessLightHandler::ClearLights();
    MapCtrl.Free();
    ItemUseTest::TearDown();
  }
  static Tmev_WishLight& Light(int32_t n) { return *WhishLightHandler->Light(n); }
  // The kinds of the frame's list after the scene is drawn from the view.
  static std::vector<MapObjectKind> DrawnKinds(int32_t viewX, int32_t viewY) {
    MapCtrl->ViewX = viewX;
    MapCtrl->ViewY = viewY;
    MapCtrl->DrawScene();
    std::vector<MapObjectKind> kinds;
    for (int32_t i = 0; i < MapCtrl->DrawCount(); ++i) kinds.push_back(MapCtrl->DrawItem(i).Kind);
    return kinds;
  }
};

TEST_F(WishLightsTest, TheLanternsStandAtTheirPlacesTheLowerRow180PixelsDown) {
  const struct {
    int32_t n, x, y;
  } places[] = {{1, 103, 720}, {11, 1114, 378}, {20, 2799, 945}, {21, 103, 900}, {36, 1582, 656}};
  for (const auto& p : places) {
    EXPECT_EQ(Light(p.n).x, p.x) << p.n;
    EXPECT_EQ(Light(p.n).y, p.y) << p.n;
    EXPECT_EQ(Light(p.n).number, p.n);
    EXPECT_EQ(Light(p.n).hasWish, 0);
  }
  EXPECT_EQ(WhishLightHandler->Light(0), nullptr);
  EXPECT_EQ(WhishLightHandler->Light(37), nullptr);
}

// Both lantern sets share the map's lantern source; each leaves it when freed; other maps draw
// none of them.
TEST_F(WishLightsTest, TheRiddleAndWishLanternsShareTheMapsLanternSource) {
  const auto count = [](const std::vector<MapObjectKind>& kinds, MapObjectKind kind) {
    return std::count(kinds.begin(), kinds.end(), kind);
  };
  // From (0, 300) lanterns 1..8 and 21..28 stand in the view (x -95..895, y 96..1044).
  std::vector<MapObjectKind> kinds = DrawnKinds(0, 300);
  EXPECT_EQ(count(kinds, MapObjectKind::kWishLight), 16);
  TVorn_GuessLightHandler::Create();
  kinds = DrawnKinds(0, 300);
  EXPECT_EQ(count(kinds, MapObjectKind::kWishLight), 16);
  EXPECT_EQ(count(kinds, MapObjectKind::kGuessLight), 8);
  Reach<SocietyPort>().FreeWishLanterns();
  EXPECT_FALSE(Reach<SocietyPort>().WishLanternsExist());
  kinds = DrawnKinds(0, 300);
  EXPECT_EQ(count(kinds, MapObjectKind::kWishLight), 0);
  EXPECT_EQ(count(kinds, MapObjectKind::kGuessLight), 8);
  Reach<SocietyPort>().CreateWishLanterns();
  TVorn_GuessLightHandler::ClearLights();
  SceneCtrl->mapNumber = 2807;
  EXPECT_TRUE(DrawnKinds(0, 300).empty());
  SceneCtrl->mapNumber = FestivalLantern::kLanternMap;
  EXPECT_EQ(count(DrawnKinds(0, 300), MapObjectKind::kWishLight), 16);
  MapCtrl->ClearDrawList();
}

// The frame steps only after more than 250 ms, and never off map 2808.
TEST_F(WishLightsTest, TheFrameStepsAfterMoreThan250Ms) {
  Tmev_WishLight& light = Light(3);
  light.lastStep = wb_NowTime = 10000;
  wb_NowTime += 250;
  light.Draw(0, 300);
  EXPECT_EQ(light.frame, 0);
  EXPECT_EQ(light.blink, 0);
  wb_NowTime += 1;
  light.Draw(0, 300);
  EXPECT_EQ(light.frame, 1);
  EXPECT_EQ(light.blink, 1);
  EXPECT_EQ(light.lastStep, 10251u);
  SceneCtrl->mapNumber = 2807;
  wb_NowTime += 1000;
  light.Draw(0, 300);
  EXPECT_EQ(light.frame, 1);
}

// A lantern with a wish opens it for reading; an empty one is asked for unless the own man has
// wished today. The press reaches the lantern through the scene's routing of drawn objects.
TEST_F(WishLightsTest, AClickReadsAWishOrAsksForAnEmptyLantern) {
  DrawnKinds(0, 300);
  EXPECT_EQ(Reach<ScenePort>().SceneObjectKindOf(&Light(4)), SceneObjectKind::kWishLantern);
  Reach<ScenePort>().ClickObject(&Light(4));
  EXPECT_EQ(Sent(), Strings{"9E 3F 04"});
  EXPECT_FALSE(ReadWishMsg);

  Reach<SocietyPort>().LightLantern(5, "Mei", "wish five");
  Reach<ScenePort>().ClickObject(&Light(5));
  EXPECT_TRUE(Sent().empty());
  ASSERT_TRUE(ReadWishMsg);
  EXPECT_EQ(ReadWishMsg->Lantern, 5);
  EXPECT_EQ(MenuHandler->Modal, ReadWishMsg.get());
  ReadWishMsg->MouseDown(0, 300, 200);
  EXPECT_FALSE(ReadWishMsg);
  EXPECT_EQ(MenuHandler->Modal, nullptr);

  Reach<SocietyPort>().SetOwnWish();
  Reach<ScenePort>().ClickObject(&Light(4));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices(), Strings{"你今天许过愿了"});
  // A lantern of a set freed meanwhile is no drawn lantern: nothing happens.
  Tmev_WishLight stray;
  Reach<SocietyPort>().ClickWishLight(&stray);
  EXPECT_TRUE(Sent().empty());
}

// A new set empties every lantern and the wished-today flag.
TEST_F(WishLightsTest, ANewSetEmptiesTheWishesAndTheWishedTodayFlag) {
  Reach<SocietyPort>().LightLantern(7, "Mei", "w");
  Reach<SocietyPort>().SetOwnWish();
  Reach<SocietyPort>().CreateWishLanterns();
  EXPECT_EQ(Light(7).hasWish, 0);
  EXPECT_EQ(Light(7).wish, "");
  EXPECT_EQ(WhishLightHandler->wishedToday, 0);
}

// A reset frees the hovered lantern: the mouse-over pointer forgets it, and only it.
TEST_F(WishLightsTest, AResetForgetsTheHoveredLanternOnly) {
  MouseOver = &Light(3);
  Reach<SocietyPort>().CreateWishLanterns();
  EXPECT_EQ(MouseOver, nullptr);
  Tmev_WishLight other;
  MouseOver = &other;
  Reach<SocietyPort>().FreeWishLanterns();
  EXPECT_EQ(MouseOver, static_cast<MapDrawable*>(&other));
  MouseOver = nullptr;
}

TEST_F(WishLightsTest, TheWriteWindowRefusesAnEmptyWishAndSendsTheJoinedLines) {
  Reach<SocietyPort>().OpenWishEditor(9);
  ASSERT_TRUE(EditWishMsg);
  EXPECT_EQ(MenuHandler->Modal, EditWishMsg.get());
  EXPECT_EQ(MenuHandler->Focus, EditWishMsg->Memo);
  for (const Strings& empty : {Strings{}, Strings{""}, Strings{"", ""}}) {
    EditWishMsg->Memo->Lines = empty;
    EditWishMsg->OkButton->OnClick();
    EXPECT_EQ(Notices(), Strings{"你还没许愿啊"});
    ClearRecords();
    ASSERT_TRUE(EditWishMsg) << "the window stays for the wish";
  }
  EXPECT_TRUE(Sent().empty());
  EditWishMsg->Memo->Lines = {"peace ", "on earth "};
  EditWishMsg->OkButton->OnClick();
  EXPECT_EQ(Sent(), Strings{"9E 3E 09 " + WishHex("peace on earth ")});
  EXPECT_FALSE(EditWishMsg);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
}

// Typing stops at 100 bytes over all the memo's lines; a double-byte character that would pass
// them is refused whole.
TEST_F(WishLightsTest, AWishHoldsAtMostOneHundredBytes) {
  Reach<SocietyPort>().OpenWishEditor(2);
  ASSERT_TRUE(EditWishMsg);
  TVorn_Memo& memo = *EditWishMsg->Memo;
  for (int32_t i = 0; i < 99; ++i) memo.CharInput('a');
  memo.CharInput(0xD4);  // the lead byte of a double-byte character
  memo.CharInput(0xB8);
  for (int32_t i = 0; i < 20; ++i) memo.CharInput('b');
  EditWishMsg->OkButton->OnClick();
  const Strings sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], "9E 3E 02 " + WishHex(std::string(99, 'a') + "b"));
}

// A reset while the wish is written leaves no granted lantern: the wish is dropped, not sent to
// lantern 0.
TEST_F(WishLightsTest, AWishWrittenAcrossAResetIsNotSent) {
  Reach<SocietyPort>().OpenWishEditor(9);
  Reach<SocietyPort>().CreateWishLanterns();
  ASSERT_TRUE(EditWishMsg);
  EditWishMsg->Memo->Lines = {"late"};
  EditWishMsg->SendWish();
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(EditWishMsg);
}

}  // namespace
