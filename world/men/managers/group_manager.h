// Groups: the map-side picture of a party, its leader and up to six members as men of the
// current scene, so that a party walks together. When the own man leads, his walk sends every
// member a place in formation behind his target; his stops and scene changes send their places
// around him.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "net/group_member_place.h"
// The groups point at the character manager's men: its global is defined first in every unit,
// so it registers first and the registry frees the groups before the men.
#include "world/men/man_manager.h"

class Twb_Man;

class Twb_Group {
 public:
  static constexpr int32_t kMaxMembers = 6;

  // Finds the leader's man (added when missing) and marks him as leading this group.
  Twb_Group(std::string groupName, int32_t leaderId);
  // The leader's and the members' links go.
  ~Twb_Group();
  Twb_Group(const Twb_Group&) = delete;
  Twb_Group& operator=(const Twb_Group&) = delete;

  // Ignored for a seventh member or one already in.
  void AddMember(Twb_Man* man);
  // The member with the id leaves; the leader's id removes the whole group (this object too).
  void RemoveMember(int32_t manId);
  // The leader's leg to (x, y); every member's target in formation behind it goes to the server.
  void WalkTo(int32_t x, int32_t y);
  // The same on the zone and home layouts: the scene map's formation, each member's place moved
  // to a layout cell reachable from the leader's target instead of a reserved standing cell.
  void WalkToOnLayout(int32_t x, int32_t y);
  // The members' places around the leader's new place in another scene, or where he was placed.
  void FollowChangeScene(uint16_t map, int32_t x, int32_t y, uint8_t facing);
  void SendPlace(int32_t x, int32_t y, uint8_t facing);

  // The formation offset of member i of n behind a leader facing that way, by scene mode.
  static std::pair<int32_t, int32_t> FormationOffset(uint8_t mode, uint8_t facing, int32_t n,
                                                     int32_t i);

  std::string name;
  int32_t id;  // the leader's man id
  Twb_Man* leader = nullptr;
  int32_t count = 0;
  std::array<Twb_Man*, kMaxMembers> members{};

 private:
  std::vector<GroupMemberPlace> ScatteredAround(int32_t x, int32_t y) const;
  // The members' places in the formation of `table` behind the leader's target, each settled
  // by `settle`, sent as one group move; nothing without members.
  template <typename Settle>
  void SendFormation(uint8_t table, Settle settle) const;
};

class Twb_GroupManager {
 public:
  static constexpr int32_t kCapacity = 2800;

  int32_t FindFreeSlot() const;
  Twb_Group* GetGroup(int32_t index) const;
  // The slot of the leader's group: the one he leads already, else a new one; -1 when full.
  int32_t AddGroup(int32_t leaderId, const std::string& name);
  // The slot of the group; -1 for an unknown leader or a full group.
  int32_t AddMemberToGroup(int32_t leaderId, Twb_Man* man);
  void RemoveGroup(int32_t leaderId);
  Twb_Group* FindGroup(int32_t leaderId) const;
  int32_t IndexOfGroup(int32_t leaderId) const;
  // Groups for the parties of the men on the map, from the party list.
  void RebuildFromParties();
  void Clear();

  int32_t LiveCount() const { return liveCount_; }
  int32_t UsedLength() const { return usedLength_; }

  Twb_Group* ownGroup = nullptr;

 private:
  int32_t liveCount_ = 0;
  int32_t usedLength_ = 0;
  std::array<std::unique_ptr<Twb_Group>, kCapacity> slots_;
};

inline Global<Twb_GroupManager> GroupManager;
