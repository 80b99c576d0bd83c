// The name block over a living fighter: the game master's id label, the own man's hidden mark,
// pet and mercenary owner names and the fighter's own name in its camp colour.
#include <string>

#include "base/list_has.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_canvas.h"
#include "battle/stage/label_pass.h"
#include "battle/stage/status_display.h"

namespace {

constexpr int32_t kDevilPetKind = 45030;

bool IsPetKind(int32_t kind) {
  return ListHas({44001, 44002, 44008, 40027, 40035, 38286, kDevilPetKind}, kind);
}

bool IsMercenaryKind(int32_t kind) {
  return kind == kMercenaryKind || kind == kBoundMercenaryKind;
}

// The fighter's own name; kinds 11 and 13 (titles), kind 19's players (hero skills) and kind
// 26's players (masked) have rules of their own.
void DrawOwnName(const LabelPass& p, const Human& h, bool player, const Anchor& a) {
  const uint8_t kind = p.fight.BattleKind;
  const uint16_t colour = CampColour(p.fight, h.Camp);
  if (kind == 19 && !player) {
    if (h.NpcKind >= 60328 && h.NpcKind <= 60332) {
      p.canvas.Text(a.ax - 4 * int32_t(h.Name.size()) - 48, a.labelY - 151, h.Name, colour);
    } else if (h.WarCloak == 0 || p.viewer.WarSeesCloaked != 0) {
      Centred(p, a.ax, a.labelY - 131, h.Name, colour);
    }
    return;
  }
  if (kind == 11 || kind == 13 || kind == 19 || (kind == 26 && player)) return;
  Centred(p, a.ax, a.labelY - 131, h.Name, colour);
}

}  // namespace

void DrawNameBlock(const LabelPass& p, const Human& h, const Human* owner, bool player,
                   const Anchor& a) {
  if (h.Dead || h.ManId == 0 || h.Hidden != 0) return;
  const bool watched = PassesWatch(p.fight, h);
  if (p.gmViewer && watched) {
    if (player)
      Centred(p, a.ax, a.labelY - 73, Printed("ID:%d", h.ManId), 0x07E0);
    else if (IsMercenaryKind(h.NpcKind) && owner)
      Centred(p, a.ax, a.labelY - 73, Printed("ID:%d", owner->ManId), 0x07E0);
  }
  if (watched && h.ManId == p.viewer.ManId && (h.StageFlagA != 0 || h.Cloak != 0))
    p.canvas.Text(a.ax - 20, a.labelY - 35, "隐身中", kBlueText);

  if (!player && IsPetKind(h.NpcKind) && owner) {
    const std::string name = h.NpcKind == kDevilPetKind ? "小鬼" : h.Name;
    Centred(p, a.ax, a.labelY - 131, owner->Name + "的" + name, CampColour(p.fight, h.Camp));
    return;
  }
  if (!player && IsMercenaryKind(h.NpcKind) && owner) {
    Centred(p, a.ax, a.labelY - 131, owner->Name, CampColour(p.fight, owner->Camp));
    return;
  }
  if (!VisibleToViewer(p, h)) return;
  if (!player && (h.NpcKind == 60236 || h.NpcKind == 60237) && owner)
    Centred(p, a.ax, a.labelY - 148, owner->Name, CampColour(p.fight, h.Camp));
  DrawOwnName(p, h, player, a);
}
