// What the own role's tool and target-item work reads of, and tells to, subsystems built later:
// the housing work spots, the boat trip, the item NPCs and composition choosers, the scene
// drawer's work values and the stage controller's pending-work record. Until the game installs
// an implementation in ToolWorkLink, no spot can be worked, no boat travels and no chooser opens.
#pragma once

#include <cstdint>

#include "base/globals.h"

// The role's tool work as the stage controller keeps it for a resume after a lost connection.
struct SavedToolState {
  uint8_t workState = 0;
  uint16_t workX = 0, workY = 0;
  uint8_t workFacing = 0;
  uint32_t workValue = 0;
  uint8_t trainMode = 0;
  int32_t heldItemId = 0;
};

class ToolWorkGameLink {
 public:
  virtual ~ToolWorkGameLink() = default;

  // A work spot of the group at the map point; starting the work there (false when refused).
  virtual bool FindWorkSpot(int32_t /*mapX*/, int32_t /*mapY*/, int32_t /*group*/) { return false; }
  virtual bool StartWork(int32_t /*mapX*/, int32_t /*mapY*/, uint8_t /*variant*/,
                         uint16_t /*value*/, uint16_t /*item*/) {
    return false;
  }
  // Both trip flags of the boat manager are set.
  virtual bool BoatTripUnderWay() const { return false; }
  // The object is an item NPC, which a tool click leaves alone.
  virtual bool IsItemNpc(const void* /*object*/) const { return false; }
  // The composition choosers: the categories of an NPC, the recipes of a group.
  virtual void ShowComposeCategories(int32_t /*npc*/) {}
  virtual void ShowComposeRecipes(int32_t /*group*/) {}
  // The scene drawer's facing and second value, taken when work starts and given back for the
  // next cycle of automatic work.
  virtual uint8_t DrawerFacing() const { return 0; }
  virtual uint32_t DrawerValue() const { return 0; }
  virtual void SetDrawerFacing(uint8_t /*facing*/) {}
  // The stage controller's pending advanced tool and pending-work record.
  virtual void KeepPendingAdvancedTool(int32_t /*item*/) {}
  virtual void KeepPendingWork(const SavedToolState& /*work*/) {}
};

inline Global<ToolWorkGameLink> ToolWorkLink;

// The installed link, or the defaults.
ToolWorkGameLink& ToolWork();
