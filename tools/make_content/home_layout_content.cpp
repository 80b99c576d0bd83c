#include "tools/make_content/home_layout_content.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/content_writer/layout_table_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/scene_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"

namespace {

constexpr uint8_t kOrdinaryType = 1, kFloorType = 7;
constexpr uint16_t kFirstRug = 69, kLastRug = 74;
constexpr int kCellWidth = 96, kCellHeight = 32;
// The interiors' floor (the free rectangle of rooms up to 36) and the ground's lift in the view.
constexpr int kFloorLeft = 17, kFloorTop = 18, kFloorRight = 23, kFloorBottom = 25;
constexpr int kGroundLift = 15, kWallHeight = 150;

// The catalogue's kinds by first model: a colour each, the variants lighter.
struct HomeKindLook {
  uint16_t first, last;
  Rgb colour;
  int height;
};
constexpr HomeKindLook kHomeKindLooks[] = {
    {1, 4, {130, 80, 40}, 110},    {5, 8, {150, 100, 60}, 70},     {9, 12, {110, 70, 40}, 120},
    {13, 16, {160, 120, 70}, 90},  {17, 20, {60, 120, 160}, 60},   {21, 24, {170, 60, 60}, 60},
    {25, 28, {180, 40, 60}, 45},   {29, 32, {170, 140, 90}, 40},   {33, 36, {120, 90, 60}, 100},
    {37, 40, {90, 90, 100}, 100},  {41, 44, {200, 170, 80}, 100},  {45, 48, {140, 110, 70}, 100},
    {49, 52, {150, 60, 40}, 40},   {53, 56, {170, 150, 100}, 40},  {57, 60, {150, 60, 40}, 45},
    {61, 64, {170, 150, 100}, 45}, {65, 68, {180, 200, 220}, 100}, {69, 72, {120, 90, 60}, 0},
    {73, 74, {60, 110, 70}, 0},    {75, 75, {40, 160, 90}, 60},    {76, 76, {200, 200, 170}, 80},
    {77, 77, {190, 160, 110}, 30},
};

const HomeKindLook& LookOf(uint16_t model) {
  for (const HomeKindLook& look : kHomeKindLooks)
    if (model >= look.first && model <= look.last) return look;
  return kHomeKindLooks[0];
}

bool IsRug(uint16_t model) {
  return model >= kFirstRug && model <= kLastRug;
}

// The vase's frames: the same vase with its glint a little further round each time.
Canvas VaseFrame(int frame) {
  const HomeKindLook& look = LookOf(kHomeVaseModel);
  Canvas c = LayoutBlock(1, look.height, look.colour);
  c.Ellipse(30 + 12 * frame, 50, 5, 8, Rgb{250, 250, 230});
  return c;
}

uint16_t PieceOfModel(uint16_t model) {
  return model == kHomeVaseModel ? kHomeVasePiece : uint16_t(kHomePieceBase + model);
}

std::string PieceTable() {
  std::string table;
  for (uint16_t m = 1; m <= kHomeLastModel; ++m) {
    const uint8_t anchor = HomeModelSide(m) > 1 ? 1 : 0;  // wide pictures centre on their cell
    table += layout_bytes::PieceRecord(PieceOfModel(m), anchor,
                                       m == kHomeVaseModel ? kHomeVaseFrames : 1, 0);
  }
  return table;
}

std::string ModelTable() {
  std::vector<layout_bytes::Model> models(1, layout_bytes::Model{0, 0, 0, {}});
  for (uint16_t m = 1; m <= kHomeLastModel; ++m) {
    const uint8_t side = uint8_t(HomeModelSide(m));
    models.push_back(
        {IsRug(m) ? kFloorType : kOrdinaryType, side, side, {{PieceOfModel(m), 0, 0}}});
  }
  return layout_bytes::ModelTable(models);
}

// A cell's map pixel in the interiors' grid.
int CellPixelX(int x, int y) {
  return kHomeSceneWidth / 2 - kCellWidth / 2 + kCellWidth / 2 * (y - x);
}
int CellPixelY(int x, int y) {
  return kCellHeight / 2 * (x + y) + kCellHeight / 2 - kHomeSceneHeight / 2;
}

void FillDiamond(Canvas& c, int cx, int cy, Rgb colour) {
  for (int x = -48; x < 48; ++x) {
    const int reach = (48 - std::abs(x + (x >= 0 ? 1 : 0))) / 3;
    c.FillRect(cx + x, cy - reach, 1, 2 * reach + 1, colour);
  }
}

// A wall standing on the line from (x0, y0) to (x1, y1), x0 < x1.
void Wall(Canvas& c, int x0, int y0, int x1, int y1, Rgb colour) {
  for (int x = x0; x < x1; ++x) {
    const int y = y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    c.FillRect(x, y - kWallHeight, 1, kWallHeight, colour);
  }
}

// The room: the floor's cells in two tones of wood, walls behind its two upper edges. The
// ground is drawn kGroundLift pixels up, so the cells are painted that much lower.
Canvas InteriorGround(Rgb wood, Rgb wall) {
  Canvas c(kHomeSceneWidth, kHomeSceneHeight, Rgb{30, 24, 22});
  const Rgb wood2 = Mix(wood, Rgb{0, 0, 0}, 40);
  for (int x = kFloorLeft; x <= kFloorRight; ++x)
    for (int y = kFloorTop; y <= kFloorBottom; ++y)
      FillDiamond(c, CellPixelX(x, y), CellPixelY(x, y) + kGroundLift, (x + y) % 2 ? wood : wood2);
  const int leftX = CellPixelX(kFloorRight, kFloorTop) - 48;
  const int leftY = CellPixelY(kFloorRight, kFloorTop) + kGroundLift;
  const int topX = CellPixelX(kFloorLeft, kFloorTop);
  const int topY = CellPixelY(kFloorLeft, kFloorTop) + kGroundLift - 16;
  const int rightX = CellPixelX(kFloorLeft, kFloorBottom) + 48;
  const int rightY = CellPixelY(kFloorLeft, kFloorBottom) + kGroundLift;
  Wall(c, leftX, leftY, topX, topY, wall);
  Wall(c, topX, topY, rightX, rightY, Mix(wall, Rgb{0, 0, 0}, 50));
  return c;
}

std::string InteriorScene(const char* ground) {
  SceneEntryWriter scene(kHomeSceneWidth / 20 + 1, kHomeSceneHeight / 20 + 1);
  scene.groundName = ground;
  scene.mapWidth = kHomeSceneWidth;
  scene.mapHeight = kHomeSceneHeight;
  return scene.Build();
}

// The decorations over a closed upper floor: a covered stairway in the kind's colours.
Canvas Decoration(Rgb colour) {
  Canvas c(120, 90);
  c.FillRect(0, 20, 120, 70, colour);
  for (int y = 28; y < 90; y += 12) c.FillRect(6, y, 108, 3, Mix(colour, Rgb{0, 0, 0}, 100));
  c.FillRect(0, 0, 120, 20, Mix(colour, Rgb{255, 255, 255}, 60));
  return c;
}

}  // namespace

// The archive entry of a piece: "t" and its number, at least five digits.
std::string LayoutPieceEntry(uint16_t piece) {
  char name[16];
  std::snprintf(name, sizeof name, "t%05u", unsigned(piece));
  return name;
}

// A block standing on a side x side footprint: the top face light, the left face as coloured,
// the right face dark; a rug is its top face alone, flat on the floor.
Canvas LayoutBlock(int side, int height, Rgb colour) {
  const int width = kCellWidth * side, half = width / 2, rise = kCellHeight / 2 * side;
  Canvas c(width, 2 * rise + height);
  const Rgb top = Mix(colour, Rgb{255, 255, 255}, 70), dark = Mix(colour, Rgb{20, 10, 0}, 90);
  for (int x = 0; x < width; ++x) {
    const int d = std::abs(x - half + (x >= half ? 1 : 0));
    const int reach = (half - d) / 3;
    c.FillRect(x, rise - reach, 1, 2 * reach + 1, top);
    if (height > 0) c.FillRect(x, rise + reach + 1, 1, height, x < half ? colour : dark);
  }
  return c;
}

// "Mark12": four 96 x 33 diamonds one above the other: the cell, a blocked cell, the delete
// tool's and the move tool's markers.
Canvas LayoutMarkers() {
  Canvas c(96, 132);
  const Rgb colours[] = {{230, 230, 230}, {220, 40, 40}, {250, 120, 30}, {60, 200, 90}};
  for (int m = 0; m < 4; ++m) {
    for (int x = 0; x < 96; ++x) {
      const int reach = (48 - std::abs(x - 48 + (x >= 48 ? 1 : 0))) / 3;
      c.FillRect(x, 33 * m + 16 - reach, 1, 1, colours[m]);
      c.FillRect(x, 33 * m + 16 + reach, 1, 1, colours[m]);
    }
  }
  return c;
}

int HomeModelSide(uint16_t model) {
  const bool wide =
      (model >= 17 && model <= 32) || (model >= 49 && model <= 56) || IsRug(model) || model == 77;
  return wide ? 2 : 1;
}

int HomeModelHeight(uint16_t model) {
  return LookOf(model).height;
}

void WriteHomeLayoutContent(const OutputFolder& data) {
  data.Write("pic\\Tal_Kbjs.pkb", PieceTable());
  data.Write("pic\\Tal_Kcbs.pkb", ModelTable());

  MrgWriter pieces;
  for (uint16_t m = 1; m <= kHomeLastModel; ++m) {
    if (m == kHomeVaseModel) continue;
    const HomeKindLook& look = LookOf(m);
    const Rgb colour = Mix(look.colour, Rgb{255, 255, 255}, 25 * (m - look.first));
    pieces.Add(LayoutPieceEntry(PieceOfModel(m)),
               EightBitEntryOf(LayoutBlock(HomeModelSide(m), look.height, colour)));
  }
  for (int f = 0; f < kHomeVaseFrames; ++f)
    pieces.Add(LayoutPieceEntry(uint16_t(kHomeVasePiece + f)), EightBitEntryOf(VaseFrame(f)));
  pieces.Add("Mark12", EightBitEntryOf(LayoutMarkers()));
  data.Write("pic\\HomeObj.mrg", pieces.Build());

  MrgWriter decorations;
  decorations.Add("210902", EightBitEntryOf(Decoration(Rgb{150, 100, 60})));
  decorations.Add("210903", EightBitEntryOf(Decoration(Rgb{110, 120, 140})));
  decorations.Add("210904", EightBitEntryOf(Decoration(Rgb{160, 60, 50})));
  decorations.Add("210906", EightBitEntryOf(Decoration(Rgb{90, 130, 80})));
  data.Write("pic\\Scene6.mrg", decorations.Build());

  data.Write("dat\\WSG7.dat", MrgWriter()
                                  .Add("23001", InteriorScene("h23001"))
                                  .Add("23002", InteriorScene("h23002"))
                                  .Build());
  data.Write("Pic\\SceneBG7.mrg",
             MrgWriter()
                 .Add("h23001",
                      JpegData(InteriorGround(Rgb{170, 120, 70}, Rgb{190, 170, 140}), kJpegQuality))
                 .Add("h23002",
                      JpegData(InteriorGround(Rgb{140, 110, 80}, Rgb{160, 170, 190}), kJpegQuality))
                 .Build());
}
