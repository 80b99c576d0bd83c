// The house command menu (Tmev_PickUpForm) for the housing handler's MenuKind.
#pragma once

#include <cstdint>

void OpenHouseCommandMenu();
void CreatePickUpMenu(uint8_t plots, uint8_t houses);
void FreePickUpMenu();
void PopupPickUpMenu();
