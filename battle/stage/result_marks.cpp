// The win and lose marks blinking over the fighters once a result stands, in battles whose
// targets need more than 1 life.
#include "base/list_has.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_canvas.h"
#include "battle/stage/label_pass.h"

void DrawResultMark(const LabelPass& p, const Human& h, const Anchor& a) {
  const TLUMEK_Fight& fight = p.fight;
  if (fight.CampRules[0].RuleMode != 1) return;
  const int32_t code = fight.ResultCode();
  // 11 and 111 the own camp lost, 22 and 222 it won.
  const bool campLost = code == 11 || code == 111, campWon = code == 22 || code == 222;
  if (h.Life > 1 && code != 1 && !campLost && !campWon) return;
  if (fight.AnimFrameCount % 7 > 4) return;
  const bool own = h.ManId == p.viewer.ManId;
  const bool ownCamp = h.Camp == p.viewer.Camp;
  const bool lost =
      h.Life <= 1 || (code == 1 && own) || (campLost && ownCamp) || (campWon && !ownCamp);
  const bool won = (campLost && !ownCamp) || (campWon && ownCamp);
  if (lost)
    p.canvas.Text(a.ax - 8, a.labelY - 115, "负", kWhiteText);
  else if (won)
    p.canvas.Text(a.ax - 8, a.labelY - 115, "胜", kWhiteText);
}
