// The battlefield's standing objects drawn with the fighters in depth order, and the two field
// layers of battle kinds 4 and 9 drawn before them (the backdrop and the cell objects).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "battle/stage/battle_canvas.h"

class TLUMEK;
class TLUMEK_Fight;
struct DepthCell;

// The frame canvas with what the objects draw besides pictures: a scene element of the battle
// map, a piece of the layout drawing (both at a screen offset, with a frame and a blend) and an
// object's life bar.
class FieldCanvas : public BattleCanvas {
 public:
  virtual void SceneElement(int32_t element, int32_t offsetX, int32_t offsetY, uint8_t frame,
                            uint8_t blend) = 0;
  virtual void LayoutPiece(int32_t entry, int32_t offsetX, int32_t offsetY, int32_t frame,
                           uint8_t blend) = 0;
  // The 35-step bar of the value, its anchor at (x, y).
  virtual void LifeBar(int32_t x, int32_t y, int32_t value) = 0;
};
FieldCanvas& FrameFieldCanvas();

// The game masters' ids, whose Ctrl shows the field without its scenery.
inline constexpr int32_t kFirstGmViewerId = 90, kLastGmViewerId = 400;
bool IsGmViewer(const TLUMEK_Fight& fight);
// A game master holds Ctrl: no cell objects and no object entries; the fighters stay.
bool SceneryHidden(const TLUMEK_Fight& fight);

// Battle kind 4 in backdrop mode 2: its picture by BackdropVariant.
void DrawFieldBackdrop(TLUMEK& stage, const TLUMEK_Fight& fight, FieldCanvas& canvas);
// Battle kinds 4 and 9: the "Obj0" pictures of the screen's cells of kinds 1, 3 and 9.
void DrawCellObjects(TLUMEK& stage, const TLUMEK_Fight& fight, FieldCanvas& canvas);
// Walks DrawOrder: fighter entries go to `fighter` with their index into Fighters, object
// entries are drawn here (battle kind 14's arenas draw their markers instead).
void DrawFieldObjects(TLUMEK& stage, TLUMEK_Fight& fight, FieldCanvas& canvas,
                      const std::function<void(int32_t)>& fighter);
// Object entry n of the depth list.
void DrawObjectEntry(TLUMEK& stage, TLUMEK_Fight& fight, FieldCanvas& canvas, int32_t n);
// Battle kinds 4 and 9: a cell object entry (kind 2), drawn by StageVariant.
void DrawCellObjectEntry(TLUMEK& stage, const TLUMEK_Fight& fight, FieldCanvas& canvas,
                         const DepthCell& cell);
// Battle kind 8: the frame a scene element of the type (its name's number mod 1000) is drawn
// with, or none: the gate (107) and the ship's parts (100..199) by their state, the cannons
// (200..299) whole, the scenery below 100 by the gate (`gateOpen`) and, on the sea maps 990200
// and 990300, by the ferry's state `boat`.
std::optional<uint8_t> SeaElementFrame(int32_t type, uint8_t state, bool gateOpen, uint8_t boat,
                                       int32_t map);
