// The fixed cell sets of the battle maps and the war scenes, as runs of cells: the closed areas
// of the headquarters maps, the NPC barriers, the wall bands, and the escape and teleport cells.
#include "battle/engine/zone_cell_tables.h"

#include <algorithm>
#include <iterator>

namespace {

// Runs include all four of their edges, so a block with a hole is cut into the rows above, beside
// and below the hole. Rows 81..88 by columns 100..106 are listed here, less columns 101..102 of
// rows 82..83: cell (82, 100) matches the second run, cell (82, 101) none. Merging the runs into
// one rectangle would close those four cells too.
constexpr CellRun kHq9606[] = {
    {81, 81, 100, 106}, {82, 83, 100, 100}, {82, 83, 103, 106}, {84, 88, 100, 106}};
// Row 81 has no run, so the gap at columns 100..101 of rows 82..83 is open upward in this table,
// while the gap of 9606 has listed cells above it.
constexpr CellRun kHq9607[] = {{82, 83, 99, 99}, {82, 83, 102, 107}, {84, 88, 99, 107}};
// The gap is columns 105..106 of rows 87..88. Cells (88, 93) and (119, 93) stand apart from the
// block, which is why row 88 takes three runs.
constexpr CellRun kHq9608[] = {{86, 86, 104, 113}, {87, 87, 104, 104}, {87, 87, 107, 113},
                               {88, 88, 93, 93},   {88, 88, 104, 104}, {88, 88, 107, 113},
                               {89, 94, 104, 113}, {119, 119, 93, 93}};
constexpr CellRun kHq9609[] = {
    {81, 81, 99, 106}, {82, 83, 99, 99}, {82, 83, 102, 106}, {84, 88, 99, 106}};
// The corner at columns 100..101 of rows 82..83 is left out: the block starts at column 102 there
// and at column 100 from row 84 down.
constexpr CellRun kHq9610[] = {{82, 83, 102, 108}, {84, 88, 100, 108}};
// Scattered single cells, each a run whose top equals its bottom and whose left equals its right.
// Their order carries no meaning, since a hit in any run counts.
constexpr CellRun kBarrierA430200[] = {
    {23, 23, 32, 32}, {24, 24, 26, 26}, {24, 24, 36, 36}, {25, 25, 30, 30}, {26, 26, 30, 30},
    {26, 26, 34, 34}, {27, 27, 27, 27}, {29, 29, 30, 30}, {29, 29, 38, 38}, {30, 30, 27, 27},
    {30, 30, 29, 29}, {31, 31, 24, 24}, {31, 31, 39, 39}, {31, 31, 43, 43}, {33, 33, 30, 30},
    {34, 34, 26, 26}, {34, 34, 42, 42}, {35, 35, 26, 26}, {35, 35, 29, 29}, {35, 35, 34, 34},
    {36, 36, 38, 38}, {37, 37, 30, 30}, {38, 38, 30, 30}, {38, 38, 37, 37}, {39, 39, 35, 35},
    {40, 40, 32, 32}, {42, 42, 36, 36}};
constexpr CellRun kBarrierA460000[] = {
    {9, 9, 18, 18},   {11, 11, 17, 17}, {12, 12, 17, 17}, {12, 12, 19, 19}, {13, 13, 18, 18},
    {13, 13, 20, 20}, {15, 15, 16, 17}, {15, 15, 20, 20}, {16, 16, 21, 21}, {17, 17, 24, 24},
    {18, 18, 17, 18}, {18, 18, 21, 21}, {18, 18, 24, 24}, {19, 19, 24, 24}, {20, 20, 18, 18},
    {20, 20, 23, 23}, {21, 21, 17, 17}, {22, 22, 20, 20}, {22, 22, 24, 24}, {23, 23, 17, 17},
    {23, 23, 23, 23}, {24, 24, 22, 22}};
constexpr CellRun kBarrierA480200[] = {
    {45, 45, 60, 60}, {47, 47, 58, 58}, {48, 48, 59, 59}, {49, 49, 57, 57}, {50, 50, 49, 49},
    {50, 50, 52, 52}, {50, 50, 56, 56}, {51, 51, 53, 53}, {51, 51, 60, 60}, {52, 52, 56, 56},
    {52, 52, 58, 58}, {53, 53, 53, 53}, {54, 54, 52, 52}, {54, 54, 60, 61}, {56, 56, 58, 59},
    {57, 57, 51, 51}, {57, 57, 53, 53}, {58, 58, 56, 57}, {59, 59, 50, 50}, {59, 59, 55, 55},
    {60, 60, 53, 53}};
constexpr CellRun kBarrierB645500[] = {{22, 22, 29, 29}, {23, 24, 25, 25}, {25, 25, 22, 22},
                                       {25, 25, 24, 24}, {25, 25, 26, 26}, {25, 25, 29, 30},
                                       {26, 26, 21, 21}, {26, 26, 27, 28}, {37, 37, 23, 23}};
// The numbers of a run are top, bottom, left, right, so {14, 15, 17, 17} is column 17 in rows 14
// and 15, not a stretch of row 14.
constexpr CellRun kBarrierB819100[] = {{12, 12, 14, 14}, {12, 12, 16, 17}, {13, 13, 15, 15},
                                       {14, 15, 17, 17}, {16, 16, 16, 16}, {17, 17, 17, 17},
                                       {18, 18, 16, 16}, {19, 19, 13, 17}};
// Row 81 ends one column earlier than the two rows above it, so (80, 87) is in the band and (81,
// 87) is not.
constexpr CellRun kWallLine1733400[] = {{79, 80, 36, 87}, {81, 81, 36, 86}};
// The band widens by one column on each side per row, from 32 cells in row 20 to 36 in row 22, so
// each row needs its own run.
constexpr CellRun kWallLine1733600[] = {{20, 20, 38, 69}, {21, 21, 37, 70}, {22, 22, 36, 71}};
constexpr CellRun kEscape1711100[] = {{50, 50, 38, 41}, {51, 51, 69, 72}};
constexpr CellRun kEscape1711400[] = {{30, 30, 36, 39}, {44, 47, 33, 33}};
constexpr CellRun kEscape1711700[] = {{38, 38, 32, 35}, {38, 38, 59, 62}};
// The first four runs form the block of rows 44..45 by columns 33..34; the other four form a
// slanting line from (29, 40) to (32, 43).
constexpr CellRun kMarkedTeleport1739000[] = {{45, 45, 34, 34}, {45, 45, 33, 33}, {44, 44, 33, 33},
                                              {44, 44, 34, 34}, {29, 29, 40, 40}, {30, 30, 41, 41},
                                              {31, 31, 42, 42}, {32, 32, 43, 43}};
constexpr CellRun kMarkedTeleport1739100[] = {{43, 43, 32, 32}, {44, 44, 33, 33}, {45, 45, 34, 34},
                                              {46, 46, 35, 35}, {31, 31, 21, 21}, {31, 31, 22, 22},
                                              {30, 30, 21, 21}, {30, 30, 22, 22}, {36, 36, 43, 43},
                                              {35, 35, 43, 43}, {34, 34, 43, 43}, {33, 33, 43, 43}};
constexpr CellRun kMarkedTeleport1739200[] = {{21, 21, 14, 14}, {22, 22, 14, 14}, {21, 21, 15, 15},
                                              {22, 22, 15, 15}, {43, 43, 32, 32}, {44, 44, 33, 33},
                                              {45, 45, 34, 34}, {46, 46, 35, 35}};
constexpr CellRun kMarkedTeleport1739300[] = {{31, 31, 21, 21}, {31, 31, 22, 22}, {30, 30, 21, 21},
                                              {30, 30, 22, 22}, {18, 18, 27, 27}, {17, 17, 27, 27},
                                              {17, 17, 26, 26}, {16, 16, 26, 26}, {28, 28, 39, 39},
                                              {29, 29, 40, 40}, {30, 30, 41, 41}, {31, 31, 42, 42}};
constexpr CellRun kMarkedTeleport1739400[] = {{11, 11, 19, 19}, {10, 10, 19, 19}, {11, 11, 20, 20},
                                              {10, 10, 20, 20}, {22, 22, 34, 34}, {23, 23, 35, 35},
                                              {24, 24, 36, 36}, {25, 25, 37, 37}};
constexpr CellRun kMarkedTeleport1739500[] = {{16, 16, 23, 23}, {15, 15, 23, 23}, {16, 16, 24, 24},
                                              {15, 15, 24, 24}, {42, 42, 31, 31}, {43, 43, 32, 32},
                                              {44, 44, 33, 33}, {45, 45, 34, 34}, {30, 30, 41, 41},
                                              {31, 31, 42, 42}, {32, 32, 43, 43}, {33, 33, 44, 44}};
constexpr CellRun kMarkedTeleport1739600[] = {{35, 35, 43, 43}, {34, 34, 43, 43}, {35, 35, 44, 44},
                                              {34, 34, 44, 44}, {38, 38, 27, 27}, {39, 39, 28, 28},
                                              {40, 40, 29, 29}, {41, 41, 30, 30}, {15, 15, 23, 23},
                                              {15, 15, 24, 24}, {14, 14, 23, 23}, {14, 14, 24, 24}};
constexpr CellRun kMarkedEscape1739000[] = {
    {15, 15, 16, 16}, {15, 15, 17, 17}, {15, 15, 18, 18}, {15, 15, 19, 19}};
// The same four cells are teleport cells on map 1739500, so a cell's meaning depends on both the
// set asked for and the map, not on its position.
constexpr CellRun kMarkedEscape1739200[] = {
    {30, 30, 41, 41}, {31, 31, 42, 42}, {32, 32, 43, 43}, {33, 33, 44, 44}};
constexpr CellRun kMarkedEscape1739400[] = {
    {30, 30, 19, 19}, {31, 31, 20, 20}, {30, 30, 20, 20}, {29, 29, 19, 19}};
// Eight neighbouring cells of row 90; the single run {90, 90, 74, 81} would match exactly the same
// ones.
constexpr CellRun kMarkedEscape1595100[] = {{90, 90, 74, 74}, {90, 90, 75, 75}, {90, 90, 76, 76},
                                            {90, 90, 77, 77}, {90, 90, 78, 78}, {90, 90, 79, 79},
                                            {90, 90, 80, 80}, {90, 90, 81, 81}};
constexpr CellRun kTeleportA1710900[] = {{28, 28, 25, 28}, {39, 40, 44, 45}};
constexpr CellRun kTeleportA1711000[] = {{10, 11, 24, 25}, {47, 48, 34, 35}};
constexpr CellRun kTeleportA1711100[] = {{81, 81, 57, 60}};
constexpr CellRun kTeleportA1711200[] = {{24, 24, 23, 26}, {42, 43, 27, 28}};
constexpr CellRun kTeleportA1711300[] = {{39, 40, 24, 25}, {63, 63, 47, 50}};
constexpr CellRun kTeleportA1711400[] = {{40, 41, 55, 56}};
constexpr CellRun kTeleportA1711500[] = {{18, 18, 22, 25}, {59, 60, 52, 53}};
// The two upper runs make a corner: row 34 has columns 45..47 and row 35 has column 45 alone, so
// (35, 46) does not belong.
constexpr CellRun kTeleportA1711600[] = {{34, 34, 45, 47}, {35, 35, 45, 45}, {72, 73, 57, 58}};
constexpr CellRun kTeleportA1711700[] = {{59, 59, 46, 49}};
// A run is an upright rectangle, so a slanting line takes one run per cell. Rows 38..41 here pair
// with columns 27..30; written as {38, 41, 27, 30} they would mark 16 cells instead of 4.
constexpr CellRun kTeleportA1711800[] = {{14, 15, 23, 24}, {34, 35, 43, 44}, {38, 38, 27, 27},
                                         {39, 39, 28, 28}, {40, 40, 29, 29}, {41, 41, 30, 30}};
constexpr CellRun kTeleportA1711900[] = {{10, 11, 19, 20}, {22, 22, 34, 34}, {23, 23, 35, 35},
                                         {24, 24, 36, 36}, {25, 25, 37, 37}, {29, 29, 19, 19},
                                         {30, 30, 19, 20}, {31, 31, 20, 20}};
constexpr CellRun kTeleportA1712000[] = {{27, 27, 39, 39}, {28, 28, 40, 40}, {29, 29, 41, 41},
                                         {30, 30, 42, 42}, {31, 31, 24, 24}, {32, 32, 25, 25},
                                         {33, 33, 26, 26}, {34, 34, 27, 27}};
constexpr CellRun kTeleportA1712100[] = {{17, 17, 22, 25}, {45, 46, 35, 36}};
constexpr CellRun kTeleportA1712200[] = {{16, 16, 26, 26}, {17, 17, 26, 27}, {18, 18, 27, 27},
                                         {28, 28, 39, 39}, {29, 29, 40, 40}, {30, 30, 21, 22},
                                         {30, 30, 41, 41}, {31, 31, 21, 22}, {31, 31, 42, 42}};
constexpr CellRun kTeleportA1712300[] = {{15, 16, 23, 24}, {30, 30, 41, 41}, {31, 31, 42, 42},
                                         {32, 32, 43, 43}, {33, 33, 44, 44}, {42, 42, 31, 31},
                                         {43, 43, 32, 32}, {44, 44, 33, 33}, {45, 45, 34, 34}};
constexpr CellRun kTeleportA1712400[] = {{30, 31, 21, 22}, {33, 36, 43, 43}, {43, 43, 32, 32},
                                         {44, 44, 33, 33}, {45, 45, 34, 34}, {46, 46, 35, 35}};
constexpr CellRun kTeleportA1712500[] = {{15, 15, 16, 19}, {29, 29, 40, 40}, {30, 30, 41, 41},
                                         {31, 31, 42, 42}, {32, 32, 43, 43}, {44, 45, 33, 34}};
constexpr CellRun kTeleportA1712600[] = {{18, 18, 30, 30}, {19, 19, 31, 31}, {20, 20, 32, 32},
                                         {21, 21, 33, 33}, {35, 35, 25, 25}, {36, 36, 26, 26},
                                         {37, 37, 27, 27}, {38, 38, 28, 28}};
constexpr CellRun kTeleportA1712700[] = {{21, 22, 14, 15}, {30, 30, 41, 41}, {31, 31, 42, 42},
                                         {32, 32, 43, 43}, {33, 33, 44, 44}, {43, 43, 32, 32},
                                         {44, 44, 33, 33}, {45, 45, 34, 34}, {46, 46, 35, 35}};
constexpr CellRun kTeleportB1733700[] = {{21, 28, 17, 17}, {58, 58, 47, 52}};
constexpr CellRun kTeleportB1733800[] = {{21, 21, 31, 37}, {52, 53, 38, 41}};
constexpr CellRun kTeleportB1734200[] = {{23, 24, 38, 42}, {103, 103, 68, 72}};
constexpr CellRun kTeleportB1734300[] = {{35, 36, 42, 44}, {59, 60, 43, 46}};
constexpr CellRun kTeleportB1734400[] = {{28, 29, 30, 33}, {56, 57, 38, 42}};
constexpr CellRun kTeleportB1734500[] = {{39, 40, 42, 44}, {73, 77, 91, 92}};
constexpr CellRun kTeleportB1734600[] = {{42, 42, 51, 59}, {77, 77, 58, 64}};
constexpr CellRun kTeleportB1735700[] = {{39, 39, 42, 46}, {89, 90, 56, 59}};
constexpr CellRun kTeleportB1735800[] = {{12, 12, 17, 22}, {23, 23, 14, 17}};
constexpr CellRun kTeleportB1736100[] = {{45, 45, 44, 52}, {105, 105, 63, 71}};
constexpr CellRun kTeleportB1736200[] = {{45, 48, 55, 56}, {57, 58, 44, 48}};
constexpr CellRun kTeleportB1736300[] = {{37, 40, 31, 32}, {41, 51, 53, 53}};
// From here on the tables are numbered by war scene, not by battle map; callers look them up with
// the scene the own man stands in.
constexpr CellRun kTeleportC17128[] = {{60, 67, 19, 19}, {72, 75, 98, 98}};
constexpr CellRun kTeleportC17129[] = {
    {15, 15, 16, 20}, {16, 18, 16, 16}, {39, 43, 28, 28}, {46, 50, 95, 95}};
constexpr CellRun kTeleportC17164[] = {{20, 21, 29, 31}, {37, 39, 43, 43}};
constexpr CellRun kTeleportC17165[] = {{21, 21, 33, 33}, {22, 22, 34, 34}, {23, 23, 35, 35},
                                       {24, 24, 36, 36}, {25, 25, 37, 37}, {26, 26, 38, 38},
                                       {35, 37, 46, 47}, {45, 45, 34, 37}, {46, 46, 35, 36}};
// Three slanting lines: rows 18..24 at column row + 12, rows 34..38 at column row - 10, and rows
// 40..43 running the other way, where row and column add up to 82.
constexpr CellRun kTeleportC17166[] = {
    {18, 18, 30, 30}, {19, 19, 31, 31}, {20, 20, 32, 32}, {21, 21, 33, 33},
    {22, 22, 34, 34}, {23, 23, 35, 35}, {24, 24, 36, 36}, {34, 34, 24, 24},
    {35, 35, 25, 25}, {36, 36, 26, 26}, {37, 37, 27, 27}, {38, 38, 28, 28},
    {40, 40, 42, 42}, {41, 41, 41, 41}, {42, 42, 40, 40}, {43, 43, 39, 39}};
constexpr CellRun kTeleportC17167[] = {{29, 29, 22, 22}, {30, 31, 21, 22}, {40, 44, 38, 38}};
constexpr CellRun kTeleportC17168[] = {{10, 11, 19, 21}, {19, 20, 12, 13}, {21, 21, 12, 13},
                                       {21, 21, 33, 33}, {22, 22, 34, 34}, {23, 23, 35, 35},
                                       {24, 24, 36, 36}, {25, 25, 37, 37}, {28, 28, 18, 18},
                                       {29, 29, 18, 19}, {30, 30, 19, 20}, {31, 31, 20, 20}};
constexpr CellRun kTeleportC17169[] = {{15, 15, 16, 20}, {16, 18, 16, 16}, {28, 28, 39, 39},
                                       {29, 29, 40, 40}, {30, 30, 41, 41}, {31, 31, 42, 42},
                                       {32, 32, 43, 43}, {33, 33, 44, 44}, {34, 34, 45, 45}};
constexpr CellRun kTeleportC17170[] = {{18, 18, 29, 29}, {19, 19, 30, 30}, {20, 20, 31, 31},
                                       {21, 21, 14, 15}, {21, 21, 32, 32}, {22, 22, 14, 15},
                                       {22, 22, 33, 33}, {23, 23, 14, 15}, {33, 37, 42, 43}};
// Rows 32 and 33 are two columns wide, so the right-hand line shifts from column 41 to column 43
// without a break between rows.
constexpr CellRun kTeleportC17171[] = {{30, 31, 21, 22}, {30, 31, 41, 41}, {32, 32, 21, 22},
                                       {32, 32, 41, 42}, {33, 33, 42, 43}, {34, 36, 43, 43},
                                       {43, 43, 32, 32}, {44, 44, 33, 33}, {45, 45, 34, 34},
                                       {46, 46, 35, 35}, {47, 47, 36, 36}};
constexpr CellRun kTeleportC17172[] = {
    {15, 16, 23, 25}, {42, 42, 31, 32}, {43, 43, 32, 33}, {44, 44, 33, 34}, {45, 45, 34, 35}};
constexpr CellRun kWarNpc17001[] = {{19, 19, 43, 69}, {73, 74, 43, 45}, {87, 87, 51, 58}};
// These runs hold for the whole scene, whichever NPCs live; the tables with an NPC kind in their
// name add to them while that NPC is alive.
constexpr CellRun kWarNpc17002[] = {{16, 16, 47, 66}, {96, 96, 75, 82}};
constexpr CellRun kWarNpc17002_60329[] = {{59, 60, 47, 49}, {78, 79, 45, 47}};
constexpr CellRun kWarNpc17002_60330[] = {{59, 60, 80, 82}, {78, 79, 82, 84}};
constexpr CellRun kWarNpc17003[] = {{101, 101, 68, 75}};
constexpr CellRun kWarNpc17003_60331[] = {{59, 60, 47, 49}, {78, 79, 47, 49}};
constexpr CellRun kWarNpc17003_60332[] = {{59, 60, 76, 78}, {78, 79, 77, 79}};
// Both the NPCs' barrier and the own fighter's barrier use this table, so a change here moves the
// two together. The same goes for the table of scene 17129.
constexpr CellRun kWarNpc17128[] = {
    {27, 27, 59, 63}, {28, 36, 76, 77}, {37, 41, 49, 50}, {37, 41, 76, 77}};
// The second and third runs together make column 73 in rows 70..75; column 51 ends at row 74, so
// (75, 51) is open.
constexpr CellRun kWarNpc17129[] = {
    {70, 74, 51, 51}, {70, 74, 73, 73}, {75, 75, 73, 73}, {88, 88, 54, 58}};
// Closes everything from row 98 down. 255 is the largest value a run can hold, so it serves as the
// far edge; a row or column above 255 would match no run.
constexpr CellRun kWarNpc17339[] = {{98, 255, 0, 255}};
constexpr CellRun kWarOwn17001[] = {{87, 87, 51, 58}};
// Three cells of row 71, the row that the far-side rule takes as the wall. Scenes 17002 and 17003
// share this table and the next one, each with its own NPC kinds.
constexpr CellRun kWarOwnGate56[] = {{71, 71, 56, 58}};
constexpr CellRun kWarOwnGate70[] = {{71, 71, 70, 72}};

// The second number gives another map the same runs: 9612 is answered from the runs of 9608, 9613
// from those of 9609 and 9611 from those of 9610. A 0 means that no second map shares them.
constexpr KeyedCells kHqClosedAreaSets[] = {
    {9606, 0, kHq9606},    {9607, 0, kHq9607},    {9608, 9612, kHq9608},
    {9609, 9613, kHq9609}, {9610, 9611, kHq9610},
};
constexpr KeyedCells kNpcBarrierASets[] = {
    {430200, 0, kBarrierA430200},
    {460000, 0, kBarrierA460000},
    {480200, 0, kBarrierA480200},
};
constexpr KeyedCells kNpcBarrierBSets[] = {
    {645500, 645600, kBarrierB645500},
    {819100, 0, kBarrierB819100},
};
// Scenes 17002 and 17003 have more cells in kWarNpcGated. Those are tried after this list gives no
// hit, so a cell listed here stays closed even when the gate NPCs are dead.
constexpr KeyedCells kWarNpcBarrierSets[] = {
    {17001, 0, kWarNpc17001}, {17002, 0, kWarNpc17002}, {17003, 0, kWarNpc17003},
    {17128, 0, kWarNpc17128}, {17129, 0, kWarNpc17129}, {17339, 0, kWarNpc17339},
};
// Scene 17001 closes just one of its three NPC runs to the own fighter. Scenes 17002 and 17003 are
// absent because their cells for the own fighter all hang on living NPCs, in kWarOwnGated; 17339
// bars NPCs alone.
constexpr KeyedCells kWarOwnBarrierSets[] = {
    {17001, 0, kWarOwn17001},
    {17128, 0, kWarNpc17128},
    {17129, 0, kWarNpc17129},
};
constexpr KeyedCells kWallLineSets[] = {
    {1733400, 0, kWallLine1733400},
    {1733600, 0, kWallLine1733600},
};
// These three maps have an entry in kTeleportASets as well, with different cells, so the two sets
// can be asked in either order.
constexpr KeyedCells kEscapeASets[] = {
    {1711100, 0, kEscape1711100},
    {1711400, 0, kEscape1711400},
    {1711700, 0, kEscape1711700},
};
// IsMarkedCell reads this list and the next one by battle map, and only for battle kinds 28 and
// 29; in other battles it answers false before any lookup.
constexpr KeyedCells kMarkedTeleportSets[] = {
    {1739000, 0, kMarkedTeleport1739000}, {1739100, 0, kMarkedTeleport1739100},
    {1739200, 0, kMarkedTeleport1739200}, {1739300, 0, kMarkedTeleport1739300},
    {1739400, 0, kMarkedTeleport1739400}, {1739500, 0, kMarkedTeleport1739500},
    {1739600, 0, kMarkedTeleport1739600},
};
// Maps 1739000, 1739200 and 1739400 have both marked sets, with no cell in common. Map 1595100 has
// escape cells but no marked teleport cells, so a teleport query there is false.
constexpr KeyedCells kMarkedEscapeSets[] = {
    {1739000, 0, kMarkedEscape1739000},
    {1739200, 0, kMarkedEscape1739200},
    {1739400, 0, kMarkedEscape1739400},
    {1595100, 0, kMarkedEscape1595100},
};
constexpr KeyedCells kTeleportASets[] = {
    {1710900, 0, kTeleportA1710900}, {1711000, 0, kTeleportA1711000},
    {1711100, 0, kTeleportA1711100}, {1711200, 0, kTeleportA1711200},
    {1711300, 0, kTeleportA1711300}, {1711400, 0, kTeleportA1711400},
    {1711500, 0, kTeleportA1711500}, {1711600, 0, kTeleportA1711600},
    {1711700, 0, kTeleportA1711700}, {1711800, 0, kTeleportA1711800},
    {1711900, 0, kTeleportA1711900}, {1712000, 0, kTeleportA1712000},
    {1712100, 0, kTeleportA1712100}, {1712200, 0, kTeleportA1712200},
    {1712300, 0, kTeleportA1712300}, {1712400, 0, kTeleportA1712400},
    {1712500, 0, kTeleportA1712500}, {1712600, 0, kTeleportA1712600},
    {1712700, 0, kTeleportA1712700},
};
constexpr KeyedCells kTeleportBSets[] = {
    {1733700, 0, kTeleportB1733700}, {1733800, 0, kTeleportB1733800},
    {1734200, 0, kTeleportB1734200}, {1734300, 0, kTeleportB1734300},
    {1734400, 0, kTeleportB1734400}, {1734500, 0, kTeleportB1734500},
    {1734600, 0, kTeleportB1734600}, {1735700, 0, kTeleportB1735700},
    {1735800, 0, kTeleportB1735800}, {1736100, 0, kTeleportB1736100},
    {1736200, 0, kTeleportB1736200}, {1736300, 0, kTeleportB1736300},
};
// The keys are war scenes, and IsTeleportCellC asks for them only in a battle of kind 19.
constexpr KeyedCells kTeleportCSets[] = {
    {17128, 0, kTeleportC17128}, {17129, 0, kTeleportC17129}, {17164, 0, kTeleportC17164},
    {17165, 0, kTeleportC17165}, {17166, 0, kTeleportC17166}, {17167, 0, kTeleportC17167},
    {17168, 0, kTeleportC17168}, {17169, 0, kTeleportC17169}, {17170, 0, kTeleportC17170},
    {17171, 0, kTeleportC17171}, {17172, 0, kTeleportC17172},
};

// Each NPC holds two patches of 2 by 3 cells, and its death opens just its own: with 60329 dead
// and 60330 alive, (59, 48) is open and (59, 81) closed. A new kind must be 60328 or higher and
// have a slot in the battle screen's tracked list, or its cells never close.
constexpr GatedCells kWarNpcGated[] = {
    {17002, 60329, kWarNpc17002_60329, false},
    {17002, 60330, kWarNpc17002_60330, false},
    {17003, 60331, kWarNpc17003_60331, false},
    {17003, 60332, kWarNpc17003_60332, false},
};
// The far-side rule hangs on one NPC per scene, 60330 or 60332. While it lives and the own fighter
// is at row 60, cell (80, 65) is closed and (65, 65) is open; from row 90 it is the reverse. With
// the fighter on row 71 itself the rule closes nothing.
constexpr GatedCells kWarOwnGated[] = {
    {17002, 60329, kWarOwnGate56, false},
    {17002, 60330, kWarOwnGate70, true},
    {17003, 60331, kWarOwnGate56, false},
    {17003, 60332, kWarOwnGate70, true},
};

// Indexed by MapCellSet.
constexpr std::span<const KeyedCells> kSets[] = {
    kHqClosedAreaSets,  kNpcBarrierASets, kNpcBarrierBSets, kWarNpcBarrierSets,
    kWarOwnBarrierSets, kWallLineSets,    kEscapeASets,     kMarkedTeleportSets,
    kMarkedEscapeSets,  kTeleportASets,   kTeleportBSets,   kTeleportCSets,
};
// Compares the number of entries, with TeleportC as the last enumerator. It does not see their
// order: two swapped lists still compile and answer for each other, so a new set needs the same
// position in the enum and here.
static_assert(std::size(kSets) == size_t(MapCellSet::TeleportC) + 1);

}  // namespace

// Stops at the first run that holds the cell, so overlapping runs do no harm, and an empty list
// gives false.
bool InRuns(std::span<const CellRun> runs, int32_t row, int32_t column) {
  return std::any_of(runs.begin(), runs.end(), [&](const CellRun& run) {
    // The bytes widen to int before comparing, so a negative row or column fails the lower bound
    // instead of wrapping round to a valid cell.
    return row >= run.top && row <= run.bottom && column >= run.left && column <= run.right;
  });
}

// The set picks its list by position in kSets, without a range check, so it must be a declared
// enumerator.
bool InCellSet(MapCellSet set, int32_t key, int32_t row, int32_t column) {
  // The first entry with the number decides, even when its runs do not hold the cell, so all runs
  // of a map must sit in one entry of the set. The test of alsoKey against 0 keeps a key of 0 from
  // matching every entry that has no second number.
  for (const KeyedCells& entry : kSets[size_t(set)])
    if (key == entry.key || (entry.alsoKey != 0 && key == entry.alsoKey))
      return InRuns(entry.runs, row, column);
  return false;
}

// The span points at constant tables of static lifetime, so callers may keep it. It covers all
// scenes at once; the caller has to compare each gate's scene and check its NPC.
std::span<const GatedCells> GatedWarCells(bool ownBarrier) {
  if (ownBarrier) return kWarOwnGated;
  return kWarNpcGated;
}
