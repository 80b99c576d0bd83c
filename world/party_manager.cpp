/*
 * Keeps parties in a slot table and clears players' partyId when they are removed or their party
 * goes. A party only points at its players, while the manager owns the parties. usedCount_ ends
 * just past the last filled slot and count_ counts the live parties, so a difference means gaps.
 */
#include "world/party_manager.h"

#include "world/player_manager.h"

void Twb_Party::SetHead(Twb_Player* leaderRecord, std::string_view partyName) {
  leader = leaderRecord;
  name = partyName;
}

void Twb_Party::AddMember(Twb_Player* player) {
  if (memberCount >= kMaxMembers) return;
  members[memberCount++] = player;
}

int32_t Twb_Party::RemoveMember(int32_t playerId) {
  for (int32_t i = 0; i < memberCount; ++i) {
    if (!members[size_t(i)] || members[size_t(i)]->id != playerId) continue;
    members[size_t(i)]->partyId = 0;
    // Moving the later members down keeps their order and leaves no hole: A, B, C without A
    // becomes B, C.
    for (int32_t k = i; k + 1 < memberCount; ++k) members[size_t(k)] = members[size_t(k + 1)];
    members[size_t(--memberCount)] = nullptr;
    break;
  }
  return memberCount;
}

void Twb_Party::ClearMemberParties() {
  if (leader) leader->partyId = 0;
  for (int32_t i = 0; i < memberCount; ++i)
    if (members[size_t(i)]) members[size_t(i)]->partyId = 0;
}

int32_t Twb_PartyManager::GetIndexById(uint16_t id) const {
  for (int32_t i = 0; i < usedCount_; ++i)
    if (slots_[size_t(i)] && slots_[size_t(i)]->id == id) return i;
  return -1;
}

Twb_Party* Twb_PartyManager::GetParty(int32_t index) const {
  if (index < 0 || index >= usedCount_) return nullptr;
  return slots_[size_t(index)].get();
}

int32_t Twb_PartyManager::AddParty(uint16_t id) {
  RemoveParty(id);
  int32_t slot = usedCount_;
  // Unequal counts prove a gap below usedCount_, so the scan ends: with slots 0 and 2 filled, the
  // new party takes slot 1.
  if (count_ != usedCount_) {
    slot = 0;
    while (slots_[size_t(slot)]) ++slot;
  } else if (usedCount_ == kCapacity) {
    return -1;
  } else {
    ++usedCount_;
  }
  slots_[size_t(slot)] = std::make_unique<Twb_Party>(id);
  ++count_;
  return slot;
}

void Twb_PartyManager::RemoveParty(uint16_t id) {
  const int32_t index = GetIndexById(id);
  if (index < 0) return;
  // Must precede the reset, which destroys the member list this walks.
  slots_[size_t(index)]->ClearMemberParties();
  slots_[size_t(index)].reset();
  --count_;
  while (usedCount_ > 0 && !slots_[size_t(usedCount_ - 1)]) --usedCount_;
}
