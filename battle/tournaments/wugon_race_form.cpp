#include "battle/tournaments/wugon_race_form.h"

#include "base/port.h"

void OpenWugonRaceForm(uint8_t) { NotBuilt("OpenWugonRaceForm"); }
