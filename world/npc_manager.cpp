/*
 * Fills and manages the NPC slots of the current map from the event pack's NPC list. LoadMapNpcs
 * and AddFromEventObject both go through PlaceFromListRecord, which gets a slot from AddNpc and
 * turns cell positions into pixels by the scene mode. The slots below Used may hold gaps and Count
 * is the number filled, so code that reads them tests for null. In modes 6 and 8 loading and
 * updating do nothing. Items owns the NPCs, so a pointer handed out is valid only until its NPC is
 * removed.
 */
#include "world/npc_manager.h"

#include <algorithm>
#include <climits>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "world/event_pack.h"
#include "world/man_manager.h"
#include "world/npc_table.h"
#include "world/scene_ctrl.h"

namespace {

constexpr uint8_t kNpcZoneMode = 6, kNpcHomeMode = 8;
constexpr int32_t kRestMs = 2600, kRestSpreadMs = 600;

// The pixels of a cell by the scene mode: 48 on normal maps, 20 on scene maps, 0 elsewhere.
int32_t NpcCellSize(uint8_t sceneMode) {
  if (sceneMode == 0) return 48;
  return sceneMode == 1 ? 20 : 0;
}

// A cell position in pixels; a position beyond the map's range stays at its edge.
int32_t NpcCellPixels(int32_t cells, int32_t cell) {
  // The product is formed in 64 bits before the clamp: 50000000 cells of 48 pixels make
  // 2400000000, which stays at 2147483647 instead of overflowing.
  return int32_t(std::clamp<int64_t>(int64_t(cells) * cell, INT32_MIN, INT32_MAX));
}

}  // namespace

int32_t NpcOwnMap() {
  const Twb_Man* own = GetOwnMan();
  return own ? own->map : 0;
}

const NpcRuleState& NpcRuleValues() {
  static const NpcRuleState none;
  return NpcRules ? *NpcRules : none;
}

// Without a scene the mode is 0, so the manager is not idle and cells are 48 pixels.
uint8_t NpcSceneMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}

bool NpcManagerIdle() {
  const uint8_t mode = NpcSceneMode();
  return mode == kNpcZoneMode || mode == kNpcHomeMode;
}

bool Twb_NPCManager::IsRefused(uint16_t npcNo) {
  // NPC 58021 is let in on map 3501 only while gameHour is 0; without a scene the map counts as 0
  // and no NPC is refused.
  const uint16_t map = SceneCtrl ? SceneCtrl->mapNumber : 0;
  const uint8_t hour = SceneCtrl ? SceneCtrl->gameHour : 0;
  return (map == 3501 && npcNo == 58021 && hour != 0) || (map == 8206 && npcNo == 60441);
}

int32_t Twb_NPCManager::AddNpc(uint16_t objectId, uint16_t npcNo) {
  if (IsRefused(npcNo)) return -1;
  int32_t slot = -1;
  // Equal counts mean no gaps, so the NPC goes on top; otherwise the lowest gap is taken. With
  // slots 0 and 2 filled, Count is 2 and Used 3, and the new one gets slot 1.
  if (Count == Used) {
    if (Used >= kSlots) return -1;
    slot = Used++;
  } else {
    for (int32_t i = 0; i < Used && slot < 0; ++i)
      if (!Items[size_t(i)]) slot = i;
    if (slot < 0) return -1;
  }
  auto npc = std::make_unique<Twb_NPC>();
  npc->ObjectId = objectId;
  npc->NpcNo = npcNo;
  npc->RestTime = kRestMs + SharedRandom(kRestSpreadMs);
  if (NpcTable) npc->LoadTableRecord(NpcTable->FindNpcRecord(npcNo));
  Items[size_t(slot)] = std::move(npc);
  ++Count;
  return slot;
}

// The last NPC moves into the emptied slot, so slot numbers do not stay valid: with Used 5,
// removing 1 puts slot 4's NPC there. Removing the last slot moves it onto itself, which leaves it
// in place for the reset that follows.
void Twb_NPCManager::RemoveAt(int32_t slot) {
  if (slot < 0 || slot >= Used || Used == 0) return;
  const size_t last = size_t(Used - 1);
  if (Items[size_t(slot)]) --Count;
  Items[size_t(slot)] = std::move(Items[last]);
  Items[last].reset();
  --Used;
}

void Twb_NPCManager::Clear() {
  for (int32_t i = 0; i < Used; ++i) Items[size_t(i)].reset();
  Count = Used = CopyCount = 0;
}

int32_t Twb_NPCManager::NpcNoOfObject(uint16_t objectId) const {
  const Twb_NPC* npc = FindByObjectId(objectId);
  return npc ? npc->NpcNo : -1;
}

Twb_NPC* Twb_NPCManager::FindByObjectId(uint16_t objectId) const {
  for (int32_t i = 0; i < Used; ++i)
    if (Items[size_t(i)] && Items[size_t(i)]->ObjectId == objectId) return Items[size_t(i)].get();
  return nullptr;
}

Twb_NPC* Twb_NPCManager::PlaceFromListRecord(int32_t index, int32_t cell) {
  // The index is not checked here; both callers keep it below NpcCount and make sure Rusk_Event
  // exists.
  const TRusk_NpcRecord& record = Rusk_Event->NpcList[size_t(index)];
  const int32_t slot = AddNpc(uint16_t(record.Slot), record.Id);
  if (slot < 0) return nullptr;
  Twb_NPC& npc = *Items[size_t(slot)];
  npc.Name = record.Name.Text();
  npc.X = npc.HomeX = npc.StartX = NpcCellPixels(record.X, cell);
  npc.Y = npc.HomeY = npc.StartY = NpcCellPixels(record.Y, cell);
  npc.Facing = record.NpcByte1;
  npc.MoveKind = record.NpcByte2;
  npc.PointBX = NpcCellPixels(record.X2, cell);
  npc.PointBY = NpcCellPixels(record.Y2, cell);
  npc.ShowFrom = record.PartsA;
  npc.ShowUntil = record.PartsB;
  npc.ComputeVisible();
  return &npc;
}

void Twb_NPCManager::LoadMapNpcs() {
  if (NpcManagerIdle() || !Rusk_Event) return;
  const int32_t cell = NpcCellSize(NpcSceneMode());
  for (int32_t i = 0; i < Rusk_Event->NpcCount; ++i) {
    Twb_NPC* npc = PlaceFromListRecord(i, cell);
    if (!npc) continue;
    // Map 8206 names its two traders itself.
    if (SceneCtrl && SceneCtrl->mapNumber == 8206) {
      if (npc->NpcNo == 39003) npc->Name = "对对碰特使";
      if (npc->NpcNo == 39007) npc->Name = "兑换商人";
    }
    ChatterIndex = 0;
    npc->ChatterTextId = Rusk_Event->NpcList[size_t(i)].TalkIds[0];
  }
}

void Twb_NPCManager::AddFromEventObject(int32_t index) {
  if (!Rusk_Event || index < 0 || index >= Rusk_Event->NpcCount) return;
  if (NpcManagerIdle()) return;
  PlaceFromListRecord(index, NpcCellSize(NpcSceneMode()));
}

void Twb_NPCManager::UpdateAll() {
  if (NpcManagerIdle()) return;
  for (int32_t i = 0; i < Used; ++i)
    if (Items[size_t(i)]) Items[size_t(i)]->Update();
}

int32_t FindNpcIndex(uint16_t npcNo, int32_t map) {
  if (!NpcManager) return -1;
  if (map != -1 && (!SceneCtrl || map != SceneCtrl->mapNumber)) return -1;
  for (int32_t i = 0; i < NpcManager->Used; ++i) {
    const Twb_NPC* npc = NpcManager->Items[size_t(i)].get();
    if (npc && npc->NpcNo == npcNo) return i;
  }
  return -1;
}

void SetNpcVisible(Twb_NPC& npc, uint8_t visible) {
  npc.Visible = visible;
  // Map 8000 never shows these two, whatever made them visible.
  const Twb_Man* own = GetOwnMan();
  if (!own || own->map != 8000) return;
  // The sweep covers the whole manager, so on this map setting some other NPC's visibility hides
  // the two as well.
  for (int32_t i = 0; NpcManager && i < NpcManager->Used; ++i) {
    Twb_NPC* other = NpcManager->Items[size_t(i)].get();
    if (other && (other->NpcNo == 39003 || other->NpcNo == 39007)) other->Visible = 0;
  }
}
