// The home layout's diamond grid, its one-bit walk mask and the set-up of an interior: its
// scene, its walkable floor and the fixed cells of its doors and stairs.
#include <cstdint>

#include "features/housing/layout/home_layout.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_handle.h"
#include "world/scene/services/home_handle.h"

namespace {

// Map sizes are cut down to whole multiples of these in SetupHouseInterior.
constexpr int32_t kHomeCellWidth = 96, kHomeCellHeight = 32;

// Interiors are the maps 23xxx (village houses) and 24xxx (town houses); the upper rooms of a
// village start at 37, of a town at 25. Odd rooms are ground floors.
struct HomeRoom {
  int32_t town = 0;  // 23 or 24
  bool upperRooms = false;
  bool odd = false;
};

bool IsHomeInteriorMap(int32_t map) {
  return map / 1000 == 23 || map / 1000 == 24;
}

// Only the last two digits number the room: 23037 is room 37, an odd upper room, while 23036 is an
// even room below the limit. In town 24 the limit is 25, so 24025 already counts as upper.
HomeRoom HomeRoomOf(int32_t map) {
  const int32_t room = map % 100;
  const int32_t town = map / 1000;
  return {town, room >= (town == 23 ? 37 : 25), room % 2 == 1};
}

// A row applies to the rooms it names; 0 in `sizeIs`, `sizeNot` or `door` means any.
struct HomeRoomCondition {
  int32_t town;
  bool upperRooms;
  int8_t odd;  // 1 ground floor, 0 upper floor
  // Rows are filled by position and may leave the tail out. {23, true, 1, 0, 4, 1} reads as town
  // 23, upper rooms, odd, any size but 4, door 1.
  uint8_t sizeIs = 0, sizeNot = 0, door = 0;

  // A caller that passes 0 for the door can match only rows that name no door, as the scene and
  // edit tables do.
  bool Holds(const HomeRoom& r, uint8_t sizeClass, uint8_t upperDoor) const {
    return town == r.town && upperRooms == r.upperRooms && odd == int8_t(r.odd) &&
           (sizeIs == 0 || sizeIs == sizeClass) && (sizeNot == 0 || sizeNot != sizeClass) &&
           (door == 0 || door == upperDoor);
  }
};

struct HomeSceneRow {
  HomeRoomCondition when;
  const char* scene;
  CellRect rect;
};
// The first row that holds chooses.
constexpr HomeSceneRow kHomeScenes[] = {
    {{23, false, 1, 4}, "23004", {17, 18, 23, 25}}, {{23, false, 1}, "23001", {17, 18, 23, 25}},
    {{23, false, 0}, "23002", {17, 18, 23, 25}},    {{23, true, 1, 4}, "24004", {17, 19, 24, 25}},
    {{23, true, 1}, "24001", {16, 18, 23, 24}},     {{23, true, 0, 4}, "24002", {17, 19, 24, 25}},
    {{23, true, 0}, "24002", {16, 18, 23, 24}},     {{24, false, 1, 7}, "23007", {18, 19, 27, 29}},
    {{24, false, 1}, "23005", {18, 19, 27, 29}},    {{24, false, 0}, "23006", {19, 19, 26, 29}},
    {{24, true, 1, 7}, "24007", {17, 19, 27, 28}},  {{24, true, 1}, "24005", {17, 19, 27, 28}},
    {{24, true, 0}, "24006", {18, 21, 28, 28}},
};

struct HomeCell {
  int32_t x, y;
};
// Stairs and passages of the town houses' ground floors, in the order a closed door cuts them.
constexpr HomeCell kLowStairs[] = {{18, 25}, {18, 26}, {19, 26}, {19, 27}, {20, 27},
                                   {18, 28}, {18, 29}, {19, 29}, {20, 29}};
// The order matters: door 1 opens all 12 cells, door 2 only the first 10, which leaves {11, 20}
// and {11, 19} as OpenFloor set them.
constexpr HomeCell kLowPassage[] = {{17, 26}, {16, 25}, {15, 25}, {14, 25}, {13, 25}, {13, 24},
                                    {14, 24}, {13, 23}, {12, 22}, {12, 21}, {11, 20}, {11, 19}};
constexpr HomeCell kHighStairs[] = {{23, 19}, {24, 19}, {24, 20}, {24, 21}, {25, 21},
                                    {26, 19}, {26, 20}, {27, 19}, {27, 20}, {27, 21}};
// Door 1 opens all 11 cells and door 2 the first 8, up to {20, 14}. Reordering the list would
// change where the closed door stops the way.
constexpr HomeCell kHighPassage[] = {{24, 18}, {23, 17}, {23, 16}, {22, 16}, {22, 15}, {22, 14},
                                     {21, 14}, {20, 14}, {19, 13}, {18, 12}, {17, 12}};
constexpr HomeCell kDoor2324[] = {{24, 22}}, kUpperDoor2324[] = {{16, 24}},
                   kEven2324[] = {{24, 25}};
// Size 4 uses {21, 26} and the other sizes {21, 25}, in step with its scene rectangle, whose last
// number is 25 instead of 24.
constexpr HomeCell kDoor2337Big[] = {{21, 26}}, kDoor2337[] = {{21, 25}},
                   kUpperDoor2337[] = {{22, 17}};
constexpr HomeCell kEven2337[] = {{23, 25}};
constexpr HomeCell kDoor2424[] = {{28, 23}, {28, 24}}, kDoor2425[] = {{21, 29}, {22, 29}};

struct HomeFixedCells {
  HomeRoomCondition when;
  const HomeCell* cells;
  size_t count;
  // True closes the cells and false opens them. A later row overwrites an earlier one on a shared
  // cell.
  bool blocked;
};
// The count defaults to the array's length. A smaller one takes only the leading cells, and a
// larger one would read past the array.
template <size_t N>
constexpr HomeFixedCells HomeCells(HomeRoomCondition when, const HomeCell (&cells)[N], bool blocked,
                                   size_t count = N) {
  return {when, cells, count, blocked};
}
// Applied in order: doors, stairs and the passages an open upper door lets through.
constexpr HomeFixedCells kHomeWalkCells[] = {
    HomeCells({23, false, 1}, kDoor2324, false),
    HomeCells({23, false, 1, 0, 0, 1}, kUpperDoor2324, false),
    HomeCells({23, false, 0}, kEven2324, false),
    HomeCells({23, true, 1, 4}, kDoor2337Big, false),
    HomeCells({23, true, 1, 0, 4}, kDoor2337, false),
    HomeCells({23, true, 1, 0, 4, 1}, kUpperDoor2337, false),
    HomeCells({23, true, 0}, kEven2337, false),
    HomeCells({24, false, 1}, kDoor2424, false),
    HomeCells({24, false, 1, 0, 7}, kLowStairs, true),
    HomeCells({24, false, 1, 0, 7, 1}, kLowPassage, false),
    HomeCells({24, false, 1, 0, 7, 2}, kLowPassage, false, 10),
    HomeCells({24, true, 1}, kDoor2425, false),
    HomeCells({24, true, 1, 0, 7}, kHighStairs, true),
    HomeCells({24, true, 1, 0, 7, 1}, kHighPassage, false),
    HomeCells({24, true, 1, 0, 7, 2}, kHighPassage, false, 8),
};

// Cells furniture may not stand on while arranging: the stairs and doorways of some houses.
struct HomeEditCells {
  HomeRoomCondition when;
  CellRect rect;
};
// Only sizes 1 and 5 have rows, so in a house of another size no fixed cells are added to the edit
// mask.
constexpr HomeEditCells kHomeEditCells[] = {
    {{23, false, 1, 1}, {17, 24, 18, 25}}, {{23, true, 1, 1}, {22, 18, 23, 19}},
    {{24, false, 1, 5}, {18, 26, 20, 29}}, {{24, false, 0, 5}, {19, 27, 19, 29}},
    {{24, true, 1, 5}, {24, 19, 27, 21}},  {{24, true, 0, 5}, {26, 21, 28, 21}},
};

// Without a handle the door is 0, so the rows that name a door do not hold and the upper passages
// stay unopened.
uint8_t HomeCurrentUpperDoor() {
  return HomeHandle ? HomeHandle->UpperDoor : 0;
}

}  // namespace

// Village rooms take the even slots and town rooms the odd ones, so the two never collide: 23005
// gives 10 and 24005 gives 11. Room 59 is the last that fits, with 118 and 119; room 60 would give
// 120 and falls back to 0.
int32_t TTAL_KDraw::SlotOfMap(int32_t map) {
  int32_t slot = 0;
  if (map / 1000 == 23) slot = map % 100 * 2;
  if (map / 1000 == 24) slot = map % 100 * 2 + 1;
  // Rooms past the 120 slots (no plot has them) share slot 0 with the other maps.
  return slot < TTAL_KBuildingNPC::kSlots ? slot : 0;
}

// Models 69 to 74 and those from 78 up go to the floor layer. For models from 1 up this is the
// exact opposite of ModelBlocks, so the ranges of both must change together.
int32_t TTAL_KDraw::LayerOfModel(uint16_t model) {
  return (model >= 69 && model <= 74) || model > 77 ? kFloorLayer : kFurnitureLayer;
}

bool TTAL_KDraw::ModelBlocks(uint16_t model) {
  return (model >= 1 && model <= 68) || (model >= 75 && model <= 77);
}

HomeInteriorScene TTAL_KDraw::InteriorSceneOf(int32_t map, uint8_t sizeClass) {
  if (!IsHomeInteriorMap(map)) return {};
  const HomeRoom room = HomeRoomOf(map);
  // The first match wins, so rows with a size stand before the general one. Map 23001 at size 4
  // fits the first two rows and gets "23004"; at another size it gets "23001".
  for (const HomeSceneRow& row : kHomeScenes)
    if (row.when.Holds(room, sizeClass, 0)) return {row.scene, row.rect};
  return {};
}

void TTAL_KDraw::SetSizeClassOf(uint8_t houseKind) {
  if (const uint8_t size = InteriorStyle(houseKind)) sizeClass = size;
}

// The size class comes first because it helps choose the scene row. The rectangle must be set
// before the rebuild at the end, whose mask is opened from it. A map without a scene keeps the
// previous rectangle and grid size.
void TTAL_KDraw::SetupHouseInterior(int32_t map) {
  SetSizeClassOf(HomeHandle ? HomeHandle->HouseKind : 0);
  upperDoor = HomeHandle ? HomeHandle->UpperDoorOfMap(uint16_t(map)) : 0;
  const HomeInteriorScene interior = InteriorSceneOf(map, sizeClass);
  if (interior.scene) {
    placement = freeRect = interior.rect;
    if (SceneHandle) {
      SceneHandle->LoadScene(interior.scene);
      // Integer division drops a partial cell: a width of 1000 becomes 10 cells, or 960.
      gridW = SceneHandle->mapWidth / kHomeCellWidth * kHomeCellWidth;
      gridH = SceneHandle->mapHeight / kHomeCellHeight * kHomeCellHeight;
    }
  }
  building->RebuildFromSlot();
}

void TTAL_KDraw::OpenFloor() {
  // Sets every bit to blocked, so a cell that no later step opens stays closed.
  FillMask(0xFF);
  SetRect(freeRect, false);
}

// Furniture is blocked last, so a piece standing on an opened door cell still closes it.
void TTAL_KDraw::BuildWalkMask() {
  OpenFloor();
  AddWalkCells();
  BlockItems(building->slots[size_t(SlotOfMap(OwnManMap()))]);
}

// Reads the editing list instead of the slot, so the mask follows the unsaved arrangement.
void TTAL_KDraw::RebuildEditMask() {
  OpenFloor();
  AddEditCells();
  BlockItems(building->editing);
}

void TTAL_KDraw::AddWalkCells() {
  const int32_t map = OwnManMap();
  if (!IsHomeInteriorMap(map)) return;
  const HomeRoom room = HomeRoomOf(map);
  for (const HomeFixedCells& row : kHomeWalkCells) {
    // Unlike the scene table, every row that holds is applied, not just the first.
    if (!row.when.Holds(room, sizeClass, HomeCurrentUpperDoor())) continue;
    for (size_t i = 0; i < row.count; ++i) SetCell(row.cells[i].x, row.cells[i].y, row.blocked);
  }
}

void TTAL_KDraw::AddEditCells() {
  const int32_t map = OwnManMap();
  if (!IsHomeInteriorMap(map)) return;
  const HomeRoom room = HomeRoomOf(map);
  for (const HomeEditCells& row : kHomeEditCells) {
    if (!row.when.Holds(room, sizeClass, 0)) continue;
    SetRect(row.rect, true);
  }
}

void TTAL_KDraw::BlockItems(const TTAL_KBuildingNPC::Slot& items) {
  for (const PlacedItemRecord& item : items) {
    if (item.model == 0 || item.blocking != 1) continue;
    // The record's cell is the far corner of the piece: x 20 with width 3 covers 18, 19 and 20. A
    // width or height of 0 blocks nothing.
    for (int32_t x = item.x - item.width + 1; x <= item.x; ++x)
      for (int32_t y = item.y - item.height + 1; y <= item.y; ++y) SetCell(x, y, true);
  }
}
