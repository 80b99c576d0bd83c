// The battle state as stable text: the header, then every fighter in use, one per line.
#include <cstdio>
#include <string>

#include "battle/engine/battle_state.h"
#include "battle/engine/sea_monsters.h"

namespace {

// Writes a battle state as lines of name=value text. DescribeBattleState builds one string through
// Line: first the general values, then the sea battle's objects when the kind is 8, then the
// players and the NPCs. Fighters and objects are visited in slot order, so equal states give equal
// text. The state is only read.
template <class... Args>
void Line(std::string& out, const char* format, Args... args) {
  char line[512];
  // Output longer than 511 characters is cut, not overrun, and still ends with a zero. The
  // arguments must match the format by count and type, as nothing here checks them.
  std::snprintf(line, sizeof line, format, args...);
  out += line;
  out += '\n';
}

// The letter and slot number together name the fighter, as in P0 or N12. The cell is printed row
// first (CellY, CellX), but the position is printed x first.
void DescribeFighter(std::string& out, char array, int32_t index, const Human& h) {
  Line(out,
       "%c%d id=%d kind=%d camp=%d cell=%d,%d pos=%d,%d life=%d/%d dead=%d hidden=%d "
       "gauge=%d action=%d phase=%d tick=%d dir=%d arrived=%d jump=%d@%d column=%d:%d label=%d",
       array, index, h.ManId, h.NpcKind, h.Camp, h.CellY, h.CellX, h.PosX, h.PosY, h.Life,
       h.MaxLife, h.Dead, h.Hidden, h.Gauge, h.CurrentAction, h.ActionPhase, h.AnimTick,
       h.Direction, h.Arrived, h.JumpTextStep, h.JumpTextY, h.DamageColumnStep, h.DamageColumn[0],
       h.SkillLabelStep);
  // A large sea monster's hull and fade follow its shown frame.
  if (IsLargeSeaMonster(h.NpcKind))
    Line(out, "  shown=%d fade=%d", h.ShownFrame, h.FadeLevel);
}

// Battle kind 8: the octopus's last drawing, the wreck, and the large objects in use.
void DescribeSeaBattle(std::string& out, const TLUMEK_Fight& s) {
  Line(out, "octopus=%d@%d,%d wreck=%d gate=%d large=%d", s.OctopusFrame, s.OctopusX, s.OctopusY,
       s.WreckShaking, s.Type107Destroyed, s.LargeObjectCount);
  for (int32_t i = 0; i < s.LargeObjectsInPlay(); ++i) {
    const LargeObject& e = s.LargeObjects[size_t(i)];
    // Free entries are skipped but the number printed is still the slot, so gaps in the L numbers
    // are normal.
    if (!e.InUse) continue;
    Line(out, "L%d type=%d cell=%d,%d size=%dx%d camp=%d state=%d health=%d marks=%d%d%d", i,
         e.TypeCode, e.Row, e.Col, e.Rows, e.Cols, e.Camp, e.State, e.Health, e.UnderAim,
         e.InAttackRange, e.InEffectMark);
  }
}

}  // namespace

std::string DescribeBattleState(const TLUMEK_Fight& s) {
  std::string out;
  Line(out, "kind=%d map=%d opponent=%d join=%d roster=%d event=%d random=%d", s.BattleKind,
       s.MapId, s.OpponentNumber, s.JoinMode, s.RosterMode, s.EventBattle, s.RandomBase);
  Line(out, "slots=%d players=%d npcs=%d thinker=%d grid=%d setup=%d", s.SlotCount, s.PlayerCount,
       s.NpcCount, s.NpcThinker, s.GridSize, s.SetupDone);
  Line(out, "view=%d,%d origin=%d,%d field=%dx%d", s.ViewX, s.ViewY, s.FieldOriginX, s.FieldOriginY,
       s.FieldWidth, s.FieldHeight);
  Line(out, "halted=%d result=%d proof=%d last=%d", s.StepHalted, s.ResultCode(), s.ResultProof(),
       s.LastResult);
  // The seven flags are printed without separators, in the order of the arguments; adding or
  // moving one shifts the meaning of the digits after it.
  Line(out, "flags=%d%d%d%d%d%d%d force=%d command=%d armed=%d stage=%d talk=%d", s.ListStale,
       s.RosterChanged, s.ResultCheckRequest, s.LookChanged, s.PlayersMoved, s.NpcsMoved,
       s.FrameChanged, s.ForceResult, s.PendingCommand, s.CommandArmed, s.CommandStage,
       s.TalkIndex);
  if (s.BattleKind == 8) DescribeSeaBattle(out, s);
  for (int32_t i = 0; i < BattleFighters::kSlots; ++i)
    if (s.Players[size_t(i)].InUse) DescribeFighter(out, 'P', i, s.Players[size_t(i)]);
  for (int32_t i = 0; i < BattleFighters::kSlots; ++i)
    if (s.Npcs[size_t(i)].InUse) DescribeFighter(out, 'N', i, s.Npcs[size_t(i)]);
  return out;
}
