// The organisations the client knows: up to 700, each with its 16-bit id and its name.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/globals.h"

struct Twb_Org {
  uint16_t id = 0;  // 0: a free slot
  std::string name;
};

class Twb_OrgManager {
 public:
  static constexpr int32_t kCapacity = 700;

  // The index of the organisation with the id; -1 when none (or for id 0).
  int32_t GetIndexById(uint16_t id) const;
  // Null for an index outside the used slots or a free slot.
  const Twb_Org* GetOrg(int32_t index) const;
  // Keeps the organisation (a known id is renamed) in the first free slot; false when full.
  bool AddOrg(uint16_t id, std::string_view name);
  // Frees the organisation's slot, lowers the count and trims the free slots off the used top.
  void RemoveOrg(uint16_t id);

  int32_t Count() const { return count_; }
  int32_t UsedCount() const { return usedCount_; }

 private:
  std::array<Twb_Org, kCapacity> orgs_{};
  int32_t count_ = 0;
  int32_t usedCount_ = 0;
};

inline Global<Twb_OrgManager> OrgManager;
