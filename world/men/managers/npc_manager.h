// The NPCs of the current map in 3200 slots: filled from the map's event objects when a map is
// entered, moved every tick, and looked up by slot, object id or NPC number.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/globals.h"
#include "world/men/managers/npc.h"
#include "world/men/managers/npc_rule_state.h"

class Twb_NPCManager {
 public:
  static constexpr int32_t kSlots = 3200;

  // A new NPC of that object and number with its table record, in slot Used while no slot below
  // it is empty, else in the first empty one; -1 when refused or full. The caller sets the name.
  int32_t AddNpc(uint16_t objectId, uint16_t npcNo);
  // NPCs that a map never shows: 58021 on map 3501 outside hour 0, 60441 on map 8206.
  static bool IsRefused(uint16_t npcNo);
  // Frees the NPC of a slot and moves the last used slot's NPC into it, so no hole is left.
  void RemoveAt(int32_t slot);
  // Lookups of the race and event NPCs (npc_race.cpp), over the used slots, the first hit
  // first; -1 for none. The n-th NPC of the number, n counted from 1 (n <= 0 finds none).
  int32_t FindNthOfKind(uint16_t npcNo, int32_t n) const;
  // The first NPC of the number, and of the object when `objectId` is not -1.
  int32_t FindByKind(uint16_t npcNo, int32_t objectId) const;
  // The first NPC of the number placed at (x, y).
  int32_t FindByKindAndPlace(uint16_t npcNo, int32_t x, int32_t y) const;
  void Clear();
  int32_t NpcNoOfObject(uint16_t objectId) const;
  Twb_NPC* FindByObjectId(uint16_t objectId) const;

  // The NPCs of every record of the event pack's NPC list, placed in cells of 48 pixels on
  // normal maps and 20 on scene maps; nothing in the zone and home modes.
  void LoadMapNpcs();
  // One NPC from record `index` (0-800) of the event pack's NPC list, as one pass of
  // LoadMapNpcs.
  void AddFromEventObject(int32_t index);
  // The visible NPCs whose foot point lies near the view into the map's draw list (normal and
  // scene maps only): (view x - 45, view y) to (view x + 845, view y + 630) on a normal map,
  // (view x - 60, view y) to (view x + 860, view y + 660) on a scene map.
  void CollectDrawItems(int32_t viewX, int32_t viewY);
  // Every NPC's update; nothing in the zone and home modes.
  void UpdateAll();

  // Visibility: every NPC from scratch (nothing in the zone and home modes); on a new game hour
  // and on a new step only the NPCs those rules name.
  void RefreshVisibility();
  void OnHourChanged(int32_t hour);
  void OnStepChanged();

  // The training ground's sign NPCs (56660-56665 on map 2885) take the 1-based index of the
  // spot they stand on as CounterIndex; the spot's group, 0 for other NPCs and places.
  uint8_t FindCounterSlot(Twb_NPC& npc) const;

  // The war NPCs 60777-60781 of maps 17216-17235 by slot 1..8 (a second 60777, 60780 or 60781
  // takes the next slot once slot 1 is filled); hidden unless their war flag is set.
  std::array<int32_t, 8> WarNpcs{};

  int32_t Count = 0;
  int32_t Used = 0;  // one past the highest slot filled since the last clear
  int32_t CopyCount = 0;
  int32_t ChatterIndex = 0;
  // The game masters' show-all switch (own ids 300..400 flip it); no visibility rule reads it yet.
  uint8_t ShowAll = 0;  // shared by all NPCs, so consecutive changes take consecutive lines
  std::array<std::unique_ptr<Twb_NPC>, kSlots> Items;

 private:
  void TakeWarSlot(Twb_NPC& npc);
  // Steps 1 and 2 of making an NPC from a list record, name and place, and its visibility;
  // with the training ground's counter slot when loading the map.
  Twb_NPC* PlaceFromListRecord(int32_t index, int32_t cell, bool findCounter);
};

inline Global<Twb_NPCManager> NpcManager;

// The scene controller's mode, 0 without one; the zone and home modes (6, 8) keep their own
// characters and leave the manager idle.
uint8_t NpcSceneMode();
bool NpcManagerIdle();
// The own man's map, 0 without him; the rule inputs, all "none" while nobody holds them.
int32_t NpcOwnMap();
const NpcRuleState& NpcRuleValues();

// The first slot holding NPC npcNo when map is -1 or the scene's map; -1 when none.
int32_t FindNpcIndex(uint16_t npcNo, int32_t map);
void SetNpcVisible(Twb_NPC& npc, uint8_t visible);
