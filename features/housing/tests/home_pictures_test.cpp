// How a house interior's furniture pieces reach the screen: anchored on their cell with their
// own correction, animated by their own phase, tinted while arranging, see-through behind the
// own character and picked under the pointer, and the frame of scene mode 8 with its
// decorations and the furniture handed to the map's depth list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/port.h"
#include "features/housing/housing_answers.h"
#include "features/housing/layout/home_layout.h"
#include "features/housing/layout/home_piece_cache.h"
#include "features/housing/tests/layout_table_bytes.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/ports/housing_port.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"

namespace {

// Cell (10, 10) of a 960 x 640 grid lies at map pixel (432, 16): this view puts it at (400, 300).
constexpr int32_t kGridW = 960, kGridH = 640, kCell = 10;
constexpr int32_t kViewX = 32, kViewY = -284, kCellScreenX = 400, kCellScreenY = 300;

struct TestPiece {
  uint16_t number;
  int32_t width, height;
  uint16_t colour;
  uint8_t anchor, frames, depthBias;
};
// Pieces 10 to 13 are one animated piece of four frames; 30 is a wardrobe with a depth bias;
// the home table reads 213's bias 16 deeper and models' 444 as 443.
constexpr TestPiece kPieces[] = {
    {7, 120, 80, 0x1111, 0, 1, 0},   {20, 90, 40, 0x2222, 1, 1, 0},
    {30, 96, 100, 0x3333, 0, 1, 20}, {10, 40, 20, 0x4444, 0, 4, 0},
    {11, 40, 20, 0x5555, 0, 1, 0},   {12, 40, 20, 0x6666, 0, 1, 0},
    {13, 40, 20, 0x7777, 0, 1, 0},   {443, 96, 40, 0x0800, 0, 1, 0},
    {444, 96, 40, 0x0900, 0, 1, 0},  {213, 96, 100, 0x2A2A, 0, 1, 10},
};
constexpr uint16_t kDecorationColour = 0x0F0F;

std::string Picture(int32_t w, int32_t h, uint16_t colour) {
  return EightBitEntry(w, h, {0, colour}, std::vector<uint8_t>(size_t(w) * size_t(h), 1));
}

class HomePicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MrgWriter pieces, scenery;
    std::string table;
    for (const TestPiece& p : kPieces) {
      pieces.Add(TKTAL_CachePic::EntryName(p.number), Picture(p.width, p.height, p.colour));
      table += layout_bytes::PieceRecord(p.number, p.anchor, p.frames, p.depthBias);
    }
    pieces.Add("Mark12", Picture(96, 132, 0x0001));
    scenery.Add("210902", Picture(50, 30, kDecorationColour));
    dir_.Write("pic/HomeObj.mrg", pieces.Build());
    dir_.Write("pic/Scene6.mrg", scenery.Build());
    dir_.Write("pic/Tal_Kbjs.pkb", table);
    dir_.Write("pic/Tal_Kcbs.pkb", layout_bytes::ModelTable({layout_bytes::Model{}}));
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();
    CreateFramePictures();
    Clear();
    SceneCtrl.Create().sceneMode = 8;
    SceneCtrl->mapNumber = 23001;
    TTAL_KDraw& layout = HomeLayout.Create();
    layout.gridW = kGridW;
    layout.gridH = kGridH;
    layout.pointerX = layout.pointerY = -100;
    MouseOver = nullptr;
  }
  void TearDown() override {
    FreeAllGlobals();
    MouseOver = nullptr;
    DataRoot = savedRoot_;
  }
  static TTAL_KDraw& Layout() { return *HomeLayout; }
  static void Clear() {
    std::fill_n(FramePic->Pixels, size_t(FramePic->Width) * FramePic->Height, uint16_t(0));
  }
  // The furniture record at `position` of the layer: a piece of placed item `record` on a cell.
  static void Stamp(TTAL_KDraw::Layer& layer, int32_t position, uint16_t piece, int32_t record,
                    int32_t cell = kCell) {
    layer[size_t(position)] = {piece, cell, cell, 0, 0, uint16_t(record)};
  }
  // The frame's box of a colour: left, top, right, bottom (exclusive); left -1 when absent.
  struct Box {
    int32_t left = -1, top = -1, right = -1, bottom = -1, count = 0;
  };
  static Box Find(uint16_t colour) {
    Box b;
    for (int32_t y = 0; y < FramePic->Height; ++y) {
      for (int32_t x = 0; x < FramePic->Width; ++x) {
        if (FramePic->Pixels[size_t(y) * size_t(FramePic->Width) + size_t(x)] != colour) continue;
        if (b.count++ == 0) b = {x, y, x + 1, y + 1, 1};
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x + 1);
        b.bottom = y + 1;
      }
    }
    return b;
  }
  static Twb_Man& OwnManAtScreen(int32_t x, int32_t y) {
    ManManager.Create(1).AddOwnMan();
    GetOwnMan()->SetX(x + kViewX);
    GetOwnMan()->SetY(y + kViewY);
    return *GetOwnMan();
  }

  TempDir dir_;
  std::string savedRoot_;
};

// A picture is anchored on its cell's screen point: its bottom 16 pixels below, its left 48
// pixels left for anchor 0; pictures from 97 pixels wide are centred; then the piece's own
// correction (piece 7: 10 right; 443: 25 left).
TEST_F(HomePicturesTest, APieceIsAnchoredOnItsCellWithItsCorrection) {
  const struct {
    uint16_t piece;
    int32_t left, top;
  } cases[] = {
      {7, 302, 236},   // 120 x 80, anchor 0: 400 - 60 - 48 + 10, 300 - 80 + 16
      {20, 400, 276},  // 90 pixels wide: not centred; anchor 1
      {30, 352, 216},  // 96 wide, anchor 0
      {443, 327, 276},
  };
  for (const auto& c : cases) {
    Clear();
    Layout().DrawPieceAt(kViewX, kViewY, 0, 0, 0, c.piece, 1, kCell, kCell);
    const TestPiece& p = *std::find_if(std::begin(kPieces), std::end(kPieces),
                                       [&](const TestPiece& t) { return t.number == c.piece; });
    const Box b = Find(p.colour);
    EXPECT_EQ(b.left, c.left) << c.piece;
    EXPECT_EQ(b.top, c.top) << c.piece;
    EXPECT_EQ(b.right - b.left, p.width) << c.piece;
    EXPECT_EQ(b.bottom - b.top, p.height) << c.piece;
  }
  EXPECT_EQ(kCellScreenX, 400);
  EXPECT_EQ(kCellScreenY, 300);
}

// Each animated piece of a frame takes its own entry of the random table, which moves on one
// frame every second drawing frame: entry 97 of four frames shows piece + 1, then + 2.
TEST_F(HomePicturesTest, AnimatedPiecesKeepTheirOwnPhase) {
  Layout().randomTable[0] = 97;
  Layout().randomTable[1] = 2;
  Stamp(Layout().floorLayer, 0, 10, 0);
  Stamp(Layout().floorLayer, 1, 10, 1, kCell + 4);
  std::vector<int32_t> furniture;
  const auto frameShows = [&](uint16_t colour) {
    Clear();
    Layout().DrawInScene(kViewX, kViewY, furniture);
    return Find(colour).count > 0;
  };
  EXPECT_TRUE(frameShows(0x5555)) << "frame 1 (odd): 97 mod 4";
  EXPECT_TRUE(Find(0x6666).count > 0) << "the second piece's own phase, 2";
  EXPECT_TRUE(frameShows(0x6666)) << "frame 2 (even): the phases move on";
  EXPECT_TRUE(Find(0x7777).count > 0);
  EXPECT_TRUE(frameShows(0x6666)) << "frame 3 (odd): still";
  EXPECT_FALSE(Find(0x5555).count > 0);
  EXPECT_EQ(Layout().randomTable[0], 2) << "kept as (97 + 1) mod 4";
}

// While arranging (scene mode 9) a piece is drawn by its tint code group x 10 + colour: plain,
// brightened, checkerboard, checkerboard in the colour, or nothing.
TEST_F(HomePicturesTest, ArrangingTintsByCode) {
  SceneCtrl->sceneMode = 9;
  const uint16_t red = 0x1111 + 20480;  // the red tint adds 10 to the red channel
  const struct {
    int32_t group;
    uint16_t colour;
    uint16_t shows;
    int32_t pixels;
  } cases[] = {
      {0, 0, 0x1111, 9600}, {0, 1, red, 9600},   {0, 8, red, 9600},
      {1, 0, 0x1111, 4800}, {1, 1, 20480, 4800}, {2, 0, 0x1111, 0},
  };
  for (const auto& c : cases) {
    Clear();
    EXPECT_EQ(Layout().DrawPieceAt(kViewX, kViewY, 0, c.group, c.colour, 7, 1, kCell, kCell), -1);
    EXPECT_EQ(Find(c.shows).count, c.pixels) << c.group << " " << c.colour;
  }
  EXPECT_EQ(MouseOver, nullptr) << "no picking while arranging";
}

// With the own character standing in the upper part of a wardrobe's picture, above its foot
// (the depth bias and 10 more rows), the wardrobe turns see-through, and so do the later pieces
// of its record; another record starts plain again. Floor pieces never turn see-through.
TEST_F(HomePicturesTest, FurnitureTurnsSeeThroughInFrontOfTheOwnCharacter) {
  const Box whole{352, 216, 448, 316, 9600};
  OwnManAtScreen(400, whole.bottom - 20 - 10 - 1);  // the last row above the foot
  EXPECT_EQ(Layout().DrawPieceAt(kViewX, kViewY, 3, 0, 0, 30, 1, kCell, kCell), 3);
  EXPECT_EQ(Find(0x3333).count, 4800);
  Clear();
  EXPECT_EQ(Layout().DrawPieceAt(kViewX, kViewY, 3, 0, 0, 7, 1, kCell + 4, kCell), 3)
      << "a later piece of the record, wherever it stands";
  EXPECT_EQ(Find(0x1111).count, 4800);
  Clear();
  EXPECT_EQ(Layout().DrawPieceAt(kViewX, kViewY, 4, 0, 0, 7, 1, kCell + 4, kCell), -1);
  EXPECT_EQ(Find(0x1111).count, 9600);

  const struct {
    const char* what;
    int32_t y, layer;
    int32_t pixels;
  } cases[] = {
      {"behind the wardrobe", whole.top, 1, 4800},
      {"at its foot", whole.bottom - 30, 1, 9600},
      {"a floor piece", whole.top + 10, 0, 9600},
  };
  for (const auto& c : cases) {
    Clear();
    GetOwnMan()->SetY(c.y + kViewY);
    Layout().DrawPieceAt(kViewX, kViewY, 5, 0, 0, 30, c.layer, kCell, kCell);
    EXPECT_EQ(Find(0x3333).count, c.pixels) << c.what;
    Layout().DrawPieceAt(kViewX, kViewY, 6, 0, 0, 7, 1, kCell + 4, kCell);  // resets
  }
}

// The pointer on a drawn pixel makes the piece's record the object under the mouse, plain or
// see-through; a record that is not visible (a rug) never does, though it is drawn.
TEST_F(HomePicturesTest, ThePointerPicksVisibleFurnitureOnly) {
  TTAL_KBuildingNPC& building = *Layout().building;
  building.modules[2].visible = 1;
  building.modules[3].visible = 0;
  Layout().pointerX = 400;
  Layout().pointerY = 290;
  Layout().DrawPieceAt(kViewX, kViewY, 3, 0, 0, 30, 0, kCell, kCell);
  EXPECT_EQ(MouseOver, nullptr) << "a rug";
  EXPECT_EQ(Find(0x3333).count, 9600);
  Layout().DrawPieceAt(kViewX, kViewY, 2, 0, 0, 30, 1, kCell, kCell);
  EXPECT_EQ(MouseOver, &building.modules[2]);
  MouseOver = nullptr;
  Layout().pointerY = 320;  // below the picture
  Layout().DrawPieceAt(kViewX, kViewY, 2, 0, 0, 30, 1, kCell, kCell);
  EXPECT_EQ(MouseOver, nullptr);
  Layout().pointerX = 401;  // a see-through draw picks on its own drawn pixels
  Layout().pointerY = 250;
  OwnManAtScreen(400, 250);
  Layout().DrawPieceAt(kViewX, kViewY, 2, 0, 0, 30, 1, kCell, kCell);
  const bool drawnThere = FramePic->Pixels[250 * 800 + 401] == 0x3333;
  EXPECT_EQ(MouseOver, drawnThere ? &building.modules[2] : nullptr);
}

// A frame of scene mode 8: the floor drawn, the used furniture records listed in layer order
// for the map's depth list, and over a ground floor whose upper door is closed the house kind's
// decoration at its fixed map point.
TEST_F(HomePicturesTest, TheInteriorFrameListsFurnitureAndDecorates) {
  Stamp(Layout().floorLayer, 0, 20, 0);
  Stamp(Layout().furnitureLayer, 2, 7, 1);
  Stamp(Layout().furnitureLayer, 7, 30, 2);
  HomeHandle.Create().HouseKind = 2;
  Layout().upperDoor = 2;
  std::vector<int32_t> furniture{99};
  Layout().DrawInScene(kViewX, kViewY, furniture);
  EXPECT_EQ(furniture, (std::vector<int32_t>{2, 7}));
  EXPECT_GT(Find(0x2222).count, 0) << "the floor";
  EXPECT_EQ(Find(0x1111).count, 0) << "furniture waits for the depth list";
  const Box decoration = Find(kDecorationColour);
  EXPECT_EQ(decoration.left, 685 - kViewX);
  EXPECT_EQ(decoration.top, 210 - kViewY);
  EXPECT_EQ(Layout().viewX, kViewX);

  const struct {
    const char* what;
    int32_t map;
    uint8_t door, kind;
  } undecorated[] = {
      {"door open", 23001, 1, 2}, {"upper floor", 23002, 2, 2}, {"kind 3", 23001, 2, 3}};
  for (const auto& c : undecorated) {
    Clear();
    SceneCtrl->mapNumber = uint16_t(c.map);
    Layout().upperDoor = c.door;
    HomeHandle->HouseKind = c.kind;
    Layout().DrawInScene(kViewX, kViewY, furniture);
    EXPECT_EQ(Find(kDecorationColour).count, 0) << c.what;
  }
}

// The map controller's mode-8 hook: the furniture pieces with their pixel x and depth as the
// depth keys, each drawn in its turn; a position without a piece draws nothing.
TEST_F(HomePicturesTest, TheMapDrawsFurnitureThroughThePort) {
  InstallHousingAnswers();
  Stamp(Layout().furnitureLayer, 4, 7, 1);
  Layout().furnitureLayer[4].pixelX = 384;
  Layout().furnitureLayer[4].depth = 512;
  std::vector<LayoutPiece> pieces;
  Reach<HousingPort>().DrawLayoutGround(true, kViewX, kViewY, pieces);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].number, 4);
  EXPECT_EQ(pieces[0].x, 384);
  EXPECT_EQ(pieces[0].y, 512);
  Reach<HousingPort>().DrawLayoutObject(true, 5, kViewX, kViewY);
  EXPECT_EQ(Find(0x1111).count, 0);
  Reach<HousingPort>().DrawLayoutObject(true, 4, kViewX, kViewY);
  EXPECT_EQ(Find(0x1111).count, 9600);
}

// The layout drawn alone while arranging: the pointer at a screen edge moves the view, which
// stays inside the grid; the floor is drawn, and the blocked cells' markers only while shown.
TEST_F(HomePicturesTest, TheArrangingFrameScrollsAtTheEdgeAndMarksBlockedCells) {
  constexpr uint16_t kMarkerColour = 0x0001;
  SceneCtrl->sceneMode = 9;
  TTAL_KDraw& layout = Layout();
  layout.viewX = 100;
  layout.viewY = 100;
  const LayoutCell middle = layout.ScreenToCell(400, 300);
  layout.floorLayer[0] = {20, middle.a, middle.b, 0, 0, 0};
  layout.pointerX = 400;
  layout.pointerY = 300;
  layout.DrawEditing(100, 100);
  EXPECT_EQ(layout.viewX, 100);
  EXPECT_EQ(layout.viewY, 100);
  EXPECT_GT(Find(0x2222).count, 0) << "the floor piece under the screen's middle";
  EXPECT_EQ(Find(kMarkerColour).count, 0) << "blocked cells hidden";

  layout.pointerY = 5;
  layout.DrawEditing(layout.viewX, layout.viewY);
  EXPECT_EQ(layout.viewY, 68) << "the top edge";
  layout.pointerX = 795;
  layout.pointerY = 507;
  layout.DrawEditing(layout.viewX, layout.viewY);
  EXPECT_EQ(layout.viewX, kGridW - 800) << "the right edge, kept inside the grid";
  EXPECT_EQ(layout.viewY, 100) << "the bottom edge";

  layout.pointerX = layout.pointerY = 300;
  layout.showBlocked = 1;  // a new layout's cells are all blocked
  Clear();
  layout.DrawEditing(layout.viewX, layout.viewY);
  EXPECT_GT(Find(kMarkerColour).count, 0) << "the blocked cells' markers";
}

// The home table's adjustments reach the drawing: a model listing piece 444 draws the picture
// of 443, and piece 213, stored with a depth bias of 10, turns see-through only above its
// loaded bias of 26 plus 10 rows.
TEST_F(HomePicturesTest, TheHomeTableAdjustmentsReachTheDrawing) {
  layout_bytes::Model bookcase;
  bookcase.pieces = {{444, 0, 0}};
  dir_.Write("pic/Tal_Kcbs.pkb", layout_bytes::ModelTable({{}, bookcase}));
  Layout().tables.Load(dir_ / "pic/Tal_Kbjs.pkb", dir_ / "pic/Tal_Kcbs.pkb");
  Layout().LoadModel(1);
  Layout().StampModel(kCell, kCell, 0);
  std::vector<int32_t> furniture;
  Layout().DrawInScene(kViewX, kViewY, furniture);
  ASSERT_EQ(furniture.size(), 1u);
  Layout().DrawFurnitureRecord(kViewX, kViewY, 0, 0, furniture[0]);
  EXPECT_EQ(Find(0x0800).count, 96 * 40) << "piece 443's picture";
  EXPECT_EQ(Find(0x0900).count, 0) << "piece 444's";

  const int32_t foot = 316 - 26 - 10;  // the picture's bottom less the loaded bias and 10
  const struct {
    int32_t y;
    int32_t pixels;
  } cases[] = {{foot - 1, 4800}, {foot, 9600}};
  OwnManAtScreen(400, 0);
  for (const auto& c : cases) {
    Clear();
    GetOwnMan()->SetY(c.y + kViewY);
    Layout().DrawPieceAt(kViewX, kViewY, 8, 0, 0, 213, 1, kCell, kCell);
    Layout().DrawPieceAt(kViewX, kViewY, 9, 0, 0, 7, 1, kCell + 4, kCell);  // resets
    EXPECT_EQ(Find(0x2A2A).count, c.pixels) << c.y;
  }
}

}  // namespace
