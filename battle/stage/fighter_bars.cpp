// A watched fighter's action gauge and life bar under its labels.
#include "battle/engine/battle_state.h"
#include "battle/stage/label_pass.h"

namespace {

constexpr int32_t kGaugeReady = 43;

bool IsTrackedKind(int32_t kind) {
  return kind >= 60328 && kind <= 60332;
}

// NPC kinds that never show a gauge.
bool GaugeLess(int32_t kind) {
  return kind == 42102 || (kind >= 60028 && kind <= 60043);
}

// A war-hidden NPC's bars show only to a viewer who sees war-hidden fighters.
bool WarHidden(const LabelPass& p, const Human& h) {
  return h.HiddenW() == 1 && p.viewer.SeesHiddenW() == 0;
}

}  // namespace

void DrawFighterBars(const LabelPass& p, const Human& h, const Human* mercenaryOwner, bool player,
                     const Anchor& a) {
  if (!p.bar) return;
  const bool tracked = !player && IsTrackedKind(h.NpcKind);
  const int32_t x = tracked ? a.ax - 48 : a.ax;
  const int32_t y = tracked ? a.labelY - 20 : a.labelY;
  const bool present = h.Hidden == 0;
  if (present && !(!player && GaugeLess(h.NpcKind)) && VisibleToViewer(p, h) &&
      !(!player && WarHidden(p, h)) && !HeroRuleHides(p, h, player))
    p.bar(kGaugeReady, 0, y, x, h.Gauge);

  if (mercenaryOwner && present) {
    const bool ownersLife = h.NpcKind == kMercenaryKind;
    p.bar(mercenaryOwner->MaxLife, 1, y, x, ownersLife ? mercenaryOwner->Life : h.Life);
  } else if (!player) {
    if (!WarHidden(p, h)) p.bar(h.MaxLife, 1, y, x, h.Life);
  } else if (present && VisibleToViewer(p, h)) {
    p.bar(h.MaxLife, 1, y, x, h.Life);
  }
}
