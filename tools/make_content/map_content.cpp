/*
 * Builds the sample maps and the archives of textures, objects and scenery that go with them. A
 * map is made in a NormalMapWriter: ground codes first, then blocked cells, then objects. Valley
 * also records its water in a separate SeaBlockWriter, whose bits are stored under the same map
 * name in a second archive. WriteMapContent drives it all, and every archive is filled completely
 * before its Build result is written.
 */
#include "tools/make_content/map_content.h"

#include <array>
#include <string>
#include <utility>

#include "tools/content_writer/map_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/light_pictures.h"
#include "tools/make_content/map_pictures.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/sea_base_content.h"
#include "tools/make_content/sea_ship_content.h"
#include "tools/make_content/small_map_pictures.h"

namespace {

// Ground codes of the table.
constexpr uint8_t kGrass1 = 44, kGrass2 = 48, kSand = 38, kRoad = 20, kStone = 24, kWater = 80;

// Blocks the three by three walk cells of a 48-pixel cell.
void BlockCell(NormalMapWriter& map, int column, int row) {
  // Walk cells are three times as fine as map cells: cell (4, 3) covers walk columns 12-14 and
  // walk rows 9-11.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) map.BlockWalkCell(3 * column + i, 3 * row + j);
}

// Looks the number up in kObjectPictures to learn which object list it belongs to. An unknown
// number places nothing and reports nothing. For a list 1 object the cell above the given one is
// blocked, so its row must be at least 1.
void Place(NormalMapWriter& map, int number, int column, int row) {
  for (const ObjectPicture& o : kObjectPictures) {
    if (o.number != number) continue;
    map.AddObject(o.list, number, column, row);
    if (o.list == 1) BlockCell(map, column, row - 1);  // the trunk, the rock, the house's door
  }
}

using Cell = std::pair<int, int>;

// Where a valley's standing objects stand: its trees (the first or the second tree picture by
// the parity of the cell), its house and its two rocks.
struct ValleyObjects {
  // Column and row of each tree. An odd sum picks object 3001 and an even one 3002, so (4, 3) gets
  // 3001 and (14, 4) gets 3002; moving a tree by one cell changes its picture.
  std::array<Cell, 10> trees;
  Cell house;
  std::array<Cell, 2> rocks;
};
constexpr ValleyObjects kValley9001Objects = {
    {{{4, 3}, {14, 4}, {12, 11}, {3, 12}, {26, 6}, {30, 9}, {33, 4}, {27, 24}, {35, 22}, {6, 25}}},
    {kValleyHouseColumn, kValleyHouseRow},
    {{{11, 20}, {24, 10}}}};
// Differs from the 9001 set in the fifth and sixth trees, the house and the second rock.
constexpr ValleyObjects kDemoWorldObjects = {{{{4, 3},
                                               {14, 4},
                                               {12, 11},
                                               {3, 12},
                                               {16, 12},
                                               {29, 12},
                                               {33, 4},
                                               {27, 24},
                                               {35, 22},
                                               {6, 25}}},
                                             {kDemoHouseColumn, kDemoHouseRow},
                                             {{{11, 20}, {kDemoRockColumn, kDemoRockRow}}}};

// Map 9001 and the demonstration's: 40 x 30 cells of grass with darker patches, a sand path, a
// road, a stone square, a lake with trees round it, a pit and the objects given.
NormalMapWriter Valley(SeaBlockWriter& sea, const ValleyObjects& objects) {
  // The order of the tests in the loop matters, because a later ground code overwrites an earlier
  // one: patches, road, sand, stone, then water.
  NormalMapWriter map(40, 30);
  map.FillGround(kGrass1);
  for (int c = 0; c < 40; ++c) {
    for (int r = 0; r < 30; ++r) {
      MapCellBytes& cell = map.Cell(c, r);
      // Integer division groups the cells into patches 5 wide and 4 high, and one patch in three
      // along each row or column of patches is dark.
      if ((c / 5 + r / 4) % 3 == 0) cell.ground = kGrass2;
      if (r == 14 || r == 15) cell.ground = kRoad;
      if (c >= 18 && c <= 21 && r < 14) cell.ground = kSand;
      if (c >= 16 && c <= 23 && r >= 17 && r <= 22) cell.ground = kStone;
      if (c >= kValleyPitColumn && c < kValleyPitColumn + 2 && r >= kValleyPitRow &&
          r < kValleyPitRow + 2) {
        // The pit is two cells square; it is marked as having no ground and also closed to
        // walking.
        cell.noGround = 1;
        BlockCell(map, c, r);
      }
      const int dx = c - 8, dy = r - 7;
      // An ellipse round cell (8, 7). It reaches 5 columns to each side (25 < 30) and 3 rows up
      // and down (18 < 30, while 4 rows give 32). Each water cell is painted, closed to walking
      // and entered in the sea blocks, and these three must stay together.
      if (dx * dx + 2 * dy * dy < 30) {
        cell.ground = kWater;
        BlockCell(map, c, r);
        sea.Block(c, r);
      }
    }
  }
  for (const auto& [c, r] : objects.trees) Place(map, (c + r) % 2 ? 3001 : 3002, c, r);
  Place(map, 3004, objects.house.first, objects.house.second);
  for (const auto& [c, r] : objects.rocks) Place(map, 3003, c, r);
  // The first element has to spell out std::pair, because the type of the whole list is deduced
  // from it.
  for (const auto& [c, r] : {std::pair{20, 5}, {22, 24}, {10, 16}, {36, 12}})
    Place(map, 3005, c, r);
  return map;
}

// Map 1000: 264 x 200 cells, the great map's six by five regions of 44 x 40 cells.
NormalMapWriter GreatMap() {
  NormalMapWriter map(264, 200);
  map.FillGround(kGrass1);
  for (int c = 0; c < 264; ++c)
    for (int r = 0; r < 200; ++r)
      if ((c / 7 + r / 5) % 4 == 0) map.Cell(c, r).ground = kGrass2;
  for (int c = 0; c < 264; ++c) map.Cell(c, 100).ground = kRoad;
  // The patch bounds count walk cells, unlike the loops around this one, which count map cells.
  for (int x = kMap1000PatchFirst; x <= kMap1000PatchLast; ++x)
    for (int y = kMap1000PatchFirst; y <= kMap1000PatchLast; ++y) map.BlockWalkCell(x, y);
  for (int c = 10; c <= 14; ++c)
    for (int r = 10; r <= 14; ++r) map.Cell(c, r).ground = kStone;
  return map;
}

}  // namespace

void WriteMapContent(const OutputFolder& data, FontFace& face) {
  // Valley fills the sea writer passed to it, so each valley needs its own, and Bits() may be read
  // only after that Valley call.
  SeaBlockWriter sea, demoSea;
  MrgWriter maps, seaMaps;
  maps.Add("9001", Valley(sea, kValley9001Objects).Packed());
  maps.Add("1000", GreatMap().Packed());
  maps.Add(std::to_string(kDemoWorldMap), Valley(demoSea, kDemoWorldObjects).Packed());
  seaMaps.Add("9001", sea.Bits());
  seaMaps.Add(std::to_string(kDemoWorldMap), demoSea.Bits());
  // The sea maps must join before the two Build calls below.
  AddSeaZoneMap(maps, seaMaps);
  AddSeaBaseMap(maps, data);
  data.Write("pic\\MapMrg5.mrg", maps.Build());
  data.Write("dat\\SeaBK.mrg", seaMaps.Build());

  MrgWriter textures, defaults;
  for (const char* name :
       {"Grass1", "Grass2", "Desert1", "Road1", "StonePlace1", "Water1", "Water2", "Water3"})
    textures.Add(name, JpegData(GroundTexture(name), kJpegQuality));
  defaults.Add("Dirt1", JpegData(GroundTexture("Dirt1"), kJpegQuality));
  data.Write("pic\\Rusk_J5.mrg", textures.Build());
  data.Write("pic\\Rusk_J.mrg", defaults.Build());

  ObjectDefWriter defs;
  MrgWriter common, common5, work;
  // One pass feeds both the definitions and the pictures, which keeps them in step. The
  // definition's name carries ".bmp", the archive entry's does not.
  for (const ObjectPicture& o : kObjectPictures) {
    defs.Add(o.number, std::string(o.name) + ".bmp", o.width, o.height, o.anchorX, o.anchorY);
    common.Add(o.name, EightBitEntryOf(ObjectCanvas(o)));
  }
  common.Add("Coast", EightBitEntryOf(EmptySheet(432, 2976)));
  common.Add("Mt1", EightBitEntryOf(EmptySheet(432, 2108)));
  const char* workNames[] = {"DropStone", "farm1", "farm2", "farm3", "farm4",
                             "farm5",     "fruit", "Mayn",  "My",    "Rice",
                             "Vigitable", "Ma",    "KTree", "KSTree"};
  // The bound must equal the length of workNames, and the index is also passed on to WorkPicture.
  for (int i = 0; i < 14; ++i)
    common.Add(workNames[i], EightBitEntryOf(WorkPicture(workNames[i], i)));
  for (int i = 18; i <= 45; ++i) {
    // Three runs of numbers: i = 18-21 gives 44218-44221, 22-24 gives 55001-55003, and 25-45 gives
    // 55028-55048.
    const int number = i < 22 ? 44218 + i - 18 : i < 25 ? 55001 + i - 22 : 55028 + i - 25;
    work.Add(std::to_string(number), EightBitEntryOf(WorkPicture("crop", i)));
  }
  common5.Add("Mask3", EightBitEntryOf(MaskAtlas()));
  common5.Add("MazRoad", EightBitEntryOf(EmptySheet(144, 816)));
  data.Write("pic\\Rusk_Com.mrg", common.Build());
  data.Write("pic\\Rusk_Com5.mrg", common5.Build());
  data.Write("pic\\workpic2.mrg", work.Build());
  // Both files come from the same definition writer, so they have to be written together, after
  // the last defs.Add.
  data.Write("pic\\Comt2.Pos", defs.Positions());
  data.Write("pic\\S02.pak", defs.Data());

  data.Write("Pic\\SceneBG.mrg",
             MrgWriter()
                 .Add("Bg001", JpegData(TiledGround(), kJpegQuality))
                 .Add("g10002", LightStageScenery())
                 .Build());

  // The archives the map drawing opens that the sample maps take nothing from.
  const std::string empty = MrgWriter().Build();
  // Starts at 6 because MapMrg5 holds the maps written above, which an empty archive would
  // replace.
  for (int n = 6; n <= 15; ++n) data.Write("pic\\MapMrg" + std::to_string(n) + ".mrg", empty);
  // Number 5 is missing from the list for the same reason: it holds the mask atlas.
  for (int n : {2, 3, 4, 6, 7, 8, 10, 11, 12})
    data.Write("pic\\Rusk_Com" + std::to_string(n) + ".mrg", empty);
  // SceneBG7 holds the house interiors' grounds (home_layout_content.cpp).
  for (int n = 2; n <= 13; ++n)
    if (n != 7) data.Write("Pic\\SceneBG" + std::to_string(n) + ".mrg", empty);
  data.Write("pic\\Rusk_J4.mrg", TimedWaterTextures());
  data.Write("dat\\SeaBK1.mrg", empty);
  WriteSmallMapPictures(data, face);
}
