// What the scene controller writes into the battle state when the server starts a battle, and
// the camp rule records of a scripted battle.
#include <cstdint>
#include <string>

#include "base/file_log.h"
#include "battle/stage/battle_screen.h"

namespace {

constexpr size_t kGroundItems = 12;

uint16_t Word(const std::array<uint8_t, TLUMEK::kLimitRecordSize>& r, size_t at) {
  return uint16_t(r[at] | r[at + 1] << 8);
}

// The 26-byte record: the elimination rule, the own-death rule, the NPC kind that decides, a
// byte, the time limit, the goal cell, a byte, the NPC kind and life of the weakening rule, the
// rule mode; the rest is not read.
CampRule RuleOf(const std::array<uint8_t, TLUMEK::kLimitRecordSize>& r) {
  CampRule rule;
  rule.EliminationRule = r[0];
  rule.LoseOnOwnDeath = r[1];
  rule.KillNpcKind = Word(r, 2);
  rule.RuleByte = r[4];
  rule.TimeLimitSec = Word(r, 5);
  rule.RuleGoalX = r[7];
  rule.RuleGoalY = r[8];
  rule.WeakenNpcKind = Word(r, 10);
  rule.WeakenLife = int32_t(uint32_t(Word(r, 12)) | uint32_t(Word(r, 14)) << 16);
  rule.RuleMode = r[16];
  return rule;
}

}  // namespace

void TLUMEK_Fight::TakeCampRules(const LimitRecordPair& records, int32_t count) {
  for (int32_t i = 0; i < count && i < int32_t(CampRules.size()); ++i)
    CampRules[size_t(i)] = RuleOf(records[size_t(i)]);
}

void TLUMEK_Fight::TakeSetup(const BattleStateSetup& setup) {
  EventBattle = setup.EventBattle;
  Players[0].Camp = setup.OwnCamp;
  RosterMode = setup.RosterMode;
  JoinMode = setup.JoinMode;
  OpponentNumber = setup.OpponentNumber;
  BattleKind = setup.BattleKind;
  MapId = setup.MapId;
  CampRules = setup.CampRules;
  CampRules[0].RuleMode = setup.WinnerCamp;
  NpcThinker = setup.KindValue != 0 ? 1 : 0;
  RandomBase = setup.RandomBase;
  OpponentTotal = setup.OpponentTotal;
  RosterCount = uint8_t(std::min<size_t>(setup.Roster.size(), Roster.size()));
  for (size_t i = 0; i < RosterCount; ++i) Roster[i] = setup.Roster[i];
  const size_t items = std::min(setup.GroundItems.size(), kGroundItems);
  if (items < setup.GroundItems.size()) {
    WriteClientLog("battle set-up: " + std::to_string(setup.GroundItems.size()) +
                   " ground items, the first 12 kept");
  }
  for (size_t i = 0; i < items; ++i) {
    const GroundCell& cell = setup.GroundItems[i];
    CellRecordAt(cell.row, cell.column).ItemId = cell.id;
  }
  Setup = setup;
  WriteClientLog("battle set up: kind " + std::to_string(BattleKind) + ", map " +
                 std::to_string(MapId) + ", " + std::to_string(SlotCount) + " slots");
}
