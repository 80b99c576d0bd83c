/*
 * Keeps other owners' arts in blocks made on first store; Store checks both ranges before
 * indexing, so owner 200 with record 10003 lands in block 199 at index 2, while Records answers
 * bad input with an empty span.
 */
#include "world/skills/owner_arts.h"

#include <string>

#include "base/errors.h"

void OwnerArtLists::Store(int32_t owner, int32_t number, const SelfMadeArtRec& record) {
  if (owner < 1 || owner > kOwners || number < kFirstRecord || number > kLastRecord) {
    throw RangeError("self-created art of owner " + std::to_string(owner) + ", record " +
                     std::to_string(number));
  }
  std::unique_ptr<OwnerRecords>& records = owners_[size_t(owner - 1)];
  if (!records) records = std::make_unique<OwnerRecords>();
  (*records)[size_t(number - kFirstRecord)] = record;
}

std::span<const SelfMadeArtRec> OwnerArtLists::Records(int32_t owner) const {
  if (owner < 1 || owner > kOwners || !owners_[size_t(owner - 1)]) return {};
  return *owners_[size_t(owner - 1)];
}
