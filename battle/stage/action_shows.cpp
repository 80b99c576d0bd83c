// The actors' shows, one frame per battle frame: a swing's show runs from the fighter to the
// aimed cell and its end moves the action on and reports it; a tower's shot reports whom it hit.
#include <algorithm>
#include <cstdint>

#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/siege_kinds.h"
#include "battle/engine/unreported_strikes.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/battle_text.h"
#include "battle/stage/status_display.h"
#include "world/role/rules/match_battle.h"
#include "world/role/rules/move_timing.h"
#include "world/skills/kf_manager.h"
#include "world/skills/show_state.h"
#include "world/skills/skill_ids.h"
#include "world/skills/skill_records.h"

namespace {

constexpr int32_t kSwingShow = 801001, kBurstShow = 801401;
constexpr int32_t kNpcKeyBase = 1000, kObjectKeyBase = 2000;
constexpr uint8_t kEnded = 216, kHit = 242, kSeaHit = 246, kShot = 241;

// The kind byte of the skill's attribute record; a skill without one has kind 0. A self-created
// art has none: the manager's index for it is its category code, which is no row.
uint8_t AttributeKind(int32_t skill) {
  if (FamilyOf(skill) != SkillFamily::kArt) return 0;
  const int32_t row = SkillData().IndexOfKF(skill);
  if (row < 0 || !KFAtr || size_t(row) >= KFAtr->size()) return 0;
  return (*KFAtr)[size_t(row)].fightKind;
}

// Kinds 10 and 15 have a common show whatever the skill's own.
int32_t CommonShow(uint8_t kind) {
  return kind == 10 ? kSwingShow : kind == 15 ? kBurstShow : 0;
}

int32_t StartShow(int32_t show, int32_t key) {
  int32_t kind = 0;
  return SkillData().StartKFShow(show, kind, key, key);
}

// One frame of the slot's show; a show that could not be started never ends, so its actor waits.
bool ShowEnded(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int32_t slot) {
  return slot >= 0 && SkillData().DrawShow(fromX, fromY, toX, toY, slot);
}

// The manager paces the show by the fighter's own speed entries.
void PaceFor(const Human& f) {
  if (f.ManId == 0) return;
  SkillData().CurrentFighterId = f.ManId;
}

// The zone battles report the own hit instead of the swing's end.
bool ZoneReports(const TLUMEK_Fight& s) {
  const uint8_t k = s.BattleKind;
  return k == 11 || k == 15 || (k == 12 && IsSiegeMap(s.MapId));
}

// The towers that fire, the side each plays on and the show of each side 5..8.
struct TowerSide {
  uint16_t kind;
  int32_t side;
};
constexpr TowerSide kTowerSides[] = {{45006, 5}, {45007, 5}, {45023, 5}, {45024, 5},
                                     {45025, 6}, {45026, 7}, {45027, 8}};
constexpr int32_t kSideShows[] = {kBurstShow, kBurstShow, 407301, 407201};

int32_t TowerSideOf(uint16_t kind) {
  const auto tower = std::ranges::find(kTowerSides, kind, &TowerSide::kind);
  return tower == std::end(kTowerSides) ? 0 : tower->side;
}

void PlayPlayerShow(TLUMEK_Fight& s, int32_t i, int32_t fromX, int32_t fromY, int32_t toX,
                    int32_t toY) {
  Human& p = s.Players[size_t(i)];
  const uint8_t kind = AttributeKind(p.AttackSkill);
  PaceFor(p);
  int32_t show = CommonShow(kind);
  if (show == 0) {
    const uint8_t a = p.CurrentAction;
    show = a >= 171 && a <= 173 ? kSwingShow : a == 4 ? kBurstShow : p.AttackSkill;
  }
  const int32_t slot = StartShow(show, i);
  if (p.ManId != 0) SkillData().SetSpeedFromFighter(p.ManId);
  if (IsListedSkillGroup(p.AttackSkill) && ShowState) ShowState->SpeedFactor = 0;
  const bool own = i == 0;
  if (own && s.ThrowPending == 1) {
    s.ThrowPending = 0;
    ++p.ActionPhase;
    p.CurrentAction = 0;
    return;
  }
  bool done = ShowEnded(fromX, fromY, toX, toY, slot);
  // A match battle that already granted the next turn cuts the own show short.
  if (own && IsInMatchBattle() && p.TurnGranted != 0 && !done) {
    done = true;
    NQV_KFManager& manager = SkillData();
    if (slot >= 0 && size_t(slot) < manager.Handles.size()) manager.Handles[size_t(slot)]->Rewind();
  }
  if (!done) return;
  s.LastShownSkill = p.AttackSkill;
  ++p.ActionPhase;
  if (!own) return;
  if (ZoneReports(s)) {
    SendBattleCommand(kHit, 0, 0);
    if (s.BattleKind == 11 || s.BattleKind == 15) s.HitSent = 1;
  } else {
    SendBattleCommand(kEnded, 0, 0);
  }
  if (s.BattleKind == 5) SendBattleCommand(kHit, 0, 0);
  if (s.BattleKind == 8) SendBattleCommand(kSeaHit, 0, 0);
}

void PlayNpcShow(TLUMEK_Fight& s, int32_t i, int32_t fromX, int32_t fromY, int32_t toX,
                 int32_t toY) {
  Human& n = s.Npcs[size_t(i)];
  const uint8_t kind = AttributeKind(n.AttackSkill);
  PaceFor(n);
  const int32_t common = CommonShow(kind);
  const int32_t slot = StartShow(common != 0 ? common : n.AttackSkill, i + kNpcKeyBase);
  if (n.ManId != 0) SkillData().SetSpeedFromFighter(n.ManId);
  if (!ShowEnded(fromX, fromY, toX, toY, slot)) return;
  ++n.ActionPhase;
  const bool ownMercenary = n.NpcKind == Human::kMercenaryKind && n.LinkId == s.Players[0].ManId;
  if (s.NpcThinker == 0 && !ownMercenary) return;
  if (!StrikeUnreported(n.NpcKind)) SendBattleCommand(kEnded, 1, i);
  if (s.BattleKind == 5) {
    if (!IsHallKind(n.NpcKind)) SendBattleCommand(kHit, 1, i);
  } else if (s.BattleKind == 8) {
    SendBattleCommand(kSeaHit, 1, i);
  }
}

void PlayTowerShow(TLUMEK_Fight& s, int32_t side, int32_t i, int32_t fromX, int32_t fromY,
                   int32_t toX, int32_t toY) {
  BattleObject& o = s.BattleObjects[size_t(i)];
  const int32_t slot = StartShow(kSideShows[side - 5], i + kObjectKeyBase);
  if (!ShowEnded(fromX, fromY, toX, toY, slot)) return;
  if (o.FireState != 0 && s.NpcThinker != 0) SendBattleCommand(kShot, 5, i);
  o.FireState = 0;
}

}  // namespace

void TLUMEK::PlayActionShow(int32_t side, int32_t index, int32_t fromX, int32_t fromY, int32_t toX,
                            int32_t toY) {
  if (!BattleState || index < 0) return;
  TLUMEK_Fight& s = *BattleState;
  if (side == 1 && index < BattleFighters::kSlots) {
    PlayPlayerShow(s, index, fromX, fromY, toX, toY);
  } else if (side == 2 && index < BattleFighters::kSlots) {
    PlayNpcShow(s, index, fromX, fromY, toX, toY);
  } else if (side >= 5 && side <= 8 && index < kBattleObjects) {
    PlayTowerShow(s, side, index, fromX, fromY, toX, toY);
  }
}

void TLUMEK::AnimateActions() {
  if (BattleState) {
    TLUMEK_Fight& s = *BattleState;
    // An actor whose cells lie off the records is skipped for this frame.
    const auto cellPoint = [&s](int32_t row, int32_t column, int32_t& x, int32_t& y) {
      if (!TLUMEK_Fight::InRecords(row, column)) return false;
      const CellRecord& c = s.CellRecordAt(row, column);
      x = c.PixelX + 45;
      y = c.PixelY - 50;
      return true;
    };
    // False when the actor is skipped.
    const auto swing = [&](int32_t side, int32_t i, Human& f) {
      int32_t toX = 0, toY = 0;
      if (!cellPoint(f.TargetCellY, f.TargetCellX, toX, toY)) return false;
      const uint8_t phase = f.ActionPhase;
      PlayActionShow(side, i, f.PosX + s.ViewX + 120, f.PosY + s.ViewY + 50, toX, toY);
      if (f.ActionPhase != phase) f.AnimTick = 0;
      return true;
    };
    for (int32_t i = 0; i < std::min<int32_t>(s.PlayerCount, BattleFighters::kSlots); ++i) {
      Human& p = s.Players[size_t(i)];
      if (p.InUse == 0 || (p.ActionPhase == 2 && !swing(1, i, p))) continue;
      if (p.EffectShowId != 0) PlayEffectShow(i);
    }
    for (int32_t i = 0; i < std::min<int32_t>(s.NpcCount, BattleFighters::kSlots); ++i) {
      Human& n = s.Npcs[size_t(i)];
      if (n.InUse != 0 && n.ActionPhase == 2) swing(2, i, n);
    }
    const bool towersFire = s.BattleKind != 11 && s.BattleKind != 13 && s.BattleKind != 15;
    for (int32_t i = 0; towersFire && i < std::min<int32_t>(s.ObjectCount, kBattleObjects); ++i) {
      const BattleObject& o = s.BattleObjects[size_t(i)];
      const int32_t side = TowerSideOf(o.Kind);
      if (o.InUse == 0 || o.State == 2 || o.FireState == 0 || side == 0) continue;
      int32_t toX = 0, toY = 0;
      if (!TLUMEK_Fight::InRecords(o.Row, o.Col) || !cellPoint(o.TargetRow, o.TargetCol, toX, toY))
        continue;
      const CellRecord& at = s.CellRecordAt(o.Row, o.Col);
      PlayActionShow(side, i, at.PixelX + 48, at.PixelY + 16 - 32 * (o.CoverDepth - 2), toX, toY);
    }
  }
  AdvanceFrameCounters();
}

void TLUMEK::PlayEffectShow(int32_t i) {
  TLUMEK_Fight& s = *BattleState;
  Human& p = s.Players[size_t(i)];
  if (!TLUMEK_Fight::InRecords(p.CellY, p.CellX)) return;
  const CellRecord& c = s.CellRecordAt(p.CellY, p.CellX);
  const int32_t x = c.PixelX + 45, y = c.PixelY - 50;
  const int32_t slot = StartShow(p.EffectShowId, i);
  // The skill's name blinks centred over the fighter while its show plays, on its last frame too.
  const Human& shown = s.Fighters[size_t(i)];
  DrawBattleText(shown.PosX + s.ViewX + 130 - 4 * int32_t(p.EffectShowName.size()),
                 shown.PosY + s.ViewY + 10, p.EffectShowName, BlinkColour(s), 1, 15);
  if (!ShowEnded(x, y, x, y, slot)) return;
  p.EffectShowId = 0;
  p.EffectShowName.clear();
  p.JointArgA = p.JointArgB = 0;
}
