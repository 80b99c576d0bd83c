#include "features/housing/house_confirm_form.h"

#include "base/port.h"

void OpenHousingConfirm() { NotBuilt("OpenHousingConfirm"); }
