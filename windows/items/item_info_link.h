// What the item information pop-up reads beyond the item tables: the own role's requirements
// and switches, other players' names, the control bar's ticket timers and pet values, the stage
// controller's weapon and consignment records, the housing table and two open-window tests.
// The defaults read the own role where it keeps the value and otherwise stand for "none"; the
// shell installs the implementation in ItemInfoSourcesLink as the subsystems holding the rest
// exist.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"

// A weapon record of the stage controller's two tables, as the pop-up shows it.
struct ItemInfoWeapon {
  uint8_t type = 0;   // 1..6, raised weapons only
  uint8_t flags = 0;  // upgradable: bit 0 indestructible crystal; raised: bit 1 restoring powder
  std::array<std::array<uint8_t, 2>, 2> pairs{};  // (attribute kind, amount)
  uint16_t durability = 0, maxDurability = 0, baseStrength = 0;
};

// One of the control bar's two training-room ticket timers.
struct TicketTimer {
  uint32_t startMs = 0;       // the millisecond clock at its start
  int32_t storedSeconds = 0;  // the remaining time when it started
  bool frozen = false;
};

// The pet values the control bar keeps for the pet items.
struct ControlBarPet {
  int32_t current = 0, maximum = 0, attribute = 0;
  uint8_t state = 0;  // 0..6
};

class ItemInfoSources {
 public:
  virtual ~ItemInfoSources() = default;

  // The own role: the game-master switch and the learned level of a skill (false when the role
  // has not learned it).
  virtual bool OwnRoleGameMaster() const;
  virtual bool SkillLevel(uint16_t skill, uint16_t& level) const;
  virtual std::string SkillName(uint16_t /*skill*/) const { return {}; }
  // Basic skill 0..14: its level and points.
  virtual uint16_t BasicSkillLevel(uint32_t /*index*/) const { return 0; }
  virtual int32_t BasicSkillPoints(uint32_t /*index*/) const { return 0; }
  virtual uint16_t ReadingLevel() const { return 0; }
  virtual uint16_t TradingLevel() const { return 0; }
  virtual uint8_t RoleKind() const { return 0; }
  virtual int32_t LotteryIssue() const { return 0; }
  // A known player's name by id; false when the player is not known.
  virtual bool PlayerName(int32_t id, std::string& name) const;
  // The control bar.
  virtual TicketTimer TrainingTicket(int /*which*/) const { return {}; }  // 0 or 1
  virtual ControlBarPet Pet() const { return {}; }
  // The stage controller's weapon records by weapon number: the upgradable weapons of the
  // forged gear, or the raised weapons of 15901-15906. False when none has the number.
  virtual bool FindWeapon(bool /*raised*/, uint16_t /*number*/, ItemInfoWeapon& /*weapon*/) const {
    return false;
  }
  // The two description lines (1 or 2) of a weapon record's attribute pairs.
  virtual std::string DescribeWeaponAttribute(const ItemInfoWeapon& /*weapon*/,
                                              int /*line*/) const {
    return {};
  }
  // The end time of the consignment of a type (1..6), as a date text; false when none runs.
  virtual bool ConsignmentEnd(int32_t /*type*/, std::string& /*when*/) const { return false; }
  // The name of the housing table's first house of a kind and slot; empty for none.
  virtual std::string HouseName(uint16_t /*kind*/, uint8_t /*slot*/) const { return {}; }
  // The online slot machine window exists; the item mall window is shown.
  virtual bool OnlineSlotMachineOpen() const { return false; }
  virtual bool MallShown() const { return false; }
};

inline Global<ItemInfoSources> ItemInfoSourcesLink;

// The installed sources, or the defaults when none are installed.
ItemInfoSources& InfoSources();
