// What the own role reads of, and tells to, the game above world/.
//
// The per-role settings, the item window, the advanced-skill controller and the command panel
// live in folders above world/, which world/ must not include. The role reaches them through
// this one interface: the game installs its implementation in RoleLink; until it does (and in
// tests that install nothing) the defaults below stand for "none of them exists".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "world/role/quick_slot.h"

// A piece by its key.
struct ItemKey {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t variant = 0;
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
  // The martial-arts window rebuilds its lists from the role.
  virtual void RefreshSkillsWindow() {}
  // The name of a martial art or skill as the martial-arts manager gives it; empty before it
  // exists.
  virtual std::string ArtName(uint16_t /*id*/) const { return {}; }
  // Opens the numbered selection list with its text.
  virtual void ShowChoiceList(int32_t /*kind*/, const std::string& /*text*/) {}
  // The shared list window for a list the server sent; code 255 names the client's own lists.
  virtual void ShowServerList(uint8_t /*code*/, uint8_t /*sub*/, const std::string& /*data*/) {}
  // The item window switches to the waist pouch's page layout (picked up again).
  virtual void ShowPouchLayout() {}

  // The stage controller keeps what the role record carries for it: the value the text filter
  // derives its band from, the combat-experience wrap count and the birthday's first bytes.
  virtual void KeepRecordTrailer(int32_t /*stageValue*/, uint8_t /*expWrapCount*/) {}
  virtual void KeepBirthday(const std::array<uint8_t, 4>& /*head*/) {}
  // The play assistant's window is hidden after the role record.
  virtual void HideAssistant() {}
  // The payment pages' QR pictures are built again (the top-up switch is on).
  virtual void RenewQrPictures() {}

  // The per-role settings' automatic study-point banking option.
  virtual bool AutoBankingOn() const { return false; }
  // The children manager's automatic item use: its switch and inner-force limit, and the use.
  struct ChildItemUse {
    bool on = false;
    int32_t innerForceLimit = 0;
  };
  virtual ChildItemUse ChildItems() const { return {}; }
  virtual void ChildAutoUseItems(int32_t /*code*/, int32_t /*value*/, int32_t /*limit*/) {}
  // The advanced-skill controller's flags that keep satiety and hydration from falling.
  struct Sustain {
    bool satiety = false;
    bool hydration = false;
  };
  virtual Sustain HighLevelSustain() const { return {}; }
};

inline Global<RoleGameLink> RoleLink;

// The installed link, or the defaults when the game has installed none.
RoleGameLink& RoleHooks();
