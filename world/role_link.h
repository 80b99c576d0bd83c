// What the own role reads of, and tells to, the game above world/ (and of the own man until the
// character model holds his player record).
//
// The per-role settings, the item window, the advanced-skill controller and the command panel
// live in folders above world/, which world/ must not include. The role reaches them through
// this one interface: the game installs its implementation in RoleLink; until it does (and in
// tests that install nothing) the defaults below stand for "none of them exists".
#pragma once

#include <cstdint>
#include <string>

#include "base/globals.h"
#include "world/quick_slot.h"

// A piece by its key.
struct ItemKey {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t variant = 0;
};

// The own man's player record: the values of the own role that live there.
struct OwnPlayerRecord {
  std::string name;
  uint16_t school = 0;
  uint16_t orgId = 0;
  uint16_t orgRank = 0;  // the code-75 word
};

class RoleGameLink {
 public:
  virtual ~RoleGameLink() = default;

  // The per-role settings' stored shortcut pages; none before the settings exist.
  virtual ShortcutStore* Shortcuts() { return nullptr; }
  // The piece selected in the item window.
  virtual ItemKey ItemWindowSelection() const { return {}; }
  // The advanced-skill controller recomputes the bonus sums of the worn items.
  virtual void CalcGearBonuses(uint8_t /*flag*/) {}
  virtual void CalcGearAttackDefence(uint8_t /*flag*/) {}
  // The weapon class chosen in the martial-art creation panel.
  virtual int32_t CreationWeaponClass() const { return 0; }

  // The own man's player record and fields.
  virtual OwnPlayerRecord OwnPlayer() const { return {}; }
  virtual void SetOwnPlayer(const OwnPlayerRecord& /*record*/) {}
  // The field that tells which bag-3 slot holds item 48012 or 48015.
  virtual void SetOwnManBag3Slot(int32_t /*slot*/) {}
  // The own man's equipment effect of slot 1, 3 or 6, or all of them.
  virtual void ClearOwnManEquipEffect(int32_t /*slot*/) {}
  virtual void ClearAllOwnManEquipEffects() {}
};

inline Global<RoleGameLink> RoleLink;

// The installed link, or the defaults when the game has installed none.
RoleGameLink& RoleHooks();
