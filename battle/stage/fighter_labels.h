// What floats over the fighters once they are drawn: ids, names, status and life labels while
// Ctrl is held, hit figures and rising counters; and the end of battle kind 28's timed buffs.
#pragma once

#include <cstdint>

#include "battle/stage/hit_figure.h"

class BattleCanvas;
class TLUMEK;
class TLUMEK_Fight;

// What the labels read outside the battle: the control bar's Ctrl, the figure switches, the own
// role's item-poison and poison levels, the main loop's clock and the scene's map.
struct LabelFacts {
  bool ctrlHeld = false;
  FigureOptions figures;
  int32_t itemPoisonLevel = 0, poisonLevel = 0;
  uint32_t now = 0;
  int32_t sceneMap = 0;  // the map the own man stands on outside the battle
};
LabelFacts CurrentLabelFacts();

// Draws a fighter's gauge or life bar: (maximum, style, y, x, value), as DrawSegmentBar.
using BarPainter = void (*)(int32_t maximum, int32_t style, int32_t y, int32_t x, int32_t value);

// Once per battle frame after the fighters, over every fighter in use near the screen.
void DrawFighterLabels(TLUMEK& stage, TLUMEK_Fight& fight, BattleCanvas& canvas,
                       const LabelFacts& facts, BarPainter bar);
