// The hover marks under the aim: the fighters' and large objects' marks are built; the
// buildings' marks and see-through log their wait once.
#include "base/port.h"
#include "battle/engine/battle_state.h"

void TLUMEK_Fight::RefreshAimHover() {
  UpdateFighterMarks();
  NotBuilt("MarkObjectsUnderAim");
  MarkLargeObjectsUnderAim();
}

void TLUMEK_Fight::UpdateObjectSeeThrough() {
  NotBuilt("UpdateObjectSeeThrough");
}
