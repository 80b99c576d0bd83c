// Groups and their formations.
#include "world/men/managers/group_manager.h"

#include <algorithm>
#include <bitset>

#include "net/msg_sender.h"
#include "world/men/man_manager.h"
#include "world/men/managers/party_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

// A man walks in one group at a time: joining another takes him out of the one he was in (the
// group he led goes with him), so that no group keeps a link to a man it no longer knows of,
// which would outlive him when he leaves the map.
void LeaveOtherGroup(Twb_Man& man, const Twb_Group* joined) {
  // If the man led his old group, this call destroys it, so the old group must not be used
  // afterwards. Joining the group he is already in does nothing.
  if (man.group && man.group != joined) man.group->RemoveMember(man.Id());
}

// The offsets behind a leader of one facing: for n members, the n offsets from index
// n (n - 1) / 2 on.
struct FormationRow {
  // One to six members need 1 + 2 + 3 + 4 + 5 + 6 = 21 pairs. The single pair for one member is at
  // index 0, the two for two members at 1 and 2, and the six for six members at 15 to 20.
  std::pair<int8_t, int8_t> offsets[21];
};

// Indexed by the leader's facing. A lone member stands at (0, 45) for facing 0 and at (0, -45) for
// the opposite facing 4.
constexpr FormationRow kNormalMapFormation[8] = {
    {{{0, 45},  {-22, 38}, {22, 38}, {-38, 38}, {0, 38},   {38, 38},  {-22, 38},
      {22, 38}, {-22, 75}, {22, 75}, {-22, 38}, {22, 38},  {-38, 75}, {0, 75},
      {38, 75}, {-38, 38}, {0, 38},  {38, 38},  {-38, 75}, {0, 75},   {38, 75}}},
    {{{34, 34}, {15, 35}, {42, 15}, {7, 45},  {30, 30}, {45, 7},  {15, 35},
      {42, 15}, {44, 60}, {70, 40}, {15, 35}, {42, 15}, {36, 74}, {58, 56},
      {75, 33}, {7, 45},  {30, 30}, {45, 7},  {37, 75}, {60, 60}, {74, 38}}},
    {{{45, 0},   {37, 23}, {30, -18}, {44, 24},  {38, -3},  {33, -19}, {38, 22},
      {30, -18}, {73, 25}, {64, -16}, {38, 22},  {30, -18}, {75, 27},  {74, 0},
      {68, -16}, {41, 25}, {38, -3},  {33, -19}, {76, 21},  {74, -6},  {74, -22}}},
    {{{34, -34}, {42, -15}, {15, -23}, {45, -7},  {30, -30}, {7, -45},  {42, -15},
      {15, -35}, {70, -40}, {44, -60}, {42, -16}, {15, -35}, {75, -33}, {59, -55},
      {36, -74}, {45, -7},  {30, -30}, {7, -45},  {75, -38}, {60, -60}, {38, -75}}},
    {{{0, -45},   {22, -38},  {-22, -38}, {38, -38},  {0, -38},   {-38, -38}, {-22, -38},
      {22, -38},  {-22, -75}, {22, -75},  {22, -38},  {-22, -38}, {38, -75},  {0, -75},
      {-38, -75}, {38, -38},  {0, -38},   {-38, -38}, {38, -75},  {0, -78},   {-38, -75}}},
    {{{-34, -34}, {-15, -35}, {-42, -15}, {-7, -45},  {-30, -30}, {-45, -7},  {-42, -15},
      {-15, -35}, {-70, -40}, {-44, -60}, {-15, -35}, {-42, -15}, {-36, -74}, {-59, -55},
      {-75, -33}, {-7, -45},  {-30, -30}, {-45, -7},  {-38, -75}, {-60, -60}, {-75, -38}}},
    {{{-45, 0},   {-30, -18}, {-38, 22},  {-33, -19}, {-38, -3},  {-38, 24},  {-38, 22},
      {-30, -18}, {-71, 25},  {-71, -15}, {-30, -18}, {-38, 22},  {-67, -17}, {-74, 0},
      {-75, 27},  {-33, -23}, {-38, -3},  {-41, 25},  {-74, -22}, {-74, -6},  {-76, 22}}},
    {{{-34, 34}, {-42, 15}, {-15, 35}, {-45, 7},  {-30, 30}, {-7, 45},  {-42, 15},
      {-15, 35}, {-70, 40}, {-44, 60}, {-42, 15}, {-15, 35}, {-75, 33}, {-59, 55},
      {-36, 74}, {-45, 7},  {-30, 30}, {-7, 45},  {-75, 38}, {-60, 60}, {-38, 75}}},
};
// Laid out like the table above but spaced wider: a lone member behind facing 0 is 60 away instead
// of 45. The largest offset is 105, which still fits the signed byte of a pair.
constexpr FormationRow kSceneMapFormation[8] = {
    {{{0, 60},   {-30, 50},  {30, 50},  {-50, 50}, {0, 50},    {50, 50},   {-30, 50},
      {30, 50},  {-30, 100}, {30, 100}, {-30, 50}, {30, 50},   {-50, 100}, {0, 100},
      {50, 100}, {-50, 50},  {0, 50},   {50, 50},  {-50, 100}, {0, 100},   {50, 100}}},
    {{{45, 45}, {20, 46}, {56, 20}, {10, 60}, {40, 40},  {60, 10}, {20, 46},
      {56, 20}, {58, 80}, {94, 54}, {20, 46}, {56, 20},  {48, 94}, {78, 74},
      {98, 44}, {10, 60}, {40, 40}, {60, 10}, {50, 100}, {80, 80}, {100, 50}}},
    {{{60, 0},   {50, 30}, {40, -24}, {55, 33},  {50, -4},  {44, -26}, {50, 30},
      {40, -24}, {95, 33}, {85, -21}, {50, 30},  {40, -24}, {100, 36}, {95, -1},
      {89, -23}, {55, 33}, {50, -4},  {44, -26}, {105, 29}, {100, -8}, {94, -30}}},
    {{{45, -45}, {56, -20}, {20, -46}, {60, -10}, {40, -40},  {10, -60}, {56, -20},
      {20, -46}, {94, -54}, {58, -80}, {56, -20}, {20, -46},  {98, -44}, {78, -74},
      {48, -94}, {60, -10}, {40, -40}, {10, -60}, {100, -50}, {80, -80}, {50, -100}}},
    {{{0, -60},    {30, -50},   {-30, -50}, {50, -50},  {0, -50},   {-50, -50}, {-30, -50},
      {30, -50},   {-30, -100}, {30, -100}, {30, -50},  {-30, -50}, {50, -100}, {0, -100},
      {-50, -100}, {50, -50},   {0, -50},   {-50, -50}, {50, -100}, {0, -100},  {-50, -100}}},
    {{{-45, -45}, {-20, -46}, {-56, -20}, {-10, -60}, {-40, -40},  {-60, -10}, {-56, -20},
      {-20, -46}, {-94, -54}, {-58, -80}, {-20, -46}, {-56, -20},  {-48, -94}, {-78, -74},
      {-98, -44}, {-10, -60}, {-40, -40}, {-60, -10}, {-50, -100}, {-80, -80}, {-100, -50}}},
    {{{-60, 0},   {-40, -24}, {-50, 30},  {-44, -26}, {-50, -4},  {-55, 33},  {-50, 30},
      {-40, -24}, {-95, 33},  {-85, -21}, {-40, -24}, {-50, 30},  {-89, -23}, {-95, -1},
      {-100, 36}, {-44, -26}, {-50, -4},  {-55, 33},  {-94, -30}, {-100, -8}, {-105, 29}}},
    {{{-45, 45}, {-56, 20}, {-20, 46}, {-60, 10}, {-40, 40},  {-10, 60}, {-56, 20},
      {-20, 46}, {-94, 54}, {-58, 80}, {-56, 20}, {-20, 46},  {-98, 44}, {-78, 74},
      {-48, 94}, {-60, 10}, {-40, 40}, {-10, 60}, {-100, 50}, {-80, 80}, {-50, 100}}},
};

// Where the members stand around a leader placed on a spot, by member index.
constexpr std::pair<int8_t, int8_t> kScatter[Twb_Group::kMaxMembers] = {{8, 0},   {-8, 0}, {4, 6},
                                                                        {-4, -6}, {-4, 6}, {4, -6}};

// The formation tables by the scene mode they belong to; any other value has no offsets.
constexpr uint8_t kSceneMapTable = 1, kNoTable = 255;

// Without a scene controller this gives 0, which selects the normal map's formation.
uint8_t CurrentSceneMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}

}  // namespace

std::pair<int32_t, int32_t> Twb_Group::FormationOffset(uint8_t mode, uint8_t facing, int32_t n,
                                                       int32_t i) {
  // Any other mode, or an index out of range, gives no offset, so the member is sent to the
  // leader's own target. WalkToOnLayout relies on this when it passes kNoTable.
  if ((mode != 0 && mode != 1) || facing > 7 || n < 1 || n > kMaxMembers || i < 0 || i >= n)
    return {0, 0};
  const FormationRow& row = mode == 0 ? kNormalMapFormation[facing] : kSceneMapFormation[facing];
  // The layouts for fewer members fill the n (n - 1) / 2 pairs before this one. Member 1 of 3
  // reads index 3 + 1 = 4, which is (0, 38) on the normal map at facing 0.
  const auto& [dx, dy] = row.offsets[n * (n - 1) / 2 + i];
  return {dx, dy};
}

Twb_Group::Twb_Group(std::string groupName, int32_t leaderId)
    : name(std::move(groupName)), id(leaderId) {
  // The group can end up without a leader, here or when no man is found below; the walking methods
  // and the destructor check for that.
  if (!ManManager) return;
  int32_t index = ManManager->GetIndexById(leaderId);
  if (index < 0) index = ManManager->AddMan(leaderId);
  leader = ManManager->GetMan(index);
  if (!leader) return;
  // Has to come before the links are set: leaving another group clears the man's group and
  // groupId, which would wipe the new values.
  LeaveOtherGroup(*leader, this);
  leader->group = this;
  leader->groupLeader = 1;
  leader->groupId = leaderId;
}

Twb_Group::~Twb_Group() {
  // Unlinks the men so that none of them points at a freed group. The men must therefore still
  // exist when a group is destroyed.
  if (leader) {
    leader->groupId = 0;
    leader->groupLeader = 0;
    leader->group = nullptr;
  }
  for (int32_t i = 0; i < count; ++i) members[size_t(i)]->group = nullptr;
}

void Twb_Group::AddMember(Twb_Man* man) {
  if (!man || count >= kMaxMembers) return;
  // Only the first count entries are in use; the rest are null.
  if (std::find(members.begin(), members.begin() + count, man) != members.begin() + count) return;
  // Leaving comes first because it resets the man's group links, and for the own man it also
  // clears ownGroup. The lines below then set all of these for the new group.
  LeaveOtherGroup(*man, this);
  members[size_t(count++)] = man;
  man->group = this;
  man->groupId = id;
  if (man->IsOwnMan() && GroupManager) GroupManager->ownGroup = this;
}

void Twb_Group::RemoveMember(int32_t manId) {
  for (int32_t i = 0; i < count; ++i) {
    Twb_Man* m = members[size_t(i)];
    if (m->Id() != manId) continue;
    m->group = nullptr;
    m->groupId = 0;
    // Closes the gap and keeps the others in order, since a member's index decides his place in
    // the formation. With 4 members, removing index 1 moves 2 and 3 down to 1 and 2, and slot 3
    // becomes null.
    std::copy(members.begin() + i + 1, members.begin() + count, members.begin() + i);
    members[size_t(--count)] = nullptr;
    break;
  }
  if (!GroupManager) return;
  // The leader is held apart from the members, so his id normally passes the loop without a match
  // and is handled here.
  if (manId == id) {
    // This object is gone once the call returns, so no member may be touched after it, and callers
    // must drop their pointer to the group as well.
    GroupManager->RemoveGroup(id);  // frees this group
  } else if (ManManager && ManManager->ownMan && manId == ManManager->ownMan->Id()) {
    GroupManager->ownGroup = nullptr;
  }
}

// Reads the leader without a check, so callers test for one first. They also call StartLeg
// beforehand, because the places are built from the leader's target and facing as they stand now.
// The settle function receives each place by reference and may move it before it is sent.
template <typename Settle>
void Twb_Group::SendFormation(uint8_t table, Settle settle) const {
  if (count <= 0 || count > kMaxMembers) return;
  std::vector<GroupMemberPlace> places;
  for (int32_t i = 0; i < count; ++i) {
    const auto [dx, dy] = FormationOffset(table, leader->facing, count, i);
    // Clamped before the cast, which would otherwise wrap: a target x of 20 with an offset of -38
    // gives -18, sent as 0 and not as 65518.
    uint16_t tx = uint16_t(std::clamp(leader->targetX + dx, 0, 65535));
    uint16_t ty = uint16_t(std::clamp(leader->targetY + dy, 0, 65535));
    // Runs in member order, so an earlier member has first choice where settling a place reserves
    // it.
    settle(tx, ty);
    places.push_back({members[size_t(i)]->Id(), tx, ty});
  }
  if (MsgSender) MsgSender->SendGroupMove(places);
}

void Twb_Group::WalkTo(int32_t x, int32_t y) {
  if (!leader) return;
  leader->StartLeg(x, y);
  // The grid is built anew for each walk order, before the function below claims cells for the
  // members.
  if (MapCtrl) MapCtrl->BuildSpotGridAroundOwnMan();
  // Members earlier in the list take the nearer free cells.
  SendFormation(CurrentSceneMode(), [](uint16_t& tx, uint16_t& ty) {
    if (MapCtrl) MapCtrl->ClaimFreeSpot(tx, ty, 50);
  });
}

void Twb_Group::WalkToOnLayout(int32_t x, int32_t y) {
  if (!leader) return;
  leader->StartLeg(x, y);
  const uint8_t mode = CurrentSceneMode();
  // Both layouts walk in the scene map's formation; other modes add no offset.
  const uint8_t table = mode == 6 || mode == 8 ? kSceneMapTable : kNoTable;
  // Taken after StartLeg and copied into the function below, so each member's place is settled
  // from the same starting point.
  const int32_t fromX = leader->targetX, fromY = leader->targetY;
  SendFormation(table, [fromX, fromY](uint16_t& tx, uint16_t& ty) {
    // A place the small layout search cannot settle is sent as it is.
    if (MapCtrl) MapCtrl->PlaceInLayout(tx, ty, fromX, fromY);
  });
}

// The offsets depend only on the member's index, not on the facing or the group's size. Around
// (500, 300) member 0 gets (508, 300) and member 2 gets (504, 306). The leader himself is not in
// the list.
std::vector<GroupMemberPlace> Twb_Group::ScatteredAround(int32_t x, int32_t y) const {
  std::vector<GroupMemberPlace> places;
  for (int32_t i = 0; i < count; ++i)
    places.push_back({members[size_t(i)]->Id(), x + kScatter[i].first, y + kScatter[i].second});
  return places;
}

void Twb_Group::FollowChangeScene(uint16_t map, int32_t x, int32_t y, uint8_t facing) {
  // A group of only a leader sends nothing.
  if (count > 0 && MsgSender) MsgSender->SendGroupSceneChange(map, facing, ScatteredAround(x, y));
}

void Twb_Group::SendPlace(int32_t x, int32_t y, uint8_t facing) {
  if (count > 0 && MsgSender) MsgSender->SendGroupPosition(x, y, facing, ScatteredAround(x, y));
}

int32_t Twb_GroupManager::FindFreeSlot() const {
  // Equal counts mean there is no hole, which saves the scan. The result can be kCapacity when all
  // slots are taken, so AddGroup checks it before using it.
  if (liveCount_ == usedLength_) return usedLength_;
  for (int32_t i = 0; i < usedLength_; ++i)
    if (!slots_[size_t(i)]) return i;
  return usedLength_;
}

Twb_Group* Twb_GroupManager::GetGroup(int32_t index) const {
  // Accepts the -1 of IndexOfGroup, which lets FindGroup pass the result straight on. An emptied
  // slot inside the range also gives null.
  if (index < 0 || index >= usedLength_) return nullptr;
  return slots_[size_t(index)].get();
}

// If the leader already has a group it is returned unchanged, and the name passed in is not used.
int32_t Twb_GroupManager::AddGroup(int32_t leaderId, const std::string& name) {
  // A leader leads one group: a second creation would leave his links to the first dangling.
  if (const int32_t existing = IndexOfGroup(leaderId); existing >= 0) return existing;
  const int32_t slot = FindFreeSlot();
  if (slot >= kCapacity) return -1;
  if (slot == usedLength_) ++usedLength_;
  ++liveCount_;
  slots_[size_t(slot)] = std::make_unique<Twb_Group>(name, leaderId);
  // Set after the construction, because the constructor may take the own man out of a former
  // group, and RemoveMember clears ownGroup when it does.
  if (ManManager && ManManager->ownMan && leaderId == ManManager->ownMan->Id())
    ownGroup = slots_[size_t(slot)].get();
  return slot;
}

int32_t Twb_GroupManager::AddMemberToGroup(int32_t leaderId, Twb_Man* man) {
  const int32_t index = IndexOfGroup(leaderId);
  if (index < 0) return -1;
  Twb_Group& group = *slots_[size_t(index)];
  // Tested here because AddMember ignores a full group silently. A man who is already in a full
  // group gets -1 as well.
  if (group.count >= Twb_Group::kMaxMembers) return -1;
  // May free another group that this man led, but never this one, so the reference stays valid.
  group.AddMember(man);
  if (man && man->IsOwnMan()) ownGroup = &group;
  return index;
}

void Twb_GroupManager::RemoveGroup(int32_t leaderId) {
  const int32_t index = IndexOfGroup(leaderId);
  if (index < 0) return;
  --liveCount_;
  // Cleared before the reset so that ownGroup never points at a freed group.
  if (ownGroup == slots_[size_t(index)].get()) ownGroup = nullptr;
  // usedLength_ stays as it is; liveCount_ is now below it, so FindFreeSlot looks for the hole and
  // reuses it.
  slots_[size_t(index)].reset();
}

Twb_Group* Twb_GroupManager::FindGroup(int32_t leaderId) const {
  return GetGroup(IndexOfGroup(leaderId));
}

int32_t Twb_GroupManager::IndexOfGroup(int32_t leaderId) const {
  for (int32_t i = 0; i < usedLength_; ++i)
    if (slots_[size_t(i)] && slots_[size_t(i)]->id == leaderId) return i;
  return -1;
}

// Groups that exist already are kept, since AddGroup returns the one a leader has. The first man
// met from a party creates its group, and later ones join it by the leader's id.
void Twb_GroupManager::RebuildFromParties() {
  if (!ManManager || !PartyManager) return;
  std::bitset<Twb_PartyManager::kCapacity> seen;
  // The bound is read again on each pass, as AddGroup can add a man for a leader who is not on the
  // map yet.
  for (int32_t i = 0; i < ManManager->UsedCount(); ++i) {
    Twb_Man* man = ManManager->GetMan(i);
    if (!man || !man->player || man->player->partyId == 0) continue;
    const int32_t p = PartyManager->GetIndexById(uint16_t(man->player->partyId));
    const Twb_Party* party = PartyManager->GetParty(p);
    // Stands before p is used as an index into seen, so an unknown party is skipped first.
    if (!party) continue;
    const int32_t leaderId = party->leader ? party->leader->id : 0;
    if (!seen[size_t(p)]) {
      seen[size_t(p)] = true;
      const int32_t slot = AddGroup(leaderId, party->name);
      // The leader is linked by the group's constructor, so only other men go into the member
      // list. A slot of -1 means there was no room for the group.
      if (man->Id() != leaderId && slot >= 0) slots_[size_t(slot)]->AddMember(man);
    } else if (man->Id() != leaderId) {
      AddMemberToGroup(leaderId, man);
    }
  }
  // Taken from the own man's link at the end, which covers him both as leader and as member,
  // whatever the joins above did to ownGroup.
  ownGroup = ManManager->ownMan ? ManManager->ownMan->group : nullptr;
}

void Twb_GroupManager::Clear() {
  // Each group's destructor writes to its men, so this has to run before the men are freed.
  for (auto& slot : slots_) slot.reset();
  liveCount_ = usedLength_ = 0;
  ownGroup = nullptr;
}
