// Waiting for the headquarters' falling objects.
#include "base/port.h"
#include "battle/stage/battle_screen.h"

void TLUMEK::DrawFallingObjects() { NotBuilt("DrawFallingObjects"); }
