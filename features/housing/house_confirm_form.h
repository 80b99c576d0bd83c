// The housing confirmation window (Tmev_OkCancelForm) for the housing handler's ConfirmMode.
#pragma once

#include <cstdint>

void OpenHousingConfirm();
