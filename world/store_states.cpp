/*
 * Finds the strongbox entry behind a 1-based choice and ends porter hires, keeping hasStrongBox
 * and servantHired.
 */
#include "world/store_states.h"

StrongBoxEntry* StrongBoxRecords::Chosen() {
  if (choice < 1 || size_t(choice) > entries.size()) return nullptr;
  return &entries[size_t(choice - 1)];
}

void PorterState::Clear() {
  hire = 0;
  stamp = 0;
  items = {};
}
