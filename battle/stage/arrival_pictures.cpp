// The pictures some arriving NPCs have the battle screen load; they wait for the battle
// screen's picture slots.
#include "base/port.h"
#include "battle/stage/battle_screen.h"

void TLUMEK::LoadSnakePictures() {
  NotBuilt("LoadSnakePictures");
}

void TLUMEK::LoadTwelveNine() {
  NotBuilt("LoadTwelveNine");
}
