// Waiting for the frame's action shows and animation counters.
#include "base/port.h"
#include "battle/stage/battle_screen.h"

void TLUMEK::AnimateActions() { NotBuilt("AnimateActions"); }
