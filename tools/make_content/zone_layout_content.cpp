/*
 * Writes the zone layout's piece and model tables, and a scene with its painted ground, through
 * OutputFolder. ZonePieceOfModel decides which piece a model shows, and both tables go through it,
 * so a piece named by the model table is also present in the piece table. The scene and its ground
 * share the size constants and are tied together by the ground's name. The lookups scan small
 * range tables and fall back to a default when no range matches.
 */
#include "tools/make_content/zone_layout_content.h"

#include <algorithm>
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

constexpr uint8_t kZoneObjectType = 1, kZoneFloorType = 7;
constexpr int kZoneSceneCell = 20;
// The grid of a zone is the scene's size plus 100 pixels each way.
constexpr int kZoneGridW = kZoneSceneWidth + 100, kZoneGridH = kZoneSceneHeight + 100;
// The outdoor zone's walkable ground, as the layout opens it.
constexpr int kZoneFreeLeft = 20, kZoneFreeTop = 45, kZoneFreeRight = 93, kZoneFreeBottom = 84;

// Both ends of a range are included. kZoneDerivedPieces reuses this type for its ranges alone, and
// its piece field is not read.
struct ZonePieceOfRange {
  uint16_t first, last;
  uint16_t piece;
};
constexpr ZonePieceOfRange kZonePieces[] = {
    {1, 1, 1},       {2, 2, 4},        {98, 98, 18},     {155, 155, 18},   {99, 99, 27},
    {156, 156, 27},  {100, 100, 309},  {101, 101, 326},  {102, 102, 341},  {103, 103, 356},
    {104, 104, 365}, {93, 93, 1001},   {96, 96, 1002},   {94, 94, 1003},   {95, 95, 1004},
    {97, 97, 1005},  {160, 160, 1006}, {161, 161, 1007}, {162, 162, 1008},
};
// Models without a range of their own get 403 (model 3) to 559 (model 159), clear of the derived
// pieces up to 370 and at 916, and of those from 1001.
constexpr uint16_t kZoneOtherPieceBase = 400;

struct ZoneSizeOfRange {
  uint16_t first, last;
  ZoneModelSize size;
};
// The first range that holds the model chooses; others stand on one cell.
constexpr ZoneSizeOfRange kZoneSizes[] = {
    {3, 3, {2, 2}},   {33, 35, {2, 2}}, {12, 13, {2, 2}},   {14, 28, {2, 2}},
    {38, 41, {2, 1}}, {66, 71, {2, 2}}, {76, 76, {2, 3}},   {77, 78, {4, 3}},
    {94, 94, {3, 2}}, {93, 97, {2, 2}}, {160, 162, {2, 2}}, {105, 154, {3, 3}},
};

// Of these floor models, 14 to 28 also cover 2 x 2 cells through kZoneSizes, while 79 to 90 keep
// the single-cell default.
bool IsZoneFloorModel(uint16_t model) {
  return (model >= 14 && model <= 28) || (model >= 79 && model <= 90);
}

// The pieces the drawing turns a placed piece into: wall joins, damaged looks and the ruin.
constexpr ZonePieceOfRange kZoneDerivedPieces[] = {
    {1, 17, 0},    {18, 23, 0},   {27, 29, 0},   {33, 38, 0},   {42, 44, 0},   {305, 324, 0},
    {326, 335, 0}, {341, 350, 0}, {356, 361, 0}, {365, 370, 0}, {916, 916, 0},
};

std::string ZoneModelTable() {
  // A blank record fills place 0, so that a model's number is its index in the table.
  std::vector<layout_bytes::Model> models(1, layout_bytes::Model{0, 0, 0, {}});
  for (uint16_t m = 1; m <= kZoneLastModel; ++m) {
    const ZoneModelSize size = ZoneModelSizeOf(m);
    models.push_back({IsZoneFloorModel(m) ? kZoneFloorType : kZoneObjectType,
                      size.width,
                      size.depth,
                      {{ZonePieceOfModel(m), 0, 0}}});
  }
  return layout_bytes::ModelTable(models);
}

// A cell's map pixel (its diamond's centre) in the zone's grid.
int ZoneCellX(int x, int y) {
  // A step along y moves 48 pixels right and a step along x 48 left, while either moves 16 down.
  // Cell (50, 65) gives 3150 - 48 + 48 * 15 = 3822 here and 16 * 115 + 16 - 1000 = 856 in
  // ZoneCellY, which are kZoneFreePointX and kZoneFreePointY; change them together.
  return kZoneGridW / 2 - 48 + 48 * (y - x);
}
int ZoneCellY(int x, int y) {
  return 16 * (x + y) + 16 - kZoneGridH / 2;
}

// Trodden ground on the walkable cells, rough grass round them.
Canvas ZoneGround() {
  Canvas c(kZoneSceneWidth, kZoneSceneHeight, Rgb{70, 100, 55});
  c.Grain(0, 0, c.Width(), c.Height(), 14, 1234);
  const Rgb earth{160, 130, 90}, earth2 = Mix(earth, Rgb{0, 0, 0}, 30);
  for (int x = kZoneFreeLeft; x <= kZoneFreeRight; ++x) {
    for (int y = kZoneFreeTop; y <= kZoneFreeBottom; ++y) {
      const int cx = ZoneCellX(x, y), cy = ZoneCellY(x, y);
      // Fills the cell's diamond column by column. Adding 1 for dx >= 0 makes the halves mirror
      // each other: dx -1 and 0 both reach 15 pixels up and down, and -48 and 47 reach 0. In each
      // column, this cell and its neighbour half a diamond away add up to 32 pixels, so the cells
      // meet without gaps or overlap.
      for (int dx = -48; dx < 48; ++dx) {
        const int reach = (48 - std::abs(dx + (dx >= 0 ? 1 : 0))) / 3;
        c.FillRect(cx + dx, cy - reach, 1, 2 * reach + 1, (x + y) % 2 ? earth : earth2);
      }
    }
  }
  return c;
}

std::string ZoneScene() {
  // The grid is 310 by 95 cells; keep the scene's sides multiples of 20, or the division drops the
  // remainder.
  SceneEntryWriter scene(kZoneSceneWidth / kZoneSceneCell, kZoneSceneHeight / kZoneSceneCell);
  scene.groundName = "z1234";
  scene.mapWidth = kZoneSceneWidth;
  scene.mapHeight = kZoneSceneHeight;
  return scene.Build();
}

}  // namespace

uint16_t ZonePieceOfModel(uint16_t model) {
  for (const ZonePieceOfRange& r : kZonePieces)
    if (model >= r.first && model <= r.last) return r.piece;
  return uint16_t(kZoneOtherPieceBase + model);
}

// Order in kZoneSizes matters: model 94 matches its own entry and gets 3 x 2 before the range 93
// to 97 can give it 2 x 2. A model in no range, such as 1, gets 1 x 1.
ZoneModelSize ZoneModelSizeOf(uint16_t model) {
  for (const ZoneSizeOfRange& r : kZoneSizes)
    if (model >= r.first && model <= r.last) return r.size;
  return {1, 1};
}

std::vector<uint16_t> ZoneContentPieces() {
  std::vector<uint16_t> pieces;
  for (uint16_t m = 1; m <= kZoneLastModel; ++m) pieces.push_back(ZonePieceOfModel(m));
  for (const ZonePieceOfRange& r : kZoneDerivedPieces)
    for (uint16_t p = r.first; p <= r.last; ++p) pieces.push_back(p);
  // std::unique drops only neighbouring repeats, so the sort must come first. Repeats do occur:
  // piece 18 comes from models 98 and 155 and again from the derived range 18 to 23.
  std::sort(pieces.begin(), pieces.end());
  pieces.erase(std::unique(pieces.begin(), pieces.end()), pieces.end());
  return pieces;
}

void WriteZoneLayoutContent(const OutputFolder& data) {
  std::string pieceTable;
  for (uint16_t piece : ZoneContentPieces())
    pieceTable += layout_bytes::PieceRecord(piece, 0, 1, 0);
  data.Write("pic\\rusk_Kbjs.pkb", pieceTable);
  data.Write("pic\\rusk_Kcbs.pkb", ZoneModelTable());
  data.Write("dat\\WSG8.dat", MrgWriter().Add("1234", ZoneScene()).Build());
  // The entry name must equal the groundName set in ZoneScene, since that name is the scene's only
  // link to its ground.
  data.Write("Pic\\SceneBG8.mrg",
             MrgWriter().Add("z1234", JpegData(ZoneGround(), kJpegQuality)).Build());
}
