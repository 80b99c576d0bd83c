/*
 * Resolves the chosen withdrawal entry and creates the list's holder on first demand.
 */
#include "world/scene/store_states.h"

StrongBoxEntry* StrongBoxRecords::Chosen() {
  // An index left past the end of a shortened list also counts as no choice.
  if (chosenEntry < 0 || size_t(chosenEntry) >= entries.size()) return nullptr;
  return &entries[size_t(chosenEntry)];
}

StrongBoxRecords& StrongBoxValues() {
  return StrongBoxList ? *StrongBoxList : StrongBoxList.Create();
}
