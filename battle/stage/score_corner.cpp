// The score battles' corners: each fighter's name and points, camp 1 at the right, camp 2 at the
// left.
#include "base/list_has.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_canvas.h"
#include "battle/stage/label_pass.h"

namespace {

constexpr uint16_t kOrangeText = 0xFC00;

}  // namespace

void DrawScoreCorner(const LabelPass& p, const Human& h) {
  if (!ListHas({6, 10, 18, 32}, p.fight.BattleKind) || (h.Camp != 1 && h.Camp != 2)) return;
  const bool right = h.Camp == 1;
  const int32_t x = right ? 650 : 30;
  p.canvas.Text(x, 10, h.Name, right ? kYellowText : kOrangeText);
  p.canvas.Text(x, 22, Printed("%d 分", h.Score), kWhiteText);
}
