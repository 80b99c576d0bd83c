// What the wish lanterns draw: the pick by opaque pixels of the strip's frame, the wisher's label
// under a lantern that holds a wish, and the read window's wish.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/now_time.h"
#include "features/society/lanterns/edit_wish_msg.h"
#include "features/society/lanterns/read_wish_msg.h"
#include "features/society/lanterns/wish_light_handler.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/text_setting.h"
#include "world/men/man_manager.h"
#include "ui/tests/kit_fixture.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint16_t kWishStrip = 0xF800, kWishBeatify = 0x07E0, kWishLabelBack = 31,
                   kWishTextColour = 0xFFF2;
constexpr uint16_t kWishBody = 0x8410, kWishSeal = 0x07FF, kWishBanner = 0xF81F,
                   kWishSimplifiedBanner = 0xFFE0;
constexpr int32_t kWishViewX = 0, kWishViewY = 500;  // lantern 1 stands at screen (103, 220)

class WishLightDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    // Frame 0's left 40 columns are transparent.
    OpenPictures({{"glt002", 95, 1020, kWishStrip, Rect{0, 0, 40, 204}},
                  {"Beatify", 376, 251, kWishBeatify},
                  {"org016", 353, 217, kWishBody},
                  {"org016s", 353, 217, kWishBody},
                  {"wish1", 20, 10, kWishSeal},
                  {"wish2", 30, 10, kWishBanner},
                  {"wish3", 30, 10, kWishSimplifiedBanner}});
    CreateFramePictures();  // drawing the strip loads it, which the pick reads
    SceneCtrl.Create().mapNumber = FestivalLantern::kLanternMap;
    MapCtrl.Create();
    Tmev_WhishLightHandler::Create();
    light = WhishLightHandler->Light(1);
    light->lastStep = wb_NowTime;
  }
  void TearDown() override {
    MouseOver = nullptr;
    KitDrawTest::TearDown();
  }
  bool PickedAt(int32_t x, int32_t y) {
    MouseX = x;
    MouseY = y;
    MouseOver = nullptr;
    light->Draw(kWishViewX, kWishViewY);
    return MouseOver == static_cast<MapDrawable*>(light);
  }
  Tmev_WishLight* light = nullptr;
};

TEST_F(WishLightDrawingTest, OnlyAnOpaquePixelOfTheLanternOnItsMapPicksIt) {
  ASSERT_GE(light->picture, 0);
  // Lanterns 1..11 and 21..31 use the strip "glt002", which the archive holds; the others
  // "glt001", which it does not.
  for (int32_t n : {11, 21, 31}) EXPECT_EQ(WhishLightHandler->Light(n)->picture, light->picture);
  for (int32_t n : {12, 20, 32, 36}) EXPECT_EQ(WhishLightHandler->Light(n)->picture, -1) << n;
  EXPECT_FALSE(PickedAt(103 + 20, 220 + 100)) << "transparent pixel";
  EXPECT_TRUE(PickedAt(103 + 60, 220 + 100));
  EXPECT_FALSE(PickedAt(103 + 95, 220 + 100)) << "right of the lantern";
  EXPECT_FALSE(PickedAt(103 + 60, 220 + 204)) << "below the lantern";
  SceneCtrl->mapNumber = 2807;
  EXPECT_FALSE(PickedAt(103 + 60, 220 + 100));
}

// A lantern holding a wish glows, centred 45 right of and 90 below its corner, in the glow
// picture of its phase; an empty one does not, nor any while the own man stands on another map.
TEST_F(WishLightDrawingTest, OnlyALanternHoldingAWishGlowsInItsPhasesPicture) {
  ManManager.Create(150).AddOwnMan();
  GetOwnMan()->map = FestivalLantern::kLanternMap;
  auto& glows = MaskPics.Create();
  for (size_t i = 0; i < glows.size(); ++i) {
    glows[i].SetSize(20, 20);
    std::fill(glows[i].Pixels, glows[i].Pixels + 400, uint16_t(100 + 100 * i));
  }
  LightLayer& layer = *MaskLayerPic;
  const auto glowAt = [&](int32_t blink, int32_t x, int32_t y) {
    std::fill(layer.Pixels, layer.Pixels + kFramePicWidth * kFramePicHeight,
              LightLayer::kNeutral);
    light->blink = blink;
    light->Draw(kWishViewX, kWishViewY);
    return layer.Pixels[y * kFramePicWidth + x];
  };
  const int32_t centreX = 103 + 45, centreY = 220 + 90;
  EXPECT_EQ(glowAt(0, centreX, centreY), LightLayer::kNeutral) << "no wish, no glow";
  light->hasWish = 1;
  const uint16_t first = glowAt(0, centreX, centreY), second = glowAt(1, centreX, centreY);
  // Pair 1 is pictures 0 and 1 (levels 100 and 200), blended at double strength.
  EXPECT_EQ(first, 200);
  EXPECT_EQ(second, 400);
  EXPECT_NE(glowAt(0, centreX - 10, centreY - 10), LightLayer::kNeutral) << "the glow's corner";
  EXPECT_EQ(glowAt(0, centreX - 11, centreY), LightLayer::kNeutral);
  EXPECT_EQ(glowAt(0, centreX, centreY + 10), LightLayer::kNeutral);
  GetOwnMan()->map = 2807;
  EXPECT_EQ(glowAt(0, centreX, centreY), LightLayer::kNeutral) << "the own man elsewhere";
  MaskPics.Free();
  ManManager.Free();
}

TEST_F(WishLightDrawingTest, TheLabelShowsOnlyUnderALanternHoldingAWish) {
  const Rect label{103, 280, 103 + 240, 280 + 18};
  light->Draw(kWishViewX, kWishViewY);
  light->DrawName();
  EXPECT_EQ(Count(0, 0, label, kWishLabelBack), 0);
  light->hasWish = 1;
  light->wisher = "";
  light->DrawName();
  // "许愿者：" stands before the name: its four characters show with no name.
  const int32_t prefixOnly = Count(0, 0, label, kWishLabelBack);
  EXPECT_GT(prefixOnly, 0);
  light->wisher = "不在线上";
  light->DrawName();
  EXPECT_GT(Count(0, 0, label, kWishLabelBack), prefixOnly);
  EXPECT_EQ(Count(0, 0, Rect{103, 260, 343, 279}, kWishLabelBack), 0) << "nothing above its line";
}

TEST_F(WishLightDrawingTest, TheReadWindowShowsTheLanternsWish) {
  WhishLightHandler->LightLantern(1, "Mei", "wish you well");
  Tmev_ReadWishMsg::ShowWishOf(1);
  ASSERT_TRUE(ReadWishMsg);
  ReadWishMsg->Draw(Handler());
  ExpectColours(250, 140,
                {{"background", Rect{0, 0, 376, 30}, kWishBeatify, true},
                 {"wish", Rect{55, 40, 325, 60}, kWishTextColour, true},
                 {"no second line", Rect{55, 60, 325, 80}, kWishTextColour, false}});
  ReadWishMsg->Close();
}

// The write window's body with its seal and banner; the simplified set shows its own banner
// and no seal.
TEST_F(WishLightDrawingTest, TheWriteWindowDrawsItsTitlesOfTheTextSetting) {
  for (const int32_t traditional : {1, 0}) {
    TraditionalTextSetting = traditional;
    Tmev_EditWishMsg::Open();
    ASSERT_TRUE(EditWishMsg);
    EXPECT_TRUE(EditWishMsg->Visible);
    EditWishMsg->Draw(Handler());
    ExpectColours(
        214, 209,
        {{"body", Rect{0, 0, 10, 10}, kWishBody, true},
         {"seal", Rect{18, 18, 38, 28}, kWishSeal, traditional == 1},
         {"seal's corner", Rect{18, 18, 19, 19}, kWishSeal, traditional == 1},
         {"nothing above the seal", Rect{0, 0, 98, 18}, kWishSeal, false},
         {"banner", Rect{98, 17, 128, 27}, kWishBanner, traditional == 1},
         {"banner's corner", Rect{98, 17, 99, 18}, kWishBanner, traditional == 1},
         {"nothing left of the banner", Rect{0, 0, 98, 40}, kWishBanner, false},
         {"simplified banner", Rect{98, 17, 128, 27}, kWishSimplifiedBanner, traditional == 0}});
    EditWishMsg->Close();
    Handler().Tick();
  }
}

}  // namespace
