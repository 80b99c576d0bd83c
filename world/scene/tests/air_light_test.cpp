// Sky lanterns: their life by the map they were made on, rising, hovering and rising away with
// the picture below them, the glow in the light layer only where and when they are shown, and
// the full manager.
#include "world/scene/air_light.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_tpu_chin.h"
#include "world/tests/overlay_fixture.h"
#include "world/tests/roaming_fixture.h"

namespace {

constexpr uint16_t kNeutral = 64;

// Gives each test a lantern manager, a light layer filled with one neutral value and glow masks of
// a different value, so a drawn glow shows up as changed pixels.
class AirLightTest : public RoamingTest {
 protected:
  void SetUp() override {
    RoamingTest::SetUp();
    AirLightManager.Create();
    // The layer needs its full frame size before ClearLayer, which writes width x height pixels
    // without checking.
    MaskLayerPic.Create().SetSize(kFramePicWidth, kFramePicHeight);
    ClearLayer();
    auto& masks = MaskPics.Create();
    for (Twb_PlainPic& mask : masks) {
      mask.SetSize(20, 20);
      std::fill(mask.Pixels, mask.Pixels + 400, uint16_t(500));
    }
  }
  static uint16_t LayerAt(int x, int y) { return MaskLayerPic->Pixels[y * kFramePicWidth + x]; }
  static void ClearLayer() {
    std::fill(MaskLayerPic->Pixels, MaskLayerPic->Pixels + kFramePicWidth * kFramePicHeight,
              kNeutral);
  }
  static bool LayerTouched() {
    const uint16_t* p = MaskLayerPic->Pixels;
    return std::any_of(p, p + kFramePicWidth * kFramePicHeight,
                       [](uint16_t v) { return v != kNeutral; });
  }
  // The manager keeps ownership; the pointer is null for an empty slot and dangles once the
  // lantern expires or is replaced.
  Tvwo_AirLight* Lantern(int32_t slot) { return AirLightManager->Items[size_t(slot)].get(); }
};

TEST_F(AirLightTest, ALanternLivesFiftySecondsFromANormalMapAndSixtyFromOthers) {
  struct Case {
    uint8_t mode;
    int32_t life, frameMs;
  };
  // Each case ends with its lantern expired, which frees slot 0 for the next one.
  for (const Case& c : {Case{0, 50000, 160}, Case{1, 60000, 160}, Case{6, 60000, 160},
                        Case{8, 60000, 160}, Case{2, 60000, 80}}) {
    SCOPED_TRACE(int(c.mode));
    SceneCtrl->sceneMode = c.mode;
    const uint32_t start = wb_NowTime;
    AirLightManager->AddLantern("张三", 40498, "平安", 500, 400, start, kMap);
    ASSERT_NE(Lantern(0), nullptr);
    EXPECT_EQ(Lantern(0)->LifeTime, c.life);
    EXPECT_EQ(Lantern(0)->FrameInterval, c.frameMs);
    // The limit is inclusive: at exactly start + life the lantern is still there, and one
    // millisecond later it is gone.
    wb_NowTime = start + uint32_t(c.life);
    AirLightManager->UpdateAll(0, 0);
    ASSERT_NE(Lantern(0), nullptr);
    wb_NowTime += 1;
    AirLightManager->UpdateAll(0, 0);
    EXPECT_EQ(Lantern(0), nullptr) << "its life is over, whatever its phase";
  }
}

TEST_F(AirLightTest, TheGlowShowsOnlyOnTheOwnMapWithTheOptionOn) {
  struct Case {
    uint8_t option;
    uint16_t map;
    bool glows;
  };
  for (const Case& c : {Case{1, kMap, true}, Case{0, kMap, false}, Case{1, 1001, false}}) {
    SCOPED_TRACE(std::to_string(c.option) + " " + std::to_string(c.map));
    options->lanterns = c.option;
    // A glow from the previous case would otherwise still be in the layer and count as touched.
    ClearLayer();
    const uint32_t start = wb_NowTime;
    AirLightManager->AddLantern("", 40499, "", 500, 400, start, c.map);
    AirLightManager->UpdateAll(0, 0);
    EXPECT_EQ(LayerTouched(), c.glows);
    // The first coordinate passed to AddLantern is y: 500 less 1 risen less 70 gives 429. The 20 x
    // 20 mask centred there covers x 390 to 409 and y 419 to 438, so the two neutral points lie
    // just outside its left and top edges.
    if (c.glows) {
      // Risen one pixel: the glow is centred 70 pixels over the figure, at (400, 429).
      EXPECT_EQ(LayerAt(400, 429), 500);
      EXPECT_EQ(LayerAt(400, 418), kNeutral);
      EXPECT_EQ(LayerAt(389, 429), kNeutral);
    }
    // 60001 is past both the 50000 and the 60000 life, so the map's mode does not matter here.
    wb_NowTime = start + 60001;
    AirLightManager->UpdateAll(0, 0);
    EXPECT_EQ(Lantern(0), nullptr) << "it expires seen or unseen";
  }
}

// The clock stands still during the climbs, which shows that rising goes by one pixel per update,
// while the hover is measured in time.
TEST_F(AirLightTest, ALanternRisesHoversAndRisesAwayOverItsGroundPictures) {
  AirLightManager->AddLantern("", 40498, "", 500, 400, wb_NowTime, kMap);
  Tvwo_AirLight& l = *Lantern(0);
  EXPECT_EQ(l.Picture, 42005);
  for (int i = 0; i < 149; ++i) l.Update(100, 50);
  EXPECT_EQ(l.GroundPicture, 66002);
  // The 150th update brings the rise to 150, where the ground picture changes. ScreenY is then 500
  // - 50 - 150 = 300, while GroundY leaves the rise out and stays at 540.
  l.Update(100, 50);
  EXPECT_EQ(l.GroundPicture, 66003);
  EXPECT_EQ(l.ScreenY, 500 - 50 - 150);
  EXPECT_EQ(l.GroundY, 500 - 50 + 90);
  EXPECT_EQ(l.GlowY, l.ScreenY - 86);
  // 150 + 101 updates give a rise of 251, the height at which hovering starts.
  for (int i = 0; i < 101; ++i) l.Update(100, 50);
  EXPECT_EQ(l.Rise, 251);
  EXPECT_EQ(l.Phase, 2);
  EXPECT_EQ(l.GroundPicture, 66003);
  wb_NowTime += 10000;
  l.Update(100, 50);
  EXPECT_EQ(l.Rise, 251) << "hovering";
  // The hover lasts through 10000 ms inclusive. The update that ends it only changes the phase;
  // the next one lifts the lantern to 252.
  wb_NowTime += 1;
  l.Update(100, 50);
  EXPECT_EQ(l.Phase, 3);
  l.Update(100, 50);
  EXPECT_EQ(l.Rise, 252);
  EXPECT_EQ(l.GroundPicture, 66004);
}

TEST_F(AirLightTest, TheKindsChooseTheFigureAndAFullManagerReplacesSlotZero) {
  // The last number lies past the three kinds with a figure and gets picture 0.
  const std::pair<uint16_t, int32_t> kinds[] = {
      {40497, 42006}, {40498, 42005}, {40499, 42004}, {40500, 0}};
  for (const auto& [kind, picture] : kinds) {
    Tvwo_AirLight l;
    l.Init(kind, kMap, 0, 0, 0, 0xFFE0, "", 0xF800, "");
    EXPECT_EQ(l.Picture, picture) << kind;
  }
  for (int32_t i = 0; i < Tvwo_AirLightManager::kSlots; ++i)
    AirLightManager->AddLantern("", 40497, "", 0, 0, wb_NowTime, kMap);
  // Used ends as the index of the last filled slot, not as a count.
  EXPECT_EQ(AirLightManager->Used, 1999);
  // Kept to show by pointer that the next addition replaces slot 0 and leaves the last slot alone.
  const Tvwo_AirLight* last = Lantern(1999);
  AirLightManager->AddLantern("", 40497, "新", 0, 0, wb_NowTime, kMap);
  EXPECT_EQ(Lantern(0)->Caption, "新");
  EXPECT_EQ(Lantern(1999), last);
  // With a gap at 5 the newcomer goes there, and slot 0 is no longer overwritten.
  AirLightManager->Items[5].reset();
  AirLightManager->AddLantern("", 40497, "五", 0, 0, wb_NowTime, kMap);
  EXPECT_EQ(Lantern(5)->Caption, "五") << "the first empty slot";
}

// The lanterns' words are written after the names and the firework show, so no name covers them.
TEST_F(AirLightTest, TheLanternsWordsComeAfterTheNames) {
  struct NamesAndLanterns final : public ShellPort {
    uint8_t RoleOption(int32_t n) const override { return n == 5 || n == 13 ? 1 : 0; }
  };
  // A man whose name looks at what the frame holds when it is written.
  struct Named final : MapDrawable {
    MapObjectKind DrawKind() const override { return MapObjectKind::kMan; }
    void Draw(int32_t, int32_t) override {}
    void DrawName() override { drawnBefore = overlay_fixture::Drawn(); }
    // -1 tells a name that was never drawn from one drawn while the count was still 0.
    int32_t drawnBefore = -1;
  };
  TempDir fonts;
  const std::string root = DataRoot;
  // The data root points at the temporary folder only while the overlay fixture is created, then
  // goes back to its old value.
  DataRoot = fonts.Path();
  overlay_fixture::Create(fonts);
  DataRoot = root;
  LayerAnswer<ShellPort>(std::make_unique<NamesAndLanterns>());
  AirLightManager->AddLantern("张三", 40498, "平安", 500, 400, wb_NowTime, kMap);
  AirLightManager->UpdateAll(0, 0);
  Named man;
  MapCtrl->AddDrawItem(&man, 0, 10, 10);
  MapCtrl->DrawOverlays();
  // 0 proves both that DrawName ran and that no words had been written by then; the count above 0
  // afterwards must come from later in the same DrawOverlays call.
  EXPECT_EQ(man.drawnBefore, 0);
  EXPECT_GT(overlay_fixture::Drawn(), 0) << "the lantern's words";
  FreeFonts();
}

}  // namespace
