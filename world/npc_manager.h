// The NPCs and roaming monsters of the map, in the NPC manager's 3200 slots.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/globals.h"

class Twb_NPC {
 public:
  uint16_t npcId = 0;
  int32_t map = 0;
  int32_t x = 0, y = 0;  // map pixels
  uint8_t visible = 0;
};

class Twb_NPCManager {
 public:
  static constexpr int32_t kSlots = 3200;
  std::array<std::unique_ptr<Twb_NPC>, kSlots> slots;
};

inline Global<Twb_NPCManager> NpcManager;

// The first slot holding the NPC of that id, on that map unless map is -1; -1 when none.
int32_t FindNpcIndex(uint16_t npcId, int32_t map);
void SetNpcVisible(Twb_NPC& npc, uint8_t visible);
