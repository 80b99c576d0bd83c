/*
 * Stores organisations in an array where id 0 marks a free slot; usedCount_ bounds the searches
 * and count_ tells how many slots are filled, so the two differ when gaps remain.
 */
#include "world/org_manager.h"

int32_t Twb_OrgManager::GetIndexById(uint16_t id) const {
  if (id == 0) return -1;
  for (int32_t i = 0; i < usedCount_; ++i) {
    if (orgs_[i].id == id) return i;
  }
  return -1;
}

const Twb_Org* Twb_OrgManager::GetOrg(int32_t index) const {
  if (index < 0 || index >= usedCount_ || orgs_[index].id == 0) return nullptr;
  return &orgs_[index];
}

bool Twb_OrgManager::AddOrg(uint16_t id, std::string_view name) {
  if (id == 0) return false;
  int32_t index = GetIndexById(id);
  if (index < 0) {
    // The lowest gap is reused: with slots 0 and 2 filled, a new organisation gets slot 1 and
    // usedCount_ stays 3.
    for (index = 0; index < kCapacity && orgs_[index].id != 0; ++index) {
    }
    if (index == kCapacity) return false;
    ++count_;
    if (index >= usedCount_) usedCount_ = index + 1;
  }
  orgs_[index] = {id, std::string(name)};
  return true;
}

void Twb_OrgManager::RemoveOrg(uint16_t id) {
  const int32_t index = GetIndexById(id);
  if (index < 0) return;
  orgs_[index] = {};
  --count_;
  while (usedCount_ > 0 && orgs_[usedCount_ - 1].id == 0) --usedCount_;
}
