// The marker layer of the battle field, drawn under the fighters: each existing cell's anchor is
// refreshed and the cell shows its range, target, move, exit, formation and sect marks and the
// special cells of scripted maps with their labels. Later in the frame the cell under the
// pointer gets the cursor and the name of the item lying there.
#pragma once

class BattleCanvas;
class TLUMEK;
class TLUMEK_Fight;
class TMyImage;

// Both on the stage's "Chip2" set ("Chip2g" holds the move mark).
void DrawCellMarkers(TLUMEK& stage, TLUMEK_Fight& fight, TMyImage& chip2, BattleCanvas& canvas);
void DrawCursorCell(TLUMEK_Fight& fight, TMyImage& chip2, BattleCanvas& canvas);
