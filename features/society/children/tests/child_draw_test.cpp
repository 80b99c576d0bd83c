// What a child shows on the map: which children join the frame's list, the busy child's state
// icon and its frames, the label of the child under the cursor, and the map's view of a child
// as a scene object of its own kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "base/port.h"
#include "features/society/children/child_man.h"
#include "features/society/children/child_manager.h"
#include "gfx/back_surface.h"
#include "gfx/sprites/frame_pics.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/tests/kit_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_answers.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Draws children into off-screen 16-bit surfaces and judges the result by counting the pixels of
// one colour inside a rectangle. The fixture puts the view's corner at map point (2000, 3000), so
// a child at screen (x, y) stands at map (2000 + x, 3000 + y). Each case sets a child's fields,
// calls the draw or list methods, and checks the pixels or the map control's draw list. Pixels
// outlast a draw call, so whatever an earlier step left would be counted by a later one unless the
// surface is cleared.
constexpr int32_t kDrawViewX = 2000, kDrawViewY = 3000;
constexpr uint16_t kDrawMap = 1001;
constexpr uint16_t kIconColours[4] = {0x1111, 0x2222, 0x3333, 0x4444};  // icons 3 to 6, frame 0
// Frames 1 and 2 share this colour, so pixels tell frame 0 from the later ones but not frame 1
// from frame 2.
constexpr uint16_t kLaterIconFrames = 0x0F0F;
constexpr uint16_t kLabelYellow = 0xFFE0;

// Makes DrawName take the child's ship position instead of its ground position.
struct ShipSceneFake final : public SeaPort {
  bool ShipSceneShown() const override { return true; }
};

class ChildDrawTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    wb_NowTime = 100'000;
    // The men's status icons 3 to 6, three 64-pixel frames side by side.
    const char* names[4] = {"anm001", "anm014", "anm008", "anm012"};
    std::vector<FixturePicture> pictures;
    for (size_t i = 0; i < 4; ++i)
      pictures.push_back({names[i], 192, 64, kIconColours[i], {}, 64, kLaterIconFrames});
    OpenPictures(pictures);
    // The scene and the own man must be on the same map as the children from OnScreen; the label
    // case shows that moving only the own man can silence a label.
    SceneCtrl.Create().mapNumber = kDrawMap;
    ManManager.Create(1).AddOwnMan();
    ManManager->ownMan->SetMap(kDrawMap);
    Twb_MapCtrl& map = MapCtrl.Create();
    map.ViewX = kDrawViewX;
    map.ViewY = kDrawViewY;
    ChildManager.Create();
    BackSurface->Fill(0);
  }
  // The clock is a global that outlives the fixture, so it is reset for the next test.
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
    KitDrawTest::TearDown();
  }
  // A child of the map standing at (x, y) of the screen.
  static TVorn_ChildMan& OnScreen(int32_t x, int32_t y, int32_t id = 30'000'005) {
    // AddChild gives an index, not a child. The manager owns the child, so the reference is good
    // only until RemoveChild.
    TVorn_ChildMan& child = *ChildManager->GetChild(ChildManager->AddChild(id));
    child.SetMapId(kDrawMap);
    child.PlaceAt(kDrawViewX + x, kDrawViewY + y, 4);
    return child;
  }
  static bool Listed(const TVorn_ChildMan& child) {
    return MapCtrl->FindDrawItem(&child) != nullptr;
  }
  int32_t Everywhere(uint16_t colour) const { return Count(0, 0, Rect{0, 0, 800, 600}, colour); }
};

// State n from 1 to 4 picks icon n - 1: state 3 must fill the rectangle with 0x3333, 1024 pixels,
// and leave no pixel of the other three colours there. The 64-pixel frame is drawn at half size,
// its lower edge 88 pixels above the child's foot.
TEST_F(ChildDrawTest, BusyStatesShowTheMensIconsThreeToSixAndTheOthersNone) {
  TVorn_ChildMan& child = OnScreen(300, 300);
  const Rect icon{300 - 16, 300 - 120, 300 + 16, 300 - 88};
  for (uint8_t state = 0; state <= 7; ++state) {
    BackSurface->Fill(0);
    child.State = state;
    // No time has passed since the last step, so the icon stays on frame 0 and its own colour.
    child.IconTime = wb_NowTime;
    child.DrawEffects(kDrawViewX, kDrawViewY);
    const bool busy = state >= 1 && state <= 4;
    for (size_t i = 0; i < 4; ++i) {
      const bool shown = busy && i == size_t(state - 1);
      EXPECT_EQ(Count(0, 0, icon, kIconColours[i]), shown ? 32 * 32 : 0) << int(state);
    }
    // An icon wrongly drawn from a later frame would slip past the four frame 0 colours, so that
    // colour is ruled out too.
    if (!busy) {
      EXPECT_EQ(Count(0, 0, Rect{200, 100, 400, 400}, kLaterIconFrames), 0) << int(state);
    }
  }
}

TEST_F(ChildDrawTest, TheIconStepsAFrameAfterMoreThan240MillisecondsAndWrapsAfterThree) {
  TVorn_ChildMan& child = OnScreen(300, 300);
  child.State = 1;
  child.IconTime = wb_NowTime;
  const Rect icon{300 - 16, 300 - 120, 300 + 16, 300 - 88};
  const struct {
    uint32_t after;
    // The times add up. After 240 ms the frame holds, as the wait must be exceeded; the next three
    // rows each step once, 0 to 1 to 2 to 0. The last row shows that a step restarts the wait at
    // the current time: carrying the surplus over would leave 343 ms by then and cause another
    // step.
    int32_t frame;
  } steps[] = {{240, 0}, {241, 1}, {241, 2}, {241, 0}, {100, 0}};
  for (const auto& step : steps) {
    wb_NowTime += step.after;
    BackSurface->Fill(0);
    child.DrawStateIcon(kDrawViewX, kDrawViewY);
    EXPECT_EQ(child.IconFrame, step.frame);
    EXPECT_EQ(Count(0, 0, icon, step.frame == 0 ? kIconColours[0] : kLaterIconFrames), 32 * 32);
  }
}

// In modes 1, 6 and 8 the icon is 48 pixels square and ends 102 above the foot, against 32 and 88
// on the ground. Mode 2 draws none, even for a busy child.
TEST_F(ChildDrawTest, OnSceneMapsTheIconIsLargerAndHigherAndInBattleNoneIsDrawn) {
  TVorn_ChildMan& child = OnScreen(300, 300);
  child.State = 4;
  child.IconTime = wb_NowTime;
  for (uint8_t mode : {1, 6, 8}) {
    SceneCtrl->sceneMode = mode;
    BackSurface->Fill(0);
    child.DrawStateIcon(kDrawViewX, kDrawViewY);
    EXPECT_EQ(Count(0, 0, Rect{300 - 24, 300 - 150, 300 + 24, 300 - 102}, kIconColours[3]), 48 * 48);
  }
  SceneCtrl->sceneMode = 2;
  BackSurface->Fill(0);
  child.DrawStateIcon(kDrawViewX, kDrawViewY);
  EXPECT_EQ(Everywhere(kIconColours[3]), 0);
}

TEST_F(ChildDrawTest, TheLabelStandsOverTheChildOrItsShipPlaceAndNotInACartOrOnHiddenMaps) {
  TVorn_ChildMan& child = OnScreen(300, 300);
  child.SetName("小宝");
  // The label starts 40 pixels left of the foot and 90 above it. The glyphs' pixel count depends
  // on the font, so the checks ask only for some yellow, and none outside this box.
  const Rect label{300 - 40, 300 - 90, 300 - 40 + 200, 300 - 90 + 16};
  child.DrawName();
  EXPECT_GT(Count(0, 0, label, kLabelYellow), 0);
  EXPECT_EQ(Everywhere(kLabelYellow), Count(0, 0, label, kLabelYellow));

  BackSurface->Fill(0);
  child.CartId = 7;
  child.DrawName();
  EXPECT_EQ(Everywhere(kLabelYellow), 0) << "riding, it is named only in the ride view";
  child.CartId = 0;
  // Only the own man's map changes here; the child and the scene stay on theirs. The surface still
  // holds no yellow from the check before, so it needs no clearing.
  ManManager->ownMan->SetMap(17'050);
  child.DrawName();
  EXPECT_EQ(Everywhere(kLabelYellow), 0);
  ManManager->ownMan->SetMap(kDrawMap);

  AdoptAnswer<SeaPort>(std::make_unique<ShipSceneFake>());
  child.BoatX = kDrawViewX + 500;
  child.BoatY = kDrawViewY + 400;
  child.DrawName();
  // The ship place (500, 400) less the same offsets gives (460, 310), while the child's ground
  // position is still (300, 300).
  EXPECT_GT(Count(0, 0, Rect{460, 310, 660, 326}, kLabelYellow), 0);
}

// The ride view lifts the label to 100 pixels above the child: 300 - 40 = 260 and 300 - 100 = 200.
// Cart 12 has the position taken as screen pixels, cart 501 as map pixels with the view's corner
// subtracted, so both land in the same box.
TEST_F(ChildDrawTest, InTheRideViewTheLabelOfACartsChildIsInScreenOrMapPixels) {
  CartManager.Create();
  CartManager->RidingFlag = true;
  TVorn_ChildMan& child = OnScreen(300, 300);
  child.SetName("小宝");
  child.X = 300;  // seated in a small cart: screen pixels
  child.Y = 300;
  child.CartId = 12;
  child.DrawName();
  EXPECT_GT(Count(0, 0, Rect{260, 200, 460, 216}, kLabelYellow), 0);

  BackSurface->Fill(0);
  child.X = kDrawViewX + 300;
  child.Y = kDrawViewY + 300;
  child.CartId = 501;
  child.DrawName();
  EXPECT_GT(Count(0, 0, Rect{260, 200, 460, 216}, kLabelYellow), 0);

  BackSurface->Fill(0);
  child.State = kChildAwayFirst;  // not with its owner: the label of the ground, none in a cart
  child.DrawName();
  EXPECT_EQ(Everywhere(kLabelYellow), 0);
}

// In mode 0 a child is listed for dx from -45 to 844 and dy from 0 to 629, both ends included. The
// scene modes 1, 6 and 8 widen this, for example to -60 on the left.
TEST_F(ChildDrawTest, TheChildrenOfTheMapInsideTheViewsWidenedRectangleJoinTheList) {
  const struct {
    uint8_t mode;
    int32_t dx, dy;
    bool listed;
  } cases[] = {
      {0, -45, 100, true}, {0, -46, 100, false}, {0, 844, 100, true}, {0, 845, 100, false},
      {0, 100, 629, true}, {0, 100, 630, false}, {0, 100, -1, false}, {0, 100, 0, true},
      {1, -60, 100, true}, {1, -61, 100, false}, {8, 859, 100, true}, {6, 100, 660, false},
  };
  for (const auto& c : cases) {
    SceneCtrl->sceneMode = c.mode;
    // The lookup goes by address, and a child added again may get the address of the removed one,
    // so the previous entry must go first.
    MapCtrl->ClearDrawList();
    TVorn_ChildMan& child = OnScreen(c.dx, c.dy);
    ChildManager->AddVisibleToDrawList(kDrawViewX, kDrawViewY);
    EXPECT_EQ(Listed(child), c.listed) << int(c.mode) << " " << c.dx << "," << c.dy;
    ChildManager->RemoveChild(child.Id);
  }
}

TEST_F(ChildDrawTest, HiddenChildrenAndThoseOfAnotherMapStayOutOfTheList) {
  TVorn_ChildMan& shown = OnScreen(100, 100, 30'000'001);
  TVorn_ChildMan& hidden = OnScreen(200, 100, 30'000'002);
  TVorn_ChildMan& elsewhere = OnScreen(300, 100, 30'000'003);
  hidden.Visible = 0;
  elsewhere.SetMapId(kDrawMap + 1);
  ChildManager->AddVisibleToDrawList(kDrawViewX, kDrawViewY);
  EXPECT_TRUE(Listed(shown));
  EXPECT_FALSE(Listed(hidden));
  EXPECT_FALSE(Listed(elsewhere));
  const TDrawItem* item = MapCtrl->FindDrawItem(&shown);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Kind, MapObjectKind::kChild);
  // The list keeps map pixels, not screen pixels.
  EXPECT_EQ(item->FootX, kDrawViewX + 100);
  EXPECT_EQ(item->FootY, kDrawViewY + 100);
}

// The call takes the owner's id: 42 finds child 30,000,042, and 43 has no child and gives -1. A
// child that is not with its owner still yields its index but is not listed, so the return value
// does not tell whether it was added.
TEST_F(ChildDrawTest, AShipCrewMembersChildStandingWithHimIsListedAtItsShipPlace) {
  TVorn_ChildMan& child = OnScreen(100, 100, 30'000'042);
  child.BoatX = 640;
  child.BoatY = 320;
  EXPECT_EQ(ChildManager->AddShipChildToDrawList(43), -1);
  EXPECT_EQ(MapCtrl->DrawCount(), 0);
  child.State = kChildWorking;
  EXPECT_EQ(ChildManager->AddShipChildToDrawList(42), ChildManager->IndexOfChild(child.Id));
  EXPECT_FALSE(Listed(child));
  child.State = kChildWithOwner;
  ChildManager->AddShipChildToDrawList(42);
  const TDrawItem* item = MapCtrl->FindDrawItem(&child);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->FootX, 640);
  EXPECT_EQ(item->FootY, 320);
}

// The tick puts the children's source into the map control, which then lists them in each
// frame's scene, where the mouse finds them as children.
TEST_F(ChildDrawTest, AfterATickTheMapsFramesListTheChildrenAsChildren) {
  SceneCtrl->sceneMode = 1;
  TVorn_ChildMan& child = OnScreen(300, 300);
  MapCtrl->DrawScene();
  EXPECT_FALSE(Listed(child));
  ChildManager->Tick();
  MapCtrl->ClearDrawList();
  MapCtrl->DrawScene();
  EXPECT_TRUE(Listed(child));
  InstallSceneAnswers();
  EXPECT_EQ(Reach<ScenePort>().SceneObjectKindOf(&child), SceneObjectKind::kChild);
}

// The small whirl's frames 15 to 23 are 120-pixel squares stacked downwards, added onto the frame
// picture centred on the child; without the big whirl's archive its frames draw nothing.
TEST_F(ChildDrawTest, TheSmallWhirlsFramesAreAddedCentredOnTheChild) {
  constexpr uint16_t kWind = 0x0841;
  std::vector<uint8_t> indices(size_t(120) * 1080, 0);
  // Frame f starts at row (f - 15) * 120, so frame 16 fills rows 120 to 239. The other rows keep
  // index 0, whose colour is 0 and adds nothing.
  std::fill(indices.begin() + 120 * 120, indices.begin() + 240 * 120, 1);  // only frame 16
  MrgWriter archive;
  archive.Add("wind", EightBitEntry(120, 1080, {0, kWind}, indices));
  dir_.Write("pic/ItemNpc2.mrg", archive.Build());
  CreateFramePictures();
  TVorn_ChildMan& child = OnScreen(300, 300);
  ChildManager->StartWhirl(ChildManager->IndexOfChild(child.Id), 2);
  // The whirl goes onto the frame picture, not the back surface. Adding onto zero leaves exactly
  // kWind, which is what the count looks for.
  const auto clear = [] { std::fill_n(FramePic->Pixels, size_t(800) * 600, 0); };
  // The square is clipped to 800 by 600, so a side of 800 from (0, 0) covers the whole picture.
  const auto wind = [](int32_t left, int32_t top, int32_t side) {
    int32_t n = 0;
    for (int32_t y = std::max(top, 0); y < std::min(top + side, 600); ++y)
      for (int32_t x = std::max(left, 0); x < std::min(left + side, 800); ++x)
        n += FramePic->Pixels[size_t(y) * 800 + size_t(x)] == kWind;
    return n;
  };
  // Frames 0 and 14 belong to the big whirl, whose archive is absent; 15, 17 and 23 are the small
  // whirl's empty frames.
  for (uint8_t frame : {0, 14, 15, 17, 23}) {
    clear();
    child.WhirlFrame = frame;
    child.DrawWhirl(kDrawViewX, kDrawViewY);
    EXPECT_EQ(wind(0, 0, 800), 0) << int(frame);
  }
  clear();
  child.WhirlFrame = 16;
  child.DrawWhirl(kDrawViewX, kDrawViewY);
  EXPECT_EQ(wind(300 - 60, 300 - 60, 120), 120 * 120);
  // The same count over the whole picture proves that nothing was drawn outside the centred
  // square.
  EXPECT_EQ(wind(0, 0, 800), 120 * 120);
}

}  // namespace
