/*
 * Places texts, bars and marks over the fighters by their position on screen. DrawFighterLabels
 * packs the battle, canvas, facts and viewer into one LabelPass, then works out an Anchor per
 * fighter and passes both to the drawing helpers. Players and NPCs share one record type, so the
 * merged index decides which rules apply: indexes below the player count are players.
 * CurrentLabelFacts collects the control, role, clock and scene globals beforehand.
 */
#include "battle/stage/fighter_labels.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/list_has.h"
#include "base/text_tables.h"
#include "battle/engine/battle_kinds.h"
#include "battle/stage/battle_canvas.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/fighter_affiliation.h"
#include "battle/stage/field_objects.h"
#include "battle/stage/label_pass.h"
#include "battle/stage/status_display.h"
#include "ui/kit_clock.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Indexes into a fighter's Statuses. The role's conditions number the two poisons the other way
// round (14 item poison, 13 poison), so the two pairs of constants are not interchangeable.
constexpr int32_t kItemPoisonState = 13, kPoisonState = 14, kWoundState = 23;
constexpr int32_t kStatusLines = 5;
// Where the own role's conditions keep the two poison levels.
constexpr size_t kRoleItemPoison = 14, kRolePoisonDegree = 13;

// The 40000 family but 40022 hangs its labels lower and lifts them over a crowded cell.
bool LowLabelled(const Human& h, bool player) {
  return !player && h.NpcKind >= 40000 && h.NpcKind <= 40999 && h.NpcKind != 40022;
}

// With PosY 500 and ViewY -300, sy is 200. A low-labelled fighter on the ground then gets ay 320
// and labelY 350, or 310 beside a crowded cell; other fighters get 300 for both.
Anchor AnchorOf(const TLUMEK_Fight& fight, const Human& h, bool player) {
  Anchor a{};
  a.sx = h.PosX + fight.ViewX;
  a.sy = h.PosY + fight.ViewY;
  a.ax = a.sx + 130;
  a.ay = a.sy + (LowLabelled(h, player) ? 120 : 100);
  // Must come before labelY is derived, so that the labels rise with the jump; sy keeps the ground
  // position.
  if (h.JumpKind != 0) a.ay -= h.JumpHeight;
  a.labelY = a.ay;
  if (LowLabelled(h, player)) {
    // The cell one row and one column further; one off the grid lifts nothing.
    const int32_t row = h.CellY + 1, column = h.CellX + 1;
    // InGrid has to be asked first: the short circuit keeps CellRecordAt from being called for a
    // cell outside the grid.
    const bool crowded =
        TLUMEK_Fight::InGrid(row, column) && fight.CellRecordAt(row, column).CampOccupancy[1] > 98;
    a.labelY = crowded ? a.ay - 10 : a.ay + 30;
  }
  return a;
}

// The bands join without gaps from 1 to 250. Outside them the text is empty and Centred draws
// nothing, though the status still uses up its row.
std::string_view WoundText(int32_t value) {
  if (value >= 1 && value <= 50) return "重创「轻伤」";
  if (value >= 51 && value <= 150) return "重创「重伤」";
  if (value >= 151 && value <= 250) return "重创「骨折」";
  return {};
}

void DrawStatusLabels(const LabelPass& p, const Human& h, int32_t ax, int32_t labelY) {
  const int32_t base = IsZoneBattle(p.fight.BattleKind, p.fight.MapId) ? 30 : 38;
  int32_t line = 0;
  for (int32_t k = StateNames.kFirst; k <= StateNames.kLast && line < kStatusLines; ++k) {
    const int32_t value = h.Statuses[size_t(k)];
    if (value == 0) continue;
    // The row advances only for a status that is set, so the lines close up. With labelY 300 and
    // base 38 they stand at 262, 279, 296, 313 and 330.
    const int32_t y = labelY - base + 17 * line++;
    if (k == kItemPoisonState) {
      p.canvas.Text(ax - 40, y, Printed("中物品毒%d等", p.facts.itemPoisonLevel), 0x07E0);
    } else if (k == kPoisonState) {
      p.canvas.Text(ax - 40, y, Printed("中毒程度%d", p.facts.poisonLevel), 0x07E0);
    } else {
      Centred(p, ax, y, k == kWoundState ? WoundText(value) : StateNames[k], 0x07E0);
    }
  }
}

// The life text of the record passed (a mercenary passes its owner's).
void DrawLifeLabel(const LabelPass& p, const Human& h, bool player, int32_t ax, int32_t labelY) {
  const int32_t kind = h.NpcKind;
  std::string text;
  // Leaves the whole function, so these kinds lose the carried "Life:" text below as well.
  if (!player && kind >= 38699 && kind <= 38701) return;
  if (!player && ((kind >= 44009 && kind <= 44013) || (kind >= 44019 && kind <= 44021))) {
    text = "生命值/最大生命值";
  } else if (!player && (kind == 60236 || kind == 60237) && h.LinkId != 0) {
    // A linked fighter of these kinds counts the life it has lost: Life 300 of 1000 reads
    // 700/1000.
    text = Printed("%d/%d", h.MaxLife - h.Life, h.MaxLife);
  } else {
    text = Printed("%d/%d", h.Life, h.MaxLife);
  }
  const int32_t battleKind = p.fight.BattleKind;
  if (h.Camp == 1 &&
      (ListHas({5, 11, 13}, battleKind) || (battleKind == 12 && IsSiegeMap(p.fight.MapId))))
    labelY += 10;
  // Half the text's width at 8 pixels a byte, as in Centred.
  const int32_t len = 4 * int32_t(text.size());
  if (!player && kind >= 60328 && kind <= 60332) {
    p.canvas.Text(ax - len - 48, labelY - 75, text, kRedText);
  } else if (player ? !HeroRuleHides(p, h, true)
                    : h.HiddenW() == 0 || p.viewer.SeesHiddenW() != 0) {
    p.canvas.Text(ax - len, labelY - 55, text, kRedText);
  }
  // Independent of the hiding test above: the carried amount is drawn even where the life text is
  // withheld.
  if (h.ActivityMark != 0 && h.ActivityAmount > 0) {
    const std::string carried = Printed("Life:%d", h.ActivityAmount);
    p.canvas.Text(ax - 4 * int32_t(carried.size()) + 10, labelY - 20, carried, kYellowText);
  }
}

// The bound mercenary's own life over its owner's maximum.
void DrawMercenaryLifeLabel(const LabelPass& p, const Human& h, const Human& owner, int32_t ax,
                            int32_t labelY) {
  Centred(p, ax, labelY - 55, Printed("%d/%d", h.Life, owner.MaxLife), kRedText);
}

void DrawDetailLabels(const LabelPass& p, const Human& h, const Human* owner, bool player,
                      const Anchor& a) {
  if (h.Dead) return;
  // A mercenary is judged and labelled by its owner's record, so the owner's cloak, sect and
  // statuses count here, not its own.
  const Human& record = owner ? *owner : h;
  const uint8_t kind = p.fight.BattleKind;
  // Without Ctrl at most one affiliation label appears, chosen by battle kind. The visibility test
  // further down is not reached on this path, which is why the two label functions test it
  // themselves.
  if (!p.facts.ctrlHeld) {
    if (ListHas({6, 18, 32}, kind))
      DrawSectLabel(p, record, a);
    else if (IsZoneBattle(kind, p.fight.MapId))
      DrawOrgLabel(p, record, a);
    return;
  }
  if (!VisibleToViewer(p, record)) return;
  DrawSectLabel(p, record, a);
  DrawOrgLabel(p, record, a);
  if (kind == 19)
    DrawHeroStatusLabels(p, record, a.ax, a.labelY);
  else
    DrawStatusLabels(p, record, a.ax, a.labelY);
  if (p.fight.JoinMode == TLUMEK_Fight::kWatcherJoinMode && !p.gmViewer) return;
  // Only the bound mercenary shows its own life. Otherwise an owner's record counts as a player's,
  // which keeps the NPC kind ranges in DrawLifeLabel from being applied to it.
  if (owner && h.NpcKind == kBoundMercenaryKind)
    DrawMercenaryLifeLabel(p, h, *owner, a.ax, a.labelY);
  else
    DrawLifeLabel(p, record, player || owner, a.ax, a.labelY);
}

// Any present fighter, living or not: a death leaves the hits before it standing.
void DrawFigures(const LabelPass& p, const Human& h, const Human* owner, const Anchor& a) {
  if (h.Hidden != 0) return;
  // This kind shows the hits of its owner and no rise counters. A bound mercenary falls through
  // and shows its own.
  if (h.NpcKind == kMercenaryKind && owner) {
    if (owner->DamageColumnStep != 0)
      DrawHitSlots(p.canvas, p.facts.figures, *owner, false, a.ax, a.labelY);
    return;
  }
  DrawRiseCounters(p.canvas, p.facts.figures, h, a.ax, a.labelY);
  if (h.DamageColumnStep != 0) DrawHitSlots(p.canvas, p.facts.figures, h, true, a.ax, a.labelY);
}

}  // namespace

// Target ids 0 and 1 both mean no filter; with any other id only the fighter bearing it passes.
bool PassesWatch(const TLUMEK_Fight& fight, const Human& h) {
  return fight.TypedTargetId == 0 || fight.TypedTargetId == 1 || h.ManId == fight.TypedTargetId;
}

bool VisibleToViewer(const LabelPass& p, const Human& h) {
  return (h.StageFlagA == 0 && h.Cloak == 0) || h.ManId == p.viewer.ManId ||
         p.viewer.SeesCloaked != 0;
}

void DrawSectLabel(const LabelPass& p, const Human& h, const Anchor& a) {
  if (ListHas({13, 19, 26}, p.fight.BattleKind) || !VisibleToViewer(p, h)) return;
  Centred(p, a.ax, a.labelY - 147, FighterSectName(h.ManId, h.NpcRow), 0x07E0);
}

void DrawOrgLabel(const LabelPass& p, const Human& h, const Anchor& a) {
  if (ListHas({19, 26}, p.fight.BattleKind) || !VisibleToViewer(p, h)) return;
  Centred(p, a.ax, a.labelY - 108, FighterOrgName(h.ManId), kMagentaText);
}

// Halves the width at 8 pixels a byte: a 10-byte text starts 40 left of ax.
void Centred(const LabelPass& p, int32_t ax, int32_t y, std::string_view text, uint16_t colour) {
  if (text.empty()) return;
  p.canvas.Text(ax - 4 * int32_t(text.size()), y, text, colour);
}

// Both numbers are passed whatever the format uses; snprintf ignores a surplus argument. The
// format may hold two %d at most, and a result past 47 bytes is cut.
std::string Printed(const char* format, int32_t a, int32_t b) {
  char buf[48];
  std::snprintf(buf, sizeof buf, format, a, b);
  return buf;
}

// A global that is not set leaves its facts at their defaults, so the labels can be drawn without
// the control bar, role or scene.
LabelFacts CurrentLabelFacts() {
  LabelFacts facts;
  facts.ctrlHeld = BattleState && BattleState->CtrlHeld != 0;
  facts.figures = CurrentFigureOptions();
  if (wb_Role1) {
    facts.itemPoisonLevel = wb_Role1->conditions[kRoleItemPoison];
    facts.poisonLevel = wb_Role1->conditions[kRolePoisonDegree];
  }
  facts.now = MainLoopClock;
  if (SceneCtrl) facts.sceneMap = SceneCtrl->mapNumber;
  return facts;
}

void DrawFighterLabels(TLUMEK& stage, TLUMEK_Fight& fight, BattleCanvas& canvas,
                       const LabelFacts& facts, BarPainter bar) {
  const auto fighters = fight.MergedFighters();
  if (fight.HideFighters != 0 || fighters.empty()) return;
  if (fight.BattleKind == 28) stage.AnnounceBuffEnds(facts.now);
  const Human& viewer = fight.Players[0];
  const LabelPass p{stage, fight, canvas, facts, viewer, IsGmViewer(fight), bar};
  const int32_t players = std::min<int32_t>(fight.PlayerCount, TLUMEK_Fight::kSlots);
  for (int32_t i = 0; i < int32_t(fighters.size()); ++i) {
    const Human& h = fighters[size_t(i)];
    if (!h.InUse) continue;
    const bool player = i < players;
    const Anchor a = AnchorOf(fight, h, player);
    // Tests the ground position, so a high jump does not drop a fighter's labels.
    if (!PointOnScreen(a.sx, a.sy)) continue;
    // A mercenary's or pet's owner: the player slot it is linked to.
    const Human* owner =
        !player && h.LinkId != 0 && h.LinkIndex >= 0 && h.LinkIndex < TLUMEK_Fight::kSlots
            ? &fight.Players[size_t(h.LinkIndex)]
            : nullptr;
    const bool mercenary =
        !player && (h.NpcKind == kMercenaryKind || h.NpcKind == kBoundMercenaryKind);
    // Pets have an owner too, but only the name block is given it; the other helpers get an owner
    // for mercenaries alone, so a pet keeps its own life, bars and hits.
    const Human* mercenaryOwner = mercenary ? owner : nullptr;
    DrawNameBlock(p, h, owner, player, a);
    DrawTallyMarks(p, h, player, a);
    DrawScoreCorner(p, h);
    // A typed target id limits details and bars only. The calls around this block run for the
    // other fighters as well.
    if (PassesWatch(fight, h)) {
      DrawDetailLabels(p, h, mercenaryOwner, player, a);
      DrawFighterBars(p, h, mercenaryOwner, player, a);
    }
    DrawTargetArrow(p, h, mercenaryOwner, player, a);
    DrawObjectiveIcon(p, h, player, a);
    DrawFloatingTexts(p, h, player, a);
    DrawFigures(p, h, mercenaryOwner, a);
    DrawResultMark(p, h, a);
  }
  DrawGoalTallies(p);
}
