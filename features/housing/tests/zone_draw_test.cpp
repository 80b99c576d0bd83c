// How the headquarters zone's pieces reach the screen: the pieces looked for in the four
// archives in turn, walls joined with their neighbours, objects drawn by their state in and out
// of sieges, the see-through and picking among the characters, the beasts' labels, and the
// frame of scene mode 6 handing its objects to the map's depth list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "features/housing/housing_answers.h"
#include "features/housing/layout/zone_draw_tables.h"
#include "features/housing/layout/zone_layout.h"
#include "features/housing/layout/zone_pictures.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/ports/housing_port.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Cell (10, 10) of a 960 x 640 grid lies at map pixel (432, 16): this view puts it at (400, 300).
// A 40 x 20 picture of anchor mode 0 on it has its top-left at (352, 296).
constexpr int32_t kZdGridW = 960, kZdGridH = 640, kZdCell = 10;
constexpr int32_t kZdViewX = 32, kZdViewY = -284;
constexpr int32_t kZdLeft = 352, kZdTop = 296;

struct ZoneTestPiece {
  uint16_t number;
  uint16_t colour;
  int archive;  // 1 to 4: "pic\KComMrg.Mrg" .. "pic\KComMrg4.Mrg"
};
constexpr ZoneTestPiece kZonePieces[] = {
    {1, 0x0101, 3},   {1, 0x0F0F, 1},   {4, 0x0404, 1},   {7, 0x0707, 1},
    {8, 0x0808, 2},   {11, 0x0B0B, 1},  {14, 0x0E0E, 1},  {17, 0x1111, 1},
    {20, 0x2020, 1},  {309, 0x3090, 1}, {310, 0x3100, 1}, {316, 0x3160, 1},
    {323, 0x3230, 1}, {324, 0x3240, 1}, {916, 0x9160, 4}, {1172, 0x7272, 2},
};
constexpr uint16_t kCabinetModel = 72, kCabinetPiece = 1172, kArrowTowerModel = 100;

std::string ZonePicture(uint16_t colour) {
  return EightBitEntry(40, 20, {0, colour}, std::vector<uint8_t>(40 * 20, 1));
}

class ZoneDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MrgWriter archives[4];
    for (const ZoneTestPiece& p : kZonePieces)
      archives[p.archive - 1].Add(LayoutPieceCache::EntryName(p.number), ZonePicture(p.colour));
    dir_.Write("pic/KComMrg.Mrg", archives[0].Build());
    dir_.Write("pic/KComMrg2.Mrg", archives[1].Build());
    dir_.Write("pic/KComMrg3.Mrg", archives[2].Build());
    dir_.Write("pic/KComMrg4.Mrg", archives[3].Build());
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();
    CreateFramePictures();
    Clear();
    SceneCtrl.Create().sceneMode = 6;
    TRusk_KDraw& layout = ZoneLayout.Create();
    layout.gridW = kZdGridW;
    layout.gridH = kZdGridH;
    layout.pointerX = layout.pointerY = -100;
    MouseOver = nullptr;
  }
  void TearDown() override {
    FreeAllGlobals();
    MouseOver = nullptr;
    DataRoot = savedRoot_;
  }
  static TRusk_KDraw& Layout() { return *ZoneLayout; }
  static ZoneObjRd& Record(int32_t slot, int32_t record) {
    return Layout().building->slots[size_t(slot)][size_t(record)];
  }
  static void Clear() {
    std::fill_n(FramePic->Pixels, size_t(FramePic->Width) * FramePic->Height, uint16_t(0));
  }
  // An object-layer draw record: a piece of record `record` on a cell.
  static void Stamp(int32_t position, uint16_t piece, int32_t record, int32_t x = kZdCell,
                    int32_t y = kZdCell) {
    Layout().layers[TRusk_KDraw::kObjectLayer][size_t(position)] = {piece, x, y,
                                                                    0,     0, uint16_t(record)};
  }
  static void Wall(int32_t x, int32_t y, uint16_t piece, int32_t record) {
    *Layout().WallAt(x, y, TRusk_KDraw::kObjectLayer) = {piece, record};
  }
  // The object of record 0 in a slot: its model and kind code, anchored on the test cell.
  static void Object(int32_t slot, uint16_t model, uint16_t kindCode, uint8_t state) {
    ZoneObjRd& r = Record(slot, 0);
    r.model = model;
    r.kindCode = kindCode;
    r.x = r.y = kZdCell;
    r.layer = 1;
    r.state = state;
  }
  struct Box {
    int32_t left = -1, top = -1, count = 0;
  };
  static Box Find(uint16_t colour) {
    Box b;
    for (int32_t y = 0; y < FramePic->Height; ++y) {
      for (int32_t x = 0; x < FramePic->Width; ++x) {
        if (FramePic->Pixels[size_t(y) * size_t(FramePic->Width) + size_t(x)] != colour) continue;
        if (b.count++ == 0) b = {x, y, 1};
      }
    }
    return b;
  }

  TempDir dir_;
  std::string savedRoot_;
};

// A piece is looked for in the third, second, first and last the fourth archive; one that none
// holds leaves its slot empty, though the slot held a picture before.
TEST_F(ZoneDrawTest, PiecesComeFromTheArchivesInTheirOrder) {
  TKRusk_CachePic& cache = *Layout().cache;
  const int32_t first = cache.GetPicture(1);
  ASSERT_EQ(cache.Picture(first).Width, 40);
  EXPECT_EQ(cache.Picture(first).Pixels[0], 0x0101) << "the third archive before the first";
  const int32_t ruin = cache.GetPicture(916);
  ASSERT_EQ(cache.Picture(ruin).Width, 40) << "the fourth archive is the last resort";
  EXPECT_EQ(cache.Picture(ruin).Pixels[0], 0x9160);
  EXPECT_EQ(cache.GetPicture(1), first) << "a piece held is not read again";
  for (uint16_t missing = 2000; cache.ring != first; ++missing) cache.GetPicture(missing);
  EXPECT_EQ(cache.Picture(cache.GetPicture(2999)).Width, 0) << "the reused slot is emptied";
}

// Stone wall pieces stand alone as piece 7 and join a stone neighbour along x or y with their
// upper part 160 pixels higher; wooden pieces take piece + 7 in a run along x, + 10 along y and
// the corner post 17 otherwise. In a siege a fallen neighbour (state 2 in slot 0) is a gap.
TEST_F(ZoneDrawTest, WallPiecesJoinTheirNeighbours) {
  struct Neighbour {
    int32_t dx, dy;
    uint16_t piece;
    uint8_t state;
  };
  const struct {
    const char* name;
    uint16_t piece;
    std::vector<Neighbour> neighbours;
    bool siege;
    std::vector<uint16_t> shown;  // colours, the lower one at the cell, an upper one 160 higher
  } cases[] = {
      {"lone stone", 1, {}, false, {0x0707}},
      {"stone along x", 1, {{1, 0, 2, 0}}, false, {0x0101, 0x0808}},
      {"stone along y", 1, {{0, 1, 3, 0}}, false, {0x0404, 0x0808}},
      {"stone beside wood", 1, {{1, 0, 5, 0}}, false, {0x0707}},
      {"stone behind, not beside", 1, {{-1, 0, 2, 0}}, false, {0x0707}},
      {"fallen neighbour in a siege", 1, {{1, 0, 2, 2}}, true, {0x0707}},
      {"standing neighbour in a siege", 1, {{1, 0, 2, 0}}, true, {0x0101, 0x0808}},
      {"wood along x", 4, {{1, 0, 5, 0}, {-1, 0, 6, 0}}, false, {0x0B0B}},
      {"wood along y", 4, {{0, 1, 5, 0}, {0, -1, 4, 0}}, false, {0x0E0E}},
      {"wood corner", 4, {{1, 0, 5, 0}, {0, 1, 4, 0}}, false, {0x1111}},
      {"lone wood", 4, {}, false, {0x1111}},
  };
  for (const auto& c : cases) {
    Layout().walls.assign(Layout().walls.size(), {});
    for (auto& slot : Layout().building->slots) slot.fill({});
    SceneCtrl->sceneMode = c.siege ? 2 : 6;
    Wall(kZdCell, kZdCell, c.piece, 0);
    for (size_t i = 0; i < c.neighbours.size(); ++i) {
      const Neighbour& n = c.neighbours[i];
      Wall(kZdCell + n.dx, kZdCell + n.dy, n.piece, int32_t(i) + 1);
      Record(0, int32_t(i) + 1).state = n.state;
    }
    Clear();
    Layout().DrawPieceAt({kZdViewX, kZdViewY, 0, 0, 0, 0, c.piece, 1, kZdCell, kZdCell});
    for (size_t i = 0; i < c.shown.size(); ++i) {
      const Box b = Find(c.shown[i]);
      EXPECT_EQ(b.left, kZdLeft) << c.name << " " << i;
      EXPECT_EQ(b.top, kZdTop - 160 * int32_t(i)) << c.name << " " << i;
    }
    const uint16_t strays[] = {0x0707, 0x0101, 0x0404, 0x0808, 0x0B0B, 0x0E0E, 0x1111};
    for (uint16_t stray : strays) {
      if (std::find(c.shown.begin(), c.shown.end(), stray) == c.shown.end()) {
        EXPECT_EQ(Find(stray).count, 0) << c.name << " draws " << stray;
      }
    }
  }
}

// During a siege the battle map's slot decides: a whole object shows its piece, a destroyed one
// (1, 2) the ruin 916 on its cell, a damaged one (3, 4) nothing, even though the own map's slot
// holds it whole.
TEST_F(ZoneDrawTest, BesiegedObjectsShowRuinsOrNothing) {
  TLUMEK_Fight& fight = BattleState.Create();
  fight.BattleKind = 11;
  fight.MapId = 9601;  // slot 2
  SceneCtrl->sceneMode = 2;
  Stamp(0, kCabinetPiece, 0);
  Object(0, kCabinetModel, 45017, 0);
  const struct {
    uint8_t state;
    uint16_t colour;
    int32_t left, top;
  } cases[] = {
      {0, 0x7272, kZdLeft, kZdTop},
      {1, 0x9160, kZdLeft + 28, kZdTop + 20},  // the ruin's own correction
      {2, 0x9160, kZdLeft + 28, kZdTop + 20},
      {3, 0, 0, 0},
      {4, 0, 0, 0},
  };
  for (const auto& c : cases) {
    Object(2, kCabinetModel, 45017, c.state);
    Clear();
    Layout().DrawZoneObject(kZdViewX, kZdViewY, 0, 0, 0);
    const int32_t shown = Find(0x7272).count + Find(0x9160).count;
    if (c.colour == 0) {
      EXPECT_EQ(shown, 0) << int(c.state);
      continue;
    }
    const Box b = Find(c.colour);
    EXPECT_EQ(b.left, c.left) << int(c.state);
    EXPECT_EQ(b.top, c.top) << int(c.state);
  }
}

// Outside battles a damaged object draws only its damaged pieces: an arrow tower (model 100) in
// state 4 draws 309 as 323, 48 pixels right and 16 lower (323 itself sits 16 higher), 310 as 324
// 48 pixels right; in state 3 309 is 316 48 pixels right. An object whose anchor is off the
// screen draws nothing.
TEST_F(ZoneDrawTest, DamagedObjectsDrawTheirDamagedPieces) {
  const struct {
    uint8_t state;
    uint16_t piece;
    uint16_t colour;
    int32_t left, top;
  } cases[] = {
      {0, 309, 0x3090, kZdLeft, kZdTop},
      {4, 309, 0x3230, kZdLeft + 48, kZdTop},
      {4, 310, 0x3240, kZdLeft + 48, kZdTop - 16},
      {3, 309, 0x3160, kZdLeft + 48, kZdTop},
      {1, 309, 0x9160, kZdLeft + 28, kZdTop + 20},
      {5, 309, 0, 0, 0},
      {3, 20, 0, 0, 0},  // a piece the tower's damage leaves out
  };
  for (const auto& c : cases) {
    Stamp(0, c.piece, 0);
    Object(0, kArrowTowerModel, 45025, c.state);
    Clear();
    Layout().DrawZoneObject(kZdViewX, kZdViewY, 0, 0, 0);
    if (c.colour == 0) {
      for (const ZoneTestPiece& p : kZonePieces)
        EXPECT_EQ(Find(p.colour).count, 0) << int(c.state) << " " << c.piece;
      continue;
    }
    const Box b = Find(c.colour);
    EXPECT_EQ(b.left, c.left) << int(c.state) << " " << c.piece;
    EXPECT_EQ(b.top, c.top) << int(c.state) << " " << c.piece;
  }
  Object(0, kArrowTowerModel, 45025, 0);
  Record(0, 0).x = 250;  // the anchor far left of the screen
  Stamp(0, 309, 0);
  Clear();
  Layout().DrawZoneObject(kZdViewX, kZdViewY, 0, 0, 0);
  EXPECT_EQ(Find(0x3090).count, 0);
}

// Among the characters a cabinet under the pointer becomes the object under the mouse (its
// model's module, which the scene reports as a headquarters object); with the own character
// behind it, it turns see-through with the later pieces of its record, while wall pieces of the
// excluded ranges stay solid.
TEST_F(ZoneDrawTest, ObjectsArePickedAndTurnSeeThrough) {
  InstallHousingAnswers();
  Object(0, kCabinetModel, 45017, 0);
  Layout().pointerX = kZdLeft + 5;
  Layout().pointerY = kZdTop + 5;
  EXPECT_EQ(
      Layout().DrawPieceAt({kZdViewX, kZdViewY, 0, 0, 0, 0, kCabinetPiece, 1, kZdCell, kZdCell}),
      -1);
  EXPECT_EQ(Find(0x7272).count, 800);
  ASSERT_NE(MouseOver, nullptr);
  EXPECT_EQ(MouseOver, Layout().building->modules[kCabinetModel].get());
  EXPECT_TRUE(Reach<HousingPort>().IsZoneObjectModule(MouseOver));
  EXPECT_FALSE(Reach<HousingPort>().IsZoneObjectModule(&Layout()));

  ManManager.Create(1).AddOwnMan();
  GetOwnMan()->SetX(kZdLeft + 10 + kZdViewX);
  GetOwnMan()->SetY(kZdTop + 2 + kZdViewY);
  Clear();
  EXPECT_EQ(
      Layout().DrawPieceAt({kZdViewX, kZdViewY, 0, 0, 0, 0, kCabinetPiece, 1, kZdCell, kZdCell}),
      0);
  EXPECT_EQ(Find(0x7272).count, 400) << "a checkerboard";
  EXPECT_EQ(Layout().DrawPieceAt({kZdViewX, kZdViewY, 0, 0, 0, 0, 309, 1, kZdCell + 8, kZdCell}), 0)
      << "the record's later pieces follow, whatever they are";
  Clear();
  EXPECT_EQ(Layout().DrawPieceAt({kZdViewX, kZdViewY, 0, 1, 0, 0, 20, 1, kZdCell, kZdCell}), -1);
  EXPECT_EQ(Find(0x2020).count, 800) << "piece 20 never turns see-through";
}

// A beast's sprite piece marks its cell and its label's place (the cell's screen point) and
// notes its model; objects up to five cells right and below it turn to a checkerboard that
// picks nothing, others stay plain.
TEST_F(ZoneDrawTest, ABeastsSpriteMarksItsCellAndLabel) {
  Object(0, 93, 44003, 0);
  Layout().DrawPieceAt({kZdViewX, kZdViewY, 0, 0, 0, 0, 1001, 1, kZdCell, kZdCell});
  EXPECT_EQ(Layout().building->labelX, 400);
  EXPECT_EQ(Layout().building->labelY, 300);
  EXPECT_EQ(Layout().building->currentModel, 93);
  EXPECT_EQ(Layout().cache->beastCellX, kZdCell);
  EXPECT_EQ(Layout().cache->beastCellY, kZdCell);
  Record(0, 1).model = kCabinetModel;
  const struct {
    int32_t dx, dy;
    int32_t pixels;
  } cases[] = {{0, 0, 400}, {5, 5, 400}, {2, 4, 400}, {-1, 0, 800}, {6, 0, 800}, {0, 6, 800}};
  for (const auto& c : cases) {
    Clear();
    MouseOver = nullptr;
    const int32_t x = kZdCell + c.dx, y = kZdCell + c.dy;
    const MapPoint p = Layout().CellToPixel(x, y);
    Layout().pointerX = p.x - kZdViewX - 40;
    Layout().pointerY = p.y - kZdViewY - 2;
    Layout().DrawPieceAt({kZdViewX, kZdViewY, 0, 1, 0, 0, kCabinetPiece, 1, y, x});
    EXPECT_EQ(Find(0x7272).count, c.pixels) << c.dx << " " << c.dy;
    EXPECT_EQ(MouseOver != nullptr, c.pixels == 800) << c.dx << " " << c.dy;
  }
}

// The map controller's mode-6 hook: the floor drawn at once, the object layer near the view
// listed with each record's pixel x and depth, and each drawn in its turn through the port.
TEST_F(ZoneDrawTest, TheMapDrawsTheZoneThroughThePort) {
  InstallHousingAnswers();
  Layout().layers[TRusk_KDraw::kFloorLayer][0] = {kCabinetPiece, kZdCell, kZdCell, 0, 0, 1};
  Object(0, kArrowTowerModel, 45025, 0);
  Stamp(3, 309, 0);
  Layout().layers[TRusk_KDraw::kObjectLayer][3].pixelX = 384;
  Layout().layers[TRusk_KDraw::kObjectLayer][3].depth = 512;
  Stamp(5, 309, 0, 290, 0);  // 13,000 pixels left of the view
  std::vector<LayoutPiece> pieces;
  Reach<HousingPort>().DrawLayoutGround(false, kZdViewX, kZdViewY, pieces);
  EXPECT_EQ(Find(0x7272).count, 800) << "the floor";
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].number, 3);
  EXPECT_EQ(pieces[0].x, 384);
  EXPECT_EQ(pieces[0].y, 512);
  EXPECT_EQ(Find(0x3090).count, 0) << "objects wait for their turn";
  Reach<HousingPort>().DrawLayoutObject(false, 3, kZdViewX, kZdViewY);
  EXPECT_EQ(Find(0x3090).count, 800);
}

// The battle reads the object layer as a list up to its last used record, free records naming
// no object, and keeps each entry's animation frame.
TEST_F(ZoneDrawTest, TheBattleListsTheObjectLayer) {
  InstallHousingAnswers();
  Stamp(0, 309, 7);
  Stamp(2, 310, 9);
  Reach<HousingPort>().SetHeadquartersObjectFrame(2, 14);
  const std::vector<HeadquartersListEntry> list = Reach<HousingPort>().HeadquartersObjectList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].object, 7);
  EXPECT_EQ(list[1].object, -1);
  EXPECT_EQ(list[2].object, 9);
  EXPECT_EQ(list[2].frame, 14);
}

// A beast's label by its model, its record's status and level: status 0 small and yellow at the
// default place, 1 to 3 large in red, white and blue at the level's place; other statuses and
// other models none.
TEST(ZoneDrawTablesTest, BeastLabels) {
  const struct {
    uint16_t model;
    uint8_t status, level;
    bool shown;
    const char* name;
    int32_t dx, dy;
    bool large;
    uint16_t colour;
  } cases[] = {
      {93, 1, 5, true, "玄武", -47, -360, true, 0xF800},
      {93, 0, 5, true, "玄武", -47, -121, false, 0xFFE0},
      {93, 2, 1, true, "玄武", -60, -160, true, 0xFFFF},
      {94, 3, 9, true, "朱雀", -48, -241, true, 0x001F},
      {161, 1, 3, true, "战狼", -60, -260, true, 0xF800},
      {162, 1, 5, true, "灵蛇", -115, -281, true, 0xF800},
      {93, 4, 1, false, "", 0, 0, false, 0},
      {72, 1, 1, false, "", 0, 0, false, 0},
  };
  for (const auto& c : cases) {
    const BeastLabel label = BeastLabelOf(c.model, c.status, c.level);
    EXPECT_EQ(label.shown, c.shown) << c.model << " " << int(c.status);
    if (!c.shown) continue;
    EXPECT_EQ(label.name, c.name) << c.model;
    EXPECT_EQ(label.dx, c.dx) << c.model << " " << int(c.level);
    EXPECT_EQ(label.dy, c.dy) << c.model << " " << int(c.level);
    EXPECT_EQ(label.large, c.large) << c.model;
    EXPECT_EQ(label.colour, c.colour) << c.model;
  }
  // The records follow the zones (9601: 93, 9602: 94, 9603: 95, 9604: 97, 9605: 96), the
  // sprite pieces their own order.
  EXPECT_EQ(BeastRecordOfModel(93), 1);
  EXPECT_EQ(BeastRecordOfModel(94), 2);
  EXPECT_EQ(BeastRecordOfModel(96), 5);
  EXPECT_EQ(BeastRecordOfModel(162), 8);
  EXPECT_EQ(BeastRecordOfModel(72), 0);
  EXPECT_EQ(BeastRecordOfSprite(1002), 5);
  EXPECT_EQ(BeastRecordOfSprite(1003), 2);
  EXPECT_EQ(BeastRecordOfSprite(1009), 0);
}

}  // namespace
