/*
 * Maintains the parties' member lists and keeps the players' party ids in step when someone leaves
 * or a party goes. Parties point to player records they do not own, so removing a party only
 * resets the ids in them.
 */
#include "world/men/managers/party_manager.h"

#include "world/men/managers/player_manager.h"

void Twb_Party::SetHead(Twb_Player* leaderRecord, std::string_view partyName) {
  leader = leaderRecord;
  name = partyName;
}

void Twb_Party::AddMember(Twb_Player* player) {
  // The count is also the next free place, so a full party must stop here or the write would pass
  // the array's end.
  if (memberCount >= kMaxMembers) return;
  members[memberCount++] = player;
}

int32_t Twb_Party::RemoveMember(int32_t playerId) {
  for (int32_t i = 0; i < memberCount; ++i) {
    if (!members[size_t(i)] || members[size_t(i)]->id != playerId) continue;
    members[size_t(i)]->partyId = 0;
    // Closes the gap in order: A, B, C without B becomes A, C, null with a count of 2, so used
    // places stay at the front.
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
  return slots_.IndexOf(id);
}

Twb_Party* Twb_PartyManager::GetParty(int32_t index) const {
  return slots_.At(index);
}

int32_t Twb_PartyManager::AddParty(uint16_t id) {
  // The old party's members leave it, and the new one takes the first free slot.
  RemoveParty(id);
  return slots_.Add(id);
}

void Twb_PartyManager::RemoveParty(uint16_t id) {
  // The members are released first, while the party's record can still be reached through its
  // slot.
  if (Twb_Party* party = slots_.At(slots_.IndexOf(id))) party->ClearMemberParties();
  slots_.Remove(id);
}
