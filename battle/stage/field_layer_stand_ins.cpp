// Waiting for the battle field's ground, falling objects and element layers.
#include "base/port.h"
#include "battle/stage/battle_screen.h"

void TLUMEK::DrawFieldGround() { NotBuilt("DrawFieldGround"); }
void TLUMEK::DrawFallingObjects() { NotBuilt("DrawFallingObjects"); }
void TLUMEK::DrawFieldElements() { NotBuilt("DrawFieldElements"); }
