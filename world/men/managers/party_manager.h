// The parties the client has heard of: an id, a name, a leader and up to six members, as player
// records (not owned). The group code finds a party's leader and name here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "world/men/managers/id_slots.h"

struct Twb_Player;

class Twb_Party {
 public:
  static constexpr int32_t kMaxMembers = 6;
  static constexpr size_t kNameBytes = 20;

  void SetHead(Twb_Player* leaderRecord, std::string_view partyName);
  // Ignored once six members are in.
  void AddMember(Twb_Player* player);
  // The member leaves (his party id 0) and the later ones move up; the new member count.
  int32_t RemoveMember(int32_t playerId);
  // The leader's and every member's party id become 0.
  void ClearMemberParties();

  uint16_t id = 0;
  std::string name;
  Twb_Player* leader = nullptr;
  std::array<Twb_Player*, kMaxMembers> members{};
  uint8_t memberCount = 0;
};

class Twb_PartyManager {
 public:
  static constexpr int32_t kCapacity = 2000;

  // -1 when none.
  int32_t GetIndexById(uint16_t id) const;
  Twb_Party* GetParty(int32_t index) const;
  // A fresh record for the id, replacing one held before; -1 when all slots hold parties.
  int32_t AddParty(uint16_t id);
  void RemoveParty(uint16_t id);

  int32_t UsedCount() const { return slots_.UsedCount(); }
  int32_t Count() const { return slots_.Count(); }

 private:
  IdSlots<Twb_Party, kCapacity> slots_;
};

inline Global<Twb_PartyManager> PartyManager;
