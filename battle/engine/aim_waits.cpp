// The hover marks under the aim: the fighters', buildings' and large objects' marks; the
// buildings' see-through logs its wait once.
#include "base/port.h"
#include "battle/engine/battle_state.h"

void TLUMEK_Fight::RefreshAimHover() {
  UpdateFighterMarks();
  MarkObjectsUnderAim();
  MarkLargeObjectsUnderAim();
}

void TLUMEK_Fight::UpdateObjectSeeThrough() {
  NotBuilt("UpdateObjectSeeThrough");
}
