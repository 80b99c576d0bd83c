// A left click on the field (or the continuous action's replay) acts on the aimed cell: the
// prepared action when the cell is in range, else the own move when it is marked for moving.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/list_has.h"
#include "base/port.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/command_checks.h"
#include "battle/engine/direction_to.h"
#include "battle/engine/war_field_rules.h"
#include "net/commute.h"
#include "net/requests_pets.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kLeftClick = 0;
constexpr size_t kClickerConfused = 10;
constexpr uint8_t kWarBattle = 19, kRaceBattle = 15, kWallKind = 26, kZoneKind = 5;
constexpr uint8_t kAttack = 2, kSkill = 3, kInnerPower = 17, kUniqueSkill = 27;
constexpr uint8_t kInnerPowerActions = 170;
constexpr int32_t kGateBomb = 800901;
constexpr uint8_t kActionMessage = 215;
constexpr uint8_t kThrowCommand = 45;
constexpr uint8_t kShortcutSlots = 8;
// The gate of the race battle's headquarters: a normal attack on it is centred on its last cell.
constexpr uint8_t kGateTop = 30, kGateRow = 32, kGateLeft = 63, kGateColumn = 64;
// The last war map's far field: no own action crosses into it from before this row.
constexpr uint8_t kWarFarRow = 98;
constexpr uint16_t kWarFarMap = 17339;

// A band of cells of one row that the own action may not reach: refused silently, or the server
// is told the wall was touched.
struct ClosedBand {
  uint8_t kind;
  int32_t map;  // the own man's map for the war kind, the battle map's number otherwise
  uint8_t row, first, last;
  bool tellsServer;
};
constexpr ClosedBand kClosedBands[] = {
    {kWarBattle, 17128, 27, 59, 63, false}, {kWarBattle, 17129, 88, 54, 58, false},
    {kWallKind, 17334, 81, 36, 86, true},   {kWallKind, 17334, 80, 36, 87, false},
    {kWallKind, 17334, 79, 36, 87, false},  {kWallKind, 17336, 20, 38, 69, true},
    {kWallKind, 17336, 22, 36, 71, false},  {kWallKind, 17336, 21, 37, 70, false},
};
const std::string kWallTouched{'\x31', '\x98'};

bool OnGate(uint8_t row, uint8_t column) {
  return row >= kGateTop && row <= kGateRow && column >= kGateLeft && column <= kGateColumn;
}

// The shortcut slot the cursor took the item from, or -1.
int32_t CursorQuickSlot() {
  return Cursor && Cursor->QuickSlot < kShortcutSlots ? Cursor->QuickSlot : -1;
}

// A thrown item left its shortcut slot: the slot lets go of it while the bag still holds one,
// else the slot's entry is emptied.
void ReleaseThrownSlot(const Human& own) {
  const int32_t slot = CursorQuickSlot();
  if (slot < 0 || !wb_Role1) return;
  int32_t bag = 0, bagSlot = 0;
  if (wb_Role1->FindItemSlot(own.UseItemId, own.UseItemValue, own.UseItemKind, bag, bagSlot))
    wb_Role1->ClearQuickSlot(slot);
  else
    wb_Role1->quickSlots[size_t(slot)] = {};
}

void ThrowItem(TLUMEK_Fight& fight, const Human& own, uint8_t row, uint8_t column) {
  std::string body;
  for (const uint16_t word : {own.UseItemId, own.UseItemValue}) {
    body += char(word & 0xFF);
    body += char(word >> 8);
  }
  body += char(own.UseItemKind);
  fight.ThrowPending = 1;
  ReleaseThrownSlot(own);
  fight.AimedItem = 0;
  if (PetRequests* sender = PetSender()) sender->SendEquipCommand(kThrowCommand, body, row, column);
}

void ForgetUsedItem(Human& own) {
  own.UseItemId = own.UseItemValue = own.UseItemIndex = 0;
  own.UseItemKind = own.UseItemClass = own.UseItemCount = 0;
}

// The headquarters grid of the race battle holds its blocked cells by (row, column).
bool HqCellBlocked(uint8_t row, uint8_t column) {
  constexpr size_t kSide = 151;
  if (!wb_Role1 || row >= kSide || column >= kSide) return false;
  return wb_Role1->battleGrid[(size_t(row) * kSide + column) * 2] != 0;
}

// Cells the own action never reaches from where the own fighter stands; true ends the click.
bool ClosedToOwnAction(const TLUMEK_Fight& fight, uint8_t row, uint8_t column) {
  if (fight.BattleKind == kZoneKind && fight.InHqClosedArea(row, column)) return true;
  const int32_t map = fight.BattleKind == kWarBattle ? int32_t(OwnManMap()) : fight.MapId / 100;
  if (fight.BattleKind == kWarBattle && map == kWarFarMap)
    return row >= kWarFarRow && fight.Players[0].CellY < kWarFarRow;
  for (const ClosedBand& band : kClosedBands) {
    if (band.kind != fight.BattleKind || band.map != map || band.row != row) continue;
    if (column < band.first || column > band.last) continue;
    if (band.tellsServer && Commute) Commute->Send(kWallTouched);
    return true;
  }
  return false;
}

}  // namespace

bool TLUMEK_Fight::OwnFirearmTimed() const {
  return OwnManWithFirearm(Players[0]) && Players[0].EffectObjectA;
}

void TLUMEK_Fight::ClearAimMarks() {
  for (int32_t row = 0; row <= LastCell(); ++row) {
    for (int32_t column = 0; column <= LastCell(); ++column) {
      CellRecord& cell = CellRecordAt(row, column);
      cell.RangeMark = cell.EffectMark = 0;
    }
  }
}

void TLUMEK_Fight::ContinueAction() {
  Human& own = Players[0];
  const bool leftClick = MouseDown != 0 && MouseButton == kLeftClick;
  if ((!leftClick && ContinuePending == 0) || own.Statuses[kClickerConfused] != 0) return;
  const uint8_t row = AimY, column = AimX;
  if (!InGrid(row, column) || ClosedToOwnAction(*this, row, column)) return;
  if (own.CurrentAction == 0) {
    NoteZoneAreaAttack(row);
    if (OwnFirearmTimed() && PendingCommand == kSkill) {
      if (own.EffectObjectA->Running == 0) {
        ClearAimMarks();
        own.FirearmArmed = 0;
        return;
      }
      own.FirearmArmed = 1;
      ExecuteSkill(0, 0);
      MarkRange(kMarkAim, 0);
      MarkRange(kMarkEffect, 0);
      // A firearm also shoots the four diagonal neighbours its reach leaves out.
      if (std::abs(row - own.CellY) == 1 && std::abs(column - own.CellX) == 1) {
        CellRecord& aimed = CellRecordAt(row, column);
        aimed.RangeMark = aimed.EffectMark = 1;
      }
    }
    if (BattleKind == kRaceBattle && PendingCommand == kAttack &&
        (OnGate(row, column) || (IsNearOwnCell(row, column) && AimObjectAt(row, column)))) {
      own.AttackSkill = kGateBomb;
      CellRecordAt(row, column).RangeMark = 1;
    }
    if (CellRecordAt(row, column).RangeMark != 0) return CarryOutAimedAction(row, column);
  }
  MoveToAimedCell(row, column);
}

void TLUMEK_Fight::CarryOutAimedAction(uint8_t row, uint8_t column) {
  Human& own = Players[0];
  if (BattleKind == kWarBattle && WarTargetRefused(*this, row, column)) return;
  if (own.FirearmArmed == 0 && ContinueRequested == 1 && ContinuePending == 0) {
    ContinueRequested = 0;
    ContinueStage = CommandStage;
    ContinueValues = {};
    if (CommandStage >= 1) ContinueValues[1] = PendingCommand;
    if (CommandStage >= 2) ContinueValues[2] = PendingSubCommand;
    ContinuePending = 1;
    ContinueAimY = AimY;
    ContinueAimX = AimX;
    Reach<ChatPort>().AddNotice("连续动作开启", 0);
  }
  const uint8_t command = PendingCommand;
  own.CurrentAction = command == kUniqueSkill  ? kSkill
                      : command == kInnerPower ? uint8_t(kInnerPowerActions + PendingSubCommand)
                                               : command;
  own.TargetCellY = own.TargetCellY2 = own.AimCellY = row;
  own.TargetCellX = own.TargetCellX2 = own.AimCellX = column;
  if (command == kAttack || command == kSkill || command == kUniqueSkill) {
    own.ActionPhase = command == kAttack ? 2 : 1;
    if (command != kAttack) own.AimCellY = own.CellY, own.AimCellX = own.CellX;
    own.ActionCode = 0;
    SkillActed = SkillActedToo = 1;
  } else if (ListHas({4, 5, 6, 17, 19, 20}, command)) {
    own.ActionPhase = 1;
    own.ActionCode = 0;
  }
  if (BattleKind == kRaceBattle && command == kAttack && OnGate(row, column))
    own.AimCellY = kGateRow, own.AimCellX = kGateColumn;
  own.AnimTick = 0;
  FinishOwnAction(true);
  if (InGrid(own.CellY, own.CellX)) {
    const CellRecord& from = CellRecordAt(own.CellY, own.CellX);
    const CellRecord& to = CellRecordAt(row, column);
    own.Direction = DirectionTo(from.BaseX, from.BaseY, to.BaseX, to.BaseY, own.Direction);
  }
  const uint16_t item = own.UseItemId;
  if (item != 0) ItemActed = 1;
  if (item >= 58027 && item <= 58030) {
    ThrowItem(*this, own, row, column);
  } else {
    if (item == 58031 || item == 58179) AimedItem = 0;
    SendBattleCommand(kActionMessage, 0, 0);
    if (item == 58031 || item == 58179) {
      if (const int32_t slot = CursorQuickSlot(); slot >= 0 && wb_Role1)
        wb_Role1->ClearQuickSlot(slot);
      if (wb_Role1) wb_Role1->RemoveItem(item, 0, 0, 0);
    }
    AdvanceAnimation(true);
  }
  if (IsObjectiveBattle()) HitSent = 0;
  ForgetUsedItem(own);
}

void TLUMEK_Fight::MoveToAimedCell(uint8_t row, uint8_t column) {
  const Human& own = Players[0];
  if (CellRecordAt(row, column).MoveMark == 0) return;
  if (BattleKind == kWarBattle && (IsWarOwnBarrierCell(row, column) || WarMoveRefused())) return;
  if (BattleKind == kRaceBattle && HqCellBlocked(row, column)) return;
  if (row == own.CellY && column == own.CellX) return;
  OrderOwnMove(row, column);
}
