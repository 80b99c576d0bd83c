// What lies on single cells of the battle field: items that can be picked up, fixed sprites of
// some maps, the timed blasts of battle kind 15's bombs, the kill tally line and the snake pass.
// Each step refreshes a cell's screen point from its anchor and the view before testing it.
#pragma once

#include <cstdint>

class BattleCanvas;
class TLUMEK;
class TLUMEK_Fight;

// Items by battle kind (the special and item cells, kind 13's ten items, kind 15's bomb map, the
// shown cell items); with Ctrl held some of them carry their names.
void DrawFieldItems(TLUMEK_Fight& fight, BattleCanvas& canvas, bool ctrlHeld);
// Battle kind 19's shop markers on the own man's maps 17128 and 17129.
void DrawMapMarkerSprites(TLUMEK_Fight& fight, BattleCanvas& canvas, int32_t ownMap);
// Ages and draws the running cell effects; one that ends closes its row for this frame.
void DrawCellEffects(TLUMEK_Fight& fight, BattleCanvas& canvas);
// The blast of a bomb kind (5, 6, 7, 9) around the cell; other kinds draw nothing.
void DrawCellEffect(TLUMEK_Fight& fight, BattleCanvas& canvas, uint8_t kind, int32_t row,
                    int32_t column);
// The sprite the map shows on the cell, 0 none. `mapId` is the own man's map in battle kind 19.
int32_t CellSprite(uint8_t battleKind, int32_t column, int32_t mapId, int32_t row);
// The cell sprites, the kill tally line and the snake pass.
void DrawCellSprites(TLUMEK& stage, TLUMEK_Fight& fight, BattleCanvas& canvas, int32_t ownMap);
// One frame of the snake pass; at step 41 it ends and frees its pictures.
void DrawSnakePass(TLUMEK& stage, TLUMEK_Fight& fight, BattleCanvas& canvas);

// The cell's screen point refreshed from its anchor and the view; true when it exists and lies
// on the screen.
bool ShownCell(TLUMEK_Fight& fight, int32_t row, int32_t column);
