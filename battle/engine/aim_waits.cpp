// The hover marks under the aim: the fighters' marks are built; the buildings' and large
// objects' marks log their wait once.
#include "base/port.h"
#include "battle/engine/battle_state.h"

void TLUMEK_Fight::RefreshAimHover() {
  UpdateFighterMarks();
  NotBuilt("MarkObjectsUnderAim");
  NotBuilt("MarkLargeObjectsUnderAim");
}
