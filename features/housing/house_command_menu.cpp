#include "features/housing/house_command_menu.h"

#include "base/port.h"

void OpenHouseCommandMenu() { NotBuilt("OpenHouseCommandMenu"); }
void CreatePickUpMenu(uint8_t, uint8_t) { NotBuilt("CreatePickUpMenu"); }
void FreePickUpMenu() { NotBuilt("FreePickUpMenu"); }
void PopupPickUpMenu() { NotBuilt("PopupPickUpMenu"); }
