/*
 * Finds NPCs in the manager's slots and applies the race's changes to them. The three Find methods
 * share one scan, FirstNpcWhere, and answer a slot index or -1. The flag updates turn a state into
 * a picture and reach the NPC through RaceFlagNpc, which looks it up afresh on each call and gives
 * null when there is no manager or no such flag. MoveRaceNpc uses the same searches to add or
 * remove copies and keeps CopyCount in step.
 */
#include "world/men/managers/npc_race.h"

#include <iterator>

#include "world/men/managers/npc.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/rank_union.h"

namespace {

constexpr uint16_t kRaceRankFlag = 37;
constexpr size_t kRaceCopyNameBytes = 20;

// The state pictures of a flag: state 2 and state 1.
struct RaceFlagPictures {
  uint16_t objectId, state2, state1;
};
// The order matters: entry i belongs to the i-th state passed to UpdateRaceFlagNpcs.
constexpr RaceFlagPictures kRaceFlagStates[] = {
    {38, 41388, 41385}, {39, 41389, 41386}, {36, 41390, 41387}};
constexpr RaceFlagPictures kRaceRankFlagPictures = {kRaceRankFlag, 41390, 41387};

template <class Match>
int32_t FirstNpcWhere(const Twb_NPCManager& manager, Match match) {
  // Slots may be empty, hence the null test. The scan stops at the first match, which lets
  // FindNthOfKind count inside its predicate.
  for (int32_t i = 0; i < manager.Used; ++i) {
    const Twb_NPC* npc = manager.Items[size_t(i)].get();
    if (npc && match(*npc)) return i;
  }
  return -1;
}

Twb_NPC* RaceFlagNpc(uint16_t objectId) {
  if (!NpcManager) return nullptr;
  const int32_t slot = NpcManager->FindByKind(kRaceFlagNpc, objectId);
  return slot >= 0 ? NpcManager->Items[size_t(slot)].get() : nullptr;
}

}  // namespace

int32_t Twb_NPCManager::FindNthOfKind(uint16_t npcNo, int32_t n) const {
  if (n <= 0) return -1;
  int32_t seen = 0;
  return FirstNpcWhere(*this,
                       [&](const Twb_NPC& npc) { return npc.NpcNo == npcNo && ++seen == n; });
}

int32_t Twb_NPCManager::FindByKind(uint16_t npcNo, int32_t objectId) const {
  return FirstNpcWhere(*this, [&](const Twb_NPC& npc) {
    // An objectId of -1 accepts any object of that number.
    return npc.NpcNo == npcNo && (objectId == -1 || npc.ObjectId == objectId);
  });
}

int32_t Twb_NPCManager::FindByKindAndPlace(uint16_t npcNo, int32_t x, int32_t y) const {
  return FirstNpcWhere(*this, [&](const Twb_NPC& npc) {
    // Compares the home position, not the current one, so an NPC that has walked off is still
    // found.
    return npc.NpcNo == npcNo && npc.HomeX == x && npc.HomeY == y;
  });
}

void SetRaceNpcPicture(uint16_t objectId, uint16_t picture) {
  if (picture == 0) return;
  if (Twb_NPC* flag = RaceFlagNpc(objectId)) flag->Picture = picture;
}

void SetRaceNpcPicture2(uint16_t objectId, uint16_t picture, uint8_t keep) {
  // Tested before `keep`, so a picture of 0 does not bring back the neutral picture either.
  if (picture == 0) return;
  Twb_NPC* flag = RaceFlagNpc(objectId);
  if (!flag) return;
  flag->Picture = keep == 0 ? kNeutralFlagPicture : picture;
}

void UpdateRaceFlagNpcs(uint8_t state1, uint8_t state2, uint8_t state3) {
  const uint8_t states[] = {state1, state2, state3};
  for (size_t i = 0; i < std::size(kRaceFlagStates); ++i) {
    const RaceFlagPictures& flag = kRaceFlagStates[i];
    const uint16_t picture = states[i] == 2   ? flag.state2
                             : states[i] == 1 ? flag.state1
                                              : kNeutralFlagPicture;
    SetRaceNpcPicture(flag.objectId, picture);
  }
}

void UpdateRankUnionNpc() {
  if (!RankUnion) return;
  Twb_RankUnion& rank = *RankUnion;
  if (rank.Kind == 2 || rank.Kind == 1) {
    rank.StatuePicture =
        rank.Kind == 2 ? kRaceRankFlagPictures.state2 : kRaceRankFlagPictures.state1;
    SetRaceNpcPicture(kRaceRankFlag, rank.StatuePicture);
    return;
  }
  // StatuePicture remembers that a ranking picture was set. Its value only gets past the zero test
  // here, as keep 0 puts up the neutral picture; clearing it afterwards makes later calls do
  // nothing until a kind of 1 or 2 returns.
  if (rank.StatuePicture != 0) SetRaceNpcPicture2(kRaceRankFlag, rank.StatuePicture, 0);
  rank.StatuePicture = 0;
}

void MoveRaceNpc(Twb_NPCManager& manager, uint16_t npcNo, int32_t x, uint8_t kind, int32_t y) {
  if (kind == 2) {
    const int32_t slot = manager.FindByKindAndPlace(npcNo, x, y);
    // Nothing found means nothing removed, so the count stays as it is.
    if (slot < 0) return;
    manager.RemoveAt(slot);
    --manager.CopyCount;
    return;
  }
  if (kind != 1) return;
  const int32_t sourceSlot = manager.FindByKind(npcNo, -1);
  if (sourceSlot < 0) return;
  const Twb_NPC& source = *manager.Items[size_t(sourceSlot)];
  const int32_t slot = manager.AddNpc(source.ObjectId, source.NpcNo);
  if (slot >= 0) {
    const Twb_NPC& from = source;  // the manager fills an empty slot; the source stays put
    Twb_NPC& copy = *manager.Items[size_t(slot)];
    copy.Name = from.Name.substr(0, kRaceCopyNameBytes);
    // Home, start, target and point B all coincide, so a copy of move kind 1 stays on its spot,
    // while kinds 2 to 5 roam around it.
    copy.X = copy.HomeX = copy.StartX = copy.TargetX = copy.PointBX = x;
    copy.Y = copy.HomeY = copy.StartY = copy.TargetY = copy.PointBY = y;
    copy.Facing = from.Facing;
    copy.MoveKind = from.MoveKind;
    // The hour window goes along, so the rules that read it treat the copy like its source.
    copy.ShowFrom = from.ShowFrom;
    copy.ShowUntil = from.ShowUntil;
    SetNpcVisible(copy, 1);
  }
  ++manager.CopyCount;
}
