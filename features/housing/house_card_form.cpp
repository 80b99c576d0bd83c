#include "features/housing/house_card_form.h"

#include "base/port.h"

void OpenHouseCard() { NotBuilt("OpenHouseCard"); }
void CloseHouseCard() { NotBuilt("CloseHouseCard"); }
