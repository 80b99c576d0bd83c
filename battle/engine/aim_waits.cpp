// What the view's shake asks of the range marking and the hover marks: the fighters' marks are
// built; the range marking and the buildings' and large objects' marks log their wait once.
#include "base/port.h"
#include "battle/engine/battle_state.h"

void TLUMEK_Fight::MarkRange(int32_t /*mode*/, int32_t /*value*/) {
  NotBuilt("MarkRange");
}

void TLUMEK_Fight::RefreshAimHover() {
  UpdateFighterMarks();
  NotBuilt("MarkObjectsUnderAim");
  NotBuilt("MarkLargeObjectsUnderAim");
}
