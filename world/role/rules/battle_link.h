// The battle state as the world's own rules read it. The battle state lives in battle/, above
// world/; the battle subsystem installs its answers in BattleLink. Until it does (and in tests
// that install nothing) no battle runs.
#pragma once

#include <cstdint>

#include "base/globals.h"
#include "world/role/rules/battle_fighters.h"

class WorldBattleLink {
 public:
  virtual ~WorldBattleLink() = default;
  // The battle state's fighter records; nullptr while no battle runs.
  virtual BattleFighters* Fighters() { return nullptr; }
  // The battle state's battle map number, while a battle runs.
  virtual int32_t BattleMap() const { return 0; }
  // The battle data's offset pair, which the battle fog adds to its positions.
  virtual int32_t BattleOffsetX() const { return 0; }
  virtual int32_t BattleOffsetY() const { return 0; }
  // The own role's gear rules: one of the four attribute-weapon effect flags is 1, the
  // clay-figure counter (non-zero while that effect lasts), and the rebuild of the command
  // entries' usable skills after the weapon changed.
  virtual bool AttributeWeaponEffectRunning() const { return false; }
  virtual int32_t ClayFigureCounter() const { return 0; }
  virtual void BuildCommandSkills() {}
  // The battle display shows the own role's values again.
  virtual void SetRoleValuesChanged() {}
  // Drops the pending battle command and its marks.
  virtual void CancelCommand() {}

  // What item use reads and asks of the battle state: the own fighter's safe-zone value, inner
  // force and the own side's position column.
  virtual int32_t OwnSafeZoneValue() const { return 0; }
  virtual int32_t OwnInnerForce() const { return 0; }
  virtual int32_t OwnSideColumn() const { return 0; }
  // The own fighter's action gauge reached 43; a battle command waits to be sent.
  virtual bool OwnFighterReady() const { return false; }
  virtual bool CommandPending() const { return false; }
  // The battle's busy byte (no item from the shortcut bar then) and its item-turn byte.
  virtual bool BattleBusy() const { return false; }
  virtual bool ItemTurnOpen() const { return true; }
  // The battle is one of the special campaigns.
  virtual bool SpecialCampaign() const { return false; }
  // The clay-doll item becomes the item id (its counter above).
  virtual void SetClayFigure(int32_t /*item*/) {}
  // The battle item fits the weapon the own fighter holds.
  virtual bool BattleItemFitsWeapon(uint16_t /*item*/) const { return true; }
  // The own fighter's battle use of an item, and the guard note after a summons item.
  virtual void UseItemCommand(uint16_t /*id*/, uint16_t /*value*/, uint8_t /*count*/) {}
  virtual void NoteSummonItem(uint16_t /*id*/) {}
  // TLUMEK.SetOwnMercenaryBehaviour: the own mercenary's fighter takes the action mode and its
  // AI profile is rebuilt, so the running battle follows the new mode.
  virtual void SetOwnMercenaryBehaviour(uint8_t /*mode*/) {}
};

inline Global<WorldBattleLink> BattleLink;

// The kit's answer, while the battle link that the world's rules read next is installed.
bool BattleRunning();
