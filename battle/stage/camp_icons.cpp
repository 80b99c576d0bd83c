// The 36 by 36 icons of set "Beast1" over fighters, added onto the frame: the camp icon of the
// supply-depot maps and of kind 13's headquarters players, and kind 5's objective icon over
// camp 1.
#include "base/list_has.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/siege_kinds.h"
#include "battle/stage/battle_canvas.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/label_pass.h"

namespace {

constexpr int32_t kIconSide = 36;

void DrawBeastIcon(const LabelPass& p, int32_t column, const Anchor& a) {
  if (TMyImage* beast = p.stage.FightPicture("Beast1"))
    p.canvas.AdditiveCell(*beast, {0, column, 0, 0, kIconSide, kIconSide}, a.ax - 18,
                          a.labelY - 75);
}

bool OnSupplyDepotMap(const LabelPass& p) {
  return p.facts.sceneMap == 1750 || p.facts.sceneMap == 1751;
}

// The icon column of kind 5's objective: the kind of the NPC camp 1 goes for.
int32_t ObjectiveColumn(int32_t objective) {
  struct Entry {
    int32_t kind, column;
  };
  static constexpr Entry kColumns[] = {{44003, 3}, {44004, 2}, {44005, 1}, {44007, 4},
                                       {44006, 0}, {41391, 5}, {41392, 7}, {41393, 6}};
  for (const Entry& e : kColumns)
    if (e.kind == objective) return e.column;
  return 0;
}

// The fighters of kind 5 that carry no objective icon: the goal-side NPCs and buildings.
bool WithoutObjective(const Human& h, bool player) {
  const int32_t kind = h.NpcKind;
  if (kind == 45010 || (kind >= 45023 && kind <= 45029)) return true;
  return !player && IsHallKind(kind);
}

}  // namespace

void DrawCampIcon(const LabelPass& p, const Human& h, bool player, const Anchor& a) {
  if (OnSupplyDepotMap(p))
    DrawBeastIcon(p, h.Camp == 1 ? 0 : h.Camp == 2 ? 1 : 2, a);
  else if (player && p.fight.BattleKind == 13 && p.fight.MapId >= 9601 && p.fight.MapId <= 9613)
    DrawBeastIcon(p, h.Camp == 1 ? 0 : 1, a);
}

void DrawObjectiveIcon(const LabelPass& p, const Human& h, bool player, const Anchor& a) {
  if (p.fight.BattleKind != 5 || h.Camp != 1 || h.Dead || WithoutObjective(h, player)) return;
  DrawBeastIcon(p, ObjectiveColumn(p.fight.LinkedNpcKind), a);
}
