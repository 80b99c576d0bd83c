// The organisations the client knows, each with its fifteen ranked members, the owners of the
// territories and the banner pictures shown over their members.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "world/men/managers/id_slots.h"

struct Twb_Organization {
  static constexpr int32_t kPlaces = 15;
  uint16_t id = 0;
  std::string name;                                            // at most 20 bytes
  std::array<std::pair<int32_t, int32_t>, kPlaces> members{};  // (man id, rank)
  int32_t GetMemberRank(int32_t manId) const;                  // -1 when not among the fifteen
};

class Twb_OrgManager {
 public:
  static constexpr int32_t kCapacity = 700;

  // Finds the nine banner pictures.
  Twb_OrgManager();

  int32_t GetIndexById(uint16_t id) const;
  Twb_Organization* GetOrganisation(int32_t index) const;
  // A fresh record for the id, replacing one held before; -1 when full.
  int32_t AddOrganisation(uint16_t id);
  void RemoveOrganisation(uint16_t id);
  // One record of message 68 from the front of the data: 15 member ids (places 1, 2-3, 4-7,
  // 8-15 take ranks 1 to 4) and [length:1][name]. False with nothing read when cut short; an
  // index without a record consumes the record.
  bool ReadOrgRecord(int32_t index, std::string_view& data);
  // The bytes of the record at the front of the data; 0 when it is cut short.
  static size_t OrgRecordSize(std::string_view data);
  // The own role's rank in his organisation; -1 when unknown or not among the fifteen.
  int32_t GetOwnRank(int32_t ownId, uint16_t orgId) const;
  // [sub-code:1][count:1][count ids:2]: territories 1..count, as many whole ids as arrived and
  // at most eight. False when more than eight are listed or the list is cut short.
  bool SetTerritoryOwners(std::string_view data);

  int32_t UsedCount() const { return slots_.UsedCount(); }
  int32_t Count() const { return slots_.Count(); }

  // Entry 0's low byte: the territory chosen for a bid; entries 1..8: the owners of territories
  // 1..8; entry 9 a further owner.
  std::array<uint16_t, 10> territories{};
  std::array<int32_t, 9> pictures{};
  uint16_t firstOrgId = 0;
  // The name a rank request went out for without a player id.
  std::string rankRequestName;

 private:
  IdSlots<Twb_Organization, kCapacity> slots_;
};

// The own role's organisation name; empty when the organisation manager does not know it.
std::string OwnOrganisationName();

inline Global<Twb_OrgManager> OrgManager;

// The founding dialog's check of a typed name: the refusal shown (a forbidden word, a blank
// name, more than 16 bytes), or nothing when the name may be sent. The forbidden word's
// refusal is kForbiddenOrgName, shown in a message box.
inline constexpr char kForbiddenOrgName[] = "请输入正确名称";
const char* OrganisationNameRefusal(std::string_view typed);
