// What the composition windows read of parts of the game that windows/ cannot reach or that are
// not built yet: the own role's material store and special equipment records, its automatic
// spirit restoring, the stage controller's and control bar's beast table, dragon-beast level
// and day value, the tool-use block, and the housing's map-work controller. The shell installs
// its implementation in ComposeLink; until it does (and in tests that install nothing) the
// defaults stand for "none of them exists".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "world/scene/stage_tables.h"

// One piece offered for an upgrade recipe.
struct SpecialArmorType {
  uint16_t itemId = 0;
  uint16_t itemValue = 0;
  uint8_t itemKind = 0;
  std::string itemName;
};

// A record of the own role's special weapon or armour table: item id, value, count byte.
struct SpecialItemRecord {
  uint16_t id = 0, value = 0;
  uint8_t count = 0;
};

class ComposeGameLink {
 public:
  virtual ~ComposeGameLink() = default;

  // The material store's count of the id, -1 when absent.
  virtual int32_t MaterialStoreCount(uint16_t /*id*/) const { return -1; }
  // The special weapon records (weapons) or special armour records, in record order.
  virtual std::vector<SpecialItemRecord> SpecialRecords(bool /*weapons*/) const { return {}; }
  // The own role may use a carried item that restores its spirit.
  virtual void AutoRestoreSpirit() {}
  // Entry n (1..24) of the control bar's beast table; the stage controller's dragon-beast level;
  // the control bar's day value (1..7, 0 while unknown).
  virtual uint16_t BeastEntry(int32_t /*n*/) const { return 0; }
  virtual uint8_t DragonBeastLevel() const { return 0; }
  virtual uint8_t DayValue() const { return 0; }
  // The holy-beast record of zone slot 1..8 (an empty record for other slots).
  virtual HolyBeastRecord HolyBeast(int32_t /*slot*/) const { return {}; }
  // The server's flag that keeps the tool windows from drawing.
  virtual bool ToolUseBlocked() const { return false; }
  // The map-work controller's state byte goes to 0 when the controller exists.
  virtual void ResetMapWork() {}
};

inline Global<ComposeGameLink> ComposeLink;

// The installed link, or the defaults.
ComposeGameLink& ComposeHooks();
