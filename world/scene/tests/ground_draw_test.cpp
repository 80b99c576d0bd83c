#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/sprites/frame_pics.h"
#include "tests/support/port_layers.h"
#include "tests/support/shown_boxes.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/ground_pieces.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/map_fixture.h"

static bool operator==(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace {

using map_fixtures::MapContent;
using map_fixtures::MapDataRoot;

constexpr int32_t kGrass = 11, kDesert = 8, kWater1 = 18, kDirt = 0;  // texture numbers

class GroundDrawTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateFramePictures(); }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }
  TRusk_Draw& Load(const NormalMapWriter& map, const std::string& name = "9001") {
    content.maps[name] = map.Packed();
    content.Write(root.Dir());
    TRusk_Draw& d = GroundDrawer.Create();
    d.LoadMap(name);
    return d;
  }
  void Draw(int32_t viewX, int32_t viewY) {
    std::fill_n(FramePic->Pixels, 800 * 600, kUntouched);
    GroundDrawer->DrawGround(viewX, viewY, standing);
  }
  static uint16_t Pixel(int32_t x, int32_t y) { return FramePic->Pixels[size_t(y) * 800 + x]; }
  static uint16_t Shown(int32_t texture) { return MapContent::TextureShown(texture); }

  static constexpr uint16_t kUntouched = 0x1234;
  ShownBoxes boxes;
  MapDataRoot root;
  MapContent content;
  std::vector<int32_t> standing;
};

TEST_F(GroundDrawTest, HigherGroundsSpillOverTheirNeighboursButWaterOnlyOverWater) {
  NormalMapWriter m(20, 15);
  m.FillGround(48);           // grass, rank 18
  m.Cell(5, 5).ground = 80;   // water, rank 25
  m.Cell(10, 5).ground = 38;  // sand, rank 15, all round grass
  m.Cell(12, 8).noGround = 1;
  Load(m);
  Draw(0, 0);
  // The water gets nothing from the grass (lower), the grass nothing from the water.
  EXPECT_EQ(Pixel(5 * 48 + 5, 5 * 48 + 20), Shown(kWater1));
  EXPECT_EQ(Pixel(5 * 48 + 40, 5 * 48 + 20), Shown(kWater1));
  EXPECT_EQ(Pixel(4 * 48 + 40, 5 * 48 + 20), Shown(kGrass));
  EXPECT_EQ(Pixel(6 * 48 + 5, 5 * 48 + 20), Shown(kGrass));
  // The sand shows the grass where the masks are white (their left halves).
  EXPECT_EQ(Pixel(10 * 48 + 5, 5 * 48 + 20), Shown(kGrass));
  EXPECT_EQ(Pixel(10 * 48 + 40, 5 * 48 + 20), Shown(kDesert));
  // A cell without ground keeps what lay there.
  EXPECT_EQ(Pixel(12 * 48 + 20, 8 * 48 + 20), kUntouched);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(GroundDrawTest, OnlyCellsThatScrollIntoViewAreBuilt) {
  NormalMapWriter m(60, 40);
  m.FillGround(44);
  TRusk_Draw& d = Load(m);
  Draw(480, 480);
  EXPECT_EQ(d.cells.BuildCount, 18 * 13);
  Draw(500, 510);  // within the same cell
  EXPECT_EQ(d.cells.BuildCount, 18 * 13);
  Draw(528, 510);  // one column on
  EXPECT_EQ(d.cells.BuildCount, 18 * 13 + 13);
  Draw(528, 560);  // one row down
  EXPECT_EQ(d.cells.BuildCount, 18 * 13 + 13 + 18);
  Draw(480, 480);  // back again: the grid's margin kept those cells
  EXPECT_EQ(d.cells.BuildCount, 18 * 13 + 13 + 18);
  Draw(480 + 48 * 30, 480);  // a jump: every cell anew
  EXPECT_EQ(d.cells.BuildCount, 2 * 18 * 13 + 13 + 18);
  EXPECT_EQ(Pixel(0, 0), Shown(10));
  EXPECT_EQ(Pixel(799, 599), Shown(10));
  // The last of the 18 columns comes into view; 13 rows cover the 512 rows above the control
  // bar.
  Draw(480 + 47, 480 + 47);
  EXPECT_EQ(Pixel(799, 511), Shown(10));
  EXPECT_EQ(Pixel(799, 599), kUntouched);
}

// A view drawn again as before is copied from the kept drawing of its cells. Every frame, over
// other pixels each time, must equal the drawing of a map just loaded (which builds and draws
// every cell): at rest while the water's frames change, after a step within a cell and a jump,
// and with a cell without ground in view, which leaves the pixels under it.
TEST_F(GroundDrawTest, AViewDrawnAgainIsTheSameAsDrawnAfresh) {
  NormalMapWriter m(60, 40);
  m.FillGround(44);
  for (int32_t c = 10; c < 20; ++c) m.Cell(c, 12).ground = 80;  // water, which animates
  m.Cell(15, 14).ground = 38;
  m.Cell(40, 30).noGround = 1;
  TRusk_Draw& d = Load(m);
  TRusk_Draw fresh;
  struct View {
    int32_t x, y, frames;
  };
  uint16_t tick = 0;
  for (const View& v :
       {View{480, 480, 24}, View{500, 510, 3}, View{1700, 1300, 3}, View{480, 480, 3}}) {
    for (int32_t i = 0; i < v.frames; ++i, ++tick) {
      SCOPED_TRACE("view " + std::to_string(v.x) + ", " + std::to_string(v.y) + " frame " +
                   std::to_string(i));
      const uint16_t under = uint16_t(kUntouched + tick);
      std::fill_n(FramePic->Pixels, 800 * 600, under);
      d.DrawGround(v.x, v.y, standing);
      const std::vector<uint16_t> drawn(FramePic->Pixels, FramePic->Pixels + 800 * 600);
      fresh.LoadMap("9001");
      fresh.tick = (d.tick + 99) % 100;  // the animation frame d drew
      std::fill_n(FramePic->Pixels, 800 * 600, under);
      fresh.DrawGround(v.x, v.y, standing);
      ASSERT_TRUE(std::equal(drawn.begin(), drawn.end(), FramePic->Pixels));
      if (v.x == 1700) {
        EXPECT_EQ(drawn[size_t(30 * 48 - v.y + 20) * 800 + size_t(40 * 48 - v.x + 20)], under);
      }
    }
  }
}

TEST_F(GroundDrawTest, WaterAnimatesEverySevenFramesOrByTheClockOnTimedCoasts) {
  NormalMapWriter m(20, 15);
  m.FillGround(80);
  TRusk_Draw& d = Load(m);
  std::vector<uint16_t> seen;
  for (int frame = 0; frame < 20; ++frame) {
    Draw(0, 0);
    seen.push_back(Pixel(100, 100));
  }
  for (int frame = 0; frame < 20; ++frame)
    EXPECT_EQ(seen[size_t(frame)], Shown(kWater1 + frame / 7)) << frame;

  content.maps["9801"] = m.Packed();
  content.Write(root.Dir());
  GroundDrawer.Free();
  TRusk_Draw& timed = GroundDrawer.Create();
  timed.LoadMap("9801");
  EXPECT_TRUE(timed.coastByTime);
  EXPECT_TRUE(boxes.texts.empty());  // the second water textures are there
  wb_NowTime = 5000;
  Draw(0, 0);  // more than 1200 ms since the start: frame 1
  EXPECT_EQ(Pixel(100, 100), Shown(kWater1 + 1));
  wb_NowTime += 1200;
  Draw(0, 0);
  EXPECT_EQ(Pixel(100, 100), Shown(kWater1 + 1));
  wb_NowTime += 1;
  Draw(0, 0);
  EXPECT_EQ(Pixel(100, 100), Shown(kWater1 + 2));
  (void)d;
}

TEST_F(GroundDrawTest, UnknownCodesAndCellsBeyondTheMapShowTheDefaultTexture) {
  NormalMapWriter m(10, 8);
  m.FillGround(44);
  m.Cell(2, 2).ground = 7;  // no such ground
  Load(m);
  Draw(-50, 0);  // the map is narrower than the screen
  EXPECT_EQ(Pixel(50 + 2 * 48 + 30, 2 * 48 + 30), Shown(kDirt));
  EXPECT_EQ(Pixel(50 + 10 * 48 + 30, 30), Shown(kDirt));
  EXPECT_EQ(Pixel(40, 30), Shown(kDirt));  // left of the map
  EXPECT_EQ(Pixel(50 + 30, 30), Shown(10));
}

TEST_F(GroundDrawTest, CoastAndCliffPiecesLieOverTheCells) {
  NormalMapWriter m(20, 15);
  m.FillGround(44);
  m.Cell(3, 3).coast = 4;   // group 1: 144 x 144 from the cell's corner
  m.Cell(10, 3).cliff = 4;  // group 1: one cell to the left, 240 high with nothing below
  Load(m);
  Draw(0, 0);
  EXPECT_EQ(Pixel(3 * 48 + 140, 3 * 48 + 140), 0xF800);
  EXPECT_EQ(Pixel(3 * 48 + 145, 3 * 48 + 10), Shown(10));
  EXPECT_EQ(Pixel(9 * 48 + 1, 3 * 48 + 230), 0x07E0);
  EXPECT_EQ(Pixel(9 * 48 - 1, 3 * 48 + 10), Shown(10));
}

TEST_F(GroundDrawTest, PieceTables) {
  struct Case {
    uint8_t v;
    bool some;
    Rect source;
    int32_t dx;
  };
  const Case coasts[] = {
      {0, false, {}, 0},
      {46, false, {}, 0},
      {92, false, {}, 0},
      {4, true, {0, 0, 144, 144}, 0},
      {8, true, {144, 144, 288, 288}, -48},
      {22, true, {0, 672, 144, 816}, 0},
      {19, false, {}, 0},  // group 7 / group 6
      {37, true, {0, 1200, 96, 1296}, 0},
      {49, true, {0, 1488, 144, 1632}, 0},
      {82, true, {0, 2688, 96, 2784}, 0},
      {91, false, {}, 0},
  };
  for (const Case& c : coasts) {
    const auto piece = CoastPiece(c.v);
    ASSERT_EQ(piece.has_value(), c.some) << int(c.v);
    if (!piece) continue;
    EXPECT_EQ(piece->source, c.source) << int(c.v);
    EXPECT_EQ(piece->offsetX, c.dx) << int(c.v);
  }
  EXPECT_EQ(CliffPiece(4, 0)->source, (Rect{0, 0, 144, 240}));
  EXPECT_EQ(CliffPiece(4, 7)->source, (Rect{0, 0, 144, 144}));
  EXPECT_EQ(CliffPiece(4, 16)->source, (Rect{0, 0, 144, 240}));  // group 5 below
  EXPECT_EQ(CliffPiece(31, 0)->offsetX, -144);
  EXPECT_FALSE(CliffPiece(46, 0));
  EXPECT_FALSE(CliffPiece(1, 0));
  EXPECT_EQ(FlowingCliffPiece(4)->source, (Rect{0, 0, 48, 48}));
  EXPECT_EQ(FlowingCliffPiece(38)->source, (Rect{48, 624, 96, 672}));
  EXPECT_FALSE(FlowingCliffPiece(92));
}

TEST_F(GroundDrawTest, GroundObjectsAreDrawnAndStandingOnesHandedOn) {
  NormalMapWriter m(40, 30);
  m.FillGround(44);
  m.AddObject(0, 3001, 4, 4);
  m.AddObject(1, 3002, 6, 6);
  m.AddObject(1, 3002, 39, 29);  // far from the view
  content.objectDefs.Add(3001, "plate.bmp", 48, 48, 10, 20);
  content.objectDefs.Add(3002, "tree.bmp", 96, 144, 24, 96);
  std::vector<uint8_t> ring(48 * 48, 1);  // a plate with a hole in its middle
  for (int32_t y = 16; y < 32; ++y)
    for (int32_t x = 16; x < 32; ++x) ring[size_t(y) * 48 + x] = 0;
  content.objectPictures.Add("plate", map_fixtures::EightBitEntry(48, 48, {0, 0x001F}, ring));
  content.objectPictures.Add("tree", map_fixtures::SolidPicture(96, 144, 0xFFE0));
  TRusk_Draw& d = Load(m);
  Draw(0, 0);
  EXPECT_EQ(Pixel(4 * 48 - 10, 4 * 48 - 20), 0x001F);
  EXPECT_EQ(Pixel(4 * 48 - 10 + 20, 4 * 48 - 20 + 20), Shown(10));  // the ground through the hole
  EXPECT_EQ(Pixel(4 * 48 + 40, 4 * 48 + 30), Shown(10));
  EXPECT_EQ(standing, std::vector<int32_t>{0});
  d.DrawStandingObject(0, 0, 0, 0);
  EXPECT_EQ(Pixel(6 * 48 - 24, 6 * 48 - 96), 0xFFE0);
}

// A square of one colour at its foot point; the calls are recorded in order.
struct Square final : MapDrawable {
  Square(MapObjectKind kind, int32_t x, int32_t y, uint16_t colour, std::vector<std::string>* calls,
         const char* name)
      : kind(kind), x(x), y(y), colour(colour), calls(calls), name(name) {}
  MapObjectKind DrawKind() const override { return kind; }
  void Draw(int32_t viewX, int32_t viewY) override {
    calls->push_back(name);
    for (int32_t j = y - 20; j < y; ++j)
      for (int32_t i = x - 10; i < x + 10; ++i)
        if (i - viewX >= 0 && i - viewX < 800 && j - viewY >= 0 && j - viewY < 600)
          FramePic->Pixels[size_t(j - viewY) * 800 + size_t(i - viewX)] = colour;
  }
  MapObjectKind kind;
  int32_t x, y;
  uint16_t colour;
  std::vector<std::string>* calls;
  const char* name;
};

struct CtrlKey final : public ChatPort {
  bool CtrlHeld() const override { return held; }
  bool held = false;
};

// On a normal map the standing objects are elements of the same list as the managers' objects:
// what stands lower covers what stands higher. Under Ctrl the ships come last.
TEST_F(GroundDrawTest, NormalMapsDrawTheirElementsInDepthOrderAndShipsLastUnderCtrl) {
  NormalMapWriter m(20, 15);
  m.FillGround(44);
  m.AddObject(1, 3002, 6, 6);  // foot point (288, 336)
  m.AddObject(2, 3003, 2, 2);  // an upper object
  content.objectDefs.Add(3002, "tree.bmp", 96, 144, 24, 96);
  content.objectDefs.Add(3003, "cloud.bmp", 48, 48, 0, 0);
  content.objectPictures.Add("tree", map_fixtures::SolidPicture(96, 144, 0xFFE0));
  content.objectPictures.Add("cloud", map_fixtures::SolidPicture(48, 48, 0xF81F));
  Load(m);
  SceneCtrl.Create();
  CtrlKey& key = LayerAnswer<ChatPort>(std::make_unique<CtrlKey>());
  Twb_MapCtrl& view = MapCtrl.Create();
  std::vector<std::string> calls;
  Square behind(MapObjectKind::kMan, 280, 330, 0x0001, &calls, "behind");
  Square before(MapObjectKind::kMan, 290, 340, 0x0002, &calls, "before");
  Square ship(MapObjectKind::kBoat, 100, 100, 0x0003, &calls, "ship");
  Square item(MapObjectKind::kGroundItem, 500, 500, 0x0004, &calls, "item");
  Square sea(MapObjectKind::kSeaZoneEqu, 520, 520, 0x0005, &calls, "sea");
  view.SetDrawSource(DrawSource::kMen, [&](int32_t, int32_t) {
    for (Square* s : {&behind, &before}) view.AddDrawItem(s, 0, s->x, s->y);
  });
  view.SetDrawSource(DrawSource::kShips, [&](int32_t, int32_t) {
    view.AddDrawItem(&ship, 0, ship.x, ship.y);
    view.AddDrawItem(&sea, 0, sea.x, sea.y);
  });
  view.SetDrawSource(DrawSource::kGroundItems,
                     [&](int32_t, int32_t) { view.AddDrawItem(&item, 0, item.x, item.y); });
  view.DrawScene();
  EXPECT_EQ(view.DrawCount(), 6);
  EXPECT_EQ(calls, (std::vector<std::string>{"ship", "behind", "before", "item"}));
  EXPECT_EQ(Pixel(272, 312), 0xFFE0);                // the tree covers the man behind it
  EXPECT_EQ(Pixel(295, 330), 0x0002);                // and the man before it covers the tree
  EXPECT_EQ(Pixel(2 * 48 + 5, 2 * 48 + 5), 0xF81F);  // the upper objects after everything

  calls.clear();
  key.held = true;
  view.DrawScene();
  EXPECT_EQ(calls, (std::vector<std::string>{"behind", "before", "item", "ship", "item"}));
}

}  // namespace
