#include "handlers/core/login_tables.h"

#include "handlers/core/state_notice.h"
#include "handlers/families/estate/headquarters_handler.h"
#include "handlers/families/family_state.h"
#include "handlers/families/master_state.h"
#include "handlers/families/race/race_family_state.h"
#include "handlers/families/resource_state.h"

namespace {

// Emptied in place: windows may hold a reference to a table for the program's run.
template <typename T>
void Empty(Global<T>& holder) {
  if (holder) *holder = T{};
}

}  // namespace

void ClearLoginTables() {
  if (FamilyStateHolder) {
    const bool warned = FamilyStateHolder->freePkNoticeShown;
    *FamilyStateHolder = FamilyState{};
    FamilyStateHolder->freePkNoticeShown = warned;
  }
  Empty(MasterStateHolder);
  Empty(RaceFamilyStateHolder);
  Empty(ResourceStateHolder);
  Empty(CabinetStateHolder);
  Empty(ServerNotices);
}
