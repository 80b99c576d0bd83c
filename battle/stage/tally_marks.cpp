// The tiger tally over its holders and the other fighters some battles mark with it, and the
// faint mark over an escorted NPC about to fall.
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_canvas.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/label_pass.h"

namespace {

constexpr int32_t kTallyNpcKind = 22074;

bool CarriesTally(const Human& h, bool player) {
  return h.HoldsTally != 0 || (!player && h.NpcKind == kTallyNpcKind);
}

// A chosen fighter of battle kind 28 shows it to the others only while the stage does not hide
// it; the own man always sees his own.
bool ShowsChosenMark(const LabelPass& p, const Human& h) {
  return h.Chosen != 0 && !h.Dead &&
         (h.ManId == p.viewer.ManId || h.StageFlagA != 1 || h.Hidden != 0);
}

bool IsMarkedEventNpc(const LabelPass& p, const Human& h, bool player) {
  return !player && p.fight.BattleKind == 3 && p.fight.MapId >= 5601 && p.fight.MapId <= 5603 &&
         h.NpcKind >= 57039 && h.NpcKind <= 57072;
}

void DrawTallyAt(const LabelPass& p, int32_t x, int32_t y) {
  if (TMyImage* tiger = p.stage.FightPicture("Tiger"))
    p.canvas.Cell(*tiger, {0, p.fight.AnimFrameCount % 3, 0, 0, 29, 33}, x, y);
}

void DrawTallyIcon(const LabelPass& p, const Anchor& a) {
  DrawTallyAt(p, a.ax - 16, a.labelY - 166);
}

// A goal cell on the screen with an item lying on it.
void DrawCellTally(const LabelPass& p, uint8_t row, uint8_t column) {
  const TLUMEK_Fight& fight = p.fight;
  if (!TLUMEK_Fight::InGrid(row, column) || !fight.CellFlagsAt(row, column).Exists) return;
  const CellRecord& cell = fight.CellRecordAt(row, column);
  const int32_t x = cell.BaseX + fight.ViewX, y = cell.BaseY + fight.ViewY;
  if (x < -96 || x > 899 || y < -32 || y > 699 || cell.ItemId == 0) return;
  DrawTallyAt(p, x + 33, y - 50);
}

// Escorted NPCs (kinds 60236, 60237) at their last life point.
void DrawFaintMark(const LabelPass& p, const Human& h, bool player, const Anchor& a) {
  if (player || (h.NpcKind != 60236 && h.NpcKind != 60237) || h.Dead || h.Life >= 2) return;
  if (TMyImage* faint = p.stage.FightPicture("Status9"))
    p.canvas.Cell(*faint, {0, faint->Frame / 2, 0, 0, 80, 60}, a.ax - 32, a.labelY - 120);
}

}  // namespace

void DrawTallyMarks(const LabelPass& p, const Human& h, bool player, const Anchor& a) {
  const uint8_t kind = p.fight.BattleKind;
  if ((kind == 5 || kind == 7) && CarriesTally(h, player) && !h.Dead) {
    if (kind == 5) {
      p.canvas.Text(a.ax - 35, a.labelY - 147, "虎", kBlueText);
      p.canvas.Text(a.ax + 17, a.labelY - 147, "符", kBlueText);
    }
    DrawTallyIcon(p, a);
  } else if (kind == 28 && ShowsChosenMark(p, h)) {
    DrawTallyIcon(p, a);
  } else if (IsMarkedEventNpc(p, h, player)) {
    DrawTallyIcon(p, a);
  }
  DrawFaintMark(p, h, player, a);
}

void DrawGoalTallies(const LabelPass& p) {
  const TLUMEK_Fight& fight = p.fight;
  if (fight.BattleKind == 5 || fight.BattleKind == 7) {
    DrawCellTally(p, fight.GoalCellY, fight.GoalCellX);
  } else if (fight.BattleKind == 11) {
    DrawCellTally(p, fight.GoalItemACellY, fight.GoalItemACellX);
    DrawCellTally(p, fight.GoalItemBCellY, fight.GoalItemBCellX);
  }
}
