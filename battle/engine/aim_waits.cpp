// The hover marks under the aim: the fighters' and buildings' marks are built; the large
// objects' marks and the buildings' see-through log their wait once.
#include "base/port.h"
#include "battle/engine/battle_state.h"

void TLUMEK_Fight::RefreshAimHover() {
  UpdateFighterMarks();
  MarkObjectsUnderAim();
  NotBuilt("MarkLargeObjectsUnderAim");
}

void TLUMEK_Fight::UpdateObjectSeeThrough() {
  NotBuilt("UpdateObjectSeeThrough");
}
