// What the parts of the fighter label pass share: where a fighter's labels hang, the pass's
// inputs and the visibility and watch rules every part applies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/stage/fighter_labels.h"

struct Human;

// The mercenaries: one that wears its owner's life, one that keeps its own.
inline constexpr int32_t kMercenaryKind = 38179, kBoundMercenaryKind = 38520;

// Where a fighter's labels hang: the anchor column and the label base row.
struct Anchor {
  int32_t sx, sy;  // the fighter's screen point
  int32_t ax, ay, labelY;
};

struct LabelPass {
  TLUMEK& stage;
  TLUMEK_Fight& fight;
  BattleCanvas& canvas;
  const LabelFacts& facts;
  const Human& viewer;  // the own fighter
  bool gmViewer;
  BarPainter bar;
};

// A watched fighter id of 0 or 1 shows every fighter's labels and bars.
bool PassesWatch(const TLUMEK_Fight& fight, const Human& h);
// Not hidden by the stage or a cloak, or the own man, or the viewer sees hidden fighters.
bool VisibleToViewer(const LabelPass& p, const Human& h);
// Battle kind 19: another player's labels, bars and arrow hide while his hero holds one of the
// invisibility skills (4167, 4222).
bool HeroRuleHides(const LabelPass& p, const Human& h, bool player);
// Battle kind 19 with Ctrl held: the hero's shown effect flags by name, one line each.
void DrawHeroStatusLabels(const LabelPass& p, const Human& h, int32_t ax, int32_t labelY);
// A text centred on the anchor column: it starts 4 pixels left per byte. No text, nothing.
void Centred(const LabelPass& p, int32_t ax, int32_t y, std::string_view text, uint16_t colour);
std::string Printed(const char* format, int32_t a, int32_t b = 0);
inline constexpr uint16_t kMagentaText = 0xF81F;

// The sect name (not in battle kinds 13, 19, 26) and the organisation (not in 19, 26) of the
// record over its fighter, when the viewer sees it.
void DrawSectLabel(const LabelPass& p, const Human& h, const Anchor& a);
void DrawOrgLabel(const LabelPass& p, const Human& h, const Anchor& a);

// The parts of the pass, in their order over one fighter; `owner` is a mercenary's or pet's
// owner record, null for others.
void DrawNameBlock(const LabelPass& p, const Human& h, const Human* owner, bool player,
                   const Anchor& a);
void DrawTallyMarks(const LabelPass& p, const Human& h, bool player, const Anchor& a);
void DrawFighterBars(const LabelPass& p, const Human& h, const Human* mercenaryOwner, bool player,
                     const Anchor& a);
void DrawTargetArrow(const LabelPass& p, const Human& h, const Human* mercenaryOwner, bool player,
                     const Anchor& a);
// Battle kinds 6, 10, 18, 32: the fighter's name and points in its camp's corner.
void DrawScoreCorner(const LabelPass& p, const Human& h);
// The camp icon over a fighter on the supply-depot maps and over kind 13's headquarters players.
void DrawCampIcon(const LabelPass& p, const Human& h, bool player, const Anchor& a);
// Battle kind 5: over camp 1's fighters, the icon of the objective they go for.
void DrawObjectiveIcon(const LabelPass& p, const Human& h, bool player, const Anchor& a);
void DrawFloatingTexts(const LabelPass& p, const Human& h, bool player, const Anchor& a);
void DrawResultMark(const LabelPass& p, const Human& h, const Anchor& a);
// After all fighters: the tally over the goal cells that hold an item.
void DrawGoalTallies(const LabelPass& p);
