#include "features/housing/house_input_form.h"

#include "base/port.h"

void OpenHousingInput() { NotBuilt("OpenHousingInput"); }
