#include "tools/make_content/battle_pictures.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/stage/fight_picture_names.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"

namespace {

constexpr int kWidth = 96, kHeight = 64;

Rgb SetColour(uint32_t n) {
  return {uint8_t(64 + Hash(n, 1, 87) % 192), uint8_t(64 + Hash(n, 2, 87) % 192),
          uint8_t(64 + Hash(n, 3, 87) % 192)};
}

// The sets whose cells the battle field's layers cut by column: wide enough for every column
// they cut, each column of its own colour, so a cell drawn from the wrong column shows. "Obj0"
// is as high as the rows its cell objects cut (0..849).
struct CellSheet {
  const char* name;
  int cellWidth, cellHeight, count;  // count: columns side by side, or rows one above another
};
constexpr CellSheet kCellGrids[] = {
    {"Chip2", 96, 82, 10},     {"nBArt1", 96, 33, 6},     {"nBArt2", 96, 33, 6},
    {"nBArt3", 96, 33, 6},     {"nBArt4", 96, 33, 6},     {"nBArt5", 96, 33, 6},
    {"nBArt6", 96, 33, 6},     {"Table5a", 226, 22, 1},   {"Table6a", 188, 108, 1},
    {"Twelve12", 96, 30, 1},   {"Twelve13", 240, 120, 6}, {"Twelve14", 240, 120, 6},
    {"Twelve15", 240, 120, 6}, {"Twelve16", 240, 120, 6}, {"Twelve17", 240, 120, 6},
    {"Twelve18", 240, 120, 6}, {"Twelve19", 240, 120, 6}, {"Twelve20", 240, 120, 6},
    {"Obj0", 100, 850, 10},    {"T010", 366, 353, 1},     {"B10200", 728, 407, 1},
    {"B11200", 728, 407, 1},   {"Break3", 108, 57, 8},    {"t00920", 96, 48, 8},
    {"t00921", 190, 97, 8},    {"t00923", 190, 96, 8},
};

// The sea monsters' bodies and effects: cells of the size they are drawn in, one row per frame
// they reach, each row an oval of its own colour on the key colour, so the wrong frame shows.
constexpr CellSheet kMonsterCells[] = {
    {"Dinosaur", 656, 946, 7}, {"Taco", 269, 384, 4},  {"Taco1", 288, 426, 4},
    {"Taco2", 505, 709, 4},    {"Taco3", 639, 625, 5}, {"Lizard", 1570, 895, 7},
    {"Wood", 980, 730, 8},     {"Smoke", 568, 516, 7}, {"Fire", 280, 210, 10},
};

constexpr CellSheet kSnakeSheets[] = {
    {"Snake1", 144, 144, 4}, {"Snake2", 144, 96, 4}, {"Snake3", 144, 96, 4}, {"Snake4", 144, 96, 4}};

std::string MonsterPicture(const CellSheet& set, uint32_t n) {
  Canvas canvas(set.cellWidth, set.cellHeight * set.count);
  for (int row = 0; row < set.count; ++row)
    canvas.Ellipse(set.cellWidth / 2.0, set.cellHeight * (row + 0.5), set.cellWidth / 2.0 - 2,
                   set.cellHeight / 2.0 - 2, SetColour(n * 16 + uint32_t(row)));
  return EightBitEntryOf(canvas);
}

// A distinct, never black colour per set (and per column of the cell grids), so a set drawn in
// the wrong place shows.
std::string SetPicture(const char* name, uint32_t n) {
  for (const CellSheet& grid : kCellGrids) {
    if (std::string_view(grid.name) != name) continue;
    Canvas canvas(grid.cellWidth * grid.count, grid.cellHeight);
    for (int column = 0; column < grid.count; ++column)
      canvas.FillRect(column * grid.cellWidth, 0, grid.cellWidth, grid.cellHeight,
                      SetColour(n * 16 + uint32_t(column)));
    return EightBitEntryOf(canvas);
  }
  return EightBitEntryOf(Canvas(kWidth, kHeight, SetColour(n)));
}

}  // namespace

void WriteBattlePictures(const OutputFolder& data) {
  MrgWriter sets;
  uint32_t n = 0;
  for (const FightPictureName& set : kFightPictureNames)
    sets.Add(set.name, SetPicture(set.name, n++));
  data.Write("FightPic\\FightP2.mrg", sets.Build());
  MrgWriter monsters;
  for (const CellSheet& set : kMonsterCells) monsters.Add(set.name, MonsterPicture(set, n++));
  data.Write("FightPic\\FightM.mrg", monsters.Build());
  // The war heroes' effect animation: frames of 194 x 410 side by side, 12, 10 and 20 of them,
  // each of its own colour.
  MrgWriter war;
  const int frames[] = {12, 10, 20};
  for (int p = 0; p < 3; ++p) {
    Canvas canvas(194 * frames[p], 410);
    for (int f = 0; f < frames[p]; ++f)
      canvas.FillRect(194 * f, 0, 194, 410, SetColour(n * 64 + uint32_t(p * 32 + f)));
    war.Add("twelve_" + std::to_string(5 + p), EightBitEntryOf(canvas));
  }
  // The snake pass: frames stacked downwards, 144 x 144 for the first snake, 144 x 96 for the
  // others; and the overlay NPC 60443 brings.
  for (const CellSheet& snake : kSnakeSheets) war.Add(snake.name, MonsterPicture(snake, n++));
  war.Add("twelve_9", EightBitEntryOf(Canvas(250, 390, SetColour(n++))));
  data.Write("pic\\twelve2.mrg", war.Build());
  // The rising marks over the fighters, one picture each.
  MrgWriter thirteen;
  for (int m = 1; m <= 7; ++m)
    thirteen.Add("Thirteen" + std::to_string(m) + "s", EightBitEntryOf(Canvas(60, 40, SetColour(n++))));
  data.Write("pic\\Thirteen.mrg", thirteen.Build());
}
