// The name block over a living fighter: the game master's id label, the own man's hidden mark,
// pet and mercenary owner names and the fighter's own name in its camp colour.
#include <string>

#include "base/list_has.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/team_tables.h"
#include "battle/stage/battle_canvas.h"
#include "battle/stage/label_pass.h"
#include "battle/stage/status_display.h"
#include "world/men/managers/player_manager.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr int32_t kDevilPetKind = 45030;

bool IsPetKind(int32_t kind) {
  return ListHas({44001, 44002, 44008, 40027, 40035, 38286, kDevilPetKind}, kind);
}

// The name the player list holds for the id; empty when it holds none.
std::string ListedPlayerName(int32_t id) {
  const Twb_Player* player =
      PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexById(id)) : nullptr;
  return player ? GetPlayerName(*player) : std::string();
}

bool IsMercenaryKind(int32_t kind) {
  return kind == kMercenaryKind || kind == kBoundMercenaryKind;
}

// The fighter's own name in its camp colour; kind 19 (the war mode's heroes) and kind 26's
// players (masked) have rules of their own.
void DrawOwnName(const LabelPass& p, const Human& h, bool player, const Anchor& a) {
  const uint8_t kind = p.fight.BattleKind;
  const uint16_t colour = CampColour(p.fight, h.Camp);
  if (kind == 19 && !player) {
    if (h.NpcKind >= 60328 && h.NpcKind <= 60332) {
      p.canvas.Text(a.ax - 4 * int32_t(h.Name.size()) - 48, a.labelY - 151, h.Name, colour);
    } else if (h.HiddenW() == 0 || p.viewer.SeesHiddenW() != 0) {
      Centred(p, a.ax, a.labelY - 131, h.Name, colour);
    }
    return;
  }
  if (HeroRuleHides(p, h, player)) return;
  if (kind == 26 && player) {
    Centred(p, a.ax, a.labelY - 151, "[" + ListedPlayerName(h.ManId) + "]", colour);
    p.canvas.Text(a.ax - 24, a.labelY - 131, "蒙面人", colour);
    return;
  }
  Centred(p, a.ax, a.labelY - 131, h.Name, colour);
}

// The team titles of battle kinds 11 and 13 (players only in 13); kind 11's runner shows his low,
// over his bars.
void DrawTeamTitle(const LabelPass& p, const Human& h, bool player, const Anchor& a) {
  const uint16_t colour = CampColour(p.fight, h.Camp);
  if (p.fight.BattleKind == 11) {
    const bool runner = p.fight.RaceRunnerId != 0 && h.NpcKind == p.fight.RaceRunnerId;
    Centred(p, a.ax, a.labelY - (runner ? 71 : 146), Kind11TeamTitle(h.ClassId), colour);
  } else if (p.fight.BattleKind == 13 && player) {
    Centred(p, a.ax, a.labelY - 146, Kind13TeamTitle(h.ClassId), colour);
  }
}

// What a fighter carrying an item shows: the item's name in yellow.
void DrawCarriedItemName(const LabelPass& p, const Human& h, const Anchor& a) {
  if (h.ActivityMark == 0 || h.ActivityAmount <= 0) return;
  const std::string name = ItemName(uint16_t(h.ActivityMark));
  if (name.empty()) return;
  p.canvas.Text(a.ax - 4 * int32_t(name.size()) + 10, a.labelY - 41, name, kYellowText);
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
  DrawTeamTitle(p, h, player, a);
  if (!player && (h.NpcKind == 60236 || h.NpcKind == 60237) && owner)
    Centred(p, a.ax, a.labelY - 148, owner->Name, CampColour(p.fight, h.Camp));
  DrawOwnName(p, h, player, a);
  DrawCarriedItemName(p, h, a);
  DrawCampIcon(p, h, player, a);
}
