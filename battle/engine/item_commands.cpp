// Items used in battle from the bags and the shortcut bar: the aimed use of a medicine, poison
// or hidden weapon, the item given back when its use is dropped, and the summoning items.
#include <cstdint>

#include "base/item_table.h"
#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/command_checks.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kHiddenWeaponClass = 6, kPoisonClass = 32;

bool ThrowingItem(uint16_t item) {
  return (item >= 58027 && item <= 58031) || item == 58179;
}

// The command an item's class aims as: hidden weapon 4, poison 5, medicine and food 6.
uint8_t CommandForClass(uint8_t itemClass, uint8_t current) {
  if (itemClass == kHiddenWeaponClass) return 4;
  if (itemClass == kPoisonClass) return 5;
  if (itemClass >= 18 && itemClass <= 20) return 6;
  return current;
}

// The swing of an item aimed as a command: its action code, the attribute that is its level,
// and the least reach of the throw.
struct ItemSwing {
  uint8_t command;
  int32_t code;
  int32_t (*attribute)();
  uint8_t leastReach;
};
constexpr ItemSwing kItemSwings[] = {{4, 801401, HiddenWeaponAttribute, 3},
                                     {5, 800901, PoisonAttribute, 2},
                                     {6, 801001, MedicalAttribute, 2}};

bool GivenBack(uint8_t itemClass) {
  return itemClass == kPoisonClass || (itemClass >= 18 && itemClass <= 20);
}

void ForgetItem(Human& own) {
  own.UseItemId = own.UseItemValue = 0;
  own.UseItemKind = own.UseItemClass = own.UseItemCount = 0;
}

}  // namespace

void TLUMEK_Fight::UseItemInBattle(uint16_t item, uint16_t value, uint8_t kind) {
  if (!OwnFighterReady()) return;
  Human& own = Players[0];
  StopContinuousAction();
  for (int32_t row = 0; row <= LastCell(); ++row) {
    for (int32_t column = 0; column <= LastCell(); ++column) {
      CellRecord& cell = CellRecordAt(row, column);
      cell.RangeMark = cell.EffectMark = 0;
    }
  }
  ItemAimMode = 1;
  CommandInProgress = 1;
  uint16_t index = 0;
  const ItemDef& def = GetItemDef(item, index);
  own.UseItemId = item;
  own.UseItemValue = value;
  own.UseItemKind = kind;
  own.UseItemIndex = index;
  own.UseItemClass = def.Kind();
  own.UseItemCount = 1;
  if (ThrowingItem(item)) {
    AimedItem = item;
    PendingCommand = 5;
  }
  PendingCommand = CommandForClass(def.Kind(), PendingCommand);
  CommandArmed = 0;
  const ItemSwing* swing = nullptr;
  for (const ItemSwing& sw : kItemSwings)
    if (sw.command == PendingCommand) swing = &sw;
  if (swing) {
    own.AttackSkill = swing->code;
    own.AttackSkillLevel = uint16_t(swing->attribute());
  }
  if (IsSkillItem(item) || item == 30004) {
    RequestedCommand = 3;
    own.AttackSkill = 801001;
    ExecuteCommand(true);
    return;
  }
  ExecuteSkill(0, 0);
  if (swing && own.Reach < swing->leastReach) own.Reach = swing->leastReach;
  NotBuilt("ItemAreaByte");
  MarkOwnAttack();
  UpdateFighterMarks();
}

void TLUMEK_Fight::ReturnChosenItem() {
  Human& own = Players[0];
  if (own.CurrentAction == 0 && OwnFighterReady() && !InputLockA && !InputLockB) {
    const bool keep = own.UseItemId == 16050 || own.UseItemId == 16051;
    if (GivenBack(own.UseItemClass) && !keep) {
      const bool shortcutScenes =
          SceneCtrl && (SceneCtrl->mapNumber == 1750 || SceneCtrl->mapNumber == 1751);
      if (shortcutScenes) {
        NotBuilt("ReturnItemToShortcut");
      } else if (wb_Role1) {
        for (uint8_t n = 0; n < own.UseItemCount; ++n)
          wb_Role1->AddItem(own.UseItemId, own.UseItemValue, own.UseItemKind, 0);
      }
    }
    if (own.UseItemClass == kHiddenWeaponClass || GivenBack(own.UseItemClass)) ForgetItem(own);
  }
  if (PendingCommand != 0) CancelCommand();
}

void TLUMEK_Fight::NoteSummonItem(uint16_t item) {
  if (item == 48007 && EscapeCountdown == 0) EscapeCountdown = 1;
  if (item != 48005) return;
  if (GuardSummoned == 0)
    GuardSummoned = 1;
  else
    Reach<ChatPort>().AddNotice("贴身护卫己经被召唤", 0);
}
