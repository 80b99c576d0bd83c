// The hover marks under the aim: the fighters' marks are built; the buildings' and large
// objects' marks and the buildings' see-through log their wait once.
#include "base/port.h"
#include "battle/engine/battle_state.h"

void TLUMEK_Fight::RefreshAimHover() {
  UpdateFighterMarks();
  NotBuilt("MarkObjectsUnderAim");
  NotBuilt("MarkLargeObjectsUnderAim");
}

void TLUMEK_Fight::UpdateObjectSeeThrough() {
  NotBuilt("UpdateObjectSeeThrough");
}
