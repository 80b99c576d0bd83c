// The NPCs and roaming monsters of the map, in the NPC manager's 3200 slots.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/globals.h"

class Twb_NPC {
 public:
  int32_t objectId = 0;  // the event object's slot
  uint16_t npcId = 0;
  std::string name;
  int32_t map = 0;
  int32_t x = 0, y = 0;  // map pixels
  uint8_t facing = 0;
  uint8_t moveKind = 0;
  int32_t pointBX = 0, pointBY = 0;  // the second point of a patrol, in map pixels
  std::array<uint8_t, 5> showFrom{}, showUntil{};
  int32_t chatterTextId = 0;
  uint8_t visible = 0;
};

class Twb_NPCManager {
 public:
  static constexpr int32_t kSlots = 3200;

  // The map's NPCs again: the slots emptied, then every record of the event pack's NPC list
  // through AddFromEventObject.
  void ReloadMap();
  // Makes the NPC of record `index` (0-800) of the event pack's NPC list in the first free slot:
  // its names and place from the record, in cells of 48 pixels on normal maps and 20 on scene
  // maps; nothing in the zone and home modes.
  void AddFromEventObject(int32_t index);

  std::array<std::unique_ptr<Twb_NPC>, kSlots> slots;
};

inline Global<Twb_NPCManager> NpcManager;

// The first slot holding the NPC of that id, on that map unless map is -1; -1 when none.
int32_t FindNpcIndex(uint16_t npcId, int32_t map);
void SetNpcVisible(Twb_NPC& npc, uint8_t visible);
