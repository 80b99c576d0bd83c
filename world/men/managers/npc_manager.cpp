/*
 * Keeps the current map's NPCs in a slot array and takes them from event records to per-tick
 * updates. LoadMapNpcs runs through the event pack's list; each record gets a slot and table data
 * from AddNpc, then its name, place and visibility, and last the extras of its map, such as
 * chatter, war slots and statue looks. Loading adds to whatever is held, so an old map's NPCs must
 * be cleared first. Used bounds the loops and Count tells whether holes exist below it, so both
 * must change together with Items. A slot number can go stale, because RemoveAt moves the last NPC
 * into the freed slot.
 */
#include "world/men/managers/npc_manager.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <iterator>
#include <string>

#include "base/file_log.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "world/men/man_manager.h"
#include "world/men/managers/event_npc_routines.h"
#include "world/men/managers/rank_union.h"
#include "world/scene/battle_setup.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/scene/service_records.h"

namespace {

constexpr uint8_t kNpcZoneMode = 6, kNpcHomeMode = 8;
constexpr int32_t kRestMs = 2600, kRestSpreadMs = 600;

// The pixels of a cell by the scene mode: 48 on normal maps, 20 on scene maps, 0 elsewhere.
int32_t NpcCellSize(uint8_t sceneMode) {
  // A size of 0 would put every position at 0; the zone and home modes do not get this far,
  // because the callers return early when idle.
  if (sceneMode == 0) return 48;
  return sceneMode == 1 ? 20 : 0;
}

// A cell position in pixels; a position beyond the map's range stays at its edge.
int32_t NpcCellPixels(int32_t cells, int32_t cell) {
  // The product is formed in 64 bits because it can overflow 32: 50,000,000 cells of 48 pixels
  // make 2,400,000,000, which is cut to 2,147,483,647.
  return int32_t(std::clamp<int64_t>(int64_t(cells) * cell, INT32_MIN, INT32_MAX));
}

// Spots are matched by exact pixel position, and their order in the table sets CounterIndex, so
// reordering them would renumber the training counters.
struct TrainingSpot {
  int32_t x, y;
  uint8_t group;
};
// The training ground of map 2885: six groups of four spots, each group marked by a sign NPC.
constexpr TrainingSpot kTrainingSpots[24] = {
    {200, 1740, 1},  {300, 1700, 1},  {40, 1640, 1},  {140, 1580, 1},  {860, 1420, 2},
    {960, 1380, 2},  {720, 1320, 2},  {840, 1260, 2}, {1600, 1160, 3}, {1640, 1280, 3},
    {1860, 1420, 3}, {2080, 1380, 3}, {480, 940, 4},  {700, 860, 4},   {480, 780, 4},
    {260, 860, 4},   {620, 260, 5},   {380, 200, 5},  {620, 120, 5},   {800, 200, 5},
    {2020, 340, 6},  {1980, 320, 6},  {1940, 300, 6}, {1900, 280, 6}};

bool OnWarNpcMap(int32_t map) {
  return map >= 17216 && map <= 17235;
}

void BlockStatueFootprint(const Twb_NPC& npc) {
  // The footprint call gets 16-bit coordinates; without the range test an X of 65546 would wrap to
  // 10 and block the wrong ground.
  if (SceneHandle && npc.X >= 0 && npc.X <= UINT16_MAX && npc.Y >= 0 && npc.Y <= UINT16_MAX)
    SceneHandle->BlockFootprint(npc.Picture, uint16_t(npc.X), uint16_t(npc.Y));
}

// The statues of map 2800 show the champion, runner-up and third by their looks; the
// organisation statues of the four cities the ranking's organisation. Both block the ground
// they stand on.
void DressStatue(Twb_NPC& npc, int32_t map) {
  // The picture is chosen before the ground is blocked, because the footprint is looked up by
  // picture. Looks other than 1 and 2 keep the table's picture. For the third, rank 2, look 2
  // gives 41390 and look 1 gives 41387.
  if (npc.NpcNo != Twb_NPC::kStatueNpc) return;
  if (map == 2800) {
    const int32_t rank = Twb_NPC::ChampionRank(npc.ObjectId);
    if (rank >= 0) {
      const uint8_t look = NpcRuleValues().champions[size_t(rank)].look;
      if (look == 2) npc.Picture = uint16_t(41388 + rank);
      if (look == 1) npc.Picture = uint16_t(41385 + rank);
    }
    BlockStatueFootprint(npc);
  }
  if (!Twb_NPC::OrgStatueObject(npc.ObjectId) ||
      (map != 2800 && map != 1300 && map != 3300 && map != 8100))
    return;
  const uint8_t look = RankUnion ? RankUnion->Kind : 0;
  if (look == 2) npc.Picture = 41390;
  if (look == 1) npc.Picture = 41387;
  if (RankUnion) {
    RankUnion->StatueX = npc.X;
    RankUnion->StatueY = npc.Y;
    RankUnion->StatuePicture = npc.Picture;
  }
  if (npc.Picture != 0) BlockStatueFootprint(npc);
}

// The ten chatter lines from the NPC's first text on; none without one.
void LoadChatter(Twb_NPC& npc, int32_t textId) {
  npc.ChatterTextId = textId;
  if (textId == 0) return;
  npc.ChatterTime = wb_NowTime;
  if (!Rusk_Event) return;
  // A line no table holds keeps what the NPC had.
  Rusk_Event->GetText(textId, npc.ChatterLine);
  // A text id at the top of the range has fewer lines after it.
  for (int32_t i = 0; i < Twb_NPC::kChatterLines && textId <= INT32_MAX - i; ++i)
    Rusk_Event->GetText(textId + i, npc.ChatterLines[size_t(i)]);
}

}  // namespace

int32_t NpcOwnMap() {
  const Twb_Man* own = GetOwnMan();
  return own ? own->map : 0;
}

const NpcRuleState& NpcRuleValues() {
  // An empty state stands in when no rules are held, so callers can read flags without a null
  // check.
  static const NpcRuleState none;
  return NpcRules ? *NpcRules : none;
}

uint8_t NpcSceneMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}

bool NpcManagerIdle() {
  const uint8_t mode = NpcSceneMode();
  return mode == kNpcZoneMode || mode == kNpcHomeMode;
}

bool Twb_NPCManager::IsRefused(uint16_t npcNo) {
  // Without a scene controller the map counts as 0 and nothing is refused. The hour is tested only
  // when the NPC is added.
  const uint16_t map = SceneCtrl ? SceneCtrl->mapNumber : 0;
  const uint8_t hour = SceneCtrl ? SceneCtrl->gameHour : 0;
  return (map == 3501 && npcNo == 58021 && hour != 0) || (map == 8206 && npcNo == 60441);
}

int32_t Twb_NPCManager::AddNpc(uint16_t objectId, uint16_t npcNo) {
  if (IsRefused(npcNo)) return -1;
  int32_t slot = -1;
  // Equal counts mean there is no hole below Used, so the search is skipped. With Used 5 and Count
  // 4 the empty slot is reused and Used stays 5.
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
  // The random share gives NPCs made in the same load different rests, so they need not set off
  // together.
  npc->RestTime = kRestMs + SharedRandom(kRestSpreadMs);
  if (NpcTable) npc->LoadTableRecord(NpcTable->FindNpcRecord(npcNo));
  Items[size_t(slot)] = std::move(npc);
  ++Count;
  return slot;
}

void Twb_NPCManager::RemoveAt(int32_t slot) {
  if (slot < 0 || slot >= Used || Used == 0) return;
  const size_t last = size_t(Used - 1);
  if (Items[size_t(slot)]) --Count;
  // Removing slot 1 of 4 puts slot 3's NPC there, so a loop that removes while counting up must
  // look at the same slot again. When the slot is itself the last, unique_ptr's self-move leaves
  // it intact and the reset below frees it.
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

Twb_NPC* Twb_NPCManager::PlaceFromListRecord(int32_t index, int32_t cell, bool findCounter) {
  // Callers must have checked that the event pack exists and that the index is within its list.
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
  // Needs X and Y set above, since the spot is found by position; the group it returns is not used
  // here.
  if (findCounter) FindCounterSlot(npc);
  npc.ComputeVisible();
  return &npc;
}

uint8_t Twb_NPCManager::FindCounterSlot(Twb_NPC& npc) const {
  if (NpcOwnMap() != 2885 || npc.NpcNo < 56660 || npc.NpcNo > 56665) return 0;
  for (size_t i = 0; i < std::size(kTrainingSpots); ++i) {
    if (kTrainingSpots[i].x != npc.X || kTrainingSpots[i].y != npc.Y) continue;
    // An NPC at (960, 1380) matches entry 5, so it gets CounterIndex 6 and the result is group 2.
    // Without a match CounterIndex is left alone.
    npc.CounterIndex = uint8_t(i + 1);
    return kTrainingSpots[i].group;
  }
  return 0;
}

void Twb_NPCManager::TakeWarSlot(Twb_NPC& npc) {
  // Slot 1 decides for all three paired numbers, so list order matters: a 60780 listed before the
  // first 60777 takes slot 5, one listed after it slot 6.
  const bool firstTaken = WarNpcs[0] != 0;
  int32_t slot = 0;  // 1-based
  switch (npc.NpcNo) {
    case 60777:
      slot = firstTaken ? 2 : 1;
      break;
    case 60778:
      slot = 3;
      break;
    case 60779:
      slot = 4;
      break;
    case 60780:
      slot = firstTaken ? 6 : 5;
      break;
    case 60781:
      slot = firstTaken ? 8 : 7;
      break;
    default:
      return;
  }
  WarNpcs[size_t(slot - 1)] = npc.NpcNo;
  // A set flag does not force the NPC visible; it keeps what PlaceFromListRecord worked out.
  if (!NpcRuleValues().warFlags[size_t(slot - 1)]) SetNpcVisible(npc, 0);
}

void Twb_NPCManager::LoadMapNpcs() {
  if (NpcManagerIdle() || !Rusk_Event) return;
  const int32_t cell = NpcCellSize(NpcSceneMode());
  const bool warMap = OnWarNpcMap(NpcOwnMap());
  // Cleared before the loop, or slot 1 left from an earlier war map would send the first 60777 to
  // slot 2.
  if (warMap) WarNpcs.fill(0);
  for (int32_t i = 0; i < Rusk_Event->NpcCount; ++i) {
    Twb_NPC* npc = PlaceFromListRecord(i, cell, true);
    if (!npc) continue;
    // Map 8206 names its two traders itself.
    if (SceneCtrl && SceneCtrl->mapNumber == 8206) {
      if (npc->NpcNo == 39003) npc->Name = "对对碰特使";
      if (npc->NpcNo == 39007) npc->Name = "兑换商人";
    }
    ChatterIndex = 0;
    LoadChatter(*npc, Rusk_Event->NpcList[size_t(i)].TalkIds[0]);
    if (warMap) TakeWarSlot(*npc);
    DressStatue(*npc, NpcOwnMap());
    // In the ghost hunt the townsfolk show one of four ghost figures.
    const bool ghostKeeper = npc->NpcNo >= 55001 && npc->NpcNo <= 55004;
    // Pictures 41000 to 41999 are exempt: 41388 / 1000 is 41. Only AltPicture changes, so the
    // normal look survives for drawing outside ghost mode.
    if (NpcRuleValues().ghostMode && !ghostKeeper && npc->AltPicture / 1000 != 41)
      npc->AltPicture = uint16_t(10664 + SharedRandom(4));
  }
  // The event NPCs of these maps swap places at random.
  const int32_t map = NpcOwnMap();
  // Shuffling waits until the loop has placed all the NPCs.
  if (map == 15195) ShuffleEventNpcs(2);
  if (map >= 15462 && map <= 15468) ShuffleEventNpcs(1);
}

void Twb_NPCManager::AddFromEventObject(int32_t index) {
  if (!Rusk_Event || index < 0 || index >= Rusk_Event->NpcCount) return;
  if (NpcManagerIdle()) return;
  // Gives name, place, movement, show window and visibility only; chatter, war slots, statue
  // looks, ghost figures and training counters are set in LoadMapNpcs alone.
  PlaceFromListRecord(index, NpcCellSize(NpcSceneMode()), false);
}

void Twb_NPCManager::UpdateAll() {
  if (NpcManagerIdle()) return;
  // One NPC's failing step costs only his step of this tick.
  for (int32_t i = 0; i < Used; ++i) {
    Twb_NPC* npc = Items[size_t(i)].get();
    if (!npc) continue;
    try {
      npc->Update();
    } catch (const std::exception& failure) {
      WriteErrorLog("NPC " + std::to_string(npc->NpcNo) + " update failed: " + failure.what());
    }
  }
}

int32_t FindNpcIndex(uint16_t npcNo, int32_t map) {
  if (!NpcManager) return -1;
  // The map is compared with the scene's number, not the own man's; -1 skips the test and works
  // without a scene controller.
  if (map != -1 && (!SceneCtrl || map != SceneCtrl->mapNumber)) return -1;
  for (int32_t i = 0; i < NpcManager->Used; ++i) {
    const Twb_NPC* npc = NpcManager->Items[size_t(i)].get();
    if (npc && npc->NpcNo == npcNo) return i;
  }
  return -1;
}

void SetNpcVisible(Twb_NPC& npc, uint8_t visible) {
  npc.Visible = visible;
  // Map 8000 never shows these two.
  const Twb_Man* own = GetOwnMan();
  // Comes after the store so that it overrides a request to show them; code that writes Visible
  // directly bypasses this rule.
  if (own && own->map == 8000 && (npc.NpcNo == 39003 || npc.NpcNo == 39007)) npc.Visible = 0;
}
