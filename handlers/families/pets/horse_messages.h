// Message 172 past its first sub-code: the horses of men, the own horse and the stable, the pet
// shark with its menu and races, and a few single values.
#pragma once

#include <string>

// Twb_StageCtrl.HandleHorse: the whole payload, [sub-code][body]; sub-codes without a case do
// nothing.
void HandleHorse(const std::string& payload);
