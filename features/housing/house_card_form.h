// The house card of the house the player stands in (Tmev_homeAttForm).
#pragma once

#include <cstdint>

// Opens the card (the panel's command 2022, its refusals already passed); closes it.
void OpenHouseCard();
void CloseHouseCard();
