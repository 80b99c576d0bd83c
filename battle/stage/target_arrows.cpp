// The marks over a fighter under the pointer or inside the pending command's area: without Ctrl
// its sect (zone battles: its organisation), then the arrow, row 0 for the own camp, row 1 for
// the others.
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_canvas.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/label_pass.h"

namespace {

bool IsTrackedKind(int32_t kind) {
  return kind >= 60328 && kind <= 60332;
}

}  // namespace

void DrawTargetArrow(const LabelPass& p, const Human& h, const Human* mercenaryOwner, bool player,
                     const Anchor& a) {
  if (h.Dead || h.Hidden != 0 || (h.MarkA == 0 && h.MarkB == 0)) return;
  if (!p.facts.ctrlHeld) {
    const Human& record = mercenaryOwner ? *mercenaryOwner : h;
    if (IsZoneBattle(p.fight.BattleKind, p.fight.MapId))
      DrawOrgLabel(p, record, a);
    else
      DrawSectLabel(p, record, a);
  }
  if (!VisibleToViewer(p, h)) return;
  TMyImage* arrow = p.stage.FightPicture("arrow1");
  if (!arrow) return;
  const int32_t column = p.fight.AnimFrameCount % 6;
  int32_t x = a.ax - 15, y = a.labelY - 112;
  int32_t row = 0;
  if (h.Camp == p.viewer.Camp) {
    if (!player && IsTrackedKind(h.NpcKind)) {
      x = a.ax - 63;
      y = a.labelY - 132;
    }
  } else {
    row = 1;
    if (!player && h.HiddenW() != 0 && p.viewer.SeesHiddenW() == 0) return;
    if (HeroRuleHides(p, h, player)) return;
  }
  p.canvas.Cell(*arrow, {row, column, 0, 0, 28, 27}, x, y);
}
