// The scene controller with the normal maps: its managers, entering a map in mode 0, drawing
// it and following the own man.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/sprites/frame_pics.h"
#include "net/check_bytes.h"
#include "net/protocol_values.h"
#include "tests/support/bytes.h"
#include "tools/content_writer/map_writer.h"
#include "world/men/man_manager.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/path_finders.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/map_fixture.h"
#include "world/tests/scene_fixture.h"

namespace {

class NormalMapEntryTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Map 1000 is 30 x 20 cells; its walk cells 0 .. 9 by 0 .. 9 are blocked.
    NormalMapWriter great(30, 20);
    for (int32_t x = 0; x < 10; ++x)
      for (int32_t y = 0; y < 10; ++y) great.BlockWalkCell(x, y);
    NormalMapWriter small(10, 8);
    // Map 9002 is 30 x 20 cells of ground but cell (20, 12).
    NormalMapWriter valley(30, 20);
    valley.Cell(20, 12).noGround = 1;
    content.maps["1000"] = great.Packed();
    content.maps["9001"] = small.Packed();
    content.maps["9002"] = valley.Packed();
    content.Write(data);
    CreateFramePictures();
    SceneCtrl->CreateManagers(7);
  }
  map_fixtures::MapContent content;
};

TEST_F(NormalMapEntryTest, TheManagersIncludeThePathFindersAndTheGroundDrawer) {
  EXPECT_TRUE(FindPathA && FindPathH && DiamondPathE && GroundDrawer && MapCtrl);
  EXPECT_EQ(GroundDrawer->objectPictures.PictureBudget, 3145728);
  SceneCtrl->FreeManagers();
  EXPECT_FALSE(FindPathA || DiamondPathF || GroundDrawer || MapCtrl);
}

TEST_F(NormalMapEntryTest, AnOwnManOnABlockedCellGoesToHisRegionsSafeCell) {
  GetOwnMan()->SetX(100);
  GetOwnMan()->SetY(120);
  GetOwnMan()->facing = kFacingDown;  // as the role record leaves him
  ClearQueued();
  SceneCtrl->EnterMap(1000);
  EXPECT_EQ(SceneCtrl->sceneMode, 0);
  EXPECT_EQ(GroundDrawer->map.width, 30);
  EXPECT_EQ(GetOwnMan()->GetX(), 25 * 48);
  EXPECT_EQ(GetOwnMan()->GetY(), 21 * 48);
  const int32_t x = 1200, y = 1008;
  const std::string position =
      Bytes{7, 1}
          .U16(uint16_t(x))
          .U16(uint16_t(y))
          .U8(4)
          .U8(CheckByteFor(protocol::CheckedRequest::Position, int64_t(x) + y + 4))
          .str();
  EXPECT_EQ(Queued(), (std::vector<std::string>{Bytes{18, 3}.str(), position}));
  // The map's size and a view centred on him, held at the map's far corner.
  EXPECT_EQ(MapCtrl->MapWidth, 30 * 48);
  EXPECT_EQ(MapCtrl->MapHeight, 20 * 48);
  EXPECT_EQ(MapCtrl->ViewX, 30 * 48 - 800);
  EXPECT_EQ(MapCtrl->ViewY, 20 * 48 - 600);
}

TEST_F(NormalMapEntryTest, AnOwnManOnFreeGroundStaysAndTheViewFollowsHim) {
  GetOwnMan()->SetX(500);
  GetOwnMan()->SetY(400);
  ClearQueued();
  SceneCtrl->EnterMap(9001);
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(GetOwnMan()->GetX(), 500);
  EXPECT_EQ(MapCtrl->MinViewX, -(800 - 480) / 2);  // a map narrower than the screen
  SceneCtrl->awaitingArrival = false;
  SceneCtrl->EnterMap(1000);
  SceneCtrl->awaitingArrival = false;
  GetOwnMan()->SetX(1000);
  GetOwnMan()->SetY(700);
  TickAt(20);
  EXPECT_EQ(MapCtrl->ViewX, 600);
  EXPECT_EQ(MapCtrl->ViewY, 360);  // the map's bottom edge holds it
  SceneCtrl->Draw();
  EXPECT_GT(GroundDrawer->cells.BuildCount, 0);
}

// The frame's fill is left out under the rows the ground's cells cover: no pixel of the frame
// before stays, below the cells and where a cell has no ground the fill shows.
TEST_F(NormalMapEntryTest, TheFillLiesWhereTheGroundDoesNotCover) {
  GetOwnMan()->SetX(700);
  GetOwnMan()->SetY(500);
  SceneCtrl->EnterMap(9002);
  SceneCtrl->awaitingArrival = false;
  constexpr uint16_t kBefore = 0x1234;
  const auto pixel = [](int32_t x, int32_t y) { return FramePic->Pixels[size_t(y) * 800 + x]; };
  struct View {
    int32_t x, y;
    bool groundless;  // cell (20, 12) in view
  };
  for (const View v : {View{100, 330, false}, View{100, 336, false}, View{500, 300, true}}) {
    SCOPED_TRACE(std::to_string(v.x) + ", " + std::to_string(v.y));
    MapCtrl->ViewX = v.x;
    MapCtrl->ViewY = v.y;
    std::fill_n(FramePic->Pixels, 800 * 600, kBefore);
    SceneCtrl->Draw();
    EXPECT_EQ(std::count(FramePic->Pixels, FramePic->Pixels + 800 * 600, kBefore), 0);
    const uint16_t fill = uint16_t(SceneCtrl->backgroundColour);  // a normal map's fill
    const int32_t groundBottom = std::min((v.y / 48 + 13) * 48 - v.y, 600);
    if (groundBottom < 600) {
      EXPECT_EQ(pixel(10, groundBottom), fill);
    }
    EXPECT_NE(pixel(10, groundBottom - 1), fill);
    if (v.groundless) {
      EXPECT_EQ(pixel(20 * 48 + 24 - v.x, 12 * 48 + 24 - v.y), fill);
    }
  }
}

}  // namespace
