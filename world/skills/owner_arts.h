// The self-created arts of other owners (owner numbers 1-200), 2,400 records each under the
// record numbers 10001-12400; a record with id 0 is empty. An owner's records are allocated when
// the first of them is stored.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "world/skills/self_made_art.h"

class OwnerArtLists {
 public:
  static constexpr int32_t kOwners = 200;
  static constexpr int32_t kFirstRecord = 10001, kLastRecord = 12400;
  static constexpr size_t kRecords = size_t(kLastRecord - kFirstRecord + 1);

  // RangeError for an owner outside 1-200 or a record number outside 10001-12400.
  void Store(int32_t owner, int32_t number, const SelfMadeArtRec& record);
  // The owner's records by record number; empty for an owner outside 1-200 or one with none
  // stored.
  std::span<const SelfMadeArtRec> Records(int32_t owner) const;

 private:
  using OwnerRecords = std::array<SelfMadeArtRec, kRecords>;
  std::array<std::unique_ptr<OwnerRecords>, kOwners> owners_;
};
