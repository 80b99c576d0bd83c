// What the view's shake asks of the range marking and the hover marks, which later parts of the
// battle build: each logs its wait once and does nothing.
#include "base/port.h"
#include "battle/engine/battle_state.h"

void TLUMEK_Fight::MarkRange(int32_t /*mode*/, int32_t /*value*/) {
  NotBuilt("MarkRange");
}

void TLUMEK_Fight::RefreshAimHover() {
  NotBuilt("UpdateFighterMarks");
  NotBuilt("MarkObjectsUnderAim");
  NotBuilt("MarkLargeObjectsUnderAim");
}
