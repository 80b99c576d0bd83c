// The hover marks under the aim: the fighters', buildings' and large objects' marks.
#include "battle/engine/battle_state.h"

void TLUMEK_Fight::RefreshAimHover() {
  UpdateFighterMarks();
  MarkObjectsUnderAim();
  MarkLargeObjectsUnderAim();
}
