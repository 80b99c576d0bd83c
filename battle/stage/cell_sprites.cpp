// Scenery some maps stand on single cells (drawn over the fighters), battle kind 19's shop
// markers under them, and the kill tally line of the kill-count battles.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>
#include <span>
#include <vector>

#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_canvas.h"
#include "battle/stage/cell_layers.h"
#include "ui/ports/role_port.h"

namespace {

// x is the column and y the row, the reverse of the (row, column) order of the cell records: {45,
// 83} is row 83, column 45.
struct XY {
  uint8_t x, y;
};

// The cells of one sprite on the maps mapLo..mapHi of a battle kind.
struct SpriteCells {
  uint8_t kind;
  // Both ends belong to the range. In battle kind 19 they are compared with the own man's map, in
  // the other kinds with the battle's map.
  int32_t mapLo, mapHi;
  int32_t sprite;
  std::span<const XY> cells;
};

constexpr XY kCity41133[] = {{45, 83}, {48, 88}, {49, 48}, {49, 53}, {51, 20}, {51, 30}, {51, 43},
                             {51, 73}, {52, 40}, {52, 73}, {54, 30}, {54, 36}, {54, 51}, {54, 62},
                             {55, 39}, {55, 68}, {55, 88}, {57, 51}, {57, 67}, {57, 75}, {58, 58},
                             {66, 20}, {69, 26}, {69, 90}, {72, 33}, {72, 58}, {72, 85}, {76, 41},
                             {77, 36}, {78, 33}, {80, 43}, {83, 51}, {83, 59}, {83, 71}};
constexpr XY kCity41128[] = {{57, 27}, {58, 48}};
constexpr XY kCity41130[] = {{82, 75}, {84, 75}, {84, 77}};
constexpr XY kVillage41133[] = {{50, 60}, {53, 24}, {53, 81}, {54, 39}, {57, 23},
                                {62, 30}, {66, 40}, {66, 51}, {68, 63}, {71, 83},
                                {72, 53}, {75, 46}, {76, 30}, {78, 88}};
constexpr XY kVillage41145[] = {{49, 27}, {64, 38}, {65, 48}, {66, 78}};
constexpr XY kVillage41146[] = {{51, 53}, {51, 67}, {51, 84}, {61, 27}, {63, 81}};
// These sprites stand one column to the right of the shop run that the marker layer labels on
// column 75 of the same map.
constexpr XY kWar17128[] = {{76, 37}, {76, 38}, {76, 39}, {76, 40}, {76, 41}};
constexpr XY kWar17129[] = {{73, 70}, {73, 71}, {73, 72}, {73, 73}, {73, 74}};
constexpr XY kField41133[] = {{52, 58}, {53, 82}, {54, 43}, {54, 46}, {54, 49}, {54, 80}, {55, 28},
                              {55, 31}, {56, 43}, {62, 75}, {68, 77}, {70, 32}, {72, 66}, {74, 74},
                              {74, 80}, {76, 65}, {80, 49}, {80, 51}, {80, 53}, {80, 55}};
constexpr XY kField41087[] = {{55, 77}, {60, 29}};
constexpr XY kField41129[] = {{49, 65}, {50, 65}, {51, 33}, {51, 65},
                              {53, 53}, {60, 79}, {65, 42}, {66, 42}};
constexpr XY kField41130[] = {{63, 61}, {64, 61}, {65, 61}, {66, 61}, {67, 61}};
constexpr XY kField41131[] = {{73, 90}};

// CellSprite returns the first entry holding the cell, so order would matter if two entries of one
// kind and map shared a cell. The INT_MIN to INT_MAX bounds make kind 20's sprites appear on any
// map.
constexpr SpriteCells kSpriteTable[] = {
    {13, 9601, 9603, 41133, kCity41133},          {13, 9601, 9603, 41128, kCity41128},
    {13, 9601, 9603, 41130, kCity41130},          {14, 1713400, 1713400, 41133, kVillage41133},
    {14, 1713400, 1713400, 41145, kVillage41145}, {14, 1713400, 1713400, 41146, kVillage41146},
    {19, 17128, 17128, 10763, kWar17128},         {19, 17129, 17129, 10763, kWar17129},
    {20, INT_MIN, INT_MAX, 41133, kField41133},   {20, INT_MIN, INT_MAX, 41087, kField41087},
    {20, INT_MIN, INT_MAX, 41129, kField41129},   {20, INT_MIN, INT_MAX, 41130, kField41130},
    {20, INT_MIN, INT_MAX, 41131, kField41131},
};

// Battle kind 15's row of sprites along row 89.
constexpr int32_t kBombRowSprite = 41131, kBombRow = 89;
// Gives seven sprites, on columns 46, 52, 58, 64, 70, 76 and 82. They are not in kSpriteTable;
// DrawCellSprites adds them itself.
constexpr int32_t kBombRowFirst = 46, kBombRowLast = 82, kBombRowStep = 6;
constexpr int32_t kShopSprite = 10762;

// Battle kind 19 draws its sprites lower on the cell.
int32_t SpriteDrop(uint8_t kind) {
  return kind == 19 ? 24 : 15;
}

// The tally number (1..3) and line height of the kill tally line; nullopt: no line.
struct TallyLine {
  int32_t tally, y;
};
// Kind 13 shows its tally only on maps 9601 to 9603, while kinds 15 and 26 show theirs on any map.
std::optional<TallyLine> TallyLineOf(const TLUMEK_Fight& fight) {
  switch (fight.BattleKind) {
    case 13:
      if (fight.MapId >= 9601 && fight.MapId <= 9603) return TallyLine{1, 40};
      return std::nullopt;
    case 15:
      return TallyLine{2, 40};
    case 26:
      return TallyLine{3, 50};
    default:
      return std::nullopt;
  }
}

void DrawKillTally(const TLUMEK_Fight& fight, BattleCanvas& canvas) {
  const std::optional<TallyLine> line = TallyLineOf(fight);
  if (!line) return;
  // An empty answer from the port means no line at all, which differs from a tally of 0: that one
  // is drawn.
  const std::optional<int32_t> tally = Reach<RolePort>().KillTally(line->tally);
  if (!tally) return;
  char text[64];
  std::snprintf(text, sizeof text, "『 累计人斩值 』:%d", *tally);
  canvas.Text(60, line->y, text, kYellowText);
}

}  // namespace

// Column, map and row are all int32_t, so swapped arguments still compile. CellSprite(14, 50,
// 1713400, 60) finds {50, 60} and returns 41133; with column and row exchanged it returns 0.
int32_t CellSprite(uint8_t battleKind, int32_t column, int32_t mapId, int32_t row) {
  for (const SpriteCells& entry : kSpriteTable) {
    if (entry.kind != battleKind || mapId < entry.mapLo || mapId > entry.mapHi) continue;
    for (const XY& cell : entry.cells)
      if (cell.x == column && cell.y == row) return entry.sprite;
  }
  return 0;
}

// Gathers the sprites of the current kind and map, sorts them and draws those on the screen. The
// tally line and the snake pass follow in every battle kind, even when no sprite was placed.
void DrawCellSprites(TLUMEK& stage, TLUMEK_Fight& fight, BattleCanvas& canvas, int32_t ownMap) {
  const uint8_t kind = fight.BattleKind;
  // Only the listed cells can show a sprite: they are drawn in the field's row order.
  struct Placed {
    int32_t row, column, sprite;
  };
  // Static so that its storage is reused from frame to frame. It must be cleared on each call, and
  // two calls must not run at the same time.
  static std::vector<Placed> placed;
  placed.clear();
  const int32_t map = kind == 19 ? ownMap : fight.MapId;
  for (const SpriteCells& entry : kSpriteTable) {
    if (entry.kind != kind || map < entry.mapLo || map > entry.mapHi) continue;
    for (const XY& cell : entry.cells) placed.push_back({cell.y, cell.x, entry.sprite});
  }
  if (kind == 15)
    for (int32_t column = kBombRowFirst; column <= kBombRowLast; column += kBombRowStep)
      placed.push_back({kBombRow, column, kBombRowSprite});
  // Lower rows come later and so cover the sprites behind them; within a row the order runs left
  // to right. The table is grouped by sprite, so without the sort a sprite of a back row could
  // cover one in front.
  std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  });
  for (const Placed& p : placed) {
    // Must come before the record is read: this call refreshes PixelX and PixelY used below.
    if (!ShownCell(fight, p.row, p.column)) continue;
    const CellRecord& cell = fight.CellRecordAt(p.row, p.column);
    canvas.Sprite(p.sprite, cell.PixelX + 40, cell.PixelY + SpriteDrop(kind));
  }
  DrawKillTally(fight, canvas);
  DrawSnakePass(stage, fight, canvas);
}

void DrawMapMarkerSprites(TLUMEK_Fight& fight, BattleCanvas& canvas, int32_t ownMap) {
  if (fight.BattleKind != 19) return;
  int32_t column = 0, firstRow = 0, lastRow = 0;
  if (ownMap == 17128) {
    // Four markers here and five on the other map, each column lying one to the left of a labelled
    // shop run.
    column = 50, firstRow = 38, lastRow = 41;
  } else if (ownMap == 17129) {
    column = 51, firstRow = 70, lastRow = 74;
  } else {
    return;
  }
  for (int32_t row = firstRow; row <= lastRow; ++row) {
    if (!ShownCell(fight, row, column)) continue;
    const CellRecord& cell = fight.CellRecordAt(row, column);
    canvas.Sprite(kShopSprite, cell.PixelX + 40, cell.PixelY + 24);
  }
}
