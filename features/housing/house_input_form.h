// The housing text input window (Tmev_InPutForm) for the housing handler's InputMode.
#pragma once

#include <cstdint>

void OpenHousingInput();
