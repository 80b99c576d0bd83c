// The strokes that draw one fighter this frame, and what drawing it changes in the battle: the
// NPCs by their kinds, the players by the battle kind, the mercenaries in their owners' looks.
#pragma once

#include <cstdint>
#include <string>

#include "battle/stage/fighter_paint.h"

class TLUMEK;
class TLUMEK_Fight;
struct Human;

// Where and how a fighter is drawn: facing, animation frame and screen point.
struct FighterAt {
  uint8_t direction = 0, frame = 0;
  int32_t x = 0, y = 0;
};

// A standing sprite with its shadow; a jumping one stands on its shadow ten pixels lower.
Stroke SpriteStroke(int32_t model, uint8_t anim, const FighterAt& at, uint8_t effect);
Stroke JumpingSpriteStroke(int32_t model, uint8_t anim, const FighterAt& at, uint8_t effect);
// A man's figure; jumping, a shadow of the given kind stays ten pixels lower while the body
// rises by `lift`.
void AddFigureStrokes(Strokes& out, Stroke figure, bool jumping, int32_t lift, uint8_t shadowKind);
Stroke LabelStroke(int32_t x, int32_t y, std::string text, uint16_t colour);
Stroke SheetStroke(FighterSheet sheet, int32_t frame, int32_t x, int32_t y);
// The blinking label over a jumping player or mercenary, risen with its jump; `own` names the
// own light-body art.
Stroke JumpLabelStroke(const TLUMEK_Fight& state, const Human& h, bool own, const FighterAt& at);

// Merged fighter `index` (checked by the caller) as an NPC, a player, or a mercenary of the
// player in slot `owner`.
void PlanNpcFighter(TLUMEK_Fight& state, const TLUMEK& stage, int32_t index, FighterAt at,
                    Strokes& out);
void PlanPlayerFighter(TLUMEK_Fight& state, const TLUMEK& stage, int32_t index, FighterAt at,
                       Strokes& out);
void PlanMercenary(TLUMEK_Fight& state, int32_t owner, int32_t index, FighterAt at, Strokes& out);
// Battle kind 19: a standing hero's body by its hero's skills (auras, skill figures, hiding,
// halo) with the war overlays over it; `shade` is the colour effect of its state.
void PlanWarHero(const TLUMEK& stage, const Human& h, uint8_t anim, uint8_t shade,
                 const FighterAt& at, Strokes& out);
