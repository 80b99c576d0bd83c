#include "world/npc_manager.h"

int32_t FindNpcIndex(uint16_t npcId, int32_t map) {
  if (!NpcManager) return -1;
  for (int32_t i = 0; i < Twb_NPCManager::kSlots; ++i) {
    const Twb_NPC* npc = NpcManager->slots[size_t(i)].get();
    if (npc && npc->npcId == npcId && (map == -1 || npc->map == map)) return i;
  }
  return -1;
}

void SetNpcVisible(Twb_NPC& npc, uint8_t visible) {
  npc.visible = visible;
}
