#include "world/npc_manager.h"

#include <algorithm>
#include <climits>

#include "world/event_pack.h"
#include "world/scene_ctrl.h"

namespace {

constexpr uint8_t kNpcZoneMode = 6, kNpcHomeMode = 8;

// The pixels of a cell by the scene mode: 48 on normal maps, 20 on scene maps, 0 elsewhere.
int32_t NpcCellSize(uint8_t sceneMode) {
  if (sceneMode == 0) return 48;
  return sceneMode == 1 ? 20 : 0;
}

// A cell position in pixels; a position beyond the map's range stays at its edge.
int32_t NpcCellPixels(int32_t cells, int32_t cell) {
  return int32_t(std::clamp<int64_t>(int64_t(cells) * cell, INT32_MIN, INT32_MAX));
}

}  // namespace

void Twb_NPCManager::ReloadMap() {
  for (auto& slot : slots) slot.reset();
  if (!Rusk_Event) return;
  for (int32_t i = 0; i < Rusk_Event->NpcCount; ++i) AddFromEventObject(i);
}

void Twb_NPCManager::AddFromEventObject(int32_t index) {
  if (!Rusk_Event || index < 0 || index >= Rusk_Event->NpcCount) return;
  const uint8_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  if (mode == kNpcZoneMode || mode == kNpcHomeMode) return;
  for (auto& slot : slots) {
    if (slot) continue;
    const TRusk_NpcRecord& record = Rusk_Event->NpcList[size_t(index)];
    const int32_t cell = NpcCellSize(mode);
    slot = std::make_unique<Twb_NPC>();
    Twb_NPC& npc = *slot;
    npc.objectId = record.Slot;
    npc.npcId = record.Id;
    npc.name = record.Name.Text();
    npc.map = SceneCtrl ? SceneCtrl->mapNumber : 0;
    npc.x = NpcCellPixels(record.X, cell);
    npc.y = NpcCellPixels(record.Y, cell);
    npc.facing = record.NpcByte1;
    npc.moveKind = record.NpcByte2;
    npc.pointBX = NpcCellPixels(record.X2, cell);
    npc.pointBY = NpcCellPixels(record.Y2, cell);
    npc.showFrom = record.PartsA;
    npc.showUntil = record.PartsB;
    npc.chatterTextId = record.TalkIds[0];
    npc.visible = 1;
    return;
  }
}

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
